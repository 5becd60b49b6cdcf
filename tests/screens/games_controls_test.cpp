// The game selection's controls: category buttons with their rules, the letters slider and
// the pressed look of a tile.
#include "games_support.h"

namespace wordnauts {
namespace {

using testing::GamesSelectTest;

// Works the selection's controls by touch and checks them through the shared state they change:
// levely for the categories, nastaveni for the letter mode, gamesObjekty for the slider. Six flags
// in levely face seven buttons, the seventh choosing all. The table tests open a fresh selection
// for each case and end it with uklidGames(). Sounds are those started since a mark, and countOf()
// counts one file among them.
int countOf(const std::vector<std::string>& files, const std::string& file) {
    return int(std::count(files.begin(), files.end(), file));
}

TEST_F(GamesSelectTest, CategoryButtonsKeepOneCategorySelected) {
    struct Case {
        const char* name;
        std::array<int, 6> before;
        std::vector<int> presses;
        std::array<int, 6> after;
        std::array<int, 7> frames;
        bool warned;
    };
    // Frame 2 means selected. Button 7 lights when it is pressed itself and goes out as soon as
    // one category is switched off, as with presses 7, 3; choosing all six one by one leaves it at
    // frame 1.
    const Case cases[] = {
        {"the last one stays", {1, 0, 0, 0, 0, 0}, {1}, {1, 0, 0, 0, 0, 0}, {2, 1, 1, 1, 1, 1, 1}, true},
        {"select another", {1, 0, 0, 0, 0, 0}, {4}, {1, 0, 0, 1, 0, 0}, {2, 1, 1, 2, 1, 1, 1}, false},
        {"deselect one of two", {1, 0, 0, 1, 0, 0}, {1}, {0, 0, 0, 1, 0, 0}, {1, 1, 1, 2, 1, 1, 1}, false},
        {"all", {0, 0, 1, 0, 0, 0}, {7}, {1, 1, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 2, 2}, false},
        {"all, then one off", {1, 0, 0, 0, 0, 0}, {7, 3}, {1, 1, 0, 1, 1, 1}, {2, 2, 1, 2, 2, 2, 1}, false},
        {"all when all are selected", {1, 1, 1, 1, 1, 1}, {7}, {1, 1, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 2, 2}, false},
        {"six one by one", {1, 0, 0, 0, 0, 0}, {2, 3, 4, 5, 6}, {1, 1, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 2, 1}, false},
        {"all, then a selected one again", {0, 1, 0, 0, 0, 0}, {7, 7}, {1, 1, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 2, 2}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(1, "T\nT\n2\n60", c.before);
        const size_t m = mark();
        for (int n : c.presses) tapCategory(n);
        h.advance(50);
        EXPECT_EQ(levely, c.after);
        for (int n = 1; n <= 7; ++n) EXPECT_EQ(category(n)->currentFrame(), c.frames[n - 1]) << n;
        const auto sounds = started(m);
        // A press that changes nothing clicks too.
        EXPECT_EQ(countOf(sounds, "button.mp3"), int(c.presses.size()));
        EXPECT_EQ(countOf(sounds, "players_warning.mp3"), c.warned ? 1 : 0);
        if (c.warned) {  // after the click
            ASSERT_EQ(sounds.size(), 2u);
            EXPECT_EQ(sounds[0], "button.mp3");
        }
        uklidGames();
    }
}

TEST_F(GamesSelectTest, CategoryButtonActsOnlyOnAReleaseOverIt) {
    open();
    double x, y;
    centre(category(2), x, y);
    const size_t m = mark();
    // Two touches that must not count: one cancelled over the button, one dragged away and lifted
    // at (20, 20).
    h.press(x, y);
    EXPECT_EQ(category(2)->currentFrame(), 1);  // no pressed look
    h.cancel(x, y);
    h.press(x, y);
    h.move(20, 20);
    h.release(20, 20);
    h.advance(50);
    EXPECT_EQ(levely, (std::array<int, 6>{1, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(started(m).empty());
}

TEST_F(GamesSelectTest, SliderSnapsToTheStopOfItsThird) {
    struct Case {
        double releasedAt;
        double stop;
        int mode;
    };
    // The track runs from 718 to 849, so a third is about 43.67 and the borders lie near 761.67
    // and 805.33: 761 still snaps left, 762 to the middle, 806 right. From left to right the stops
    // mean modes 1, 3 and 2.
    const Case cases[] = {{761, 718, 1}, {762, 789, 3}, {806, 849, 2}, {719, 718, 1}, {848, 849, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.releasedAt);
        open();
        auto slider = gamesObjekty.tahlo;
        ASSERT_DOUBLE_EQ(slider->x, 849);
        // The finger takes hold 30 to the right of the slider's x, and the drag must keep that
        // distance.
        const double grabY = 570, offset = 30;
        h.press(849 + offset, grabY);
        EXPECT_EQ(plat::focus(), slider);
        h.move(c.releasedAt + offset, grabY);
        EXPECT_DOUBLE_EQ(slider->x, c.releasedAt);
        const size_t m = mark();
        h.release(c.releasedAt + offset, grabY);
        EXPECT_FALSE(plat::focus());
        h.advance(150);  // the 100 ms snap
        EXPECT_DOUBLE_EQ(slider->x, c.stop);
        EXPECT_EQ(nastaveni.pismena(), c.mode);
        EXPECT_EQ(started(m), std::vector<std::string>{"settTahlo.mp3"});
        uklidGames();
    }
    // Only in memory: the settings file keeps its letter case.
    std::ifstream f(h.documentsDir() + "/settings.dat");
    std::string all((std::istreambuf_iterator<char>(f)), {});
    EXPECT_EQ(all, "T\nT\n2\n60");
}

TEST_F(GamesSelectTest, SliderStaysInsideItsTrackAndACancelChangesNothing) {
    open(1, "T\nT\n1\n60");
    auto slider = gamesObjekty.tahlo;
    ASSERT_DOUBLE_EQ(slider->x, 718);
    // Dragged past the right end: it keeps its last place strictly inside the track.
    h.press(740, 570);
    // Grabbed at 740 with the slider at 718, the distance is 22, so 800 gives 778. The later moves
    // would give 878 and 578, both off the track; they are ignored, not clamped to the ends.
    h.move(800, 570);
    EXPECT_DOUBLE_EQ(slider->x, 778);
    h.move(900, 570);
    EXPECT_DOUBLE_EQ(slider->x, 778);
    h.move(600, 570);  // and past the left end
    EXPECT_DOUBLE_EQ(slider->x, 778);
    h.release(600, 570);
    h.advance(150);
    EXPECT_DOUBLE_EQ(slider->x, 789);
    EXPECT_EQ(nastaveni.pismena(), 3);

    // A cancelled drag leaves the slider where the finger left it: no sound, no new mode.
    h.press(800, 570);
    // The distance is now 800 - 789 = 11, so the slider goes to 819. That lies in the right third,
    // where a release would have snapped to 849 and set mode 2.
    h.move(830, 570);
    EXPECT_DOUBLE_EQ(slider->x, 819);
    const size_t m = mark();
    h.cancel(830, 570);
    h.advance(150);
    EXPECT_DOUBLE_EQ(slider->x, 819);
    EXPECT_EQ(nastaveni.pismena(), 3);
    EXPECT_TRUE(started(m).empty());
    EXPECT_FALSE(plat::focus());

    // Left with the finger still on the slider: the focus goes with the screen.
    h.press(830, 570);
    ASSERT_EQ(plat::focus(), slider);
    uklidGames();
    EXPECT_FALSE(plat::focus());
}

TEST_F(GamesSelectTest, TilePressShowsItsLookAndACancelStartsNothing) {
    open();
    h.advance(100);
    const auto home = std::make_pair(tile(5)->x, tile(5)->y);
    ASSERT_EQ(home, std::make_pair(382.0, 239.0));
    double x, y;
    tileCentre(5, x, y);
    const size_t m = mark();
    h.press(x, y);
    EXPECT_DOUBLE_EQ(tile(5)->xScale, 0.9);
    // The pressed look shifts the tile by 20 each way as it shrinks: 382 to 402, 239 to 259.
    EXPECT_EQ(std::make_pair(tile(5)->x, tile(5)->y), std::make_pair(402.0, 259.0));
    h.cancel(x, y);
    EXPECT_DOUBLE_EQ(tile(5)->xScale, 1);
    EXPECT_EQ(std::make_pair(tile(5)->x, tile(5)->y), home);
    h.advance(500);
    EXPECT_TRUE(started(m, 2).empty());  // no title
    EXPECT_EQ(countOf(started(m), "button.mp3"), 0);
    EXPECT_EQ(hudbaPlaying, std::optional<bool>(true));
    EXPECT_TRUE(tile(5)->hasTouchListener());

    // Lifted elsewhere: the pressed look stays, and a second press shows the same look.
    h.press(x, y);
    h.move(10, 590);
    h.release(10, 590);
    EXPECT_DOUBLE_EQ(tile(5)->xScale, 0.9);
    // Measured again, because the tile is still shrunk and shifted. A look applied twice would
    // give scale 0.81 and x 422.
    tileCentre(5, x, y);
    h.press(x, y);
    EXPECT_DOUBLE_EQ(tile(5)->xScale, 0.9);
    EXPECT_EQ(std::make_pair(tile(5)->x, tile(5)->y), std::make_pair(402.0, 259.0));
    h.release(x, y);
    EXPECT_DOUBLE_EQ(tile(5)->xScale, 1);
    EXPECT_EQ(std::make_pair(tile(5)->x, tile(5)->y), home);
    // The mark predates all three touches, so the cancelled one and the one lifted elsewhere
    // started no title.
    EXPECT_EQ(started(m, 2), std::vector<std::string>{"gameSelect_hra5_active.mp3"});
}

}  // namespace
}  // namespace wordnauts
