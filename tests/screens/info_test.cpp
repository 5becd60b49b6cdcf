// The info pages: three pages leafed one at a time, every visit on page 1, the back button
// and the back key (armed after a second) to the main menu, the menu music running on.
#include <gtest/gtest.h>

#include "main_menu_fixture.h"
#include "shell/info/info.h"

namespace wordnauts {
namespace {

using testing::countOf;
using testing::kFrameMs;

class InfoTest : public testing::AppTest {
protected:
    void openInfo() {
        openMenu();
        h.tap(915, 30);  // the menu's info button
        ASSERT_EQ(h.findPicture("infoPozadi1.jpg").size(), 1u);
    }
    int pageShown() const {
        for (int n = 1; n <= 3; ++n)
            if (!h.findPicture("infoPozadi" + std::to_string(n) + ".jpg").empty()) return n;
        return 0;
    }
    bool shown(const char* picture) const { return !h.findPicture(picture).empty(); }
    static constexpr double kPrevX = 45 + 44, kNextX = 895 + 44, kArrowY = 500 + 37;
};

TEST_F(InfoTest, PagesMoveOneAtATimeWithTheirButtons) {
    openInfo();
    // Drawing order: page, back button, then the arrows the page has.
    ASSERT_EQ(g.scena->numChildren(), 3u);
    EXPECT_EQ(g.scena->child(0)->label(), "infoPozadi1.jpg");
    EXPECT_EQ(g.scena->child(1)->label(), "infoBack1.png");
    EXPECT_EQ(g.scena->child(2)->label(), "infoDalsi1.png");
    const auto back = g.scena->child(1)->contentBounds();
    EXPECT_EQ(back.xMin, 885);
    EXPECT_EQ(back.yMin, 0);
    EXPECT_EQ(back.xMax - back.xMin, 133);
    EXPECT_EQ(back.yMax - back.yMin, 59);
    EXPECT_FALSE(shown("infoZpet1.png"));

    struct Step {
        double x;
        int page;
        bool prev, next;
    };
    const Step steps[] = {{kNextX, 2, true, true}, {kNextX, 3, true, false},
                          {kPrevX, 2, true, true}, {kPrevX, 1, false, true}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.page);
        const size_t mark = testing::traceMark();
        h.tap(s.x, kArrowY);
        EXPECT_EQ(pageShown(), s.page);
        EXPECT_EQ(infoStrana, s.page);
        EXPECT_EQ(countOf(testing::soundsSince(mark), "button.mp3"), 1);
        EXPECT_EQ(shown("infoZpet1.png"), s.prev);
        EXPECT_EQ(shown("infoDalsi1.png"), s.next);
        EXPECT_EQ(g.scena->numChildren(), 2u + s.prev + s.next);
    }
    // Where page 1 has no previous button a tap does nothing.
    const size_t mark = testing::traceMark();
    h.tap(kPrevX, kArrowY);
    EXPECT_EQ(pageShown(), 1);
    EXPECT_EQ(countOf(testing::soundsSince(mark), "button.mp3"), 0);
}

TEST_F(InfoTest, BackButtonFromPageThreeAndTheNextVisitStartsOnPageOne) {
    openInfo();
    const auto music = hudbaPozadi;
    ASSERT_TRUE(music);
    h.tap(kNextX, kArrowY);
    h.tap(kNextX, kArrowY);
    ASSERT_EQ(pageShown(), 3);
    const size_t mark = testing::traceMark();
    h.tap(950, 30);
    EXPECT_TRUE(menuOpen());
    EXPECT_EQ(pageShown(), 0);
    EXPECT_FALSE(infoStrana.has_value());
    EXPECT_EQ(countOf(testing::soundsSince(mark), "button.mp3"), 1);
    // The menu music neither stopped nor started again.
    EXPECT_EQ(hudbaPozadi, music);
    EXPECT_FALSE(testing::tracedSince(mark, "sound stop ch=1", "menuBack.ogg"));
    EXPECT_EQ(countOf(testing::soundsSince(mark, 1), "menuBack.ogg"), 0);

    h.tap(915, 30);
    EXPECT_EQ(pageShown(), 1);
}

TEST_F(InfoTest, BackKeyActsOnlyAfterTheFirstSecondAndFromAnyPage) {
    openInfo();
    h.advance(900);
    h.key("back");
    EXPECT_EQ(pageShown(), 1) << "the key is not armed in the first second";
    h.advance(200);
    h.tap(kNextX, kArrowY);
    ASSERT_EQ(pageShown(), 2);
    h.keyPhase("back", "down");
    EXPECT_EQ(pageShown(), 2) << "only the key's release acts";
    h.keyPhase("back", "up");
    EXPECT_TRUE(menuOpen());
    EXPECT_FALSE(infoStrana.has_value());

    // Left by the back button in its first second: no key listener stays behind.
    h.tap(915, 30);
    h.tap(950, 30);
    ASSERT_TRUE(menuOpen());
    h.advance(1500);
    h.key("back");
    EXPECT_TRUE(menuOpen());
    EXPECT_EQ(pageShown(), 0);
}

}  // namespace
}  // namespace wordnauts
