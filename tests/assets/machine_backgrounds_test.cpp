// The gear machine backgrounds are drawn from the layouts the game is built with: an axle
// under every peg, and the bench of the strip where the wheels wait free of the machine.
#include "pictures_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "games/hra5/hra5_data.h"

namespace fs = std::filesystem;

namespace wordnauts::pictures_test {
namespace {

int channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }
bool dark(std::uint32_t p) { return channel(p, 16) < 110 && channel(p, 8) < 110 && channel(p, 0) < 140; }
bool lightGrey(std::uint32_t p) {
    return channel(p, 16) > 130 && channel(p, 8) > 130 && channel(p, 0) > 130 &&
           std::abs(channel(p, 16) - channel(p, 0)) < 40;
}
int difference(std::uint32_t a, std::uint32_t b) {
    int d = 0;
    for (int s : {0, 8, 16}) d = std::max(d, std::abs(channel(a, s) - channel(b, s)));
    return d;
}

// The axle's dark hub at the peg's centre and its light grey rim around it, on all four sides.
void expectAxle(const Pixels& pic, double px, double py, const std::string& where) {
    const int x = static_cast<int>(px), y = static_cast<int>(py);
    EXPECT_TRUE(dark(pic.at(x, y))) << where << ": no hub";
    for (auto [dx, dy] : {std::pair{15, 0}, std::pair{-15, 0}, std::pair{0, 15}, std::pair{0, -15}})
        EXPECT_TRUE(lightGrey(pic.at(x + dx, y + dy))) << where << ": no rim at " << dx << "," << dy;
}

TEST(MachineBackgrounds, AnAxleStandsUnderEveryPegOfItsLayout) {
    for (int n = 1; n <= kPocetSchemat; ++n) {
        const std::string name = "hra5Back" + std::to_string(n) + ".jpg";
        const auto pic = loadPixels(assetPath(name));
        ASSERT_TRUE(pic.has_value()) << name;
        const auto layout = vyberSchema(n);
        ASSERT_GE(layout.size(), 8u);
        for (size_t i = 0; i < layout.size(); ++i)
            expectAxle(*pic, layout[i].sX, layout[i].sY, name + " peg " + std::to_string(i + 1));
    }
}

// The strip lies over the bench at y 471 to 537 and the waiting wheels reach below it: along
// the bench nothing of the machine shows, it is one even colour from edge to edge.
TEST(MachineBackgrounds, TheStripsBenchRunsClearAcrossTheScreen) {
    for (int n = 1; n <= kPocetSchemat; ++n) {
        const std::string name = "hra5Back" + std::to_string(n) + ".jpg";
        const auto pic = loadPixels(assetPath(name));
        ASSERT_TRUE(pic.has_value()) << name;
        for (int y : {480, 520, 555, 590}) {
            const std::uint32_t first = pic->at(8, y);
            int worst = 0;
            for (int x = 8; x < pic->width - 8; x += 4) worst = std::max(worst, difference(pic->at(x, y), first));
            EXPECT_LT(worst, 24) << name << " at y " << y;
        }
        // The bench is not the wall above the machine.
        EXPECT_GT(difference(pic->at(8, 520), pic->at(8, 200)), 24) << name;
    }
}

// The generator reads the pegs from the layout table: a table of its own moves the axles,
// and a machine whose layout the table lacks is not drawn.
TEST(MachineBackgrounds, TheGeneratorTakesThePegsFromTheLayoutTable) {
    const fs::path root = fs::temp_directory_path() / ("machine_gen_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    std::ofstream(root / "pictures.tsv") << "name\tkind\twidth\theight\tparams\tdepicts\n"
                                            "one.jpg\tmachine\t1024\t600\tlayout=3\tmachine\n";
    std::ofstream(root / "layouts.tsv") << "layout\tpeg\tsX\tsY\tsX1\tsY1\ttyp\tsmer\trychlost\n"
                                           "3\t1\t300\t200\t100\t690\t4\t1\t1\n"
                                           "3\t2\t700\t350\t300\t690\t2\t-1\t1.6\n";
    const std::string base = assetgenPath() + " --pictures " + (root / "pictures.tsv").string() +
                             " --out " + (root / "out").string() + " --stamps " + (root / "stamps").string();
    std::string out;
    ASSERT_EQ(run(base + " --layouts " + (root / "layouts.tsv").string(), &out), 0) << out;
    const auto pic = loadPixels((root / "out/one.jpg").string());
    ASSERT_TRUE(pic.has_value());
    expectAxle(*pic, 300, 200, "peg 1");
    expectAxle(*pic, 700, 350, "peg 2");
    EXPECT_FALSE(dark(pic->at(197, 105)));  // where layout 1's first peg would stand

    fs::remove_all(root / "out");
    EXPECT_EQ(run(base, &out), 1) << out;
    EXPECT_NE(out.find("one.jpg: layout 3 is not in the layout table"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(root / "out/one.jpg"));
    fs::remove_all(root);
}

}  // namespace
}  // namespace wordnauts::pictures_test
