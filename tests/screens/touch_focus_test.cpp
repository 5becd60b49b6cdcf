// A touch belongs to what it began on, driven as a child's finger: a back button pressed and
// slid away, a records drag lifted outside the card.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "main_menu_fixture.h"
#include "shell/records/records.h"
#include "shell/rekordy.h"

namespace wordnauts::testing {
namespace {

struct BackButtonRow {
    const char* name;
    std::function<void()> open;
    const char* shown;  // the screen's background
    double x, y;        // on its back button
    const char* normal;
    const char* pressed;
};

void PrintTo(const BackButtonRow& row, std::ostream* os) { *os << row.name; }

const BackButtonRow kBackButtons[] = {
    {"info", spustInfo, "infoPozadi1.jpg", 950, 30, "infoBack1.png", "infoBack2.png"},
    {"settings", spustSett, "settBack.jpg", 960, 50, "settBack1.png", "settBack2.png"},
    {"records", spustRekordy, "rekordyBack.jpg", 960, 50, "settBack1.png", "settBack2.png"},
    {"players", spustHru, "playersBack.jpg", 960, 50, "settBack1.png", "settBack2.png"},
    {"avatar", spustAvatary, "avatarBack.jpg", 960, 50, "settBack1.png", "settBack2.png"},
    {"selection", spustVyberHry, "gamesBack.jpg", 960, 50, "settBack1.png", "settBack2.png"},
    {"game6", [] { vyberHru(6); }, "hra6Back.jpg", 960, 50, "settBack1.png", "settBack2.png"},
};

class BackButtonSlideTest : public AppTest, public ::testing::WithParamInterface<BackButtonRow> {};

TEST_P(BackButtonSlideTest, PressedSlidOffAndLiftedElsewhereItLooksUnpressedAndStays) {
    const BackButtonRow& row = GetParam();
    openMenu();
    aktualniHrac = 1;
    udajeHrace = vyberHrace(1);
    kategorieRekordu = 1;
    uklidMain();
    row.open();
    h.advance(2500);  // past every lock and first second
    ASSERT_FALSE(h.findPicture(row.shown).empty());
    ASSERT_FALSE(h.findPicture(row.normal).empty());

    const size_t mark = traceMark();
    h.press(row.x, row.y);
    EXPECT_FALSE(h.findPicture(row.pressed).empty());
    h.move(row.x - 200, row.y + 150);
    h.move(512, 330);
    h.release(512, 330);
    h.advance(kFrameMs);
    EXPECT_FALSE(h.findPicture(row.normal).empty());
    EXPECT_TRUE(h.findPicture(row.pressed).empty());
    EXPECT_FALSE(h.findPicture(row.shown).empty()) << "the screen was left";
    EXPECT_EQ(countOf(soundsSince(mark), "button.mp3"), 0);

    // Lifted on it after all, it leads back.
    h.press(row.x, row.y);
    h.move(512, 330);
    h.move(row.x + 5, row.y + 5);
    h.release(row.x + 5, row.y + 5);
    EXPECT_TRUE(h.advanceUntil([&] { return h.findPicture(row.shown).empty(); }, 1000));
    EXPECT_EQ(countOf(soundsSince(mark), "button.mp3"), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryBackButton, BackButtonSlideTest, ::testing::ValuesIn(kBackButtons),
                         [](const ::testing::TestParamInfo<BackButtonRow>& p) { return p.param.name; });

}  // namespace
}  // namespace wordnauts::testing
