// What the shell knows of the games: the start-up hands it one row per game from the games'
// registry, and the launcher and the module load go through these rows only.
#pragma once

#include <vector>

namespace wordnauts {

struct GameHooks {
    int number = 0;
    void (*start)() = nullptr;    // null: the game is not built yet
    void (*cleanUp)() = nullptr;
    void (*reset)() = nullptr;    // load values for a fresh engine
};

void installGames(std::vector<GameHooks> games);
// The row of game n, or null when there is none.
const GameHooks* installedGame(int n);
// Whether game n can be launched; the game selection keeps the other tiles from launching.
bool hraPostavena(int n);
// Every installed game back to its load values.
void resetGames();

}  // namespace wordnauts
