// Frame-by-frame picture animation: which frame shows after how many display frames.
#include <gtest/gtest.h>

#include "platform/harness.h"

using namespace plat;

namespace {

// Every frame has its own width and height, so a size read from the animation tells which frame it
// came from.
std::shared_ptr<FrameAnim> threeFrames() {
    return newFrameAnim(stage(), {{"f1.png", 10, 11}, {"f2.png", 20, 21}, {"f3.png", 30, 31}});
}

// Frames shown after each of n display frames.
std::vector<int> shown(Harness& h, const std::shared_ptr<FrameAnim>& a, int n) {
    // Reads after each advance, so the first entry is the state one display frame after the call,
    // not the starting state.
    std::vector<int> out;
    for (int i = 0; i < n; ++i) {
        h.advance(1000.0 / 60.0);
        out.push_back(a->currentFrame());
    }
    return out;
}

}  // namespace

TEST(CoreFrameAnim, PlayForwardStartsAtOneStepsEveryThirdFrameAndHoldsTheLast) {
    Harness h;
    auto a = threeFrames();
    // Moves off frame 1 first, so that the check after playForward proves the jump back.
    a->showFrame(3);
    a->playForward();
    EXPECT_EQ(a->currentFrame(), 1);
    // The picture changes on the 3rd and 6th display frame, every 50 ms. Frame 1 is therefore read
    // only twice, its first display frame having begun before the first read.
    EXPECT_EQ(shown(h, a, 9), (std::vector<int>{1, 1, 2, 2, 2, 3, 3, 3, 3}));
    EXPECT_FALSE(a->isPlaying());
    EXPECT_EQ(shown(h, a, 6), (std::vector<int>(6, 3)));
    a->playForward();  // again: from frame 1, not from where it stands
    EXPECT_EQ(a->currentFrame(), 1);
}

TEST(CoreFrameAnim, PlayBackwardStartsAtTheLastAndHoldsTheFirst) {
    Harness h;
    auto a = threeFrames();
    a->showFrame(1);
    a->playBackward();
    EXPECT_EQ(a->currentFrame(), 3);
    // The same timing in reverse: frame 2 from the 3rd read, frame 1 from the 6th, then no further
    // step.
    EXPECT_EQ(shown(h, a, 12), (std::vector<int>{3, 3, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_FALSE(a->isPlaying());
}

TEST(CoreFrameAnim, LoopWrapsAndShowFrameStops) {
    Harness h;
    auto a = threeFrames();
    a->loop();
    // The 9th read is back at frame 1, so the last frame lasts three display frames like the
    // others and the wrap costs no extra one.
    EXPECT_EQ(shown(h, a, 12), (std::vector<int>{1, 1, 2, 2, 2, 3, 3, 3, 1, 1, 1, 2}));
    a->showFrame(3);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_EQ(shown(h, a, 6), (std::vector<int>(6, 3)));
    a->showFrame(99);  // clamped to the frames it has
    EXPECT_EQ(a->currentFrame(), 3);
}

TEST(CoreFrameAnim, SizeIsThatOfTheCurrentFrameAroundItsReferencePoint) {
    Harness h;
    auto a = threeFrames();
    a->setReferencePoint(RefPoint::Center);
    a->x = 100;
    a->y = 100;
    EXPECT_DOUBLE_EQ(a->width(), 10);
    a->showFrame(2);
    EXPECT_DOUBLE_EQ(a->width(), 20);
    EXPECT_DOUBLE_EQ(a->height(), 21);
    EXPECT_EQ(a->label(), "f2.png");
    const Bounds b = a->contentBounds();
    // Frame 2 is 20 x 21 and centred on (100, 100): the left edge is 100 - 10 = 90 and the bottom
    // edge 100 + 10.5 = 110.5.
    EXPECT_DOUBLE_EQ(b.xMin, 90);
    EXPECT_DOUBLE_EQ(b.yMax, 110.5);
}
