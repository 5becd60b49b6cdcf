// Touch delivery, hardware keys, per-frame listeners, the unhandled-error hook and work
// posted from other threads.
#include <algorithm>
#include <mutex>
#include <vector>

#include "core.h"
#include "platform/app.h"

namespace plat {

namespace {

// Passes input, frame ticks, errors and posted work to the functions registered for them. Listener
// lists are copied before they are walked and each id is checked again before its call, so
// listeners may add or remove others while running. Callbacks go through guarded, which turns an
// escaping exception into a reportError call, so one failure does not stop the rest. Other threads
// hand over work through a locked queue that the frame step empties.
template <class Fn>
struct Listeners {
    struct Entry {
        ListenerId id;
        Fn fn;
    };
    std::vector<Entry> entries;
    ListenerId add(Fn fn) {
        static ListenerId next = 0;
        entries.push_back({++next, std::move(fn)});
        return next;
    }
    void remove(ListenerId id) {
        entries.erase(std::remove_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.id == id; }),
                      entries.end());
    }
    bool has(ListenerId id) const {
        return std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.id == id; });
    }
};

Listeners<std::function<bool(const KeyEvent&)>>& keyListeners() {
    static Listeners<std::function<bool(const KeyEvent&)>> l;
    return l;
}

Listeners<std::function<void(const FrameEvent&)>>& frameListeners() {
    static Listeners<std::function<void(const FrameEvent&)>> l;
    return l;
}

std::function<bool(const ErrorEvent&)>& errorHook() {
    static std::function<bool(const ErrorEvent&)> h;
    return h;
}

std::mutex& postedMutex() {
    static std::mutex m;
    return m;
}

std::vector<std::function<void()>>& posted() {
    static std::vector<std::function<void()>> p;
    return p;
}

struct TouchState {
    int id = 0;
    double xStart = 0, yStart = 0;
    bool held = false;  // an object has held the focus during this touch
};

TouchState& touchState() {
    static TouchState t;
    return t;
}

// Calls obj's listener with ev; true when it handled the touch.
bool deliver(const ObjPtr& obj, TouchEvent& ev) {
    if (!obj || obj->isRemoved() || !obj->hasTouchListener()) return false;
    TouchListener fn = obj->touchListener();  // the listener may remove its object or itself
    ObjPtr keep = obj;
    ev.target = keep;
    // Stays false when the listener throws, so the touch passes on to the next object below.
    bool handled = false;
    internal::guarded([&] { handled = fn(ev); });
    return handled;
}

}  // namespace

ListenerId addKeyListener(std::function<bool(const KeyEvent&)> fn) { return keyListeners().add(std::move(fn)); }
void removeKeyListener(ListenerId id) { keyListeners().remove(id); }
size_t keyListenerCount() { return keyListeners().entries.size(); }

ListenerId addEnterFrame(std::function<void(const FrameEvent&)> fn) { return frameListeners().add(std::move(fn)); }
void removeEnterFrame(ListenerId id) { frameListeners().remove(id); }

void setUnhandledErrorHook(std::function<bool(const ErrorEvent&)> fn) { errorHook() = std::move(fn); }

// May be called from any thread. The work runs at the start of the next frame step, in the order
// it was posted.
void postToMainLoop(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(postedMutex());
    posted().push_back(std::move(fn));
}

namespace internal {

void reportError(const std::string& message) {
    bool handled = false;
    // Works on a copy, so the hook may replace or clear itself while it runs.
    if (auto hook = errorHook()) {
        try {
            handled = hook(ErrorEvent{message});
        } catch (const std::exception& e) {
            // Caught here and not through guarded, which would call reportError and so the same
            // failing hook again.
            print(std::string("Error in the unhandled-error hook: ") + e.what());
        } catch (...) {
            print("Error in the unhandled-error hook");
        }
    }
    // A hook that returns true takes over the error and suppresses this line.
    if (!handled) print("Runtime error: " + message);
}

void guarded(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        reportError(e.what());
    } catch (...) {
        reportError("unknown exception");
    }
}

void runPosted() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard<std::mutex> lock(postedMutex());
        // Swapping under the lock and running outside it lets the work post more without
        // deadlocking on the mutex. What it posts waits for the next frame.
        work.swap(posted());
    }
    for (auto& w : work) guarded(w);
}

void runFrameListeners(const FrameEvent& ev) {
    auto copy = frameListeners().entries;
    for (auto& e : copy)
        if (frameListeners().has(e.id)) guarded([&] { e.fn(ev); });
}

void dispatchTouch(Phase phase, double x, double y) {
    bool claimed = false;
    guarded([&] { claimed = claimTouch(phase, x, y); });  // a text field takes its own touches
    if (claimed) return;
    TouchState& st = touchState();
    if (phase == Phase::Began) {
        st.held = false;
        ++st.id;
        st.xStart = x;
        st.yStart = y;
    }
    TouchEvent ev;
    ev.phase = phase;
    ev.x = x;
    ev.y = y;
    ev.xStart = st.xStart;
    ev.yStart = st.yStart;
    ev.id = st.id;
    // A touch that a holder has taken is the holder's to its end: once the holder has left
    // the stage (its screen was left mid-drag) or let the focus go early, the rest of the
    // touch goes to nothing, not to whatever lies under the finger.
    if (ObjPtr f = focus()) {  // a focused object gets every phase, and nothing else does
        deliver(f, ev);
    } else if (!st.held) {
        for (const ObjPtr& o : hitTest(x, y))
            if (deliver(o, ev)) break;
    }
    if (focus()) st.held = true;
    if (phase == Phase::Ended || phase == Phase::Cancelled) st.held = false;
}

void dispatchKey(const std::string& name, const std::string& phase) {
    const KeyEvent ev{name, phase};
    auto copy = keyListeners().entries;
    // Newest first, so a listener added last, such as one for a dialog, can handle a key before
    // older ones see it.
    for (auto it = copy.rbegin(); it != copy.rend(); ++it) {
        if (!keyListeners().has(it->id)) continue;  // removed by a newer listener
        bool handled = false;
        guarded([&] { handled = it->fn(ev); });
        if (handled) return;
    }
    // Reached only when no listener handled the key; "back" going down does nothing here, so a
    // press asks for exit once.
    if (name == "back" && phase == "up") requestExit(0);  // the desktop's default for back
}

// With the hook cleared, later errors are printed. Listener ids go on rising, so an id kept from
// before the reset cannot remove a newer listener.
void resetEvents() {
    keyListeners().entries.clear();
    frameListeners().entries.clear();
    errorHook() = nullptr;
    {
        // Other threads may still be posting during a reset.
        std::lock_guard<std::mutex> lock(postedMutex());
        posted().clear();
    }
    touchState() = {};
}

}  // namespace internal
}  // namespace plat
