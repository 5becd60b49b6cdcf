// Game 6, word cards, leafed through headless as a child would: arrows, swipes, taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_support.h"
#include "games/hra6/hra6.h"
#include "shell/games_select/games_select.h"
#include "shell/slova.h"
#include "shell/state.h"

namespace wordnauts::testing {
namespace {

constexpr double kLeftArrowX = 120 + 132 * 0.8 / 2, kRightArrowX = 787 + 132 * 0.8 / 2;
constexpr double kArrowY = 230 + 121 * 0.8 / 2;
constexpr double kCardX = 214 + 583.2 / 2, kCardY = 100 + 414.4 / 2;

class Hra6Test : public GameTest {
protected:
    // Opens game 6 from the game selection; the test assets have no spoken introduction, so
    // it ends at once and the cards come.
    void openWordCards(int letterCase = 2) {
        startModule();
        GameLaunch l;
        l.game = 6;
        l.letterCase = letterCase;
        ASSERT_TRUE(openFromSelection(l));
        ASSERT_TRUE(h->advanceUntil([] { return hra6Karty->numChildren() == 3; }, 2000));
    }
    // The word the card in the middle of the screen shows.
    std::string centreWord() const {
        for (const auto& card : hra6Karty->children()) {
            const auto b = card->contentBounds();
            if (b.xMin > 200 && b.xMax < 830)
                for (const auto& part : std::dynamic_pointer_cast<plat::Group>(card)->children())
                    if (auto t = std::dynamic_pointer_cast<plat::Text>(part)) return t->text();
        }
        return {};
    }
    void swipe(double dx) {
        h->press(kCardX, kCardY);
        h->move(kCardX + dx / 2, kCardY);
        h->move(kCardX + dx, kCardY);
        h->release(kCardX + dx, kCardY);
    }
};

TEST_F(Hra6Test, LeafsThroughThePoolBothWaysAndWrapsAtItsEnds) {
    openWordCards();
    const size_t m = aktivniSlova.size();
    ASSERT_GT(m, 3u);
    std::vector<std::string> seen{centreWord()};
    // Forward by the right arrow through the whole pool and one past its end.
    for (size_t i = 0; i < m; ++i) {
        h->tap(kRightArrowX, kArrowY);
        h->advance(400);
        seen.push_back(centreWord());
    }
    EXPECT_EQ(seen.back(), seen.front());  // wrapped to the first word
    // Every word came once, in pool order, as shown.
    for (size_t i = 0; i < m; ++i) EXPECT_EQ(lowered(seen[i]), lowered(aktivniSlova[i])) << i;

    // Back past the first word by a swipe to the right: the pool's last word.
    swipe(+120);
    h->advance(400);
    EXPECT_EQ(lowered(centreWord()), lowered(aktivniSlova[m - 1]));
    // Forward again by a swipe to the left.
    swipe(-120);
    h->advance(400);
    EXPECT_EQ(centreWord(), seen.front());
    // The left arrow goes back past the first word too.
    h->tap(kLeftArrowX, kArrowY);
    h->advance(400);
    EXPECT_EQ(lowered(centreWord()), lowered(aktivniSlova[m - 1]));
}

TEST_F(Hra6Test, SwipeDistancesDecideSlideSnapBackAndSpeech) {
    openWordCards();
    struct Case {
        double dx;
        int moves;  // +1 next word, -1 previous, 0 stays
        bool speaks;
    };
    const Case cases[] = {{41, -1, false}, {-41, +1, false}, {40, 0, false}, {-40, 0, false},
                          {9, 0, true},    {-9, 0, true},    {10, 0, false}, {0, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dx);
        const std::string before = centreWord();
        const size_t m = aktivniSlova.size();
        size_t at = 0;
        while (lowered(aktivniSlova[at]) != lowered(before)) ++at;
        const double t = plat::nowMs();
        swipe(c.dx);
        h->advance(400);
        const size_t expect = (at + m + size_t(c.moves + int(m))) % m;
        EXPECT_EQ(lowered(centreWord()), lowered(aktivniSlova[expect]));
        EXPECT_EQ(!lastSpokenWord(t).empty(), c.speaks);
        if (c.speaks) {
            EXPECT_EQ(lastSpokenWord(t), lowered(before));
        }
        // The cards are back on their rest places.
        const auto b = hra6Karty->child(0)->contentBounds();
        EXPECT_NEAR(b.xMin, 214, 1);
    }
}

// Where the card showing a word has its left edge on the screen; nothing found: -1e9.
double cardLeft(const std::string& word) {
    for (const auto& card : hra6Karty->children())
        for (const auto& part : std::dynamic_pointer_cast<plat::Group>(card)->children())
            if (auto t = std::dynamic_pointer_cast<plat::Text>(part); t && t->text() == word)
                return std::dynamic_pointer_cast<plat::Group>(card)->child(0)->contentBounds().xMin;
    return -1e9;
}

TEST_F(Hra6Test, ASwipeBegunDuringASnapBackMovesTheCardsAtOnce) {
    openWordCards();
    const std::string first = centreWord();
    // A short swipe: the cards snap back over 300 ms.
    swipe(30);
    h->advance(50);
    const double snapping = cardLeft(first);
    ASSERT_GT(snapping, 214 + 1) << "not snapping back";
    // A new finger 50 ms into the snap-back: from its first move the cards stand where it puts them.
    h->press(kCardX, kCardY);
    h->move(kCardX - 20, kCardY);
    h->advance(1000.0 / 60);
    EXPECT_NEAR(cardLeft(first), 214 - 20, 0.5);
    h->move(kCardX - 35, kCardY);
    h->advance(100);
    EXPECT_NEAR(cardLeft(first), 214 - 35, 0.5) << "the snap-back pulls the cards away from the finger";
    h->move(kCardX - 60, kCardY);
    h->release(kCardX - 60, kCardY);
    h->advance(400);
    EXPECT_EQ(lowered(centreWord()), lowered(aktivniSlova[1]));
}

TEST_F(Hra6Test, LeftMidSwipeTheRestOfTheTouchReachesNothingAndTheNextTouchIsTheSelections) {
    openWordCards();
    h->advance(1100);
    h->press(kCardX, kCardY);
    h->move(kCardX - 30, kCardY);
    h->key("back");
    ASSERT_TRUE(h->advanceUntil([] { return dlazdiceHry(1) != nullptr; }, 500));
    const auto b = dlazdiceHry(1)->skupina->child(0)->contentBounds();
    const std::string title = dlazdiceHry(1)->obsah.title;
    const double tileX = (b.xMin + b.xMax) / 2, tileY = (b.yMin + b.yMax) / 2;
    const double t = plat::nowMs();
    // The finger goes on over the first tile and is lifted there: the tile was never pressed.
    h->move(tileX, tileY);
    h->release(tileX, tileY);
    h->advance(200);
    EXPECT_EQ(soundStarts(2, title, t), 0);
    // The next touch is the selection's: the tile speaks the game's title.
    h->tap(tileX, tileY);
    h->advance(100);
    EXPECT_EQ(soundStarts(2, title, t), 1);
}

TEST_F(Hra6Test, TapsOnTheCardAndItsSpeakerSpeakTheWordAndTheLockPassesTheSpeakerTapDown) {
    openWordCards();
    // During the launch lock the speaker lets the tap through to the card, which speaks too.
    ASSERT_TRUE(zakaz.value_or(false));
    double t = plat::nowMs();
    h->tap(214 + 40 + 26, 100 + 300 + 25);
    h->advance(100);
    EXPECT_EQ(lastSpokenWord(t), lowered(centreWord()));
    h->advance(2500);
    ASSERT_FALSE(zakaz.value_or(false));
    for (int i = 0; i < 3; ++i) {
        t = plat::nowMs();
        h->tap(214 + 40 + 26, 100 + 300 + 25);
        h->advance(100);
        EXPECT_EQ(lastSpokenWord(t), lowered(centreWord()));
        EXPECT_EQ(hra6Karty->child(0)->contentBounds().xMin, 214);
        h->tap(kRightArrowX, kArrowY);
        h->advance(400);
        t = plat::nowMs();
        h->tap(kCardX, kCardY);
        h->advance(400);
        EXPECT_EQ(lastSpokenWord(t), lowered(centreWord()));
    }
}

TEST_F(Hra6Test, NoSlideStartsWhileOneRuns) {
    openWordCards();
    const std::string first = centreWord();
    const double t = plat::nowMs();
    h->tap(kRightArrowX, kArrowY);
    h->advance(100);
    h->tap(kRightArrowX, kArrowY);  // within the first slide: its sound only
    swipe(-120);                     // taken and ignored
    h->advance(500);
    EXPECT_EQ(soundsWithPrefix("hra6_swap.mp3", t), 2);
    EXPECT_EQ(lowered(centreWord()), lowered(aktivniSlova[1]));
    EXPECT_NE(centreWord(), first);
}

TEST_F(Hra6Test, BackButtonLeavesOnceTheLockIsOffAndTheKeyLeavesDuringASlide) {
    openWordCards();
    h->advance(2100);
    double t = plat::nowMs();
    h->tap(967, 52);
    EXPECT_TRUE(selectionOpened(t));
    EXPECT_EQ(hra6Karty->numChildren(), 0u);
    EXPECT_EQ(g.hryHorni->numChildren(), 0u);
    EXPECT_FALSE(hra6Game.factory(0));  // the dog's sheets went with the game

    // Another run: the back key in the middle of a slide.
    GameLaunch l;
    l.game = 6;
    ASSERT_TRUE(openFromSelection(l));
    ASSERT_TRUE(h->advanceUntil([] { return hra6Karty->numChildren() == 3; }, 2000));
    h->advance(1100);
    h->tap(kRightArrowX, kArrowY);
    h->advance(100);
    t = plat::nowMs();
    h->key("back");
    EXPECT_TRUE(selectionOpened(t));
    h->advance(2000);
    EXPECT_EQ(hra6Karty->numChildren(), 0u);  // no card was built after the clean-up
    EXPECT_TRUE(h->findPicture("hra6Karta.png").empty());
    EXPECT_EQ(h->findPicture("gamesBack.jpg").size(), 1u);
}

TEST_F(Hra6Test, WordsFollowTheLetterCaseAndFitTheirCard) {
    struct Case {
        int letterCase;
        const char* shown;
    };
    for (const Case c : {Case{1, "AND"}, Case{2, "and"}, Case{3, "And"}}) {
        SCOPED_TRACE(c.letterCase);
        openWordCards(c.letterCase);
        h->tap(kRightArrowX, kArrowY);
        h->advance(400);
        EXPECT_EQ(centreWord(), c.shown);
        const double t = plat::nowMs();
        h->tap(kCardX, kCardY);
        h->advance(100);
        EXPECT_EQ(lastSpokenWord(t), "and");  // one file whatever the case
        TearDown();
        SetUp();
    }
    EXPECT_EQ(hra6VyberVelikost(3), 180);
    EXPECT_EQ(hra6VyberVelikost(9), 90);
}

}  // namespace
}  // namespace wordnauts::testing
