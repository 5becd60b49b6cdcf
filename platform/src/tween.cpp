// Timers and transitions on the engine clock.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core.h"
#include "platform/app.h"

namespace plat {

// Runs delayed callbacks and property animations against nowMs. Starting either one appends a
// shared handle to a list; runTimers and runTransitions then walk a copy of their list, act on
// what is due and erase finished entries. Cancelling only marks the handle and drops its callback,
// so it may be done from inside a callback. Callbacks run through guarded.
class TimerHandle {
public:
    double delay = 0, next = 0;
    // An iterations value of 0 means repeat until cancelled; count is the number of calls made so
    // far.
    int iterations = 1, count = 0;
    bool cancelled = false;
    std::function<void(const TimerEvent&)> cb;
};

class TransitionHandle {
public:
    // Weak, so a running transition does not keep its object alive; it ends once the object is
    // gone.
    std::weak_ptr<DisplayObject> obj;
    TweenProps from, to;  // from is filled when the motion starts
    double start = 0, time = 0;
    Easing easing = Easing::Linear;
    std::function<void(const ObjPtr&)> onComplete;
    bool started = false, done = false;
};

namespace {

constexpr double kEps = 1e-6;

std::vector<TimerRef>& timers() {
    static std::vector<TimerRef> t;
    return t;
}

std::vector<TransitionRef>& transitions() {
    static std::vector<TransitionRef> t;
    return t;
}

// Maps progress 0 to 1 onto 0 to 1. At 0.5 OutQuad gives 0.75. InOutQuad gives 0.125 at 0.25 and
// 0.875 at 0.75, and its halves meet at 0.5.
double ease(Easing e, double p) {
    switch (e) {
        case Easing::Linear: return p;
        case Easing::OutQuad: return p * (2 - p);
        case Easing::InOutQuad: return p < 0.5 ? 2 * p * p : -1 + (4 - 2 * p) * p;
    }
    return p;
}

// The six animated properties, as a table of members.
using Prop = std::optional<double> TweenProps::*;
using Field = double DisplayObject::*;
constexpr std::pair<Prop, Field> kProps[] = {
    {&TweenProps::x, &DisplayObject::x},           {&TweenProps::y, &DisplayObject::y},
    {&TweenProps::xScale, &DisplayObject::xScale}, {&TweenProps::yScale, &DisplayObject::yScale},
    {&TweenProps::rotation, &DisplayObject::rotation}, {&TweenProps::alpha, &DisplayObject::alpha},
};

// Reads only the properties that have a target. This happens when the delay is over, so the motion
// starts from wherever the object is by then.
void captureStart(TransitionHandle& t, DisplayObject& o) {
    for (auto [prop, field] : kProps)
        if (t.to.*prop) t.from.*prop = o.*field;
    t.started = true;
}

// At the end the target itself is written, not the interpolated sum, so no rounding error is left
// behind.
void apply(TransitionHandle& t, DisplayObject& o, double p) {
    const double e = ease(t.easing, p);
    for (auto [prop, field] : kProps)
        if (t.to.*prop) o.*field = p >= 1 ? *(t.to.*prop) : *(t.from.*prop) + (*(t.to.*prop) - *(t.from.*prop)) * e;
}

bool objectGone(const TransitionHandle& t, ObjPtr& out) {
    out = t.obj.lock();
    return !out || out->isRemoved();
}

TransitionRef startTransition(const ObjPtr& obj, TweenProps to, TweenParams params) {
    auto t = std::make_shared<TransitionHandle>();
    t->obj = obj;
    t->to = std::move(to);
    t->start = nowMs() + std::max(0.0, params.delay);
    t->time = std::max(0.0, params.time);
    t->easing = params.easing;
    t->onComplete = std::move(params.onComplete);
    // A missing or removed object yields a handle that is already done. It is not listed, and
    // onComplete is not called.
    if (!obj || obj->isRemoved()) {
        t->done = true;
        return t;
    }
    transitions().push_back(t);
    return t;
}

}  // namespace

TimerRef timerStart(double delayMs, std::function<void(const TimerEvent&)> cb, int iterations) {
    auto t = std::make_shared<TimerHandle>();
    t->delay = std::max(0.0, delayMs);
    t->next = nowMs() + t->delay;
    t->iterations = std::max(0, iterations);
    t->cb = std::move(cb);
    timers().push_back(t);
    return t;
}

void timerCancel(const TimerRef& t) {
    if (!t) return;
    t->cancelled = true;
    t->cb = nullptr;  // releases what the callback holds; a running call has its own copy
}

bool timerPending(const TimerRef& t) {
    return t && !t->cancelled && (t->iterations == 0 || t->count < t->iterations);
}

TransitionRef transitionTo(const ObjPtr& obj, const TweenProps& props, TweenParams params) {
    return startTransition(obj, props, std::move(params));
}

TransitionRef transitionFrom(const ObjPtr& obj, const TweenProps& props, TweenParams params) {
    // Runs back to the values the object has now, from the given ones set at once.
    TweenProps to;
    if (obj && !obj->isRemoved())
        for (auto [prop, field] : kProps)
            if (props.*prop) {
                // The order matters: the present value is saved as the target before the given one
                // overwrites it. The object jumps at once even when a delay is set.
                to.*prop = (*obj).*field;
                (*obj).*field = *(props.*prop);
            }
    return startTransition(obj, to, std::move(params));
}

void transitionCancel(const TransitionRef& t) {
    if (!t) return;
    t->done = true;
    t->onComplete = nullptr;
}

bool transitionRunning(const TransitionRef& t) { return t && !t->done; }

namespace internal {

void runTimers() {
    const double now = nowMs();
    auto due = timers();  // timers started by callbacks wait for the next frame
    for (auto& t : due) {
        // Checked again here because an earlier callback in this pass may have cancelled the
        // timer.
        if (!timerPending(t) || now + kEps < t->next) continue;
        ++t->count;
        // Counts on from the schedule, not from now, so late frames do not add up. A 100 ms timer
        // due at 100 but run at 116 is next due at 200. After a stall it catches up by one call
        // per frame.
        t->next += t->delay;
        TimerEvent ev{t, t->count};
        auto cb = t->cb;  // the callback may cancel its own timer
        guarded([&] { cb(ev); });
    }
    auto& all = timers();
    // Works on the live list, so timers added by callbacks in this pass are kept.
    all.erase(std::remove_if(all.begin(), all.end(),
                             [](const TimerRef& t) {
                                 if (timerPending(t)) return false;
                                 t->cb = nullptr;
                                 return true;
                             }),
              all.end());
}

void runTransitions() {
    const double now = nowMs();
    auto running = transitions();
    for (auto& t : running) {
        if (t->done) continue;
        ObjPtr o;
        if (objectGone(*t, o)) {
            t->done = true;
            continue;
        }
        if (now + kEps < t->start) continue;
        if (!t->started) captureStart(*t, *o);
        // A zero time goes straight to the end and avoids dividing by zero.
        const double p = t->time <= 0 ? 1.0 : std::min(1.0, (now - t->start) / t->time);
        apply(*t, *o, p >= 1 - kEps ? 1.0 : p);
        if (p >= 1 - kEps) {
            // Marked done before the callback, so transitionRunning is already false inside it.
            t->done = true;
            if (t->onComplete) {
                // A copy, because the callback may cancel this transition and so clear the stored
                // function while it runs.
                auto cb = t->onComplete;
                guarded([&] { cb(o); });
            }
        }
    }
    auto& all = transitions();
    all.erase(std::remove_if(all.begin(), all.end(),
                             [](const TransitionRef& t) {
                                 if (!t->done) return false;
                                 t->onComplete = nullptr;
                                 return true;
                             }),
              all.end());
}

// Cancels before clearing, so handles still held elsewhere stop reporting as pending or running.
void resetTime() {
    for (auto& t : timers()) timerCancel(t);
    timers().clear();
    for (auto& t : transitions()) transitionCancel(t);
    transitions().clear();
}

}  // namespace internal
}  // namespace plat
