// Game 5's layout table and the drop judgement against the speakers' boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "games/hra5/hra5_data.h"
#include "games/hra5/hra5_pad.h"

namespace wordnauts::testing {
namespace {

// The summary of each layout: pegs, the range of sY1, and how many small and large gears.
struct Summary {
    int pegs;
    double sY1Min, sY1Max;
    // Types 1 to 3 count as small and 4 to 11 as large, so the two add up to pegs in each row.
    int small, large;
};
// Row n - 1 belongs to layout n. The first one reads: 11 pegs, sY1 from 664 to 721, 4 small gears
// and 7 large. Where both sY1 values are equal, as in layout 2, the whole strip stands at one
// height.
constexpr Summary kSummaries[kPocetSchemat] = {
    {11, 664, 721, 4, 7}, {9, 695, 695, 4, 5}, {10, 664, 721, 3, 7}, {11, 669, 722, 9, 2},
    {8, 690, 690, 0, 8},  {11, 669, 721, 5, 6}, {10, 664, 721, 3, 7}, {8, 693, 693, 4, 4},
    {11, 665, 721, 4, 7}, {8, 692, 692, 1, 7},
};

TEST(Hra5Schemata, EachLayoutHasItsPegsWheelsAndStripPlaces) {
    for (int n = 1; n <= kPocetSchemat; ++n) {
        SCOPED_TRACE("layout " + std::to_string(n));
        const auto s = vyberSchema(n);
        const Summary& want = kSummaries[n - 1];
        ASSERT_EQ(int(s.size()), want.pegs);
        // Both start beyond any real place, so the first peg replaces them.
        double lo = 1e9, hi = -1e9;
        int small = 0, large = 0;
        for (const auto& k : s) {
            lo = std::min(lo, k.sY1);
            hi = std::max(hi, k.sY1);
            (k.typ <= 3 ? small : large)++;
            EXPECT_GE(k.typ, 1);
            EXPECT_LE(k.typ, 11);
            EXPECT_TRUE(k.smer == 1 || k.smer == -1);
            // A small gear turns once in 3750 ms, a large one in 6000 ms.
            EXPECT_DOUBLE_EQ(k.rychlost, k.typ <= 3 ? 1.6 : 1.0);
            // A fresh record has no word and index 0; whoever uses the layout has to fill them in.
            EXPECT_EQ(k.index, 0);
            EXPECT_TRUE(k.slovo.empty());
        }
        EXPECT_EQ(lo, want.sY1Min);
        EXPECT_EQ(hi, want.sY1Max);
        EXPECT_EQ(small, want.small);
        EXPECT_EQ(large, want.large);
    }
}

TEST(Hra5Schemata, RecordsInLayoutOrderWithTheirValues) {
    struct Row {
        int layout, peg;
        double sX, sY, sX1, sY1;
        int typ, smer;
    };
    // Pegs count from 1 in the order of the records. Layout 1 is sampled at its first and last
    // peg, so a record added, lost or moved there shows up.
    const Row rows[] = {
        {1, 1, 197, 105, 68, 688, 4, -1},  {1, 11, 502, 378, 717, 691, 11, 1},
        {2, 4, 421, 294, 955, 695, 2, -1}, {3, 9, 423, 80, 945, 664, 2, 1},
        {4, 8, 266, 130, 649, 681, 1, 1},  {5, 6, 398, 112, 944, 690, 9, -1},
        {6, 10, 806, 185, 957, 669, 2, 1}, {7, 3, 476, 200, 185, 708, 9, -1},
        {8, 2, 643, 248, 485, 693, 6, 1},  {9, 5, 224, 110, 717, 693, 11, -1},
        {10, 8, 341, 365, 332, 692, 7, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE("layout " + std::to_string(r.layout) + " peg " + std::to_string(r.peg));
        const auto s = vyberSchema(r.layout);
        // Stops before the next line can read past the end of a layout that came out too short.
        ASSERT_GE(int(s.size()), r.peg);
        const auto& k = s[size_t(r.peg - 1)];
        EXPECT_EQ(k.sX, r.sX);
        EXPECT_EQ(k.sY, r.sY);
        EXPECT_EQ(k.sX1, r.sX1);
        EXPECT_EQ(k.sY1, r.sY1);
        EXPECT_EQ(k.typ, r.typ);
        EXPECT_EQ(k.smer, r.smer);
    }
}

TEST(Hra5Schemata, NumbersOutsideOneToTenGiveNoLayout) {
    // 0 and 11 are the nearest numbers outside the range; the answer is an empty list, which
    // callers have to expect.
    for (int n : {0, 11, -1, 100}) EXPECT_TRUE(vyberSchema(n).empty()) << n;
    EXPECT_EQ(vyberSchema(5).size(), 8u);
    EXPECT_EQ(vyberSchema(1).size(), 11u);
}

TEST(Hra5Schemata, EachCallGivesItsOwnRecords) {
    auto a = vyberSchema(3);
    const auto b = vyberSchema(3);
    a[0].slovo = "the";
    a[0].index = 1;
    a[1].sX = 0;
    EXPECT_TRUE(b[0].slovo.empty());
    EXPECT_EQ(b[0].index, 0);
    EXPECT_EQ(b[1].sX, 436);
    // b was taken before the writes to a, this one after them, so neither an earlier nor a later
    // result may show the change.
    EXPECT_EQ(vyberSchema(3)[0].slovo, "");
    EXPECT_EQ(newData3().size(), b.size());
}

bool overlap(const plat::Bounds& a, const plat::Bounds& b) {
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

TEST(Hra5Schemata, SpeakerBoxesOverlapOnlyWhereListed) {
    using Pairs = std::set<std::pair<int, int>>;
    // Entry n - 1 lists layout n's pairs of pegs, the lower number first, just as the loops below
    // build them. A drop in such a shared part lies in two boxes, so the order of the pegs decides
    // it.
    const Pairs listed[kPocetSchemat] = {
        {{4, 5}},
        {{2, 3}, {2, 4}, {6, 9}, {7, 8}},
        {{1, 8}},
        {{2, 3}, {3, 11}},
        {},
        {{3, 9}, {5, 6}, {9, 10}},
        {},
        {{1, 6}, {2, 3}, {2, 7}, {6, 8}},
        {},
        {},
    };
    for (int n = 1; n <= kPocetSchemat; ++n) {
        const auto s = vyberSchema(n);
        Pairs found;
        for (size_t i = 0; i < s.size(); ++i)
            for (size_t j = i + 1; j < s.size(); ++j)
                if (overlap(reproBox(s[i]), reproBox(s[j]))) found.insert({int(i) + 1, int(j) + 1});
        // The sets must be equal, so an overlap that has vanished fails as well as a new one.
        EXPECT_EQ(found, listed[n - 1]) << "layout " << n;
    }
}

TEST(Hra5Schemata, EveryHomePlaceLiesBelowEverySpeaker) {
    for (int n = 1; n <= kPocetSchemat; ++n) {
        const auto s = vyberSchema(n);
        std::vector<CilPadu> cile;
        for (const auto& k : s) {
            // Each target is visible and carries the very word dropped below, so a hit on any of
            // them would return its peg number instead of 0.
            cile.push_back({reproBox(k), true, "word"});
            EXPECT_LE(reproBox(k).yMax, 452) << "layout " << n;
        }
        for (const auto& k : s) {
            // A wheel's home is 160 above its sY1. The layouts' sY1 run from 664 to 722, which
            // gives 504 to 562, at least 52 below the lowest box edge allowed above.
            const double homeY = k.sY1 - 160;
            EXPECT_GE(homeY, 504) << "layout " << n;
            EXPECT_LE(homeY, 562) << "layout " << n;
            // 0 means no speaker was hit, so a wheel let go at its home place is not judged as a
            // wrong answer.
            EXPECT_EQ(vyhodnotPad(cile, k.sX1, homeY, "word"), 0) << "layout " << n;
        }
    }
}

TEST(Hra5Pad, TheSpeakerBoxIsWhereItsPictureStands) {
    ZaznamKola k;
    k.sX = 266;
    k.sY = 394;
    // The box starts 50 left of sX and 74 above sY and is 112 wide and high: 266 - 50 = 216 and
    // 394 - 74 = 320, then 328 and 432. The peg is therefore not at the middle of its box.
    const auto b = reproBox(k);
    EXPECT_DOUBLE_EQ(b.xMin, 216);
    EXPECT_DOUBLE_EQ(b.yMin, 320);
    EXPECT_DOUBLE_EQ(b.xMax, 328);
    EXPECT_DOUBLE_EQ(b.yMax, 432);
}

// Layout 1: peg 4's box (216..328, 320..432) and peg 5's (319..431, 334..446) overlap.
std::vector<CilPadu> layoutOneTargets(const std::vector<std::string>& words) {
    // Target i stands for peg i + 1. words needs an entry for each of the 11 pegs, since words[i]
    // is read without a check.
    const auto s = vyberSchema(1);
    std::vector<CilPadu> cile;
    for (size_t i = 0; i < s.size(); ++i) cile.push_back({reproBox(s[i]), true, words[i]});
    return cile;
}

TEST(Hra5Pad, DropCases) {
    // "big" is on pegs 4 and 9, far apart, and "can" on peg 5, whose box overlaps peg 4's.
    const std::vector<std::string> words = {"a", "and", "the", "big", "can", "go", "I", "see", "big", "we", "up"};
    struct Case {
        const char* what;
        double x, y;
        std::string wheel;
        std::vector<int> mounted;  // pegs whose speaker is hidden
        // The peg number on a match, 0 when no visible box holds the point, kJineSlovo when the
        // deciding box has another word.
        int result;
    };
    // Edges do not belong to a box: at x 328 the point is already out of peg 4 and only in peg 5.
    // The point 323, 400 lies in both, and the lower visible peg alone decides: "can" meets peg
    // 4's "big" and gives kJineSlovo, although peg 5 would match. With peg 4 hidden the same drop
    // gives 5.
    const Case cases[] = {
        {"inside its own speaker", 270, 380, "big", {}, 4},
        {"inside another word's speaker", 270, 380, "can", {}, kJineSlovo},
        {"on the left edge", 216, 380, "big", {}, 0},
        {"on the top edge", 270, 320, "big", {}, 0},
        {"just inside the left edge", 216.5, 380, "big", {}, 4},
        {"on the right edge, no other box", 431, 440, "can", {}, 0},
        {"on the bottom edge, no other box", 400, 446, "can", {}, 0},
        {"on peg 4's right edge, inside peg 5", 328, 400, "can", {}, 5},
        {"overlap: the lower peg decides against the higher's word", 323, 400, "can", {}, kJineSlovo},
        {"overlap: the lower peg's word", 323, 400, "big", {}, 4},
        {"overlap with peg 4 mounted: peg 5 decides", 323, 400, "can", {4}, 5},
        {"a mounted peg's hidden speaker alone", 250, 360, "big", {4}, 0},
        {"both overlapping pegs mounted", 323, 400, "can", {4, 5}, 0},
        {"same word on pegs 4 and 9: peg 9 takes it", 787, 106, "big", {}, 9},
        {"same word on pegs 4 and 9: peg 4 still", 270, 380, "big", {9}, 4},
        {"same word: peg 4 mounted, peg 9 takes it", 787, 106, "big", {4}, 9},
        {"off every speaker", 600, 300, "big", {}, 0},
    };
    for (const auto& c : cases) {
        auto cile = layoutOneTargets(words);
        // The mounted peg keeps its place in the list and is only hidden, so the numbers of the
        // pegs after it do not shift.
        for (int p : c.mounted) cile[size_t(p - 1)].viditelny = false;
        EXPECT_EQ(vyhodnotPad(cile, c.x, c.y, c.wheel), c.result) << c.what;
    }
}

}  // namespace
}  // namespace wordnauts::testing
