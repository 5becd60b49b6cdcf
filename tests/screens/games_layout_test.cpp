// The game selection's places: background, back button, slider, tiles after the 1/3 swap,
// figures and category buttons; and a screenshot of it.
#include <filesystem>

#include "games_support.h"
#include "shell/game_hooks.h"

namespace wordnauts {
namespace {

using testing::GamesSelectTest;

TEST_F(GamesSelectTest, EverythingStandsWhereTheTablesSay) {
    open();
    struct Place {
        const char* picture;
        double x, y, w, h;  // drawn top-left and size
    };
    const Place places[] = {
        {"gamesBack.jpg", 0, 0, 1024, 600},
        {"settBack1.png", 911, 0, 112, 104},
        {"gamesTahlo.png", 849, 553, 73, 36},  // letter case 2 in the settings
        {"gamesHra3.png", 125, 2, 237.6, 244},
        {"gamesHra2.png", 382, 2, 237.6, 244},
        {"gamesHra1.png", 639, 2, 237.6, 244},
        {"gamesHra4.png", 125, 239, 237.6, 244},
        {"gamesHra5.png", 382, 239, 237.6, 244},
        {"gamesHra6.png", 639, 239, 237.6, 244},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.picture);
        const auto found = h.findPicture(p.picture);
        ASSERT_EQ(found.size(), 1u);
        const auto b = found[0]->contentBounds();
        EXPECT_NEAR(b.xMin, p.x, 0.01);
        EXPECT_NEAR(b.yMin, p.y, 0.01);
        EXPECT_NEAR(b.xMax - b.xMin, p.w, 0.01);
        EXPECT_NEAR(b.yMax - b.yMin, p.h, 0.01);
    }

    // Tile n is child n of its group and carries its game number; its figure is the second child,
    // prepared with its own set and centred across the picture.
    ASSERT_EQ(g.gamesDlazdice->numChildren(), installedGames().size());
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        auto t = std::dynamic_pointer_cast<plat::Group>(g.gamesDlazdice->child(size_t(n - 1)));
        ASSERT_TRUE(t);
        EXPECT_EQ(t->tag, n);
        ASSERT_EQ(t->numChildren(), 2u);
        EXPECT_EQ(t->child(0)->label(), "gamesHra" + std::to_string(n) + ".png");
        auto figure = std::dynamic_pointer_cast<plat::SpriteGroup>(t->child(1));
        ASSERT_TRUE(figure);
        EXPECT_EQ(figure->sequence(), "inHra" + std::to_string(n));
        EXPECT_DOUBLE_EQ(figure->xScale, 0.8);
        const auto fb = figure->contentBounds(), pb = t->child(0)->contentBounds();
        EXPECT_NEAR((fb.xMin + fb.xMax) / 2, (pb.xMin + pb.xMax) / 2, 1);
    }
    // The figure's drop below the centring differs per tile.
    const double drops[] = {15, 10, 5, 0, 20, 0};
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        const auto& f = tile(n)->child(1);
        EXPECT_NEAR(f->y, (244 - f->contentHeight()) / 2 + 45 + drops[n - 1], 0.01);
    }

    const Pozice buttons[] = {{143, 513}, {283, 513}, {491, 513}, {97, 554},
                              {256, 554}, {409, 554}, {534, 554}};
    ASSERT_EQ(g.gamesKategorie->numChildren(), 7u);
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        const auto b = category(n)->contentBounds();
        EXPECT_NEAR(b.xMin, buttons[n - 1].sX, 0.01);
        EXPECT_NEAR(b.yMin, buttons[n - 1].sY, 0.01);
        EXPECT_NEAR(b.xMax - b.xMin, 36, 0.01);
        EXPECT_EQ(category(n)->tag, n);
    }
    ASSERT_EQ(g.ovladani->numChildren(), 2u);
    EXPECT_EQ(g.ovladani->child(0)->label(), "settBack1.png");
    EXPECT_EQ(g.ovladani->child(1)->label(), "gamesTahlo.png");

    const auto dir = std::filesystem::path(WORDNAUTS_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    h.advance(1500);  // a figure part way through its animation
    EXPECT_TRUE(h.screenshot((dir / "games_select.png").string()));
}

TEST_F(GamesSelectTest, SliderAndButtonsStartFromTheStoredChoices) {
    struct Case {
        const char* letterCase;
        double sliderX;
    };
    const Case cases[] = {{"1", 718}, {"2", 849}, {"3", 789}, {"7", 849}, {"x", 849}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letterCase);
        open(1, std::string("T\nT\n") + c.letterCase + "\n60", {0, 1, 0, 1, 0, 0});
        EXPECT_DOUBLE_EQ(gamesObjekty.tahlo->x, c.sliderX);
        EXPECT_DOUBLE_EQ(gamesObjekty.tahlo->y, 553);
        const int frames[] = {1, 2, 1, 2, 1, 1, 1};
        for (int n = 1; n <= 7; ++n) EXPECT_EQ(category(n)->currentFrame(), frames[n - 1]) << n;
        uklidGames();
    }
    // All six selected: "all" still shows unselected.
    open(1, "T\nT\n2\n60", {1, 1, 1, 1, 1, 1});
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(category(n)->currentFrame(), 2) << n;
    EXPECT_EQ(category(7)->currentFrame(), 1);
}

}  // namespace
}  // namespace wordnauts
