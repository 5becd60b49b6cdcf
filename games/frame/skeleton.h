// What every game repeats, held once: its run (the lifetime guard of its timers, transitions,
// sound ends and touches), its back key and back button with the lock `zakaz`, its sprite
// factories (created when none is held, released once), its display groups, the clean-up in
// the frame's order and the exit to the game selection. A game is one GameSkeleton, its own
// state and the steps of its play. A game's skeleton holds engine objects, so it is made once
// and never destroyed (`*new GameSkeleton{...}`): the engine may be gone at the process's exit.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "games/frame/ramec_hodnoty.h"
#include "platform/platform.h"
#include "shell/game_hooks.h"
#include "shell/screen.h"
#include "shell/state.h"

namespace wordnauts {

class GameSkeleton {
public:
    struct Parts {
        int number = 0;
        // The game's display groups in drawing order, its own with the shell's group each
        // draws below, and the shell's that it shares; emptied in this order (after hryHorni,
        // before scena) at every clean-up.
        std::vector<GameGroup> groups;
        // The sheets of each sprite factory of the game.
        std::vector<std::vector<std::string>> factories;
        // The game's own clean-up steps (its timers, transitions and state), run where the
        // frame's order puts them.
        std::function<void()> ownCleanUp;
        // Where the game's back path differs from the usual one (factories, clean-up, exit).
        std::function<void()> backPath;
    };

    explicit GameSkeleton(Parts parts);

    int number() const { return parts_.number; }
    const std::vector<GameGroup>& groups() const { return parts_.groups; }
    const HraRamec& frame() const;
    ScreenLife& life() { return life_; }
    const ScreenLife& life() const { return life_; }
    bool running() const { return life_.alive(); }

    // ---- start, in the order a starter takes the steps ----
    // A new run: callbacks of an earlier one stay dead; a game with points starts a new
    // list of badge transitions.
    void begin();
    // The word pool of the selected categories, topped up so that a draw of `draws` words
    // completes. With no usable word at all the game cannot be played: it says so, leaves
    // to the game selection with the warning and returns false, and the starter returns.
    bool takePool(size_t draws);
    // The factories that are not held yet.
    void createFactories();
    plat::FactoryRef& factory(size_t i) { return factories_.at(i); }
    // The background (1024 x 600 at (0, 0)) into scena; the frame's picture when none is named.
    std::shared_ptr<plat::Image> background(const std::string& picture = {});
    // The back button into group: locked while zakaz holds; after the click the back path.
    std::shared_ptr<plat::FrameAnim> backButton(const plat::GroupPtr& group);
    // The spoken introduction with the game's routine for its end, which calls
    // afterIntroduction: when it ended by itself the music starts by the music rule and, in a
    // game whose play begins then, play() runs.
    void introduction(std::function<void(const plat::AudioEvent&)> onEnd);
    void afterIntroduction(const plat::AudioEvent& e, const std::function<void()>& play) const;
    // backTimer: 1000 ms, then the hardware back key takes the back path (game 5 not while
    // zakaz holds).
    void armBackKey();
    // The back key held (an early press does nothing) while the game shows a picture of its
    // own before its start or after its clean-up; released just before the next screen.
    void holdBackKey() { backKey_.hold(); }
    void releaseBackKey() { backKey_.disarm(); }

    // ---- leaving ----
    void back();
    // Disposes of the factories; a second call does nothing.
    void releaseFactories();
    bool backKeyListening() const { return backKey_.listening(); }
    // The frame's clean-up: console line, back key, star bursts, sounds, pending timers and
    // transitions, the game's own steps, badges, then its groups, hryHorni and scena.
    void cleanUp();
    static void exitToSelection();

    // Load values, for a fresh engine: no run, no factories held (nothing disposed of).
    void reset();

private:
    Parts parts_;
    ScreenLife life_;
    BackKey backKey_;
    std::vector<plat::FactoryRef> factories_;
};

}  // namespace wordnauts
