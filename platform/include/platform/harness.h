// Drives the engine headless in virtual time, for tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/display.h"

namespace plat {

struct TraceEntry {
    double timeMs;
    std::string text;  // "sound start ch=2 file=ok3.mp3", "sound stop ch=2 ...", "console ..."
};
// Every entry since the engine started (or the last reset).
const std::vector<TraceEntry>& traceEntries();

// What the window has shown since the engine started (measurements; headless shows nothing).
struct PresentStats {
    long long presented = 0;        // frames put on the window
    long long firstPresentNs = -1;  // std::chrono::steady_clock of the first, in ns
    long long lastPresentNs = -1;   // and of the latest
    bool softwareWindow = false;    // drawn by SDL's 2D software path onto the window surface
};
PresentStats presentStats();

class Harness {
public:
    // Resets every engine service to a fresh state. Documents and caches go to new empty
    // temporary folders unless opts names them; assets default to the build's assets.
    explicit Harness(Options opts = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    void start(const std::function<void()>& appMain);  // calls it, then one frame
    void advance(double ms);                           // in display frames of 1000/60 ms
    // Advances until pred() holds or maxMs passed; returns pred().
    bool advanceUntil(const std::function<bool()>& pred, double maxMs);

    void tap(double x, double y);  // began then ended, one frame apart
    void press(double x, double y);
    void move(double x, double y);
    void release(double x, double y);
    void cancel(double x, double y);
    void key(const std::string& name);  // down then up
    void keyPhase(const std::string& name, const std::string& phase);
    void type(const std::string& text);

    // Visible objects only, topmost first.
    std::vector<ObjPtr> findPicture(const std::string& picture) const;
    std::vector<ObjPtr> findText(const std::string& text) const;
    bool tapText(const std::string& text);  // taps the centre of the topmost such text

    // Files played: every "sound start" trace line's file since the given time.
    std::vector<std::string> soundsStarted(double sinceMs = 0) const;
    bool screenshot(const std::string& pngPath) const;
    void draw() const;  // draws the stage offscreen, as a screenshot would, without saving it
    std::string dump() const;  // every visible object: kind, label, bounds

    // The app asked to end (exitApp or requestExit); the harness goes on running frames.
    bool exitRequested() const;

    const std::string& documentsDir() const { return docs_; }
    const std::string& cachesDir() const { return caches_; }

private:
    void frame();
    std::string docs_, caches_;
    bool ownDocs_ = false, ownCaches_ = false;
    double target_ = 0;  // where advance() has asked the clock to be
};

}  // namespace plat
