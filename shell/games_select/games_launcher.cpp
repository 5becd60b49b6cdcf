// The game launcher: the state every game reads, then the chosen game's starter.
#include <string>

#include "shell/game_hooks.h"
#include "shell/games_select/games_layout.h"
#include "shell/games_select/games_select.h"
#include "shell/rekordy.h"
#include "shell/screens.h"

namespace wordnauts {

void vyberHru(int n) {
    const auto* game = installedGame(n);
    if (!game || !game->start) {
        // Only the registry's tiles launch, so this is a fault: back to a live selection.
        plat::print("game " + std::to_string(n) + " is not in the registry");
        spustVyberHry();
        return;
    }
    hudbaPlaying = false;
    plat::print("kategorie: " + std::to_string(kategorieRekordu));
    zakaz = true;
    // Outlives the screen and the game: a game left early has had zakaz cleared already.
    plat::timerStart(games::kZakazMs, [](const plat::TimerEvent&) { vynulujZakaz(); });
    if (game->keepsRecords) tabulka = nactiTabulku(kategorieRekordu, n);
    aktualniHra = n;
    game->start();
}

}  // namespace wordnauts
