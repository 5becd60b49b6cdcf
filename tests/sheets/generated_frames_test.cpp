// The frames files that the asset generator writes beside the sheet pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "expected_sheets.h"
#include "sheets/frame_records.h"
#include "support/drawn_scales.h"
#include "support/frame_record_checks.h"

namespace wordnauts {
namespace {

using testing::ExpectedSheet;
using testing::kExpectedSheets;

// Reads the frames files that the generator left in the build's assets folder and holds them
// against kExpectedSheets, so the generator must have run before these tests. generatedRecords
// turns a description into parsed records, densityOf supplies the scale its sheet was drawn at,
// and storedAt compares a record in sheet pixels with a box in layout units. The tests use these
// to check each record, the first frame's rectangle, the frames meant to be empty and the presence
// of the pictures.
const std::filesystem::path kAssets = WORDNAUTS_BINARY_DIR "/assets";

// Reports a missing or damaged file as a failure and returns an empty list, because a function
// with a return value cannot use the ASSERT macros. Callers check the size before they index.
std::vector<plat::FrameRecord> generatedRecords(const ExpectedSheet& e) {
    const std::filesystem::path file = kAssets / frameRecordsFileName(e.description);
    std::ifstream in(file);
    if (!in) {
        ADD_FAILURE() << "no frames file " << file;
        return {};
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ParsedFrameRecords parsed = parseFrameRecords(lines);
    EXPECT_EQ(parsed.problem, "") << file;
    return parsed.records;
}

// The scales are fetched once, on the first call, and kept for the later ones. A description
// without an entry counts as drawn at density 1.
double densityOf(const ExpectedSheet& e) {
    static const auto scales = testing::sheetDrawnScales();
    auto it = scales.find(e.description);
    return it == scales.end() ? 1 : it->second;
}

// A box in layout units; -1 leaves a value open.
struct Box {
    // storedAt looks only at x and w to see whether a value is open, so x and y are left open
    // together, and so are w and h.
    int x, y, w, h;
};
// Whether a frame's stored picture covers the box at its density: exactly at density 1, each
// edge within a pixel below it (an edge falls between pixels there).
bool storedAt(const plat::FrameRecord& r, const Box& b) {
    const double slack = r.density < 1 ? 1 : 0;
    auto near = [&](double pixels, double units) { return std::abs(pixels - units * r.density) <= slack; };
    bool ok = true;
    if (b.x >= 0) ok = ok && near(r.offsetX, b.x) && near(r.offsetY, b.y);
    // Compares the far edges, not the width, since each edge may be rounded by itself. At density
    // 0.8 a box from 4 to 159 has its edges at 3.2 and 127.2, and each stored edge may lie up to a
    // pixel away.
    if (b.w >= 0 && b.x >= 0) ok = ok && near(r.offsetX + r.regionW, b.x + b.w) && near(r.offsetY + r.regionH, b.y + b.h);
    // Without a position only the size can be compared, and since both edges may be off by one
    // pixel, the tolerance doubles. At density 1 it is still zero.
    if (b.w >= 0 && b.x < 0) ok = ok && std::abs(r.regionW - b.w * r.density) <= 2 * slack &&
                                  std::abs(r.regionH - b.h * r.density) <= 2 * slack;
    return ok;
}

// Recognises the one-pixel region that stands for a frame with nothing drawn; where that pixel
// lies in the sheet does not matter.
bool isEmptyFrame(const plat::FrameRecord& r) {
    return r.offsetX == 0 && r.offsetY == 0 && r.regionW == 1 && r.regionH == 1;
}

TEST(GeneratedFrames, EveryRecordFitsItsSet) {
    for (const ExpectedSheet& e : kExpectedSheets) {
        SCOPED_TRACE(e.description);
        std::vector<plat::FrameRecord> records = generatedRecords(e);
        ASSERT_EQ(records.size(), size_t(e.frames));
        for (size_t i = 0; i < records.size(); ++i) {
            const plat::FrameRecord& r = records[i];
            SCOPED_TRACE(r.name);
            // Passes the name and the density the frame ought to have, so a record that is
            // consistent in itself but belongs to another frame or scale still fails.
            testing::expectRecordFitsItsFrame(r, std::string(e.set) + "-" + std::to_string(i + 1),
                                              e.sourceW, e.sourceH, densityOf(e));
        }
    }
}

TEST(GeneratedFrames, FirstFrameGivesTheRectangleSaveTheNamedDescriptions) {
    // In layout units, like the rectangles.
    const std::map<std::string, Box> exceptions = {
        {"hra1Alien14", {3, 34, -1, -1}},
        {"hra1Alien6", {15, 1, -1, -1}},
        {"hra1OpakJiskry@2", {-1, -1, 305, 206}},
        // The game selection's top-row figures, drawn lower in their frames to stay on screen.
        {"inGame1", {16, 36, 196, 220}},
        {"inGame2", {16, 50, 191, 213}},
        {"inGame3", {9, 15, 244, 207}},
    };
    for (const ExpectedSheet& e : kExpectedSheets) {
        SCOPED_TRACE(e.description);
        std::vector<plat::FrameRecord> records = generatedRecords(e);
        ASSERT_FALSE(records.empty());
        const plat::FrameRecord& first = records.front();
        const Box rect{e.rectX, e.rectY, e.rectW, e.rectH};
        auto it = exceptions.find(e.description);
        // Descriptions not listed above must store exactly the table's rectangle, within the
        // tolerance of storedAt.
        if (it == exceptions.end()) {
            EXPECT_TRUE(storedAt(first, rect)) << first.offsetX << "," << first.offsetY << " " << first.regionW << "x"
                                               << first.regionH << " pixels at density " << first.density;
            continue;
        }
        EXPECT_TRUE(storedAt(first, it->second));
        // An exception has to be a real one: if the first frame came to match the rectangle after
        // all, its entry would fail here and should be removed. "hra1Alien6", for instance, starts
        // at 15, 1 and not at 0, 0.
        EXPECT_FALSE(storedAt(first, rect));
    }
}

TEST(GeneratedFrames, EmptyFramesOfTheHiddenMachineParts) {
    // Frame numbers count from 1, as in the frame names. For "hra3LevaTrubka" and "hra3Vyboj" the
    // second number is the last frame, 24 and 14.
    const std::map<std::string, std::set<int>> emptyFrames = {
        {"hra3Komin", {1, 2}},
        {"hra3LevaTrubka", {1, 24}},
        {"hra3Vyboj", {1, 14}},
    };
    for (const ExpectedSheet& e : kExpectedSheets) {
        auto it = emptyFrames.find(e.description);
        if (it == emptyFrames.end()) continue;
        SCOPED_TRACE(e.description);
        std::vector<plat::FrameRecord> records = generatedRecords(e);
        ASSERT_EQ(records.size(), size_t(e.frames));
        for (int frame : it->second) {
            // The number is lowered by one to index the records; the size check above keeps the
            // last frame in range.
            EXPECT_TRUE(isEmptyFrame(records[size_t(frame - 1)])) << "frame " << frame;
            EXPECT_TRUE(records[size_t(frame - 1)].trimmed) << "frame " << frame;
        }
        // The figure does show something between its empty ends.
        int drawn = 0;
        for (const plat::FrameRecord& r : records) drawn += isEmptyFrame(r) ? 0 : 1;
        EXPECT_GT(drawn, 0);
    }
    // "Begins with two": the chimney's third frame is drawn.
    const auto& komin = *std::find_if(kExpectedSheets.begin(), kExpectedSheets.end(),
                                      [](const ExpectedSheet& e) { return std::string(e.description) == "hra3Komin"; });
    std::vector<plat::FrameRecord> records = generatedRecords(komin);
    ASSERT_GE(records.size(), 3u);
    EXPECT_FALSE(isEmptyFrame(records[2]));
}

TEST(GeneratedFrames, HighDensityVariantRepeatsTheNormalFrameNames) {
    // Returns a copy of the row. The name must be in the table, as the search result is used
    // without a test for the end.
    auto find = [](const char* name) {
        return *std::find_if(kExpectedSheets.begin(), kExpectedSheets.end(),
                             [&](const ExpectedSheet& e) { return std::string(e.description) == name; });
    };
    std::vector<plat::FrameRecord> normal = generatedRecords(find("hra1OpakJiskry"));
    std::vector<plat::FrameRecord> dense = generatedRecords(find("hra1OpakJiskry@2"));
    ASSERT_EQ(normal.size(), dense.size());
    for (size_t i = 0; i < normal.size(); ++i) EXPECT_EQ(normal[i].name, dense[i].name);
    // Two empty lists, as after two missing files, would pass the size check and the loop, so this
    // is needed before the first record is read.
    ASSERT_FALSE(normal.empty());
    EXPECT_TRUE(storedAt(normal[0], {4, 1, 155, 105}));
}

TEST(GeneratedFrames, EverySheetPictureIsBesideItsFramesFile) {
    for (const ExpectedSheet& e : kExpectedSheets) {
        // Only the presence of the picture is checked, under the description's name and not the
        // set's, so "inGame1.png" is expected and not "inHra1.png".
        EXPECT_TRUE(std::filesystem::exists(kAssets / (std::string(e.description) + ".png"))) << e.description;
    }
}

}  // namespace
}  // namespace wordnauts
