// Game 2's pipe as data: the slots and home places of each word length, which pieces are
// bound to their own slot, and the judgement of a piece by its centre.
#include <gtest/gtest.h>

#include "games/hra2/hra2_potrubi.h"

namespace wordnauts::testing {
namespace {

using V = Posudek::Vysledek;

TEST(PipeHomes, RowPerWordLength) {
    struct Case {
        int n;
        double firstX, lastX, y;
    };
    const Case cases[] = {
        {3, 80, 700, 470}, {4, 89, 749, 470}, {5, 68, 836, 470},
        {6, 70, 820, 470}, {7, 55, 877, 470}, {8, 108, 829, 490},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        const auto places = urciSouradnice(c.n);
        ASSERT_EQ(places.size(), size_t(c.n));
        const double step = (c.lastX - c.firstX) / (c.n - 1);
        for (size_t j = 0; j < places.size(); ++j) {
            EXPECT_EQ(places[j].sX, c.firstX + double(j) * step);
            EXPECT_EQ(places[j].sY, c.y);
        }
    }
    EXPECT_EQ(urciSouradnice(4)[2].sX, 529);
    for (int n : {-1, 0, 2, 9, 20}) EXPECT_TRUE(urciSouradnice(n).empty()) << n;
}

TEST(PipeSlots, PlacesOfEachShape) {
    struct Case {
        int n;
        std::vector<double> x, y;
    };
    const Case cases[] = {
        {3, {132, 373, 614}, {90, 90, 90}},
        {4, {132, 312.54, 493.08, 673.62}, {90, 90, 90, 90}},
        {5, {132, 278, 424, 570, 716}, {90, 90, 90, 90, 90}},
        {6, {133, 258, 374, 490, 606, 722}, {90, 97, 97, 97, 97, 90}},
        {7, {133, 245, 344, 443, 542, 641, 740}, {90, 97, 97, 97, 97, 97, 90}},
        {8, {142, 231, 320, 409, 498, 587, 676, 765}, {109, 109, 109, 109, 109, 109, 109, 109}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        const TvarTrubky t = tvarTrubky(c.n);
        ASSERT_EQ(t.sloty.size(), size_t(c.n));
        ASSERT_EQ(t.dily.size(), size_t(c.n));
        EXPECT_EQ(t.pas.has_value(), c.n == 8);
        for (size_t i = 0; i < t.sloty.size(); ++i) {
            EXPECT_NEAR(t.sloty[i].x, c.x[i], 1e-9) << i;
            EXPECT_EQ(t.sloty[i].y, c.y[i]) << i;
        }
    }
    const TvarTrubky sest = tvarTrubky(6);
    EXPECT_EQ(sest.sloty.front().obrazek, "hra2TrubkaDown6_1.png");
    EXPECT_EQ(sest.sloty[2].obrazek, "hra2TrubkaDown6_2.png");
    EXPECT_EQ(sest.dily.back().obrazek, "hra2Trubka6_3.png");
    EXPECT_EQ(tvarTrubky(4).dily.front().drawnW(), 186 * 1.02);
    for (int n : {2, 9}) EXPECT_TRUE(tvarTrubky(n).sloty.empty()) << n;
}

TEST(PipePieces, BoundToTheirOwnSlot) {
    struct Case {
        std::string word;
        std::vector<bool> zamena;  // per piece
    };
    const Case cases[] = {
        {"letter", {false, true, true, true, true, false}},
        {"people", {false, false, true, false, true, false}},
        {"because", {false, false, true, true, true, true, false}},
        {"all", {true, true, true}},
        {"children", {true, true, true, true, true, true, true, true}},
    };
    for (const auto& c : cases)
        for (size_t i = 0; i < c.word.size(); ++i)
            EXPECT_EQ(zamenaDilu(c.word, int(i) + 1), c.zamena[i]) << c.word << " piece " << i + 1;
}

// The slots of word as the judgement sees them, with the pieces' sizes of its length.
struct Pipe {
    std::string word;
    std::vector<SlotPosudku> slots;
    TvarTrubky shape;

    explicit Pipe(std::string w) : word(std::move(w)), shape(tvarTrubky(int(word.size()))) {
        for (size_t i = 0; i < shape.sloty.size(); ++i) {
            const auto& s = shape.sloty[i];
            slots.push_back({int(i) + 1, word[i], s.x, s.y, s.x + s.drawnW(), s.y + s.h, false});
        }
    }
    // Piece i (1-based) with its centre at (cx, cy).
    DilPosudku piece(int i, double cx, double cy) const {
        const auto& d = shape.dily[size_t(i - 1)];
        return {i, word[size_t(i - 1)], zamenaDilu(word, i), cx - d.drawnW() / 2, cy - d.h / 2, d.drawnW(), d.h};
    }
    double midX(int slot) const { return (slots[size_t(slot - 1)].xMin + slots[size_t(slot - 1)].xMax) / 2; }
    double midY(int slot) const { return (slots[size_t(slot - 1)].yMin + slots[size_t(slot - 1)].yMax) / 2; }
    Posudek drop(int piece, int slot) const { return posudDil(this->piece(piece, midX(slot), midY(slot)), slots); }
};

struct Drop {
    int piece, slot;
    V result;
};

void expectDrops(const Pipe& p, const std::vector<Drop>& drops) {
    for (const auto& d : drops) {
        const Posudek r = p.drop(d.piece, d.slot);
        EXPECT_EQ(r.vysledek, d.result) << p.word << ": piece " << d.piece << " on slot " << d.slot;
        if (d.result != V::ZadnySlot) {
            EXPECT_EQ(r.slot, size_t(d.slot - 1));
        }
    }
}

TEST(PipeJudgement, SixLetterWordsBindTheirEndsAndTheLettersOfTheEnds) {
    // letter: l and r only their own; either e into 2 or 5, either t into 3 or 4.
    expectDrops(Pipe("letter"), {{1, 1, V::Slot}, {6, 6, V::Slot}, {1, 6, V::SpatnySlot},
                                 {2, 5, V::Slot}, {5, 2, V::Slot}, {3, 4, V::Slot}, {4, 3, V::Slot},
                                 {2, 3, V::SpatnySlot}});
    // people: the middle e shows the last letter and the middle p the first: own slots only.
    expectDrops(Pipe("people"), {{2, 6, V::SpatnySlot}, {6, 2, V::SpatnySlot}, {4, 1, V::SpatnySlot},
                                 {1, 4, V::SpatnySlot}, {2, 2, V::Slot}, {4, 4, V::Slot},
                                 {3, 3, V::Slot}, {5, 5, V::Slot}, {3, 5, V::SpatnySlot}});
}

TEST(PipeJudgement, EitherLetterOfAShortWordFitsAnyFreeSlotOfItsLetter) {
    Pipe all("All");
    expectDrops(all, {{2, 3, V::Slot}, {3, 2, V::Slot}, {1, 2, V::SpatnySlot}});
    all.slots[2].obsazeno = true;  // the first l went into slot 3
    expectDrops(all, {{3, 3, V::SpatnySlot}, {3, 2, V::Slot}});
    // The letter as shown: a capital A is not an a.
    Pipe lower("all");
    lower.slots[0].pismeno = 'A';
    expectDrops(lower, {{1, 1, V::SpatnySlot}});
}

TEST(PipeJudgement, ACentreOnAnEdgeIsOverNoSlotAndTheOverlapCountsForTheEarlierSlot) {
    const Pipe three("the");
    const double shared = three.slots[0].xMax;  // slot 2 begins where slot 1 ends
    ASSERT_EQ(shared, three.slots[1].xMin);
    EXPECT_EQ(posudDil(three.piece(2, shared, three.midY(2)), three.slots).vysledek, V::ZadnySlot);
    EXPECT_EQ(posudDil(three.piece(2, shared + 0.01, three.midY(2)), three.slots).vysledek, V::Slot);
    EXPECT_EQ(posudDil(three.piece(1, three.midX(1), three.slots[0].yMin), three.slots).vysledek,
              V::ZadnySlot);
    EXPECT_EQ(posudDil(three.piece(1, three.midX(1), three.slots[0].yMax - 0.01), three.slots).vysledek,
              V::Slot);

    // "letter": slot 2 (e) begins 4 units before slot 1 (l) ends; an e centred there is
    // judged by slot 1 and does not fit, though slot 2 would take it.
    const Pipe six("letter");
    const double overlap = (six.slots[1].xMin + six.slots[0].xMax) / 2;
    ASSERT_LT(six.slots[1].xMin, six.slots[0].xMax);
    const Posudek r = posudDil(six.piece(2, overlap, six.midY(2)), six.slots);
    EXPECT_EQ(r.vysledek, V::SpatnySlot);
    EXPECT_EQ(r.slot, 0u);

    // Beside the pipe: over no slot.
    EXPECT_EQ(posudDil(six.piece(2, 512, 400), six.slots).vysledek, V::ZadnySlot);
}

TEST(PipeJudgement, AFilledSlotTakesNoOtherPieceEvenWithItsLetter) {
    Pipe p("letter");
    p.slots[4].obsazeno = true;
    expectDrops(p, {{2, 5, V::SpatnySlot}, {5, 5, V::SpatnySlot}, {5, 2, V::Slot}});
    p.slots[0].obsazeno = true;
    expectDrops(p, {{1, 1, V::SpatnySlot}});
}

}  // namespace
}  // namespace wordnauts::testing
