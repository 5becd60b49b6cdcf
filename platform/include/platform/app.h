// The engine's run loop and its time-based services: timers, transitions, events, random
// numbers, console output, options. Everything runs on the main loop's one thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"

namespace plat {

// ---- time ----
double nowMs();  // time since the engine started: virtual in headless runs

// ---- timers ----
class TimerHandle;
using TimerRef = std::shared_ptr<TimerHandle>;
struct TimerEvent {
    TimerRef source;  // the timer that called
    int count = 0;    // 1 on the first call
};
// iterations: 1 once, n times, 0 without end. First call one period after the start.
TimerRef timerStart(double delayMs, std::function<void(const TimerEvent&)> cb, int iterations = 1);
void timerCancel(const TimerRef& t);  // safe twice, on null, and from inside the callback
bool timerPending(const TimerRef& t);

// ---- transitions ----
enum class Easing { Linear, InOutQuad, OutQuad };
struct TweenProps {
    std::optional<double> x = {}, y = {}, xScale = {}, yScale = {}, rotation = {}, alpha = {};
};
struct TweenParams {
    double time = 500;  // ms
    double delay = 0;   // ms
    Easing easing = Easing::Linear;
    std::function<void(const ObjPtr&)> onComplete;
};
class TransitionHandle;
using TransitionRef = std::shared_ptr<TransitionHandle>;
// "to": from the current values towards the targets. "from": sets the given values at once
// and runs back to the values the object had. A finished transition lands exactly on its
// targets; one whose object was removed does nothing.
TransitionRef transitionTo(const ObjPtr& obj, const TweenProps& props, TweenParams params);
TransitionRef transitionFrom(const ObjPtr& obj, const TweenProps& props, TweenParams params);
void transitionCancel(const TransitionRef& t);  // freezes the object where it is; no callback
bool transitionRunning(const TransitionRef& t);

// ---- events ----
using ListenerId = std::uint64_t;  // 0 is never a valid id

struct KeyEvent {
    std::string keyName;  // "back" for Escape / AC Back
    std::string phase;    // "down" or "up"
};
// Listeners are tried newest first; true means handled. An unhandled "back" "up" closes the app.
ListenerId addKeyListener(std::function<bool(const KeyEvent&)> fn);
void removeKeyListener(ListenerId id);  // unknown ids are ignored
size_t keyListenerCount();

struct FrameEvent {
    double time = 0;     // nowMs() at this frame
    double elapsed = 0;  // ms since the previous frame
};
ListenerId addEnterFrame(std::function<void(const FrameEvent&)> fn);
void removeEnterFrame(ListenerId id);

struct ErrorEvent {
    std::string message;
};
// Exceptions escaping a callback go here; return true to mark them handled. Unhandled:
// the default prints the error and the app goes on with the next event.
void setUnhandledErrorHook(std::function<bool(const ErrorEvent&)> fn);

// Runs fn on the main loop at the next opportunity (used to hand work from other threads).
void postToMainLoop(std::function<void()> fn);  // thread-safe

// ---- random ----
void randomSeed(std::uint64_t seed);
int randomInt(int lo, int hi);  // uniform, both ends included

// ---- console ----
// A console line: printed to stdout and, when tracing, to the trace with the time.
void print(const std::string& line);
// One line in the trace only (sounds started/stopped and the like).
void trace(const std::string& line);

// ---- textures ----
std::size_t textureMemoryBytes();
void collectGarbage();  // releases unused textures at once

// ---- options and running ----
struct Options {
    bool headless = false;
    bool fullscreen = false;
    std::optional<std::uint64_t> seed;
    std::string documentsDir;  // empty: default under XDG data home
    std::string cachesDir;     // empty: default under XDG cache home
    std::string assetsDir;     // empty: the build's generated assets
    std::string scriptFile;
    std::optional<double> runForMs;
    std::string traceFile;
    std::string launchUrl;
    std::string deviceModel = "iPad";
    bool noWifi = false;
    bool noNetworkStatus = false;
    std::string serverHost;  // HOST or HOST:PORT of the server a program talks to; empty: its own
    int windowW = 1024, windowH = 600;
    int layoutW = 1024, layoutH = 600;  // the layout area everything is laid out on
};

// Parses argv; on a bad flag or value prints what is wrong to stderr and returns nullopt.
std::optional<Options> parseOptions(int argc, char** argv);
std::string usage();

// Starts the engine, calls appMain once, then runs the loop until the app closes, the script
// ends, or runForMs passes. Returns the process exit code.
int run(const Options& opts, std::function<void()> appMain);
void requestExit(int code = 0);  // ends the loop after the current event

// The layout area is stretched to the window on each axis ("ZoomStretch"); this maps a window
// point (in window coordinates of a winW x winH window) back to layout units.
void windowToLayout(double px, double py, int winW, int winH, double& lx, double& ly);

const Options& options();

}  // namespace plat
