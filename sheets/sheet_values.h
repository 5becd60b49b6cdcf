// The fixed values of one sheet description: one row of catalogue.tsv.
#pragma once

#include <span>

namespace wordnauts {

struct SheetValues {
    const char* description;  // also names the picture: description + ".png"
    const char* set;          // the set, its one sequence and its frame names
    int frameCount;
    int frameRate;  // frames per second
    int loopCount;  // 0 without end, 1 once
    double xReference, yReference;  // from the centre of the untrimmed frame
    int sourceW, sourceH;           // the untrimmed frame
    int rectX, rectY, rectW, rectH;
};

// Every description of the app, in catalogue.tsv order (generated at build time).
std::span<const SheetValues> sheetValuesTable();

}  // namespace wordnauts
