// Timers, transitions, per-frame events, posted work and random numbers on the virtual clock.
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "platform/harness.h"

using namespace plat;

// Time passes here when h.advance moves the clock that nowMs reports, and callbacks come due
// inside that call. A test registers its callbacks, advances by a chosen number of milliseconds
// and then reads what they recorded or where the object stands. Many callbacks write to locals
// captured by reference, so those locals have to outlive the last advance. Frames are 1000/60 ms
// long, which makes 50 ms three frames and 150 ms nine.
TEST(CoreTimers, FirstCallOnePeriodAfterTheStartThenEachPeriod) {
    Harness h;
    std::vector<double> at;
    std::vector<int> counts;
    TimerRef t = timerStart(100, [&](const TimerEvent& e) {
        at.push_back(nowMs());
        counts.push_back(e.count);
        // t is captured by reference inside its own initializer. That works because the callback
        // first runs during advance, after timerStart has returned and t is set.
        EXPECT_EQ(e.source, t);
    }, 3);
    h.advance(99);
    EXPECT_TRUE(at.empty());
    EXPECT_TRUE(timerPending(t));
    h.advance(1);
    ASSERT_EQ(at.size(), 1u);
    EXPECT_DOUBLE_EQ(at[0], 100);
    h.advance(1000);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
    // One advance of 1000 covers the calls due at 200 and 300. Each sees the clock at its own due
    // time, not at the 1100 where the advance ends.
    EXPECT_DOUBLE_EQ(at[2], 300);
    EXPECT_FALSE(timerPending(t));
}

TEST(CoreTimers, EndlessTimerCancelledInsideItsOwnCallbackNeverCallsAgain) {
    Harness h;
    int calls = 0;
    TimerRef t;
    t = timerStart(50, [&](const TimerEvent& e) {
        ++calls;
        if (e.count == 4) {
            timerCancel(e.source);
            timerCancel(e.source);  // twice is harmless
        }
    }, 0);
    // 5000 ms would hold 100 periods of 50, so a total of 4 shows that the cancel took effect at
    // 200 ms.
    h.advance(5000);
    EXPECT_EQ(calls, 4);
    EXPECT_FALSE(timerPending(t));
    timerCancel(t);
    timerCancel(nullptr);

    int other = 0;
    TimerRef u = timerStart(100, [&](const TimerEvent&) { ++other; });
    h.advance(50);
    // Cancelled at 50 ms, before the first call is due at 100.
    timerCancel(u);
    h.advance(500);
    EXPECT_EQ(other, 0);
}

TEST(CoreTransitions, FinishedTransitionLandsExactlyAndCallsBackWithTheObject) {
    Harness h;
    auto r = newRect(stage(), 0, 0, 10, 10);
    std::vector<ObjPtr> completed;
    TweenParams p;
    p.time = 250;
    p.easing = Easing::InOutQuad;
    p.onComplete = [&](const ObjPtr& o) { completed.push_back(o); };
    TransitionRef t = transitionTo(r, TweenProps{.x = 123.456, .rotation = -33.3, .alpha = 0.25}, p);
    h.advance(125);
    EXPECT_GT(r->x, 0);
    EXPECT_LT(r->x, 123.456);
    EXPECT_TRUE(completed.empty());
    EXPECT_TRUE(transitionRunning(t));
    h.advance(1000);
    // Compared exactly, without a tolerance: the end value must be the one given, not the result
    // of an interpolation that may be off in the last bit.
    EXPECT_EQ(r->x, 123.456);
    EXPECT_EQ(r->rotation, -33.3);
    EXPECT_EQ(r->alpha, 0.25);
    EXPECT_EQ(r->y, 0);  // untouched properties stay
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0], r);
    EXPECT_FALSE(transitionRunning(t));
}

struct EaseCase {
    Easing easing;
    double atMs;  // of 600
    double expected;
};

class CoreEasing : public ::testing::TestWithParam<EaseCase> {};

TEST_P(CoreEasing, ValueAtAGivenTime) {
    Harness h;
    auto r = newRect(stage(), 0, 0, 10, 10);
    TweenParams p;
    p.time = 600;
    p.easing = GetParam().easing;
    transitionTo(r, TweenProps{.x = 100}, p);
    h.advance(GetParam().atMs);
    EXPECT_NEAR(r->x, GetParam().expected, 1e-9);
}

// With t as the elapsed share of 600 ms, InOutQuad is 2t² in the first half, so 150 ms gives 2 *
// 0.25² = 0.125, or 12.5. In the second half it is 1 - 2(1 - t)², so 450 ms gives 87.5. OutQuad is
// 1 - (1 - t)², so 150 ms gives 1 - 0.5625, or 43.75.
INSTANTIATE_TEST_SUITE_P(Table, CoreEasing,
                         ::testing::Values(EaseCase{Easing::Linear, 150, 25}, EaseCase{Easing::Linear, 300, 50},
                                           EaseCase{Easing::InOutQuad, 150, 12.5},
                                           EaseCase{Easing::InOutQuad, 300, 50},
                                           EaseCase{Easing::InOutQuad, 450, 87.5},
                                           EaseCase{Easing::OutQuad, 150, 43.75},
                                           EaseCase{Easing::OutQuad, 300, 75}));

TEST(CoreTransitions, CancelFreezesWhereItIsAndCallsNothing) {
    Harness h;
    auto r = newRect(stage(), 0, 0, 10, 10);
    bool called = false;
    TweenParams p;
    p.time = 1000;
    p.onComplete = [&](const ObjPtr&) { called = true; };
    TransitionRef t = transitionTo(r, TweenProps{.x = 100, .yScale = 3}, p);
    h.advance(500);
    transitionCancel(t);
    transitionCancel(t);
    EXPECT_DOUBLE_EQ(r->x, 50);
    // yScale starts at 1, so halfway to 3 is 2.
    EXPECT_DOUBLE_EQ(r->yScale, 2);
    h.advance(2000);
    EXPECT_DOUBLE_EQ(r->x, 50);
    EXPECT_FALSE(called);
    EXPECT_FALSE(transitionRunning(t));
}

TEST(CoreTransitions, FromSetsTheGivenValuesAtOnceAndRunsBack) {
    Harness h;
    auto r = newRect(stage(), 10, 20, 10, 10);
    TweenParams p;
    p.time = 400;
    transitionFrom(r, TweenProps{.x = 300, .alpha = 0}, p);
    EXPECT_DOUBLE_EQ(r->x, 300);
    EXPECT_DOUBLE_EQ(r->alpha, 0);
    h.advance(200);
    // The target is the x the object had before the call, so halfway between 300 and 10 is 155.
    EXPECT_DOUBLE_EQ(r->x, 155);
    h.advance(300);
    EXPECT_EQ(r->x, 10);
    EXPECT_EQ(r->alpha, 1);
    EXPECT_EQ(r->y, 20);
}

TEST(CoreTransitions, DelayStartsFromTheValuesThenAndSeveralRunAtOnce) {
    Harness h;
    auto r = newRect(stage(), 0, 0, 10, 10);
    TweenParams first;
    first.time = 200;
    transitionTo(r, TweenProps{.x = 100}, first);
    TweenParams second;  // chained: starts where the first ended
    second.time = 200;
    second.delay = 200;
    transitionTo(r, TweenProps{.x = 200}, second);
    TweenParams fade;
    fade.time = 400;
    transitionTo(r, TweenProps{.alpha = 0}, fade);
    h.advance(200);
    EXPECT_DOUBLE_EQ(r->x, 100);
    EXPECT_DOUBLE_EQ(r->alpha, 0.5);
    h.advance(100);
    // The second transition reads its start value when its delay ends, where x is 100. Had it read
    // 0 when it was created, x would be 100 here instead of 150.
    EXPECT_DOUBLE_EQ(r->x, 150);
    h.advance(100);
    EXPECT_EQ(r->x, 200);
    EXPECT_EQ(r->alpha, 0);
}

TEST(CoreTransitions, RemovedObjectGetsNothingMoreAndRemovalInCallbacksIsSafe) {
    Harness h;
    auto r = newRect(stage(), 0, 0, 10, 10);
    bool called = false;
    TweenParams p;
    p.time = 500;
    p.onComplete = [&](const ObjPtr&) { called = true; };
    transitionTo(r, TweenProps{.x = 100}, p);
    h.advance(250);
    r->removeSelf();
    h.advance(1000);
    EXPECT_DOUBLE_EQ(r->x, 50);
    EXPECT_FALSE(called);
    transitionTo(r, TweenProps{.x = 0}, p);  // on a removed object: nothing
    h.advance(1000);
    EXPECT_DOUBLE_EQ(r->x, 50);

    // The object removes itself in its own completion and in its own timer.
    std::weak_ptr<DisplayObject> watch;
    {
        auto s = newRect(stage(), 0, 0, 10, 10);
        // The weak pointer does not keep the object alive. Once the block ends and drops s, only
        // the scene and the running transition can still hold it, so expired() below shows that
        // both let go.
        watch = s;
        TweenParams q;
        q.time = 100;
        // The callback uses the object it is handed and captures nothing, so it adds no reference
        // of its own.
        q.onComplete = [](const ObjPtr& o) {
            o->removeSelf();
            o->x = 1;  // still valid here
        };
        transitionTo(s, TweenProps{.y = 10}, q);
    }
    h.advance(200);
    EXPECT_TRUE(watch.expired());
}

TEST(CoreFrames, EnterFrameGetsTheElapsedTimeAfterTheFrameHooks) {
    Harness h;
    std::vector<double> elapsed;
    ListenerId id = addEnterFrame([&](const FrameEvent& e) {
        elapsed.push_back(e.elapsed);
        EXPECT_DOUBLE_EQ(e.time, nowMs());
    });
    h.advance(50);
    ASSERT_EQ(elapsed.size(), 3u);
    for (double e : elapsed) EXPECT_NEAR(e, 1000.0 / 60.0, 1e-9);
    removeEnterFrame(id);
    h.advance(50);
    EXPECT_EQ(elapsed.size(), 3u);
}

TEST(CoreFrames, PostedWorkRunsOnTheMainLoop) {
    Harness h;
    const auto mainThread = std::this_thread::get_id();
    std::vector<int> order;
    std::thread worker([&] {
        // i is captured by value because the loop is over long before the posted work runs.
        for (int i = 0; i < 3; ++i)
            postToMainLoop([&, i] {
                EXPECT_EQ(std::this_thread::get_id(), mainThread);
                order.push_back(i);
            });
    });
    // Joining first guarantees that all three posts are queued. The list is still empty because
    // the work waits for the main loop, which also means order is touched by one thread and needs
    // no lock.
    worker.join();
    EXPECT_TRUE(order.empty());
    // 17 ms is just over one frame of 16.67 ms.
    h.advance(17);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST(CoreRandom, OneSeedableSourceWithBothEndsIncluded) {
    Harness h;
    randomSeed(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(randomInt(1, 1000));
    randomSeed(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(randomInt(1, 1000), first[size_t(i)]);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        const int v = randomInt(-1, 2);
        ASSERT_GE(v, -1);
        ASSERT_LE(v, 2);
        seen.insert(v);
    }
    // The range -1 to 2 holds four values, and 500 draws make it practically certain that each
    // turns up, both ends included.
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(randomInt(5, 5), 5);
}
