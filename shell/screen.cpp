/*
 * Ties timers, transitions, sound callbacks and the back key to the life of one screen. ScreenLife
 * passes callbacks through guard, remembers the timers and transitions it starts, and on end marks
 * its token dead and cancels what is left. BackKey swaps a single key listener between two phases:
 * hold swallows the key, and after a delay arm installs the listener that acts once.
 */
#include "shell/screen.h"

#include <algorithm>

#include "shell/sound.h"
#include "shell/state.h"

namespace wordnauts {

namespace {

constexpr double kBackKeyDelayMs = 1000;

// Matches the release alone, so a press is reported as unhandled and one tap can't act twice.
bool jeZpet(const plat::KeyEvent& k) { return k.keyName == "back" && k.phase == "up"; }

}  // namespace

// The old life is ended first. A fresh bool then replaces the token instead of being set back to
// true, so whatever still shares the old one keeps seeing false.
void ScreenLife::begin() {
    end();
    token_ = std::make_shared<bool>(true);
}

void ScreenLife::end() {
    // Dead first, so that nothing the cancels below raise can act.
    *token_ = false;
    cancelPending();
}

void ScreenLife::cancelPending() {
    // The lists are moved out before cancelling, so a callback that starts or cancels something
    // meanwhile can't disturb these loops. Called by itself, this leaves the token alive and the
    // screen can go on.
    auto transitions = std::move(transitions_);
    auto timers = std::move(timers_);
    transitions_.clear();
    timers_.clear();
    for (auto it = transitions.rbegin(); it != transitions.rend(); ++it) plat::transitionCancel(*it);
    for (auto it = timers.rbegin(); it != timers.rend(); ++it) plat::timerCancel(*it);
}

plat::TimerRef ScreenLife::timer(double ms, std::function<void()> cb, int iterations) {
    // Finished timers are dropped as new ones come, so a long run keeps a short list.
    std::erase_if(timers_, [](const plat::TimerRef& t) { return !plat::timerPending(t); });
    auto t = plat::timerStart(ms, guard([cb = std::move(cb)](const plat::TimerEvent&) { cb(); }),
                              iterations);
    timers_.push_back(t);
    return t;
}

plat::TweenParams ScreenLife::guarded(plat::TweenParams p) const {
    // An empty onComplete stays empty; wrapping it would produce a callback that calls nothing.
    if (p.onComplete) p.onComplete = guard(std::move(p.onComplete));
    return p;
}

plat::TransitionRef ScreenLife::track(plat::TransitionRef t) {
    // Finished transitions are dropped before the new one joins, as timer does with its list.
    std::erase_if(transitions_, [](const plat::TransitionRef& p) { return !plat::transitionRunning(p); });
    transitions_.push_back(t);
    return t;
}

plat::TransitionRef ScreenLife::transitionTo(const plat::ObjPtr& obj, const plat::TweenProps& props,
                                             plat::TweenParams params) {
    return track(plat::transitionTo(obj, props, guarded(std::move(params))));
}

plat::TransitionRef ScreenLife::transitionFrom(const plat::ObjPtr& obj, const plat::TweenProps& props,
                                               plat::TweenParams params) {
    return track(plat::transitionFrom(obj, props, guarded(std::move(params))));
}

namespace {
plat::TweenParams tween(double ms, plat::Easing easing, double delayMs,
                        std::function<void(const plat::ObjPtr&)> onEnd) {
    plat::TweenParams p;
    p.time = ms;
    p.delay = delayMs;
    p.easing = easing;
    p.onComplete = std::move(onEnd);
    return p;
}
}  // namespace

plat::TransitionRef ScreenLife::transitionTo(const plat::ObjPtr& obj, const plat::TweenProps& props,
                                             double ms, plat::Easing easing,
                                             std::function<void(const plat::ObjPtr&)> onEnd,
                                             double delayMs) {
    // Goes through the TweenParams overload, which guards and tracks, so neither is done here.
    return transitionTo(obj, props, tween(ms, easing, delayMs, std::move(onEnd)));
}

plat::TransitionRef ScreenLife::transitionFrom(const plat::ObjPtr& obj, const plat::TweenProps& props,
                                               double ms, plat::Easing easing,
                                               std::function<void(const plat::ObjPtr&)> onEnd,
                                               double delayMs) {
    return transitionFrom(obj, props, tween(ms, easing, delayMs, std::move(onEnd)));
}

plat::AudioCallback ScreenLife::sound(std::function<void(const plat::AudioEvent&)> cb) const {
    return guard([cb = std::move(cb)](const plat::AudioEvent& e) { cb(e); });
}

plat::AudioCallback ScreenLife::soundDone(std::function<void()> cb) const {
    return guard([cb = std::move(cb)](const plat::AudioEvent& e) {
        // A sound that ends without completed set does not run cb.
        if (e.completed) cb();
    });
}

void BackKey::listen(State& s, std::function<bool(const plat::KeyEvent&)> fn, bool acting) {
    // The previous listener goes first, so one State has at most one; id 0 means none.
    if (s.id != 0) plat::removeKeyListener(s.id);
    s.id = plat::addKeyListener(std::move(fn));
    s.acting = acting;
}

void BackKey::hold() {
    if (backTimer) plat::timerCancel(backTimer);
    backTimer.reset();
    listen(*state_, [](const plat::KeyEvent& k) { return jeZpet(k); }, false);
}

void BackKey::arm(std::function<void()> onBack, std::function<bool()> ignoreWhile) {
    // Until the timer fires, a back press is swallowed, so a key still in use from the previous
    // screen can't leave this one at once.
    hold();
    // A timer that somehow outlives a disarm finds the key no longer held and does nothing.
    std::weak_ptr<State> weak = state_;
    backTimer = plat::timerStart(kBackKeyDelayMs, [weak, onBack = std::move(onBack),
                                                   ignoreWhile = std::move(ignoreWhile)](
                                                      const plat::TimerEvent&) {
        auto state = weak.lock();
        if (!state || state->id == 0 || state->acting) return;
        listen(*state, [weak, onBack, ignoreWhile](const plat::KeyEvent& k) {
                   if (!jeZpet(k)) return false;
                   // A locked key does nothing; reporting it unhandled would let the platform
                   // close the app.
                   if (ignoreWhile && ignoreWhile()) return true;
                   // The listener is removed and the state cleared before onBack runs. If onBack
                   // arms the key again, that new listener would otherwise be the one removed.
                   if (auto s = weak.lock()) {
                       plat::removeKeyListener(s->id);
                       *s = {};
                   }
                   onBack();
                   return true;
               },
               true);
    });
}

void BackKey::disarm() {
    // Without this cancel, a timer left from this arm could fire during a later hold and put the
    // old onBack in place.
    if (backTimer) plat::timerCancel(backTimer);
    backTimer.reset();
    if (state_->id != 0) plat::removeKeyListener(state_->id);
    *state_ = {};
}

void vyprazdni(const plat::GroupPtr& group) {
    // A null group is ignored; otherwise the group itself stays and loses its children.
    if (group) group->removeAll();
}

}  // namespace wordnauts
