// The letters slider: a three-stop drag that sets the letter case the games show.
#include "shell/games_select/games_layout.h"
#include "shell/games_select/games_select.h"

namespace wordnauts {

using namespace games;

namespace {

constexpr size_t kPismenaIndex = 2;  // nastaveni value 3

// Stores the letter case in the settings. A list with fewer than three values is grown first,
// since the write to index 2 would otherwise fall outside it.
void nastavPismena(int rezim) {
    if (nastaveni.hodnoty.size() <= kPismenaIndex) nastaveni.hodnoty.resize(kPismenaIndex + 1);
    nastaveni.hodnoty[kPismenaIndex] = double(rezim);
}

}  // namespace

bool gamesPismenaTouch(plat::TouchEvent& e) {
    auto tahlo = gamesObjekty.tahlo;
    if (!tahlo) return false;
    gamesObjekty.tahloTah.touch(e, tahlo, kTahloDraha, gamesVypocitejPozici);
    // The slider does not keep the touch from the objects beneath.
    return false;
}

void gamesVypocitejPozici() {
    auto tahlo = gamesObjekty.tahlo;
    if (!tahlo) return;
    nastavPismena(gamesObjekty.tahloTah.snap(tahlo, kTahloDraha, gamesLife).value);
}

}  // namespace wordnauts
