// The screen framework: the delayed back key, two-frame buttons, back buttons, ScreenLife.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "shell/screen.h"
#include "shell/state.h"
#include "shell_support.h"

namespace wordnauts::testing {
namespace {

// Fixture that calls startModule() after the base set-up, so a test begins with the module already
// running and builds its buttons and keys on top of it.
class ScreenTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        startModule();
    }
    // Counts button.mp3 among the sounds started so far. The number is a running total and never
    // resets, so a test that acts several times compares totals or takes differences.
    int clicks() const {
        const auto s = h->soundsStarted();
        return int(std::count(s.begin(), s.end(), "button.mp3"));
    }
};

TEST_F(ScreenTest, BackKeyListensOnlyAfterTheFirstSecondAndOnlyToBackUp) {
    BackKey key;
    int backs = 0;
    key.arm([&] { ++backs; });
    // arm() by itself only starts the shared backTimer; the key begins to act when that timer
    // fires.
    EXPECT_TRUE(plat::timerPending(backTimer));
    h->advance(900);
    // Held, not acting: the press does nothing and the platform never sees it.
    EXPECT_TRUE(key.holding());
    EXPECT_FALSE(key.listening());
    h->key("back");
    EXPECT_EQ(backs, 0);
    EXPECT_FALSE(h->exitRequested());

    // 900 + 200 = 1100 ms, just past the first second. A listener count of exactly 1 shows that
    // holding and then listening leave no second listener behind.
    h->advance(200);
    EXPECT_EQ(plat::keyListenerCount(), 1u);
    // The first pair has the right key in the wrong phase, the others a wrong key. None may
    // trigger the action or use up the listener.
    const std::pair<const char*, const char*> ignored[] = {
        {"back", "down"}, {"menu", "up"}, {"volumeUp", "down"}, {"a", "up"}};
    for (const auto& [name, phase] : ignored) {
        h->keyPhase(name, phase);
        EXPECT_EQ(backs, 0) << name << " " << phase;
        EXPECT_TRUE(key.listening());
    }
    h->keyPhase("back", "up");
    EXPECT_EQ(backs, 1);
    // The listener is spent by the one key it acts on, so the second back below leaves the count
    // at 1.
    EXPECT_FALSE(key.listening());
    EXPECT_EQ(plat::keyListenerCount(), 0u);
    h->key("back");
    EXPECT_EQ(backs, 1);
}

TEST_F(ScreenTest, AHeldBackKeyKeepsOnlyBackUpFromThePlatformUntilReleased) {
    int older = 0;
    // Returning false lets the event go on, so this listener counts what gets past the BackKey
    // without changing the outcome.
    plat::addKeyListener([&older](const plat::KeyEvent& k) {
        if (k.keyName == "back" || k.phase == "up") ++older;
        return false;
    });
    BackKey key;
    key.hold();
    // hold() starts no timer, unlike arm(), so nothing turns this hold into listening; it lasts
    // until disarm().
    EXPECT_FALSE(backTimer);
    h->keyPhase("back", "up");
    EXPECT_EQ(older, 0);
    h->keyPhase("back", "down");  // nothing the platform acts on: it goes on
    h->keyPhase("menu", "up");
    // The 2 are back "down" and menu "up"; the earlier back "up" was kept from this listener.
    EXPECT_EQ(older, 2);
    EXPECT_FALSE(h->exitRequested());
    key.disarm();
    h->keyPhase("back", "up");
    EXPECT_EQ(older, 3);
    // With the hold gone the same back "up" travels the whole way, and the platform answers it
    // with an exit request.
    EXPECT_TRUE(h->exitRequested());
}

TEST_F(ScreenTest, TheBackKeysListenerHandlesTheKeySoOlderListenersDoNotSeeIt) {
    int older = 0;
    plat::addKeyListener([&older](const plat::KeyEvent& k) {
        if (k.phase == "up") ++older;
        return false;
    });
    BackKey key;
    int backs = 0;
    key.arm([&] { ++backs; });
    h->advance(1100);
    h->key("back");
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(older, 0);
    // The first back used up the key's listener, so this one reaches the older listener.
    h->key("back");
    EXPECT_EQ(older, 1);
}

TEST_F(ScreenTest, AScreenLeftByItsBackButtonInTheFirstSecondLeavesNoListener) {
    BackKey key;
    int backs = 0, left = 0;
    key.arm([&] { ++backs; });
    // The action disarms the key before it empties the group, which holds the very button whose
    // callback is running.
    newBackButton(g.ovladani, [&] {
        key.disarm();
        vyprazdni(g.ovladani);
        ++left;
    });
    // At 500 ms the timer is still pending, so disarm() has to cancel it. If it did not, the timer
    // would add a listener during the 2000 ms below, for a screen already left.
    h->advance(500);
    h->tap(960, 50);
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(backTimer);
    h->advance(2000);
    EXPECT_EQ(plat::keyListenerCount(), 0u);
    EXPECT_EQ(g.ovladani->numChildren(), 0u);
    h->key("back");
    EXPECT_EQ(backs, 0);

    // Left after its first second, the screen takes its listener with it too.
    key.arm([&] { ++backs; });
    h->advance(1100);
    EXPECT_EQ(plat::keyListenerCount(), 1u);
    key.disarm();
    EXPECT_EQ(plat::keyListenerCount(), 0u);
}

TEST_F(ScreenTest, ALockedBackKeyDoesNothingAndKeepsTheKeyFromThePlatform) {
    // An older listener stands in for the platform: it hears only what the screen leaves.
    int reachedBelow = 0;
    auto below = plat::addKeyListener([&](const plat::KeyEvent& k) {
        if (k.phase == "up") ++reachedBelow;
        return false;
    });
    BackKey key;
    bool locked = true;
    int backs = 0;
    // The second callable is the lock. It is asked when the key arrives, not when the key is
    // armed: clearing the flag later takes effect without arming again.
    key.arm([&] { ++backs; }, [&] { return locked; });
    h->advance(1100);
    h->key("back");
    EXPECT_EQ(backs, 0);
    EXPECT_EQ(reachedBelow, 0);
    // A locked back is swallowed but does not spend the listener, so the same arming still serves
    // once the lock is off.
    EXPECT_TRUE(key.listening());
    locked = false;
    h->key("back");
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(key.listening());
    plat::removeKeyListener(below);
}

TEST_F(ScreenTest, ButtonShowsItsPressedFrameAndActsOnRelease) {
    int actions = 0;
    auto b = newButton(g.mainTlacitka,
                       {{"mainStart1.png", 200, 100}, {"mainStart2.png", 200, 100}, {100, 100}},
                       [&] { ++actions; });
    ASSERT_EQ(b->numFrames(), 2u);
    EXPECT_EQ(b->currentFrame(), 1);

    h->press(150, 150);
    EXPECT_EQ(b->currentFrame(), 2);
    // Because the button takes no focus, a release elsewhere is not routed to it, which is why the
    // pressed frame can stay on in the next step.
    EXPECT_EQ(plat::focus(), nullptr);  // no platform focus
    h->move(160, 160);
    h->release(160, 160);
    EXPECT_EQ(b->currentFrame(), 1);
    EXPECT_EQ(actions, 1);
    // The click belongs to the completed action: press, move and release together give one sound.
    EXPECT_EQ(clicks(), 1);

    // Released outside: nothing happens and the pressed frame stays.
    h->press(150, 150);
    h->move(600, 500);
    h->release(600, 500);
    EXPECT_EQ(b->currentFrame(), 2);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(clicks(), 1);
    // ... until it is pressed and released over it again.
    h->tap(150, 150);
    EXPECT_EQ(b->currentFrame(), 1);
    EXPECT_EQ(actions, 2);

    // A cancelled touch only restores the look.
    h->press(150, 150);
    h->cancel(150, 150);
    EXPECT_EQ(b->currentFrame(), 1);
    EXPECT_EQ(actions, 2);

    // A touch that starts elsewhere and ends over the button is not a press of it.
    h->press(600, 500);
    h->release(150, 150);
    EXPECT_EQ(actions, 2);
}

TEST_F(ScreenTest, ButtonTakesTheTouchAndClicksOnlyWhenAsked) {
    int below = 0, actions = 0;
    auto under = plat::newRect(g.scena, 0, 0, 1024, 600);
    under->setTouchListener([&below](plat::TouchEvent&) {
        ++below;
        return true;
    });
    // A null click removes the sound and nothing else; the action still runs. The two frames
    // differ in size to show that the second keeps its own, 120 wide, instead of taking the first
    // one's.
    auto quiet = newButton(g.mainTlacitka, {{"a1.png", 100, 50}, {"a2.png", 120, 60}, {300, 300}},
                           [&] { ++actions; }, {.click = nullptr});
    EXPECT_EQ(quiet->frame(2).w, 120);
    h->tap(320, 320);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(below, 0);
    EXPECT_EQ(clicks(), 0);
}

TEST_F(ScreenTest, BackButtonSitsTopRightUnscaledAndPassesTouchesWhileLocked) {
    bool locked = true;
    int actions = 0, below = 0;
    auto under = plat::newRect(g.scena, 0, 0, 1024, 600);
    // Counting Began alone makes one tap that falls through add exactly 1, however many phases it
    // has.
    under->setTouchListener([&below](plat::TouchEvent& e) {
        if (e.phase == plat::Phase::Began) ++below;
        return true;
    });
    auto back = newBackButton(g.ovladani, [&] { ++actions; }, [&] { return locked; });
    EXPECT_EQ(back->x, 911);
    EXPECT_EQ(back->y, 0);
    EXPECT_EQ(back->xScale, 1);
    EXPECT_EQ(back->frame(1).picture, "settBack1.png");
    EXPECT_EQ(back->frame(2).picture, "settBack2.png");
    // The bounds start at the button's own x and y, so these are its top left corner: 911 + 112 =
    // 1023 across and 0 + 104 = 104 down.
    const auto b = back->contentBounds();
    EXPECT_EQ(b.xMin, 911);
    EXPECT_EQ(b.yMin, 0);
    EXPECT_EQ(b.xMax, 1023);
    EXPECT_EQ(b.yMax, 104);

    h->tap(960, 50);
    EXPECT_EQ(actions, 0);
    // While locked the button neither changes its look nor clicks, and the touch lands on the
    // rectangle beneath. Once unlocked it takes the touch, so this count stays at 1 below.
    EXPECT_EQ(below, 1);
    EXPECT_EQ(back->currentFrame(), 1);
    EXPECT_EQ(clicks(), 0);

    locked = false;
    h->tap(960, 50);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(below, 1);
    EXPECT_EQ(clicks(), 1);
}

TEST_F(ScreenTest, BackButtonHoldsItsTouchAndActsOnlyWhenLiftedOverItself) {
    int actions = 0;
    std::vector<std::string> below;
    auto under = plat::newRect(g.scena, 0, 0, 1024, 600);
    under->setTouchListener([&below](plat::TouchEvent& e) {
        below.push_back(plat::phaseName(e.phase));
        return true;
    });
    auto back = newBackButton(g.ovladani, [&] { ++actions; });
    // One touch that begins on the button at (960, 50), passes through the moves and ends at the
    // lift point by release or cancel. The last field is the expected number of actions, and of
    // clicks too.
    struct Slide {
        const char* what;
        std::vector<std::pair<double, double>> moves;
        double liftX, liftY;
        bool cancelled;
        int actions;
    };
    const Slide slides[] = {
        {"slid off and lifted elsewhere", {{700, 200}, {500, 300}}, 500, 300, false, 0},
        {"slid off and cancelled there", {{500, 300}}, 500, 300, true, 0},
        {"slid off and back on", {{500, 300}, {950, 60}}, 950, 60, false, 1},
        {"cancelled over itself", {}, 960, 50, true, 0},
        {"a plain tap", {}, 960, 50, false, 1},
    };
    for (const Slide& sl : slides) {
        SCOPED_TRACE(sl.what);
        // The same button serves all the slides and the totals carry over, so each slide is judged
        // by its difference from here.
        const int actionsBefore = actions, clicksBefore = clicks();
        below.clear();
        h->press(960, 50);
        EXPECT_EQ(back->currentFrame(), 2);
        // Focus keeps the touch with the button even when the finger is at (500, 300). That lets
        // it restore its first frame after a lift elsewhere, which a newButton button does not do.
        EXPECT_EQ(plat::focus(), back);
        for (const auto& [x, y] : sl.moves) h->move(x, y);
        if (sl.cancelled)
            h->cancel(sl.liftX, sl.liftY);
        else
            h->release(sl.liftX, sl.liftY);
        EXPECT_EQ(back->currentFrame(), 1);
        EXPECT_EQ(plat::focus(), nullptr);
        EXPECT_EQ(actions - actionsBefore, sl.actions);
        EXPECT_EQ(clicks() - clicksBefore, sl.actions);
        EXPECT_TRUE(below.empty()) << "the touch reached what lies below";
    }
    // A touch begun elsewhere and lifted over the button is no press of it.
    h->press(500, 300);
    h->move(960, 50);
    h->release(960, 50);
    // The 2 come from the slides that ended over the button by release: "slid off and back on" and
    // "a plain tap". This touch adds none.
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(back->currentFrame(), 1);
}

TEST_F(ScreenTest, ABackButtonPressedBeforeItsLockCameOnActsOnNothing) {
    bool locked = false;
    int actions = 0;
    auto back = newBackButton(g.ovladani, [&] { ++actions; }, [&] { return locked; });
    h->press(960, 50);
    // The lock is asked again at release, so a press accepted earlier can still be refused. The
    // button must nevertheless return to its first frame and give up the focus, or later touches
    // would keep going to it.
    locked = true;
    h->move(950, 60);
    h->release(950, 60);
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(back->currentFrame(), 1);
    EXPECT_EQ(plat::focus(), nullptr);
    EXPECT_EQ(clicks(), 0);
}

TEST_F(ScreenTest, CallbacksOfACleanedUpScreenDoNothing) {
    ScreenLife life;
    int runs = 0;
    EXPECT_FALSE(life.alive());
    life.begin();
    auto first = life.guard([&runs] { ++runs; });
    auto touch = life.guard([](plat::TouchEvent&) { return true; });
    // Due at 100 ms, after end() has been called. Had the guard let it through during the 200 ms
    // advance, runs would be 11 instead of 1.
    plat::timerStart(100, life.guard([&runs](const plat::TimerEvent&) { runs += 10; }));
    first();
    EXPECT_EQ(runs, 1);
    life.end();
    h->advance(200);
    first();
    EXPECT_EQ(runs, 1);
    plat::TouchEvent e;
    EXPECT_FALSE(touch(e));  // a dead listener lets the touch go on

    life.begin();  // the next run of the screen: the old callbacks stay dead
    EXPECT_TRUE(life.alive());
    // A guard belongs to the run in which it was made. If it merely asked whether the screen is
    // alive, begin() would have woken this callback and runs would be 2 here.
    first();
    EXPECT_EQ(runs, 1);
    auto second = life.guard([&runs] { ++runs; });
    second();
    EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace wordnauts::testing
