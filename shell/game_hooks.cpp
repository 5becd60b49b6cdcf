/*
 * Keeps one list of game rows for the whole program: installGames replaces it entirely, so a
 * pointer from installedGame holds only until then, and resetGames skips rows without a reset.
 */
#include "shell/game_hooks.h"

namespace wordnauts {

namespace {
std::vector<GameHooks>& installed() {
    static auto& games = *new std::vector<GameHooks>;
    return games;
}
}  // namespace

void installGames(std::vector<GameHooks> games) { installed() = std::move(games); }

const std::vector<GameHooks>& installedGames() { return installed(); }

const GameHooks* installedGame(int n) {
    for (const auto& game : installed())
        if (game.number == n) return &game;
    return nullptr;
}

void resetGames() {
    for (const auto& game : installed())
        if (game.reset) game.reset();
}

}  // namespace wordnauts
