// The records screen, driven headless from the main menu: swipes, scrolls, the reset.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "main_menu_fixture.h"
#include "shell/records/records.h"
#include "support/documents.h"

namespace wordnauts::testing {
namespace {

// The button's left and top edges plus half its picture at scale 0.8, so the tap lands on its
// centre at 987.6, 34.8.
constexpr double kRecordsButtonX = 960 + 69 * 0.8 / 2, kRecordsButtonY = 10 + 62 * 0.8 / 2;
constexpr double kMiddleX = 329, kCardY = 111, kListX = 329 + 185, kListY = 570;
const std::string kDefaultTable = "---,0;0\n---,0;0\n---,0;0";

// The tests act through swipe() and drag() and then read categoryAt(), carousel() and listTop(),
// which go by where the pictures are drawn and not by the screen's own variables.
class RecordsTest : public AppTest {
protected:
    void openRecords() {
        openMenu();
        h.tap(kRecordsButtonX, kRecordsButtonY);
        ASSERT_TRUE(h.advanceUntil([&] { return recordsOpen(); }, 1000));
    }
    bool recordsOpen() const { return !h.findPicture("rekordyBack.jpg").empty(); }
    // The category of the card standing at x, from its header picture; 0 when none.
    int categoryAt(double x) const {
        // The header picture must stand within 1 unit of x, so a card still sliding between two
        // places reads as 0.
        for (int k = 1; k <= 6; ++k)
            for (const auto& o : h.findPicture("rekordyKat" + std::to_string(k) + ".png"))
                if (std::abs(o->contentBounds().xMin - x) < 1) return k;
        return 0;
    }
    std::vector<int> carousel() const {
        return {categoryAt(-581), categoryAt(-131), categoryAt(kMiddleX), categoryAt(789), categoryAt(1248)};
    }
    // Sends only the touches and lets no time pass; the caller must advance the clock before
    // reading the cards' places.
    void swipe(double dx) {
        h.press(500, 80);  // on the background above the cards
        h.move(500 + dx / 2, 80);
        h.move(500 + dx, 80);
        h.release(500 + dx, 80);
    }
    // The middle list's top, from its picture.
    double listTop() const {
        // The list picture sits 17.5 right of its card's left edge. A top at 111 + 100 = 211 reads
        // as 0, and a list dragged up reads negative.
        for (const auto& o : h.findPicture("rekordyHry.png"))
            if (std::abs(o->contentBounds().xMin - (kMiddleX + 17.5)) < 1) return o->contentBounds().yMin - kCardY - 100;
        // Far from every expected rest, so a missing list fails the comparison.
        return 1e9;
    }
    void drag(double dy) {
        h.press(kListX, kListY);
        const int steps = 10;
        for (int i = 1; i <= steps; ++i) h.move(kListX, kListY + dy * i / steps);
        h.release(kListX, kListY + dy);
        // Gives the released list time to settle before listTop() is read.
        h.advance(300);
    }
    int slides(size_t since) const {
        int n = 0;
        const auto& e = plat::traceEntries();
        for (size_t i = since; i < e.size(); ++i)
            n += e[i].text.rfind("sound start", 0) == 0 && e[i].text.find("file=rekordy_slide.mp3") != std::string::npos;
        return n;
    }
};

TEST_F(RecordsTest, SwipesOverFortyTurnTheCarouselAndEverySwipeSlides) {
    openRecords();
    EXPECT_EQ(carousel(), (std::vector<int>{5, 6, 1, 2, 3}));
    struct Case {
        double dx;
        int middleAfter;
    };
    // From category 1: 40 and a tap stay, 41 to the right turns back to 6 (wrapping), -41 on.
    const Case cases[] = {{40, 1}, {-40, 1}, {0, 1}, {41, 6}, {-41, 1}, {-41, 2}};
    // The cases share one screen, each starting where the last one ended: the first -41 leads from
    // 6 back to 1, the second from 1 on to 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dx);
        const size_t m = traceMark();
        swipe(c.dx);
        h.advance(500);
        EXPECT_EQ(slides(m), 1);
        EXPECT_EQ(rekordyKategorie, c.middleAfter);
        EXPECT_EQ(categoryAt(kMiddleX), c.middleAfter);
    }
    // From category 2 the two turns to the right pass 1 and end on 6, the wrap that the row below
    // shows.
    swipe(41);
    h.advance(500);
    swipe(41);
    h.advance(500);
    EXPECT_EQ(carousel(), (std::vector<int>{4, 5, 6, 1, 2}));
}

TEST_F(RecordsTest, TwoQuickSwipesStepTwiceAndLeaveEveryCardOnItsPlace) {
    openRecords();
    swipe(-120);
    h.advance(100);  // the first turn still runs
    swipe(-120);
    h.advance(500);
    EXPECT_EQ(rekordyKategorie, 3);
    EXPECT_EQ(carousel(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(g.rekordySloupce->numChildren(), 5u);
    std::set<double> places;
    // Two cards left on the same place would collapse into one entry, so five entries mean five
    // separate places.
    for (const auto& card : g.rekordySloupce->children()) places.insert(card->x);
    EXPECT_EQ(places.size(), 5u);
}

TEST_F(RecordsTest, TheListRestsByItsRules) {
    openRecords();
    struct Case {
        double dy;
        double rest;
    };
    // Each drag starts from the rest before it. From -101 a drag of 30 reaches -71 and falls back
    // to -101; -120 reaches -221 and goes on to -271; 60 then reaches -211 and goes on to -161;
    // 200 overshoots the top at 39 and returns to 0.
    const Case cases[] = {{30, 0},      {-51, -101}, {30, -101}, {-20, -101},
                          {-120, -271}, {60, -161},  {200, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dy);
        drag(c.dy);
        EXPECT_NEAR(listTop(), c.rest, 0.5);
    }
    // A long drag up to -830 rests at the bottom, -860.
    drag(-300);
    drag(-300);
    ASSERT_NEAR(listTop(), -700, 0.5);
    drag(-130);
    EXPECT_NEAR(listTop(), -860, 0.5);
    drag(30);
    EXPECT_NEAR(listTop(), -860, 0.5);
}

TEST_F(RecordsTest, ResetYesClearsEveryTableAndTheListsKeepTheirPlaces) {
    writeDocument(h, "tab1_1.dat", "Ann,44;3\nBo,12;16\n---,0;0");
    writeDocument(h, "tab2_4.dat", "Cy,9;15\n---,0;0\n---,0;0");
    openRecords();
    EXPECT_FALSE(h.findText("Ann").empty());
    EXPECT_FALSE(h.findPicture("rekordyAvatar16.png").empty());
    // Moves the list off its opening place, since a list rebuilt at the top would otherwise pass
    // the last check.
    drag(-60);
    const double top = listTop();
    // No keeps everything.
    h.tap(680, 38);
    h.advance(100);
    h.tap(533 + 105, 240 + 67);
    h.advance(100);
    EXPECT_TRUE(h.findPicture("rekordyResetBack.png").empty());
    EXPECT_EQ(readDocument(h, "tab1_1.dat"), "Ann,44;3\nBo,12;16\n---,0;0");
    // Yes sets all thirty back.
    h.tap(680, 38);
    h.advance(100);
    h.tap(300 + 105, 240 + 67);
    h.advance(100);
    EXPECT_TRUE(h.findPicture("rekordyResetBack.png").empty());
    // Only two tables were written above, but the reset must leave the default content in all 6 x
    // 5 files.
    for (int k = 1; k <= 6; ++k)
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(readDocument(h, "tab" + std::to_string(k) + "_" + std::to_string(n) + ".dat"), kDefaultTable);
    EXPECT_TRUE(h.findText("Ann").empty());
    EXPECT_NEAR(listTop(), top, 0.5);
}

TEST_F(RecordsTest, BackKeyWithTheConfirmationOpenLeavesNothingBehind) {
    openRecords();
    h.advance(1100);
    h.tap(680, 38);
    h.advance(100);
    ASSERT_FALSE(h.findPicture("rekordyResetBack.png").empty());
    h.key("back");
    h.advance(100);
    EXPECT_TRUE(menuOpen());
    for (const char* p : {"rekordyResetBack.png", "rekordyBack.jpg", "rekordyHorniCast.png", "rekordyHry.png"})
        EXPECT_TRUE(h.findPicture(p).empty()) << p;
    EXPECT_EQ(g.dialog->numChildren(), 0u);
    // The screen opens again on the category shown last.
    h.tap(kRecordsButtonX, kRecordsButtonY);
    ASSERT_TRUE(h.advanceUntil([&] { return recordsOpen(); }, 1000));
    EXPECT_EQ(categoryAt(kMiddleX), rekordyKategorie);
}

}  // namespace
}  // namespace wordnauts::testing
