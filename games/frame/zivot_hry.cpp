/*
 * Keeps a run's timers and transitions on two lists and wraps their callbacks in the guard of one
 * ScreenLife. casovac, prechodNa and prechodZ put what they start on a list, and zrusCekajici
 * cancels whatever is there. zacni clears leftovers before it begins a new run. skonci only ends
 * the guard, so pending items stay listed until zrusCekajici is called.
 */
#include "games/frame/zivot_hry.h"

#include <algorithm>

namespace wordnauts {

void ZivotHry::zacni() {
    zrusCekajici();
    life_.begin();
}

void ZivotHry::skonci() { life_.end(); }

void ZivotHry::zrusCekajici() {
    // Cancels the newest first. Entries that have already finished can still be listed here, since
    // the lists are pruned only when something new is added.
    for (auto it = prechody_.rbegin(); it != prechody_.rend(); ++it) plat::transitionCancel(*it);
    prechody_.clear();
    for (auto it = casovace_.rbegin(); it != casovace_.rend(); ++it) plat::timerCancel(*it);
    casovace_.clear();
}

plat::TimerRef ZivotHry::casovac(double ms, std::function<void()> cb, int iterations) {
    // Finished timers are dropped as new ones come, so a long game keeps a short list.
    std::erase_if(casovace_, [](const plat::TimerRef& t) { return !plat::timerPending(t); });
    // The caller's callback takes no arguments, so the timer event is dropped inside the guard.
    auto t = plat::timerStart(ms, life_.guard([cb = std::move(cb)](const plat::TimerEvent&) { cb(); }),
                              iterations);
    casovace_.push_back(t);
    return t;
}

plat::TweenParams ZivotHry::parametry(double ms, plat::Easing easing, double delayMs,
                                      std::function<void(const plat::ObjPtr&)> onEnd) const {
    plat::TweenParams p;
    p.time = ms;
    p.delay = delayMs;
    p.easing = easing;
    // With an empty onEnd the field stays unset, so an empty function is not wrapped and called at
    // the end.
    if (onEnd) p.onComplete = life_.guard([onEnd = std::move(onEnd)](const plat::ObjPtr& o) { onEnd(o); });
    return p;
}

plat::TransitionRef ZivotHry::sleduj(plat::TransitionRef t) {
    // Finished transitions leave the list before the new one joins; the returned handle lets the
    // caller cancel this one early.
    std::erase_if(prechody_, [](const plat::TransitionRef& p) { return !plat::transitionRunning(p); });
    prechody_.push_back(t);
    return t;
}

plat::TransitionRef ZivotHry::prechodNa(const plat::ObjPtr& obj, const plat::TweenProps& props,
                                        double ms, plat::Easing easing,
                                        std::function<void(const plat::ObjPtr&)> onEnd,
                                        double delayMs) {
    return sleduj(plat::transitionTo(obj, props, parametry(ms, easing, delayMs, std::move(onEnd))));
}

plat::TransitionRef ZivotHry::prechodZ(const plat::ObjPtr& obj, const plat::TweenProps& props,
                                       double ms, plat::Easing easing,
                                       std::function<void(const plat::ObjPtr&)> onEnd,
                                       double delayMs) {
    return sleduj(plat::transitionFrom(obj, props, parametry(ms, easing, delayMs, std::move(onEnd))));
}

plat::AudioCallback ZivotHry::zvuk(std::function<void(const plat::AudioEvent&)> cb) const {
    return life_.guard([cb = std::move(cb)](const plat::AudioEvent& e) { cb(e); });
}

plat::AudioCallback ZivotHry::dohrano(std::function<void()> cb) const {
    // The guard checks the run and the inner test checks the ending, so cb needs neither check
    // itself.
    return life_.guard([cb = std::move(cb)](const plat::AudioEvent& e) {
        if (e.completed) cb();
    });
}

}  // namespace wordnauts
