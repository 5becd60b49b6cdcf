// Cost of one display frame (update and offscreen draw): a busy scene against a frame that
// draws only the background, and the main menu's real scene (its pictures and turning wheels)
// against the same menu in a frame where nothing changed. Prints the ratios of the median
// times after the runs.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "games/registry.h"
#include "platform/harness.h"
#include "shell/app_main.h"

using namespace plat;

namespace {

struct Assets {
    std::filesystem::path dir;
    Assets() {
        std::string pattern = (std::filesystem::temp_directory_path() / "wordnauts-bench-XXXXXX").string();
        dir = mkdtemp(pattern.data());
        write("background.png", 1024, 600, 40, 90, 160);
        write("piece.png", 128, 128, 230, 120, 30);
    }
    ~Assets() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    void write(const char* name, int w, int h, Uint8 r, Uint8 g, Uint8 b) const {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
        SDL_Rect hole{w / 4, h / 4, w / 2, h / 2};  // some transparency to blend
        SDL_FillRect(s, &hole, SDL_MapRGBA(s->format, r, g, b, 90));
        IMG_SavePNG(s, (dir / name).string().c_str());
        SDL_FreeSurface(s);
    }
    Options options() const {
        Options o;
        o.assetsDir = dir.string();
        return o;
    }
};

// Moves obj back and forth for as long as the scene lives.
void swing(const ObjPtr& obj, double dx, double ms) {
    TweenParams p;
    p.time = ms;
    p.easing = Easing::InOutQuad;
    p.onComplete = [dx, ms](const ObjPtr& o) { swing(o, -dx, ms); };
    transitionTo(obj, TweenProps{.x = obj->x + dx, .rotation = obj->rotation + 30, .alpha = dx > 0 ? 0.6 : 1.0}, p);
}

void buildBusyScene() {
    newImage(stage(), "background.png", 1024, 600);
    // 60 pictures: 6 outer groups, each with 2 inner groups of 5 pictures.
    for (int i = 0; i < 6; ++i) {
        auto outer = newGroup(stage());
        outer->x = 80 + 150 * i;
        outer->y = 60;
        swing(outer, 20, 900 + 50 * i);
        for (int j = 0; j < 2; ++j) {
            auto inner = newGroup(outer);
            inner->y = 220 * j;
            inner->xScale = inner->yScale = 0.8;
            for (int k = 0; k < 5; ++k) {
                auto pic = newImage(inner, "piece.png", 64, 64);
                pic->setReferencePoint(RefPoint::Center);
                pic->y = 40 * k;
                swing(pic, 30, 400 + 37 * k);
            }
        }
    }
    for (int i = 0; i < 30; ++i)
        newText(stage(), "word " + std::to_string(i), 20 + 200 * (i % 5), 400 + 30 * (i / 5),
                i % 2 ? Font::Bold : Font::Regular, 24, {1, 1, 1, 1});
}

void runFrames(benchmark::State& state, bool busy) {
    Assets assets;
    Harness h(assets.options());
    if (busy)
        buildBusyScene();
    else
        newImage(stage(), "background.png", 1024, 600);
    h.advance(100);  // textures loaded, transitions under way
    h.draw();
    for (auto _ : state) {
        h.advance(1000.0 / 60.0);
        h.draw();
    }
}

void BM_BusyFrame(benchmark::State& state) { runFrames(state, true); }
void BM_BackgroundOnlyFrame(benchmark::State& state) { runFrames(state, false); }

BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BackgroundOnlyFrame)->Unit(benchmark::kMicrosecond);

// The game itself, with the build's assets, taken past the intro to the main menu.
void openMainMenu(Harness& h) {
    h.start([] {
        wordnauts::installGames();
        wordnauts::loadMainModule();
    });
    h.advance(3000);
    h.tap(512, 300);  // skips the intro
    h.advance(2000);
    h.draw();
}

// The wheels turn, the belt and the aliens walk: every frame changes.
void BM_MainMenuWheelsTurning(benchmark::State& state) {
    Harness h;
    openMainMenu(h);
    for (auto _ : state) {
        h.advance(1000.0 / 60.0);
        h.draw();
    }
}

// The same scene drawn again with nothing changed since the last frame.
void BM_MainMenuNothingChanged(benchmark::State& state) {
    Harness h;
    openMainMenu(h);
    for (auto _ : state) h.draw();
}

BENCHMARK(BM_MainMenuWheelsTurning)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainMenuNothingChanged)->Unit(benchmark::kMicrosecond);

// Keeps every repetition's time per iteration, so the closing ratios come from the medians
// of the repetitions rather than the last one.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred || r.iterations <= 0) continue;
            const std::string name = r.run_name.str();
            if (r.run_type == Run::RT_Iteration)
                repetitions_[name].push_back(r.GetAdjustedRealTime());
            else if (r.aggregate_name == "median")
                reportedMedian_[name] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // The median time per iteration of a benchmark; < 0 when it did not run.
    double median(const std::string& name) const {
        if (auto it = repetitions_.find(name); it != repetitions_.end() && !it->second.empty()) {
            std::vector<double> v = it->second;
            std::sort(v.begin(), v.end());
            const std::size_t n = v.size();
            return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
        }
        // Only the aggregates were reported (--benchmark_report_aggregates_only).
        if (auto it = reportedMedian_.find(name); it != reportedMedian_.end()) return it->second;
        return -1;
    }

private:
    std::map<std::string, std::vector<double>> repetitions_;
    std::map<std::string, double> reportedMedian_;
};

}  // namespace

// n frames of the main menu, each as BM_MainMenuWheelsTurning (turning: true) or
// BM_MainMenuNothingChanged draws it; a function of its own so that an instruction count can
// be limited to it:
//   valgrind --tool=callgrind --toggle-collect='*menuFrames*' ./build/wordnauts_bench --menu-frames 30
//   callgrind_annotate callgrind.out.<pid> | head   (instructions / 30 = one frame)
[[gnu::noinline]] void menuFrames(Harness& h, int n, bool turning) {
    for (int i = 0; i < n; ++i) {
        if (turning) h.advance(1000.0 / 60.0);
        h.draw();
    }
}

int runForCount(int n, bool turning) {
    Harness h;
    openMainMenu(h);
    // Two seconds first, so every picture the menu shows is loaded before the count.
    for (int i = 0; i < 120; ++i) {
        h.advance(1000.0 / 60.0);
        h.draw();
    }
    menuFrames(h, n, turning);
    return 0;
}

int main(int argc, char** argv) {
    // Frames for an instruction count, without the benchmark loop's own timing work.
    if (argc == 3 && (std::string(argv[1]) == "--menu-frames" || std::string(argv[1]) == "--menu-still-frames"))
        return runForCount(std::max(1, std::atoi(argv[2])), std::string(argv[1]) == "--menu-frames");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    auto ratio = [&](const char* a, const char* b, const char* what) {
        const double x = reporter.median(a), y = reporter.median(b);
        if (x >= 0 && y > 0) std::printf("%s (medians): %.2f\n", what, x / y);
    };
    ratio("BM_BusyFrame", "BM_BackgroundOnlyFrame", "busy frame / background-only frame");
    ratio("BM_MainMenuWheelsTurning", "BM_MainMenuNothingChanged", "main menu, wheels turning / nothing changed");
    return 0;
}
