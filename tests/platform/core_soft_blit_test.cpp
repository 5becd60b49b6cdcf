// The software copy of a picture straight onto the output's pixels: where each texel lands for
// the maps whose nearest texel is not in doubt, that a pixel never depends on the clip or on
// the shortcuts (row runs, the content circle), and the blend in either byte order.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/src/soft_blit.h"

using namespace plat::internal;

namespace {

struct Buffer {
    int w, h;
    Uint32 format;
    std::vector<std::uint32_t> px;
    Buffer(int w_, int h_, Uint32 f, std::uint32_t fill = 0) : w(w_), h(h_), format(f), px(std::size_t(w_ * h_), fill) {}
    PixelView view(const PixelRuns* runs = nullptr) { return {px.data(), w, h, w * 4, format, runs}; }
    std::uint32_t& at(int x, int y) { return px[std::size_t(y * w + x)]; }
};

// Every texel different; alpha 255 unless `holes`, which makes a ring of see-through and
// half-transparent texels.
Buffer pattern(int w, int h, bool holes, Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
    Buffer b(w, h, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t a = 255;
            if (holes) {
                const double dx = x + 0.5 - w / 2.0, dy = y + 0.5 - h / 2.0, r = std::hypot(dx, dy);
                const int block = (x / 10 + y / 10) % 3;
                a = r > w / 2.0 || block == 0 ? 0 : block == 1 ? 128 : 255;
            }
            b.at(x, y) = a << 24 | std::uint32_t(x * 17 % 256) << 16 | std::uint32_t(y * 29 % 256) << 8 |
                         std::uint32_t((x * 3 + y * 7) % 256);
        }
    return b;
}

// The unit square to w x h output pixels at (x, y), turned by deg about its centre, mirrored
// first when `mirror`.
void placed(double x, double y, double w, double h, double deg, bool mirror, double m[6]) {
    const double t = deg * M_PI / 180, c = std::cos(t), s = std::sin(t), f = mirror ? -1 : 1;
    // (u, v) -> centre + R * ((f * (u - 0.5)) * w, (v - 0.5) * h)
    m[0] = c * f * w, m[1] = s * f * w, m[2] = -s * h, m[3] = c * h;
    const double cx = x + w / 2, cy = y + h / 2;
    m[4] = cx - (m[0] + m[2]) / 2, m[5] = cy - (m[1] + m[3]) / 2;
}

const SDL_Color kPlain{255, 255, 255, 255};
const SDL_Rect kAll{0, 0, 1 << 20, 1 << 20};

TEST(SoftBlit, EachTexelLandsWhereTheMapPutsIt) {
    struct Case {
        const char* name;
        double deg;
        bool mirror;
        int scale;
        // Output pixel (x, y) inside the 2*8 x 2*6 box at (3, 2) -> texel of the 8 x 6 picture.
        int (*texelX)(int ox, int oy, int s);
        int (*texelY)(int ox, int oy, int s);
    };
    const Case cases[] = {
        {"own size", 0, false, 1, [](int x, int, int) { return x; }, [](int, int y, int) { return y; }},
        {"twice the size", 0, false, 2, [](int x, int, int s) { return x / s; }, [](int, int y, int s) { return y / s; }},
        {"mirrored", 0, true, 1, [](int x, int, int) { return 7 - x; }, [](int, int y, int) { return y; }},
        {"half turn", 180, false, 1, [](int x, int, int) { return 7 - x; }, [](int, int y, int) { return 5 - y; }},
    };
    const Buffer src = pattern(8, 6, false);
    for (const Case& c : cases) {
        Buffer dst(40, 30, SDL_PIXELFORMAT_ARGB8888, 0xFF000000u);
        Buffer srcCopy = src;
        double m[6];
        placed(3, 2, 8.0 * c.scale, 6.0 * c.scale, c.deg, c.mirror, m);
        ASSERT_TRUE(softBlit(dst.view(), srcCopy.view(), {0, 0, 8, 6}, m, kPlain, true, kAll)) << c.name;
        for (int y = 0; y < dst.h; ++y)
            for (int x = 0; x < dst.w; ++x) {
                const int ox = x - 3, oy = y - 2;
                const bool inside = ox >= 0 && oy >= 0 && ox < 8 * c.scale && oy < 6 * c.scale;
                const std::uint32_t want = inside ? srcCopy.at(c.texelX(ox, oy, c.scale), c.texelY(ox, oy, c.scale)) : 0xFF000000u;
                ASSERT_EQ(dst.at(x, y), want) << c.name << " at " << x << "," << y;
            }
    }
    // A quarter turn of a square: the left column comes out as the top row.
    Buffer sq = pattern(6, 6, false), dst(20, 20, SDL_PIXELFORMAT_ARGB8888, 0xFF000000u);
    double m[6];
    placed(5, 5, 6, 6, 90, false, m);
    ASSERT_TRUE(softBlit(dst.view(), sq.view(), {0, 0, 6, 6}, m, kPlain, true, kAll));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(dst.at(5 + i, 5), sq.at(0, 5 - i)) << i;
}

TEST(SoftBlit, APixelNeverDependsOnTheClipOrOnTheShortcuts) {
    Buffer src = pattern(57, 57, true);
    const PixelRuns runs = pixelFactsOf(src.view()).runs;
    ASSERT_FALSE(runs.runs.empty());
    const double radius = 57 / 2.0 * std::sqrt(2.0);  // a bound, loose or tight, changes nothing
    struct Draw {
        double x, y, w, h, deg;
    };
    const Draw draws[] = {{20, 15, 57, 57, 0}, {18.4, 12.7, 45.6, 45.6, 33}, {10, 9, 70, 52, -71}, {31.5, 20.25, 57, 57, 0}};
    for (const Draw& d : draws) {
        double m[6];
        placed(d.x, d.y, d.w, d.h, d.deg, false, m);
        Buffer whole(110, 90, SDL_PIXELFORMAT_RGB888, 0xFF336699u);
        ASSERT_TRUE(softBlit(whole.view(), src.view(), {0, 0, 57, 57}, m, kPlain, true, kAll));
        // The same draw in 7 x 5 tiles, with the runs and the circle, must match pixel for pixel.
        Buffer tiled(110, 90, SDL_PIXELFORMAT_RGB888, 0xFF336699u);
        const PixelView withRuns = src.view(&runs);
        for (int ty = 0; ty < 90; ty += 5)
            for (int tx = 0; tx < 110; tx += 7)
                ASSERT_TRUE(softBlit(tiled.view(), withRuns, {0, 0, 57, 57}, m, kPlain, true, {tx, ty, 7, 5}, radius));
        int changed = 0;
        for (std::size_t i = 0; i < whole.px.size(); ++i) {
            ASSERT_EQ(whole.px[i], tiled.px[i]) << "draw at " << d.x << "," << d.y << " turned " << d.deg << ", pixel " << i;
            changed += whole.px[i] != 0xFF336699u;
        }
        EXPECT_GT(changed, 1000);  // the picture was drawn at all
    }
}

TEST(SoftBlit, BlendsOverTheOutputInEitherByteOrder) {
    // Half-transparent red over blue; a source in the other byte order than the output.
    for (Uint32 srcFormat : {Uint32(SDL_PIXELFORMAT_ARGB8888), Uint32(SDL_PIXELFORMAT_ABGR8888)}) {
        Buffer src(1, 1, srcFormat);
        src.px[0] = srcFormat == SDL_PIXELFORMAT_ARGB8888 ? 0x80FF0000u : 0x800000FFu;  // red, alpha 128
        Buffer dst(3, 1, SDL_PIXELFORMAT_ARGB8888, 0xFF0000FFu);                           // opaque blue
        double m[6];
        placed(1, 0, 1, 1, 0, false, m);
        ASSERT_TRUE(softBlit(dst.view(), src.view(), {0, 0, 1, 1}, m, kPlain, true, kAll));
        const std::uint32_t p = dst.px[1];
        EXPECT_NEAR(int(p >> 16 & 255), 128, 1);
        EXPECT_EQ(int(p >> 8 & 255), 0);
        EXPECT_NEAR(int(p & 255), 127, 1);
        EXPECT_EQ(p >> 24, 255u);
        EXPECT_EQ(dst.px[0], 0xFF0000FFu);  // nothing outside the picture
        EXPECT_EQ(dst.px[2], 0xFF0000FFu);
        // Tinted to half its green and faded to a quarter: white over black.
        Buffer white(1, 1, srcFormat, 0xFFFFFFFFu), black(1, 1, SDL_PIXELFORMAT_ABGR8888, 0xFF000000u);
        placed(0, 0, 1, 1, 0, false, m);
        ASSERT_TRUE(softBlit(black.view(), white.view(), {0, 0, 1, 1}, m, SDL_Color{255, 128, 255, 64}, true, kAll));
        EXPECT_NEAR(int(black.px[0] & 255), 64, 1);        // red (first byte of ABGR8888)
        EXPECT_NEAR(int(black.px[0] >> 8 & 255), 32, 1);   // green
        EXPECT_NEAR(int(black.px[0] >> 16 & 255), 64, 1);  // blue
    }
    // A copy without blending writes the source as it is, transparent texels included.
    Buffer src = pattern(4, 4, true), dst(4, 4, SDL_PIXELFORMAT_ARGB8888, 0xFF123456u);
    double m[6];
    placed(0, 0, 4, 4, 0, false, m);
    ASSERT_TRUE(softBlit(dst.view(), src.view(), {0, 0, 4, 4}, m, kPlain, false, kAll));
    EXPECT_EQ(dst.px, src.px);
}

// A picture kept packed (only the pixels of its runs) blends exactly as its full pixels do,
// and refuses what needs the pixels between its runs.
TEST(SoftBlit, APackedPictureBlendsAsItsFullPixels) {
    Buffer src = pattern(57, 43, true);
    PixelRuns runs = pixelFactsOf(src.view()).runs;
    ASSERT_FALSE(runs.runs.empty());
    std::vector<std::uint32_t> packed = packRuns(src.view(), runs);
    ASSERT_LT(packed.size(), src.px.size());  // the see-through texels are not kept
    const PixelView kept{packed.data(), 57, 43, 0, SDL_PIXELFORMAT_ARGB8888, &runs, true};
    const PixelView full = src.view(&runs);
    struct Draw {
        double x, y;
        SDL_Rect clip;
    };
    const Draw draws[] = {{10, 7, kAll}, {-20, 30, kAll}, {31.6, -9.3, kAll}, {12, 12, {20, 15, 9, 31}}};
    for (const Draw& d : draws) {
        double m[6];
        placed(d.x, d.y, 57, 43, 0, false, m);
        Buffer a(90, 70, SDL_PIXELFORMAT_RGB888, 0xFF204060u), b = a;
        ASSERT_TRUE(softBlit(a.view(), full, {0, 0, 57, 43}, m, kPlain, true, d.clip));
        ASSERT_TRUE(softBlit(b.view(), kept, {0, 0, 57, 43}, m, kPlain, true, d.clip));
        EXPECT_EQ(a.px, b.px) << "drawn at " << d.x << "," << d.y;
        EXPECT_NE(a.px, Buffer(90, 70, SDL_PIXELFORMAT_RGB888, 0xFF204060u).px);
    }
    // Scaled, turned, or copied without a blend: the pixels between the runs are needed.
    Buffer out(90, 70, SDL_PIXELFORMAT_RGB888, 0xFF204060u);
    const Buffer untouched = out;
    double m[6];
    placed(5, 5, 70, 50, 0, false, m);
    EXPECT_FALSE(softBlit(out.view(), kept, {0, 0, 57, 43}, m, kPlain, true, kAll));
    placed(5, 5, 57, 43, 30, false, m);
    EXPECT_FALSE(softBlit(out.view(), kept, {0, 0, 57, 43}, m, kPlain, true, kAll));
    placed(5, 5, 57, 43, 0, false, m);
    EXPECT_FALSE(softBlit(out.view(), kept, {0, 0, 57, 43}, m, kPlain, false, kAll));
    EXPECT_EQ(out.px, untouched.px);
    // Unpacked again, the picture is its full pixels, see-through texels as nothing.
    Buffer back(57, 43, SDL_PIXELFORMAT_ARGB8888, 0);
    unpackRuns(packed.data(), runs, back.view());
    for (std::size_t i = 0; i < src.px.size(); ++i) ASSERT_EQ(back.px[i], (src.px[i] >> 24) ? src.px[i] : 0u) << i;
}

// A turned copy leaves out exactly the pixels that a later upright copy's opaque texels
// overwrite: once both are drawn, the output is the one drawn without the shortcut.
TEST(SoftBlit, ATurnedCopyLeavesOutOnlyWhatALaterCopyHides) {
    Buffer wheel = pattern(60, 60, true);
    const PixelRuns wheelRuns = pixelFactsOf(wheel.view()).runs;
    // Long opaque stretches with a half-transparent band between them and see-through ends.
    Buffer cover = pattern(70, 30, false);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 70; ++x) {
            const std::uint32_t a = x < 3 || x >= 67 ? 0 : x / 10 == 3 ? 128 : 255;
            cover.at(x, y) = (cover.at(x, y) & 0x00FFFFFFu) | a << 24;
        }
    const PixelRuns coverRuns = pixelFactsOf(cover.view()).runs;
    for (double deg : {17.0, 90.0, -133.0}) {
        double turned[6], upright[6];
        placed(20.3, 14.6, 60, 60, deg, false, turned);
        placed(31, 40, 70, 30, 0, false, upright);
        std::vector<Cover> covers(1);
        covers[0].src = cover.view(&coverRuns);
        covers[0].srcRect = {0, 0, 70, 30};
        std::copy(upright, upright + 6, covers[0].map);
        const std::uint32_t kMark = 0xFF010203u;
        Buffer plain(120, 100, SDL_PIXELFORMAT_RGB888, kMark), skipped = plain;
        ASSERT_TRUE(softBlit(plain.view(), wheel.view(&wheelRuns), {0, 0, 60, 60}, turned, kPlain, true, kAll, 40));
        ASSERT_TRUE(softBlit(skipped.view(), wheel.view(&wheelRuns), {0, 0, 60, 60}, turned, kPlain, true, kAll, 40,
                             &covers));
        // Left out: only pixels under an opaque texel of the cover, and some of them.
        int left = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 120; ++x) {
                const std::size_t i = std::size_t(y * 120 + x);
                if (skipped.px[i] == plain.px[i]) continue;
                ASSERT_EQ(skipped.px[i], kMark) << deg << ": pixel " << x << "," << y;
                const int cx = x - 31, cy = y - 40;
                ASSERT_TRUE(cx >= 0 && cy >= 0 && cx < 70 && cy < 30) << deg << ": pixel " << x << "," << y;
                ASSERT_EQ(cover.at(cx, cy) >> 24, 255u) << deg << ": pixel " << x << "," << y;
                ++left;
            }
        EXPECT_GT(left, 100) << deg;
        // With the cover drawn over both, nothing tells them apart.
        ASSERT_TRUE(softBlit(plain.view(), cover.view(&coverRuns), {0, 0, 70, 30}, upright, kPlain, true, kAll));
        ASSERT_TRUE(softBlit(skipped.view(), cover.view(&coverRuns), {0, 0, 70, 30}, upright, kPlain, true, kAll));
        EXPECT_EQ(plain.px, skipped.px) << deg;
    }
}

// Every partly transparent texel over every kind of output pixel: each colour is
// round(s * a / 255) + round(o * (255 - a) / 255), held at 255, and the alpha a + round(oa *
// (255 - a) / 255).
TEST(SoftBlit, APartlyTransparentTexelBlendsByTheRoundedProducts) {
    auto part = [](std::uint32_t x, std::uint32_t m) { return (x * m + 127) / 255; };  // round(x * m / 255)
    const std::uint32_t colours[] = {0x000000u, 0xFFFFFFu, 0x80FF01u, 0x13579Bu, 0xFE02C8u};
    const std::uint32_t below[] = {0xFF000000u, 0xFFFFFFFFu, 0x7F3399CCu, 0x00FEFEFEu, 0xFF0180FFu};
    double m[6];
    placed(0, 0, 1, 1, 0, false, m);
    for (std::uint32_t a = 1; a < 255; ++a)
        for (std::uint32_t c : colours)
            for (std::uint32_t o : below) {
                Buffer src(1, 1, SDL_PIXELFORMAT_ARGB8888, a << 24 | c), dst(1, 1, SDL_PIXELFORMAT_ARGB8888, o);
                ASSERT_TRUE(softBlit(dst.view(), src.view(), {0, 0, 1, 1}, m, kPlain, true, kAll));
                std::uint32_t want = 0;
                for (int shift : {0, 8, 16}) {
                    const std::uint32_t v = part(c >> shift & 255, a) + part(o >> shift & 255, 255 - a);
                    want |= std::min(v, 255u) << shift;
                }
                want |= std::min(a + part(o >> 24, 255 - a), 255u) << 24;
                ASSERT_EQ(dst.px[0], want) << "alpha " << a << ", colour " << c << " over " << o;
            }
}

TEST(SoftBlit, RefusesWhatItCannotDraw) {
    Buffer src = pattern(4, 4, false), dst(8, 8, SDL_PIXELFORMAT_ARGB8888);
    double m[6];
    placed(0, 0, 4, 4, 0, false, m);
    Buffer rgb565(8, 8, SDL_PIXELFORMAT_RGB565);
    EXPECT_FALSE(softBlit(rgb565.view(), src.view(), {0, 0, 4, 4}, m, kPlain, true, kAll));
    EXPECT_FALSE(softBlit(dst.view(), src.view(), {2, 2, 4, 4}, m, kPlain, true, kAll));  // beyond the picture
    const double flat[6] = {4, 0, 8, 0, 0, 0};                                             // no area
    EXPECT_FALSE(softBlit(dst.view(), src.view(), {0, 0, 4, 4}, flat, kPlain, true, kAll));
    EXPECT_TRUE(std::all_of(dst.px.begin(), dst.px.end(), [](std::uint32_t p) { return p == 0; }));
}

}  // namespace
