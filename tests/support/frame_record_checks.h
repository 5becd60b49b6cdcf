// The rules every frame record of a sheet obeys, for tests that read records in any form.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace wordnauts::testing {

// The record is named expectedName, keeps the untrimmed size of its set (layout units) and
// the sheet's density, and its stored region (sheet pixels) lies inside that frame at the
// density; it says it is trimmed exactly when the region is smaller.
template <class Record>
void expectRecordFitsItsFrame(const Record& r, const std::string& expectedName, int sourceW,
                              int sourceH, double density = 1) {
    const int pixelW = std::max(1, int(std::lround(sourceW * density)));
    const int pixelH = std::max(1, int(std::lround(sourceH * density)));
    EXPECT_EQ(r.name, expectedName);
    EXPECT_EQ(r.sourceW, sourceW);
    EXPECT_EQ(r.sourceH, sourceH);
    EXPECT_DOUBLE_EQ(r.density, density);
    EXPECT_GE(r.offsetX, 0);
    EXPECT_GE(r.offsetY, 0);
    EXPECT_GE(r.regionW, 1);
    EXPECT_GE(r.regionH, 1);
    EXPECT_LE(r.offsetX + r.regionW, pixelW);
    EXPECT_LE(r.offsetY + r.regionH, pixelH);
    EXPECT_GE(r.regionX, 0);
    EXPECT_GE(r.regionY, 0);
    const bool full = r.offsetX == 0 && r.offsetY == 0 && r.regionW == pixelW && r.regionH == pixelH;
    // Stored as the number 0 or 1 in the file, as a flag once parsed.
    EXPECT_EQ(r.trimmed, decltype(r.trimmed)(!full));
}

}  // namespace wordnauts::testing
