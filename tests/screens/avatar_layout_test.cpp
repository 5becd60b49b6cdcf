// The avatar builder's pictures and name field stand where its tables say; a screenshot.
#include <gtest/gtest.h>

#include <filesystem>

#include "players_fixture.h"

namespace wordnauts {
namespace {

using testing::expectPlace;
using testing::Place;

class AvatarLayoutTest : public testing::PlayersAvatarTest {};

TEST_F(AvatarLayoutTest, ControlsFigureAndFieldStandWhereTheirTablesSay) {
    writeDoc("hrac1.dat", "Ann,12;13#14");
    openAvatar();
    const Place places[] = {
        {"avatarBack.jpg", 0, 0, 1024, 600, 1},
        {"avatarStart1.png", 900, 200, 141.6, 381.6, 1},
        {"settBack1.png", 911, 0, 112, 104, 1},
        {"avatarKat1_1.png", 188, 112, 194.4, 100, 1},
        {"avatarKat2_1.png", 432, 116, 194.4, 95.2, 1},
        {"avatarKat3_2.png", 678, 117, 233.6, 91.2, 1},  // the head's category is the current one
        {"avatarLeft1.png", 305, 257, 72.8, 66.4, 3},
        {"avatarRight1.png", 680, 480, 72.8, 66.4, 3},
        {"avatarMriz.png", 395, 226, 326 * 0.79, 434 * 0.79, 1},
        {"avatar_H12.png", 395, 225, 255.2, 343.2, 1},
        {"avatar_T13.png", 395, 225, 255.2, 343.2, 1},
        {"avatar_N14.png", 395, 225, 255.2, 343.2, 1},
    };
    for (const auto& p : places) expectPlace(h, p);
    // Arrow rows: head 257, body 367, legs 480, each with a left and a right arrow.
    for (const char* arrow : {"avatarLeft1.png", "avatarRight1.png"}) {
        std::vector<double> rows;
        for (const auto& o : h.findPicture(arrow)) rows.push_back(o->contentBounds().yMin);
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(rows, (std::vector<double>{257, 367, 480})) << arrow;
    }
    // ovladani's children in their order; the figure's groups draw body, legs, head.
    std::vector<std::string> controls;
    for (const auto& c : g.ovladani->children()) controls.push_back(c->label());
    EXPECT_EQ(controls, (std::vector<std::string>{
                            "avatarStart1.png", "settBack1.png", "avatarKat1_1.png",
                            "avatarKat2_1.png", "avatarKat3_2.png", "avatarLeft1.png",
                            "avatarLeft1.png", "avatarLeft1.png", "avatarRight1.png",
                            "avatarRight1.png", "avatarRight1.png", "avatarMriz.png"}));
    const auto groups = vsechnySkupiny();
    const auto at = [&](const plat::GroupPtr& grp) {
        return std::find(groups.begin(), groups.end(), grp) - groups.begin();
    };
    EXPECT_LT(at(g.avatarTelo), at(g.avatarNohy));
    EXPECT_LT(at(g.avatarNohy), at(g.avatarHlava));
    EXPECT_LT(at(g.avatarHlava), at(g.ovladani));

    // The spider stands on the background, below the controls.
    ASSERT_EQ(g.scena->numChildren(), 2u);
    const auto spider = std::dynamic_pointer_cast<plat::SpriteGroup>(g.scena->child(1));
    ASSERT_TRUE(spider);
    EXPECT_EQ(spider->sequence(), "pavuk");
    EXPECT_EQ(spider->x, 123);
    EXPECT_EQ(spider->y, 442);
    EXPECT_DOUBLE_EQ(spider->xScale, 0.8);
    EXPECT_EQ(fieldText(), "Ann");

    const std::string dir = std::string(WORDNAUTS_BINARY_DIR) + "/screenshots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(h.screenshot(dir + "/avatar.png"));
}

}  // namespace
}  // namespace wordnauts
