// Headless test driver: a fresh engine per harness, virtual time in display frames.
#include "platform/harness.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "core.h"
#include "platform/textfield.h"

namespace plat {

namespace {

// mkdtemp replaces the six X's in pattern itself and makes the folder under that name, so the
// string must be writable. An empty result means that no folder could be made.
std::string makeTempDir(const char* what) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string("wordnauts-") + what + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

}  // namespace

Harness::Harness(Options opts) {
    // What an earlier harness left in the modules goes first, before this one's options are set
    // and its renderer is asked for.
    internal::resetAll();
    opts.headless = true;
    if (opts.documentsDir.empty()) {
        opts.documentsDir = makeTempDir("documents");
        // Marks the folder as made here. The destructor deletes only marked folders, so one handed
        // in by the test outlives the harness.
        ownDocs_ = true;
    }
    if (opts.cachesDir.empty()) {
        opts.cachesDir = makeTempDir("caches");
        ownCaches_ = true;
    }
    docs_ = opts.documentsDir;
    caches_ = opts.cachesDir;
    internal::setOptions(opts);
    internal::activeRenderer();
}

Harness::~Harness() {
    internal::resetAll();
    // With an error code remove_all reports a failed removal there instead of throwing
    // filesystem_error out of the destructor.
    std::error_code ec;
    if (ownDocs_) std::filesystem::remove_all(docs_, ec);
    if (ownCaches_) std::filesystem::remove_all(caches_, ec);
}

void Harness::frame() {
    internal::stepVirtualFrame();
    // Frames stepped directly may pass the target; raising it keeps the next advance from counting
    // that time again.
    target_ = std::max(target_, nowMs());
}

void Harness::start(const std::function<void()>& appMain) {
    internal::guarded(appMain);
    frame();
}

void Harness::advance(double ms) {
    // The target keeps what is left of a frame between calls. If a frame were 16 ms, two calls of
    // advance(10) from 0 would set targets 10 and 20 and run no frame, then one. Negative times
    // count as 0.
    target_ = std::max(target_, nowMs()) + std::max(0.0, ms);
    while (nowMs() + internal::kFrameMs <= target_ + 1e-6) frame();
}

bool Harness::advanceUntil(const std::function<bool()>& pred, double maxMs) {
    const double end = nowMs() + maxMs;
    while (!pred()) {
        // The condition is tested before each frame, so one that already holds costs no time. A
        // frame that would end after the limit is not run; the small slack absorbs rounding.
        if (nowMs() + internal::kFrameMs > end + 1e-6) return false;
        frame();
    }
    return true;
}

void Harness::tap(double x, double y) {
    press(x, y);
    // The frame lets the app run between the touch's two phases. None follows the release, so a
    // test that needs its effects on later frames must step on.
    frame();
    release(x, y);
}

void Harness::press(double x, double y) { internal::dispatchTouch(Phase::Began, x, y); }
void Harness::move(double x, double y) { internal::dispatchTouch(Phase::Moved, x, y); }
void Harness::release(double x, double y) { internal::dispatchTouch(Phase::Ended, x, y); }
void Harness::cancel(double x, double y) { internal::dispatchTouch(Phase::Cancelled, x, y); }

void Harness::key(const std::string& name) {
    keyPhase(name, "down");
    keyPhase(name, "up");
}

void Harness::keyPhase(const std::string& name, const std::string& phase) { internal::dispatchKey(name, phase); }

void Harness::type(const std::string& text) { typeText(text); }

std::vector<ObjPtr> Harness::findPicture(const std::string& picture) const {
    std::vector<ObjPtr> out;
    for (const ObjPtr& o : internal::visibleObjects()) {
        const std::string kind = o->kind();
        if (kind != "text" && kind != "group" && o->label() == picture) out.push_back(o);
    }
    return out;
}

std::vector<ObjPtr> Harness::findText(const std::string& text) const {
    std::vector<ObjPtr> out;
    for (const ObjPtr& o : internal::visibleObjects())
        if (std::string(o->kind()) == "text" && o->label() == text) out.push_back(o);
    return out;
}

bool Harness::tapText(const std::string& text) {
    double x = 0, y = 0;
    if (!internal::textCentre(text, x, y)) return false;
    tap(x, y);
    return true;
}

std::vector<std::string> Harness::soundsStarted(double sinceMs) const {
    std::vector<std::string> out;
    for (const TraceEntry& e : traceEntries()) {
        // Comparing rfind at position 0 with 0 is a prefix test: only entries that begin with the
        // words count. The slack keeps an entry stamped at sinceMs itself.
        if (e.timeMs + 1e-6 < sinceMs || e.text.rfind("sound start", 0) != 0) continue;
        const auto at = e.text.find("file=");
        if (at == std::string::npos) continue;
        out.push_back(e.text.substr(at + 5));  // the file is last: its name may hold spaces
    }
    return out;
}

bool Harness::exitRequested() const { return internal::exitRequested(); }

bool Harness::screenshot(const std::string& pngPath) const { return internal::saveScreenshot(pngPath); }

void Harness::draw() const {
    internal::Renderer& r = internal::activeRenderer();
    // Without an SDL renderer there is nothing to draw on, and the call does nothing.
    if (!r.sdl) return;
    internal::drawStage(r);
    SDL_RenderFlush(r.sdl);
}

std::string Harness::dump() const {
    std::string out;
    for (const std::string& l : internal::dumpLines()) out += l + "\n";
    return out;
}

}  // namespace plat
