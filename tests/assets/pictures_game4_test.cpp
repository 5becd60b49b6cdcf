// Game 4's pictures fit the way the game lays them over one another: a door's word lies under
// the door clip and the marks, and the flip counters carry a white digit.
#include "pictures_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "games/hra4/hra4.h"
#include "games/hra4/hra4_hodnoty.h"
#include "platform/harness.h"
#include "shell/app_main.h"
#include "shell/slova.h"
#include "shell/state.h"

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

// The open doorway as the picture's pixels leave it clear, in the door group's units: the
// columns around the word's centre that are see-through over all the rows of [y0, y1].
struct Doorway {
    double x0 = 0, x1 = 0;
};
Doorway clearDoorway(const Pixels& open, double y0, double y1, double centreX) {
    using namespace hra4hodnoty;
    // The clip is drawn at 0.8 of its stated size with its top-left corner at (10, 10).
    const double unitsPerPxX = kDvereAnimW * 0.8 / open.width, unitsPerPxY = kDvereAnimH * 0.8 / open.height;
    const int row0 = std::max(0, int(std::floor((y0 - kDvereAnimY) / unitsPerPxY)));
    const int row1 = std::min(open.height - 1, int(std::ceil((y1 - kDvereAnimY) / unitsPerPxY)));
    auto columnClear = [&](int col) {
        for (int y = row0; y <= row1; ++y)
            if (open.alpha(col, y) >= 16) return false;
        return true;
    };
    const int middle = int((centreX - kDvereAnimX) / unitsPerPxX);
    if (middle < 0 || middle >= open.width || !columnClear(middle)) return {};
    int left = middle, right = middle;
    while (left > 0 && columnClear(left - 1)) --left;
    while (right + 1 < open.width && columnClear(right + 1)) ++right;
    return {kDvereAnimX + left * unitsPerPxX, kDvereAnimX + (right + 1) * unitsPerPxX};
}

std::string inCase(std::string word, int letterCase) {
    if (letterCase == 3 || (letterCase == 2 && word == "I")) return word;
    for (auto& c : word) c = char(letterCase == 1 ? std::toupper(static_cast<unsigned char>(c)) : std::tolower(static_cast<unsigned char>(c)));
    return word;
}

TEST(Game4Pictures, EveryWordOfTheListReadsWholeInTheOpenDoorway) {
    const auto open = loadPixels(assetPath("hra4DvereAnim9.png"));
    ASSERT_TRUE(open);
    plat::Options options;
    options.headless = true;
    plat::Harness h(options);
    h.start([] { pripravHlavniModul(); });
    int words = 0;
    double narrowest = 1e9;
    for (const auto& row : vestaveneSlova())
        for (const int letterCase : {1, 2, 3}) {
            const std::string word = inCase(row.slovo, letterCase);
            SCOPED_TRACE(word);
            const Hra4Dvere door = buildDoor(1, word);
            const double x = door.skupina->x, y = door.skupina->y;
            const auto b = door.text->contentBounds();
            const Doorway clear = clearDoorway(*open, b.yMin - y, b.yMax - y, (b.xMin + b.xMax) / 2 - x);
            narrowest = std::min(narrowest, clear.x1 - clear.x0);
            EXPECT_GE(b.xMin - x, clear.x0) << "cut on the left; doorway " << clear.x0 << ".." << clear.x1;
            EXPECT_LE(b.xMax - x, clear.x1) << "cut on the right; doorway " << clear.x0 << ".." << clear.x1;
            EXPECT_LE(b.xMax - b.xMin, 138.4);
            door.skupina->removeSelf();
            ++words;
        }
    EXPECT_GT(words, 900);
    // The doorway this measures is the open door's, not the whole clip.
    EXPECT_LT(narrowest, hra4hodnoty::kDvereAnimW * 0.8 - 10);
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
