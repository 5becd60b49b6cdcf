// The main road through the players screen and the avatar builder, as a child walks it.
#include <gtest/gtest.h>

#include "players_fixture.h"
#include "shell/game_hooks.h"
#include "shell/screens.h"

namespace wordnauts {
namespace {

using testing::kFrameMs;

class PlayersRoadTest : public testing::PlayersAvatarTest {};

TEST_F(PlayersRoadTest, IntroToGameSelectionAndBackAsAPlayerAndAsTheGuest) {
    openPlayers();
    ASSERT_NE(installedGame(1), nullptr) << "the road needs a game selection with a game";
    EXPECT_EQ(slotsLeftToRight(), (std::vector<int>{4, 5, 1, 2, 3}));

    // Player 2 is the right neighbour: a tap on it opens the avatar builder for slot 2.
    tap(testing::kRightCard);
    ASSERT_TRUE(h.advanceUntil([&] { return avatarOpen(); }, 500));
    EXPECT_FALSE(playersOpen());
    EXPECT_EQ(aktualniHrac, 2);
    EXPECT_EQ(fieldText(), "Player 2");
    EXPECT_EQ(figure(), (std::vector<std::string>{"avatar_H1.png", "avatar_T1.png", "avatar_N1.png"}));

    typeName("Sam\n");
    EXPECT_EQ(fieldText(), "Sam");
    EXPECT_FALSE(plat::focusedTextField()) << "the return key takes the keyboard away";

    // Dressed: the second look, head one on, body one back (wrapping to the range's end).
    tap(testing::kKategorie[1]);
    tap(testing::kRightArrow[0]);
    tap(testing::kLeftArrow[1]);
    EXPECT_EQ(figure(), (std::vector<std::string>{"avatar_H7.png", "avatar_T10.png", "avatar_N6.png"}));

    tap(testing::kAvatarStart);
    ASSERT_TRUE(h.advanceUntil([&] { return selectionOpen(); }, 500));
    EXPECT_FALSE(avatarOpen());
    EXPECT_EQ(readDoc("hrac2.dat"), "Sam,7;10#6");
    EXPECT_EQ(udajeHrace.jmeno, "Sam");
    EXPECT_EQ(udajeHrace.hlava, 7);

    // Back from the game selection: the builder again, with the figure and name just saved.
    h.advance(1100);
    tap(testing::kBack);
    ASSERT_TRUE(h.advanceUntil([&] { return avatarOpen(); }, 500));
    EXPECT_EQ(figure(), (std::vector<std::string>{"avatar_H7.png", "avatar_T10.png", "avatar_N6.png"}));
    EXPECT_EQ(fieldText(), "Sam");
    EXPECT_EQ(h.findPicture("avatarKat2_2.png").size(), 1u) << "the second look is the current one";

    // Back from the builder: the players screen from player 1, Sam's card on the right.
    tap(testing::kBack);
    ASSERT_TRUE(h.advanceUntil([&] { return playersOpen(); }, 500));
    EXPECT_EQ(aktualniHrac, 1);
    EXPECT_EQ(slotsLeftToRight(), (std::vector<int>{4, 5, 1, 2, 3}));
    const auto sam = cardLabels(2);
    EXPECT_TRUE(holds(sam, "Sam"));
    EXPECT_TRUE(holds(sam, "avatar_H7.png"));
    EXPECT_FALSE(holds(sam, "playersDefault.png"));
    EXPECT_EQ(h.findText("Sam").size(), 1u);

    // The guest goes straight to the game selection and comes back to player 1.
    tap(testing::kGuest);
    ASSERT_TRUE(h.advanceUntil([&] { return selectionOpen(); }, 500));
    EXPECT_EQ(aktualniHrac, 6);
    EXPECT_EQ(udajeHrace.jmeno, "Guest");
    EXPECT_EQ(udajeHrace.hlava, -1);
    EXPECT_FALSE(plat::fileExists("hrac6.dat", plat::Dir::Documents));
    h.advance(1100);
    tap(testing::kBack);
    ASSERT_TRUE(h.advanceUntil([&] { return playersOpen(); }, 500));
    EXPECT_FALSE(avatarOpen());
    EXPECT_EQ(aktualniHrac, 1);
    EXPECT_EQ(slotsLeftToRight(), (std::vector<int>{4, 5, 1, 2, 3}));
    EXPECT_EQ(readDoc("hrac2.dat"), "Sam,7;10#6");
}

}  // namespace
}  // namespace wordnauts
