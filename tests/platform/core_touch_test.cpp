// Touch delivery order, fall-through, group listeners, focus, hit tests; keys; errors.
#include <gtest/gtest.h>

#include "core_pictures.h"
#include "platform/harness.h"

using namespace plat;

namespace {

// Records which object saw which phase; returns `handled`.
struct Recorder {
    // One log for all listeners made by this recorder, so it shows the order across objects.
    std::vector<std::string> seen;
    // The listener keeps a pointer to this recorder, which must stay alive and in place while
    // touches are delivered. The name and the answer are copied.
    TouchListener listen(const std::string& who, bool handled) {
        return [this, who, handled](TouchEvent& e) {
            seen.push_back(who + ":" + phaseName(e.phase));
            return handled;
        };
    }
    // Takes the focus on "began" and lets it go on letGo.
    TouchListener holder(const std::string& who, Phase letGo) {
        return [this, who, letGo](TouchEvent& e) {
            seen.push_back(who + ":" + phaseName(e.phase));
            // The focus goes to the target, the object whose listener is running, so the listener
            // needs no pointer to its own object.
            if (e.phase == Phase::Began) setFocus(e.target);
            if (e.phase == letGo) setFocus(nullptr);
            return true;
        };
    }
};

}  // namespace

TEST(CoreTouch, TopmostFirstThenBeneathUntilOneHandlesIt) {
    Harness h;
    Recorder rec;
    // Later objects lie on top of earlier ones in the same parent. The point 70,70 is inside all
    // three: the top one spans 60 to 80, the middle one 50 to 150.
    auto bottom = newRect(stage(), 0, 0, 200, 200);
    auto middle = newRect(stage(), 50, 50, 100, 100);
    auto top = newRect(stage(), 60, 60, 20, 20);
    bottom->setTouchListener(rec.listen("bottom", true));
    middle->setTouchListener(rec.listen("middle", false));
    top->setTouchListener(rec.listen("top", false));

    h.press(70, 70);
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"top:began", "middle:began", "bottom:began"}));
    rec.seen.clear();
    middle->setTouchListener(rec.listen("middle", true));
    // Without a focus each phase is tested afresh from the top. The bottom handled the press, yet
    // the release stops at the middle, which now handles it.
    h.release(70, 70);
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"top:ended", "middle:ended"}));
    rec.seen.clear();
    h.press(10, 10);  // only the bottom lies there
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"bottom:began"}));
}

TEST(CoreTouch, GroupHearsItsChildAfterTheChildThenObjectsBeneath) {
    Harness h;
    Recorder rec;
    auto background = newRect(stage(), 0, 0, 1024, 600);
    background->setTouchListener(rec.listen("background", false));
    auto tile = newGroup(stage());
    // Moves the child along: the picture covers x 100 to 150 on the stage, so 120,20 hits it.
    tile->x = 100;
    tile->setTouchListener(rec.listen("tile", false));
    auto picture = newRect(tile, 0, 0, 50, 50);
    picture->setTouchListener(rec.listen("picture", false));

    // Every listener declines, so both phases of the tap travel the whole way down.
    h.tap(120, 20);
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"picture:began", "tile:began", "background:began",
                                                  "picture:ended", "tile:ended", "background:ended"}));
    rec.seen.clear();
    h.press(300, 300);  // beside the tile's only child: the group takes nothing
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"background:began"}));
}

TEST(CoreTouch, TargetIsTheObjectWhoseListenerRuns) {
    Harness h;
    auto g = newGroup(stage());
    auto r = newRect(g, 0, 0, 50, 50);
    std::vector<DisplayObject*> targets;
    // Declines, so the same press goes on from the rectangle to its group and the target must
    // change between the two calls. On a press the start position equals the current one.
    auto note = [&](TouchEvent& e) {
        targets.push_back(e.target.get());
        EXPECT_DOUBLE_EQ(e.x, 10);
        EXPECT_DOUBLE_EQ(e.xStart, 10);
        return false;
    };
    r->setTouchListener(note);
    g->setTouchListener(note);
    h.press(10, 20);
    EXPECT_EQ(targets, (std::vector<DisplayObject*>{r.get(), g.get()}));
}

TEST(CoreTouch, HitTestsRespectVisibilityAlphaRotationScaleAndCircles) {
    Harness h;
    int hits = 0;
    // Each check below only presses, so one hit adds exactly one.
    auto count = [&](TouchEvent&) { return ++hits, true; };
    auto bar = newRect(stage(), 100, 100, 100, 20);
    bar->rotation = 90;  // now covers x 80..100, y 100..200
    bar->setTouchListener(count);
    h.press(90, 150);
    EXPECT_EQ(hits, 1);
    // This point lies in the bar as it was before the turn.
    h.press(150, 110);
    EXPECT_EQ(hits, 1);

    auto big = newRect(stage(), 400, 0, 10, 10);
    big->xScale = 10;  // x 400..500
    big->setTouchListener(count);
    // Far beyond the unscaled right edge at 410, so it hits only if the scale counts.
    h.press(490, 5);
    EXPECT_EQ(hits, 2);

    auto ghost = newRect(stage(), 600, 0, 50, 50);
    ghost->alpha = 0;  // invisible to the eye, still takes touches
    ghost->setTouchListener(count);
    h.press(610, 10);
    EXPECT_EQ(hits, 3);
    auto holder = newGroup(stage());
    // Inserting moves the rectangle out of the stage into the group. The group sits at the origin,
    // so the same point still lies over it.
    holder->insert(ghost);
    holder->isVisible = false;  // hidden parents hide their children from touches
    h.press(610, 10);
    EXPECT_EQ(hits, 3);

    auto ball = newCircle(stage(), 800, 300, 50);
    ball->setTouchListener(count);
    // Circles are placed by their centre: this is 40 below it, within the radius of 50.
    h.press(800, 340);
    EXPECT_EQ(hits, 4);
    // 40 left and 40 up is about 56.6 from the centre, more than 50.
    h.press(760, 260);  // inside the square around it, outside the circle
    EXPECT_EQ(hits, 4);
}

TEST(CoreTouch, MaskClipsHitTestsToItsOpaquePixels) {
    // Declared before the harness so that the folder outlives it.
    coretest::TempAssets assets;
    // Left half opaque: only touches over it reach the group's content.
    ASSERT_TRUE(coretest::writePng(assets.path("window.png"), 100, 100, {255, 255, 255, 255}, 50));
    Harness h(assets.options());
    int hits = 0;
    auto g = newGroup(stage());
    auto content = newRect(g, 0, 0, 400, 400);
    content->setTouchListener([&](TouchEvent&) { return ++hits, true; });
    // The mask is centred on maskX, maskY. At 50,50 with a size of 100 it spans 0 to 100 in the
    // group, and its opaque half ends at x 50.
    g->setMask("window.png", 100, 100);
    g->maskX = 50;
    g->maskY = 50;
    h.press(20, 50);
    EXPECT_EQ(hits, 1);
    h.press(75, 50);  // transparent part of the mask
    EXPECT_EQ(hits, 1);
    h.press(200, 200);  // outside the mask
    EXPECT_EQ(hits, 1);
    g->clearMask();
    // The same point that missed above, now inside the unclipped 400 x 400 content.
    h.press(200, 200);
    EXPECT_EQ(hits, 2);
}

TEST(CoreTouch, FocusTakesEveryLaterPhaseUntilReleasedOrRemoved) {
    Harness h;
    Recorder rec;
    auto other = newRect(stage(), 500, 0, 200, 200);
    other->setTouchListener(rec.listen("other", true));
    auto knob = newRect(stage(), 0, 0, 50, 50);
    knob->setTouchListener(rec.holder("knob", Phase::Ended));
    h.press(10, 10);
    h.move(600, 100);  // over the other object, still the knob's
    // The knob gives up the focus while handling this phase, so the next press is hit-tested
    // normally and reaches the other object.
    h.release(600, 100);
    h.press(600, 100);
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"knob:began", "knob:moved", "knob:ended", "other:began"}));
    EXPECT_EQ(focus(), nullptr);

    // Let go by its holder before the touch ends: the rest of that touch is nobody's.
    auto handle = newRect(stage(), 0, 300, 50, 50);
    // Gives up the focus on the first move. The second move and the release then lie over the
    // other object, which would log them if the touch were handed on.
    handle->setTouchListener(rec.holder("handle", Phase::Moved));
    rec.seen.clear();
    h.press(10, 310);
    h.move(20, 310);
    h.move(600, 100);
    h.release(600, 100);
    h.press(600, 100);
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"handle:began", "handle:moved", "other:began"}));
}

TEST(CoreTouch, TheRestOfATouchWhoseHolderWasRemovedGoesToNothing) {
    Harness h;
    Recorder rec;
    // Covers the whole layout and handles everything, so any phase that leaked from the removed
    // holder would show in the log.
    auto under = newRect(stage(), 0, 0, 1024, 600);
    under->setTouchListener(rec.listen("under", true));
    // Removed from outside its handler (its screen left mid-drag) and inside it.
    for (const bool fromItsHandler : {false, true}) {
        SCOPED_TRACE(fromItsHandler ? "removed by its own handler" : "removed from outside");
        rec.seen.clear();
        auto knob = newRect(stage(), 0, 0, 50, 50);
        knob->setTouchListener([&, fromItsHandler](TouchEvent& e) {
            rec.seen.push_back(std::string("knob:") + phaseName(e.phase));
            if (e.phase == Phase::Began) setFocus(e.target);
            if (e.phase == Phase::Moved && fromItsHandler) e.target->removeSelf();
            return true;
        });
        h.press(10, 10);
        EXPECT_EQ(focus(), knob);
        if (fromItsHandler) {
            // This move triggers the removal, which is why the expected log has one more entry in
            // this case.
            h.move(300, 300);
        } else {
            knob->removeSelf();
        }
        h.move(400, 300);
        h.move(500, 300);
        h.release(500, 300);
        EXPECT_EQ(focus(), nullptr);
        const std::vector<std::string> knobOnly =
            fromItsHandler ? std::vector<std::string>{"knob:began", "knob:moved"}
                           : std::vector<std::string>{"knob:began"};
        EXPECT_EQ(rec.seen, knobOnly);

        // The next touch is delivered as usual.
        h.tap(500, 300);
        // The tap adds a press and a release, both for the object beneath.
        EXPECT_EQ(rec.seen.size(), knobOnly.size() + 2);
        EXPECT_EQ(rec.seen.back(), "under:ended");
    }
    // A cancelled touch ends it too.
    rec.seen.clear();
    auto knob = newRect(stage(), 0, 0, 50, 50);
    knob->setTouchListener([](TouchEvent& e) {
        if (e.phase == Phase::Began) setFocus(e.target);
        return true;
    });
    h.press(10, 10);
    knob->removeSelf();
    // Reaches nobody, as the holder is gone, but it ends the touch, so the following press counts
    // as a new one. The log therefore holds a single entry.
    h.cancel(300, 300);
    h.press(300, 300);
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"under:began"}));
}

TEST(CoreTouch, RemovalInsideTheObjectsOwnHandlerIsSafe) {
    Harness h;
    auto g = newGroup(stage());
    // Watches the rectangle without keeping it alive, so the end of the test can tell whether it
    // was freed.
    std::weak_ptr<DisplayObject> watch;
    double seenX = -1;
    {
        auto r = newRect(g, 5, 0, 50, 50);  // held by the group only
        watch = r;
        r->setTouchListener([&seenX, r](TouchEvent& e) {  // captures itself: a cycle to break
            e.target->removeSelf();
            // A second removal must do no harm.
            e.target->removeSelf();
            seenX = e.target->x;  // still valid until the handler returns
            // Runs after the position was noted, so the noted value stays 5. It shows that the
            // captured pointer is still usable after the removal.
            r->x = 7;
            return false;
        });
    }
    int below = 0;
    auto floor = newRect(stage(), 0, 0, 1024, 600);
    // The floor was added last and would lie on top, taking the touches before the rectangle.
    // Index 0 puts it beneath everything.
    stage()->insertAt(0, floor);
    floor->setTouchListener([&](TouchEvent&) { return ++below, true; });
    h.tap(10, 10);
    EXPECT_DOUBLE_EQ(seenX, 5);
    EXPECT_EQ(below, 2);  // the removed object declined; the floor got began and ended
    EXPECT_EQ(g->numChildren(), 0u);
    // The block above dropped the local pointer and the removal dropped the group's, so only the
    // listener's own capture could still hold the object.
    EXPECT_TRUE(watch.expired());  // released once its handler returned
}

TEST(CoreKeys, NewestListenerFirstAndUnhandledBackGetsTheDefault) {
    Harness h;
    std::vector<std::string> seen;
    ListenerId older = addKeyListener([&](const KeyEvent& e) {
        seen.push_back("older:" + e.keyName + ":" + e.phase);
        return false;
    });
    ListenerId newer = addKeyListener([&](const KeyEvent& e) {
        seen.push_back("newer:" + e.keyName + ":" + e.phase);
        // Handles only the release, so the key's down reaches both listeners and its up stops
        // here.
        return e.phase == "up";
    });
    h.key("back");
    EXPECT_EQ(seen, (std::vector<std::string>{"newer:back:down", "older:back:down", "newer:back:up"}));
    EXPECT_EQ(keyListenerCount(), 2u);
    removeKeyListener(newer);
    // Removing an id twice, or one that was never given out, changes nothing: the count still
    // drops by just one.
    removeKeyListener(newer);
    removeKeyListener(12345);
    EXPECT_EQ(keyListenerCount(), 1u);
    removeKeyListener(older);

    // A listener that removes itself while the key is delivered.
    ListenerId self = 0;
    int calls = 0;
    // Captured by reference because the id is known only once this call has returned.
    self = addKeyListener([&](const KeyEvent&) {
        ++calls;
        removeKeyListener(self);
        return true;
    });
    h.key("back");
    // The key sends down and up, so a single call means the listener was already gone for the up.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(keyListenerCount(), 0u);
}

TEST(CoreErrors, AnEscapingExceptionGoesToTheHookAndTheAppGoesOn) {
    Harness h;
    std::vector<std::string> hooked;
    bool markHandled = false;
    // The answer tells whether the error counts as handled. The flag is read at each error, so the
    // test can switch it halfway.
    setUnhandledErrorHook([&](const ErrorEvent& e) {
        hooked.push_back(e.message);
        return markHandled;
    });
    auto r = newRect(stage(), 0, 0, 50, 50);
    // The return type is spelled out because a body that only throws would otherwise be deduced as
    // returning void.
    r->setTouchListener([](TouchEvent&) -> bool { throw std::runtime_error("touch broke"); });
    int later = 0;
    timerStart(10, [](const TimerEvent&) { throw std::runtime_error("timer broke"); });
    // Due after the timer that throws, so it shows that one failing callback does not stop the
    // others.
    timerStart(20, [&](const TimerEvent&) { ++later; });
    h.press(10, 10);
    h.advance(100);
    EXPECT_EQ(hooked, (std::vector<std::string>{"touch broke", "timer broke"}));
    EXPECT_EQ(later, 1);
    // Counts over the whole trace so far, so a third error that is not printed leaves the result
    // at 2.
    auto printed = [] {
        int n = 0;
        for (const auto& e : traceEntries()) n += e.text.find("Runtime error: ") != std::string::npos;
        return n;
    };
    EXPECT_EQ(printed(), 2);  // not handled: the default printed both
    markHandled = true;
    h.press(10, 10);
    EXPECT_EQ(printed(), 2);
    EXPECT_EQ(hooked.size(), 3u);
}
