// Erasing a player's profile from the players screen, with its confirmation.
#include <gtest/gtest.h>

#include "players_fixture.h"

namespace wordnauts {
namespace {

using testing::countOf;

// Opens the question from a card's erase button, answers it or leaves, then checks both the player
// files and the cards. The dialog group g.playersDialog holds the open question, and the tag of
// its child 1 is the number of the player it is about.
class PlayersEraseTest : public testing::PlayersAvatarTest {
protected:
    // All six figure numbers differ, so a card showing the other player's parts would be noticed.
    // Players 3 to 5 keep their default files.
    void writeAnnAndBob() {
        writeDoc("hrac1.dat", "Ann,3;4#5");
        writeDoc("hrac2.dat", "Bob,6;7#8");
    }
};

TEST_F(PlayersEraseTest, YesOnTheRightNeighbourResetsOnlyThatPlayer) {
    writeAnnAndBob();
    openPlayers();
    tap(testing::kEraseRight);
    ASSERT_TRUE(eraseOpen());
    EXPECT_FALSE(avatarOpen()) << "the erase button does not choose the player";
    EXPECT_EQ(aktualniHrac, 1);

    // While the question is open nothing below it reacts.
    const size_t mark = testing::traceMark();
    for (auto b : {testing::kPlayersLeft, testing::kPlayersRight, testing::kGuest, testing::kBack,
                   testing::kCentreCard})
        tap(b);
    // A drag of 100, far beyond the 40 that turns the cards, must do nothing under the dialog.
    h.press(500, 250);
    h.move(600, 250);
    h.release(600, 250);
    h.advance(400);
    EXPECT_TRUE(playersOpen());
    EXPECT_TRUE(eraseOpen());
    EXPECT_EQ(aktualniHrac, 1);
    EXPECT_EQ(slotsLeftToRight(), (std::vector<int>{4, 5, 1, 2, 3}));
    // A click would show that one of the covered buttons had reacted.
    EXPECT_EQ(countOf(testing::soundsSince(mark), "button.mp3"), 0);

    tap(testing::kYes);
    EXPECT_FALSE(eraseOpen());
    // The reset file gets the default name with the player's own number.
    EXPECT_EQ(readDoc("hrac2.dat"), "Player 2,0;0#0");
    EXPECT_EQ(readDoc("hrac1.dat"), "Ann,3;4#5");
    EXPECT_EQ(aktualniHrac, 1);
    EXPECT_EQ(slotsLeftToRight(), (std::vector<int>{4, 5, 1, 2, 3}));
    const auto bob = cardLabels(2);
    EXPECT_TRUE(holds(bob, "Player 2"));
    EXPECT_TRUE(holds(bob, "playersDefault.png"));
    // Bob's old head must be gone from the card at once, without reopening the screen.
    EXPECT_FALSE(holds(bob, "avatar_H6.png"));
    EXPECT_TRUE(holds(cardLabels(1), "avatar_H3.png"));
}

TEST_F(PlayersEraseTest, NoKeepsThePlayerAndTheCentreCardAsksForItsOwnSlot) {
    writeAnnAndBob();
    openPlayers();
    tap(testing::kEraseCentre);
    ASSERT_TRUE(eraseOpen());
    // The question is about player 1, the one at the centre.
    EXPECT_EQ(g.playersDialog->child(1)->tag, 1);
    const size_t mark = testing::traceMark();
    tap(testing::kNo);
    EXPECT_EQ(countOf(testing::soundsSince(mark), "button.mp3"), 1);
    EXPECT_FALSE(eraseOpen());
    EXPECT_EQ(readDoc("hrac1.dat"), "Ann,3;4#5");
    EXPECT_TRUE(holds(cardLabels(1), "Ann"));

    // Asked again, then yes: player 1 at the centre is reset and stays there.
    tap(testing::kEraseCentre);
    tap(testing::kYes);
    EXPECT_EQ(readDoc("hrac1.dat"), "Player 1,0;0#0");
    EXPECT_EQ(slotsLeftToRight()[2], 1);
    EXPECT_TRUE(holds(cardLabels(1), "Player 1"));
}

TEST_F(PlayersEraseTest, TheBackKeyLeavesWithTheQuestionOpenAndErasesNothing) {
    writeAnnAndBob();
    openPlayers();
    // The back key is armed only after the first second.
    h.advance(1100);
    tap(testing::kEraseLeft);
    ASSERT_TRUE(eraseOpen());
    // The left neighbour of player 1 is 5.
    EXPECT_EQ(g.playersDialog->child(1)->tag, 5);
    h.key("back");
    EXPECT_TRUE(menuOpen());
    // Leaving has to empty the dialog too, or the question would stay over the menu.
    EXPECT_EQ(g.playersDialog->numChildren(), 0u);
    EXPECT_FALSE(eraseOpen());
    EXPECT_EQ(readDoc("hrac1.dat"), "Ann,3;4#5");
    EXPECT_EQ(readDoc("hrac5.dat"), "Player 5,0;0#0");
}

}  // namespace
}  // namespace wordnauts
