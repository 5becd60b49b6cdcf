// Game 2's pipe as data: the slots of each word length, the letter pieces and their home
// places, which pieces may take another slot with their letter, and the judgement of a
// piece's centre over the slots.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/state.h"

namespace wordnauts {

constexpr int kNejkratsiSlovo = 3, kNejdelsiSlovo = 8;

// A picture as drawn: its file, its size and where its top-left corner stands.
struct MistoObrazku {
    std::string obrazek;
    double x = 0, y = 0, w = 0, h = 0;
    double xScale = 1;  // the 4-letter pictures are stretched to 1.02 in width
    double drawnW() const { return w * xScale; }
};

struct TvarTrubky {
    std::optional<MistoObrazku> pas;     // the strip behind the 8-letter pipe's slots
    std::vector<MistoObrazku> sloty;     // slot i - 1 for letter i
    std::vector<MistoObrazku> dily;      // the piece picture of letter i (x, y unset)
};

// The pipe of a word of n letters (3 to 8); empty for any other n.
TvarTrubky tvarTrubky(int n);

// Home places of the letter pieces for a word of n letters, the row below the pipe; an empty
// list for any n outside 3 to 8.
std::vector<Pozice> urciSouradnice(int n);

// False when piece i (1-based) of the word may go only into its own slot: in 6- and 7-letter
// words the end pieces and the middle pieces that show the first or the last letter.
bool zamenaDilu(const std::string& slovo, int i);

// The text offset of piece i's letter from the middle of its picture (the end pieces of a
// 6-letter word lean towards the middle), and how far it is raised.
double posunPismenaX(int n, int i);
double zvednutiPismena(int n);

// A slot as the judgement sees it: its letter, its drawn bounds, whether a piece sits in it.
struct SlotPosudku {
    int ID = 0;
    char pismeno = 0;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    bool obsazeno = false;
};

struct DilPosudku {
    int ID = 0;
    char pismeno = 0;
    bool zamena = true;
    double x = 0, y = 0, w = 0, h = 0;  // top-left corner and drawn size
};

// What a released piece meets: no slot under its centre, a slot where it does not fit, or the
// slot (its index in the list) it fits.
struct Posudek {
    enum class Vysledek { ZadnySlot, SpatnySlot, Slot } vysledek = Vysledek::ZadnySlot;
    size_t slot = 0;
};
// The first slot, in word order, whose bounds hold the piece's centre strictly is judged; no
// other is looked at.
Posudek posudDil(const DilPosudku& dil, const std::vector<SlotPosudku>& sloty);

}  // namespace wordnauts
