// One run of a game: the timers, transitions and sound ends it sets up. Once the run has
// ended, none of them acts any more, and every timer and transition still pending has been
// cancelled, also those the game keeps in no variable.
#pragma once

#include <functional>
#include <vector>

#include "platform/platform.h"
#include "shell/screen.h"

namespace wordnauts {

class ZivotHry {
public:
    void zacni();   // in the starter, before anything is set up
    void skonci();  // first thing in the clean-up: later callbacks do nothing
    void zrusCekajici();  // cancels every pending timer and transition of the run
    bool zije() const { return life_.alive(); }

    plat::TimerRef casovac(double ms, std::function<void()> cb, int iterations = 1);
    plat::TransitionRef prechodNa(const plat::ObjPtr& obj, const plat::TweenProps& props,
                                  double ms, plat::Easing easing,
                                  std::function<void(const plat::ObjPtr&)> onEnd = {},
                                  double delayMs = 0);
    plat::TransitionRef prechodZ(const plat::ObjPtr& obj, const plat::TweenProps& props,
                                 double ms, plat::Easing easing,
                                 std::function<void(const plat::ObjPtr&)> onEnd = {},
                                 double delayMs = 0);
    // A sound end that acts only while the run lives.
    plat::AudioCallback zvuk(std::function<void(const plat::AudioEvent&)> cb) const;
    // Only when the sound ended by itself and the run lives.
    plat::AudioCallback dohrano(std::function<void()> cb) const;
    template <class F>
    auto hlidej(F cb) const {
        return life_.guard(std::move(cb));
    }

private:
    plat::TransitionRef sleduj(plat::TransitionRef t);
    plat::TweenParams parametry(double ms, plat::Easing easing, double delayMs,
                                std::function<void(const plat::ObjPtr&)> onEnd) const;

    ScreenLife life_;
    std::vector<plat::TimerRef> casovace_;
    std::vector<plat::TransitionRef> prechody_;
};

}  // namespace wordnauts
