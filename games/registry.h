// The one registry of the six games: each row holds the game's frame values and the routines
// the shell calls. A game not built yet has no starter; its tile speaks its title and stays.
#pragma once

#include <array>

#include "games/frame/ramec_hodnoty.h"
#include "shell/game_hooks.h"

namespace wordnauts {

struct GameRow {
    HraRamec frame;
    void (*start)() = nullptr;
    void (*cleanUp)() = nullptr;
    void (*reset)() = nullptr;
};

const std::array<GameRow, 6>& gameRegistry();
// Hands the rows to the shell; the start-up calls it before the main module loads.
void installGames();

}  // namespace wordnauts
