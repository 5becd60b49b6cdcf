// Stand-ins for the screens and games not built yet, so the app links and runs without them.
// Each is a weak alias of a console line; the screen's own definition replaces it at link time.
#include <array>

#include "platform/app.h"
#include "shell/screens.h"

namespace {
void nepostaveno(const char* routine) {
    plat::print(std::string("screen not built yet: ") + routine);
}
}  // namespace

// For spustIntro this defines wordnauts_pending_spustIntro and makes the weak spustIntro another
// name for it. The alias attribute needs the symbol name as text, and extern "C" keeps that name
// free of C++ mangling.
#define WORDNAUTS_PENDING(name)                                              \
    extern "C" void wordnauts_pending_##name() { nepostaveno(#name); }       \
    namespace wordnauts {                                                    \
    void name() __attribute__((weak, alias("wordnauts_pending_" #name)));    \
    }

WORDNAUTS_PENDING(spustIntro)
WORDNAUTS_PENDING(uklidIntro)
WORDNAUTS_PENDING(spustMain)
WORDNAUTS_PENDING(uklidMain)
WORDNAUTS_PENDING(spustHru)
WORDNAUTS_PENDING(uklidPlayers)
WORDNAUTS_PENDING(spustAvatary)
WORDNAUTS_PENDING(uklidAvatary)
WORDNAUTS_PENDING(spustVyberHry)
WORDNAUTS_PENDING(uklidGames)
WORDNAUTS_PENDING(spustHru1)
WORDNAUTS_PENDING(uklidHru1)
WORDNAUTS_PENDING(spustHru2)
WORDNAUTS_PENDING(uklidHru2)
WORDNAUTS_PENDING(spustHru3)
WORDNAUTS_PENDING(uklidHru3)
WORDNAUTS_PENDING(spustHru4)
WORDNAUTS_PENDING(uklidHru4)
WORDNAUTS_PENDING(spustHru5)
WORDNAUTS_PENDING(uklidHru5)
WORDNAUTS_PENDING(spustHru6)
WORDNAUTS_PENDING(uklidHru6)

extern "C" void wordnauts_pending_vyberHru(int n) {
    // Written out by hand because the macro covers only routines without parameters. The temporary
    // string lives until the call returns, so its c_str() is valid throughout.
    nepostaveno(("vyberHru(" + std::to_string(n) + ")").c_str());
}
namespace wordnauts {
void vyberHru(int n) __attribute__((weak, alias("wordnauts_pending_vyberHru")));

bool hraPostavena(int n) {
    using Starter = void (*)();
    const std::array<std::pair<Starter, Starter>, 6> kHry{{
        {&spustHru1, &wordnauts_pending_spustHru1},
        {&spustHru2, &wordnauts_pending_spustHru2},
        {&spustHru3, &wordnauts_pending_spustHru3},
        {&spustHru4, &wordnauts_pending_spustHru4},
        {&spustHru5, &wordnauts_pending_spustHru5},
        {&spustHru6, &wordnauts_pending_spustHru6},
    }};
    // Has to come before the index below, where n = 1 reads entry 0.
    if (n < 1 || n > 6) return false;
    const auto& [hra, zastupce] = kHry[size_t(n - 1)];
    return hra != zastupce;
}
}  // namespace wordnauts
