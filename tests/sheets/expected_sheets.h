// The sheet descriptions' values as the game needs them, kept apart from catalogue.tsv so
// that a slip in the embedded table shows up.
#pragma once

#include <array>

namespace wordnauts::testing {

// Holds one row of plain values for each sheet description, which the catalogue tests compare with
// the table and with loaded sheets, and the generated frames tests with the files on disk. Rows
// are filled in by position, so the order of the fields here must match the order of the values in
// the array below; swapping two fields of the same type would still compile. Tests walk the array
// and look each description up by name, so the order of the rows carries no meaning.
struct ExpectedSheet {
    // The key for lookup and the stem of the file names: "inGame1" belongs to "inGame1.frames.tsv"
    // and "inGame1.png". It must be unique and match the catalogue's spelling, letter case
    // included.
    const char* description;
    // Names the loaded set, its sequence and its frames, which are numbered from 1: "pavuk" has
    // "pavuk-1" to "pavuk-24". Two rows may share it, as the normal and "@2" rows of
    // "hra1OpakJiskry" do.
    const char* set;
    // The length of a sequence is frames / rate * 500 ms, so rate must not be zero; 12 frames at
    // rate 12 last 500 ms. A loop of 0 repeats without end, and the other rows have 1.
    int frames, rate, loop;
    // Fractions are needed: "sipky" has -41.5, half of its 83 pixel frame with the sign turned.
    // The tests compare these with plain equality, which works since halves are exact in a double.
    double xRef, yRef;
    // The size of the whole frame before trimming, shared by all frames of the set. It is in
    // layout units, so a sheet drawn at another density keeps the same numbers here.
    int sourceW, sourceH;
    // A box inside the source frame, so x + w stays within sourceW and y + h within sourceH:
    // "hra1Alien1" has 6 + 113 = 119, its full height. It normally equals the stored part of the
    // first frame, with the exceptions listed in the generated frames test. Where the first frame
    // is empty it is 0, 0, 1, 1, as for "hra3Komin".
    int rectX, rectY, rectW, rectH;
};

// The count has to change together with the rows. A surplus row does not compile, but a missing
// one leaves a last row with null names, which the tests would then pass to the lookup. It must
// also equal the number of rows in the catalogue. Being inline, the array is a single object even
// though several test files include this header.
inline constexpr std::array<ExpectedSheet, 61> kExpectedSheets{{
    {"avatarPavouk", "pavuk", 24, 30, 1, 0.0, 0.0, 189, 165, 51, 0, 73, 165},
    {"hra1Alien1", "hra1Alien1", 37, 12, 1, 0.0, -30.0, 85, 119, 0, 6, 81, 113},
    {"hra1Alien2", "hra1Alien2", 35, 12, 1, 0.0, -30.0, 86, 112, 0, 1, 85, 111},
    {"hra1Alien3", "hra1Alien3", 25, 12, 1, 0.0, -20.0, 95, 109, 3, 0, 91, 109},
    {"hra1Alien4", "hra1Alien4", 30, 12, 1, 0.0, -40.0, 109, 121, 2, 0, 107, 121},
    {"hra1Alien5", "hra1Alien5", 20, 12, 1, 0.0, -30.0, 117, 123, 10, 3, 107, 120},
    {"hra1Alien6", "hra1Alien6", 29, 12, 1, 0.0, -60.0, 118, 148, 0, 0, 103, 131},
    {"hra1Alien7", "hra1Alien7", 35, 12, 1, 0.0, -20.0, 100, 111, 0, 0, 99, 111},
    {"hra1Alien8", "hra1Alien8", 31, 12, 1, 0.0, -30.0, 79, 122, 2, 1, 77, 121},
    {"hra1Alien9", "hra1Alien9", 44, 12, 1, 0.0, -30.0, 93, 122, 0, 0, 90, 119},
    {"hra1Alien10", "hra1Alien10", 30, 12, 1, 10.0, -30.0, 64, 113, 0, 0, 62, 113},
    {"hra1Alien11", "hra1Alien11", 35, 12, 1, -30.0, -30.0, 128, 111, 5, 0, 123, 111},
    {"hra1Alien12", "hra1Alien12", 20, 12, 1, 0.0, -20.0, 102, 114, 0, 1, 102, 113},
    {"hra1Alien13", "hra1Alien13", 25, 12, 1, 0.0, -40.0, 79, 120, 1, 3, 77, 117},
    {"hra1Alien14", "hra1Alien14", 28, 12, 1, 0.0, -20.0, 93, 137, 0, 0, 90, 103},
    {"hra1Alien15", "hra1Alien15", 20, 12, 1, 0.0, -30.0, 116, 100, 10, 1, 95, 99},
    {"hra1Hvezdy", "bingoHvezdy", 21, 30, 1, 0.0, 0.0, 226, 194, 61, 117, 111, 77},
    {"hra1Opak", "hra1Opak", 126, 12, 0, 0.0, 0.0, 202, 318, 0, 0, 202, 318},
    {"hra1OpakJiskry", "hra1OpakJiskry", 4, 12, 0, 0.0, 0.0, 159, 109, 4, 1, 155, 105},
    {"hra1OpakJiskry@2", "hra1OpakJiskry", 4, 12, 0, 0.0, 0.0, 313, 213, 4, 1, 155, 105},
    {"hra1OpakOci", "hra1OpakOci", 120, 12, 0, 0.0, 0.0, 50, 48, 0, 0, 50, 48},
    {"hra1OpakPusa", "hra1OpakPusa", 6, 5, 0, 0.0, 0.0, 97, 45, 3, 7, 93, 29},
    {"hra2BudovaLeft", "hra2BudovaLeft", 128, 12, 0, 0.0, 0.0, 111, 195, 0, 0, 111, 195},
    {"hra2BudovaRight", "hra2BudovaRight", 37, 12, 0, 0.0, 0.0, 193, 69, 0, 0, 193, 69},
    {"hra2BudovaSipka", "hra2BudovaSipka", 101, 12, 1, 0.0, 0.0, 125, 46, 0, 0, 125, 46},
    {"hra2TrubkaLeft", "hra2TrubkaLeft", 46, 12, 0, 0.0, 0.0, 259, 202, 0, 0, 259, 202},
    {"hra2TrubkaRight", "hra2TrubkaRight", 30, 12, 1, 0.0, 0.0, 259, 201, 0, 0, 259, 201},
    {"hra2Vyroba", "hra2Vyroba", 65, 12, 1, 0.0, 0.0, 332, 212, 0, 6, 137, 206},
    {"hra3Komin", "hra3Komin", 42, 30, 1, 0.0, 0.0, 366, 375, 0, 0, 1, 1},
    {"hra3Kontrolky", "hra3Kontrolky", 13, 12, 1, 0.0, 0.0, 22, 80, 0, 0, 22, 80},
    {"hra3LevaPaka", "hra3LevaPaka", 22, 12, 1, 0.0, 0.0, 139, 162, 20, 0, 119, 111},
    {"hra3LevaTrubka", "hra3LevaTrubka", 24, 12, 1, 0.0, 0.0, 80, 97, 0, 0, 1, 1},
    {"hra3LevaZarovka", "hra3LevaZarovka", 12, 12, 1, 0.0, 0.0, 53, 51, 0, 0, 53, 51},
    {"hra3Majak", "hra3Majak", 13, 12, 1, 0.0, 0.0, 187, 121, 46, 43, 96, 78},
    {"hra3PravaZarovka", "hra3PravaZarovka", 8, 12, 1, 0.0, 0.0, 55, 49, 0, 0, 55, 49},
    {"hra3Pumpa", "hra3Pumpa", 11, 12, 1, 0.0, 0.0, 77, 114, 0, 0, 77, 113},
    {"hra3Vyboj", "hra3Vyboj", 14, 12, 1, 0.0, 0.0, 233, 312, 0, 0, 1, 1},
    {"hra3Vyhen", "hra3Vyhen", 21, 12, 1, 0.0, 0.0, 89, 150, 2, 1, 87, 149},
    {"hra3WinPoklice", "hra3WinPoklice", 30, 12, 1, 0.0, 0.0, 866, 274, 2, 169, 864, 105},
    {"hra4BlikCarky", "hra4BlikCarky", 170, 12, 0, 0.0, 0.0, 33, 71, 0, 0, 33, 71},
    {"hra4BlikTecky", "hra4BlikTecky", 110, 12, 0, 0.0, 0.0, 231, 67, 0, 0, 231, 67},
    {"hra6PesJazyk", "hra6PesJazyk", 21, 14, 1, 0.0, 0.0, 205, 232, 0, 0, 204, 232},
    {"hra6PesMrkani", "hra6PesMrkani", 11, 14, 1, 1.0, 0.0, 203, 232, 0, 0, 203, 232},
    {"hra6PesStek", "hra6PesStek", 8, 14, 1, 1.0, 8.0, 203, 247, 0, 15, 203, 232},
    {"inGame1", "inHra1", 100, 14, 1, 0.0, 0.0, 228, 256, 0, 0, 228, 256},
    {"inGame2", "inHra2", 79, 14, 1, 0.0, 0.0, 224, 263, 0, 14, 223, 249},
    {"inGame3", "inHra3", 21, 12, 1, 0.0, 0.0, 262, 222, 0, 0, 262, 222},
    {"inGame4", "inHra4", 30, 5, 1, 0.0, 0.0, 266, 129, 0, 0, 266, 129},
    {"inGame5", "inHra5", 60, 14, 1, 0.0, 0.0, 276, 233, 2, 0, 274, 233},
    {"inGame6", "inHra6", 61, 12, 1, 0.0, 0.0, 229, 188, 0, 0, 229, 188},
    {"introLabutLeva", "introLabutLeva", 19, 12, 1, 0.0, 0.0, 292, 591, 1, 335, 287, 256},
    {"introLabutPrava", "introLabutPrava", 19, 12, 1, 0.0, 0.0, 292, 591, 3, 335, 287, 256},
    {"introOpice", "introOpice", 40, 12, 1, 0.0, 0.0, 280, 944, 1, 0, 279, 535},
    {"introPtak", "introPtak", 92, 12, 1, 0.0, 0.0, 38, 37, 0, 2, 38, 34},
    {"mainAlien1", "mainAlien1", 12, 12, 1, 0.0, 0.0, 78, 141, 0, 0, 76, 141},
    {"mainAlien2", "mainAlien2", 11, 12, 1, 0.0, 0.0, 127, 142, 0, 1, 127, 141},
    {"mainAlien3", "mainAlien3", 22, 12, 1, 0.0, 0.0, 143, 152, 0, 0, 111, 148},
    {"mainAlien4", "mainAlien4", 8, 12, 1, 0.0, 0.0, 143, 139, 12, 16, 118, 123},
    {"mainAlien5", "mainAlien5", 10, 12, 1, 0.0, 0.0, 105, 139, 0, 1, 104, 138},
    {"mainAlien6", "mainAlien6", 9, 12, 1, 0.0, 0.0, 124, 138, 0, 0, 122, 138},
    {"sipky", "sipky", 63, 30, 1, -41.5, -41.5, 83, 83, 0, 0, 83, 83},
}};

}  // namespace wordnauts::testing
