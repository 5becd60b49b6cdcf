// The main menu's aliens: their steps and comebacks, the belt drag, the random animation and
// the taps.
#include <gtest/gtest.h>

#include <array>
#include <regex>
#include <set>

#include "main_menu_fixture.h"

namespace wordnauts {
namespace {

using testing::kFrameMs;

// A point on the belt that no alien, button or banner covers.
constexpr double kBeltY = 575;

class MainAliensTest : public testing::AppTest {
protected:
    std::array<double, 6> xs() const {
        std::array<double, 6> x{};
        for (int i = 1; i <= 6; ++i) x[size_t(i - 1)] = alien(i)->x;
        return x;
    }
    void expectStanding(const std::array<double, 6>& before) const {
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(alien(i)->x, before[size_t(i - 1)]) << "alien " << i;
    }
    // One finger-down drag on the belt from x1 to x2.
    void drag(double x1, double x2) {
        h.press(x1, kBeltY);
        h.move(x2, kBeltY);
        h.release(x2, kBeltY);
    }
    bool anyPlaying() const {
        for (int i = 1; i <= 6; ++i)
            if (alien(i)->isPlaying()) return true;
        return false;
    }
};

TEST_F(MainAliensTest, EveryAlienSteps27UnitsLeftPerSecond) {
    openMenu();
    const auto start = xs();
    h.advance(3000);
    for (int i = 1; i <= 6; ++i)
        EXPECT_NEAR(start[size_t(i - 1)] - alien(i)->x, 81, 1) << "alien " << i;
}

TEST_F(MainAliensTest, AlienSixSendsTheOthersBackAndRejoinsBehindAlienFive) {
    openMenu();
    // Rule a: alien 6 ends its 75th step at x 312, inside the 300..330 window.
    ASSERT_TRUE(h.advanceUntil([&] { return alien(6)->x < 312 + 1e-6; }, 90000));
    const double starts[] = {260, 747, 1107, 1474, 1872};
    for (int i = 1; i <= 5; ++i)
        EXPECT_NEAR(alien(i)->x, starts[i - 1] + 900, 1) << "alien " << i;  // within a frame
    EXPECT_NEAR(alien(6)->x, 312, 1);

    // Rule b: once past x -100 it is put 465 behind alien 5.
    ASSERT_TRUE(h.advanceUntil([&] { return alien(6)->x > 1000; }, 30000));
    EXPECT_NEAR(alien(6)->x, alien(5)->x + 465, 1);
    EXPECT_NEAR(alien(6)->x, 2805, 1);
}

TEST_F(MainAliensTest, ADragToTheRightMovesNothingAndTheAliensStandUntilRelease) {
    openMenu();
    h.press(700, kBeltY);
    const auto before = xs();
    h.move(800, kBeltY);
    h.move(950, kBeltY);
    expectStanding(before);
    h.advance(2500);
    expectStanding(before);

    h.release(950, kBeltY);
    h.advance(1000);
    for (int i = 1; i <= 6; ++i) EXPECT_NEAR(before[size_t(i - 1)] - alien(i)->x, 27, 1);
}

TEST_F(MainAliensTest, ADragToTheLeftFollowsTheLeftmostPointOnly) {
    openMenu();
    h.press(900, kBeltY);
    const auto before = xs();
    struct Move {
        double x;
        double totalShift;  // from the press
    };
    for (const Move m : {Move{800, -100}, Move{850, -100}, Move{780, -120}, Move{700, -200}}) {
        h.move(m.x, kBeltY);
        for (int i = 1; i <= 6; ++i)
            EXPECT_NEAR(alien(i)->x - before[size_t(i - 1)], m.totalShift, 1e-9)
                << "alien " << i << " after a move to " << m.x;
    }
    h.release(700, kBeltY);
}

TEST_F(MainAliensTest, ADragReleasedOffTheBeltKeepsTheAliensStanding) {
    openMenu();
    h.press(900, kBeltY);
    h.move(800, kBeltY);
    h.move(800, 300);  // off the belt, over nothing that takes touches
    h.release(800, 300);
    const auto before = xs();
    h.advance(4000);
    expectStanding(before);

    h.press(900, kBeltY);
    h.release(900, kBeltY);
    h.advance(1000);
    for (int i = 1; i <= 6; ++i) EXPECT_NEAR(before[size_t(i - 1)] - alien(i)->x, 27, 1);
}

TEST_F(MainAliensTest, ADragThatCarriesAlienSixOverTheWindowLeavesAllOffTheScreen) {
    openMenu();
    // Three long drags: alien 6 goes 2337 -> ~1347 -> ~357 -> ~-633, never stopping in 300..330.
    for (int i = 0; i < 3; ++i) drag(1010, 20);
    for (int i = 1; i <= 6; ++i) EXPECT_LT(alien(i)->x, 0) << "alien " << i;
    // The random animation finds nobody on the screen, and keeps trying.
    h.advance(100);
    for (int i = 1; i <= 6; ++i) alien(i)->pause();
    for (int round = 0; round < 3; ++round) {
        h.advance(3000);
        EXPECT_FALSE(anyPlaying());
    }
    for (int i = 1; i <= 6; ++i) EXPECT_LT(alien(i)->x, 0) << "alien " << i;
}

TEST_F(MainAliensTest, EveryThreeSecondsOneAlienOnTheStageAnimates) {
    openMenu();
    for (int round = 0; round < 4; ++round) {
        ASSERT_TRUE(h.advanceUntil([&] { return anyPlaying(); }, 3100));
        int playing = 0;
        for (int i = 1; i <= 6; ++i) {
            if (!alien(i)->isPlaying()) continue;
            ++playing;
            EXPECT_GT(alien(i)->x, 0);
            EXPECT_LT(alien(i)->x, plat::stageContentWidth());
            EXPECT_EQ(alien(i)->currentFrame(), 1);  // rewound before it plays
        }
        EXPECT_EQ(playing, 1);
        ASSERT_TRUE(h.advanceUntil([&] { return !anyPlaying(); }, 2000));
    }
}

TEST_F(MainAliensTest, TappingAnAlienPlaysItAndARandomAlienSound) {
    openMenu();
    const std::regex name("mainAlien[1-6]\\.mp3");
    std::set<std::string> heard;
    for (int tap = 0; tap < 24; ++tap) {
        const size_t mark = testing::traceMark();
        h.tap(alien(1)->x, alien(1)->y);
        std::vector<std::string> sounds;
        for (const auto& file : testing::soundsSince(mark))
            if (file.rfind("mainAlien", 0) == 0) sounds.push_back(file);
        ASSERT_EQ(sounds.size(), 1u);
        EXPECT_TRUE(std::regex_match(sounds[0], name)) << sounds[0];
        EXPECT_TRUE(testing::tracedSince(mark, "sound start ch=3", sounds[0]));
        EXPECT_TRUE(alien(1)->isPlaying());
        heard.insert(sounds[0]);
    }
    EXPECT_GE(heard.size(), 4u);  // drawn afresh at every tap
}

}  // namespace
}  // namespace wordnauts
