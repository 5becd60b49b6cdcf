// The one list of the games: each row holds the game's frame values, how the game selection
// shows it, its skeleton (with its display groups) and the routines the shell calls.
#pragma once

#include <vector>

#include "games/frame/ramec_hodnoty.h"
#include "games/frame/skeleton.h"
#include "shell/game_hooks.h"

namespace wordnauts {

struct GameRow {
    HraRamec frame;
    GameTile tile;
    GameSkeleton* skeleton = nullptr;
    void (*start)() = nullptr;
    void (*cleanUp)() = nullptr;
    void (*reset)() = nullptr;
};

const std::vector<GameRow>& gameRegistry();
// Hands the rows to the shell; the start-up calls it before the main module loads.
void installGames();

}  // namespace wordnauts
