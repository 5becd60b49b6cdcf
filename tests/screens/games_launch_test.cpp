// Choosing a game: the title, the launch at its end and what the launcher prepares; the back
// roads, and the launch given up when the screen is left during the title.
#include "games_support.h"
#include "shell/game_hooks.h"
#include "shell/games_select/games_layout.h"

namespace wordnauts {
namespace {

using testing::GamesSelectTest;

constexpr double kFrameMs = 1000.0 / 60.0;

class GamesLaunchTest : public GamesSelectTest {
protected:
    bool gameOneOpen() const { return !h.findPicture("hra1Back.jpg").empty(); }
    int traceCount(size_t since, const std::string& line) const {
        int n = 0;
        const auto& entries = plat::traceEntries();
        for (size_t i = since; i < entries.size(); ++i) n += entries[i].text == line;
        return n;
    }
    double titleMs(int n) const { return lengthOf("gameSelect_hra" + std::to_string(n) + "_active.mp3"); }
    // A screen that opened shows its groups.
    bool opened(const plat::GroupPtr& group) const { return group->numChildren() > 0; }
};

TEST_F(GamesLaunchTest, TheTitlesEndLaunchesTheGameWithItsState) {
    std::ofstream(h.documentsDir() + "/tab5_1.dat") << "Ada,12;3\nBo,7;2\nCy,1;1";
    open(2, "T\nT\n2\n60", {0, 1, 0, 0, 1, 0});
    h.advance(1200);  // back key armed
    ASSERT_EQ(hudbaPlaying, std::optional<bool>(true));
    const size_t m = mark();
    tapTile(1);

    // Released: the music stops, the title is spoken, the tiles, back button and slider are dead.
    EXPECT_EQ(hudbaPlaying, std::optional<bool>(false));
    EXPECT_FALSE(plat::isChannelPlaying(1));
    EXPECT_EQ(aktualniHra, 1);
    EXPECT_EQ(kategorieRekordu, 5);
    EXPECT_EQ(started(m, 2), std::vector<std::string>{"gameSelect_hra1_active.mp3"});
    EXPECT_EQ(started(m).front(), "button.mp3");
    for (int n = 1; n <= 6; ++n) EXPECT_FALSE(tile(n)->hasTouchListener()) << n;
    EXPECT_FALSE(gamesObjekty.zpet->hasTouchListener());
    EXPECT_FALSE(gamesObjekty.tahlo->hasTouchListener());
    h.tap(967, 52);  // the back button
    tapTile(4);
    EXPECT_TRUE(selectionOpen());
    EXPECT_EQ(started(m, 2).size(), 1u);
    // The category buttons still react and reach the word pool, not the records category.
    tapCategory(6);
    EXPECT_EQ(levely[5], 1);
    EXPECT_EQ(kategorieRekordu, 5);

    ASSERT_TRUE(h.advanceUntil([&] { return gameOneOpen(); }, titleMs(1) + 500));
    EXPECT_FALSE(selectionOpen());
    EXPECT_FALSE(menuSprity);
    EXPECT_EQ(gamesPosledniAnim, 0);
    EXPECT_EQ(zakaz, std::optional<bool>(true));
    EXPECT_EQ(aktualniHra, 1);
    ASSERT_EQ(tabulka.size(), 3u);
    EXPECT_EQ(tabulka[0].jmeno, "Ada");  // category 5, game 1
    EXPECT_EQ(consoleLines(m, "kategorie: 5"), 1);
    EXPECT_EQ(hudbaPlaying, std::optional<bool>(false));

    h.advance(2000);
    EXPECT_EQ(zakaz, std::optional<bool>(false));
    EXPECT_EQ(consoleLines(m, "kategorie: "), 1);  // launched once
}

TEST_F(GamesLaunchTest, LeavingDuringTheTitleGivesTheLaunchUp) {
    struct Case {
        const char* name;
        void (*leave)(plat::Harness&);
    };
    const Case cases[] = {
        {"back key", [](plat::Harness& hh) { hh.key("back"); }},
        {"clean-up", [](plat::Harness&) { uklidGames(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(1);
        h.advance(1200);
        tapTile(1);
        h.advance(100);
        ASSERT_TRUE(plat::isChannelPlaying(2));
        const size_t m = mark();
        c.leave(h);
        EXPECT_FALSE(selectionOpen());
        EXPECT_EQ(traceCount(m, "sound stop ch=2 file=gameSelect_hra1_active.mp3"), 1);
        h.advance(titleMs(1) + 3000);
        EXPECT_FALSE(gameOneOpen());
        EXPECT_EQ(consoleLines(m, "kategorie: "), 0);
        EXPECT_NE(zakaz, std::optional<bool>(true));
        // The music stays off until a screen starts it.
        EXPECT_EQ(hudbaPlaying, std::optional<bool>(false));
        EXPECT_TRUE(started(m, 1).empty());
    }
}

TEST_F(GamesLaunchTest, BackLeadsTheGuestToPlayersAndAPlayerToTheAvatar) {
    struct Case {
        const char* name;
        int hrac;
        bool byKey;
        int hracAfter;
    };
    const Case cases[] = {
        {"guest, button", 6, false, 1},
        {"guest, key", 6, true, 1},
        {"player, button", 3, false, 3},
        {"player, key", 3, true, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.hrac);
        h.advance(1200);
        const size_t m = mark();
        if (c.byKey)
            h.key("back");
        else
            h.tap(967, 52);
        EXPECT_FALSE(selectionOpen());
        EXPECT_EQ(aktualniHrac, c.hracAfter);
        const bool toPlayers = c.hrac == 6;
        EXPECT_TRUE(opened(toPlayers ? g.playersKarty : g.avatarTelo));
        EXPECT_FALSE(opened(toPlayers ? g.avatarTelo : g.playersKarty));
        if (!c.byKey) {
            EXPECT_EQ(started(m).front(), "button.mp3");
        }
        EXPECT_EQ(hudbaPlaying, std::optional<bool>(true));  // the menu music runs on
        EXPECT_EQ(consoleLines(m, "kategorie: "), 0);
    }
}

TEST_F(GamesLaunchTest, AGameLeftEarlyReturnsWithTheLockOff) {
    open(1);
    h.advance(1200);
    tapTile(1);
    ASSERT_TRUE(h.advanceUntil([&] { return gameOneOpen(); }, titleMs(1) + 500));
    const double launched = plat::nowMs();
    ASSERT_EQ(zakaz, std::optional<bool>(true));
    h.advance(1200);
    h.key("back");  // the game's back key, armed after its first second
    ASSERT_TRUE(selectionOpen());
    ASSERT_LT(plat::nowMs() - launched, 2000);
    EXPECT_EQ(zakaz, std::optional<bool>(false));
    EXPECT_EQ(hudbaPlaying, std::optional<bool>(true));  // the selection starts the menu music again
    h.advance(1000);  // past the launch timer
    EXPECT_EQ(zakaz, std::optional<bool>(false));
}

TEST_F(GamesLaunchTest, LauncherLoadsTheRecordsOfGamesOneToFiveOnly) {
    open(1);
    uklidGames();
    std::ofstream(h.documentsDir() + "/tab4_3.dat") << "Dan,40;2\n---,0;0\n---,0;0";
    struct Case {
        int game;
        const char* firstName;  // of tabulka after the launch
    };
    const Case cases[] = {
        {3, "Dan"},   // tab4_3.dat
        {6, "Dan"},   // the word cards keep the table the game before left
        {5, "---"},   // a new table
    };
    kategorieRekordu = 4;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        vyberHru(c.game);
        EXPECT_EQ(aktualniHra, c.game);
        EXPECT_EQ(zakaz, std::optional<bool>(true));
        EXPECT_EQ(hudbaPlaying, std::optional<bool>(false));
        ASSERT_EQ(tabulka.size(), 3u);
        EXPECT_EQ(tabulka[0].jmeno, c.firstName);
        h.advance(2000 + kFrameMs);
        EXPECT_EQ(zakaz, std::optional<bool>(false));
    }
    std::ifstream f(h.documentsDir() + "/tab4_5.dat");
    EXPECT_TRUE(f.good());
}

TEST_F(GamesLaunchTest, LateTimersAndSoundEndsOfTheLeftSelectionDoNothing) {
    open(6);
    h.advance(1200);
    int acted = 0;
    // Made while the screen runs, as its own tile timer and spoken-line end are.
    gamesLife.timer(games::kAnimPerioda - 1200, [&] { ++acted; });
    auto lateEnd = gamesLife.soundDone([&] { ++acted; });
    const size_t m = mark();
    h.key("back");
    ASSERT_FALSE(selectionOpen());
    ASSERT_GT(g.playersKarty->numChildren(), 0u);
    h.advance(games::kAnimPerioda + 1000);  // the tile animation would have come by now
    plat::AudioEvent ended;
    ended.completed = true;
    lateEnd(ended);  // an end that arrives after the clean-up
    EXPECT_EQ(acted, 0);
    for (const auto& f : started(m))
        EXPECT_NE(f.rfind("gameSelect_", 0), 0u) << "a tile of the left screen played " << f;
    EXPECT_GT(g.playersKarty->numChildren(), 0u);
}

}  // namespace
}  // namespace wordnauts
