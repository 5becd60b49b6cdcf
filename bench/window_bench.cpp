// The game in a real window under Xvfb, as a user would start it, along the whole road: the
// intro, the menu screens and the six games. Per screen it prints the first drawn frame, the
// memory in use (RSS), the CPU time as a share of one core, the frames presented a second and
// the peak memory while it was shown, sampled every 2 ms. Skips with a message when Xvfb is
// missing.
//
//   ./build/wordnauts_window_bench [--runs N]    (medians of N fresh processes, default 3)
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "games/registry.h"
#include "platform/app.h"
#include "platform/harness.h"
#include "shell/app_main.h"

extern char** environ;

namespace {

// Parent and child both read this clock. On Linux the steady clock has one origin for all
// processes, so the start time that main() passes to child() can be subtracted from times taken
// there.
long long steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// User plus system time of the whole process, all its threads added up. With 1.25 s of user and
// 0.5 s of system time the sum is 1000 + 750 = 1750 ms.
double cpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// The field must open the line, so callers pass its colon too. atof skips the blanks and stops at
// the unit; the value is in kB, so 204800 becomes 200. A field that is not found gives 0.
double statusMb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0) return std::atof(line.c_str() + std::strlen(field)) / 1024.0;
    return 0;
}

// The screens of the road, each known by a picture only it shows. A screen with a measure
// gets its first frame, CPU and frames a second; every one gets the peak memory sampled while
// it was the screen on the window.
struct Phase {
    const char* name;
    const char* marker;
    bool measured;
};
constexpr Phase kPhases[] = {
    {"intro", "introBack.jpg", true},          {"handover", "Default-Landscape.png", false},
    {"main menu", "mainBack.jpg", true},       {"settings", "settBack.jpg", true},
    {"info", "infoBack1.png", true},           {"records", "rekordyBack.jpg", true},
    {"players", "playersBack.jpg", true},      {"game select", "gamesBack.jpg", true},
    {"game 1", "hra1Karta.png", true},         {"game 2", "hra2Back.jpg", true},
    {"game 3", "hra3Back.jpg", true},          {"game 4", "hra4Back.jpg", true},
    {"game 5", "hra5Lista.png", true},         {"game 6", "hra6Back.jpg", true},
};
constexpr std::size_t kCount = std::size(kPhases);
constexpr double kSettleMs = 1000, kMeasureMs = 4000;

// The intro is skipped at 7 s; each screen is then left by its back key (or, from the menu,
// opened by its button) after 6.5 s, each game after 10 s: time for its first frame, 1 s to
// settle and 4 s of measure. The guest plays; the tiles are the game selection's six.
constexpr const char* kTour =
    "wait 7000\ntap 512 300\nwait 7000\n"
    "tap 45 35\nwait 6500\nkey back\nwait 1500\n"    // settings
    "tap 915 30\nwait 6500\nkey back\nwait 1500\n"   // info
    "tap 987 35\nwait 6500\nkey back\nwait 1500\n"   // records
    "tap 515 315\nwait 6500\n"                       // players
    "tap 504 514\nwait 6500\n"                       // game selection as the guest
    "tap 758 124\nwait 10000\nkey back\nwait 3000\n"  // game 1
    "tap 501 124\nwait 10000\nkey back\nwait 3000\n"  // game 2
    "tap 244 124\nwait 10000\nkey back\nwait 3000\n"  // game 3
    "tap 244 361\nwait 10000\nkey back\nwait 3000\n"  // game 4
    "tap 501 361\nwait 10000\nkey back\nwait 3000\n"  // game 5
    "tap 758 361\nwait 10000\nkey back\nwait 3000\n";  // game 6

// Which markers the stage shows, one walk of it.
void visibleMarkers(const plat::ObjPtr& o, bool (&seen)[kCount]) {
    if (!o->isVisible) return;
    for (std::size_t i = 0; i < kCount; ++i)
        if (o->label() == kPhases[i].marker) seen[i] = true;
    if (auto g = std::dynamic_pointer_cast<plat::Group>(o))
        for (const auto& c : g->children()) visibleMarkers(c, seen);
}

struct Measure {
    long long startNs = 0;  // the frame before the screen began (the intro: the process start)
    long long presentedAtStart = -1;
    double firstFrameMs = -1;
    long long windowStartNs = 0, windowEndNs = 0;
    double cpu0 = 0, cpu1 = 0;
    long long frames0 = 0, frames1 = 0;
    double rssMb = 0;
    bool done = false;
};

// Runs in the spawned process: the game as app/main.cpp starts it, plus a frame listener. It
// prints its figures, and when each screen took over the window: the parent, which samples
// this process's memory, files every sample under the screen of its time.
int child(long long processStartNs, const std::string& scriptFile, const std::string& dir) {
    plat::Options o;
    o.scriptFile = scriptFile;
    o.documentsDir = dir + "/documents";
    o.cachesDir = dir + "/caches";
    o.seed = 7;
    static Measure m[kCount];
    static long long lastFrameNs = processStartNs;
    static bool wasSeen[kCount] = {};
    static std::vector<std::pair<long long, std::size_t>> spans;  // (from, screen)
    const int code = plat::run(o, [processStartNs] {
        wordnauts::installGames();
        wordnauts::loadMainModule();
        plat::addEnterFrame([processStartNs](const plat::FrameEvent&) {
            const long long now = steadyNs();
            const plat::PresentStats s = plat::presentStats();
            bool seen[kCount] = {};
            visibleMarkers(plat::stage(), seen);
            for (std::size_t i = 0; i < kCount; ++i) {
                // A screen that has just appeared is the one on the window.
                if (seen[i] && !wasSeen[i] && (spans.empty() || spans.back().second != i))
                    spans.push_back({i == 0 ? processStartNs : lastFrameNs, i});
                wasSeen[i] = seen[i];
                Measure& p = m[i];
                if (p.done) continue;
                if (p.presentedAtStart < 0) {
                    if (!seen[i]) continue;
                    p.startNs = i == 0 ? processStartNs : lastFrameNs;
                    p.presentedAtStart = s.presented;
                    continue;
                }
                if (p.firstFrameMs < 0) {
                    if (s.presented > p.presentedAtStart) {
                        p.firstFrameMs = double((i == 0 ? s.firstPresentNs : s.lastPresentNs) - p.startNs) / 1e6;
                        p.windowStartNs = now + (long long)(kSettleMs * 1e6);
                        if (!kPhases[i].measured) p.done = true;
                    }
                    continue;
                }
                if (p.windowEndNs == 0 && now >= p.windowStartNs) {
                    p.windowEndNs = now + (long long)(kMeasureMs * 1e6);
                    p.cpu0 = cpuMs();
                    p.frames0 = s.presented;
                    p.windowStartNs = now;
                } else if (p.windowEndNs != 0 && now >= p.windowEndNs) {
                    p.cpu1 = cpuMs();
                    p.frames1 = s.presented;
                    p.windowEndNs = now;
                    p.rssMb = statusMb("VmRSS:");
                    p.done = true;
                }
            }
            lastFrameNs = now;
        });
    });
    for (std::size_t i = 0; i < kCount; ++i) {
        const Measure& p = m[i];
        if (!p.done) {
            std::printf("RESULT %zu none\n", i);
            continue;
        }
        const double ms = (p.windowEndNs - p.windowStartNs) / 1e6;
        if (!kPhases[i].measured)
            std::printf("RESULT %zu %.1f -1 -1 -1 %d\n", i, p.firstFrameMs, plat::presentStats().softwareWindow ? 1 : 0);
        else
            std::printf("RESULT %zu %.1f %.1f %.1f %.1f %d\n", i, p.firstFrameMs, p.rssMb, 100.0 * (p.cpu1 - p.cpu0) / ms,
                        (p.frames1 - p.frames0) * 1000.0 / ms, plat::presentStats().softwareWindow ? 1 : 0);
    }
    for (const auto& [from, i] : spans) std::printf("SPAN %zu %lld\n", i, from);
    std::printf("HWM %.1f\n", statusMb("VmHWM:"));
    std::fflush(stdout);
    return code;
}

std::string findXvfb() {
    const char* path = std::getenv("PATH");
    std::string p = path ? path : "/usr/bin:/bin";
    // A last entry without a colon makes find return npos, which min turns into the length. For
    // "/usr/bin:/bin" at goes 0, 9, 14 and the loop ends, since 14 is past the length of 13.
    for (std::size_t at = 0; at <= p.size();) {
        const std::size_t end = std::min(p.find(':', at), p.size());
        const std::string candidate = p.substr(at, end - at) + "/Xvfb";
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        at = end + 1;
    }
    return {};
}

// posix_spawn does no PATH search, so args[0] must be a path. Standard error is discarded;
// standard output goes to out, emptied first, or is inherited when out is null. Returns -1 when
// the process did not start.
pid_t spawn(const std::vector<std::string>& args, char** env, const char* out = nullptr) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    if (out) posix_spawn_file_actions_addopen(&fa, 1, out, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), env) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&fa);
    return pid;
}

// Takes a copy, so sorting leaves the caller's samples alone. An even count gives the upper middle
// value: 1, 2, 3, 4 gives 3.
double median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--child") return child(std::atoll(argv[2]), argv[3], argv[4]);
    int runs = 3;
    if (argc == 3 && std::string(argv[1]) == "--runs") runs = std::max(1, std::atoi(argv[2]));
    const std::string xvfb = findXvfb();
    if (xvfb.empty()) {
        std::printf("window bench skipped: Xvfb is not installed (apt-get install xvfb)\n");
        return 0;
    }
    int display = 90;
    while (display < 200 && std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(display))) ++display;
    const std::string name = ":" + std::to_string(display);
    const pid_t server = spawn({xvfb, name, "-screen", "0", "1280x800x24", "-nolisten", "tcp"}, environ);
    if (server < 0) {
        std::printf("window bench skipped: Xvfb did not start\n");
        return 0;
    }
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(display);
    for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    std::string pattern = (std::filesystem::temp_directory_path() / "wordnauts-window-bench-XXXXXX").string();
    const std::string dir = mkdtemp(pattern.data());
    const std::string script = dir + "/tour.txt";
    std::ofstream(script) << kTour;

    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "DISPLAY=", 8) != 0 && std::strncmp(*e, "SDL_VIDEODRIVER=", 16) != 0) envStrings.push_back(*e);
    envStrings.push_back("DISPLAY=" + name);
    if (!std::getenv("SDL_AUDIODRIVER")) envStrings.push_back("SDL_AUDIODRIVER=dummy");
    std::vector<char*> env;
    for (auto& s : envStrings) env.push_back(s.data());
    env.push_back(nullptr);

    // Per screen: first frame, RSS, CPU, frames a second, peak RSS.
    std::vector<double> values[kCount][5];
    std::vector<double> roadPeaks, highWaterMarks;
    bool software = false;
    const double pageMb = double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
    for (int run = 0; run < runs; ++run) {
        const std::string runDir = dir + "/run" + std::to_string(run), out = runDir + "/out.txt";
        std::filesystem::create_directories(runDir);
        const pid_t pid = spawn({"/proc/self/exe", "--child", std::to_string(steadyNs()), script, runDir}, env.data(),
                                out.c_str());
        // The child's resident memory every 2 ms, read from here so the reading costs it nothing.
        std::vector<std::pair<long long, double>> samples;
        if (pid > 0) {
            const int statm = open(("/proc/" + std::to_string(pid) + "/statm").c_str(), O_RDONLY);
            int status = 0;
            while (waitpid(pid, &status, WNOHANG) == 0) {
                char buf[128];
                const ssize_t n = statm >= 0 ? pread(statm, buf, sizeof buf - 1, 0) : -1;
                if (n > 0) {
                    buf[n] = 0;
                    long long size = 0, resident = 0;
                    if (std::sscanf(buf, "%lld %lld", &size, &resident) == 2 && resident > 0)
                        samples.push_back({steadyNs(), double(resident) * pageMb});
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            if (statm >= 0) close(statm);
        }
        std::ifstream in(out);
        std::string line;
        std::vector<std::pair<long long, std::size_t>> spans;
        double first[kCount][4];
        bool got[kCount] = {};
        while (std::getline(in, line)) {
            std::size_t phase = 0;
            double v[4];
            long long from = 0;
            int sw = 0;
            double hwm = 0;
            if (std::sscanf(line.c_str(), "RESULT %zu %lf %lf %lf %lf %d", &phase, &v[0], &v[1], &v[2], &v[3], &sw) == 6 &&
                phase < kCount) {
                std::copy(v, v + 4, first[phase]);
                got[phase] = true;
                software = sw != 0;
            } else if (std::sscanf(line.c_str(), "SPAN %zu %lld", &phase, &from) == 2 && phase < kCount) {
                spans.push_back({from, phase});
            } else if (std::sscanf(line.c_str(), "HWM %lf", &hwm) == 1) {
                highWaterMarks.push_back(hwm);
            }
        }
        double peak[kCount] = {};
        double road = 0;
        for (const auto& [at, mb] : samples) {
            road = std::max(road, mb);
            // The screen on the window at that time: the last one to appear before it.
            auto it = std::upper_bound(spans.begin(), spans.end(), at,
                                       [](long long t, const std::pair<long long, std::size_t>& s) { return t < s.first; });
            if (it != spans.begin()) peak[std::prev(it)->second] = std::max(peak[std::prev(it)->second], mb);
        }
        if (!samples.empty()) roadPeaks.push_back(road);
        for (std::size_t i = 0; i < kCount; ++i) {
            if (!got[i]) continue;
            for (int k = 0; k < 4; ++k) values[i][k].push_back(first[i][k]);
            values[i][4].push_back(peak[i]);
        }
    }
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);

    std::printf("Window 1024 x 600 under Xvfb, %s, median of %d runs\n",
                software ? "SDL software drawing on the window surface" : "SDL's accelerated renderer", runs);
    std::printf("%-12s %12s %9s %10s %12s %10s\n", "screen", "first frame", "RSS", "peak RSS", "CPU of core", "frames/s");
    for (std::size_t i = 0; i < kCount; ++i) {
        if (values[i][0].empty()) {
            std::printf("%-12s not reached\n", kPhases[i].name);
            continue;
        }
        if (!kPhases[i].measured) {
            std::printf("%-12s %9.0f ms %9s %7.0f MB\n", kPhases[i].name, median(values[i][0]), "",
                        median(values[i][4]));
            continue;
        }
        std::printf("%-12s %9.0f ms %6.0f MB %7.0f MB %10.1f %% %10.1f\n", kPhases[i].name, median(values[i][0]),
                    median(values[i][1]), median(values[i][4]), median(values[i][2]), median(values[i][3]));
    }
    std::printf("peak RSS over the road, sampled every 2 ms: median %.1f MB, highest %.1f MB (kernel's high-water mark: median %.1f MB)\n",
                median(roadPeaks), roadPeaks.empty() ? -1.0 : *std::max_element(roadPeaks.begin(), roadPeaks.end()),
                median(highWaterMarks));
    return 0;
}
