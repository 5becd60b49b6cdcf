// The test harness itself: a fresh engine each time, finding objects, sounds from the trace.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/harness.h"

using namespace plat;

// The first harness lives in an inner block so that its destructor has run before the second one
// is made. The counters and the folder name stay outside to outlast it.
TEST(CoreHarness, EveryHarnessStartsFromAFreshEngine) {
    std::string docs;
    int timerCalls = 0, frameCalls = 0, keyCalls = 0;
    {
        Harness h;
        docs = h.documentsDir();
        EXPECT_TRUE(std::filesystem::is_directory(docs));
        EXPECT_EQ(options().documentsDir, docs);
        newRect(stage(), 0, 0, 10, 10);
        // Only 100 ms pass in this harness, so the timer is still pending when it ends. The second
        // harness runs for 1000 ms, long enough for a leftover timer to fire.
        timerStart(500, [&](const TimerEvent&) { ++timerCalls; });
        addEnterFrame([&](const FrameEvent&) { ++frameCalls; });
        // The comma counts the call and then returns true, which marks the key as handled.
        addKeyListener([&](const KeyEvent&) { return ++keyCalls, true; });
        print("from the first");
        h.advance(100);
    }
    EXPECT_FALSE(std::filesystem::exists(docs));  // its temporary folders are gone
    Harness h;
    EXPECT_EQ(nowMs(), 0);
    EXPECT_EQ(stage()->numChildren(), 0u);
    EXPECT_TRUE(traceEntries().empty());
    EXPECT_EQ(keyListenerCount(), 0u);
    // The listener did run under the first harness, so the check is against this count and not
    // against zero.
    const int framesBefore = frameCalls;
    h.advance(1000);
    h.key("back");
    EXPECT_EQ(timerCalls, 0);
    EXPECT_EQ(frameCalls, framesBefore);
    EXPECT_EQ(keyCalls, 0);
    EXPECT_NE(h.documentsDir(), docs);
}

TEST(CoreHarness, FindsVisibleObjectsTopmostFirstAndTapsTexts) {
    Harness h;
    auto low = newImage(stage(), "card.png", 50, 50);
    auto group = newGroup(stage());
    auto high = newImage(group, "card.png", 50, 50);
    auto hidden = newImage(stage(), "card.png", 50, 50);
    hidden->isVisible = false;
    // The group was added after the low picture, so its child lies above it and comes first. The
    // hidden picture is on top of both but left out.
    EXPECT_EQ(h.findPicture("card.png"), (std::vector<ObjPtr>{high, low}));
    // Hiding the group is enough to hide its child, whose own isVisible is untouched.
    group->isVisible = false;
    EXPECT_EQ(h.findPicture("card.png"), (std::vector<ObjPtr>{low}));

    auto word = newText(stage(), "look", 300, 300, Font::Regular, 30);
    newText(stage(), "looks", 300, 400, Font::Regular, 30);
    std::vector<double> tapped;
    word->setTouchListener([&](TouchEvent& e) {
        // Recording only the end of the touch gives one entry for each tap.
        if (e.phase == Phase::Ended) tapped.push_back(e.x);
        return true;
    });
    EXPECT_EQ(h.findText("look").size(), 1u);
    EXPECT_TRUE(h.tapText("look"));
    ASSERT_EQ(tapped.size(), 1u);
    // The tap lands in the middle of the text, so x is its left edge at 300 plus half its width.
    EXPECT_NEAR(tapped[0], 300 + word->contentWidth() / 2, 1e-9);
    EXPECT_FALSE(h.tapText("loo"));  // exact text only
    EXPECT_NE(h.dump().find("text \"look\" 300.0 300.0"), std::string::npos) << h.dump();
}

TEST(CoreHarness, SoundsStartedComeFromTheTrace) {
    Harness h;
    trace("sound start ch=2 file=ok3.mp3");
    trace("sound stop ch=2 file=ok3.mp3");
    // Separates the entries in time: the first two are stamped 0 ms and the later ones 100 ms, so
    // asking for sounds since 50 leaves out ok3.mp3.
    h.advance(100);
    trace("sound start ch=1 file=music.ogg");
    trace("sound start ch=3 file=aa02_thank you.mp3");  // word files may hold spaces
    print("sound start file=not-a-sound.mp3");  // console lines are no sounds
    // Stop lines are skipped, and the names come back whole and in the order they were started.
    EXPECT_EQ(h.soundsStarted(), (std::vector<std::string>{"ok3.mp3", "music.ogg", "aa02_thank you.mp3"}));
    EXPECT_EQ(h.soundsStarted(50), (std::vector<std::string>{"music.ogg", "aa02_thank you.mp3"}));
}
