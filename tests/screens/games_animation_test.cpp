// The tile animation cycle: one figure every 4000 ms, never the same twice running, never
// tile 3 first, tile 2's second sound, and nothing after the clean-up.
#include <cmath>
#include <set>

#include "games_support.h"
#include "shell/game_hooks.h"

namespace wordnauts {
namespace {

using testing::GamesSelectTest;

constexpr double kFrameMs = 1000.0 / 60.0;

std::string effectOf(int n) { return "gameSelect_hra" + std::to_string(n) + (n == 2 ? "a" : "") + ".mp3"; }

TEST_F(GamesSelectTest, OneFigureEvery4000MsNeverTheSameTwiceRunning) {
    open();
    std::set<int> firsts;
    for (int visit = 0; visit < 25; ++visit) {
        SCOPED_TRACE(visit);
        const size_t before = mark();
        if (visit > 0) {
            uklidGames();
            spustVyberHry();
        }
        // The first figure plays at once, with its sound on the effect channel.
        const int first = gamesPosledniAnim;
        EXPECT_NE(first, 3);
        firsts.insert(first);
        if (visit > 0) {
            ASSERT_FALSE(started(before, 3).empty());
            EXPECT_EQ(started(before, 3).front(), effectOf(first));
        }
        EXPECT_TRUE(dlazdiceHry(first)->postava->isPlaying());
        for (int n = 1; n <= 6; ++n)
            if (n != first) {
                EXPECT_FALSE(dlazdiceHry(n)->postava->isPlaying()) << n;
            }
    }
    EXPECT_GE(firsts.size(), 4u);  // drawn, not fixed

    const int firstOfVisit = gamesPosledniAnim;
    const double openedAt = plat::nowMs();
    // Over two minutes: every animation 4000 ms after the one before, each with its figure's
    // sound, and never the same tile twice running.
    const size_t m = mark();
    h.advance(120000 + kFrameMs);
    struct Animation {
        double at;
        int tile;
    };
    std::vector<Animation> animations;
    const auto& entries = plat::traceEntries();
    for (size_t i = m; i + 1 < entries.size(); ++i)
        if (entries[i].text == "console spust animaci")
            animations.push_back({entries[i].timeMs, std::stoi(entries[i + 1].text.substr(8))});
    ASSERT_EQ(animations.size(), 30u);
    EXPECT_EQ(gamesPosledniAnim, animations.back().tile);
    int last = firstOfVisit;
    double before = openedAt;
    std::set<int> seen;
    for (const auto& a : animations) {
        SCOPED_TRACE(a.at);
        EXPECT_NEAR(a.at - before, 4000, kFrameMs + 0.01);
        EXPECT_NE(a.tile, last);
        bool sounded = false;
        for (const auto& e : entries)
            sounded |= std::abs(e.timeMs - a.at) < 0.01 &&
                       e.text == "sound start ch=3 file=" + effectOf(a.tile);
        EXPECT_TRUE(sounded) << a.tile;
        seen.insert(a.tile);
        last = a.tile;
        before = a.at;
    }
    EXPECT_EQ(seen.size(), installedGames().size());
}

TEST_F(GamesSelectTest, TileTwoPlaysItsSecondSound3100MsAfterTheFirst) {
    open();
    ASSERT_TRUE(h.advanceUntil([] { return gamesPosledniAnim == 2; }, 200000));
    const auto& entries = plat::traceEntries();
    size_t first = entries.size();
    while (first > 0 && entries[first - 1].text.find("file=gameSelect_hra2a.mp3") == std::string::npos) --first;
    ASSERT_GT(first, 0u);
    const double t0 = entries[first - 1].timeMs;
    const size_t m = first;
    h.advance(3100 + 2 * kFrameMs);
    const auto second = startTime(m, "gameSelect_hra2.mp3");
    ASSERT_TRUE(second);
    EXPECT_NEAR(*second - t0, 3100, kFrameMs + 0.01);
    EXPECT_EQ(started(m, 3).front(), "gameSelect_hra2.mp3");
}

TEST_F(GamesSelectTest, CleanUpEndsTheCycleAndEmptiesTheScreen) {
    open();
    h.advance(100);
    uklidGames();
    EXPECT_EQ(gamesPosledniAnim, 0);
    EXPECT_FALSE(menuSprity);
    for (const auto& group : {g.gamesDlazdice, g.gamesKategorie, g.ovladani, g.scena})
        EXPECT_EQ(group->numChildren(), 0u);
    EXPECT_FALSE(plat::isChannelPlaying(2));  // the welcome speech is cut
    EXPECT_FALSE(plat::isChannelPlaying(3));
    const size_t m = mark();
    h.advance(10000);
    EXPECT_TRUE(started(m).empty());
    EXPECT_EQ(consoleLines(m, "spust animaci"), 0);
    EXPECT_EQ(plat::keyListenerCount(), 0u);  // the back key was never armed
}

}  // namespace
}  // namespace wordnauts
