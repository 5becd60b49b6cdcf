// wordnauts-promo: the cross-promotion screen as a program of its own.
#include "platform/app.h"
#include "promo/entry.h"

int main(int argc, char** argv) {
    auto opts = plat::parseOptions(argc, argv);
    if (!opts) return 2;
    // Its stage is 1024 x 768, and so is its window.
    opts->layoutW = opts->windowW = 1024;
    opts->layoutH = opts->windowH = 768;
    return plat::run(*opts, [] { wordnauts::promo::main(); });
}
