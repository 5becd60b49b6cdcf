// The screen framework every screen and game uses: the lifetime guard that keeps callbacks of
// a left screen from acting, the delayed back key, and (shell/button.h) the buttons.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "shell/button.h"

namespace wordnauts {

// The lifetime guard of a screen or a game: begin() in its starter, end() in its clean-up.
// Every callback made through it (timers, transitions, sound ends, touch listeners) belongs
// to the run during which it was made and does nothing once that run has ended; end() also
// cancels every timer and transition of the run still pending, also those the screen keeps
// in no variable. A guarded callback that returns a value gives the value's default (false
// for touch listeners, so the touch goes on) once its run has ended.
class ScreenLife {
public:
    void begin();  // a new run; earlier runs stay dead and their pending work is cancelled
    void end();
    bool alive() const { return *token_; }

    template <class F>
    auto guard(F cb) const {
        auto token = token_;
        // The return type names the call, so the guarded callback converts only to the
        // std::function types that the callback itself fits.
        return [token, cb = std::move(cb)]<class... A>(A&&... a) -> std::invoke_result_t<const F&, A...> {
            using R = std::invoke_result_t<const F&, A...>;
            if constexpr (std::is_void_v<R>) {
                if (*token) cb(std::forward<A>(a)...);
            } else {
                if (*token) return cb(std::forward<A>(a)...);
                return R{};
            }
        };
    }

    plat::TimerRef timer(double ms, std::function<void()> cb, int iterations = 1);
    plat::TransitionRef transitionTo(const plat::ObjPtr& obj, const plat::TweenProps& props,
                                     plat::TweenParams params);
    plat::TransitionRef transitionFrom(const plat::ObjPtr& obj, const plat::TweenProps& props,
                                       plat::TweenParams params);
    plat::TransitionRef transitionTo(const plat::ObjPtr& obj, const plat::TweenProps& props,
                                     double ms, plat::Easing easing,
                                     std::function<void(const plat::ObjPtr&)> onEnd = {},
                                     double delayMs = 0);
    plat::TransitionRef transitionFrom(const plat::ObjPtr& obj, const plat::TweenProps& props,
                                       double ms, plat::Easing easing,
                                       std::function<void(const plat::ObjPtr&)> onEnd = {},
                                       double delayMs = 0);
    // A sound end that acts only while the run lives.
    plat::AudioCallback sound(std::function<void(const plat::AudioEvent&)> cb) const;
    // Only when the sound ended by itself (not stopped) and the run lives.
    plat::AudioCallback soundDone(std::function<void()> cb) const;
    // Cancels every pending timer and transition of the run; the run stays alive.
    void cancelPending();

private:
    plat::TransitionRef track(plat::TransitionRef t);
    plat::TweenParams guarded(plat::TweenParams p) const;

    std::shared_ptr<bool> token_ = std::make_shared<bool>(false);
    std::vector<plat::TimerRef> timers_;
    std::vector<plat::TransitionRef> transitions_;
};

// The back key armed one second after a screen opens. arm() sets backTimer to a one-shot
// 1000 ms timer that registers the key listener; the listener acts only on "back" "up" (and
// not while ignoreWhile() holds): it removes itself, calls onBack and reports the key handled.
// Any other key or phase goes to the platform. Until the timer fires the key is held: "back"
// "up" does nothing and is reported handled, so a child's early press never closes the app.
// hold() alone keeps the key so while a screen has no back of its own yet (or any more).
// disarm() belongs in the screen's clean-up: it cancels backTimer and removes the listener.
class BackKey {
public:
    void arm(std::function<void()> onBack, std::function<bool()> ignoreWhile = {});
    void hold();
    void disarm();
    // The acting listener is registered (not merely holding the key).
    bool listening() const { return state_->id != 0 && state_->acting; }
    bool holding() const { return state_->id != 0 && !state_->acting; }

private:
    struct State {
        plat::ListenerId id = 0;
        bool acting = false;
    };
    static void listen(State& s, std::function<bool(const plat::KeyEvent&)> fn, bool acting);
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Empties a group from its last child to its first.
void vyprazdni(const plat::GroupPtr& group);

}  // namespace wordnauts
