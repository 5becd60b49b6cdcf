// The ten machine layouts of game 5: the pegs of each machine background and, for each peg,
// the wheel that belongs to it. The rows live in data/layouts.tsv, which the asset generator
// also reads to draw each background's axles.
#pragma once

#include <string>
#include <vector>

namespace wordnauts {

// One peg and its wheel. The place of a record in its layout is the number of its peg and of
// its wheel.
struct ZaznamKola {
    double sX = 0, sY = 0;    // the peg's centre: axle, glow and mounted wheel
    double sX1 = 0, sY1 = 0;  // the wheel waits on the strip at (sX1, sY1 - 160)
    int typ = 1;              // wheel picture 1 to 11; 1 to 3 are the small gears
    int smer = 1;             // the win spin: 1 clockwise, -1 anticlockwise
    double rychlost = 1;      // one win turn takes 6000 / rychlost ms
    // Set by the game: the peg's number and its word as shown.
    int index = 0;
    std::string slovo;
};

// A row of the layout table: the layout's number and its record's values.
struct LayoutRow {
    int layout;
    double sX, sY, sX1, sY1;
    int typ, smer;
    double rychlost;
};
// Every row, layouts ascending and pegs in order within each (generated from layouts.tsv).
const std::vector<LayoutRow>& builtInLayoutRows();

constexpr int kPocetSchemat = 10;

// Each gives new records of its layout, so that the game may add its fields to them.
std::vector<ZaznamKola> newData1();
std::vector<ZaznamKola> newData2();
std::vector<ZaznamKola> newData3();
std::vector<ZaznamKola> newData4();
std::vector<ZaznamKola> newData5();
std::vector<ZaznamKola> newData6();
std::vector<ZaznamKola> newData7();
std::vector<ZaznamKola> newData8();
std::vector<ZaznamKola> newData9();
std::vector<ZaznamKola> newData10();

// Layout n (1 to 10); an empty list for any other n.
std::vector<ZaznamKola> vyberSchema(int n);

}  // namespace wordnauts
