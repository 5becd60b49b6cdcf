// Frames drawn only where the scene changed must match a full redraw of the same scene, pixel
// for pixel, whatever moves, turns, fades, scales, appears or goes.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core_pictures.h"
#include "platform/harness.h"
#include "platform/src/core.h"

using namespace plat;

namespace {

// A picture with detail everywhere (and a soft, partly transparent border when `soft`), so a
// copy sampled or clipped a pixel off shows.
bool writePattern(const std::string& path, int w, int h, int seed, bool soft) {
    // RGBA32 names a byte order, so the four bytes written below are red, green, blue and alpha on
    // any machine. Rows are found through the pitch because SDL may pad them beyond w * 4.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < w; ++x) {
            Uint8* p = row + x * 4;
            p[0] = Uint8((x * 7 + seed * 40) & 255);
            p[1] = Uint8((y * 11 + seed * 90) & 255);
            p[2] = Uint8(((x ^ y) * 5 + seed) & 255);
            // Distance to the nearest border, 0 on the outermost pixels. A soft picture gets alpha
            // 0, 30, 60 and so on up to 210 at distance 7, then 255 from distance 8 inwards.
            const int edge = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y));
            p[3] = soft ? Uint8(edge >= 8 ? 255 : edge * 30) : 255;
        }
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// Copies the whole output as one packed block, top row first. The pitch passed to SDL is exactly w
// * 4, so pixel (x, y) sits at index y * w + x and two results can be compared element by element.
std::vector<Uint32> readOutput(internal::Renderer& r) {
    SDL_RenderFlush(r.sdl);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r.sdl, &w, &h);
    std::vector<Uint32> px(std::size_t(w) * std::size_t(h));
    SDL_RenderReadPixels(r.sdl, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4);
    return px;
}

// Each test gets its own pictures and its own engine. Tests draw through internal::drawStage
// directly, so they see both the pixels and the list of damaged rectangles behind them.
class CoreDamage : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(writePattern(assets.path("back.png"), 1024, 600, 1, false));
        ASSERT_TRUE(writePattern(assets.path("piece.png"), 90, 70, 2, true));
        ASSERT_TRUE(writePattern(assets.path("frame1.png"), 40, 40, 3, true));
        ASSERT_TRUE(writePattern(assets.path("frame2.png"), 50, 30, 4, true));
        // Only the left 60 of the 100 columns are opaque, so as a mask this picture shows what
        // lies under its left part and hides the rest.
        ASSERT_TRUE(coretest::writePng(assets.path("ring.png"), 100, 100, {255, 255, 255, 255}, 60));
        // Comes last, once the pictures are on disk in the folder that the options name.
        harness = std::make_unique<Harness>(assets.options());
    }

    // Draws the frame by its damaged rectangles, then whole, and compares the two.
    void compareFrame(int frame) {
        // Order matters here: the damaged draw must come first and be read back before the full
        // redraw, which writes over the same output. Reading after both draws would compare the
        // full redraw with itself.
        auto& r = internal::activeRenderer();
        const bool drawn = internal::drawStage(r);
        if (drawn) {
            long long px = 0;
            for (const SDL_Rect& d : r.damage) px += (long long)d.w * d.h;
            // A frame counts as partial when its rectangles add up to less than half of the 1024 x
            // 600 output, that is below 307200 pixels.
            if (px < 1024LL * 600 / 2) ++partialFrames;
        } else {
            ++emptyFrames;
        }
        const std::vector<Uint32> damaged = readOutput(r);
        internal::drawStage(r, true);
        const std::vector<Uint32> whole = readOutput(r);
        // Checked before the loop, which indexes both vectors with the size of one.
        ASSERT_EQ(damaged.size(), whole.size());
        for (std::size_t i = 0; i < whole.size(); ++i)
            if (damaged[i] != whole[i]) {
                // FAIL only leaves this function, so the caller has to check HasFatalFailure
                // itself. The position is worked out for an output 1024 wide: index 2058 is
                // reported as (10, 2).
                FAIL() << "frame " << frame << ": stale pixel at (" << i % 1024 << ", " << i / 1024 << ")";
            }
    }

    // Declared before the harness so that it is destroyed after it: the engine is gone before its
    // assets folder is deleted.
    coretest::TempAssets assets;
    std::unique_ptr<Harness> harness;
    int partialFrames = 0, emptyFrames = 0;
};

// Puts one object of each kind of change on the stage, then compares every frame while they move
// over one another. The opaque background covers the whole output, so a place that was not redrawn
// keeps old pixels and shows up as a difference.
TEST_F(CoreDamage, EveryFrameDrawnByDamagedRectsMatchesAFullRedraw) {
    newImage(stage(), "back.png", 1024, 600);
    auto sign = newImage(stage(), "piece.png", 230, 150);  // still, scaled, crossed by the mover
    sign->x = 250, sign->y = 150;
    auto layer = newGroup(stage());

    auto mover = newImage(layer, "piece.png", 90, 70);
    // Fractional positions make the edges fall between pixels, where rounding a damaged rectangle
    // the wrong way would leave a stale line.
    mover->x = 40.3, mover->y = 50.6;
    auto turner = newImage(layer, "piece.png", 90, 70);
    turner->setReferencePoint(RefPoint::Center);
    turner->x = 400, turner->y = 300;
    auto fader = newImage(layer, "piece.png", 90, 70);
    fader->x = 600, fader->y = 100;
    auto grower = newImage(layer, "piece.png", 60, 50);  // drawn smaller than the picture: scaled
    grower->x = 700, grower->y = 400;
    auto mirrored = newImage(layer, "piece.png", 90, 70);
    mirrored->setReferencePoint(RefPoint::Center);
    mirrored->x = 200, mirrored->y = 450;
    mirrored->xScale = -1;
    auto anim = newFrameAnim(layer, {{"frame1.png", 40, 40}, {"frame2.png", 50, 30}});
    anim->x = 820, anim->y = 60;
    anim->loop();
    auto label = newText(layer, "one", 100, 300, Font::Bold, 30, {1, 1, 0, 1});
    auto dot = newCircle(layer, 500, 500, 25);
    dot->fill = {0.2, 0.9, 0.4, 0.7};
    auto masked = newGroup(stage());
    // The mask is centred on (900, 500) and spans x 850 to 950. With 60 of 100 columns opaque, it
    // lets through x 850 to 910.
    masked->setMask("ring.png", 100, 100);
    masked->maskX = 900, masked->maskY = 500;
    auto inside = newRect(masked, 850, 450, 40, 40);
    inside->fill = {1, 0, 0, 1};

    TweenParams slow;
    // 1500 ms is 90 display frames, so the tweens end inside the 110-frame loop and its last
    // frames run without them.
    slow.time = 1500;
    transitionTo(mover, TweenProps{.x = 640.0, .y = 380.0}, slow);
    transitionTo(turner, TweenProps{.rotation = 400.0}, slow);
    transitionTo(fader, TweenProps{.alpha = 0.0}, slow);
    transitionTo(grower, TweenProps{.xScale = 2.3, .yScale = 1.7}, slow);
    transitionTo(mirrored, TweenProps{.x = 260.0, .rotation = -50.0}, slow);
    transitionTo(dot, TweenProps{.x = 300.0, .y = 120.0}, slow);

    // Kept outside the loop because the picture added in frame 20 is removed in frame 35.
    ObjPtr appeared;
    for (int f = 0; f < 110; ++f) {
        if (f == 10) label->setText("two words");
        if (f == 20) {
            auto a = newImage(layer, "piece.png", 90, 70);
            a->x = 150, a->y = 150;
            appeared = a;
        }
        if (f == 35) appeared->removeSelf();
        if (f == 40) layer->insertAt(0, turner);  // to the bottom, under the others
        if (f == 45) layer->insert(turner);       // and back on top
        if (f == 50) mover->isVisible = false;
        if (f == 56) mover->isVisible = true;
        // Ten steps of 7 take the square from x 850 to 920. It starts fully inside the open part
        // of the mask and ends fully past its edge at 910.
        if (f >= 60 && f < 70) inside->x += 7;    // moves under the mask
        if (f == 75) masked->rotation = 20;
        if (f == 80) dot->removeSelf();
        // The changes above are made first, so this step and the comparison after it cover them in
        // the same frame.
        harness->advance(1000.0 / 60.0);
        compareFrame(f);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(partialFrames, 50);  // most frames redrew only part of the output
    // Once the motion is over (the frame animation has been stopped), frames draw nothing.
    anim->stop();
    // Two frames follow the stop because the first may still have a last change to draw. The count
    // runs over the whole test, so one empty frame anywhere is enough.
    harness->advance(1000.0 / 60.0);
    compareFrame(110);
    harness->advance(1000.0 / 60.0);
    compareFrame(111);
    EXPECT_GE(emptyFrames, 1);
}

TEST_F(CoreDamage, AFrameWhereNothingChangedDrawsNothing) {
    newImage(stage(), "back.png", 1024, 600);
    auto piece = newImage(stage(), "piece.png", 90, 70);
    auto& r = internal::activeRenderer();
    // The first draw has the new objects to paint. The second follows with no change in between,
    // and after that time passes without changing anything; neither may count as damage.
    EXPECT_TRUE(internal::drawStage(r));
    EXPECT_FALSE(internal::drawStage(r));
    harness->advance(1000.0 / 60.0);
    EXPECT_FALSE(internal::drawStage(r));

    piece->x = 300;  // old place and new place, nothing else
    ASSERT_TRUE(internal::drawStage(r));
    long long px = 0;
    for (const SDL_Rect& d : r.damage) px += (long long)d.w * d.h;
    // The jump of 300 is wider than the picture, so the old and new places do not overlap: at
    // least 2 * 90 * 70 = 12600 pixels. The upper limit of 24000 leaves room for a margin around
    // each, yet is far below the 614400 of a full frame.
    EXPECT_GE(px, 2LL * 90 * 70);
    EXPECT_LT(px, 3LL * 100 * 80);
}

TEST_F(CoreDamage, PicturesOfALeftSceneAreReleasedSoonAfter) {
    auto piece = newImage(stage(), "piece.png", 90, 70);
    newImage(stage(), "frame1.png", 40, 40);
    const std::size_t both = textureMemoryBytes();
    // Four bytes for each pixel of the files: 25200 for the piece and 6400 for the frame, 31600
    // together.
    EXPECT_EQ(both, 90u * 70 * 4 + 40 * 40 * 4);
    piece->removeSelf();
    // No explicit collection is asked for: passing time alone must release the picture. It is
    // still held 500 ms after its removal and gone by 1100 ms.
    harness->advance(500);
    EXPECT_EQ(textureMemoryBytes(), both);  // a picture shown again at once is not decoded again
    harness->advance(600);
    EXPECT_EQ(textureMemoryBytes(), 40u * 40 * 4);
}

}  // namespace
