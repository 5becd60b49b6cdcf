/*
 * Feeds the sprite code with sheets built from values and checks which frame shows at a given
 * time, where its pixels land and when a sheet is refused. A test puts descriptions into the
 * fixture's map; making a factory looks them up by name through the catalogue callback, loads them
 * and then yields groups by set name. Time moves only when a test advances the harness or a group,
 * so frame changes can be placed exactly. Positions are checked by drawing the stage and reading
 * back single pixels.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "platform/app.h"
#include "platform/display.h"
#include "platform/sprites.h"
#include "platform/src/core.h"
#include "services_support.h"

namespace {

using plat::FrameRecord;

// A sheet description built from values, counting its loads and destroys.
class FakeDescription : public plat::SheetDescription {
public:
    // The set's name also serves as the name of its only sequence. xRef and yRef count from the
    // centre of the untrimmed frame: -5, -5 on a 10 x 10 frame is its top-left corner. loops is 1
    // for a single run and 0 for an endless one.
    FakeDescription(std::string picture, std::string set, std::vector<FrameRecord> frames, double fps, int loops,
                    double xRef = 0, double yRef = 0)
        : picture_(std::move(picture)), set_(std::move(set)), frames_(std::move(frames)), fps_(fps), loops_(loops),
          xRef_(xRef), yRef_(yRef) {}
    // Builds a new sheet with one set over frames 1 to count. The frame list must not be empty,
    // since the source size is read from its first frame.
    plat::LoadResult load() override {
        ++loads;
        plat::LoadResult r;
        r.sheet = plat::newSpriteSheet(picture_, frames_);
        int count = int(frames_.size());
        auto set = plat::newSpriteSet(r.sheet, 1, count);
        // The length in milliseconds stays a double: 24 frames at 30 give 400, 11 frames at 14
        // give 392.857..., and rounding it would shift the later frames.
        set->addSequence({set_, 1, count, count / fps_ * 500, loops_});
        plat::SetInfo info;
        info.set = set;
        info.xReference = xRef_;
        info.yReference = yRef_;
        info.sourceW = frames_.front().sourceW;
        info.sourceH = frames_.front().sourceH;
        info.frames = frames_;
        info.frameCount = count;
        r.setInfo[set_] = info;
        r.shapes[set_] = {};
        // Kept for destroy(), which disposes of the sheet from the latest load.
        held_ = r.sheet;
        return r;
    }
    void destroy() override {
        ++destroys;
        plat::disposeSheet(held_);
        held_.reset();
    }
    // The catalogue hands out pointers to the objects in the fixture's map, so a test reads these
    // counts there after the factory has used them.
    int loads = 0, destroys = 0;

private:
    std::string picture_, set_;
    std::vector<FrameRecord> frames_;
    double fps_;
    int loops_;
    double xRef_, yRef_;
    plat::SheetRef held_;
};

// Names the frames set-1, set-2 and so on, and gives them all the same untrimmed 1 x 1 region, for
// tests that care about order and time rather than the picture.
std::vector<FrameRecord> plainFrames(const std::string& set, int count) {
    std::vector<FrameRecord> v;
    for (int i = 1; i <= count; ++i) v.push_back({set + "-" + std::to_string(i), 0, 0, 0, 0, 1, 1, 1, 1, false});
    return v;
}

// A 4 x 2 picture: left 2 x 2 red, right 2 x 2 blue.
void writeSheetPicture(const std::string& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect red{0, 0, 2, 2}, blue{2, 0, 2, 2};
    SDL_FillRect(s, &red, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s, &blue, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    SDL_SaveBMP(s, path.c_str());
    SDL_FreeSurface(s);
}

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
// Lets googletest print a colour such as (255,0,0) when an expectation fails. It has to stand in
// Rgb's own namespace to be found.
std::ostream& operator<<(std::ostream& o, const Rgb& c) { return o << "(" << c.r << "," << c.g << "," << c.b << ")"; }

// Draws the stage anew before reading, so a property set just before, such as g->x, is already in
// the pixel without advancing time.
Rgb pixelAt(int x, int y) {
    auto& r = plat::internal::activeRenderer();
    plat::internal::drawStage(r);
    Uint32 px = 0;
    SDL_Rect one{x, y, 1, 1};
    SDL_RenderReadPixels(r.sdl, &one, SDL_PIXELFORMAT_RGBA32, &px, 4);
    // SDL_PIXELFORMAT_RGBA32 means the bytes lie in the order R, G, B, A on any byte order, so
    // they can be indexed directly. Alpha is dropped.
    auto* b = reinterpret_cast<unsigned char*>(&px);
    return {b[0], b[1], b[2]};
}
constexpr Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0};

class SpritesTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeSheetPicture(assets.file("fig.bmp"));
        harness = std::make_unique<plat::Harness>(svc::optionsWithAssets(assets.path()));
        // The map is searched at the time of the call, so add() works after SetUp as long as it
        // comes before newSpriteFactory. An unknown name gives a null pointer.
        plat::registerSheetCatalogue([this](const std::string& name) -> plat::SheetDescription* {
            auto it = descriptions.find(name);
            return it == descriptions.end() ? nullptr : &it->second;
        });
    }
    // The callback holds this fixture's address, so it is replaced by an empty one before the
    // fixture goes.
    void TearDown() override { plat::registerSheetCatalogue({}); }
    // emplace keeps an entry that already exists: adding a name twice leaves the first description
    // in place.
    void add(const std::string& name, FakeDescription d) { descriptions.emplace(name, std::move(d)); }

    // Declared first and so destroyed last: the folder with the picture outlives the harness that
    // uses it.
    svc::TempDir assets;
    std::unique_ptr<plat::Harness> harness;
    std::map<std::string, FakeDescription> descriptions;
};

// Advances a group by hand, without stage or factory, to look 0.0001 ms before and after the start
// of the frames.
TEST_F(SpritesTest, FramesFollowTheUnroundedSequenceLength) {
    struct Case {
        int count;
        double fps;
        double lengthMs;  // count / fps * 500
    };
    // The second case shows rounding: frame 11 starts at 357.143 ms, but with the length rounded
    // to 393 it would start at 357.273, far outside the tolerance.
    for (const Case& c : {Case{24, 30, 400}, Case{11, 14, 392.857142857142857}}) {
        SCOPED_TRACE(c.count);
        FakeDescription d("fig.bmp", "s", plainFrames("s", c.count), c.fps, 1);
        auto sheet = d.load();
        plat::SpriteGroup g({{"s", sheet.setInfo.at("s")}});
        g.prepare("s");
        g.play();
        double step = c.lengthMs / c.count;
        // Time advanced so far. advance() takes a step, not a point in time, so the calls below
        // pass the target minus t.
        double t = 0;
        for (int i = 1; i <= c.count; ++i) {
            // Just before frame i's start the previous frame shows; from its start, frame i.
            if (i > 1) {
                g.advance(step * (i - 1) - 1e-4 - t);
                t = step * (i - 1) - 1e-4;
                EXPECT_EQ(i - 1, g.currentFrame());
            }
            g.advance(step * (i - 1) + 1e-4 - t);
            t = step * (i - 1) + 1e-4;
            EXPECT_EQ(i, g.currentFrame()) << "at " << t;
        }
        // Stops 0.0002 ms short of the end, so the next 0.0003 ms cross it.
        g.advance(c.lengthMs - 2e-4 - t);
        EXPECT_TRUE(g.isPlaying());
        g.advance(3e-4);
        EXPECT_FALSE(g.isPlaying());
        EXPECT_EQ(c.count, g.currentFrame());  // a sequence played once holds its last frame
        g.advance(1000);
        EXPECT_EQ(c.count, g.currentFrame());
    }
}

TEST_F(SpritesTest, PrepareShowsTheFirstFrameStoppedAndPlayRestarts) {
    add("loop", FakeDescription("fig.bmp", "kolo", plainFrames("kolo", 4), 5, 0));  // 4 frames, 400 ms, endless
    auto factory = plat::newSpriteFactory({"loop"});
    auto g = factory->newSpriteGroup(plat::stage(), "kolo");
    g->prepare("kolo");
    EXPECT_EQ(1, g->currentFrame());
    EXPECT_FALSE(g->isPlaying());
    harness->advance(250);
    EXPECT_EQ(1, g->currentFrame());  // prepared, not playing

    g->play();
    // A frame lasts 100 ms here, so 250 ms is the middle of frame 3.
    harness->advance(250);
    EXPECT_EQ(3, g->currentFrame());
    harness->advance(200);  // 450 ms: round again
    EXPECT_EQ(1, g->currentFrame());
    EXPECT_TRUE(g->isPlaying());
    g->play();  // from the first frame again
    EXPECT_EQ(1, g->currentFrame());
    harness->advance(120);
    EXPECT_EQ(2, g->currentFrame());
    // Preparing a running sequence also stops it: the 500 ms that follow change nothing.
    g->prepare("kolo");
    harness->advance(500);
    EXPECT_EQ(1, g->currentFrame());
    EXPECT_FALSE(g->isPlaying());
}

TEST_F(SpritesTest, FactoryListsSetsInLoadingOrderAndDisposesOnce) {
    add("zeta", FakeDescription("fig.bmp", "zetaSet", plainFrames("zetaSet", 2), 12, 1));
    add("alpha", FakeDescription("fig.bmp", "alphaSet", plainFrames("alphaSet", 3), 12, 0));
    // The order is neither alphabetical nor that of the map, so the set names below can only
    // follow this list. The name without a description is reported and skipped, and the one after
    // it still loads.
    auto factory = plat::newSpriteFactory({"zeta", "nosuch", "alpha"});
    EXPECT_TRUE(svc::consoleMentions("nosuch"));
    EXPECT_EQ((std::vector<std::string>{"zetaSet", "alphaSet"}), factory->setNames());
    EXPECT_EQ(1, descriptions.at("zeta").loads);

    // A group over all sets finds a sequence by its name alone, whichever set holds it.
    auto all = factory->newSpriteGroupAll(plat::stage());
    all->prepare("alphaSet");
    EXPECT_EQ("alphaSet", all->sequence());
    all->prepare("zetaSet");
    EXPECT_EQ("zetaSet", all->sequence());

    // An unknown set name yields a usable group without a frame, not a null pointer.
    auto unknown = factory->newSpriteGroup(plat::stage(), "nothing");
    ASSERT_NE(nullptr, unknown);
    EXPECT_EQ(nullptr, unknown->currentRecord());

    factory->dispose();
    factory->dispose();
    EXPECT_TRUE(factory->disposed());
    EXPECT_EQ(1, descriptions.at("zeta").destroys);
    EXPECT_EQ(1, descriptions.at("alpha").destroys);
    // Figures left on screen are harmless after the dispose.
    all->play();
    harness->advance(500);
    EXPECT_EQ(kBlack, pixelAt(0, 0));
}

TEST_F(SpritesTest, TrimmedFramesDrawAtTheirOffsetAroundTheReferencePoint) {
    // 10 x 10 frames; frame 1 is the red square stored at (3, 1), frames 2 and 3 share the blue
    // region, frame 4 is empty. The reference point is the frame's top-left corner.
    std::vector<FrameRecord> frames{
        {"f-1", 3, 1, 0, 0, 2, 2, 10, 10, true},
        {"f-2", 0, 0, 2, 0, 2, 2, 10, 10, true},
        {"f-3", 8, 8, 2, 0, 2, 2, 10, 10, true},
        {"f-4", 0, 0, 0, 0, 1, 1, 10, 10, true},
    };
    add("fig", FakeDescription("fig.bmp", "f", frames, 10, 1, -5, -5));  // 4 frames in 200 ms
    auto factory = plat::newSpriteFactory({"fig"});
    auto g = factory->newSpriteGroup(plat::stage(), "f");
    g->x = 100;
    g->y = 50;
    // The untrimmed width, not the 2 pixels that are stored.
    EXPECT_EQ(10, g->width());
    // The square covers 103 to 104 across and 51 to 52 down: two opposite corners are read, then
    // points just outside it.
    EXPECT_EQ(kRed, pixelAt(103, 51));
    EXPECT_EQ(kRed, pixelAt(104, 52));
    EXPECT_EQ(kBlack, pixelAt(102, 51));
    EXPECT_EQ(kBlack, pixelAt(105, 51));
    EXPECT_EQ(kBlack, pixelAt(103, 53));

    g->play();
    // Frames last 50 ms, so 60 ms falls in frame 2 and the 110 ms reached below in frame 3.
    harness->advance(60);  // frame 2
    EXPECT_EQ(2, g->currentFrame());
    EXPECT_EQ(kBlue, pixelAt(100, 50));
    EXPECT_EQ(kBlack, pixelAt(103, 51));
    harness->advance(50);  // frame 3: the same picture elsewhere
    EXPECT_EQ(3, g->currentFrame());
    EXPECT_EQ(kBlue, pixelAt(108, 58));
    EXPECT_EQ(kBlack, pixelAt(100, 50));

    // Scale works around the reference point (the top-left corner here).
    g->prepare("f");
    // The offset (3, 1) grows to (6, 2) and the square to 4 x 4, so red now covers 106 to 109 and
    // 52 to 55. The point (104, 52), red before, is black.
    g->xScale = g->yScale = 2;
    EXPECT_EQ(kRed, pixelAt(107, 53));
    EXPECT_EQ(kBlack, pixelAt(104, 52));

    // Touches find it where it is drawn: its untrimmed frame, from the reference point on.
    int touches = 0;
    g->setTouchListener([&](plat::TouchEvent&) { return ++touches, true; });
    // The doubled frame spans 100 to 120 and 50 to 70, so this hits its empty part. A tap counts
    // twice, once for its beginning and once for its end.
    harness->tap(118, 68);
    EXPECT_EQ(2, touches);
    harness->tap(95, 45);  // inside a frame centred on (x, y), but not where this one lies
    EXPECT_EQ(2, touches);
    auto b = g->contentBounds();
    EXPECT_DOUBLE_EQ(100, b.xMin);
    EXPECT_DOUBLE_EQ(70, b.yMax);

    factory->dispose();
    EXPECT_EQ(kBlack, pixelAt(107, 53));  // its sheet is gone: the figure disappears
}

TEST_F(SpritesTest, ASheetWithARegionOutsideItsPictureIsNamedOnceAndNeverDrawn) {
    // Frame 1 is sound (red); frame 2 is cut from outside the 4 x 2 picture, as far as an int goes.
    struct Case {
        const char* what;
        int x, y, w, h;
    };
    // Values at which adding x and w as ints would overflow, as in kMax - 1 + 2.
    const int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    const std::vector<Case> cases = {
        {"x at the limit", kMax, 0, 1, 1},        {"end past the limit", kMax - 1, 0, 2, 2},
        {"width at the limit", 0, 0, kMax, 2},     {"both at the limit", kMax, kMax, kMax, kMax},
        {"y at the limit", 0, kMax, 1, 1},         {"x at the lower limit", kMin, 0, 2, 2},
        {"width at the lower limit", 0, 0, kMin, 2}, {"no width", 0, 0, 0, 2},
        {"a pixel past the right", 3, 0, 2, 2},    {"a pixel past the bottom", 0, 1, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Needed because add() would otherwise keep the first case's "bad".
        descriptions.clear();
        add("bad", FakeDescription("fig.bmp", "b",
                                   {{"b-1", 0, 0, 0, 0, 2, 2, 2, 2, false}, {"b-2", 0, 0, c.x, c.y, c.w, c.h, 2, 2, true}},
                                   10, 0, -1, -1));
        // Limits the console search below to the lines of this case.
        const std::size_t mark = wordnauts::testing::traceMark();
        auto factory = plat::newSpriteFactory({"bad"});
        auto g = factory->newSpriteGroup(plat::stage(), "b");
        g->x = 100;
        g->y = 50;
        g->play();
        // The endless sequence has two frames of 50 ms, so four steps show both twice. Frame 1
        // alone would be red at this point, so black means that the whole sheet is refused.
        for (int i = 0; i < 4; ++i) {  // both frames shown in turn
            EXPECT_EQ(kBlack, pixelAt(100, 50));
            harness->advance(50);
        }
        const auto lines = wordnauts::testing::consoleLinesWith("sprite sheet \"fig.bmp\"", mark);
        // One line although the sheet was due to be drawn several times. The assertion also guards
        // the lines[0] below.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("frame \"b-2\""), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("outside its 4 x 2 picture; the sheet is not drawn"), std::string::npos) << lines[0];
        // Disposed of before the next case clears the map that holds its description.
        factory->dispose();
        g->removeSelf();
    }
}

}  // namespace
