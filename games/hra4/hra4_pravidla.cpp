#include "games/hra4/hra4_pravidla.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "platform/platform.h"

namespace wordnauts {

std::array<int, 2> cifryPokusu(int pokusy) { return {pokusy / 10, pokusy % 10}; }

std::vector<int> nahodnePoradi(int n) {
    std::vector<int> poradi(size_t(std::max(n, 0)));
    std::iota(poradi.begin(), poradi.end(), 1);
    // Each place from the last down takes one of the places not yet fixed.
    for (int i = n - 1; i > 0; --i) std::swap(poradi[size_t(i)], poradi[size_t(plat::randomInt(0, i))]);
    return poradi;
}

double dobaJizdy(const hra4hodnoty::Auto& a) { return a.zakladMs + plat::randomInt(1, a.nahodaMs); }

double zpozdeniJizdy(const hra4hodnoty::Auto& a) { return plat::randomInt(1, a.zpozdeniMs); }

}  // namespace wordnauts
