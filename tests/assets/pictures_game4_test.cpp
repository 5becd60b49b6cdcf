// Game 4's pictures fit the way the game lays them over one another: a door's word lies under
// the door clip and the marks, and the flip counters carry a white digit.
#include "pictures_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace wordnauts::pictures_test {
namespace {

struct Area {
    int x0, y0, x1, y1;
};

// How many pixels of the area are at least this opaque, and how many clearer.
struct Count {
    int opaque = 0, clear = 0;
};
// An area in a picture's stated units as the whole pixels inside it: the picture is made at
// the size it is drawn at, which may be smaller than stated.
Area inPixels(const Pixels& p, const std::string& name, Area a) {
    const ManifestPicture stated = manifestPicture(name);
    const double sx = stated.width > 0 ? double(p.width) / stated.width : 1;
    const double sy = stated.height > 0 ? double(p.height) / stated.height : 1;
    return {int(std::ceil(a.x0 * sx)), int(std::ceil(a.y0 * sy)), int(std::floor(a.x1 * sx)), int(std::floor(a.y1 * sy))};
}

Count countAlpha(const Pixels& p, Area a, int threshold) {
    Count c;
    for (int y = a.y0; y < a.y1; ++y)
        for (int x = a.x0; x < a.x1; ++x) (p.alpha(x, y) >= threshold ? c.opaque : c.clear)++;
    return c;
}

double meanLuma(const Pixels& p, Area a) {
    double sum = 0;
    int n = 0;
    for (int y = a.y0; y < a.y1; ++y)
        for (int x = a.x0; x < a.x1; ++x) {
            const auto v = p.at(x, y);
            const double r = (v >> 16) & 0xff, g = (v >> 8) & 0xff, b = v & 0xff;
            sum += 0.299 * r + 0.587 * g + 0.114 * b;
            ++n;
        }
    return sum / n;
}

// The word stands centred on the door's back (79.2, 62.4 in the door group); the clip lies at
// (10, 10) at 0.8, so in its stated units the word's band is about x 25..146, y 45..86.
constexpr Area kWordInClip{25, 45, 146, 86};

TEST(Game4Pictures, ShutDoorHidesTheWordAndTheOpenDoorShowsIt) {
    const auto shut = loadPixels(assetPath("hra4DvereAnim1.png"));
    const auto open = loadPixels(assetPath("hra4DvereAnim9.png"));
    ASSERT_TRUE(shut && open);
    const Count s = countAlpha(*shut, inPixels(*shut, "hra4DvereAnim1.png", kWordInClip), 250);
    EXPECT_EQ(s.clear, 0) << "the shut door lets the word through";
    const Count o = countAlpha(*open, inPixels(*open, "hra4DvereAnim9.png", kWordInClip), 16);
    EXPECT_EQ(o.opaque, 0) << "the open door still covers the word";
    // Half-way, part of the doorway is clear.
    const auto half = loadPixels(assetPath("hra4DvereAnim5.png"));
    ASSERT_TRUE(half);
    const Count h = countAlpha(*half, inPixels(*half, "hra4DvereAnim5.png", kWordInClip), 16);
    EXPECT_GT(h.clear, 0);
    EXPECT_GT(h.opaque, 0);
}

TEST(Game4Pictures, DoorMarksLeaveTheWordReadable) {
    // A mark is centred over the door group, so its middle lies over the word.
    for (const char* name : {"hra4DvereAno.png", "hra4DvereNe.png"}) {
        SCOPED_TRACE(name);
        const auto p = loadPixels(assetPath(name));
        ASSERT_TRUE(p);
        const Count middle = countAlpha(*p, inPixels(*p, name, {22, 52, 152, 88}), 16);
        EXPECT_EQ(middle.opaque, 0);
        const Count whole = countAlpha(*p, {0, 0, p->width, p->height}, 128);
        EXPECT_GT(whole.opaque, p->width * p->height / 10) << "the mark is hardly there";
    }
}

TEST(Game4Pictures, FlipCounterFacesAreDarkUnderTheirWhiteDigit) {
    for (int frame = 1; frame <= 8; ++frame) {
        const std::string name = "hra4Citac" + std::to_string(frame) + ".png";
        SCOPED_TRACE(name);
        const auto p = loadPixels(assetPath(name));
        ASSERT_TRUE(p);
        // The digit's middle: the top leaf always, the bottom one at rest.
        EXPECT_LT(meanLuma(*p, inPixels(*p, name, {12, 8, 38, 20})), 110.0);
        if (frame == 1 || frame == 8) {
            EXPECT_LT(meanLuma(*p, inPixels(*p, name, {12, 28, 38, 40})), 110.0);
        }
    }
}

}  // namespace
}  // namespace wordnauts::pictures_test
