// The engine's frame step, clock, hooks, console and trace, random numbers and options.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core.h"
#include "platform/files.h"
#include "platform/harness.h"

#ifndef WORDNAUTS_DEFAULT_ASSETS_DIR
// Runs the program's frames on one shared state: the clock, hook lists, random numbers, options
// and trace live in a single object made on first use. Command-line arguments become an Options
// value, which setOptions completes with default folders and puts into force. stepFrame moves the
// clock and carries the new time through posted work, timers, transitions, animations, hooks and
// listeners, in that order. Console output and trace lines meet in appendTrace, stamped with the
// same clock. resetAll returns clock, frame count, trace and exit request to their start but keeps
// options, hooks and the random sequence.
#define WORDNAUTS_DEFAULT_ASSETS_DIR "assets"
#endif

namespace plat {

namespace {

struct EngineState {
    Options options;
    bool headless = true;
    // Milliseconds, moved by setClock and stepFrame alone and put back to 0 by resetAll. It is not
    // read from the system's clock here.
    double now = 0;
    // Virtual frames handed out so far; nextVirtualFrameTime derives its time from this count.
    long long frames = 0;
    bool exitRequested = false;
    int exitCode = 0;
    std::vector<std::function<void(double, double)>> frameHooks;
    std::vector<std::function<void()>> resetHooks;
    std::vector<std::function<void()>> virtualFrameWaits;
    // Weak, so a registered animation still dies with its last owner; advanceFrameAnims drops the
    // dead entries.
    std::vector<std::weak_ptr<FrameAnim>> frameAnims;
    std::vector<TraceEntry> trace;
    int traceFd = -1;          // the --trace file, appended to
    std::string traceProblem;  // why it could not be opened
    // Seeded from the system's random source, so runs differ unless randomSeed or the seed option
    // fixes the sequence.
    std::mt19937_64 rng{std::random_device{}()};
};

EngineState& engine() {
    static EngineState e;
    return e;
}

// A variable that is set but empty counts as unset. With XDG_DATA_HOME=/data the result is
// /data/wordnauts; without it and with HOME=/home/me it is /home/me/.local/share/wordnauts; with
// neither, /tmp stands in for the home.
std::string homeDir(const char* xdgVar, const char* fallback) {
    if (const char* x = std::getenv(xdgVar); x && *x) return std::string(x) + "/wordnauts";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : "/tmp") + "/" + fallback + "/wordnauts";
}

}  // namespace

double nowMs() { return engine().now; }

void randomSeed(std::uint64_t seed) { engine().rng.seed(seed); }

// Both ends are included: randomInt(1, 6) can give 1 and 6. Swapped bounds are put in order first,
// because the distribution requires lo <= hi.
int randomInt(int lo, int hi) {
    if (lo > hi) std::swap(lo, hi);
    return std::uniform_int_distribution<int>(lo, hi)(engine().rng);
}

namespace {

// A line may carry text from outside (a server, a file name): its control bytes are shown as
// \xNN, so it stays one line and sends no escape sequence to a terminal.
std::string oneLine(const std::string& line) {
    std::string out;
    out.reserve(line.size());
    // Unsigned, so bytes from 0x80 up compare as large numbers and pass unchanged, which keeps
    // UTF-8 text readable. As signed chars they would be negative and fall into the escape branch.
    for (unsigned char c : line) {
        if (c >= 0x20 && c != 0x7F) {
            out += char(c);
            continue;
        }
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", unsigned(c));
        out += hex;
    }
    return out;
}

}  // namespace

// The line is escaped once and that same text goes to both the console and the trace. The flush
// brings it out at once even when stdout is a pipe or a file.
void print(const std::string& raw) {
    const std::string line = oneLine(raw);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    internal::appendTrace("console " + line);
}

void trace(const std::string& line) { internal::appendTrace(oneLine(line)); }

// A reference to the live list: the next traced line may move or drop entries, so copy what must
// outlast it.
const std::vector<TraceEntry>& traceEntries() { return engine().trace; }

// Records the request and returns; the caller carries on. A second request replaces the exit code
// of the first.
void requestExit(int code) {
    engine().exitRequested = true;
    engine().exitCode = code;
}

const Options& options() { return engine().options; }

// ---- options ----

namespace {

// The last value --run-for accepts, a little under 25 days; 2147483648 is refused.
constexpr std::uint64_t kLongestRunMs = 2147483647;

// A whole number, 0 or more, that fits.
bool parseWhole(const std::string& s, std::uint64_t& out) {
    // from_chars takes no sign or leading space for an unsigned type, and it stops at the first
    // non-digit. "12x" therefore leaves p short of the end and is refused, though out already
    // holds 12: use out only after true.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

// HOST or HOST:PORT: a host name or IPv4 address (letters, digits, "." and "-") and a port
// of 1 to 65535. Nothing that could carry a user, a path or a query into a URL.
bool parseServer(const std::string& s) {
    // Splits at the first colon. "example:80:90" leaves "80:90" as the port, which fails the
    // digits check, and "::1" leaves an empty host.
    const auto colon = s.find(':');
    const std::string host = s.substr(0, colon);
    if (host.empty() || host.front() == '-' || host.front() == '.') return false;
    for (unsigned char c : host)
        if (!std::isalnum(c) && c != '.' && c != '-') return false;
    if (colon == std::string::npos) return true;
    const std::string port = s.substr(colon + 1);
    unsigned n = 0;
    auto [p, ec] = std::from_chars(port.data(), port.data() + port.size(), n);
    // "host:" fails as an empty port, "host:0" and "host:65536" by range, and a number too big for
    // unsigned by ec.
    return !port.empty() && ec == std::errc() && p == port.data() + port.size() && n >= 1 && n <= 65535;
}

using Setter = bool (*)(Options&, const std::string&);
// One option that takes a value. meta is the placeholder shown in the usage and error texts; set
// stores the value and returns false when it is unacceptable.
struct ValueFlag {
    const char* name;
    const char* meta;
    Setter set;
};

// In the short setters the comma stores the value and then yields true. Folder, file and device
// names refuse an empty value; --url accepts one. A new entry here reaches both parseOptions and
// usage without further code.
const ValueFlag kValueFlags[] = {
    {"--seed", "N", [](Options& o, const std::string& v) {
         std::uint64_t s;
         if (!parseWhole(v, s)) return false;
         o.seed = s;
         return true;
     }},
    {"--documents", "DIR", [](Options& o, const std::string& v) { return !v.empty() && (o.documentsDir = v, true); }},
    {"--caches", "DIR", [](Options& o, const std::string& v) { return !v.empty() && (o.cachesDir = v, true); }},
    {"--assets", "DIR", [](Options& o, const std::string& v) { return !v.empty() && (o.assetsDir = v, true); }},
    {"--script", "FILE", [](Options& o, const std::string& v) { return !v.empty() && (o.scriptFile = v, true); }},
    {"--run-for", "MS", [](Options& o, const std::string& v) {
         // Whole milliseconds up to about 24 days; beyond that no run would ever end.
         std::uint64_t ms;
         if (!parseWhole(v, ms) || ms > kLongestRunMs) return false;
         o.runForMs = double(ms);
         return true;
     }},
    {"--trace", "FILE", [](Options& o, const std::string& v) { return !v.empty() && (o.traceFile = v, true); }},
    {"--url", "URL", [](Options& o, const std::string& v) { return o.launchUrl = v, true; }},
    {"--device-model", "NAME", [](Options& o, const std::string& v) { return !v.empty() && (o.deviceModel = v, true); }},
    {"--server", "HOST[:PORT]", [](Options& o, const std::string& v) { return parseServer(v) && (o.serverHost = v, true); }},
};

// An option without a value: its presence sets the named bool of Options to true, and no argument
// sets it back to false.
struct SwitchFlag {
    const char* name;
    bool Options::*field;
};
const SwitchFlag kSwitches[] = {
    {"--headless", &Options::headless},
    {"--fullscreen", &Options::fullscreen},
    {"--no-wifi", &Options::noWifi},
    {"--no-network-status", &Options::noNetworkStatus},
};

}  // namespace

std::string usage() {
    std::string u = "usage: wordnauts";
    for (const auto& s : kSwitches) u += std::string(" [") + s.name + "]";
    for (const auto& f : kValueFlags) u += std::string(" [") + f.name + " " + f.meta + "]";
    return u;
}

// Starts from the defaults and applies the arguments from left to right, so a repeated value
// option keeps its last value. The first error is explained on stderr and ends the parse with
// nullopt, never with half-filled options.
std::optional<Options> parseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto sw = std::find_if(std::begin(kSwitches), std::end(kSwitches), [&](const SwitchFlag& s) { return arg == s.name; });
        if (sw != std::end(kSwitches)) {
            o.*(sw->field) = true;
            continue;
        }
        auto vf = std::find_if(std::begin(kValueFlags), std::end(kValueFlags), [&](const ValueFlag& f) { return arg == f.name; });
        if (vf == std::end(kValueFlags)) {
            std::cerr << "wordnauts: unknown option \"" << arg << "\"\n" << usage() << "\n";
            return std::nullopt;
        }
        if (i + 1 >= argc) {
            std::cerr << "wordnauts: " << arg << " needs a value (" << vf->meta << ")\n" << usage() << "\n";
            return std::nullopt;
        }
        // The next argument is the value whatever it looks like: "--trace --headless" names a
        // trace file "--headless". The "--seed=5" form is not split and counts as an unknown
        // option.
        const std::string value = argv[++i];
        if (!vf->set(o, value)) {
            std::cerr << "wordnauts: bad value \"" << value << "\" for " << arg << " (expected " << vf->meta << ")\n";
            return std::nullopt;
        }
    }
    return o;
}

namespace internal {

void addFrameHook(std::function<void(double, double)> fn) { engine().frameHooks.push_back(std::move(fn)); }
// resetAll walks the live list, so a reset hook must not register another one while it runs. Hooks
// survive the reset and run again at the next.
void addResetHook(std::function<void()> fn) { engine().resetHooks.push_back(std::move(fn)); }
void addVirtualFrameWait(std::function<void()> fn) { engine().virtualFrameWaits.push_back(std::move(fn)); }
void waitBeforeVirtualFrame() {
    // Not guarded, unlike frame hooks: an exception from a wait goes on to the caller.
    for (auto& w : engine().virtualFrameWaits) w();
}

std::string assetPath(const std::string& name) {
    // The conditional yields a new string in either case, and binding it to the reference keeps it
    // alive until the function returns.
    const std::string& dir = engine().options.assetsDir.empty() ? std::string(WORDNAUTS_DEFAULT_ASSETS_DIR)
                                                                : engine().options.assetsDir;
    if (name.empty()) return dir;
    std::error_code ec;
    std::filesystem::path p = std::filesystem::path(dir) / name;
    // Empty for a name that is missing or no regular file, so callers can test the result. An
    // empty name gave the folder itself above, without this check.
    return std::filesystem::is_regular_file(p, ec) ? p.string() : std::string();
}

bool isHeadless() { return engine().headless; }

void appendTrace(const std::string& text) {
    EngineState& e = engine();
    // Bounds the memory of a long run: at 200000 entries the oldest 100000 go in one step, so the
    // costly shift is rare. The trace file keeps the lines dropped here.
    if (e.trace.size() >= 200000) e.trace.erase(e.trace.begin(), e.trace.begin() + 100000);
    e.trace.push_back({e.now, text});
    if (e.traceFd >= 0) {
        char ms[32];
        // One decimal: a time of 16.666 is written as "16.7".
        std::snprintf(ms, sizeof ms, "%.1f", e.now);
        if (!appendAll(e.traceFd, std::string(ms) + ' ' + text + '\n')) {
            // A full disk: said once, and the trace ends here rather than with holes.
            std::cerr << "wordnauts: the trace file \"" << e.options.traceFile
                      << "\" could not be written (" << std::strerror(errno) << "); the trace stops here\n";
            closeTrace();
        }
    }
}

void closeTrace() {
    EngineState& e = engine();
    if (e.traceFd >= 0) ::close(e.traceFd);
    // -1 makes a second call harmless and turns file output off in appendTrace.
    e.traceFd = -1;
}

const std::string& traceProblem() { return engine().traceProblem; }

void registerFrameAnim(const std::shared_ptr<FrameAnim>& a) {
    auto& v = engine().frameAnims;
    // Registering twice would advance the animation twice in one frame.
    for (auto& w : v)
        if (w.lock() == a) return;
    v.push_back(a);
}

void advanceFrameAnims() {
    auto& v = engine().frameAnims;
    // A copy, because advancing an animation may register others and so move the live list. Those
    // newcomers wait for the next frame.
    auto copy = v;
    for (auto& w : copy)
        if (auto a = w.lock()) a->advanceDisplayFrame();
    // Stopped animations leave the list as well as dead ones, so one that plays again has to be
    // registered again.
    v.erase(std::remove_if(v.begin(), v.end(),
                           [](const std::weak_ptr<FrameAnim>& w) {
                               auto a = w.lock();
                               return !a || !a->isPlaying();
                           }),
            v.end());
}

void setClock(double ms) { engine().now = ms; }

// Frame 1 is at 16.67 ms and frame 60 at exactly 1000 ms. Computing from the count keeps rounding
// errors from piling up, as adding 16.67 each time would.
double nextVirtualFrameTime() { return double(++engine().frames) * 1000.0 / 60.0; }

constexpr double kUnusedPictureMs = 1000;

void stepFrame(double newNowMs) {
    EngineState& e = engine();
    // A clock set back gives an elapsed time of 0, not a negative step, though now still takes the
    // earlier value.
    const double elapsed = std::max(0.0, newNowMs - e.now);
    // Set before any work runs, so nowMs and trace stamps show this frame's time throughout the
    // step.
    e.now = newNowMs;
    // Posted work comes first, so what other threads delivered is in place for this frame's
    // timers, hooks and listeners.
    runPosted();
    runTimers();
    runTransitions();
    advanceFrameAnims();
    // A copy, so a hook may add another during the loop; the new one starts with the next frame.
    // Each call is guarded, and one that throws does not stop the rest.
    auto hooks = e.frameHooks;
    for (auto& h : hooks) guarded([&] { h(e.now, elapsed); });
    runFrameListeners(FrameEvent{e.now, elapsed});
    // Pictures of a screen that was left go soon after it; a picture shown again at once stays.
    releaseUnusedPictures(kUnusedPictureMs);
}

bool exitRequested() { return engine().exitRequested; }
int exitCode() { return engine().exitCode; }
void clearExit() {
    engine().exitRequested = false;
    engine().exitCode = 0;
}

void setOptions(const Options& o) {
    EngineState& e = engine();
    e.options = o;
    e.headless = o.headless;
    // Filled in on the stored copy; the caller's options stay as they were. Failure to create
    // either folder is ignored here and reported by dirPath when the folder is used.
    if (e.options.documentsDir.empty()) e.options.documentsDir = homeDir("XDG_DATA_HOME", ".local/share");
    if (e.options.cachesDir.empty()) e.options.cachesDir = homeDir("XDG_CACHE_HOME", ".cache");
    std::error_code ec;
    std::filesystem::create_directories(e.options.documentsDir, ec);
    std::filesystem::create_directories(e.options.cachesDir, ec);
    // Without a seed the random sequence simply continues.
    if (o.seed) e.rng.seed(*o.seed);
    // The old descriptor must be closed before its number is overwritten. The problem text is
    // cleared too, because openForAppending writes it on failure only.
    closeTrace();
    e.traceProblem.clear();
    if (!o.traceFile.empty()) e.traceFd = openForAppending(o.traceFile, e.traceProblem);
}

void resetAll() {
    EngineState& e = engine();
    resetScene();
    resetTime();
    resetEvents();
    // resetEvents has already removed the error hook, so an exception from a reset hook is printed
    // to the console.
    for (auto& h : e.resetHooks) guarded(h);
    resetTextures();
    e.frameAnims.clear();
    // Cleared after the hooks, so lines they trace do not open the next run. The trace file stays
    // open and keeps them.
    e.trace.clear();
    e.now = 0;
    // Goes back together with the clock; otherwise the first virtual frame after a reset would
    // jump ahead to the old count.
    e.frames = 0;
    clearExit();
}

}  // namespace internal
}  // namespace plat
