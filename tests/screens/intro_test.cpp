// The intro: its scene, its spoken chain, the skip by a tap and the way to the main menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "main_menu_fixture.h"
#include "shell/slova.h"
#include "shell/game_hooks.h"

namespace wordnauts {
namespace {

using testing::countOf;
using testing::kFrameMs;
using testing::traceTime;

class IntroTest : public testing::AppTest {
protected:
    double lengthOf(const std::string& file) const {
        return plat::soundLengthMs(plat::loadSound(file));
    }

    // When a clip ended by itself; fails the test when it never did.
    double endOf(const std::string& file) {
        auto t = traceTime("sound end", file);
        EXPECT_TRUE(t) << file << " never ended by itself";
        return t.value_or(-1e9);
    }
    double startOf(const std::string& file) {
        auto t = traceTime("sound start", file);
        EXPECT_TRUE(t) << file << " never started";
        return t.value_or(-1e9);
    }
};

std::set<std::string> documentsIn(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    return names;
}

std::set<std::string> defaultFiles() {
    std::set<std::string> names{"settings.dat"};
    for (int k = 1; k <= 6; ++k) {
        names.insert("slova" + std::to_string(k) + ".dat");
        for (const auto& game : installedGames())
            if (game.keepsRecords) names.insert("tab" + std::to_string(k) + "_" + std::to_string(game.number) + ".dat");
    }
    for (int p = 1; p <= 5; ++p) names.insert("hrac" + std::to_string(p) + ".dat");
    return names;
}

TEST_F(IntroTest, WithoutATapTheLinesFollowEachOtherAndTheMenuOpens300MsAfterTheLast) {
    start();
    ASSERT_TRUE(introOpen());
    ASSERT_TRUE(h.advanceUntil([&] { return traceTime("sound end", "introHlaska4.ogg").has_value(); },
                               120000));
    // The back key stays with the platform all through the intro.
    EXPECT_EQ(plat::keyListenerCount(), 0u);

    // Line 1 200 ms after the start; lines 2 and 3 200 ms after the line before ended; line 4
    // at once after line 3.
    struct Step {
        const char* line;
        const char* after;  // the line that must have ended first; null: the start
        double pauseMs;
    };
    const Step steps[] = {{"introHlaska1.ogg", nullptr, 200},
                          {"introHlaska2.ogg", "introHlaska1.ogg", 200},
                          {"introHlaska3.ogg", "introHlaska2.ogg", 200},
                          {"introHlaska4.ogg", "introHlaska3.ogg", 0}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.line);
        const double from = s.after ? endOf(s.after) : 0;
        EXPECT_NEAR(startOf(s.line) - from, s.pauseMs, 2 * kFrameMs);
    }
    // The figures' sounds: bird and left swan at the start, right swan after line 1, monkey
    // after line 2.
    const auto sounds = h.soundsStarted();
    EXPECT_EQ(countOf(sounds, "introPtak.ogg"), 1);
    EXPECT_EQ(countOf(sounds, "introLabutUp.ogg"), 2);
    EXPECT_EQ(countOf(sounds, "introOpiceDown.ogg"), 1);
    EXPECT_NEAR(*traceTime("sound start", "introLabutUp.ogg", endOf("introHlaska1.ogg")),
                endOf("introHlaska1.ogg"), 2 * kFrameMs);
    EXPECT_NEAR(startOf("introOpiceDown.ogg"), endOf("introHlaska2.ogg"), 2 * kFrameMs);

    // The splash, then the menu 300 ms after line 4 ended by itself.
    h.advance(kFrameMs);
    EXPECT_TRUE(splashShown());
    EXPECT_FALSE(introOpen());
    EXPECT_FALSE(menuOpen());
    ASSERT_TRUE(h.advanceUntil([&] { return menuOpen(); }, 1000));
    const double lineEnd = endOf("introHlaska4.ogg");
    EXPECT_GE(plat::nowMs() - lineEnd, 300 - kFrameMs);
    EXPECT_LE(plat::nowMs() - lineEnd, 300 + 2 * kFrameMs);

    // Nothing of the intro remains.
    EXPECT_FALSE(splashShown());
    EXPECT_EQ(g.introAnimGroup->numChildren(), 0u);
    EXPECT_EQ(g.splashGroup->numChildren(), 0u);
    EXPECT_EQ(g.scena->numChildren(), 1u);  // the menu's background
    EXPECT_EQ(plat::keyListenerCount(), 0u);

    // An empty documents folder now holds the settings and the 41 files the menu looks after,
    // each with its default content.
    EXPECT_EQ(documentsIn(h.documentsDir()), defaultFiles());
    EXPECT_EQ(plat::readAll("settings.dat", plat::Dir::Documents), "T\nT\n2\n60");
    EXPECT_EQ(plat::readAll("tab4_3.dat", plat::Dir::Documents), "---,0;0\n---,0;0\n---,0;0");
    EXPECT_EQ(plat::readAll("hrac4.dat", plat::Dir::Documents), "Player 4,0;0#0");
    for (int k = 1; k <= 6; ++k) {
        const auto lines = plat::readLines("slova" + std::to_string(k) + ".dat", plat::Dir::Documents);
        ASSERT_TRUE(lines);
        EXPECT_EQ(lines->size(), seznamSlov.pridejKategorii(k).size());
        EXPECT_EQ(countOf(*lines, "T"), int(lines->size()));
    }
}

TEST_F(IntroTest, ATapInTheFirst200MsSkipsEveryLine) {
    start();
    h.tap(512, 300);
    EXPECT_LT(plat::nowMs(), 200);
    EXPECT_TRUE(splashShown());
    EXPECT_FALSE(introOpen());
    // The bird's and the swan's clips stop at once when they were still playing.
    for (const char* clip : {"introPtak.ogg", "introLabutUp.ogg"}) {
        if (lengthOf(clip) > plat::nowMs()) {
            EXPECT_TRUE(traceTime("sound stop", clip)) << clip;
        }
    }
    const double tapped = plat::nowMs();
    ASSERT_TRUE(h.advanceUntil([&] { return menuOpen(); }, 1000));
    EXPECT_NEAR(plat::nowMs() - tapped, 300, 2 * kFrameMs);

    h.advance(5000);
    for (const auto& file : h.soundsStarted())
        EXPECT_EQ(file.rfind("introHlaska", 0), std::string::npos) << file;
    EXPECT_EQ(g.introAnimGroup->numChildren(), 0u);
    EXPECT_EQ(g.splashGroup->numChildren(), 0u);
}

TEST_F(IntroTest, ATapWhileALinePlaysStopsItAndEndsTheChain) {
    if (lengthOf("introHlaska2.ogg") < 10 * kFrameMs) GTEST_SKIP() << "line 2 has no length";
    start();
    ASSERT_TRUE(h.advanceUntil(
        [&] { return traceTime("sound start", "introHlaska2.ogg").has_value(); }, 60000));
    h.advance(3 * kFrameMs);
    h.tap(512, 300);
    EXPECT_TRUE(traceTime("sound stop", "introHlaska2.ogg"));
    EXPECT_FALSE(traceTime("sound end", "introHlaska2.ogg"));
    EXPECT_TRUE(splashShown());

    ASSERT_TRUE(h.advanceUntil([&] { return menuOpen(); }, 1000));
    h.advance(3000);
    const auto sounds = h.soundsStarted();
    EXPECT_EQ(countOf(sounds, "introOpiceDown.ogg"), 0);
    EXPECT_EQ(countOf(sounds, "introHlaska3.ogg"), 0);
    EXPECT_EQ(countOf(sounds, "introHlaska4.ogg"), 0);
}

TEST_F(IntroTest, TheSceneStandsWhereItsTableSays) {
    start();
    struct Place {
        const char* picture;
        double xMin, yMin, w, h;
    };
    const Place still[] = {
        {"introBack.jpg", 0, 0, 1024, 600},
        {"introSlunce.png", 512 - 160, 450 - 160, 320, 320},
        {"introMraky.png", 70, 10, 936, 159},
        {"introTrava.png", 0, 160, 1024, 370},
    };
    for (const auto& p : still) {
        SCOPED_TRACE(p.picture);
        const auto found = h.findPicture(p.picture);
        ASSERT_EQ(found.size(), 1u);
        const auto b = found[0]->contentBounds();
        EXPECT_NEAR(b.xMin, p.xMin, 1);
        EXPECT_NEAR(b.yMin, p.yMin, 1);
        EXPECT_NEAR(b.xMax - b.xMin, p.w, 1);
        EXPECT_NEAR(b.yMax - b.yMin, p.h, 1);
    }
    EXPECT_EQ(g.scena->child(0)->label(), "introBack.jpg");

    // The animation group, in drawing order: what each child shows and its top-left corner.
    struct Child {
        const char* label;
        double left, top;
        bool figure;  // a sheet figure stands on its centre
    };
    const Child children[] = {
        {"introPtak", 860, 130, true},          {"introVlna1.png", -64, 478, false},
        {"introVlna2.png", -58, 509, false},    {"introLabutLeva", 94, 460, true},
        {"introLabutPrava", 644, 460, true},    {"introVlna1.png", -48, 536, false},
        {"introVlna2.png", -48, 571, false},    {"introOpice", 380, -350, true},
    };
    ASSERT_EQ(g.introAnimGroup->numChildren(), std::size(children));
    for (size_t i = 0; i < std::size(children); ++i) {
        const auto& c = children[i];
        SCOPED_TRACE(c.label);
        const auto child = g.introAnimGroup->child(i);
        EXPECT_EQ(child->label(), c.label);
        const double half = c.figure ? 0.5 : 0;
        EXPECT_NEAR(child->x - child->contentWidth() * half, c.left, 1);
        EXPECT_NEAR(child->y - child->contentHeight() * half, c.top, 1);
        if (!c.figure) {
            EXPECT_EQ(child->contentWidth(), 1126);
            EXPECT_EQ(child->contentHeight(), 133);
        }
    }
}

TEST_F(IntroTest, SunCloudsAndWavesMoveWhileTheLinesPlay) {
    start();
    const double t0 = plat::nowMs();
    const auto sun = h.findPicture("introSlunce.png");
    const auto clouds = h.findPicture("introMraky.png");
    ASSERT_EQ(sun.size(), 1u);
    ASSERT_EQ(clouds.size(), 1u);
    auto strip = [](size_t k) {
        return g.introAnimGroup->child(std::array<size_t, 4>{1, 2, 5, 6}[k - 1]);
    };
    struct Sway {
        size_t strip;
        double startX, firstDir;  // strips 1 and 3 go right first
    };
    const Sway sways[] = {{1, -64, +1}, {2, -58, -1}, {3, -48, +1}, {4, -48, -1}};
    struct Moment {
        double atMs;
        double swayFraction;  // of the 45 units, in the first direction
    };
    // Halfway out, halfway back, home again, halfway out on the next sway.
    for (const Moment m : {Moment{1500, 0.5}, Moment{4500, 0.5}, Moment{6000, 0}, Moment{7500, 0.5}}) {
        h.advance(t0 + m.atMs - plat::nowMs());
        if (!introOpen()) GTEST_SKIP() << "the spoken lines ended before " << m.atMs << " ms";
        SCOPED_TRACE(m.atMs);
        const double t = plat::nowMs() - t0;
        for (const auto& s : sways)
            EXPECT_NEAR(strip(s.strip)->x, s.startX + 45 * m.swayFraction * s.firstDir, 1)
                << "strip " << s.strip;
        EXPECT_NEAR(sun[0]->rotation, 180 * t / 33000, 0.5);
        EXPECT_NEAR(clouds[0]->x, 70 - 80 * t / 16000, 0.5);
    }
}

}  // namespace
}  // namespace wordnauts
