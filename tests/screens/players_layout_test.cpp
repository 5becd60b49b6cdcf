// The players screen's pictures stand where its tables say; a screenshot for the eye.
#include <gtest/gtest.h>

#include <filesystem>

#include "players_fixture.h"

namespace wordnauts {
namespace {

using testing::expectPlace;
using testing::Place;

class PlayersLayoutTest : public testing::PlayersAvatarTest {};

TEST_F(PlayersLayoutTest, ControlsAndCardsStandWhereTheirTablesSay) {
    writeDoc("hrac2.dat", "Ann,3;4#5");
    openPlayers();
    const Place places[] = {
        {"playersBack.jpg", 0, 0, 1024, 600},
        {"settBack1.png", 911, 0, 112, 104},
        {"playersGuest1.png", 371, 450, 266.4, 128},
        {"playersStinLeft.png", 0, 133, 73.6, 332},
        {"playersStinRight.png", 1024 - 73.6, 133, 73.6, 332},
        {"playersLeft1.png", 15, 186, 68.8, 145.6},
        {"playersRight1.png", 950, 186, 68.8, 145.6},
        // Cards at their rest places: centre 1, left 5, far left 4, right 2, far right 3.
        {"playersVyberPozadi1_1.png", 378, 110, 275.2, 324},
        {"playersVyberPozadi5_1.png", 2, 110, 275.2, 324},
        {"playersVyberPozadi4_1.png", -420, 110, 275.2, 324},
        {"playersVyberPozadi2_1.png", 754, 110, 275.2, 324},
        {"playersVyberPozadi3_1.png", 1176, 110, 275.2, 324},
        // Player 1 never dressed: the stand-in figure centred on its card at y 39.
        {"playersDefault.png", 378 + (275.2 - 140) / 2, 110 + 39, 140, 188.8, 4},
        // Ann on the right card: the figure at half size, centred, y 30.
        {"avatar_H3.png", 754 + (275.2 - 159.5) / 2, 110 + 30, 159.5, 214.5},
        {"avatar_T4.png", 754 + (275.2 - 159.5) / 2, 110 + 30, 159.5, 214.5},
        {"avatar_N5.png", 754 + (275.2 - 159.5) / 2, 110 + 30, 159.5, 214.5},
    };
    for (const auto& p : places) expectPlace(h, p);
    expectPlace(h, {"playersErase1.png", 754 + 32, 110 + 260, 41.6, 44.8, 5});
    const auto ann = h.findText("Ann");
    ASSERT_EQ(ann.size(), 1u);
    EXPECT_NEAR(ann[0]->contentBounds().xMin, 754 + 80, 0.01);
    EXPECT_NEAR(ann[0]->contentBounds().yMin, 110 + 260, 0.01);
    const auto text = std::dynamic_pointer_cast<plat::Text>(ann[0]);
    EXPECT_EQ(text->font(), plat::Font::Bold);
    EXPECT_EQ(text->size(), 28);

    // Head on top: body, legs, head in drawing order.
    const auto figure = std::dynamic_pointer_cast<plat::Group>(cardOf(2)->child(1));
    ASSERT_TRUE(figure);
    ASSERT_EQ(figure->numChildren(), 3u);
    EXPECT_EQ(figure->child(0)->label(), "avatar_T4.png");
    EXPECT_EQ(figure->child(1)->label(), "avatar_N5.png");
    EXPECT_EQ(figure->child(2)->label(), "avatar_H3.png");
    // Controls in their order: back, Guest, shadows, arrows.
    std::vector<std::string> controls;
    for (const auto& c : g.playersOvladani->children()) controls.push_back(c->label());
    EXPECT_EQ(controls, (std::vector<std::string>{"settBack1.png", "playersGuest1.png",
                                                  "playersStinLeft.png", "playersStinRight.png",
                                                  "playersLeft1.png", "playersRight1.png"}));

    const std::string dir = std::string(WORDNAUTS_BINARY_DIR) + "/screenshots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(h.screenshot(dir + "/players.png"));
    tap(testing::kEraseRight);
    ASSERT_TRUE(eraseOpen());
    expectPlace(h, {"playersEraseBack.png", 0, 0, 1024, 600});
    expectPlace(h, {"playersEraseYes1.png", 389, 303, 108, 108});
    expectPlace(h, {"playersEraseNo1.png", 522, 303, 108, 108});
    EXPECT_TRUE(h.screenshot(dir + "/players_erase.png"));
}

// A name ends inside its card's band: a short one at size 28, a wide one of ten letters
// drawn smaller.
TEST_F(PlayersLayoutTest, NamesEndInsideTheirCards) {
    struct Case {
        int slot;
        const char* name;
        bool full;  // still at size 28
    };
    const Case cases[] = {{1, "Ann", true}, {2, "MAXIMILIAN", false}, {5, "WWWWWWWWWW", false}};
    for (const auto& c : cases) writeDoc("hrac" + std::to_string(c.slot) + ".dat", std::string(c.name) + ",1;1#1");
    openPlayers();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto found = h.findText(c.name);
        ASSERT_EQ(found.size(), 1u);
        const auto text = std::dynamic_pointer_cast<plat::Text>(found[0]);
        const auto card = cardOf(c.slot)->contentBounds();
        const auto b = text->contentBounds();
        EXPECT_NEAR(b.xMin, card.xMin + 80, 0.01);
        EXPECT_LE(b.xMax, card.xMax - 24);
        EXPECT_EQ(text->size() == 28, c.full) << "size " << text->size();
    }
}

}  // namespace
}  // namespace wordnauts
