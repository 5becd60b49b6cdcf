// Game 4's rules that need no screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "games/hra4/hra4_pravidla.h"
#include "platform/app.h"

namespace wordnauts {
namespace {

TEST(Hra4Pokusy, TwoPlacesAndTheTensPlaceCountsOnFromAHundred) {
    struct Row {
        int pokusy, desitky, jednotky;
    };
    // The rows stand on both sides of each carry, 9 to 10 and 99 to 100. The first value is not
    // cut to one digit: 123 gives 12 and 3, so the pair still reads as the whole number.
    const Row rows[] = {{0, 0, 0}, {5, 0, 5}, {9, 0, 9}, {10, 1, 0}, {99, 9, 9},
                        {100, 10, 0}, {101, 10, 1}, {123, 12, 3}};
    for (const auto& r : rows) {
        const auto c = cifryPokusu(r.pokusy);
        EXPECT_EQ(c[0], r.desitky) << r.pokusy;
        EXPECT_EQ(c[1], r.jednotky) << r.pokusy;
    }
}

TEST(Hra4Poradi, EveryOrderOfTheFiveLoudspeakersComesAboutEquallyOften) {
    // The counts are held against fixed bounds below, so the seed is set before the first draw.
    plat::randomSeed(4);
    std::map<std::vector<int>, int> seen;
    constexpr int kDraws = 24000;  // 200 of each of the 120 orders on average
    for (int i = 0; i < kDraws; ++i) {
        auto p = nahodnePoradi(5);
        auto sorted = p;
        std::sort(sorted.begin(), sorted.end());
        // Sorting a copy leaves p in its drawn order, which is the map's key.
        ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5}));
        ++seen[p];
    }
    // An order never drawn has no entry in the map, so the loop below would pass over it; only
    // this count shows it missing.
    EXPECT_EQ(seen.size(), 120u);
    // A biased shuffle (say, swapping each place with any place) leaves some orders far off.
    for (const auto& [order, n] : seen) {
        // With 200 expected, chance alone spreads a count by about 14, so 60 either way is more
        // than four times that.
        EXPECT_GT(n, 140);
        EXPECT_LT(n, 260);
    }
}

TEST(Hra4Auta, DrivesTakeTheirBaseTimeAndAFreshRandomPart) {
    plat::randomSeed(9);
    for (const auto& a : hra4hodnoty::kAuta) {
        double nejkratsi = 1e9, nejdelsi = 0, nejmensiZpozdeni = 1e9, nejvetsiZpozdeni = 0;
        for (int i = 0; i < 4000; ++i) {
            const double d = dobaJizdy(a), z = zpozdeniJizdy(a);
            nejkratsi = std::min(nejkratsi, d);
            nejdelsi = std::max(nejdelsi, d);
            nejmensiZpozdeni = std::min(nejmensiZpozdeni, z);
            nejvetsiZpozdeni = std::max(nejvetsiZpozdeni, z);
        }
        // The random part is at least 1, so the bare base time never comes out.
        EXPECT_GE(nejkratsi, a.zakladMs + 1) << a.obrazek;
        EXPECT_LE(nejdelsi, a.zakladMs + a.nahodaMs) << a.obrazek;
        // A part drawn once and reused would give a spread of 0; with nahodaMs at 1000 the drives
        // must differ by more than 900.
        EXPECT_GT(nejdelsi - nejkratsi, a.nahodaMs * 0.9) << a.obrazek;
        EXPECT_GE(nejmensiZpozdeni, 1) << a.obrazek;
        EXPECT_LE(nejvetsiZpozdeni, a.zpozdeniMs) << a.obrazek;
        EXPECT_GT(nejvetsiZpozdeni - nejmensiZpozdeni, a.zpozdeniMs * 0.9) << a.obrazek;
    }
}

}  // namespace
}  // namespace wordnauts
