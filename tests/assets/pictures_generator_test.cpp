// The generator itself on a scratch manifest: incremental runs, overrides, bad input.
#include "pictures_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>

#include "support/file_bytes.h"

namespace fs = std::filesystem;

namespace wordnauts::pictures_test {
namespace {

// Runs the generator's command line on three small tables in a scratch directory and judges it by
// exit code, printed text and the files left in out. The fixture writes a valid set of tables
// before each test; a test then rewrites one or deletes a file and calls generate again. The out
// and stamps directories last for the whole test, so a second run can be compared with the first.
// The manifest's three pictures and the one sheet make four assets, the number the counts below
// start from.
constexpr const char* kManifest =
    "# test manifest\n"
    "name\tkind\twidth\theight\tparams\tdepicts\n"
    "okButton1.png\tbutton\t120\t60\tlabel=OK;color=green;state=1\tbutton\n"
    "okButton2.png\tbutton\t120\t60\tlabel=OK;color=green;state=2\tpressed button\n"
    "room.jpg\tbackground\t200\t120\ttheme=space\tbackground\n";

// The first column ties this row to the line in kSheets, while set names the frames. The rectangle
// 50 x 70 at (5, 4) inside the 60 x 80 frame is what the first frame's record is checked against.
constexpr const char* kCatalogue =
    "description\tset\tframes\trate\tloop\txRef\tyRef\tsourceW\tsourceH\trectX\trectY\trectW\trectH\n"
    "tinyAlien\ttiny\t6\t12\t1\t0\t0\t60\t80\t5\t4\t50\t70\n";

constexpr const char* kSheets =
    "description\tfigure\tparams\tdepicts\n"
    "tinyAlien\talien\tcolor=pink;motion=hop\thopping alien\n";

class Generator : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's outputs and stamps.
        root = fs::temp_directory_path() / ("pictures_gen_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers of a run that ended before TearDown could hold finished outputs, and the first
        // generate would then make fewer than four assets.
        fs::remove_all(root);
        fs::create_directories(root / "override");
        write("pictures.tsv", kManifest);
        write("catalogue.tsv", kCatalogue);
        write("sheets.tsv", kSheets);
    }
    void TearDown() override { fs::remove_all(root); }

    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // text is on disk before generate runs.
    void write(const std::string& name, const std::string& text) { std::ofstream(root / name, std::ios::binary) << text; }
    int generate(std::string* out, const std::string& extra = "") {
        const std::string cmd = assetgenPath() + " --pictures " + (root / "pictures.tsv").string() + " --sheets " +
                                (root / "sheets.tsv").string() + " --catalogue " + (root / "catalogue.tsv").string() +
                                " --out " + (root / "out").string() + " --stamps " + (root / "stamps").string() +
                                " --override " + (root / "override").string() + " " + extra;
        return run(cmd, out);
    }
    // Gives -1 when the summary is missing, so a run that printed none can't pass for one that
    // made 0 assets.
    static int made(const std::string& out) {
        std::smatch m;
        return std::regex_search(out, m, std::regex("(\\d+) of \\d+ assets made")) ? std::stoi(m[1]) : -1;
    }

    fs::path root;
};

TEST_F(Generator, MakesEverythingOnceThenOnlyWhatChanged) {
    std::string out;
    ASSERT_EQ(generate(&out), 0) << out;
    // The sheet counts once, though it leaves both a picture and a frames table.
    EXPECT_EQ(made(out), 4) << out;
    EXPECT_EQ(pngSize((root / "out/okButton1.png").string()), (Size{120, 60}));
    EXPECT_EQ(jpegSize((root / "out/room.jpg").string()), (Size{200, 120}));
    EXPECT_TRUE(fs::exists(root / "out/tinyAlien.png"));
    EXPECT_TRUE(fs::exists(root / "out/tinyAlien.frames.tsv"));

    ASSERT_EQ(generate(&out), 0) << out;
    EXPECT_EQ(made(out), 0) << out;

    std::string changed = kManifest;
    // Old and new text are both 11 characters long, and only the line of room.jpg holds them, so
    // one asset is due.
    changed.replace(changed.find("theme=space"), 11, "theme=night");
    write("pictures.tsv", changed);
    ASSERT_EQ(generate(&out), 0) << out;
    EXPECT_EQ(made(out), 1) << out;

    // A lost output is made again, a sheet's records as well as its picture.
    fs::remove(root / "out/okButton2.png");
    // The sheet's picture stays in place here, so looking for the .png alone would not notice the
    // loss.
    fs::remove(root / "out/tinyAlien.frames.tsv");
    ASSERT_EQ(generate(&out), 0) << out;
    EXPECT_EQ(made(out), 2) << out;
    EXPECT_TRUE(fs::exists(root / "out/okButton2.png"));
    EXPECT_TRUE(fs::exists(root / "out/tinyAlien.frames.tsv"));
}

TEST_F(Generator, AnOverrideWinsAndItsRemovalBringsTheGeneratedPictureBack) {
    std::string out;
    ASSERT_EQ(generate(&out), 0) << out;
    const std::string generated = testing::fileBytes(root / "out/okButton1.png");
    // A game reading the picture while the override lands keeps reading the whole old file:
    // the new one replaces its name, it is never written over the old one's bytes.
    fs::create_hard_link(root / "out/okButton1.png", root / "held.png");
    write("override/okButton1.png", "artist's file");
    // No table names README, so it must not reach out.
    write("override/README", "not an asset");
    ASSERT_EQ(generate(&out), 0) << out;
    EXPECT_EQ(testing::fileBytes(root / "out/okButton1.png"), "artist's file");
    // held.png is a second name for the old file's data: writing in place would have changed it
    // too.
    EXPECT_EQ(testing::fileBytes(root / "held.png"), generated);
    EXPECT_FALSE(fs::exists(root / "out/okButton1.png.part"));
    EXPECT_FALSE(fs::exists(root / "out/README"));

    // The tables are as before; only the missing override tells the generator to make the button
    // again.
    fs::remove(root / "override/okButton1.png");
    ASSERT_EQ(generate(&out), 0) << out;
    EXPECT_EQ(testing::fileBytes(root / "out/okButton1.png"), generated);
}

TEST_F(Generator, BadLinesAreReportedAndTheRestIsStillMade) {
    // The first added line has a width that is no number, the second only two columns.
    write("pictures.tsv", std::string(kManifest) + "broken.png\tbutton\twide\t10\t\tbad size\nshort.png\tbutton\n");
    std::string out;
    // Skipped lines leave the exit code at 0, unlike the unknown kind and figure in the next test,
    // which give 1.
    EXPECT_EQ(generate(&out), 0) << out;
    EXPECT_NE(out.find("bad size, line skipped"), std::string::npos) << out;
    EXPECT_NE(out.find("fewer than 5 columns"), std::string::npos) << out;
    EXPECT_TRUE(fs::exists(root / "out/okButton1.png"));
    EXPECT_FALSE(fs::exists(root / "out/broken.png"));
}

TEST_F(Generator, UnknownKindsFiguresAndFlagsFailWithAMessage) {
    write("pictures.tsv", std::string(kManifest) + "odd.png\tteapot\t10\t10\t\tunknown\n");
    write("sheets.tsv", std::string(kSheets) + "ghost\talien\t\tnot in the catalogue\n");
    std::string out;
    EXPECT_EQ(generate(&out), 1) << out;
    EXPECT_NE(out.find("unknown kind \"teapot\""), std::string::npos) << out;
    EXPECT_NE(out.find("ghost is not in the catalogue"), std::string::npos) << out;
    EXPECT_TRUE(fs::exists(root / "out/room.jpg"));

    // The bad table lines are still there, so 2 instead of 1 shows that the unknown option decides
    // the exit code.
    EXPECT_EQ(generate(&out, "--colour red"), 2);
    EXPECT_NE(out.find("unknown option --colour"), std::string::npos) << out;
}

// Half of each 2 x 2 block of a picture twice the size: the same drawing made smaller.
Pixels halved(const Pixels& p) {
    // Rounding down drops an odd last row or column, which keeps 2 * x + 1 inside the picture:
    // width 5 gives 2 and reads columns 0 to 3.
    Pixels h{p.width / 2, p.height / 2, {}};
    for (int y = 0; y < h.height; ++y)
        for (int x = 0; x < h.width; ++x) {
            std::uint32_t v = 0;
            // Each 8-bit channel is summed by itself so that no carry spills into its neighbour;
            // four times 255 is 1020, and a quarter of that fits again.
            for (int shift : {0, 8, 16, 24}) {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx) sum += (p.at(2 * x + dx, 2 * y + dy) >> shift) & 0xFF;
                v |= std::uint32_t(sum / 4) << shift;
            }
            h.argb.push_back(v);
        }
    return h;
}

TEST_F(Generator, ADrawnScaleMakesThePictureAndTheSheetAtThatSize) {
    std::string out;
    ASSERT_EQ(generate(&out), 0) << out;
    const auto full = loadPixels((root / "out/okButton1.png").string());
    ASSERT_TRUE(full);

    std::string manifest = kManifest;
    manifest.replace(manifest.find("state=1"), 7, "state=1;drawn=0.5");
    write("pictures.tsv", manifest);
    write("sheets.tsv", std::string(kSheets).replace(std::string(kSheets).find("motion=hop"), 10, "motion=hop;drawn=0.5"));
    ASSERT_EQ(generate(&out), 0) << out;
    EXPECT_EQ(made(out), 2) << out;  // the changed lines only
    EXPECT_EQ(pngSize((root / "out/okButton1.png").string()), (Size{60, 30}));
    EXPECT_EQ(pngSize((root / "out/okButton2.png").string()), (Size{120, 60}));
    // The whole button, not a corner of it.
    const auto small = loadPixels((root / "out/okButton1.png").string());
    ASSERT_TRUE(small);
    // Drawing small and averaging a large drawing differ slightly along edges, hence a tolerance
    // and not equality.
    EXPECT_LT(meanDifference(*small, halved(*full)), 6.0);

    // The sheet's frames: 30 x 40 pixels for the 60 x 80 frame, the first one the box
    // (5, 4) 50 x 70 at half size, and the density said.
    std::string header;
    std::ifstream in(root / "out/tinyAlien.frames.tsv");
    std::getline(in, header);
    EXPECT_TRUE(header.ends_with("\ttrimmed\tdensity")) << header;
    std::string first;
    std::getline(in, first);
    int ox = 0, oy = 0, rx = 0, ry = 0, rw = 0, rh = 0, sw = 0, sh = 0, trimmed = 0;
    double density = 0;
    // %*s skips the name without counting it, so 10 means nine integers and the density.
    ASSERT_EQ(std::sscanf(first.c_str(), "%*s %d %d %d %d %d %d %d %d %d %lf", &ox, &oy, &rx, &ry, &rw, &rh, &sw, &sh,
                          &trimmed, &density),
              10)
        << first;
    // The source size stays in layout units; offsets and regions are in the sheet's pixels.
    EXPECT_EQ(std::pair(sw, sh), std::pair(60, 80));
    EXPECT_DOUBLE_EQ(density, 0.5);
    EXPECT_NEAR(ox, 2.5, 1);
    EXPECT_NEAR(oy, 2, 1);
    // Right edge (5 + 50) * 0.5 = 27.5, bottom (4 + 70) * 0.5 = 37. Comparing edges and not widths
    // keeps the one-pixel tolerance from adding up over two sides.
    EXPECT_NEAR(ox + rw, 27.5, 1);
    EXPECT_NEAR(oy + rh, 37, 1);
}

TEST_F(Generator, ADrawnScaleOutsideZeroToOneIsRefused) {
    for (const char* bad : {"drawn=0", "drawn=1.5", "drawn=-0.8", "drawn=small", "drawn="}) {
        SCOPED_TRACE(bad);
        // Built from kManifest each time, so every round has just one bad line.
        write("pictures.tsv", std::string(kManifest) + "scaled.png\tbutton\t40\t20\tlabel=A;" + bad + "\tbad scale\n");
        std::string out;
        EXPECT_EQ(generate(&out), 0) << out;
        EXPECT_NE(out.find("drawn scale is not above 0 and at most 1, line skipped"), std::string::npos) << out;
        EXPECT_FALSE(fs::exists(root / "out/scaled.png"));
        EXPECT_TRUE(fs::exists(root / "out/okButton1.png"));
    }
}

TEST_F(Generator, MissingManifestIsReportedNotFatal) {
    // Sheets come from their own table, so tinyAlien is still made.
    fs::remove(root / "pictures.tsv");
    std::string out;
    EXPECT_EQ(generate(&out), 0) << out;
    EXPECT_NE(out.find("cannot read"), std::string::npos) << out;
    EXPECT_TRUE(fs::exists(root / "out/tinyAlien.png"));
}

TEST_F(Generator, SheetRecordsFollowTheFrameRules) {
    std::string out;
    ASSERT_EQ(generate(&out), 0) << out;
    std::ifstream in(root / "out/tinyAlien.frames.tsv");
    std::string line;
    std::getline(in, line);
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        int ox, oy, rx, ry, rw, rh, sw, sh, trimmed;
        char name[32];
        // %31s leaves room for the terminator in name. The assertion stops the test before unset
        // numbers are read.
        ASSERT_EQ(std::sscanf(line.c_str(), "%31s %d %d %d %d %d %d %d %d %d", name, &ox, &oy, &rx, &ry, &rw, &rh, &sw, &sh, &trimmed), 10);
        EXPECT_EQ(std::string(name), "tiny-" + std::to_string(n));
        if (n == 1) {
            EXPECT_EQ(std::make_tuple(ox, oy, rw, rh), std::make_tuple(5, 4, 50, 70));
        }
        EXPECT_EQ(std::make_pair(sw, sh), std::make_pair(60, 80));
        EXPECT_EQ(trimmed, 1);
    }
    // Also catches a table with no records, for which the loop checks nothing.
    EXPECT_EQ(n, 6);
}

}  // namespace
}  // namespace wordnauts::pictures_test
