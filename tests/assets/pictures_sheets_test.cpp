// After the build: every sheet picture and its frame records obey the sheet rules and
// match the catalogue.
#include "pictures_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <tuple>

#include "support/drawn_scales.h"
#include "support/frame_record_checks.h"

namespace wordnauts::pictures_test {
namespace {

constexpr const char* kHeader = "name\toffsetX\toffsetY\tregionX\tregionY\tregionW\tregionH\tsourceW\tsourceH\ttrimmed";

using Region = std::tuple<int, int, int, int>;

double densityOf(const std::string& description) {
    static const auto scales = testing::sheetDrawnScales();
    auto it = scales.find(description);
    return it == scales.end() ? 1 : it->second;
}

// A box in layout units; -1 leaves a value open.
struct Box {
    int x, y, w, h;
};
// Whether the stored picture of a frame covers the box at the sheet's density: exactly at
// density 1, each edge within a pixel below it (an edge falls between pixels there).
bool storedAt(const FrameRow& f, const Box& b, double density) {
    const double slack = density < 1 ? 1 : 0;
    auto near = [&](double pixels, double units) { return std::abs(pixels - units * density) <= slack; };
    bool ok = true;
    if (b.x >= 0) ok = ok && near(f.offsetX, b.x) && near(f.offsetY, b.y);
    if (b.w >= 0 && b.x >= 0) ok = ok && near(f.offsetX + f.regionW, b.x + b.w) && near(f.offsetY + f.regionH, b.y + b.h);
    if (b.w >= 0 && b.x < 0) ok = ok && std::abs(f.regionW - b.w * density) <= 2 * slack &&
                                  std::abs(f.regionH - b.h * density) <= 2 * slack;
    return ok;
}

}  // namespace

// Test names and failure messages show a description by its name.
void PrintTo(const CatalogueRow& row, std::ostream* os) { *os << row.name; }

namespace {
Region regionOf(const FrameRow& f) { return {f.regionX, f.regionY, f.regionW, f.regionH}; }

class EverySheet : public ::testing::TestWithParam<CatalogueRow> {};

TEST_P(EverySheet, RecordsMatchTheCatalogueAndTheRules) {
    const CatalogueRow& d = GetParam();
    std::string header;
    const auto rows = frameRows(d.name, &header);
    const double density = densityOf(d.name);
    EXPECT_EQ(header, std::string(kHeader) + (density != 1 ? "\tdensity" : ""));
    ASSERT_EQ(static_cast<int>(rows.size()), d.frames);
    const auto sheet = pngSize(assetPath(d.name + ".png"));
    ASSERT_TRUE(sheet.has_value()) << d.name << ".png";
    for (size_t i = 0; i < rows.size(); ++i) {
        const FrameRow& f = rows[i];
        SCOPED_TRACE(f.name);
        testing::expectRecordFitsItsFrame(f, d.set + "-" + std::to_string(i + 1), d.sourceW, d.sourceH, density);
        EXPECT_LE(f.regionX + f.regionW, sheet->width);
        EXPECT_LE(f.regionY + f.regionH, sheet->height);
    }
}

// The stored pictures: trimmed tight (each edge of a drawn region holds a drawn pixel),
// stored once (no two regions hold the same picture), never overlapping, and moving (a
// sheet holds more than one picture).
TEST_P(EverySheet, StoredPicturesAreTrimmedUniqueAndMove) {
    const CatalogueRow& d = GetParam();
    const auto rows = frameRows(d.name);
    const auto sheet = loadPixels(assetPath(d.name + ".png"));
    ASSERT_TRUE(sheet.has_value());
    std::set<Region> regions;
    for (const auto& f : rows) regions.insert(regionOf(f));
    EXPECT_GE(regions.size(), 2u) << d.name << " does not move";

    std::vector<Region> list(regions.begin(), regions.end());
    for (size_t i = 0; i < list.size(); ++i) {
        const auto [x, y, w, h] = list[i];
        if (x + w > sheet->width || y + h > sheet->height) continue;  // reported by the other test
        if (w == 1 && h == 1 && sheet->alpha(x, y) == 0) continue;    // an empty frame
        bool top = false, bottom = false, left = false, right = false;
        for (int k = 0; k < w; ++k) {
            top |= sheet->alpha(x + k, y) > 0;
            bottom |= sheet->alpha(x + k, y + h - 1) > 0;
        }
        for (int k = 0; k < h; ++k) {
            left |= sheet->alpha(x, y + k) > 0;
            right |= sheet->alpha(x + w - 1, y + k) > 0;
        }
        EXPECT_TRUE(top && bottom && left && right) << d.name << ": region " << x << "," << y << " is not trimmed";
        for (size_t j = i + 1; j < list.size(); ++j) {
            const auto [x2, y2, w2, h2] = list[j];
            const bool apart = x + w <= x2 || x2 + w2 <= x || y + h <= y2 || y2 + h2 <= y;
            EXPECT_TRUE(apart) << d.name << ": regions overlap";
            if (w != w2 || h != h2 || x2 + w2 > sheet->width || y2 + h2 > sheet->height) continue;
            bool same = true;
            for (int yy = 0; yy < h && same; ++yy) {
                for (int xx = 0; xx < w && same; ++xx) same = sheet->at(x + xx, y + yy) == sheet->at(x2 + xx, y2 + yy);
            }
            EXPECT_FALSE(same) << d.name << ": one picture stored twice";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EverySheet, ::testing::ValuesIn(catalogue()),
                         [](const ::testing::TestParamInfo<CatalogueRow>& row) {
                             std::string n = row.param.name;
                             for (auto& c : n) {
                                 if (c == '@') c = '_';
                             }
                             return n;
                         });

TEST(SheetFirstFrames, EqualTheRectangleExceptTheNamedOnes) {
    // Offsets and sizes of the first frames that are not the rectangle, in layout units.
    // The game selection's top-row figures are drawn lower in their frames to stay on screen.
    const std::map<std::string, Box> exceptions = {
        {"hra1Alien14", {3, 34, -1, -1}},
        {"hra1Alien6", {15, 1, -1, -1}},
        {"hra1OpakJiskry@2", {-1, -1, 305, 206}},
        {"inGame1", {16, 36, 196, 220}},
        {"inGame2", {16, 50, 191, 213}},
        {"inGame3", {9, 15, 244, 207}},
    };
    for (const auto& d : catalogue()) {
        const auto rows = frameRows(d.name);
        ASSERT_FALSE(rows.empty()) << d.name;
        const FrameRow& f = rows.front();
        const double density = densityOf(d.name);
        const Box rect{d.rectX, d.rectY, d.rectW, d.rectH};
        auto it = exceptions.find(d.name);
        if (it == exceptions.end()) {
            EXPECT_TRUE(storedAt(f, rect, density))
                << d.name << ": first frame at " << f.offsetX << "," << f.offsetY << " " << f.regionW << "x"
                << f.regionH << " pixels, density " << density;
            continue;
        }
        EXPECT_TRUE(storedAt(f, it->second, density)) << d.name;
        EXPECT_FALSE(storedAt(f, rect, density)) << d.name;
    }
}

// The game selection centres a tile's figure (scale 0.8) on the tile picture (297 x 305 at
// 0.8) and lowers it by 45 plus a step per tile; the top row of tiles stands at y 2. No frame
// of those figures may draw above the screen's top edge.
TEST(SheetFrames, TopRowTileFiguresStayOnTheScreen) {
    constexpr double kScale = 0.8, kTileHeight = 305 * 0.8, kTileY = 2, kLowered = 45;
    const std::pair<const char*, double> topRow[] = {{"inGame1", 15}, {"inGame2", 10}, {"inGame3", 5}};
    for (const auto& [name, step] : topRow) {
        const auto rows = frameRows(name);
        ASSERT_FALSE(rows.empty()) << name;
        for (const auto& f : rows) {
            const double figureH = f.sourceH * kScale;
            const double centreY = kTileY + (kTileHeight - figureH) / 2 + kLowered + step;
            EXPECT_GE(centreY - figureH / 2 + f.offsetY / f.density * kScale, 0.0) << f.name << " reaches above the screen";
        }
    }
}

TEST(SheetFrames, EmptyFramesAreOnePixelAtTheOrigin) {
    const std::map<std::string, std::set<int>> empty = {
        {"hra3Komin", {1, 2}}, {"hra3LevaTrubka", {1, 24}}, {"hra3Vyboj", {1, 14}}};
    for (const auto& [name, frames] : empty) {
        const auto rows = frameRows(name);
        ASSERT_FALSE(rows.empty()) << name;
        for (size_t i = 0; i < rows.size(); ++i) {
            const FrameRow& f = rows[i];
            const bool isEmpty = f.offsetX == 0 && f.offsetY == 0 && f.regionW == 1 && f.regionH == 1;
            EXPECT_EQ(isEmpty, frames.count(static_cast<int>(i) + 1) == 1) << f.name;
        }
    }
}

TEST(SheetFrames, RecurringPicturesOfAlien14ShareTheirRegions) {
    const auto rows = frameRows("hra1Alien14");
    ASSERT_EQ(rows.size(), 28u);
    auto frame = [&](int n) { return regionOf(rows[static_cast<size_t>(n - 1)]); };
    for (int n = 5; n <= 9; ++n) EXPECT_EQ(frame(n), frame(4)) << n;
    EXPECT_EQ(frame(10), frame(3));
    EXPECT_EQ(frame(11), frame(2));
    EXPECT_EQ(frame(12), frame(1));
    for (int n = 13; n <= 28; ++n) EXPECT_EQ(frame(n), frame(1)) << n;
    EXPECT_NE(frame(2), frame(1));
    EXPECT_NE(frame(3), frame(2));
    EXPECT_NE(frame(4), frame(3));
}

// A figure cut by its frame shows its fill colour on the frame's edge; one drawn whole ends
// in its dark outline there.
TEST(SheetFrames, AlienFiguresEndInTheirOutlineAtEveryEdgeOfEveryFrame) {
    for (const auto& d : catalogue()) {
        if (d.name.rfind("hra1Alien", 0) != 0 && d.name.rfind("mainAlien", 0) != 0) continue;
        const auto sheet = loadPixels(assetPath(d.name + ".png"));
        ASSERT_TRUE(sheet.has_value()) << d.name;
        std::set<Region> seen;
        for (const FrameRow& f : frameRows(d.name)) {
            if (!seen.insert(regionOf(f)).second) continue;
            int cut = 0;
            auto look = [&](int x, int y) {
                const std::uint32_t p = sheet->at(f.regionX + x, f.regionY + y);
                const int brightest = std::max({(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF});
                if (sheet->alpha(f.regionX + x, f.regionY + y) >= 192 && brightest >= 110) ++cut;
            };
            for (int x = 0; x < f.regionW; ++x) {
                look(x, 0);
                look(x, f.regionH - 1);
            }
            for (int y = 0; y < f.regionH; ++y) {
                look(0, y);
                look(f.regionW - 1, y);
            }
            EXPECT_EQ(cut, 0) << f.name << ": fill colour on the edge of the frame's drawing";
        }
    }
}

}  // namespace
}  // namespace wordnauts::pictures_test
