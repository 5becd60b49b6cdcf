// The binary's flags and a headless scripted run through the real option parser and loop.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "core_pictures.h"
#include "platform/harness.h"
#include "support/file_bytes.h"

using namespace plat;
using wordnauts::testing::fileBytes;

namespace {

// Takes the strings by value because the parser is handed writable pointers into them. They last
// only for this call, and parse({}) passes an argc of 1, the program name alone.
std::optional<Options> parse(std::vector<std::string> args) {
    args.insert(args.begin(), "wordnauts");
    std::vector<char*> argv;
    // Pointers are taken only after the insert, which moves the strings and would leave earlier
    // pointers stale.
    for (auto& a : args) argv.push_back(a.data());
    return parseOptions(int(argv.size()), argv.data());
}


// The unnamed stream closes at the end of the statement, so the text is written out before the
// caller starts a run that reads it. An existing file is overwritten.
void writeFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

}  // namespace

TEST(CoreOptions, EveryFlagIsRead) {
    // Flags without a value stand between flags with one, so a flag that took one argument too
    // many or too few would spoil its neighbours.
    auto o = parse({"--headless", "--seed", "77", "--documents", "/d", "--caches", "/c", "--assets", "/a",
                    "--script", "s.txt", "--run-for", "1500", "--trace", "t.log", "--fullscreen", "--url",
                    "app://x", "--device-model", "iPhone", "--no-wifi", "--no-network-status", "--server",
                    "promo.example.org:8080"});
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->seed, 77u);
    EXPECT_EQ(o->documentsDir, "/d");
    EXPECT_EQ(o->cachesDir, "/c");
    EXPECT_EQ(o->assetsDir, "/a");
    EXPECT_EQ(o->scriptFile, "s.txt");
    EXPECT_EQ(o->runForMs, 1500.0);
    EXPECT_EQ(o->traceFile, "t.log");
    EXPECT_TRUE(o->fullscreen);
    EXPECT_EQ(o->launchUrl, "app://x");
    EXPECT_EQ(o->deviceModel, "iPhone");
    EXPECT_TRUE(o->noWifi);
    EXPECT_TRUE(o->noNetworkStatus);
    EXPECT_EQ(o->serverHost, "promo.example.org:8080");
    // An empty command line is valid: it yields options with nothing switched on and no seed set.
    auto none = parse({});
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->headless);
    EXPECT_FALSE(none->seed);
}

TEST(CoreOptions, BadFlagsAndValuesAreRefused) {
    // Each inner list is one command line that must yield no options at all. Ports run from 1 to
    // 65535, so 0 and 65536 lie just outside. 1e9 and 1.5 are numbers to a floating-point parser,
    // yet only plain whole milliseconds are accepted.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"}, {"--seed"}, {"--seed", "abc"}, {"--seed", "-3"}, {"--seed", "12x"},
        {"--run-for", "-1"}, {"--run-for", "soon"}, {"--assets", ""}, {"headless"},
        // The server is a host and a port, nothing that could reach into a URL's other parts.
        {"--server", ""}, {"--server", "host/path"}, {"--server", "user@host"}, {"--server", "host:0"},
        {"--server", "host:65536"}, {"--server", "host:80x"}, {"--server", "host:"}, {"--server", "-host"},
        {"--server", "a b"}, {"--server", "host?q"},
        {"--seed", "99999999999999999999999"}, {"--run-for", "99999999999999999999999"},
        {"--run-for", "2147483648"}, {"--run-for", "1e9"}, {"--run-for", "1.5"}, {"--run-for", ""},
    };
    for (const auto& args : bad) EXPECT_FALSE(parse(args)) << args[0] << (args.size() > 1 ? " " + args[1] : "");
    // The longest run there is: about 24 days.
    auto longest = parse({"--run-for", "2147483647"});
    ASSERT_TRUE(longest);
    // This is 2^31 - 1, one below the 2147483648 refused above, and a double holds it exactly.
    EXPECT_EQ(longest->runForMs, 2147483647.0);
}

// GoogleTest builds a new fixture for each test, so every test starts with its own folder and an
// empty log. Several runs within one test share both.
class CoreScriptRun : public ::testing::Test {
protected:
    coretest::TempAssets dir;
    std::vector<std::string> seen;

    // Returns the exit code of the run, or -1 when the options themselves are refused, which no
    // test here expects. The same file names are used on each call, so a second script in one test
    // replaces the first.
    int runScript(const std::string& script, std::vector<std::string> extra = {}) {
        writeFile(dir.path("script.txt"), script);
        // Only the assets folder is made in advance. The documents folder is left to the run, and
        // a test below checks that it appears.
        std::filesystem::create_directories(dir.path("assets"));
        std::vector<std::string> args = {"--headless", "--script", dir.path("script.txt"), "--trace",
                                         dir.path("trace.log"), "--documents", dir.path("docs"),
                                         "--caches", dir.path("caches"), "--assets", dir.path("assets")};
        args.insert(args.end(), extra.begin(), extra.end());
        auto o = parse(args);
        if (!o) return -1;
        return run(*o, [this] {
            // Covers x 100 to 300 and y 100 to 200, so scripted points such as 110 110 and 200 150
            // land on it.
            auto button = newRect(stage(), 100, 100, 200, 100);
            button->setTouchListener([this](TouchEvent& e) {
                seen.push_back(std::string(phaseName(e.phase)) + "@" + std::to_string(int(e.x)));
                if (e.phase == Phase::Ended) print("button released");
                return true;
            });
            newText(stage(), "Play", 600, 400, Font::Regular, 40);
            auto hello = newText(stage(), "Hello", 600, 100, Font::Regular, 40);
            hello->setTouchListener([this](TouchEvent& e) {
                // Only the start is logged, so one tap on the text adds one entry although its
                // release arrives here too.
                if (e.phase == Phase::Began) seen.push_back("hello");
                return true;
            });
        });
    }
};

TEST_F(CoreScriptRun, CommandsDriveTheAppAndTheTraceRecordsIt) {
    const int code = runScript(
        "# a drag, a tap, a tap on a text\n"
        "press 110 110\nmove 150 120\nrelease 160 120\n"
        "wait 500\n"
        "tap 200 150\n"
        "tap-text Hello\n"
        "dump\n"
        "screenshot " + dir.path("shot.png") + "\n");
    EXPECT_EQ(code, 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"began@110", "moved@150", "ended@160", "began@200", "ended@200",
                                              "hello"}));
    const std::string trace = fileBytes(dir.path("trace.log"));
    EXPECT_NE(trace.find("0.0 console button released\n"), std::string::npos) << trace;
    // The drag happens at time 0. The wait takes 500 ms and one frame at 60 per second adds 1000 /
    // 60 = 16.7, which gives 516.7.
    EXPECT_NE(trace.find("516.7 console button released\n"), std::string::npos) << trace;  // after wait and a frame
    EXPECT_NE(trace.find("dump text \"Hello\" 600.0 100.0 "), std::string::npos) << trace;
    // The last two numbers are the right and bottom edges, not the size: 100 + 200 = 300 and 100 +
    // 100 = 200.
    EXPECT_NE(trace.find("dump rect \"\" 100.0 100.0 300.0 200.0"), std::string::npos) << trace;
    coretest::Picture shot(dir.path("shot.png"));
    ASSERT_TRUE(shot.ok());
    // The button was given no fill, so white is what a plain rectangle shows.
    EXPECT_TRUE(coretest::near(shot.at(150, 150), {255, 255, 255, 255}));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path("docs")));
}

TEST_F(CoreScriptRun, TapTextOnAMissingTextFailsTheRun) {
    // The failed command also stops the script: the tap after it would hit the button and log
    // began@200.
    EXPECT_EQ(runScript("tap-text Goodbye\ntap 200 150\n"), 1);
    EXPECT_TRUE(seen.empty());
    EXPECT_NE(fileBytes(dir.path("trace.log")).find("no visible text \"Goodbye\""), std::string::npos);
}

TEST_F(CoreScriptRun, BadScriptIsRefusedBeforeTheAppStarts) {
    // Code 2 means the script could not be accepted, as opposed to 1 for a command that fails
    // while running. The three cases are a missing coordinate, an unknown command and an unknown
    // key.
    EXPECT_EQ(runScript("tap 1\n"), 2);
    EXPECT_EQ(runScript("jump 1 2\n"), 2);
    EXPECT_EQ(runScript("key home\n"), 2);
}

TEST_F(CoreScriptRun, RunForEndsTheRunAndUnhandledBackClosesTheApp) {
    int frames = 0;
    // Passed to run as the scene setup, so each run registers its own frame listener. The counter
    // lives outside and has to be reset by hand between runs.
    auto countFrames = [&] { addEnterFrame([&](const FrameEvent&) { ++frames; }); };
    auto o = parse({"--headless", "--run-for", "1000", "--documents", dir.path("d"), "--caches", dir.path("c")});
    ASSERT_TRUE(o);
    EXPECT_EQ(run(*o, countFrames), 0);
    // 1000 ms at 60 frames per second.
    EXPECT_EQ(frames, 60);

    writeFile(dir.path("back.txt"), "key back\nwait 10000\n");
    o->scriptFile = dir.path("back.txt");
    // Without the time limit, only the back key or the end of the script can end this run.
    o->runForMs.reset();
    frames = 0;
    EXPECT_EQ(run(*o, countFrames), 0);
    EXPECT_LE(frames, 1);  // closed at once, no waiting

    frames = 0;
    EXPECT_EQ(run(*o, [&] {
                  countFrames();
                  // Returning true for back marks it handled, which holds off the default of
                  // closing the app.
                  addKeyListener([](const KeyEvent& e) { return e.keyName == "back"; });
              }),
              0);
    EXPECT_EQ(frames, 600);  // handled: the script waited its 10 s
}

// The window back end on SDL's dummy video driver: real time, a stretched window, and mouse
// input from the event queue mapped back to layout units.
TEST_F(CoreScriptRun, WindowStretchesTheLayoutAndMapsTheMouseBack) {
    // Whatever the caller's environment: SDL would otherwise fall back to its GL offscreen
    // driver, whose Mesa renderer leaks at exit.
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    writeFile(dir.path("window.txt"), "wait 300\nscreenshot " + dir.path("window.png") + "\n");
    // Leaving out --headless is what selects the window.
    auto o = parse({"--script", dir.path("window.txt"), "--documents", dir.path("d"), "--caches", dir.path("c")});
    ASSERT_TRUE(o);
    o->windowW = 2048;  // twice as wide, half as high as the layout
    o->windowH = 300;
    std::vector<std::pair<double, double>> touches;
    const int code = run(*o, [&] {
        auto left = newRect(stage(), 0, 0, 512, 600);
        left->fill = {1, 0, 0, 1};
        left->setTouchListener([&](TouchEvent& e) {
            touches.emplace_back(e.x, e.y);
            return true;
        });
        // Queued before the loop starts, so they are read in its first pass: a timer could
        // fire in the same slow frame that ends the script's wait, and they would go unread.
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            // SDL copies a pushed event into its queue, so this local one may go out of scope.
            SDL_Event ev{};
            ev.type = type;
            ev.button.button = SDL_BUTTON_LEFT;
            ev.button.x = 200;  // window pixels
            ev.button.y = 100;
            SDL_PushEvent(&ev);
        }
    });
    // Exit code 1 with no touch seen is taken as a missing driver. A run that fails after touches
    // arrived still fails the check below.
    if (code == 1 && touches.empty()) GTEST_SKIP() << "no SDL video driver here";
    EXPECT_EQ(code, 0);
    // The window is 2048 / 1024 = 2 times the layout's width and 300 / 600 = 0.5 times its height,
    // so x is 200 / 2 = 100 and y is 100 / 0.5 = 200.
    EXPECT_EQ(touches, (std::vector<std::pair<double, double>>{{100, 200}, {100, 200}}));
    coretest::Picture shot(dir.path("window.png"));
    ASSERT_TRUE(shot.ok());
    // The screenshot has the layout's width, not the window's 2048, so the points below are in
    // layout units: 500 is just left of the red edge at 512 and 530 just right of it.
    EXPECT_EQ(shot.width(), 1024);
    EXPECT_TRUE(coretest::near(shot.at(500, 590), {255, 0, 0, 255}));
    EXPECT_TRUE(coretest::near(shot.at(530, 10), {0, 0, 0, 255}));
}
