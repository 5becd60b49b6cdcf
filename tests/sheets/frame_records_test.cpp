// Reading frames files: well-formed ones, damaged ones and the empty frames that replace them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "sheet_test_support.h"
#include "sheets/catalogue.h"
#include "sheets/frame_records.h"
#include "sheets/sheet_description.h"

namespace wordnauts {
namespace {

using testing::kFramesHeader;

// A small set: three frames of 10 x 8.
constexpr SheetValues kSmall{"maly", "malySet", 3, 12, 1, 0, 0, 10, 8, 0, 0, 10, 8};

// Gives a fresh well-formed file that each test may damage in one place. The header sits at index
// 0, so lines[n] is the record of frame n. The fields are name, offset, region position, region
// size, source size and trim flag. Frames 2 and 3 share one region, which is allowed, and they
// touch the bottom of the frame: offset 1 + height 7 = 8. One more unit downwards would no longer
// fit.
std::vector<std::string> smallFile() {
    return {kFramesHeader,
            "malySet-1\t0\t0\t0\t0\t10\t8\t10\t8\t0",
            "malySet-2\t2\t1\t10\t0\t6\t7\t10\t8\t1",
            "malySet-3\t2\t1\t10\t0\t6\t7\t10\t8\t1"};
}

// The second record is the one examined, as its offset, region and source values differ enough to
// expose fields read in the wrong order. It is also the line with the stray carriage return, which
// must not spoil the trim flag at its end.
TEST(FrameRecords, ParsesEveryFieldInOrder) {
    std::vector<std::string> lines = smallFile();
    lines[2] += "\r";          // a line end written elsewhere
    lines.push_back("");       // a final line break
    ParsedFrameRecords parsed = parseFrameRecords(lines);
    // Stops here on a refused file, because the records would be empty and the indexing below out
    // of bounds.
    ASSERT_EQ(parsed.problem, "");
    ASSERT_EQ(parsed.records.size(), 3u);
    const plat::FrameRecord& r = parsed.records[1];
    EXPECT_EQ(r.name, "malySet-2");
    EXPECT_EQ(std::vector<int>({r.offsetX, r.offsetY}), std::vector<int>({2, 1}));
    EXPECT_EQ(std::vector<int>({r.regionX, r.regionY, r.regionW, r.regionH}), std::vector<int>({10, 0, 6, 7}));
    EXPECT_EQ(std::vector<int>({r.sourceW, r.sourceH}), std::vector<int>({10, 8}));
    EXPECT_TRUE(r.trimmed);
    EXPECT_FALSE(parsed.records[0].trimmed);
    EXPECT_EQ(frameRecordsProblem(parsed.records, kSmall), "");
}

// Covers faults of form, which parseFrameRecords finds without knowing the set. One bad line
// refuses the whole file: the problem text is filled and no record is handed out, so a caller
// cannot go on with half a set.
TEST(FrameRecords, DamagedLinesAreRefused) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
    };
    // Each case that uses this line is wrong only in what surrounds it, so the refusal cannot come
    // from the record itself.
    const std::string good = "malySet-1\t0\t0\t0\t0\t10\t8\t10\t8\t0";
    // A record has ten fields here, and each number must be a whole one that fills its field:
    // "3px", "0.5" and an empty field are refused, as is 99999999999, which exceeds a 32-bit int.
    // Blank lines are accepted only at the end of a file that has content, not between the header
    // and a record.
    const std::vector<Case> cases = {
        {"no lines", {}},
        {"only blank lines", {"", ""}},
        {"no header", {good}},
        {"header of other columns", {"name\tx\ty", good}},
        {"too few fields", {kFramesHeader, "malySet-1\t0\t0\t0\t0\t10\t8\t10\t8"}},
        {"too many fields", {kFramesHeader, good + "\t0"}},
        {"word for a number", {kFramesHeader, "malySet-1\t0\tzero\t0\t0\t10\t8\t10\t8\t0"}},
        {"fraction", {kFramesHeader, "malySet-1\t0\t0.5\t0\t0\t10\t8\t10\t8\t0"}},
        {"empty number", {kFramesHeader, "malySet-1\t0\t\t0\t0\t10\t8\t10\t8\t0"}},
        {"number with tail", {kFramesHeader, "malySet-1\t0\t3px\t0\t0\t10\t8\t10\t8\t0"}},
        {"out of range", {kFramesHeader, "malySet-1\t0\t99999999999\t0\t0\t10\t8\t10\t8\t0"}},
        {"trim flag 2", {kFramesHeader, "malySet-1\t0\t0\t0\t0\t10\t8\t10\t8\t2"}},
        {"blank line inside", {kFramesHeader, "", good}},
    };
    for (const Case& c : cases) {
        ParsedFrameRecords parsed = parseFrameRecords(c.lines);
        EXPECT_NE(parsed.problem, "") << c.what;
        EXPECT_TRUE(parsed.records.empty()) << c.what;
    }
}

// Covers the second stage: the lines are well formed, but frameRecordsProblem finds that they
// contradict the set's names, source size or number of frames.
TEST(FrameRecords, RecordsThatDoNotFitTheSetAreRefused) {
    struct Case {
        const char* what;
        int line;  // the record line to replace, 1 to 3
        std::string text;
    };
    // Each text breaks one rule. At offset 5 a width of 6 reaches 11 in a frame 10 wide; at offset
    // 2 a height of 7 reaches 9 in a frame 8 high. The trim flag must agree with the region in
    // both directions: set when the region is smaller than the frame, clear when it fills it.
    const std::vector<Case> cases = {
        {"wrong name", 2, "malySet-9\t2\t1\t10\t0\t6\t7\t10\t8\t1"},
        {"other set's name", 1, "jiny-1\t0\t0\t0\t0\t10\t8\t10\t8\t0"},
        {"source size differs", 3, "malySet-3\t2\t1\t10\t0\t6\t7\t11\t8\t1"},
        {"negative offset", 2, "malySet-2\t-1\t1\t10\t0\t6\t7\t10\t8\t1"},
        {"wider than the frame", 2, "malySet-2\t5\t1\t10\t0\t6\t7\t10\t8\t1"},
        {"lower than the frame", 2, "malySet-2\t2\t2\t10\t0\t6\t7\t10\t8\t1"},
        {"empty region", 2, "malySet-2\t0\t0\t10\t0\t0\t7\t10\t8\t1"},
        {"trimmed called untrimmed", 2, "malySet-2\t2\t1\t10\t0\t6\t7\t10\t8\t0"},
        {"full frame called trimmed", 1, "malySet-1\t0\t0\t0\t0\t10\t8\t10\t8\t1"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = smallFile();
        lines[size_t(c.line)] = c.text;
        ParsedFrameRecords parsed = parseFrameRecords(lines);
        // Parsing has to succeed first; otherwise the refusal below would come from an empty list
        // and prove nothing about the rule in question.
        ASSERT_EQ(parsed.problem, "") << c.what;
        EXPECT_NE(frameRecordsProblem(parsed.records, kSmall), "") << c.what;
    }
    std::vector<std::string> shortFile = smallFile();
    shortFile.pop_back();
    EXPECT_NE(frameRecordsProblem(parseFrameRecords(shortFile).records, kSmall), "");
    std::vector<std::string> longFile = smallFile();
    // The extra record is correctly named and sized, so the count of four against three is its
    // only fault.
    longFile.push_back("malySet-4\t2\t1\t10\t0\t6\t7\t10\t8\t1");
    EXPECT_NE(frameRecordsProblem(parseFrameRecords(longFile).records, kSmall), "");
}

// The small set made at 0.8: its 10 x 8 frame is 8 x 6 sheet pixels (8 x 6.4 rounded).
std::vector<std::string> denseFile() {
    // The extra header column announces the density, and every record then carries an eleventh
    // field. Offsets and regions count sheet pixels while the source size stays 10 x 8. Frame 3
    // ends exactly at the edges of the 8 x 6 frame: 3 + 5 = 8 and 1 + 5 = 6.
    return {std::string(kFramesHeader) + "\tdensity",
            "malySet-1\t0\t0\t0\t0\t8\t6\t10\t8\t0\t0.8",
            "malySet-2\t2\t1\t8\t0\t5\t5\t10\t8\t1\t0.8",
            "malySet-3\t3\t1\t8\t0\t5\t5\t10\t8\t1\t0.8"};
}

TEST(FrameRecords, ADensityColumnGivesEachRecordItsDensityAndRecordsWithoutItReadAsOne) {
    ParsedFrameRecords dense = parseFrameRecords(denseFile());
    ASSERT_EQ(dense.problem, "");
    ASSERT_EQ(dense.records.size(), 3u);
    for (const auto& r : dense.records) EXPECT_DOUBLE_EQ(r.density, 0.8) << r.name;
    // Sizes stay layout units, regions sheet pixels.
    EXPECT_EQ(std::vector<int>({dense.records[0].sourceW, dense.records[0].sourceH}), std::vector<int>({10, 8}));
    EXPECT_EQ(std::vector<int>({dense.records[1].regionW, dense.records[1].regionH}), std::vector<int>({5, 5}));
    // The fit check must scale the source size by the density before comparing; measured against
    // 10 x 8, the first record's 8 x 6 region would look trimmed although its flag says it is not.
    EXPECT_EQ(frameRecordsProblem(dense.records, kSmall), "");

    ParsedFrameRecords plain = parseFrameRecords(smallFile());
    ASSERT_EQ(plain.problem, "");
    // Files without the column remain valid, and density 1 makes layout units and sheet pixels the
    // same.
    for (const auto& r : plain.records) EXPECT_DOUBLE_EQ(r.density, 1.0) << r.name;
}

TEST(FrameRecords, DamagedDensitiesAndRecordsOutsideTheirDenseFrameAreRefused) {
    struct Case {
        const char* what;
        int line;  // 0 is the header
        std::string text;
        bool formRefused;  // refused when read, else refused as unfit for the set
    };
    // The number of fields must agree with the header both ways: a density column with a ten-field
    // line fails, and so do eleven fields under the plain header. The two cases that are too wide
    // or too low would fit the 10 x 8 layout size (4 + 5 = 9 and 2 + 5 = 7), so only a check
    // against the 8 x 6 frame refuses them.
    const std::vector<Case> cases = {
        {"word for a density", 2, "malySet-2\t2\t1\t8\t0\t5\t5\t10\t8\t1\tdense", true},
        {"zero density", 2, "malySet-2\t2\t1\t8\t0\t5\t5\t10\t8\t1\t0", true},
        {"negative density", 2, "malySet-2\t2\t1\t8\t0\t5\t5\t10\t8\t1\t-0.8", true},
        {"absurd density", 2, "malySet-2\t2\t1\t8\t0\t5\t5\t10\t8\t1\t1e9", true},
        {"density missing on a line", 2, "malySet-2\t2\t1\t8\t0\t5\t5\t10\t8\t1", true},
        {"density without its header", 0, kFramesHeader, true},
        // 8 sheet pixels wide at 0.8: a region to pixel 9 lies outside.
        {"wider than the dense frame", 2, "malySet-2\t4\t1\t8\t0\t5\t5\t10\t8\t1\t0.8", false},
        {"lower than the dense frame", 2, "malySet-2\t2\t2\t8\t0\t5\t5\t10\t8\t1\t0.8", false},
        // The whole 8 x 6 frame is untrimmed, whatever its layout size says.
        {"full dense frame called trimmed", 1, "malySet-1\t0\t0\t0\t0\t8\t6\t10\t8\t1\t0.8", false},
        {"layout size taken for the dense frame", 1, "malySet-1\t0\t0\t0\t0\t10\t8\t10\t8\t0\t0.8", false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = denseFile();
        lines[size_t(c.line)] = c.text;
        ParsedFrameRecords parsed = parseFrameRecords(lines);
        // Tells the two stages apart. A fault of form must leave no records, while an unfit record
        // must first be read without complaint and then be refused by the comparison with the set.
        if (c.formRefused) {
            EXPECT_NE(parsed.problem, "") << c.what;
            EXPECT_TRUE(parsed.records.empty()) << c.what;
        } else {
            ASSERT_EQ(parsed.problem, "") << c.what;
            EXPECT_NE(frameRecordsProblem(parsed.records, kSmall), "") << c.what;
        }
    }
}

// These records stand in when a file cannot be used. The region is one pixel, not zero, because a
// region without width is refused, and being smaller than the frame it counts as trimmed. The last
// check shows that the replacement passes the same rules as a file that was read.
TEST(FrameRecords, EmptyFramesKeepNamesAndSourceSize) {
    std::vector<plat::FrameRecord> records = emptyFrameRecords(kSmall);
    ASSERT_EQ(records.size(), 3u);
    for (size_t i = 0; i < records.size(); ++i) {
        const plat::FrameRecord& r = records[i];
        EXPECT_EQ(r.name, "malySet-" + std::to_string(i + 1));
        EXPECT_EQ(std::vector<int>({r.offsetX, r.offsetY, r.regionW, r.regionH}), std::vector<int>({0, 0, 1, 1}));
        EXPECT_EQ(std::vector<int>({r.sourceW, r.sourceH}), std::vector<int>({10, 8}));
        EXPECT_TRUE(r.trimmed);
    }
    EXPECT_EQ(frameRecordsProblem(records, kSmall), "");
}

// Runs load() on a real description with a frames file that each test puts in place or spoils.
// Google Test builds a new fixture for each test, so each starts with its own engine and scratch
// folder, and the file has to be written before loadPrinting is called.
class FramesFileInAssets : public ::testing::Test {
protected:
    testing::ScratchEngine engine;
    SheetDescription* pavouk = findSheetDescription("avatarPavouk");

    // Loads the description and returns what the console said meanwhile.
    std::string loadPrinting(plat::LoadResult& result) {
        ::testing::internal::CaptureStdout();
        // The result goes out through the parameter because the return value carries the console
        // text.
        result = pavouk->load();
        return ::testing::internal::GetCapturedStdout();
    }
    // Also runs after a test that has already called destroy() itself, so a second destroy() in a
    // row must do no harm.
    void TearDown() override { pavouk->destroy(); }
};

TEST_F(FramesFileInAssets, WellFormedFileIsUsedQuietly) {
    engine.assets.write("avatarPavouk.frames.tsv", testing::untrimmedFramesFile(pavouk->values()));
    plat::LoadResult result;
    // Searches only for the name of the frames file, since other lines, such as one about the
    // absent picture, may still be printed.
    EXPECT_EQ(loadPrinting(result).find("avatarPavouk.frames.tsv"), std::string::npos);
    const auto& frames = plat::sheetFrames(result.sheet);
    ASSERT_EQ(frames.size(), 24u);
    // The helper lays untrimmed frames side by side in one row, so the frame at index 23 starts at
    // 23 * 189 = 4347.
    EXPECT_EQ(frames[23].regionX, 23 * 189);
    EXPECT_EQ(frames[23].regionW, 189);
    EXPECT_FALSE(frames[23].trimmed);
}

TEST_F(FramesFileInAssets, MissingOrDamagedFileGivesEmptyFramesAndAConsoleLine) {
    // The cases fail at different stages: no file, unreadable form, no records, and 23 well-formed
    // records for a set of 24. All of them must end in the same replacement frames.
    const std::vector<std::pair<const char*, std::string>> files = {
        {"missing", ""},
        {"garbage", "\x01\x02 not a table\n\n\t\t\t"},
        {"header only", kFramesHeader},
        {"too few frames", testing::untrimmedFramesFile(SheetValues{
                               "avatarPavouk", "pavuk", 23, 30, 1, 0, 0, 189, 165, 51, 0, 73, 165})},
    };
    for (const auto& [what, text] : files) {
        SCOPED_TRACE(what);
        if (std::string(what) == "missing") {
            // The return value is ignored because it makes no difference whether the file was
            // there before.
            std::remove((engine.assets.path() + "/avatarPavouk.frames.tsv").c_str());
        } else {
            engine.assets.write("avatarPavouk.frames.tsv", text);
        }
        plat::LoadResult result;
        EXPECT_NE(loadPrinting(result).find("\"avatarPavouk.frames.tsv\""), std::string::npos);
        ASSERT_TRUE(result.sheet);
        const auto& frames = plat::sheetFrames(result.sheet);
        // The count comes from the description, not the file, so even the file with 23 records
        // leads to 24 frames, and code that picks frames by number keeps working.
        ASSERT_EQ(frames.size(), 24u);
        EXPECT_EQ(frames[0].name, "pavuk-1");
        EXPECT_EQ(frames[23].name, "pavuk-24");
        EXPECT_EQ(std::pair(frames[5].regionW, frames[5].regionH), std::pair(1, 1));
        EXPECT_EQ(std::pair(frames[5].sourceW, frames[5].sourceH), std::pair(189, 165));
        EXPECT_EQ(result.setInfo.at("pavuk").frames.size(), 24u);
        // Timing does not depend on the frames file either: 24 / 30 * 500 = 400 ms.
        EXPECT_EQ(result.setInfo.at("pavuk").set->sequences.at(0).durationMs, 400.0);
        // Unloads before the next round, so that each case is loaded afresh from its own file.
        pavouk->destroy();
    }
}

}  // namespace
}  // namespace wordnauts
