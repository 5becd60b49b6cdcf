// Game 3's turn rules: the distractor test, the draw of a turn and what follows a badge.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "games/hra3/hra3_pravidla.h"
#include "platform/app.h"

namespace wordnauts {
namespace {

// Each row asks about one candidate against the positions already chosen, where positions count
// from 1 in poradi and the first chosen one is the target. Words are compared without regard to
// case, so The at 7 is refused beside the target the at 6.
TEST(Hra3Rusivky, TestRefusesRepeatsTheOtherTwoOfToTwoTooAndTheTargetsWordAgain) {
    // Positions:               1     2      3      4      5    6     7      8
    const std::vector<std::string> poradi{"To", "two", "TOO", "and", "I", "the", "The", "to"};
    struct Row {
        const char* what;
        int candidate;
        // The target comes first, then the distractors. The order matters: with {4, 2} the target
        // is "and", so TOO at 3 passes although two is already a distractor.
        std::vector<int> chosen;
        bool refused;
    };
    const Row rows[] = {
        {"already the target", 1, {1}, true},
        {"already a distractor", 4, {6, 4}, true},
        {"target To, candidate two", 2, {1}, true},
        {"target To, candidate TOO", 3, {1}, true},
        {"target two, candidate To", 1, {2}, true},
        {"target To, candidate and", 4, {1}, false},
        {"target and, candidate two", 2, {4}, false},
        {"two of the three as distractors beside another target", 3, {4, 2}, false},
        {"target the, candidate The elsewhere in the pool", 7, {6}, true},
        {"target To, candidate to elsewhere in the pool", 8, {1}, true},
        {"target I, candidate the", 6, {5}, false},
    };
    for (const auto& r : rows)
        EXPECT_EQ(hra3ZkontrolujPouzite(r.candidate, r.chosen, poradi), r.refused) << r.what;
}

// Distinct words whose number equals their position, so no draw is limited by repeats unless a
// test puts them in.
std::vector<std::string> slova(int n) {
    std::vector<std::string> s;
    for (int i = 1; i <= n; ++i) s.push_back("w" + std::to_string(i));
    return s;
}

// The fixed seed makes the draws repeatable, and 400 of them per level give every permitted lid
// ample chances to hold the target.
TEST(Hra3Tah, LevelOneShowsLidsOneThreeFiveLevelTwoAllFiveNeverAFoundTarget) {
    plat::randomSeed(3);
    auto poradi = slova(18);
    poradi[2] = "To";
    poradi[3] = "Two";
    poradi[4] = "too";
    std::vector<bool> pouzite(poradi.size(), false);
    // The flags are indexed from 0 while drawn positions count from 1. Positions 2 to 5 and 16 to
    // 18 stay unfound, so To, Two and too are three of the seven possible targets.
    for (int i : {0, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}) pouzite[size_t(i)] = true;  // 11 found
    for (int level : {1, 2}) {
        std::set<int> vickaCile;
        for (int k = 0; k < 400; ++k) {
            const TahHry3 t = vylosujTah(poradi, pouzite, level);
            // This has to stop the test, since a target of 0 would turn into a huge index on the
            // next line.
            ASSERT_GE(t.cil, 1);
            EXPECT_FALSE(pouzite[size_t(t.cil - 1)]);
            std::set<int> ruzne(t.slovaVicek.begin(), t.slovaVicek.end());
            EXPECT_EQ(ruzne.size(), 5u) << "five different positions on the five lids";
            EXPECT_EQ(ruzne.count(0), 0u);
            // Lids count from 1, so a target in the third element is on lid 3.
            const auto na = std::find(t.slovaVicek.begin(), t.slovaVicek.end(), t.cil);
            ASSERT_NE(na, t.slovaVicek.end());
            const int vicko = int(na - t.slovaVicek.begin()) + 1;
            EXPECT_TRUE(vickoVLevelu(vicko, level)) << vicko;
            vickaCile.insert(vicko);
            const std::string cil = poradi[size_t(t.cil - 1)];
            if (cil == "To" || cil == "Two" || cil == "too")
                for (int p : t.slovaVicek)
                    if (p != t.cil) {
                        const auto& s = poradi[size_t(p - 1)];
                        EXPECT_TRUE(s != "To" && s != "Two" && s != "too") << cil << " beside " << s;
                    }
        }
        EXPECT_EQ(vickaCile.size(), level == 1 ? 3u : 5u) << "every lid of the level takes targets";
    }
}

// When every candidate clashes with the target, the word rule has to give way, but five different
// positions are still required.
TEST(Hra3Tah, PoolsOfRepeatsStillGiveFiveLidsOfDifferentPositions) {
    plat::randomSeed(8);
    // In the first two pools every word clashes with any target. In the third, six positions hold
    // the other word, enough for the four distractors.
    const std::vector<std::vector<std::string>> pools{
        std::vector<std::string>(12, "and"),
        {"To", "Two", "Too", "To", "Two", "Too", "To", "Two", "Too", "To", "Two", "Too"},
        {"a", "b", "a", "b", "a", "b", "a", "b", "a", "b", "a", "b"},
    };
    for (const auto& poradi : pools) {
        std::vector<bool> pouzite(poradi.size(), false);
        for (int level : {1, 2})
            for (int k = 0; k < 50; ++k) {
                const TahHry3 t = vylosujTah(poradi, pouzite, level);
                std::set<int> ruzne(t.slovaVicek.begin(), t.slovaVicek.end());
                EXPECT_EQ(ruzne.size(), 5u);
                EXPECT_EQ(ruzne.count(0), 0u);
            }
    }
    // Where another word exists, no lid repeats the target's word.
    const std::vector<std::string> ab{"a", "b", "a", "b", "a", "b", "a", "b", "a", "b", "a", "b"};
    // With the target at position 1, an "a", the other four lids may only come from the even
    // positions.
    for (int k = 0; k < 50; ++k) {
        const TahHry3 t = vylosujTah(ab, std::vector<bool>(12, false), 2);
        for (int p : t.slovaVicek) {
            if (p != t.cil) {
                EXPECT_NE(ab[size_t(p - 1)], ab[size_t(t.cil - 1)]);
            }
        }
    }
}

// The slot number rises as the argument falls: 6 gives the top slot and 1 the last.
TEST(Hra3Tah, SlotsFillFromTheTopAndTheSixthWordEndsTheLevel) {
    EXPECT_EQ(chlivekOdpovedi(6), 1);
    EXPECT_EQ(chlivekOdpovedi(1), 6);
    struct Row {
        int level, zbyva;
        PoOdznaku po;
    };
    // One word left still means another turn; only 0 ends the level, and the level then decides
    // between a level change and the win.
    const Row rows[] = {{1, 5, PoOdznaku::DalsiTah}, {1, 1, PoOdznaku::DalsiTah},
                        {1, 0, PoOdznaku::ZmenaLevelu}, {2, 3, PoOdznaku::DalsiTah},
                        {2, 0, PoOdznaku::Vyhra}};
    for (const auto& r : rows) EXPECT_EQ(poOdznaku(r.level, r.zbyva), r.po) << r.level << " " << r.zbyva;
}

}  // namespace
}  // namespace wordnauts
