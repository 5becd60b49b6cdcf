// A touch belongs to what it began on, driven as a child's finger: a back button pressed and
// slid away, a records drag lifted outside the card.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>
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

// The records screen's middle list and carousel.
constexpr double kRecordsButtonX = 960 + 69 * 0.8 / 2, kRecordsButtonY = 10 + 62 * 0.8 / 2;
constexpr double kMiddleX = 329, kCardY = 111, kListX = 329 + 185;

class RecordsFocusTest : public AppTest {
protected:
    void openRecords() {
        openMenu();
        h.tap(kRecordsButtonX, kRecordsButtonY);
        ASSERT_TRUE(h.advanceUntil([&] { return !h.findPicture("rekordyBack.jpg").empty(); }, 1000));
    }
    // The middle list's top as drawn, from its picture.
    double listTop() const {
        for (const auto& o : h.findPicture("rekordyHry.png"))
            if (std::abs(o->contentBounds().xMin - (kMiddleX + 17.5)) < 1) return o->contentBounds().yMin - kCardY - 100;
        return 1e9;
    }
    int middleCategory() const {
        for (int k = 1; k <= 6; ++k)
            for (const auto& o : h.findPicture("rekordyKat" + std::to_string(k) + ".png"))
                if (std::abs(o->contentBounds().xMin - kMiddleX) < 1) return k;
        return 0;
    }
    // A finger down at from, through the points, lifted at the last.
    void stroke(std::vector<std::pair<double, double>> path) {
        h.press(path.front().first, path.front().second);
        for (size_t i = 1; i < path.size(); ++i) {
            const auto [x0, y0] = path[i - 1];
            const auto [x1, y1] = path[i];
            for (int k = 1; k <= 5; ++k) h.move(x0 + (x1 - x0) * k / 5, y0 + (y1 - y0) * k / 5);
        }
        h.release(path.back().first, path.back().second);
    }
    int slides(size_t since) const { return countOf(soundsSince(since), "rekordy_slide.mp3"); }
};

TEST_F(RecordsFocusTest, AListDragLiftedOutsideTheCardsWindowStillGlidesToItsRest) {
    openRecords();
    // Down the list inside its window, to rest at -710.
    stroke({{kListX, 570}, {kListX, 240}});
    h.advance(300);
    stroke({{kListX, 570}, {kListX, 290}});
    h.advance(300);
    ASSERT_NEAR(listTop(), -710, 0.5);
    struct Case {
        const char* what;
        std::vector<std::pair<double, double>> path;
        double rest;
    };
    // Each starts where the one before left the list (rests by the list's rules).
    const Case cases[] = {
        {"up past its end, lifted on the header above the window", {{kListX, 500}, {kListX, 160}}, -860},
        {"down, lifted beside the card", {{kListX, 215}, {kListX, 598}, {1000, 598}}, -427},
        {"down, lifted left of the card", {{kListX, 215}, {kListX, 598}, {100, 598}}, 0},
        {"down past its top, lifted below the window's left", {{kListX, 215}, {kListX, 560}, {150, 560}}, 0},
        {"up, lifted on the back button", {{kListX, 590}, {960, 50}}, -590},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t m = traceMark();
        stroke(c.path);
        h.advance(300);
        EXPECT_NEAR(listTop(), c.rest, 0.5);
        EXPECT_GE(listTop(), -860);
        EXPECT_LE(listTop(), 0);
        EXPECT_EQ(middleCategory(), 1) << "the carousel turned";
        EXPECT_EQ(slides(m), 0);
        EXPECT_EQ(countOf(soundsSince(m), "button.mp3"), 0);
        EXPECT_FALSE(h.findPicture("rekordyBack.jpg").empty()) << "the screen was left";
    }
}

TEST_F(RecordsFocusTest, ASwipeBegunOnTheHeaderThatDriftsOntoTheListStillTurnsTheCarousel) {
    openRecords();
    const size_t m = traceMark();
    // Begun on the middle card's header, drifting right and down over the list.
    stroke({{kListX, 150}, {kListX + 40, 330}, {kListX + 80, 450}});
    h.advance(500);
    EXPECT_EQ(middleCategory(), 6);
    EXPECT_EQ(slides(m), 1);
    EXPECT_NEAR(listTop(), 0, 0.5) << "the list moved under the swipe";
    // And to the left, lifted below the list's window, on the screen's edge.
    stroke({{kListX, 150}, {kListX - 30, 400}, {kListX - 90, 598}});
    h.advance(500);
    EXPECT_EQ(middleCategory(), 1);
    EXPECT_EQ(slides(m), 2);
}

}  // namespace
}  // namespace wordnauts::testing
