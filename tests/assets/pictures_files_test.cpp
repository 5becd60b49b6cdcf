// After the build: the manifest covers the checklist, and every picture it names exists
// with its stated pixel size and file type.
#include "pictures_support.h"
#include "support/drawn_scales.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>

namespace wordnauts::pictures_test {
namespace {

struct ChecklistRow {
    std::string name, kind, width, height;
};
std::vector<ChecklistRow> checklist() {
    std::vector<ChecklistRow> rows;
    for (const auto& r : readTsv(sourcePath("assets/checklist.tsv"), "name\t")) {
        if (r.size() >= 4) rows.push_back({r[0], r[1], r[2], r[3]});
    }
    return rows;
}
bool isFileName(const std::string& name) { return !name.empty() && name[0] != '(' && name[0] != '<'; }

TEST(PicturesManifest, CoversEveryPictureAndSheetOfTheChecklist) {
    std::set<std::string> pictures;
    for (const auto& p : manifestPictures()) pictures.insert(p.name);
    std::set<std::string> sheets;
    for (const auto& r : readTsv(sourcePath("assets/manifest/sheets.tsv"), "description\t")) sheets.insert(r[0] + ".png");

    int pictureRows = 0, sheetRows = 0;
    for (const auto& row : checklist()) {
        if (!isFileName(row.name)) continue;
        if (row.kind == "picture") {
            ++pictureRows;
            EXPECT_TRUE(pictures.count(row.name)) << row.name << " has no manifest entry";
        } else if (row.kind == "sheet") {
            ++sheetRows;
            EXPECT_TRUE(sheets.count(row.name)) << row.name << " has no sheet entry";
        }
    }
    EXPECT_EQ(pictureRows, 506);
    EXPECT_EQ(sheetRows, 61);
}

TEST(PicturesManifest, SizesAreTheChecklistsWhereItStatesThem) {
    std::map<std::string, ManifestPicture> byName;
    for (const auto& p : manifestPictures()) byName[p.name] = p;
    for (const auto& row : checklist()) {
        if (row.kind != "picture" || !byName.count(row.name) || row.width == "?") continue;
        const auto& p = byName[row.name];
        EXPECT_EQ(p.width, std::atoi(row.width.c_str())) << row.name;
        EXPECT_EQ(p.height, std::atoi(row.height.c_str())) << row.name;
    }
}

TEST(PicturesManifest, NamesAreUniqueAndEveryEntryHasAKindAndAPositiveSize) {
    std::set<std::string> seen;
    for (const auto& p : manifestPictures()) {
        EXPECT_TRUE(seen.insert(p.name).second) << "twice: " << p.name;
        EXPECT_FALSE(p.kind.empty()) << p.name;
        EXPECT_GT(p.width, 0) << p.name;
        EXPECT_GT(p.height, 0) << p.name;
    }
}

// Each picture is made at the size it is drawn at (its stated size times its drawn scale),
// and each sheet at its density: nothing decodes bigger than it shows.
TEST(GeneratedPictures, EachExistsAtItsDrawnSizeAndFileType) {
    const auto scales = testing::pictureDrawnScales();
    int checked = 0, smaller = 0;
    for (const auto& p : manifestPictures()) {
        const bool jpeg = p.name.ends_with(".jpg");
        const auto size = jpeg ? jpegSize(assetPath(p.name)) : pngSize(assetPath(p.name));
        ASSERT_TRUE(size.has_value()) << p.name << " is missing or not a " << (jpeg ? "JPEG" : "PNG");
        ASSERT_TRUE(scales.count(p.name)) << p.name;
        const double scale = scales.at(p.name);
        EXPECT_GT(scale, 0) << p.name;
        EXPECT_LE(scale, 1) << p.name << " would be made bigger than stated";
        if (overridden(p.name)) continue;  // an artist's file at whatever size it has
        EXPECT_EQ(*size, (Size{testing::drawnPixels(p.width, scale), testing::drawnPixels(p.height, scale)}))
            << p.name << " at scale " << scale;
        smaller += scale < 1;
        ++checked;
    }
    EXPECT_GE(checked, 507);
    EXPECT_GT(smaller, 250);  // the 0.8 screens' pictures
}

// A sheet's frame records say the density the manifest gives it, and every stored region
// lies within its untrimmed frame at that density (the first frames' pictures are checked
// against their rectangles in pictures_sheets_test).
TEST(GeneratedSheets, EachIsMadeAtItsDrawnDensity) {
    const auto scales = testing::sheetDrawnScales();
    int dense = 0;
    for (const auto& [description, scale] : scales) {
        SCOPED_TRACE(description);
        if (overridden(description + ".frames.tsv")) continue;
        const auto rows = frameRows(description);
        ASSERT_FALSE(rows.empty());
        for (const auto& f : rows) {
            EXPECT_DOUBLE_EQ(f.density, scale) << f.name;
            EXPECT_LE(f.regionW + f.offsetX, testing::drawnPixels(f.sourceW, scale)) << f.name;
            EXPECT_LE(f.regionH + f.offsetY, testing::drawnPixels(f.sourceH, scale)) << f.name;
        }
        dense += scale < 1;
    }
    EXPECT_EQ(scales.at("hra3WinPoklice"), 0.8);
    EXPECT_EQ(scales.at("introOpice"), 1.0);
    EXPECT_GT(dense, 40);
}

TEST(GeneratedPictures, PicturesAreNotBlank) {
    // A drawing primitive that draws nothing would leave a fully clear picture. A picture
    // marked blank=1 (a badge's resting frame that shows nothing) must be clear.
    for (const auto& p : manifestPictures()) {
        const auto px = loadPixels(assetPath(p.name));
        ASSERT_TRUE(px.has_value()) << p.name;
        size_t visible = 0;
        for (auto v : px->argb) visible += (v >> 24) > 16;
        if (p.params.find("blank=1") != std::string::npos) {
            EXPECT_EQ(visible, 0u) << p.name << " should show nothing";
            continue;
        }
        EXPECT_GT(visible, px->argb.size() / 50) << p.name << " is almost empty";
    }
}

// A two-frame control's second frame is its pressed (or other) state: visibly different.
TEST(GeneratedPictures, SecondFramesOfControlsDifferFromFirstFrames) {
    std::set<std::string> names;
    for (const auto& p : manifestPictures()) {
        if (p.params.find("state=") != std::string::npos) names.insert(p.name);
    }
    int pairs = 0;
    for (const auto& name : names) {
        for (const auto& [one, two] : {std::pair{"1.png", "2.png"}, std::pair{"_1.png", "_2.png"}, std::pair{"a.png", "b.png"}}) {
            if (!name.ends_with(one)) continue;
            const std::string other = name.substr(0, name.size() - std::string(one).size()) + two;
            if (!names.count(other)) continue;
            const auto a = loadPixels(assetPath(name));
            const auto b = loadPixels(assetPath(other));
            ASSERT_TRUE(a && b) << name;
            EXPECT_GT(meanDifference(*a, *b), 4.0) << name << " and " << other << " look alike";
            ++pairs;
        }
    }
    EXPECT_GT(pairs, 90);
}

// Screens that follow each other show pictures of their own, so a child sees that the
// screen changed: the main menu and the game selection, game 1 and its win.
TEST(GeneratedPictures, NeighbouringScreensHaveBackgroundsOfTheirOwn) {
    for (const auto& [one, two] : {std::pair{"mainBack.jpg", "gamesBack.jpg"}, std::pair{"hra1Back.jpg", "hra1WinBack.jpg"}}) {
        const auto a = loadPixels(assetPath(one));
        const auto b = loadPixels(assetPath(two));
        ASSERT_TRUE(a && b) << one;
        EXPECT_GT(meanDifference(*a, *b), 15.0) << one << " and " << two << " are one scene";
    }
}

}  // namespace
}  // namespace wordnauts::pictures_test
