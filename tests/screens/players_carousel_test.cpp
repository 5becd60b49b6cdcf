// The players screen's carousel: swipe thresholds, arrows, neighbour taps, the spoken
// introduction, the back roads and the figures the cards show.
#include <gtest/gtest.h>

#include "players_fixture.h"
#include "shell/screens.h"

namespace wordnauts {
namespace {

using testing::countOf;
using testing::kFrameMs;

// Drives the running app with swipes, taps and keys, then checks the cards, the chosen player and
// the trace. A test calls openPlayers once, as that starts the app; later visits use reopen or go
// through the menu. Player files are written before the screen is built, so that the cards show
// them. A card move needs harness time, so tests advance the clock before they read rest places,
// whereas a change of screen is checked straight after the tap.
class PlayersCarouselTest : public testing::PlayersAvatarTest {
protected:
    // Needs the players screen to be open, since it tears that down first. Player 1 is back at the
    // centre afterwards, whoever was there before.
    void reopen() {
        uklidPlayers();
        spustHru();
        h.advance(kFrameMs);
    }
    // Starts on the centre card, and no time passes between press and release, so only the
    // distance decides. A positive d drags to the right.
    void swipe(double d) {
        h.press(500, 300);
        h.move(500 + d, 300);
        h.release(500 + d, 300);
    }
    // Compares exactly, so a card still gliding fails. Child i must also stand at place i, which
    // ties the order in the group to the order on the screen.
    bool cardsAtRest() const {
        for (size_t i = 0; i < g.playersKarty->numChildren(); ++i)
            if (g.playersKarty->child(i)->x != playersPozice[i].sX) return false;
        // An empty or short group would get through the loop, so the count is checked too.
        return g.playersKarty->numChildren() == 5;
    }
};

TEST_F(PlayersCarouselTest, ASwipeTurnsBeyondFortyReturnsFromTenAndTapsBelowTen) {
    openPlayers();
    struct Case {
        double delta;
        int centre;       // after the release
        bool choosesCentre;
    };
    // Both limits belong to the return range: 40 and 10 glide back, while 41 turns and 9 counts as
    // a tap. Dragging right by 41 brings in the left neighbour, 5; dragging left brings in 2.
    const Case cases[] = {{41, 5, false}, {-41, 2, false}, {40, 1, false}, {-40, 1, false},
                          {10, 1, false}, {-10, 1, false}, {9, 1, true},   {-9, 1, true},
                          {0, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delta);
        reopen();
        swipe(c.delta);
        if (c.choosesCentre) {
            EXPECT_TRUE(avatarOpen());
            EXPECT_FALSE(playersOpen());
            EXPECT_EQ(aktualniHrac, 1);
            EXPECT_EQ(udajeHrace.jmeno, "Player 1");
            // Swaps the avatar builder for the players screen again, because the next round's
            // reopen expects to tear that one down.
            uklidAvatary();
            spustHru();
            continue;
        }
        h.advance(400);
        EXPECT_TRUE(playersOpen());
        EXPECT_EQ(aktualniHrac, c.centre);
        // Index 2 is the middle of five, so the card on show must agree with aktualniHrac.
        EXPECT_EQ(slotsLeftToRight()[2], c.centre);
        EXPECT_TRUE(cardsAtRest());
    }
}

TEST_F(PlayersCarouselTest, DraggingMovesEveryCardSidewaysOnly) {
    openPlayers();
    h.press(500, 300);
    // Moves 30 left and 20 down; the cards take the 30 and stay at y 110.
    h.move(470, 320);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(g.playersKarty->child(i)->x, playersPozice[i].sX - 30) << i;
        EXPECT_EQ(g.playersKarty->child(i)->y, 110) << i;
    }
    // A cancelled touch must end the drag as well, or the cards would stay 30 units off their
    // places.
    h.cancel(470, 320);
    h.advance(400);
    EXPECT_TRUE(cardsAtRest());
    EXPECT_EQ(aktualniHrac, 1);
}

TEST_F(PlayersCarouselTest, ArrowsWrapAroundTheFivePlayersWithAClick) {
    openPlayers();
    EXPECT_EQ(slotsLeftToRight(), (std::vector<int>{4, 5, 1, 2, 3}));
    size_t mark = testing::traceMark();
    tap(testing::kPlayersLeft);
    EXPECT_EQ(countOf(testing::soundsSince(mark), "button.mp3"), 1);
    h.advance(400);
    EXPECT_EQ(slotsLeftToRight(), (std::vector<int>{3, 4, 5, 1, 2}));
    tap(testing::kPlayersRight);
    h.advance(400);
    EXPECT_EQ(slotsLeftToRight(), (std::vector<int>{4, 5, 1, 2, 3}));

    // Two steps while the first move runs: rebuilt around the final player.
    tap(testing::kPlayersRight);
    // No time passes after the first tap, so this one arrives during its move. Both count: 1 goes
    // to 2, then to 3.
    tap(testing::kPlayersRight);
    h.advance(700);
    EXPECT_EQ(aktualniHrac, 3);
    EXPECT_EQ(slotsLeftToRight(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(cardsAtRest());
    EXPECT_EQ(g.playersKarty->numChildren(), 5u);
}

TEST_F(PlayersCarouselTest, ANeighbourCardChoosesItsPlayerWithoutAClick) {
    // Slot 5 stands left of player 1 because the ring wraps. In the file the numbers after the
    // name are head, body and legs, so nohy is 4.
    writeDoc("hrac5.dat", "Eve,2;3#4");
    openPlayers();
    const size_t mark = testing::traceMark();
    tap(testing::kLeftCard);
    EXPECT_TRUE(avatarOpen());
    EXPECT_EQ(aktualniHrac, 5);
    EXPECT_EQ(udajeHrace.jmeno, "Eve");
    EXPECT_EQ(udajeHrace.nohy, 4);
    EXPECT_EQ(countOf(testing::soundsSince(mark), "button.mp3"), 0);
}

TEST_F(PlayersCarouselTest, TheIntroductionIsSpokenOnTheFirstVisitOnly) {
    openPlayers();
    EXPECT_TRUE(testing::traceTime("sound start ch=2", "players_uvod.mp3").has_value());
    h.advance(1100);
    tap(testing::kBack);
    ASSERT_TRUE(menuOpen());
    // Marked after the first visit, so that its introduction is not counted again.
    const size_t mark = testing::traceMark();
    tap(testing::kMenuStart);
    ASSERT_TRUE(playersOpen());
    EXPECT_EQ(countOf(testing::soundsSince(mark), "players_uvod.mp3"), 0);
}

TEST_F(PlayersCarouselTest, TheBackKeyLeadsToTheMenuFromOneSecondOn) {
    openPlayers();
    h.advance(500);
    h.key("back");
    EXPECT_TRUE(playersOpen()) << "not armed in the first second";
    // The early key must neither leave the screen nor ask the app to exit.
    EXPECT_FALSE(h.exitRequested());
    h.advance(600);
    h.keyPhase("back", "down");
    EXPECT_TRUE(playersOpen()) << "only the key's up phase acts";
    h.keyPhase("back", "up");
    EXPECT_TRUE(menuOpen());
    EXPECT_FALSE(playersOpen());
    // Leaving has to empty both groups and remove the key listener, or the old screen would still
    // react to keys.
    EXPECT_EQ(g.playersKarty->numChildren() + g.playersOvladani->numChildren(), 0u);
    EXPECT_EQ(plat::keyListenerCount(), 0u);
}

TEST_F(PlayersCarouselTest, LeavingDuringAMoveLeavesNoCardBehind) {
    openPlayers();
    tap(testing::kPlayersRight);
    tap(testing::kGuest);
    ASSERT_TRUE(selectionOpen());
    // Longer than the 400 ms other tests give a move, so a late step of the interrupted one would
    // have put cards back by now.
    h.advance(500);
    EXPECT_EQ(g.playersKarty->numChildren(), 0u);
    // Searches the whole stage, which also finds a card that is no longer in the group.
    EXPECT_TRUE(h.findPicture("playersVyberPozadi1_1.png").empty());
}

TEST_F(PlayersCarouselTest, CardsShowTheStoredFigureOrTheDefaultOfAValueWithoutAPicture) {
    openPlayers();
    struct Case {
        const char* file;
        std::vector<std::string> pictures;  // of the figure; empty: the stand-in
        bool reported;
    };
    const Case cases[] = {
        {"Kid,0;5#5", {}, false},
        {"Kid,4;2#9", {"avatar_H4.png", "avatar_T2.png", "avatar_N9.png"}, false},
        {"Kid,1;16#11", {"avatar_H1.png", "avatar_T16.png", "avatar_N11.png"}, false},
        {"Kid,99;-3#20", {}, true},  // no head with a picture: never dressed
        {"Kid,3;0#20", {"avatar_H3.png", "avatar_T1.png", "avatar_N1.png"}, true},
        {"Kid,-2;3#3", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        writeDoc("hrac2.dat", c.file);
        const size_t mark = testing::traceMark();
        reopen();
        const auto labels = cardLabels(2);
        EXPECT_TRUE(holds(labels, "Kid"));
        EXPECT_EQ(holds(labels, "playersDefault.png"), c.pictures.empty());
        for (const auto& p : c.pictures) EXPECT_TRUE(holds(labels, p)) << p;
        bool reported = false;
        const auto& trace = plat::traceEntries();
        // Looks only at lines traced since this case's reopen, and wants both phrases in the same
        // line.
        for (size_t i = mark; i < trace.size(); ++i)
            reported = reported || (trace[i].text.find("hrac2.dat is damaged") != std::string::npos &&
                                    trace[i].text.find("has no picture") != std::string::npos);
        EXPECT_EQ(reported, c.reported);
    }
    // The chosen player takes the numbers as read along to the avatar builder.
    writeDoc("hrac2.dat", "Kid,3;0#20");
    reopen();
    tap(testing::kRightCard);
    ASSERT_TRUE(avatarOpen());
    EXPECT_EQ(figure(), (std::vector<std::string>{"avatar_H3.png", "avatar_T1.png", "avatar_N1.png"}));
}

}  // namespace
}  // namespace wordnauts
