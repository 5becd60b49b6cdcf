// The rules every frame record of a sheet obeys, for tests that read records in any form.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace wordnauts::testing {

// The record is named expectedName, keeps the untrimmed size of its set, and its stored
// region lies inside that frame; it says it is trimmed exactly when the region is smaller.
template <class Record>
void expectRecordFitsItsFrame(const Record& r, const std::string& expectedName, int sourceW,
                              int sourceH) {
    EXPECT_EQ(r.name, expectedName);
    EXPECT_EQ(r.sourceW, sourceW);
    EXPECT_EQ(r.sourceH, sourceH);
    EXPECT_GE(r.offsetX, 0);
    EXPECT_GE(r.offsetY, 0);
    EXPECT_GE(r.regionW, 1);
    EXPECT_GE(r.regionH, 1);
    EXPECT_LE(r.offsetX + r.regionW, sourceW);
    EXPECT_LE(r.offsetY + r.regionH, sourceH);
    EXPECT_GE(r.regionX, 0);
    EXPECT_GE(r.regionY, 0);
    const bool full = r.offsetX == 0 && r.offsetY == 0 && r.regionW == sourceW && r.regionH == sourceH;
    // Stored as the number 0 or 1 in the file, as a flag once parsed.
    EXPECT_EQ(r.trimmed, decltype(r.trimmed)(!full));
}

}  // namespace wordnauts::testing
