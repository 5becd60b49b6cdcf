// A damaged frames file whose records reach the integer limits: the game never crashes, the
// record is named on the console once, and the figure is not drawn.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/sprites.h"
#include "sheet_test_support.h"
#include "sheets/catalogue.h"
#include "sheets/sheet_description.h"
#include "support/trace_queries.h"

namespace wordnauts {
namespace {

// The spider's 24 frames, all showing the whole 189 x 165 picture; frame 5 replaced.
std::string spiderFrames(const std::string& frame5) {
    std::string text = testing::kFramesHeader;
    for (int i = 1; i <= 24; ++i)
        text += "\npavuk-" + std::to_string(i) + (i == 5 ? frame5 : "\t0\t0\t0\t0\t189\t165\t189\t165\t0");
    return text;
}

std::string n(long long v) { return std::to_string(v); }

class SheetAtTheLimits : public ::testing::Test {
protected:
    testing::ScratchEngine engine;
    SheetDescription* pavouk = findSheetDescription("avatarPavouk");

    void SetUp() override {
        // A green picture of the sheet's size.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 189, 165, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 200, 0, 255));
        ASSERT_EQ(IMG_SavePNG(s, (engine.assets.path() + "/avatarPavouk.png").c_str()), 0);
        SDL_FreeSurface(s);
        registrujKatalog();
    }

    // Plays the spider through all its frames, drawing each; the times it was seen green.
    int greenWhilePlaying() {
        plat::FactoryRef factory = plat::newSpriteFactory({"avatarPavouk"});
        plat::SpritePtr spider = factory->newSpriteGroup(plat::stage(), "pavuk");
        spider->x = 300;
        spider->y = 300;
        spider->prepare("pavuk");
        spider->play();
        int green = 0;
        const std::string shot = engine.assets.path() + "/shot.png";
        for (int frame = 0; frame < 30; ++frame) {  // 400 ms of frames and a little more
            engine.harness->advance(1000.0 / 60);
            engine.harness->draw();  // every frame of the figure is drawn once
            if (frame % 4 != 3) continue;  // and one in four looked at, frame 5 first
            EXPECT_TRUE(engine.harness->screenshot(shot));
            SDL_Surface* raw = IMG_Load(shot.c_str());
            SDL_Surface* px = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
            const auto* p = static_cast<const Uint8*>(px->pixels) + 300 * px->pitch + 300 * 4;
            green += p[1] > 150 && p[0] < 50;
            SDL_FreeSurface(px);
            SDL_FreeSurface(raw);
        }
        factory->dispose();
        return green;
    }
};

TEST_F(SheetAtTheLimits, RecordsOutsideTheirPictureOrFrameAreRefusedOnceAndNothingCrashes) {
    struct Case {
        const char* what;
        std::string frame5;  // offsetX offsetY regionX regionY regionW regionH sourceW sourceH trimmed
        const char* line;    // the console line that names it
    };
    const long long kMax = INT_MAX, kMin = INT_MIN;
    const std::vector<Case> cases = {
        // Regions: checked against the picture they are cut from.
        {"region x at the limit", "\t0\t0\t" + n(kMax) + "\t0\t1\t1\t189\t165\t1", "lies outside its 189 x 165 picture"},
        {"region end past the limit", "\t0\t0\t" + n(kMax - 1) + "\t0\t2\t2\t189\t165\t1",
         "lies outside its 189 x 165 picture"},
        {"region y and height at the limit", "\t0\t0\t0\t" + n(kMax) + "\t1\t" + n(kMax) + "\t189\t165\t1",
         "picture outside the untrimmed frame"},
        {"region x at the lower limit", "\t0\t0\t" + n(kMin) + "\t0\t2\t2\t189\t165\t1", "bad region"},
        {"one pixel past the picture", "\t0\t0\t1\t0\t189\t165\t189\t165\t0", "lies outside its 189 x 165 picture"},
        // Offsets: checked against the untrimmed frame.
        {"offset x at the limit", "\t" + n(kMax) + "\t0\t0\t0\t1\t1\t189\t165\t1", "picture outside the untrimmed frame"},
        {"offset y near the limit", "\t0\t" + n(kMax - 5) + "\t0\t0\t1\t10\t189\t165\t1",
         "picture outside the untrimmed frame"},
        {"offset and width both at the limit", "\t" + n(kMax) + "\t0\t0\t0\t" + n(kMax) + "\t1\t189\t165\t1",
         "picture outside the untrimmed frame"},
        {"offset at the lower limit", "\t" + n(kMin) + "\t0\t0\t0\t1\t1\t189\t165\t1", "picture outside the untrimmed frame"},
        {"past the integer range", "\t0\t0\t2147483648\t0\t1\t1\t189\t165\t1", "is no whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine.assets.write("avatarPavouk.frames.tsv", spiderFrames(c.frame5));
        const std::size_t mark = testing::traceMark();
        EXPECT_EQ(greenWhilePlaying(), 0);  // not one frame of it drawn
        const auto named = testing::consoleLinesWith(c.line, mark);
        EXPECT_EQ(named.size(), 1u);
        const auto aboutTheSheet = testing::consoleLinesWith("avatarPavouk", mark);
        EXPECT_EQ(aboutTheSheet.size(), 1u) << (aboutTheSheet.empty() ? "" : aboutTheSheet[0]);
    }
    // The same sheet with a sound frame 5 draws every frame, quietly.
    engine.assets.write("avatarPavouk.frames.tsv", spiderFrames("\t0\t0\t0\t0\t189\t165\t189\t165\t0"));
    const std::size_t mark = testing::traceMark();
    EXPECT_EQ(greenWhilePlaying(), 7);
    EXPECT_TRUE(testing::consoleLinesWith("avatarPavouk", mark).empty());
}

}  // namespace
}  // namespace wordnauts
