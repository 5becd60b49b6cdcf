// Game 1, alien bingo, played headless as a child would.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "game_support.h"
#include "games/registry.h"
#include "shell/game_hooks.h"
#include "games/hra1/hra1.h"
#include "shell/bursts.h"
#include "shell/records/records.h"
#include "shell/screens.h"
#include "shell/state.h"

namespace wordnauts::testing {
namespace {

// Cards are numbered 1 to 16 row by row, so card 6 is row 2, column 2. The result is 0 for no full
// line, 11 to 14 for rows 1 to 4 and 21 to 24 for columns 1 to 4. A column is preferred to a row,
// and the lower number wins within the same kind.
TEST(Hra1Bingo, FirstFullRowOrColumnColumnWinsDiagonalsDoNot) {
    auto cleared = [](std::initializer_list<int> ids) {
        std::array<bool, 16> c{};
        for (int id : ids) c[size_t(id - 1)] = true;
        return c;
    };
    struct Row {
        const char* what;
        std::array<bool, 16> c;
        int result;
    };
    // In the row and column case, cards 5 to 8 fill row 2 and cards 2, 6, 10 and 14 fill column 2,
    // with card 6 shared; the answer is 22, not 12. In the case of twelve, the gaps are 1, 6, 11
    // and 16, one in each row and each column, so no line is full although only four cards are
    // left.
    const Row rows[] = {
        {"nothing", cleared({}), 0},
        {"row 1", cleared({1, 2, 3, 4}), 11},
        {"row 4", cleared({13, 14, 15, 16, 1}), 14},
        {"two rows: the first", cleared({5, 6, 7, 8, 9, 10, 11, 12}), 12},
        {"column 1", cleared({1, 5, 9, 13}), 21},
        {"column 4", cleared({4, 8, 12, 16}), 24},
        {"row and column: the column", cleared({5, 6, 7, 8, 2, 10, 14}), 22},
        {"diagonal", cleared({1, 6, 11, 16}), 0},
        {"anti-diagonal", cleared({4, 7, 10, 13}), 0},
        {"twelve, one left per line", cleared({2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14, 15}), 0},
        {"three of a row", cleared({1, 2, 3}), 0},
    };
    for (const auto& r : rows) EXPECT_EQ(zjistiBingo(r.c), r.result) << r.what;
}

class Hra1Test : public GameTest {};

TEST(Hra1Postavena, TileOneLaunchesTheGame) {
    installGames();
    ASSERT_NE(installedGame(1), nullptr);
    // Compares the function pointer itself, so the test needs no engine and starts no game.
    EXPECT_EQ(installedGame(1)->start, &spustHru1);
}

TEST_F(Hra1Test, GridOfSixteenFittedCardsWithTheScene) {
    writeDoc("settings.dat", "T\nT\n2\n60");
    startModule();
    launch(1);
    ASSERT_EQ(hra1Karty->numChildren(), 16u);
    std::set<std::string> words;
    int threes = 0;
    for (int i = 1; i <= 16; ++i) {
        SCOPED_TRACE(i);
        auto card = std::dynamic_pointer_cast<plat::Group>(hra1Karty->child(size_t(i - 1)));
        ASSERT_TRUE(card);
        // The grid fills row by row with a pitch of 138 across and 127 down. Card 6 has column
        // index 1 and row index 1, so it stands at 222 + 138 = 360 and 49 + 127 = 176.
        EXPECT_DOUBLE_EQ(card->x, 222 + ((i - 1) % 4) * 138);
        EXPECT_DOUBLE_EQ(card->y, 49 + ((i - 1) / 4) * 127);
        auto picture = card->child(0);
        auto text = std::dynamic_pointer_cast<plat::Text>(card->child(1));
        ASSERT_TRUE(text);
        EXPECT_EQ(picture->label(), "hra1Karta.png");
        EXPECT_DOUBLE_EQ(picture->contentWidth(), 172 * 0.8);
        // A long word has to be shrunk until 30 units of the card's width stay free; 30 is also
        // the largest text size, so short words are not blown up to fill the card.
        EXPECT_LE(text->contentWidth(), picture->contentWidth() - 30);
        EXPECT_LE(text->size(), 30);
        EXPECT_DOUBLE_EQ(text->x, picture->contentWidth() / 2 - 5);
        // The stored word must equal the text shown, letter case included, because the game's
        // state and the child's view have to agree card by card.
        EXPECT_EQ(hra1.slova[size_t(i - 1)], text->text());
        // Lower case, except the word "I".
        for (char ch : text->text())
            if (text->text() != "I") {
                EXPECT_FALSE(ch >= 'A' && ch <= 'Z') << text->text();
            }
        words.insert(text->text());
        if (text->text() == "to" || text->text() == "two" || text->text() == "too") ++threes;
    }
    // A set drops duplicates, so sixteen entries mean that no word stands on two cards.
    EXPECT_EQ(words.size(), 16u);
    // "to", "two" and "too" sound alike, so with two of them on the grid a child could not tell
    // which card the spoken word meant.
    EXPECT_LE(threes, 1);
    EXPECT_EQ(hra1Komety->numChildren(), 8u);  // four comets, the repeat figure's four parts
    EXPECT_EQ(hra1Ovladani->child(0)->label().rfind("settBack", 0), 0u);
    EXPECT_EQ(h->findPicture("hra1Back.jpg").size(), 1u);
    EXPECT_FALSE(h->findText("0").empty());
    EXPECT_EQ(soundStarts(2, "hra1_uvod.mp3"), 1);
}

TEST_F(Hra1Test, RepeatSaysTheTargetAgainWithTheOtherRecording) {
    startModule();
    launchAndListen();
    const std::string word = lastSpokenWord();
    ASSERT_FALSE(word.empty());
    const double t = plat::nowMs();
    h->tap(849 + 40, 480 + 35);  // the repeat button
    // No time is advanced between the tap and this check, so the word has to start within the tap
    // itself.
    EXPECT_EQ(lastSpokenWord(t), word);
    int versions[2] = {0, 0};
    for (const auto& e : plat::traceEntries()) {
        if (e.text.rfind("sound start ch=2 file=aa01_", 0) == 0) ++versions[0];
        if (e.text.rfind("sound start ch=2 file=aa02_", 0) == 0) ++versions[1];
    }
    // The introduction used one recording and the repeat the other. Which came first is left open;
    // one start of each proves that they differ.
    EXPECT_EQ(versions[0], 1);
    EXPECT_EQ(versions[1], 1);
}

// Three holds of the repeat button are tried in turn: slid off and lifted over a card, slid off
// and back, and switched off while the finger is down. Only the second may speak the word.
TEST_F(Hra1Test, TheRepeatButtonSlidOffOntoTheSpokenCardLooksUnpressedAndNeitherActs) {
    startModule();
    launchAndListen();
    const std::string word = lastSpokenWord();
    double cardX = 0, cardY = 0;
    ASSERT_TRUE(cardCentre(word, cardX, cardY));
    const double repeatX = 849 + 40, repeatY = 480 + 35;
    double t = plat::nowMs();
    h->press(repeatX, repeatY);
    EXPECT_FALSE(h->findPicture("hra3Opak2.png").empty()) << "pressed";
    // The finger first leaves the button and then reaches the card, so the button gets a move
    // outside its bounds before the release.
    h->move(repeatX - 300, repeatY - 40);
    h->move(cardX, cardY);
    h->release(cardX, cardY);
    h->advance(100);
    EXPECT_TRUE(h->findPicture("hra3Opak2.png").empty());
    EXPECT_FALSE(h->findPicture("hra3Opak1.png").empty());
    EXPECT_TRUE(lastSpokenWord(t).empty()) << "no repeat";
    // Both the right and the wrong chime are counted, since either would show that the lift had
    // been taken as a tap on the card.
    EXPECT_EQ(soundStarts(3, "hra1_OK.mp3", t) + soundStarts(3, "globalKO.mp3", t), 0)
        << "the card under the lifted finger was judged";
    EXPECT_EQ(g.alieny->numChildren(), 0u);
    // Pressed on it, slid off and back: the word is said again at once.
    t = plat::nowMs();
    h->press(repeatX, repeatY);
    h->move(repeatX - 200, repeatY);
    h->move(repeatX, repeatY);
    h->release(repeatX, repeatY);
    EXPECT_EQ(lastSpokenWord(t), word);
    EXPECT_TRUE(h->findPicture("hra3Opak2.png").empty());
    h->advance(100);
    // Switched off and on while held (as a wrong card does): unpressed, its release does nothing.
    h->press(repeatX, repeatY);
    hra1NastavButt(false);
    EXPECT_TRUE(h->findPicture("hra3Opak2.png").empty());
    // Switching the buttons off must also give up the held touch. If the focus stayed on the
    // button, the release after it is switched on again could still count as a press.
    EXPECT_EQ(plat::focus(), nullptr);
    t = plat::nowMs();
    hra1NastavButt(true);
    h->release(repeatX, repeatY);
    EXPECT_TRUE(lastSpokenWord(t).empty());
}

TEST_F(Hra1Test, CometsFlyOneAtATimeAndCardsJiggle) {
    startModule();
    launch(1);
    struct Rest {
        double x, y;
    };
    // The resting places of the four comets, in the order of the group's first four children. The
    // later children belong to the repeat figure and are not looked at here.
    const Rest rest[] = {{-66, 127}, {312, -75}, {854, -59}, {1051, -50}};
    auto away = [&] {
        int n = 0;
        for (size_t i = 0; i < 4; ++i) {
            auto comet = hra1Komety->child(i);
            if (comet->x != rest[i].x || comet->y != rest[i].y) ++n;
        }
        return n;
    };
    EXPECT_EQ(away(), 0);
    // The comet timer's interval lies between 3001 and 7000 ms.
    ASSERT_TRUE(h->advanceUntil([&] { return away() == 1; }, 7100));
    const double flew = plat::nowMs();
    EXPECT_GE(flew, 3000);
    ASSERT_TRUE(h->advanceUntil([&] { return away() == 0; }, 1600));
    // The flight is timed from the first frame seen away to the first frame with all four at rest,
    // so the tolerance of 40 ms takes up the frame steps at both ends.
    EXPECT_NEAR(plat::nowMs() - flew, 1500, 40);

    // The first jiggle 3000 ms after the cards: up 2, down 2, up 2, down 2, up 2, down at once.
    std::vector<double> home;
    // The resting heights follow the grid: index 5 is in the second row, so its height is 49 + 127
    // = 176.
    for (int i = 0; i < 16; ++i) home.push_back(49 + (i / 4) * 127);
    auto moved = [&]() -> int {
        for (size_t i = 0; i < home.size(); ++i)
            if (hra1Karty->child(i)->y != home[i]) return int(i);
        return -1;
    };
    ASSERT_TRUE(h->advanceUntil([&] { return moved() >= 0; }, 7000));
    const int card = moved();
    // The smallest y is kept, which is the highest point on the screen because y grows downwards.
    // It starts from the resting height, and each frame until the card is home again can lower it.
    double lowest = home[size_t(card)];
    ASSERT_TRUE(h->advanceUntil(
        [&] {
            lowest = std::min(lowest, hra1Karty->child(size_t(card))->y);
            return moved() < 0;
        },
        400));
    EXPECT_NEAR(lowest, home[size_t(card)] - 2, 0.01);
    EXPECT_DOUBLE_EQ(hra1Karty->child(size_t(card))->y, home[size_t(card)]);
}

TEST_F(Hra1Test, AlienOverAClearedCardAnswersATapAndChangesNothingElse) {
    startModule();
    launchAndListen();
    ASSERT_TRUE(tapSpokenCard());
    ASSERT_EQ(g.alieny->numChildren(), 1u);
    auto alien = g.alieny->child(0);
    EXPECT_EQ(alien->name.rfind("hra1Alien", 0), 0u);
    // Read after the right tap has been counted, so a later difference could only come from
    // tapping the alien.
    const int score = hra1.body.skore();
    const double t = plat::nowMs();
    const auto b = alien->contentBounds();
    h->tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    EXPECT_EQ(soundsWithPrefix("mainAlien", t), 1);
    EXPECT_EQ(hra1.body.skore(), score);
    EXPECT_EQ(g.alieny->numChildren(), 1u);
}

// Two cards are played because the stars are one shared sprite: the second round shows that
// position, alpha and visibility are set afresh after the first fade.
TEST_F(Hra1Test, StarsShowOverEachRightCardAndGoWithItsChime) {
    startModule();
    launchAndListen();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        double cx = 0, cy = 0;
        ASSERT_TRUE(cardCentre(lastSpokenWord(), cx, cy));
        ASSERT_TRUE(tapSpokenCard());
        h->advance(100);
        ASSERT_TRUE(hra1.hvezdy);
        // The stars stand on the card they praise, also on the top row.
        const auto b = hra1.hvezdy->contentBounds();
        const double sx = (b.xMin + b.xMax) / 2, sy = (b.yMin + b.yMax) / 2;
        // The stars need only lie near the card, but the tolerances are smaller than the grid's
        // pitch of 138 and 127, so stars standing one card away would fail.
        EXPECT_NEAR(sx, cx + 50, 70);
        EXPECT_NEAR(sy, cy, 62);
        EXPECT_GE(sy, 0);
        EXPECT_TRUE(hra1.hvezdy->isVisible);
        EXPECT_GT(hra1.hvezdy->alpha, 0.7);  // a fresh fade, not the last card's
        EXPECT_EQ(hra1.hvezdy->sequence(), "bingoHvezdy");
        // Together with the 100 ms above this passes the end of the 600 ms chime, when the stars
        // must be hidden and their alpha back at 1 for the next card.
        h->advance(kOkMs);
        EXPECT_FALSE(hra1.hvezdy->isVisible);
        EXPECT_EQ(hra1.hvezdy->alpha, 1);
        h->advance(100);
    }
}

TEST_F(Hra1Test, NoCardLeftGivesNoDrawAndNoWord) {
    startModule();
    launchAndListen();
    // Marks every card as gone directly in the game's state, which normal play does not reach
    // because a line is full before the grid is empty.
    for (auto& k : hra1.karty) k.zmizeno = true;
    EXPECT_EQ(hra1.nahodnaKarta(), 0);  // returns instead of drawing for ever
    const double t = plat::nowMs();
    // Asks for a word with no card to draw. The call must come back quietly, and the half second
    // after it shows that no word follows late.
    hra1SpustSlovo();
    h->advance(500);
    EXPECT_TRUE(lastSpokenWord(t).empty());
}

TEST_F(Hra1Test, WrongCardKeepsTheTargetAndSaysNothingMore) {
    startModule();
    launchAndListen();
    const std::string word = lastSpokenWord();
    double x = 0, y = 0;
    ASSERT_TRUE(otherCardCentre(word, x, y));
    const double t = plat::nowMs();
    h->tap(x, y);
    EXPECT_EQ(soundStarts(3, "globalKO.mp3", t), 1);
    // Much longer than the 300 ms wrong-card sound, so a word started when that sound ends would
    // be caught.
    h->advance(2000);
    EXPECT_TRUE(lastSpokenWord(t).empty());
    EXPECT_EQ(g.alieny->numChildren(), 0u);
    ASSERT_TRUE(tapSpokenCard());  // the same word is still the target
    EXPECT_EQ(g.alieny->numChildren(), 1u);
}

// Follows one win through all its stages: the selection, the bingo bar, the stored score, the win
// scene, the return to the selection and the records screen. Each stage relies on the time
// advanced before it, so a changed wait shifts the checks that follow.
TEST_F(Hra1Test, StoredPlayerPlaysToBingoAndTheRecordsTakeTheScore) {
    startModule();
    aktualniHrac = 2;
    udajeHrace = {"Ann", 3, 1, 2};
    ASSERT_TRUE(chooseGameOneAndListen());
    EXPECT_EQ(kategorieRekordu, 1);
    const int right = playToBingo(/*wrongFirst=*/true);
    ASSERT_TRUE(bingoBarShown());
    // A line has four cards and each right tap clears one, so a bingo needs at least four.
    EXPECT_GE(right, 4);
    EXPECT_TRUE(winParticlesTimer && plat::timerPending(winParticlesTimer));  // the celebration
    // The wrong first tap must not add an alien; only right taps do.
    EXPECT_EQ(g.alieny->numChildren(), size_t(right));
    // The bar lies over the line that was found.
    const int line = hra1ZjistiBingo();
    ASSERT_NE(line, 0);
    const auto bar = hra1Ovladani->child(hra1Ovladani->numChildren() - 1);
    // Rows give 11 to 14 and columns 21 to 24, so 20 separates them. Row result 13 puts the bar at
    // y = 40 + 2 * 127 = 294, and column result 23 puts it at x = 215 + 2 * 138 = 491.
    if (line < 20) {
        EXPECT_EQ(bar->label(), "hra1BingoH.png");
        EXPECT_DOUBLE_EQ(bar->x, 195);
        EXPECT_DOUBLE_EQ(bar->y, 40 + (line - 11) * 127);
    } else {
        EXPECT_EQ(bar->label(), "hra1BingoV.png");
        EXPECT_DOUBLE_EQ(bar->x, 215 + (line - 21) * 138);
        EXPECT_DOUBLE_EQ(bar->y, 30);
    }
    EXPECT_DOUBLE_EQ(bar->xScale, 0.8);

    // The last badge has landed before the win scene: the score the child sees is the one stored.
    h->advance(2600);
    // Read before the win scene replaces the controls, which hold the score's digits.
    const int score = numberShownIn(hra1Ovladani);
    EXPECT_GT(score, 0);
    // A line of the file is name, score and head. The win takes the first of three places and the
    // other two keep their empty entries.
    EXPECT_EQ(recordsFile(1, 1), "Ann," + std::to_string(score) + ";3\n---,0;0\n---,0;0");

    // The win scene 3000 ms after the bingo, its aliens playing.
    h->advance(500);
    // With the 2600 ms above, 3100 ms have passed since the bar was seen, just beyond the scene's
    // delay of 3000.
    EXPECT_EQ(h->findPicture("hra1WinBack.jpg").size(), 1u);
    EXPECT_TRUE(h->findPicture("hra1Back.jpg").empty());
    EXPECT_EQ(g.alieny->numChildren(), 7u);
    EXPECT_EQ(hra1Karty->numChildren(), 0u);
    EXPECT_EQ(hra1Komety->numChildren(), 4u);
    EXPECT_EQ(hra1Ovladani->numChildren(), 1u);  // only the new back button
    EXPECT_EQ(soundStarts(3, "bingo_win.mp3"), 1);

    const double t = plat::nowMs();
    // Covers the 2500 ms win sound and the 200 ms exit delay after it, with some room for frame
    // steps.
    h->advance(kWinMs + 300);
    EXPECT_TRUE(selectionOpened(t));
    EXPECT_FALSE(hra1AlienSprity);
    EXPECT_FALSE(hra1OpakSprity);
    EXPECT_EQ(g.alieny->numChildren(), 0u);
    ASSERT_EQ(g.scena->numChildren(), 1u);  // the game selection's background only
    EXPECT_EQ(g.scena->child(0)->label(), "gamesBack.jpg");
    // An unset value is read as true here, so the check passes only when zakaz has been set and is
    // false.
    EXPECT_FALSE(zakaz.value_or(true));

    // The records screen shows the win on category 1's card: the head, the name, the score.
    h->start([] {
        uklidGames();
        spustRekordy();
    });
    EXPECT_EQ(h->findText("Ann").size(), 1u);
    EXPECT_FALSE(h->findText(std::to_string(score)).empty());
    EXPECT_FALSE(h->findPicture("rekordyAvatar3.png").empty());
}

TEST_F(Hra1Test, GuestsWinLeavesTheRecordsFileUntouched) {
    startModule();
    aktualniHrac = 6;
    udajeHrace = {"Guest", -1, -1, -1};
    // Another player's record is stored beforehand, so the test can tell an untouched file from
    // one that was written again or filled with the guest's score.
    writeDoc("tab1_1.dat", "Bob,9;2\n---,0;0\n---,0;0");
    ASSERT_TRUE(chooseGameOneAndListen());
    playToBingo(/*wrongFirst=*/true);
    ASSERT_TRUE(bingoBarShown());
    // The bingo delay, the win sound and the exit delay all pass, so a record written at any of
    // these stages would be seen.
    h->advance(3100 + kWinMs + 300);
    EXPECT_EQ(readDoc("tab1_1.dat"), "Bob,9;2\n---,0;0\n---,0;0");
}

// The win scene waits on a 3000 ms delay, and the child leaves 1000 ms into it. Leaving must
// cancel that delay, or the scene would be built over the selection.
TEST_F(Hra1Test, LeavingBetweenBingoAndWinSceneBuildsNoWinScene) {
    startModule();
    ASSERT_TRUE(chooseGameOneAndListen());
    playToBingo(/*wrongFirst=*/false);
    ASSERT_TRUE(bingoBarShown());
    h->advance(1000);
    const double t = plat::nowMs();
    h->key("back");
    EXPECT_TRUE(selectionOpened(t));
    // Far longer than the 2000 ms that were left, so a delay still running would have fired by
    // now.
    h->advance(10000);
    EXPECT_TRUE(h->findPicture("hra1WinBack.jpg").empty());
    EXPECT_EQ(h->findPicture("gamesBack.jpg").size(), 1u);
    EXPECT_EQ(g.alieny->numChildren(), 0u);
    EXPECT_EQ(soundStarts(3, "bingo_win.mp3"), 0);
    // Whatever started in the frame of the key press came before the key.
    for (const auto& f : gameOneSounds(t + 1)) ADD_FAILURE() << "game 1 sound after leaving: " << f;
    EXPECT_FALSE(hra1AlienSprity);
}

TEST_F(Hra1Test, BackDuringTheExitDelayLeavesOnce) {
    startModule();
    launchAndListen();
    playToBingo(false);
    ASSERT_TRUE(h->advanceUntil([&] { return !h->findPicture("hra1WinBack.jpg").empty(); }, 3500));
    // At 2550 ms the sound has ended and the exit is already scheduled, but the win scene still
    // stands. This is the short span in which both the key and the timer could leave the game.
    h->advance(kWinMs + 50);  // bingo_win.mp3 has ended: 200 ms to the exit
    ASSERT_EQ(h->findPicture("hra1WinBack.jpg").size(), 1u);
    const double t = plat::nowMs();
    h->key("back");
    h->advance(1000);
    int opened = 0;
    for (const auto& e : plat::traceEntries())
        if (e.timeMs >= t && e.text.rfind("console hrac: ", 0) == 0)
            ++opened;
    // The selection writes one such line when it opens; a second would mean that the pending exit
    // had also run after the key.
    EXPECT_EQ(opened, 1);
}

TEST_F(Hra1Test, EmptyPoolWarnsAndReturnsToTheSelectionWhichSpeaksAfterTheWarning) {
    startModule();
    // Every word of category 1 switched off by hand.
    std::string flags;
    // One flag per line with no line break before the first, 200 in all.
    for (int i = 0; i < 200; ++i) flags += i ? "\nF" : "F";
    writeDoc("slova1.dat", flags);
    const double t = plat::nowMs();
    launch(1);
    EXPECT_EQ(soundStarts(2, "players_warning.mp3", t), 1);
    EXPECT_TRUE(selectionOpened(t));
    EXPECT_EQ(hra1Karty->numChildren(), 0u);
    // The selection's own line waits until the warning has been heard.
    h->advance(kVarovaniMs - 100);
    EXPECT_EQ(soundStarts(2, "gameSelect_uvod.mp3", t), 0);
    h->advance(300);
    EXPECT_EQ(soundStarts(2, "gameSelect_uvod.mp3", t), 1);
    h->advance(5000);
    EXPECT_EQ(soundsWithPrefix("hra1_uvod", t), 0);
}

TEST_F(Hra1Test, WithOneWordOnEveryCardAnyCardShowingTheSpokenWordIsRight) {
    startModule();
    std::string flags;
    // Only the flag at index 3 is "T", so a single word is left to fill the whole grid.
    for (int i = 0; i < 200; ++i) flags += std::string(i ? "\n" : "") + (i == 3 ? "T" : "F");
    writeDoc("slova1.dat", flags);
    launchAndListen();
    ASSERT_EQ(hra1Karty->numChildren(), 16u);
    const std::string word = lastSpokenWord();
    ASSERT_FALSE(word.empty());
    // Tap the cards in grid order, not the one the game drew: each shows the word.
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        const double t = plat::nowMs();
        double x = 0, y = 0;
        // Finds the first visible card in child order, so the three rounds take cards 1, 2 and 3
        // of the top row. A fourth would complete the row and end the game.
        ASSERT_TRUE(cardCentre(word, x, y));
        h->tap(x, y);
        h->advance(50);
        EXPECT_EQ(soundStarts(3, "globalKO.mp3", t), 0);
        EXPECT_EQ(soundStarts(3, "hra1_OK.mp3", t), 1);
        EXPECT_EQ(soundsWithPrefix("ok", t), 1);
        h->advance(kOkMs + 400);
    }
    // Right answers in a row are worth 1, 2 and 4 points, so three without a mistake show 7.
    EXPECT_EQ(numberShownIn(hra1Ovladani), 1 + 2 + 4);
}

TEST_F(Hra1Test, ShortPoolIsToppedUpToSixteenCards) {
    startModule();
    std::string flags;
    // Five flags are "T", eleven words short of the sixteen cards.
    for (int i = 0; i < 200; ++i) flags += std::string(i ? "\n" : "") + (i < 5 ? "T" : "F");
    writeDoc("slova1.dat", flags);
    launch(1);
    EXPECT_EQ(hra1Karty->numChildren(), 16u);
    // The active words themselves must have grown, so the grid is not just five words repeated
    // over sixteen cards.
    EXPECT_GE(aktivniSlova.size(), 16u);
}

}  // namespace
}  // namespace wordnauts::testing
