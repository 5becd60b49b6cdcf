// Scene graph: child order, reference points under scale and rotation, bounds, text sizes.
#include <gtest/gtest.h>

#include "platform/harness.h"

using namespace plat;

namespace {

// Builds small trees of groups, rectangles, images and texts on the stage and checks what they
// report after being moved, scaled, turned or removed. Each test makes its own Harness first and
// then hangs objects on stage(). Expected boxes are in stage coordinates and go through
// expectBounds, which allows 1e-9 per edge because a rotation leaves rounding residue that an
// exact comparison would reject. Sizes come in two kinds: plain width and height before the
// object's own scale, and content sizes with the scale of the object and its parents applied.
void expectBounds(const Bounds& b, double x0, double y0, double x1, double y1) {
    EXPECT_NEAR(b.xMin, x0, 1e-9);
    EXPECT_NEAR(b.yMin, y0, 1e-9);
    EXPECT_NEAR(b.xMax, x1, 1e-9);
    EXPECT_NEAR(b.yMax, y1, 1e-9);
}

}  // namespace

TEST(CoreScene, ChildOrderInsertAgainInsertAtAndRemoval) {
    Harness h;
    auto g = newGroup(stage());
    auto a = newRect(g, 0, 0, 10, 10), b = newRect(g, 0, 0, 10, 10), c = newRect(g, 0, 0, 10, 10);
    ASSERT_EQ(g->numChildren(), 3u);
    g->insert(a);  // again: to the top
    EXPECT_EQ(g->child(0), b);
    EXPECT_EQ(g->child(1), c);
    EXPECT_EQ(g->child(2), a);
    EXPECT_EQ(g->numChildren(), 3u);
    g->insertAt(0, a);
    EXPECT_EQ(g->child(0), a);
    EXPECT_EQ(g->child(3), nullptr);
    // The list is a, b, c here. Taking b out leaves a, c, so the clamped insert gives a, c, b and
    // b ends at index 2.
    g->insertAt(99, b);  // clamped to the end
    EXPECT_EQ(g->child(2), b);

    auto other = newGroup(stage());
    other->insert(c);  // moving keeps one parent
    EXPECT_EQ(c->parent(), other.get());
    EXPECT_EQ(g->numChildren(), 2u);

    g->removeAll();
    EXPECT_EQ(g->numChildren(), 0u);
    EXPECT_TRUE(a->isRemoved());
    EXPECT_TRUE(b->isRemoved());
    EXPECT_EQ(a->parent(), nullptr);
    g->insert(a);  // a removed object stays removed; calls on it do nothing
    EXPECT_EQ(g->numChildren(), 0u);
    a->removeSelf();
    // c moved to the other group before removeAll, so it was not among the children which that
    // call removed.
    EXPECT_FALSE(c->isRemoved());
}

TEST(CoreScene, RemovingAGroupRemovesItsWholeSubtree) {
    Harness h;
    auto outer = newGroup(stage());
    auto inner = newGroup(outer);
    auto leaf = newRect(inner, 0, 0, 5, 5);
    outer->removeSelf();
    EXPECT_TRUE(outer->isRemoved());
    EXPECT_TRUE(inner->isRemoved());
    EXPECT_TRUE(leaf->isRemoved());
    EXPECT_EQ(stage()->numChildren(), 0u);
}

struct RefCase {
    const char* name;
    RefPoint ref;
    double x, y, xScale, yScale, rotation;
    Bounds expected;
};

class CoreReferencePoint : public ::testing::TestWithParam<RefCase> {};

TEST_P(CoreReferencePoint, PositionScaleAndRotationReferToIt) {
    Harness h;
    const RefCase& c = GetParam();
    auto img = newImage(stage(), "none.png", 100, 50);
    img->setReferencePoint(c.ref);
    img->x = c.x;
    img->y = c.y;
    img->xScale = c.xScale;
    img->yScale = c.yScale;
    img->rotation = c.rotation;
    expectBounds(img->contentBounds(), c.expected.xMin, c.expected.yMin, c.expected.xMax, c.expected.yMax);
    // Content size ignores rotation, unlike the bounds: CenterTurned90 has a box 50 wide and 100
    // high while contentWidth stays 100.
    EXPECT_DOUBLE_EQ(img->contentWidth(), 100 * std::abs(c.xScale));
    EXPECT_DOUBLE_EQ(img->contentHeight(), 50 * std::abs(c.yScale));
}

// In CenterScaledAndTurned the half sizes 50 and 25 double to 100 and 50 and the quarter turn
// swaps them, so x is 200 plus or minus 50 and y is 100 plus or minus 100. TopCenterTurned180
// flips a picture hanging from y 10 to 60 up to -40 to 10. The name field becomes part of the test
// name, so gtest needs it unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoreReferencePoint,
    ::testing::Values(
        RefCase{"TopLeftPlain", RefPoint::TopLeft, 10, 20, 1, 1, 0, {10, 20, 110, 70}},
        RefCase{"TopLeftScaled", RefPoint::TopLeft, 10, 20, 2, 0.5, 0, {10, 20, 210, 45}},
        // Clockwise: the right edge swings down, the picture hangs left of its corner.
        RefCase{"TopLeftTurned90", RefPoint::TopLeft, 0, 0, 1, 1, 90, {-50, 0, 0, 100}},
        RefCase{"CenterScaled", RefPoint::Center, 200, 100, 2, 1, 0, {100, 75, 300, 125}},
        RefCase{"CenterTurned90", RefPoint::Center, 200, 100, 1, 1, 90, {175, 50, 225, 150}},
        RefCase{"CenterScaledAndTurned", RefPoint::Center, 200, 100, 2, 2, 90, {150, 0, 250, 200}},
        RefCase{"TopCenterScaled", RefPoint::TopCenter, 300, 10, 2, 1, 0, {200, 10, 400, 60}},
        RefCase{"TopCenterTurned180", RefPoint::TopCenter, 300, 10, 1, 1, 180, {250, -40, 350, 10}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(CoreScene, BoundsFollowEveryParentAndGroupsMeasureTheirChildren) {
    Harness h;
    auto outer = newGroup(stage());
    outer->x = 100;
    outer->xScale = 2;
    auto inner = newGroup(outer);
    inner->y = 50;
    auto r = newRect(inner, 10, 0, 20, 10);
    // x runs from 10 to 30 inside the group; doubled and moved by 100 that is 120 to 160. y is
    // only moved by 50.
    expectBounds(r->contentBounds(), 120, 50, 160, 60);
    EXPECT_DOUBLE_EQ(inner->width(), 20);
    EXPECT_DOUBLE_EQ(outer->contentWidth(), 40);
    expectBounds(outer->contentBounds(), 120, 50, 160, 60);

    // A centred group turns about the middle of its children.
    auto g = newGroup(stage());
    newRect(g, 0, 0, 100, 20);
    g->setReferencePoint(RefPoint::Center);
    g->x = 500;
    g->y = 300;
    g->rotation = 90;
    expectBounds(g->contentBounds(), 490, 250, 510, 350);
}

TEST(CoreScene, StageContentSizeIsTheExtentOfWhatIsDrawn) {
    Harness h;
    EXPECT_DOUBLE_EQ(stageContentWidth(), 1024);
    EXPECT_DOUBLE_EQ(stageContentHeight(), 600);
    auto far = newRect(stage(), 2000, 100, 100, 10);
    // The right edge is 2000 + 100. The bottom edge at 110 lies within the 600 of the empty stage,
    // so the height does not change.
    EXPECT_DOUBLE_EQ(stageContentWidth(), 2100);
    EXPECT_DOUBLE_EQ(stageContentHeight(), 600);
    auto low = newRect(newGroup(stage()), 0, 700, 10, 50);
    EXPECT_DOUBLE_EQ(stageContentHeight(), 750);
    far->isVisible = false;  // not drawn, not counted
    EXPECT_DOUBLE_EQ(stageContentWidth(), 1024);
}

TEST(CoreScene, TextIsMeasuredAtOnceAndFollowsTextAndSize) {
    Harness h;
    auto t = newText(stage(), "cat", 10, 20, Font::Regular, 30);
    const double w3 = t->width();
    EXPECT_GT(w3, 20);
    EXPECT_GT(t->height(), 25);
    t->setText("catcatcat");
    // Three times the letters should be about three times as wide; 2.5 leaves room for rounding.
    EXPECT_GT(t->width(), 2.5 * w3);
    const double h30 = t->height();
    t->setSize(60);
    EXPECT_GT(t->height(), 1.8 * h30);
    auto bold = newText(stage(), "catcatcat", 0, 0, Font::Bold, 60);
    EXPECT_NE(bold->width(), t->width());
    t->xScale = 0.5;
    EXPECT_DOUBLE_EQ(t->contentWidth(), t->width() * 0.5);
    EXPECT_EQ(t->label(), "catcatcat");
}
