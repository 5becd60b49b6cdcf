// A sheet made at fewer pixels than its layout size draws where and as big as one made at one
// pixel per unit: its frame records carry the density and the sprite maps pixels to units.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/display.h"
#include "platform/sprites.h"
#include "sheet_test_support.h"
#include "sheets/sheet_description.h"

namespace wordnauts {
namespace {

// One 50 x 24 frame whose drawing fills the box (10, 5) 30 x 15: the left half red, the right
// half blue. The reference point is the frame's centre.
constexpr SheetValues kPlain{"hustotaJedna", "hustota", 1, 12, 1, 0, 0, 50, 24, 10, 5, 30, 15};
constexpr SheetValues kDense{"hustotaOsm", "hustota", 1, 12, 1, 0, 0, 50, 24, 10, 5, 30, 15};

// A w x h picture, left half red and right half blue, saved as a PNG.
void writeHalves(const std::string& path, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    SDL_Rect red{0, 0, w / 2, h}, blue{w / 2, 0, w - w / 2, h};
    SDL_FillRect(s, &red, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s, &blue, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

struct Box {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;  // x1, y1 exclusive
    int redRight = -1;                                  // one past the last red column
    bool operator==(const Box&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Box& b) {
    return o << "(" << b.x0 << "," << b.y0 << ")-(" << b.x1 << "," << b.y1 << ") red to " << b.redRight;
}

// Where red and blue were drawn in a screenshot on black.
Box drawnBox(const std::string& png) {
    Box b;
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) {
        ADD_FAILURE() << "cannot read " << png;
        return b;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            const Uint8 r = row[4 * x], blue = row[4 * x + 2];
            if (r < 128 && blue < 128) continue;
            b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
            b.x1 = std::max(b.x1, x + 1), b.y1 = std::max(b.y1, y + 1);
            if (r >= 128) b.redRight = std::max(b.redRight, x + 1);
        }
    }
    SDL_FreeSurface(s);
    return b;
}

class SheetDensity : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string& dir = engine.assets.path();
        // At one pixel per unit: the 30 x 15 drawing stored at (10, 5) of the frame.
        writeHalves(dir + "/hustotaJedna.png", 30, 15);
        engine.assets.write("hustotaJedna.frames.tsv", std::string(testing::kFramesHeader) +
                                                           "\nhustota-1\t10\t5\t0\t0\t30\t15\t50\t24\t1\n");
        // At 0.8: 24 x 12 pixels stored at (8, 4) of the 40 x 19 pixel frame.
        writeHalves(dir + "/hustotaOsm.png", 24, 12);
        engine.assets.write("hustotaOsm.frames.tsv", std::string(testing::kFramesHeader) +
                                                         "\tdensity\nhustota-1\t8\t4\t0\t0\t24\t12\t50\t24\t1\t0.8\n");
        plat::registerSheetCatalogue([this](const std::string& name) -> plat::SheetDescription* {
            auto it = descriptions.find(name);
            return it == descriptions.end() ? nullptr : &it->second;
        });
    }
    void TearDown() override { plat::registerSheetCatalogue({}); }

    // The figure of one description at (200, 100), scaled, on a black screen.
    Box shot(const char* description, double scale, plat::Bounds* bounds) {
        plat::FactoryRef factory;
        plat::SpritePtr figure;
        engine.harness->start([&] {
            plat::stage()->removeAll();
            plat::newRect(plat::stage(), 0, 0, plat::kLayoutWidth, plat::kLayoutHeight)->fill = {0, 0, 0, 1};
            factory = plat::newSpriteFactory({description});
            figure = factory->newSpriteGroup(plat::stage(), "hustota");
            figure->x = 200;
            figure->y = 100;
            figure->xScale = figure->yScale = scale;
        });
        if (!figure) {
            ADD_FAILURE() << description << " gave no figure";
            return {};
        }
        *bounds = figure->contentBounds();
        const std::string png = engine.assets.path() + "/" + description + "-shot.png";
        EXPECT_TRUE(engine.harness->screenshot(png));
        const Box b = drawnBox(png);
        figure->removeSelf();
        factory->dispose();
        return b;
    }

    testing::ScratchEngine engine;
    std::map<std::string, SheetDescription> descriptions{{"hustotaJedna", SheetDescription(kPlain)},
                                                         {"hustotaOsm", SheetDescription(kDense)}};
};

TEST_F(SheetDensity, ADenseSheetDrawsAtTheLayoutBoundsOfAFullOne) {
    for (double scale : {1.0, 2.0}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        plat::Bounds plainBounds, denseBounds;
        const Box plain = shot("hustotaJedna", scale, &plainBounds);
        const Box dense = shot("hustotaOsm", scale, &denseBounds);
        // The frame is centred on (200, 100): its top-left is (175, 88) at scale 1, and the
        // drawing lies 10, 5 into it, 30 x 15 big, red up to its middle.
        const int left = int(200 - 25 * scale + 10 * scale), top = int(100 - 12 * scale + 5 * scale);
        const Box expected{left, top, left + int(30 * scale), top + int(15 * scale), left + int(15 * scale)};
        EXPECT_EQ(plain, expected);
        EXPECT_EQ(dense, expected);
        // Hit tests and layout see the same untrimmed frame.
        EXPECT_DOUBLE_EQ(denseBounds.xMin, plainBounds.xMin);
        EXPECT_DOUBLE_EQ(denseBounds.yMin, plainBounds.yMin);
        EXPECT_DOUBLE_EQ(denseBounds.xMax, plainBounds.xMax);
        EXPECT_DOUBLE_EQ(denseBounds.yMax, plainBounds.yMax);
    }
}

}  // namespace
}  // namespace wordnauts
