// The main menu: layout, the once-per-run welcome, music, banner, wheels, belt and the files
// it looks after.
#include <gtest/gtest.h>

#include <cmath>

#include "main_menu_fixture.h"
#include "shell/main_menu/banner_config.h"

namespace wordnauts {
namespace {

using testing::countOf;
using testing::kFrameMs;
using testing::traceTime;

// Every test opens the menu through the fixture, moves the harness clock and reads what the app
// left in the groups of g, in the trace or in the documents folder. Tests that depend on time note
// plat::nowMs() once the menu is up and advance by the difference to a target, so a late opening
// or frame rounding does not add up.
class MainMenuTest : public testing::AppTest {
protected:
    // Looks the banner up at each call, because leaving the menu empties g.mainBanner and a
    // pointer kept across reopenMenu() would be to the removed object. The cast gives null if
    // child 0 is not a FrameAnim.
    std::shared_ptr<plat::FrameAnim> banner() const {
        return std::dynamic_pointer_cast<plat::FrameAnim>(g.mainBanner->child(0));
    }
};

TEST_F(MainMenuTest, PicturesStandWhereTheirTablesSay) {
    openMenu();
    struct Place {
        const char* picture;
        // Top-left corner and drawn size. Wheel 2, for example, has its centre at 40, 280 and a
        // drawn size of 126.4, so its corner is at 40 - 63.2 = -23.2.
        double xMin, yMin, w, h;
    };
    // Wheels by centre and drawn size (0.8 of the stated one); the rest by top-left corner.
    const Place places[] = {
        {"mainBack.jpg", 0, 0, 1024, 600},
        {"mainKolo1.png", 148 - 148, 470 - 148, 296, 296},
        {"mainKolo2.png", 40 - 63.2, 280 - 63.2, 126.4, 126.4},
        {"mainKolo3.png", 149 - 170.4, 66 - 169.6, 340.8, 339.2},
        {"mainKolo4.png", 396 - 63.2, 95 - 63.2, 126.4, 126.4},
        {"mainKolo5.png", 883 - 164, 60 - 164, 328, 328},
        {"mainKolo6.png", 620 - 97.6, 84 - 97.6, 195.2, 195.2},
        {"mainKolo7.png", 1000 - 97.6, 278 - 97.6, 195.2, 195.2},
        {"mainKolo8.png", 859 - 146.4, 462 - 146.4, 292.8, 292.8},
        {"mainPas.png", -99, 486, 1232, 100},
        {"mainLista.png", 0, 0, 1024, 600},
        {"mainStart1.png", 370, 230, 289.6, 169.6},
        {"mainInfo1.png", 892, 10, 55.2, 49.6},
        {"mainRekordy1.png", 960, 10, 55.2, 49.6},
        {"mainSett1.png", 18, 10, 60.8, 56},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.picture);
        const auto found = h.findPicture(p.picture);
        // Exactly one match is needed: none would make found[0] invalid, and two would mean the
        // picture was built twice.
        ASSERT_EQ(found.size(), 1u);
        // Rotating wheels are measured by their untransformed box around the centre.
        const auto& o = found[0];
        const double w = o->contentWidth(), hh = o->contentHeight();
        // The reference point decides what x and y mean: for a centred object they are its middle,
        // so half the size is taken off to get the corner the table states.
        const bool centred = o->referencePoint() == plat::RefPoint::Center;
        EXPECT_NEAR(centred ? o->x - w / 2 : o->contentBounds().xMin, p.xMin, 1);
        EXPECT_NEAR(centred ? o->y - hh / 2 : o->contentBounds().yMin, p.yMin, 1);
        EXPECT_NEAR(w, p.w, 0.5);
        EXPECT_NEAR(hh, p.h, 0.5);
    }
    // Drawing order inside the wheels' group: eight wheels, the belt, the frame on top.
    ASSERT_EQ(g.mainKola->numChildren(), 10u);
    // Children count from 0, so the wheels are 0 to 7 and the belt is 8. The wheel and belt tests
    // below rely on the same indexes.
    EXPECT_EQ(g.mainKola->child(8)->label(), "mainPas.png");
    EXPECT_EQ(g.mainKola->child(9)->label(), "mainLista.png");
    ASSERT_EQ(g.mainTlacitka->numChildren(), 4u);
    ASSERT_EQ(g.alieny->numChildren(), 6u);

    // Aliens at their start positions, drawn at 0.8, two of them on the screen.
    const Pozice starts[] = {{260, 455}, {747, 460}, {1107, 455}, {1474, 460}, {1872, 460}, {2337, 460}};
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(alien(i));
        EXPECT_EQ(alien(i)->label(), "mainAlien" + std::to_string(i));
        // Aliens walk 27 units a second, or 0.45 a frame, so a tolerance of 1 covers about two
        // frames. Only x changes as they walk, which is why y is compared exactly.
        EXPECT_NEAR(alien(i)->x, starts[i - 1].sX, 1);  // at most a few frames of its first step
        EXPECT_EQ(alien(i)->y, starts[i - 1].sY);
        EXPECT_DOUBLE_EQ(alien(i)->xScale, 0.8);
    }

    // Stops here on a null banner, which the lines below would dereference. Its frames are
    // numbered from 1, unlike group children.
    ASSERT_TRUE(banner());
    EXPECT_EQ(banner()->y, 386);
    EXPECT_EQ(banner()->numFrames(), 3u);
    EXPECT_EQ(banner()->frame(1).picture, banner::kPrvniObrazek.picture);
    EXPECT_EQ(banner()->frame(2).picture, "bannerNew2.png");
    EXPECT_EQ(banner()->frame(3).picture, "bannerNew.png");
}

TEST_F(MainMenuTest, FirstOpeningWelcomesAndSlidesTheBannerIn) {
    openMenu();
    const double opened = plat::nowMs();
    const auto sounds = h.soundsStarted();
    EXPECT_EQ(countOf(sounds, "main_uvod.mp3"), 1);
    EXPECT_EQ(countOf(sounds, "menuBack.ogg"), 1);
    EXPECT_EQ(countOf(sounds, "mainPas.mp3"), 1);
    // traceTime() returns an optional, so this asks whether the line exists; a start at time 0
    // counts too.
    EXPECT_TRUE(traceTime("sound start ch=2", "main_uvod.mp3"));
    EXPECT_TRUE(traceTime("sound start ch=1", "menuBack.ogg"));

    // The slide covers 269 units, from -254 to 15, in one second. Three frames of it are about
    // 13.5 units, so x must still be below roughly -240.5.
    EXPECT_LT(banner()->x, -254 + 269.0 * 3 * kFrameMs / 1000);
    h.advance(500 - (plat::nowMs() - opened));  // about halfway: linear
    // At 500 ms a linear slide is near -119.5; the limits of 40% and 60% are about -146.4 and
    // -92.6.
    EXPECT_GT(banner()->x, -254 + 269.0 * 0.4);
    EXPECT_LT(banner()->x, -254 + 269.0 * 0.6);
    // This brings the clock to about 1100 ms, past the end of the slide, so the final x can be
    // compared exactly.
    h.advance(600);
    EXPECT_EQ(banner()->x, 15);
    EXPECT_FALSE(prvniNavsteva[0]);
}

TEST_F(MainMenuTest, BackFromAnotherScreenGivesNoWelcomeAndKeepsTheMusic) {
    openMenu();
    h.advance(2000);
    const auto music = hudbaPozadi;
    ASSERT_TRUE(music);
    // Marked before the menu is left, so that sounds started or stopped by the closing count as
    // well as those of the new opening.
    const size_t back = testing::traceMark();
    reopenMenu();
    // Checked right after reopening and again 1500 ms later, longer than a whole slide, so neither
    // a fresh start at -254 nor a late slide goes unseen.
    EXPECT_EQ(banner()->x, 15);
    EXPECT_EQ(banner()->currentFrame(), 1);
    h.advance(1500);
    EXPECT_EQ(banner()->x, 15);
    EXPECT_EQ(countOf(testing::soundsSince(back), "main_uvod.mp3"), 0);
    // The same music plays on: never stopped, never loaded again.
    EXPECT_EQ(hudbaPozadi, music);
    EXPECT_EQ(hudbaPlaying, true);
    EXPECT_FALSE(testing::tracedSince(back, "sound stop ch=1", "menuBack.ogg"));
    // The test runs for about 3.5 seconds with the menu open. A shorter track could come round by
    // itself in that time, so only one longer than 4 seconds proves that a new start was a
    // restart.
    if (plat::soundLengthMs(music) > 4000) {
        EXPECT_EQ(countOf(testing::soundsSince(back), "menuBack.ogg"), 0) << "the music restarted";
    }
    EXPECT_EQ(plat::keyListenerCount(), 0u);
}

TEST_F(MainMenuTest, MusicSwitchedOffInTheSettingsStaysOff) {
    // Has to be in place before openMenu(), which starts the app.
    ASSERT_TRUE(plat::writeFile("settings.dat", plat::Dir::Documents, "T\nF\n2\n60"));
    openMenu();
    h.advance(2000);
    reopenMenu();
    EXPECT_EQ(countOf(h.soundsStarted(), "menuBack.ogg"), 0);
}

TEST_F(MainMenuTest, LeavingDuringTheWelcomeStopsItAndEverythingOfTheMenu) {
    openMenu();
    // Read, not asserted: the welcome may already have ended, and then no stop line is to be
    // expected.
    const bool welcomePlaying = plat::isChannelPlaying(2);
    const size_t leaving = testing::traceMark();
    uklidMain();
    // A second mark after the cleanup: the first one catches the stops made while leaving, this
    // one only what starts once the menu is closed.
    const size_t left = testing::traceMark();
    if (welcomePlaying) {
        EXPECT_TRUE(testing::tracedSince(leaving, "sound stop ch=2", "main_uvod.mp3"));
    }
    EXPECT_TRUE(testing::tracedSince(leaving, "sound stop", "mainPas.mp3"));
    for (const auto& group : {g.scena, g.mainKola, g.mainTlacitka, g.alieny, g.mainBanner})
        EXPECT_EQ(group->numChildren(), 0u);

    // Six seconds outlast both the banner's 5000 ms change and the aliens' three-second animation
    // timer.
    h.advance(6000);  // no timer, step or belt loop of the closed menu acts
    EXPECT_EQ(countOf(testing::soundsSince(left), "mainPas.mp3"), 0);
    for (const auto& group : {g.scena, g.mainKola, g.mainTlacitka, g.alieny, g.mainBanner})
        EXPECT_EQ(group->numChildren(), 0u);
    EXPECT_FALSE(testing::tracedSince(leaving, "sound stop ch=1", "menuBack.ogg")) << "the music runs on";
}

TEST_F(MainMenuTest, BannerShowsFrame1ThenChangesEvery5000Ms) {
    openMenu();
    const double opened = plat::nowMs();
    const int expected[] = {1, 2, 3, 1, 2};
    for (int i = 0; i < 5; ++i) {
        // Samples the middle of each period, at 2500, 7500, 12500 ms and so on, which leaves 2500
        // ms of room on either side of a change.
        h.advance(opened + 5000 * i + 2500 - plat::nowMs());
        EXPECT_EQ(banner()->currentFrame(), expected[i]) << "after " << 5000 * i + 2500 << " ms";
    }
    reopenMenu();
    EXPECT_EQ(banner()->currentFrame(), 1);
}

TEST_F(MainMenuTest, BannerTapOpensTheLinkOfThePictureShown) {
    openMenu();
    h.advance(1200);  // slid in
    struct Case {
        double atMs;
        size_t link;
    };
    const double opened = plat::nowMs() - 1200;
    // With a change every 5000 ms, these times fall on frames 1, 2, 3 and 1 again, so link index
    // is frame number minus one.
    for (const Case c : {Case{2000, 0}, Case{7000, 1}, Case{12000, 2}, Case{17000, 0}}) {
        h.advance(opened + c.atMs - plat::nowMs());
        const size_t before = plat::openedURLs().size();
        h.tap(100, 500);
        // Exactly one link per tap; the assertion also keeps back() from being called on an empty
        // list.
        ASSERT_EQ(plat::openedURLs().size(), before + 1) << c.atMs;
        EXPECT_EQ(plat::openedURLs().back(), banner::kOdkazy[c.link]) << c.atMs;
    }
    EXPECT_TRUE(menuOpen());
}

TEST_F(MainMenuTest, WheelsTurnWithoutEnd) {
    openMenu();
    struct Wheel {
        // Direction of the turn, +1 or -1; cas is the length of a full turn in ms.
        int rotace;
        double cas;
    };
    const Wheel wheels[] = {{+1, 6400}, {-1, 3000}, {+1, 9600}, {-1, 3000},
                            {+1, 8000}, {-1, 4000}, {+1, 4000}, {-1, 6000}};
    const double opened = plat::nowMs();
    // Neither time is near the end of a turn for any wheel, where the expected angle jumps back to
    // 0 and the tolerance would not help. At 11000 ms the closest ones still have 1000 ms to go.
    for (double at : {1000.0, 11000.0}) {  // in the first turn and after several
        h.advance(opened + at - plat::nowMs());
        for (size_t i = 0; i < 8; ++i) {
            SCOPED_TRACE("wheel " + std::to_string(i + 1) + " at " + std::to_string(at));
            const auto& w = wheels[i];
            const double elapsed = plat::nowMs() - opened + kFrameMs;
            // Wheel 2 at 11000 ms: 11000 mod 3000 leaves 2000, two thirds of a turn, so about -240
            // degrees. The tolerance is what the wheel turns in three frames, 6 degrees here.
            const double expected = 360.0 * w.rotace * std::fmod(elapsed, w.cas) / w.cas;
            EXPECT_NEAR(g.mainKola->child(i)->rotation, expected, 360.0 * 3 * kFrameMs / w.cas);
        }
    }
}

TEST_F(MainMenuTest, BeltStepsAndItsSoundLoops) {
    openMenu();
    const double opened = plat::nowMs();
    const auto belt = g.mainKola->child(8);
    for (int i = 0; i < 40; ++i) {
        h.advance(100);
        // The belt picture only shifts within 27 units, however long it runs; four seconds of
        // samples would show it drifting away.
        EXPECT_GE(belt->x, -126 - 0.01);
        EXPECT_LE(belt->x, -99 + 0.01);
    }
    if (plat::soundLengthMs(plat::loadSound("mainPas.mp3")) > 0) {
        // Counts from 100 ms before the opening was noted, to include the first start; the second
        // one is the loop. A sound without a length is left out by the condition above.
        ASSERT_TRUE(h.advanceUntil(
            [&] { return countOf(h.soundsStarted(opened - 100), "mainPas.mp3") >= 2; }, 60000));
        EXPECT_TRUE(traceTime("sound end", "mainPas.mp3"));
    }
}

TEST_F(MainMenuTest, InfoAndSettingsButtonsClickAndOpenTheirScreens) {
    openMenu();
    struct Button {
        const char* frame1;
        double x, y;        // a point on it
        const char* opens;  // a picture of the screen it opens
    };
    // The records button opens its screen (records_test.cpp).
    const Button buttons[] = {{"mainInfo1.png", 915, 30, "infoPozadi1.jpg"},
                              {"mainSett1.png", 45, 35, "settBack.jpg"}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.frame1);
        const size_t before = testing::traceMark();
        h.tap(b.x, b.y);
        EXPECT_EQ(countOf(testing::soundsSince(before), "button.mp3"), 1);
        EXPECT_FALSE(menuOpen());
        EXPECT_EQ(h.findPicture(b.opens).size(), 1u);
        EXPECT_EQ(g.mainTlacitka->numChildren(), 0u) << "the menu was cleaned up";
        h.advance(1100);
        h.key("back");
        h.advance(kFrameMs);
        // The next button can only be tapped from an open menu, so a failed return ends the test.
        ASSERT_TRUE(menuOpen());
    }
    // Pressed and released elsewhere: no click, the pressed frame stays.
    const size_t before = testing::traceMark();
    // The start button spans 370 to 659.6 by 230 to 399.6, so the press is on it and the release
    // at y 120 is above it.
    h.press(500, 300);
    h.move(500, 120);
    h.release(500, 120);
    EXPECT_EQ(countOf(testing::soundsSince(before), "button.mp3"), 0);
    EXPECT_EQ(h.findPicture("mainStart2.png").size(), 1u);
}

TEST_F(MainMenuTest, ADeletedRecordsOrPlayerFileIsCreatedAgainAtTheNextOpening) {
    openMenu();
    // One file of each kind: a records table, a player and a words file.
    for (const char* file : {"tab3_2.dat", "hrac4.dat", "slova5.dat"})
        ASSERT_TRUE(plat::deleteFile(file, plat::Dir::Documents)) << file;
    // Differs from the default content, so rewriting this file at the opening would show.
    ASSERT_TRUE(plat::writeFile("tab1_1.dat", plat::Dir::Documents, "Ann,7;2\n---,0;0\n---,0;0"));
    reopenMenu();
    // The defaults are exact: three empty rows with no line break at the end, and a player named
    // after the number in the file name.
    EXPECT_EQ(plat::readAll("tab3_2.dat", plat::Dir::Documents), "---,0;0\n---,0;0\n---,0;0");
    EXPECT_EQ(plat::readAll("hrac4.dat", plat::Dir::Documents), "Player 4,0;0#0");
    EXPECT_TRUE(plat::fileExists("slova5.dat", plat::Dir::Documents));
    // A file that exists is read, not rewritten.
    EXPECT_EQ(plat::readAll("tab1_1.dat", plat::Dir::Documents), "Ann,7;2\n---,0;0\n---,0;0");
}

}  // namespace
}  // namespace wordnauts
