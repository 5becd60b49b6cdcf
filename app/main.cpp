/*
 * Parses the options, returning 2 when there are none, then installs the games before loading the
 * main module.
 */
#include <cstdio>

#include "platform/app.h"
#include "games/registry.h"
#include "shell/app_main.h"

int main(int argc, char** argv) {
    auto opts = plat::parseOptions(argc, argv);
    if (!opts) return 2;
    return plat::run(*opts, [] {
        wordnauts::installGames();
        wordnauts::loadMainModule();
    });
}
