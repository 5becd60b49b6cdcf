// The avatar builder: opening figure and category, arrows, categories, the name field, the
// spider, the speech, and the three ways out, each saving the player.
#include <gtest/gtest.h>

#include "players_fixture.h"
#include "shell/bursts.h"
#include "shell/rekordy.h"
#include "shell/screens.h"

namespace wordnauts {
namespace {

using testing::countOf;
using testing::kFrameMs;

// Plays the avatar builder as a child would and checks the figure, the selected category, the
// sounds and the player's file. reopenWith() closes whichever screen is up and opens the builder
// on a given hrac1.dat, so one test can go through many stored players. The file reads
// name,head;body#legs: "Kid,6;2#3" is head 6, body 2, legs 3. The tests compare the file after a
// way out, since leaving saves the player. Sounds are read from a running trace, so a mark is
// taken just before the touch under test.
class AvatarTest : public testing::PlayersAvatarTest {
protected:
    // From wherever the app stands, the builder for player 1 with this file.
    void reopenWith(const std::string& file) {
        // Each clean-up runs only if its screen is open. The new file is written before
        // spustHru(), so that the players' screen and the builder start from it.
        if (avatarOpen()) uklidAvatary();
        if (selectionOpen()) uklidGames();
        if (playersOpen()) uklidPlayers();
        writeDoc("hrac1.dat", file);
        spustHru();
        h.advance(kFrameMs);
        tap(testing::kCentreCard);
        ASSERT_TRUE(avatarOpen());
    }
    // The number of the category button on its frame 2; 0 if none is, and -1 if several are, since
    // -1 counts as set for a later match too.
    int shownCategory() const {
        int shown = 0;
        for (int k = 1; k <= 3; ++k)
            if (!h.findPicture("avatarKat" + std::to_string(k) + "_2.png").empty())
                shown = shown ? -1 : k;
        return shown;
    }
};

TEST_F(AvatarTest, APlayerNeverDressedGetsTheFirstFigureAndEveryWayOutSavesIt) {
    openAvatar();
    EXPECT_EQ(figure(), (std::vector<std::string>{"avatar_H1.png", "avatar_T1.png", "avatar_N1.png"}));
    EXPECT_EQ(shownCategory(), 1);
    struct Way {
        const char* name;
        bool key;
        testing::Bod button;
        bool toSelection;
    };
    const Way ways[] = {{"Start", false, testing::kAvatarStart, true},
                        {"back button", false, testing::kBack, false},
                        {"back key", true, {}, false}};
    for (const auto& w : ways) {
        SCOPED_TRACE(w.name);
        // Zeros stand for a player never dressed. The builder opens on figure 1, 1, 1, and leaving
        // without a single change still stores it.
        reopenWith("Player 1,0;0#0");
        // The back key works only once it is armed; the buttons get the same wait, so the rounds
        // differ in nothing but the way out.
        h.advance(1100);
        if (w.key) h.key("back");
        else tap(w.button);
        EXPECT_FALSE(avatarOpen());
        EXPECT_EQ(w.toSelection ? selectionOpen() : playersOpen(), true);
        EXPECT_EQ(readDoc("hrac1.dat"), "Player 1,1;1#1");
        EXPECT_EQ(udajeHrace.hlava, 1);
        // The selection fills ovladani with its own controls, while the players' screen leaves it
        // empty.
        EXPECT_EQ(g.ovladani->numChildren() == 0, !w.toSelection);
        EXPECT_EQ(g.avatarHlava->numChildren() + g.avatarTelo->numChildren() +
                      g.avatarNohy->numChildren(),
                  0u);
        EXPECT_FALSE(avatarJmeno);
        // Checked only on the ways back to the players' screen, because after Start the selection
        // may hold sprites of its own here.
        EXPECT_FALSE(menuSprity && !w.toSelection);
    }
}

TEST_F(AvatarTest, TheHeadChoosesTheOpeningCategory) {
    openPlayers();
    // Both ends of each range of heads: 1 to 5, 6 to 10 and 11 to 16. Body 2 and legs 3 belong to
    // the first category throughout, so the head alone decides.
    const std::pair<int, int> cases[] = {{1, 1}, {5, 1}, {6, 2}, {10, 2}, {11, 3}, {16, 3}};
    for (const auto& [head, category] : cases) {
        SCOPED_TRACE(head);
        reopenWith("Kid," + std::to_string(head) + ";2#3");
        EXPECT_EQ(shownCategory(), category);
        EXPECT_EQ(avatarKategorie, category);
        EXPECT_EQ(figure()[0], "avatar_H" + std::to_string(head) + ".png");
    }
}

TEST_F(AvatarTest, ArrowsStepOnePartAndWrapWithinTheCategory) {
    openPlayers();
    struct Case {
        const char* file;
        testing::Bod arrow;
        std::vector<std::string> after;
    };
    // Arrow index 0 is the head, 1 the body, 2 the legs. A step past either end wraps inside the
    // category: head 16 goes right to 11, head 11 goes left to 16, legs 1 go left to 5. The whole
    // figure is compared, so the two other parts must stay as stored.
    const Case cases[] = {
        {"A,16;12#13", testing::kRightArrow[0], {"avatar_H11.png", "avatar_T12.png", "avatar_N13.png"}},
        {"A,11;12#13", testing::kLeftArrow[0], {"avatar_H16.png", "avatar_T12.png", "avatar_N13.png"}},
        {"A,2;3#1", testing::kLeftArrow[2], {"avatar_H2.png", "avatar_T3.png", "avatar_N5.png"}},
        {"A,2;5#1", testing::kRightArrow[1], {"avatar_H2.png", "avatar_T1.png", "avatar_N1.png"}},
        {"A,7;8#9", testing::kRightArrow[2], {"avatar_H7.png", "avatar_T8.png", "avatar_N10.png"}},
        // A body outside the head's category steps back into it.
        {"A,3;14#2", testing::kRightArrow[1], {"avatar_H3.png", "avatar_T1.png", "avatar_N2.png"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        reopenWith(c.file);
        const size_t mark = testing::traceMark();
        tap(c.arrow);
        EXPECT_EQ(figure(), c.after);
        const auto sounds = testing::soundsSince(mark);
        EXPECT_EQ(countOf(sounds, "avatarListovani.mp3"), 1);
        EXPECT_EQ(countOf(sounds, "button.mp3"), 0);
    }
}

TEST_F(AvatarTest, ACategorySetsEveryPartToItsFirstAndTheCurrentOneDoesNothing) {
    openAvatar();
    size_t mark = testing::traceMark();
    tap(testing::kKategorie[1]);
    EXPECT_EQ(figure(), (std::vector<std::string>{"avatar_H6.png", "avatar_T6.png", "avatar_N6.png"}));
    EXPECT_EQ(shownCategory(), 2);
    EXPECT_EQ(countOf(testing::soundsSince(mark), "button.mp3"), 1);

    // Moves the head from 6 to 7 first: if the current category were applied again, it would jump
    // back to 6.
    tap(testing::kRightArrow[0]);
    mark = testing::traceMark();
    tap(testing::kKategorie[1]);
    EXPECT_EQ(figure()[0], "avatar_H7.png");
    EXPECT_TRUE(testing::soundsSince(mark).empty());

    tap(testing::kKategorie[2]);
    EXPECT_EQ(figure(), (std::vector<std::string>{"avatar_H11.png", "avatar_T11.png", "avatar_N11.png"}));
    EXPECT_EQ(shownCategory(), 3);
    tap(testing::kAvatarStart);
    EXPECT_EQ(readDoc("hrac1.dat"), "Player 1,11;11#11");
}

TEST_F(AvatarTest, TheNameIsCutAtTenBytesOnACharacterAndLosesTheSeparators) {
    openAvatar();
    struct Case {
        std::string typed;
        std::string kept;
    };
    // The limit counts bytes, but no character is split: nine letters and the two-byte é make 11
    // bytes, so é goes whole and nine remain; four three-byte stars make 12 and keep three.
    // Separators go before the cut: the last name has 23 bytes with its commas, yet ten letters
    // survive. One literal is split in two because a hex escape would swallow the digits after it.
    const Case cases[] = {
        {"Sam\n", "Sam"},
        {"Abcdefghijkl\n", "Abcdefghij"},         // 12 bytes
        {"abcdefghi\xC3\xA9\n", "abcdefghi"},     // "é" across the cut
        {"Zo\xC3\xA9" "12345xy\n", "Zo\xC3\xA9" "12345x"},  // "é" inside: ten whole bytes
        {"\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\n", "\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85"},
        {"Al,ex;a#b\n", "Alexab"},
        {"a,b,c,d,e,f,g,h,i,j,k,l\n", "abcdefghij"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept);
        typeName(c.typed);
        EXPECT_EQ(fieldText(), c.kept);
        tap(testing::kAvatarStart);
        ASSERT_TRUE(selectionOpen());
        EXPECT_EQ(vyberHrace(1).jmeno, c.kept) << "the stored name reads back as kept";
        EXPECT_EQ(udajeHrace.jmeno, c.kept);
        uklidGames();
        spustAvatary();
        h.advance(kFrameMs);
    }
    // Typed a byte at a time: the eleventh never stays in the field.
    typeName("");
    // Two frames after each byte let the field cut the name while it is still being typed; the "!"
    // is the eleventh byte.
    for (char ch : std::string("Maximilian!")) {
        h.type(std::string(1, ch));
        h.advance(2 * kFrameMs);
    }
    EXPECT_EQ(fieldText(), "Maximilian");
}

// A name typed and not yet ended by Return is taken as Return would take it, whichever way the
// child leaves, even when the field had no frame to cut it.
TEST_F(AvatarTest, ANameStillBeingTypedIsSavedByEveryWayOut) {
    openAvatar();
    struct Way {
        const char* name;
        bool key;
        testing::Bod button;
        bool toSelection;
    };
    const Way ways[] = {{"Start", false, testing::kAvatarStart, true},
                        {"back button", false, testing::kBack, false},
                        {"back key", true, {}, false}};
    for (const auto& w : ways) {
        SCOPED_TRACE(w.name);
        reopenWith("Player 1,2;3#4");
        h.advance(1100);  // the back key is armed
        typeName("Max");
        EXPECT_TRUE(plat::focusedTextField()) << "still typing";
        if (w.key) h.key("back");
        else tap(w.button);
        ASSERT_EQ(w.toSelection ? selectionOpen() : playersOpen(), true);
        EXPECT_EQ(readDoc("hrac1.dat"), "Max,2;3#4");
        EXPECT_EQ(udajeHrace.jmeno, "Max");
        EXPECT_FALSE(plat::focusedTextField()) << "the field left with the screen";

        // Typed and left before the field could cut it: the name rules still hold.
        reopenWith("Player 1,2;3#4");
        h.advance(1100);
        tap(testing::kNameField);
        h.advance(kFrameMs);
        ASSERT_TRUE(plat::focusedTextField());
        plat::focusedTextField()->setText("");
        // No frame is advanced between typing and leaving, so the way out itself must apply the
        // rules: without the comma 12 letters are left, and the cut keeps ten.
        h.type("Ab,cdefghijkl");
        if (w.key) h.key("back");
        else tap(w.button);
        EXPECT_EQ(readDoc("hrac1.dat"), "Abcdefghij,2;3#4");
    }
}

TEST_F(AvatarTest, TheFirstVisitIntroducesAndLaterVisitsWelcomeBack) {
    openAvatar();
    EXPECT_TRUE(testing::traceTime("sound start ch=2", "avatar_uvod.mp3").has_value());
    // Two more visits, because a flag that merely flipped each time would pass the first and play
    // the introduction again on the second.
    for (int visit = 0; visit < 2; ++visit) {
        tap(testing::kBack);
        ASSERT_TRUE(playersOpen());
        const size_t mark = testing::traceMark();
        tap(testing::kCentreCard);
        ASSERT_TRUE(avatarOpen());
        const auto sounds = testing::soundsSince(mark);
        EXPECT_EQ(countOf(sounds, "avatar_navrat.mp3"), 1);
        EXPECT_EQ(countOf(sounds, "avatar_uvod.mp3"), 0);
    }
}

TEST_F(AvatarTest, TheSpiderPlaysItsSetAndSoundOnRelease) {
    openAvatar();
    const auto spider = std::dynamic_pointer_cast<plat::SpriteGroup>(g.scena->child(1));
    ASSERT_TRUE(spider);
    EXPECT_FALSE(spider->isPlaying());
    const auto b = spider->contentBounds();
    const size_t mark = testing::traceMark();
    // A press alone must start nothing; the animation and its sound belong to the release.
    h.press((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    EXPECT_FALSE(spider->isPlaying());
    h.release((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    EXPECT_TRUE(spider->isPlaying());
    EXPECT_TRUE(testing::tracedSince(mark, "sound start ch=3", "avatarPavouk"));
    EXPECT_EQ(countOf(testing::soundsSince(mark), "button.mp3"), 0);
    EXPECT_EQ(pocitadlo, 0) << "the spider takes its touch; no star burst below it";
}

}  // namespace
}  // namespace wordnauts
