/*
 * Turns the flat layout table into fresh lists of peg records, picked by layout number.
 * vyberSchema maps a number to a newData function, and each of these filters the table through
 * recordsOf.
 */
#include "games/hra5/hra5_data.h"

namespace wordnauts {

namespace {

// Keeps the table's order, since a record's place becomes its peg number. index and slovo stay at
// their defaults for the game to fill in. A layout without rows gives an empty list.
std::vector<ZaznamKola> recordsOf(int layout) {
    std::vector<ZaznamKola> out;
    for (const auto& r : builtInLayoutRows()) {
        if (r.layout != layout) continue;
        ZaznamKola k;
        k.sX = r.sX;
        k.sY = r.sY;
        k.sX1 = r.sX1;
        k.sY1 = r.sY1;
        k.typ = r.typ;
        k.smer = r.smer;
        k.rychlost = r.rychlost;
        out.push_back(std::move(k));
    }
    return out;
}

}  // namespace

std::vector<ZaznamKola> newData1() { return recordsOf(1); }
std::vector<ZaznamKola> newData2() { return recordsOf(2); }
std::vector<ZaznamKola> newData3() { return recordsOf(3); }
std::vector<ZaznamKola> newData4() { return recordsOf(4); }
std::vector<ZaznamKola> newData5() { return recordsOf(5); }
std::vector<ZaznamKola> newData6() { return recordsOf(6); }
std::vector<ZaznamKola> newData7() { return recordsOf(7); }
std::vector<ZaznamKola> newData8() { return recordsOf(8); }
std::vector<ZaznamKola> newData9() { return recordsOf(9); }
std::vector<ZaznamKola> newData10() { return recordsOf(10); }

std::vector<ZaznamKola> vyberSchema(int n) {
    using Maker = std::vector<ZaznamKola> (*)();
    // Raising kPocetSchemat without adding a maker here would leave a null entry that the range
    // check lets through.
    static constexpr Maker kMakers[kPocetSchemat] = {newData1, newData2, newData3, newData4, newData5,
                                                     newData6, newData7, newData8, newData9, newData10};
    if (n < 1 || n > kPocetSchemat) return {};
    // Layouts count from 1 and the array from 0, so layout 3 takes kMakers[2], which is newData3.
    return kMakers[n - 1]();
}

}  // namespace wordnauts
