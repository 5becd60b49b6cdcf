/*
 * Turns a word length into pipe geometry and judges where a dropped piece lands, working on plain
 * numbers without touching the scene or any shared state. A word's length picks one of three
 * builders, which fill matching lists of slots and pieces, so entry i - 1 of both belongs to
 * letter i. Home places come from a table with the same range of lengths, and lengths outside it
 * give empty results. The judgement takes bounds and flags prepared by the caller and returns a
 * verdict; counting the letter and marking the slot as taken is left to the caller.
 */
#include "games/hra2/hra2_potrubi.h"

#include <array>

namespace wordnauts {

namespace {

constexpr double kSlotX = 132, kSlotY = 90;
constexpr double kRoztazeni4 = 1.02;

// One row of home places: the first x, the step to the next one and the shared y. kDomovy is
// indexed by length minus kNejkratsiSlovo, so 5 letters take {68, 192, 470} and stand at x 68,
// 260, 452, 644 and 836. A change of the length limits needs a matching change of this table.
struct Rada {
    double prvniX, krok, y;
};
constexpr std::array<Rada, 6> kDomovy{{
    {80, 310, 470},
    {89, 220, 470},
    {68, 192, 470},
    {70, 150, 470},
    {55, 137, 470},
    {108, 103, 490},
}};

std::string cislo(int n) { return std::to_string(n); }

bool platnaDelka(int n) { return n >= kNejkratsiSlovo && n <= kNejdelsiSlovo; }

// 3 to 5 letters: n alike slots side by side.
void rovnaTrubka(int n, TvarTrubky& t) {
    // Both tables are indexed by n - 3, so n must be 3, 4 or 5; tvarTrubky sees to that.
    constexpr std::array<double, 3> kSlotW{241, 177, 146}, kDilW{243, 186, 150};
    const double meritko = n == 4 ? kRoztazeni4 : 1;
    const double w = kSlotW[size_t(n - 3)];
    for (int i = 0; i < n; ++i) {
        // The step is the drawn width, so neighbours touch without a gap. For 4 letters it is 177
        // * 1.02 = 180.54, which puts the slots at x 132, 312.54, 493.08 and 673.62.
        t.sloty.push_back({"hra2TrubkaDown" + cislo(n) + ".png", kSlotX + i * w * meritko, kSlotY, w, 125, meritko});
        t.dily.push_back({"hra2Trubka" + cislo(n) + ".png", 0, 0, kDilW[size_t(n - 3)], 142, meritko});
    }
}

// 6 and 7 letters: end and middle shapes, each slot overlapping the one before by 4.
void tvarovanaTrubka(int n, TvarTrubky& t) {
    const double konecW = n == 6 ? 129 : 116, stredW = n == 6 ? 120 : 103;
    const double dilKonecW = n == 6 ? 131 : 117, dilStredW = n == 6 ? 122 : 104;
    constexpr double kPrekryv = 4, kStredY = 97;
    double x = kSlotX + 1;
    for (int i = 1; i <= n; ++i) {
        const bool konec = i == 1 || i == n;
        const std::string cast = i == 1 ? "_1" : (i == n ? "_3" : "_2");
        const double w = konec ? konecW : stredW;
        t.sloty.push_back({"hra2TrubkaDown" + cislo(n) + cast + ".png", x, konec ? kSlotY : kStredY, w,
                           konec ? 125.0 : 110.0});
        t.dily.push_back({"hra2Trubka" + cislo(n) + cast + ".png", 0, 0, konec ? dilKonecW : dilStredW,
                          konec ? 142.0 : 128.0});
        // The step depends on the slot just placed, since ends and middles differ in width. For 6
        // letters x runs 133, 258, 374, 490, 606, 722.
        x += w - kPrekryv;
    }
}

// 8 letters: square slots on a strip.
void ctvercovaTrubka(TvarTrubky& t) {
    t.pas = MistoObrazku{"hra2TrubkaDown8.png", kSlotX, 97, 722, 110};
    for (int i = 0; i < 8; ++i) {
        // The slots are 84 wide at a step of 89, which leaves gaps of 5 where a piece's centre
        // meets no slot.
        t.sloty.push_back({"hra2TrubkaDown8_1.png", 142.0 + 89 * i, 109, 84, 84});
        t.dily.push_back({"hra2Trubka8_1.png", 0, 0, 87, 87});
    }
}

}  // namespace

TvarTrubky tvarTrubky(int n) {
    TvarTrubky t;
    if (!platnaDelka(n)) return t;
    if (n <= 5)
        rovnaTrubka(n, t);
    else if (n <= 7)
        tvarovanaTrubka(n, t);
    else
        ctvercovaTrubka(t);
    return t;
}

std::vector<Pozice> urciSouradnice(int n) {
    if (!platnaDelka(n)) return {};
    const Rada& r = kDomovy[size_t(n - kNejkratsiSlovo)];
    std::vector<Pozice> out;
    for (int j = 0; j < n; ++j) out.push_back({r.prvniX + j * r.krok, r.y});
    return out;
}

// The index i must lie in 1..n. In "banana" pieces 1 and 6 are ends, and pieces 2 and 4 show the
// last letter, so these four are bound to their own slots; both n pieces may swap. Without this a
// middle-shaped piece could be accepted in an end slot that has the same letter.
bool zamenaDilu(const std::string& slovo, int i) {
    const int n = int(slovo.size());
    if (n != 6 && n != 7) return true;
    if (i == 1 || i == n) return false;
    const char c = slovo[size_t(i - 1)];
    return c != slovo.front() && c != slovo.back();
}

double posunPismenaX(int n, int i) {
    if (n != 6) return 0;
    if (i == 1) return 13;
    if (i == n) return -13;
    return 0;
}

double zvednutiPismena(int n) { return n == 8 ? 0 : 10; }

Posudek posudDil(const DilPosudku& dil, const std::vector<SlotPosudku>& sloty) {
    const double cx = dil.x + dil.w / 2, cy = dil.y + dil.h / 2;
    for (size_t i = 0; i < sloty.size(); ++i) {
        const SlotPosudku& s = sloty[i];
        // The comparisons are strict, so a centre exactly on the border of two touching slots is
        // over neither. Where slots overlap, the earlier one wins.
        if (!(cx > s.xMin && cx < s.xMax && cy > s.yMin && cy < s.yMax)) continue;
        // Exchangeable pieces are matched by letter, bound ones by ID. A matching slot that is
        // already taken still counts as a wrong one.
        const bool sedi = dil.zamena ? s.pismeno == dil.pismeno : s.ID == dil.ID;
        if (sedi && !s.obsazeno) return {Posudek::Vysledek::Slot, i};
        return {Posudek::Vysledek::SpatnySlot, i};
    }
    return {};
}

}  // namespace wordnauts
