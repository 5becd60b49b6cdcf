// Offscreen drawing: screenshots, the missing-picture placeholder, masks, textures, ZoomStretch.
#include <gtest/gtest.h>

#include "core_pictures.h"
#include "platform/harness.h"

using namespace plat;
using coretest::Picture;
using coretest::Rgba;

namespace {

std::string shotPath(const coretest::TempAssets& a, const char* name) { return a.path(name); }

}  // namespace

// Builds a scene over a blue background and samples points just inside and just outside each
// shape, so that a wrong position, size or reference point changes a colour.
TEST(CoreRender, ScreenshotShowsPicturesShapesAndTextInPlace) {
    coretest::TempAssets assets;
    ASSERT_TRUE(coretest::writePng(assets.path("red.png"), 8, 8, {255, 0, 0, 255}));
    Harness h(assets.options());
    newRect(stage(), 0, 0, 1024, 600)->fill = {0, 0, 1, 1};
    auto g = newGroup(stage());
    g->x = 200;
    g->y = 100;
    auto pic = newImage(g, "red.png", 100, 50);  // drawn at the asked size, not its own 8 x 8
    // The centre of the picture sits on the group's origin at (200, 100). Doubled in width it
    // reaches 100 to each side and 25 up and down: x 100 to 300, y 75 to 125.
    pic->setReferencePoint(RefPoint::Center);
    pic->xScale = 2;
    auto half = newRect(stage(), 600, 300, 100, 100);
    half->fill = {0, 1, 0, 1};
    half->alpha = 0.5;
    newCircle(stage(), 850, 450, 40)->fill = {1, 1, 0, 1};
    newText(stage(), "the", 400, 450, Font::Bold, 60, {1, 1, 0, 1});

    const std::string file = shotPath(assets, "shot.png");
    ASSERT_TRUE(h.screenshot(file));
    Picture shot(file);
    ASSERT_TRUE(shot.ok());
    EXPECT_EQ(shot.width(), 1024);
    EXPECT_EQ(shot.height(), 600);
    EXPECT_TRUE(coretest::near(shot.at(5, 5), {0, 0, 255, 255}));
    EXPECT_TRUE(coretest::near(shot.at(105, 80), {255, 0, 0, 255}));  // picture spans x 100..300
    EXPECT_TRUE(coretest::near(shot.at(295, 120), {255, 0, 0, 255}));
    EXPECT_TRUE(coretest::near(shot.at(305, 100), {0, 0, 255, 255}));
    // Alpha 0.5 mixes equal parts of green and blue, about 127 each. The wider tolerance absorbs
    // rounding in the blend.
    EXPECT_TRUE(coretest::near(shot.at(650, 350), {0, 128, 127, 255}, 12));  // half green over blue
    EXPECT_TRUE(coretest::near(shot.at(850, 450), {255, 255, 0, 255}));
    // 38 across and 38 up is about 54 from the centre, outside the radius of 40 but still inside
    // the square around the circle. A circle drawn as a square would fail here.
    EXPECT_TRUE(coretest::near(shot.at(850 - 38, 450 - 38), {0, 0, 255, 255}));  // corner outside
    // Counts matching pixels in the area of the word, because the exact shape of the letters is
    // not fixed. Each true result adds one.
    int yellow = 0;
    for (int y = 450; y < 530; ++y)
        for (int x = 400; x < 520; ++x) yellow += coretest::near(shot.at(x, y), {255, 255, 0, 255}, 20);
    EXPECT_GT(yellow, 200);  // the text's strokes, in its colour
}

TEST(CoreRender, NegativeScaleMirrorsAndTurnsAboutTheReferencePoint) {
    coretest::TempAssets assets;
    // Only the left 10 of 20 columns are opaque, which makes it possible to tell a mirrored or
    // turned picture from an upright one.
    ASSERT_TRUE(coretest::writePng(assets.path("half.png"), 20, 10, {255, 0, 0, 255}, 10));  // left half red
    Harness h(assets.options());
    // With the default reference point, x is the left edge. Mirroring about it turns the red half,
    // 0 to 50 from that edge, into x 450 to 500, so 475 is red and 425 shows the black background.
    auto mirrored = newImage(stage(), "half.png", 100, 50);
    mirrored->x = 500;
    mirrored->xScale = -1;  // spans 400..500, its left half now on the right
    auto turned = newImage(stage(), "half.png", 100, 50);
    turned->setReferencePoint(RefPoint::Center);
    turned->x = 200;
    turned->y = 300;
    // Turned about its centre at (200, 300), the picture spans y 250 to 350. Red fills the upper
    // half down to 300, so y 270 is red and y 330 is background.
    turned->rotation = 90;  // its left half now on top
    const std::string file = assets.path("mirror.png");
    ASSERT_TRUE(h.screenshot(file));
    Picture shot(file);
    ASSERT_TRUE(shot.ok());
    EXPECT_TRUE(coretest::near(shot.at(475, 25), {255, 0, 0, 255}));
    EXPECT_TRUE(coretest::near(shot.at(425, 25), {0, 0, 0, 255}));
    EXPECT_TRUE(coretest::near(shot.at(200, 270), {255, 0, 0, 255}));
    EXPECT_TRUE(coretest::near(shot.at(200, 330), {0, 0, 0, 255}));
}

TEST(CoreRender, MissingPictureIsNamedOnTheConsoleAndDrawnAsAPlaceholder) {
    coretest::TempAssets assets;
    Harness h(assets.options());
    auto img = newImage(stage(), "nowhere.png", 64, 48);
    img->x = 100;
    img->y = 100;
    // The file name and the assets folder must stand in the same entry, so that one console line
    // says what was missing and where it was looked for.
    bool named = false;
    for (const auto& e : traceEntries())
        named = named || (e.text.find("nowhere.png") != std::string::npos &&
                          e.text.find(assets.dir.string()) != std::string::npos);
    EXPECT_TRUE(named);
    // The layout keeps the size asked for, since there is no file to take one from.
    EXPECT_DOUBLE_EQ(img->contentWidth(), 64);
    const std::string file = assets.path("missing.png");
    ASSERT_TRUE(h.screenshot(file));
    Picture shot(file);
    ASSERT_TRUE(shot.ok());
    // The placeholder covers 64 x 48 = 3072 pixels, and each colour must fill more than a third of
    // them. Black is also the background, so it is the magenta count that proves something was
    // drawn.
    int magenta = 0, black = 0;
    for (int y = 100; y < 148; ++y)
        for (int x = 100; x < 164; ++x) {
            magenta += coretest::near(shot.at(x, y), {255, 0, 255, 255});
            black += coretest::near(shot.at(x, y), {0, 0, 0, 255});
        }
    EXPECT_GT(magenta, 64 * 48 / 3);
    EXPECT_GT(black, 64 * 48 / 3);
    // The picture ends at x 164 and y 148; these two points lie just past its right and bottom
    // edges.
    EXPECT_TRUE(coretest::near(shot.at(170, 120), {0, 0, 0, 255}));  // nothing beyond its size
    EXPECT_TRUE(coretest::near(shot.at(120, 155), {0, 0, 0, 255}));
    EXPECT_FALSE(h.findPicture("nowhere.png").empty());
}

TEST(CoreRender, MaskLetsThroughOnlyItsOpaquePixels) {
    coretest::TempAssets assets;
    // A 10 x 10 ring: opaque border two pixels wide around a transparent middle.
    {
        SDL_Surface* ring = SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(ring, nullptr);
        SDL_FillRect(ring, nullptr, SDL_MapRGBA(ring->format, 255, 255, 255, 255));
        // Pixels 2 to 7 on each axis are cleared, leaving two opaque pixels on every side.
        SDL_Rect hole{2, 2, 6, 6};
        SDL_FillRect(ring, &hole, SDL_MapRGBA(ring->format, 0, 0, 0, 0));
        ASSERT_EQ(IMG_SavePNG(ring, assets.path("ring.png").c_str()), 0);
        SDL_FreeSurface(ring);
    }
    Harness h(assets.options());
    newRect(stage(), 0, 0, 1024, 600)->fill = {0, 0, 1, 1};
    auto g = newGroup(stage());
    // Mask positions are in the group's own units and give the centre of the mask: 100 + 50 puts
    // it at stage x 150.
    g->x = 100;
    newRect(g, 0, 0, 400, 400)->fill = {1, 0, 0, 1};
    auto glass = newRect(g, 0, 0, 10, 100);  // half see-through, over the red
    glass->fill = {0, 1, 0, 1};
    glass->alpha = 0.5;
    // Each pixel of the ring becomes 10 units, so the border is 20 wide and the hole spans x 120
    // to 180 and y 20 to 80 on the stage.
    g->setMask("ring.png", 100, 100);  // the ring spans x 100..200, y 0..100 on the stage
    g->maskX = 50;
    g->maskY = 50;
    const std::string file = assets.path("mask.png");
    ASSERT_TRUE(h.screenshot(file));
    Picture shot(file);
    ASSERT_TRUE(shot.ok());
    EXPECT_TRUE(coretest::near(shot.at(150, 10), {255, 0, 0, 255}));   // border
    EXPECT_TRUE(coretest::near(shot.at(190, 50), {255, 0, 0, 255}));
    EXPECT_TRUE(coretest::near(shot.at(150, 50), {0, 0, 255, 255}));   // the hole shows what is below
    EXPECT_TRUE(coretest::near(shot.at(250, 50), {0, 0, 255, 255}));   // beyond the mask
    EXPECT_TRUE(coretest::near(shot.at(150, 150), {0, 0, 255, 255}));
    // Inside the left border, where the group's own blending of green over red must come through
    // unchanged.
    EXPECT_TRUE(coretest::near(shot.at(105, 50), {128, 127, 0, 255}, 12));  // half green over red

    // Turned with its group, the mask turns too: the border now lies left of x = 100.
    g->rotation = 90;
    ASSERT_TRUE(h.screenshot(file));
    Picture turned(file);
    // The quarter turn about the group's origin at (100, 0) takes a local point (x, y) to stage
    // (100 - y, x). The ring now covers x 0 to 100, so (10, 10) is border, (50, 50) is hole and
    // the former border at (150, 10) shows blue again.
    EXPECT_TRUE(coretest::near(turned.at(10, 10), {255, 0, 0, 255}));
    EXPECT_TRUE(coretest::near(turned.at(50, 50), {0, 0, 255, 255}));
    EXPECT_TRUE(coretest::near(turned.at(150, 10), {0, 0, 255, 255}));
}

TEST(CoreRender, TextureMemoryIsCountedAndUnusedTexturesReleased) {
    coretest::TempAssets assets;
    ASSERT_TRUE(coretest::writePng(assets.path("a.png"), 32, 16, {1, 2, 3, 255}));
    ASSERT_TRUE(coretest::writePng(assets.path("b.png"), 8, 8, {1, 2, 3, 255}));
    Harness h(assets.options());
    EXPECT_EQ(textureMemoryBytes(), 0u);
    auto a1 = newImage(stage(), "a.png", 10, 10);
    auto a2 = newImage(stage(), "a.png", 20, 20);  // one texture for both
    auto b = newImage(stage(), "b.png", 10, 10);
    // Counted at the size of the files and not at the drawn size: 32 * 16 * 4 + 8 * 8 * 4 = 2304
    // bytes, with the shared picture counted once.
    EXPECT_EQ(textureMemoryBytes(), 32u * 16 * 4 + 8 * 8 * 4);
    a1->removeSelf();
    collectGarbage();
    EXPECT_EQ(textureMemoryBytes(), 32u * 16 * 4 + 8 * 8 * 4);  // a2 still shows it
    // The variables a1 and a2 still hold their objects. Being off the stage is what frees the
    // texture, not the end of the last pointer.
    a2->removeSelf();
    collectGarbage();
    EXPECT_EQ(textureMemoryBytes(), 8u * 8 * 4);
    stage()->removeAll();
    collectGarbage();
    EXPECT_EQ(textureMemoryBytes(), 0u);
}

// A window size, a point in window pixels, and the layout point it must map to.
struct StretchCase {
    int winW, winH;
    double px, py, lx, ly;
};

class CoreZoomStretch : public ::testing::TestWithParam<StretchCase> {};

TEST_P(CoreZoomStretch, WindowPointsMapBackToLayoutUnitsPerAxis) {
    Harness h;
    const auto& c = GetParam();
    double lx = 0, ly = 0;
    // Each axis is scaled by itself, with no bars and no common factor: x * 1024 / winW and y *
    // 600 / winH. In the 800 x 800 window, (800, 400) gives (1024, 300).
    windowToLayout(c.px, c.py, c.winW, c.winH, lx, ly);
    EXPECT_DOUBLE_EQ(lx, c.lx);
    EXPECT_DOUBLE_EQ(ly, c.ly);
}

INSTANTIATE_TEST_SUITE_P(Windows, CoreZoomStretch,
                         ::testing::Values(StretchCase{1024, 600, 512, 300, 512, 300},
                                           StretchCase{2048, 600, 512, 300, 256, 300},  // wide: x only
                                           StretchCase{1024, 1200, 100, 1200, 100, 600},  // tall: y only
                                           StretchCase{800, 800, 800, 400, 1024, 300},   // square
                                           StretchCase{1920, 1080, 0, 0, 0, 0}));
