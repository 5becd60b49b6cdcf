// The checkbox grids of the settings screen, one per word category. The category pictures
// print their words on the same grids (the asset generator reads the same table).
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace wordnauts {

struct SettMrizka {
    int kategorie;
    std::vector<double> sloupce;  // column x of the checkboxes' top-left corners
    double prvniY, rozestup;      // first row's y and the step between rows
    int radku;                    // rows; the grid fills column by column
    double meritko;               // checkbox scale
};

const std::array<SettMrizka, 6>& settMrizky();

struct SettMisto {
    double x, y, meritko;
};
// Where checkbox n (from 1, in word-list order) of category k stands.
inline SettMisto settMistoCudliku(int k, int n) {
    const SettMrizka& m = settMrizky()[std::size_t(k - 1)];
    const std::size_t sloupec = std::size_t((n - 1) / m.radku);
    const double x = sloupec < m.sloupce.size() ? m.sloupce[sloupec] : m.sloupce.back();
    return {x, m.prvniY + ((n - 1) % m.radku) * m.rozestup, m.meritko};
}

}  // namespace wordnauts
