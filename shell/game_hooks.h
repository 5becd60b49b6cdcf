// What the shell knows of the games: the start-up hands it the rows of the games' registry,
// and the module load, the game selection, the launcher and the records go through these
// rows only.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"
#include "shell/state.h"

namespace wordnauts {

// A display group that a game owns. The module load makes it just below the shell's group
// `below`, above the groups that earlier rows put below that group; without `below` it is a
// group of the shell that the game shares, made where the shell makes it.
struct GameGroup {
    plat::GroupPtr* group = nullptr;
    plat::GroupPtr Skupiny::*below = nullptr;
};

// How the game selection shows a game's tile.
struct GameTile {
    std::string picture;      // the tile picture
    std::string figureSheet;  // the sheet of the animated figure standing on it
    std::string figureSet;    // the figure's set
    std::string sound;        // played as the figure moves
    std::string secondSound;  // played a while after the first; empty: none
    std::string title;        // spoken when the tile is chosen
};

struct GameHooks {
    int number = 0;
    bool keepsRecords = false;  // one records table per word category
    GameTile tile;
    std::vector<GameGroup> groups;
    void (*start)() = nullptr;
    void (*cleanUp)() = nullptr;
    void (*reset)() = nullptr;  // load values for a fresh engine
};

void installGames(std::vector<GameHooks> games);
// Every installed game, in the registry's order.
const std::vector<GameHooks>& installedGames();
// The row of game n, or null when there is none.
const GameHooks* installedGame(int n);
// Every installed game back to its load values.
void resetGames();

}  // namespace wordnauts
