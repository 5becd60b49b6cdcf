// The game launcher: the state every game reads, then the chosen game's starter.
#include <string>

#include "shell/game_hooks.h"
#include "shell/games_select/games_layout.h"
#include "shell/games_select/games_select.h"
#include "shell/rekordy.h"
#include "shell/screens.h"

namespace wordnauts {

namespace {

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
    const int cislo = sRekordy ? n : kBezRekordu;
    if (const auto* game = installedGame(cislo); game && game->start)
        game->start();
    else
        plat::print("game " + std::to_string(cislo) + " is not built yet");
}

}  // namespace wordnauts
