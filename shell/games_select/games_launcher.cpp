// The game launcher: the state every game reads, then the chosen game's starter.
#include <array>
#include <string>

#include "shell/games_select/games_layout.h"
#include "shell/games_select/games_select.h"
#include "shell/rekordy.h"
#include "shell/screens.h"

namespace wordnauts {

namespace {

constexpr std::array<void (*)(), games::kHer> kStartery = {spustHru1, spustHru2, spustHru3,
                                                           spustHru4, spustHru5, spustHru6};
constexpr int kBezRekordu = 6;  // the word cards keep no records

}  // namespace

void vyberHru(int n) {
    hudbaPlaying = false;
    plat::print("kategorie: " + std::to_string(kategorieRekordu));
    zakaz = true;
    // Outlives the screen and the game: a game left early has had zakaz cleared already.
    plat::timerStart(games::kZakazMs, [](const plat::TimerEvent&) { vynulujZakaz(); });
    const bool sRekordy = n >= 1 && n < kBezRekordu;
    if (sRekordy) tabulka = nactiTabulku(kategorieRekordu, n);
    aktualniHra = n;
    // Any number outside 1..5 is the word cards.
    kStartery[size_t(sRekordy ? n - 1 : kBezRekordu - 1)]();
}

}  // namespace wordnauts
