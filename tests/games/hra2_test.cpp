// Game 2 played as a child plays it: the word is spoken, the pipe opens, and each piece is
// found by the letter drawn on it and dragged into the slot of its place in the word.
#include <gtest/gtest.h>

#include <algorithm>

#include "game_support.h"
#include "games/hra2/hra2.h"
#include "shell/game_hooks.h"
#include "shell/slova.h"
#include "shell/state.h"
#include "support/trace_queries.h"

namespace wordnauts::testing {
namespace {

struct Seen {
    std::string picture, letter;
    double x = 0, y = 0;  // the picture's centre
    double top = 0;
};

double middle(double a, double b) { return (a + b) / 2; }

// The shape of a slot or a piece: its picture's name after "hra2TrubkaDown" or "hra2Trubka"
// ("6_2.png"), so that a middle piece goes into a middle slot.
std::string shapeOf(const std::string& picture) {
    for (const char* prefix : {"hra2TrubkaDown", "hra2Trubka"})
        if (picture.rfind(prefix, 0) == 0) return picture.substr(std::string(prefix).size());
    return picture;
}

class WordPipes : public GameTest {
protected:
    // The slots of the pipe on screen, left to right (the 8-letter strip is no slot).
    std::vector<Seen> slots() const {
        std::vector<Seen> out;
        for (const auto& o : hra2Potrubi->children()) {
            auto img = std::dynamic_pointer_cast<plat::Image>(o);
            if (!img || !img->isVisible || img->picture().rfind("hra2TrubkaDown", 0) != 0) continue;
            if (img->picture() == "hra2TrubkaDown8.png") continue;
            const auto b = img->contentBounds();
            out.push_back({img->picture(), "", middle(b.xMin, b.xMax), middle(b.yMin, b.yMax), b.yMin});
        }
        std::sort(out.begin(), out.end(), [](const Seen& a, const Seen& b) { return a.x < b.x; });
        return out;
    }
    // The pieces lying in the row below the pipe, with the letters drawn on them.
    std::vector<Seen> loosePieces() const {
        std::vector<Seen> out;
        for (const auto& o : hra2Pismena->children()) {
            auto group = std::dynamic_pointer_cast<plat::Group>(o);
            if (!group || !group->isVisible) continue;
            Seen s;
            for (const auto& part : group->children()) {
                if (auto img = std::dynamic_pointer_cast<plat::Image>(part)) {
                    const auto b = img->contentBounds();
                    s.picture = img->picture();
                    s.x = middle(b.xMin, b.xMax);
                    s.y = middle(b.yMin, b.yMax);
                    s.top = b.yMin;
                }
                if (auto text = std::dynamic_pointer_cast<plat::Text>(part)) s.letter = text->text();
            }
            if (s.top > 400) out.push_back(s);
        }
        return out;
    }
    bool pipeOpen() const { return !slots().empty() && loosePieces().size() == slots().size(); }
    bool fullPipeShown() const { return !h->findPicture("hra2TrubkaCela.png").empty(); }
    bool winShown() const { return !h->findPicture("hra2Win.png").empty(); }

    // A loose piece showing letter, of the slot's shape.
    bool pieceFor(const std::string& letter, const Seen& slot, Seen& piece) const {
        for (const auto& p : loosePieces())
            if (p.letter == letter && shapeOf(p.picture) == shapeOf(slot.picture)) {
                piece = p;
                return true;
            }
        return false;
    }
    void dragTo(const Seen& piece, double x, double y) {
        drag(piece.x, piece.y, x, y);
        h->advance(50);
    }

    // Builds the word now in the pipe: each letter's piece into its place. With a wrong slot
    // first, the first letter's piece is dropped on a slot of another letter; with a drop
    // beside the pipe, a piece is let go over the building first. Returns the word.
    std::string buildWord(bool wrongSlot, bool besideThePipe) {
        EXPECT_TRUE(h->advanceUntil([&] { return pipeOpen(); }, 15000));
        const std::string word = lastSpokenWord();
        const auto s = slots();
        EXPECT_EQ(s.size(), word.size()) << word;
        if (s.size() != word.size()) return word;
        if (besideThePipe) {
            const double t = plat::nowMs();
            const Seen p = loosePieces().front();
            dragTo(p, 512, 330);
            EXPECT_EQ(soundsWithPrefix("hra2_KO.mp3", t) + soundsWithPrefix("hra2_OK.mp3", t), 0)
                << "a drop beside the pipe is silent";
            EXPECT_EQ(loosePieces().size(), s.size()) << "the piece went home";
        }
        if (wrongSlot) {
            Seen p;
            EXPECT_TRUE(pieceFor(word.substr(0, 1), s[0], p));
            size_t other = 1;
            while (other < word.size() && word[other] == word[0]) ++other;
            const double t = plat::nowMs();
            dragTo(p, s[other].x, s[other].y);
            EXPECT_EQ(soundsWithPrefix("hra2_KO.mp3", t), 1) << word;
            EXPECT_EQ(loosePieces().size(), s.size()) << "the piece went home";
        }
        for (size_t i = 0; i < word.size(); ++i) {
            Seen p;
            const std::string letter = word.substr(i, 1);
            if (!pieceFor(letter, s[i], p)) {
                ADD_FAILURE() << word << ": no loose piece " << letter;
                return word;
            }
            const double t = plat::nowMs();
            dragTo(p, s[i].x, s[i].y);
            EXPECT_EQ(soundsWithPrefix("hra2_OK.mp3", t), 1) << word << " letter " << i + 1;
        }
        EXPECT_TRUE(fullPipeShown()) << word;
        return word;
    }

    // Plays the ten words; the wrong slot and the drop beside the pipe on the words given (0:
    // none). Returns the words built.
    std::vector<std::string> playToWin(int wrongOn, int besideOn) {
        std::vector<std::string> words;
        for (int w = 1; w <= 10; ++w) {
            words.push_back(buildWord(w == wrongOn, w == besideOn));
            EXPECT_TRUE(h->advanceUntil([&] { return pipeOpen() || winShown(); }, 15000)) << "word " << w;
        }
        return words;
    }

    bool start(const GameLaunch& l) {
        startModule();
        return openFromSelection(l);
    }
};

GameLaunch game2(int player) {
    GameLaunch l;
    l.game = 2;
    l.player = player;
    return l;
}

TEST_F(WordPipes, AStoredPlayerBuildsTenWordsToTheWinAndTheRecordsTakeTheScore) {
    ASSERT_TRUE(start(game2(2)));
    ASSERT_NE(installedGame(2), nullptr);
    EXPECT_EQ(installedGame(2)->start, &spustHru2);
    // Word 1 with a drop beside the pipe (the multiplier stays), word 2 with a wrong slot:
    // word 2 scores 1 and the steps begin again.
    const auto words = playToWin(2, 1);
    ASSERT_EQ(words.size(), 10u);
    for (const auto& w : words) EXPECT_TRUE(w.size() >= 3 && w.size() <= 8) << w;
    ASSERT_TRUE(winShown());
    const double win = plat::nowMs();
    EXPECT_EQ(numberShownIn(hra2Citace), 1 + 1 + 2 + 4 + 5 * 6);
    for (const auto& can : hra2Plechovky->children())
        EXPECT_EQ(std::dynamic_pointer_cast<plat::FrameAnim>(can)->currentFrame(), 2);
    EXPECT_EQ(recordsFile(1, 2).substr(0, 9), "Ann,38;3\n");
    EXPECT_EQ(soundsWithPrefix("pochvala", win - 1000), 1);
    // The win ends by itself after 7000 ms; the game selection follows 900 ms later.
    ASSERT_TRUE(h->advanceUntil([&] { return selectionOpened(win); }, 9000));
    EXPECT_NEAR(plat::nowMs() - win, 7000 + 900, 100);
    EXPECT_TRUE(hra2Pismena->children().empty());
    EXPECT_TRUE(hra2Horni->children().empty());
}

TEST_F(WordPipes, TheGuestWinsWithoutARecordsEntry) {
    ASSERT_TRUE(start(game2(6)));
    const std::string before = recordsFile(1, 2);
    playToWin(0, 0);
    ASSERT_TRUE(winShown());
    EXPECT_EQ(numberShownIn(hra2Citace), 42);
    const double win = plat::nowMs();
    h->advance(1000);
    // A tap on the win picture leaves at once, with the click.
    h->tap(300, 300);
    EXPECT_EQ(soundsWithPrefix("button.mp3", win), 1);
    ASSERT_TRUE(h->advanceUntil([&] { return selectionOpened(win); }, 2000));
    EXPECT_EQ(recordsFile(1, 2), before);
}

TEST_F(WordPipes, ACancelledDragSendsThePieceHomeWithTheWrongSoundAndKeepsTheMultiplier) {
    ASSERT_TRUE(start(game2(2)));
    buildWord(false, false);
    ASSERT_TRUE(h->advanceUntil([&] { return pipeOpen(); }, 15000));
    const auto s = slots();
    const Seen p = loosePieces().front();
    const double t = plat::nowMs();
    h->press(p.x, p.y);
    h->move(s[0].x, s[0].y);
    h->cancel(s[0].x, s[0].y);
    h->advance(50);
    EXPECT_EQ(soundsWithPrefix("hra2_KO.mp3", t), 1);
    EXPECT_EQ(loosePieces().size(), s.size());
    EXPECT_EQ(plat::focus(), nullptr);
    buildWord(false, false);
    // The second word's badge is the multiplier's second step.
    EXPECT_TRUE(h->advanceUntil([&] { return !h->findPicture("statMulti2.png").empty(); }, 6000));
}

TEST_F(WordPipes, LeavingByTheBackKeyWhileAPieceIsDraggedLetsTheTouchGo) {
    ASSERT_TRUE(start(game2(2)));
    ASSERT_TRUE(h->advanceUntil([&] { return pipeOpen(); }, 15000));
    const Seen p = loosePieces().front();
    h->press(p.x, p.y);
    h->move(p.x, p.y - 100);
    ASSERT_NE(plat::focus(), nullptr);
    const double t = plat::nowMs();
    h->key("back");
    EXPECT_EQ(plat::focus(), nullptr);
    EXPECT_TRUE(hra2Pismena->children().empty());
    h->move(p.x, p.y - 200);
    h->release(p.x, p.y - 200);
    EXPECT_EQ(soundsWithPrefix("hra2_KO.mp3", t) + soundsWithPrefix("hra2_OK.mp3", t), 0);
    EXPECT_EQ(plat::focus(), nullptr);
    ASSERT_TRUE(h->advanceUntil([&] { return selectionOpened(t); }, 2000));
    EXPECT_NEAR(plat::nowMs() - t, 900, 50);
    EXPECT_EQ(recordsFile(1, 2).substr(0, 4), "---,");
}

TEST_F(WordPipes, APoolOfThreeWordsPlaysEachThreeOrFourTimes) {
    startModule();
    h->start([] {
        std::vector<HodnotaRadku> flags;
        for (const auto* r : seznamSlov.pridejKategorii(1))
            flags.push_back(r->slovo == "Big" || r->slovo == "Yellow" || r->slovo == "Jump");
        seznamSlov.zapisAktivni(1, flags);
    });
    ASSERT_TRUE(openFromSelection(game2(2)));
    const auto words = playToWin(0, 0);
    ASSERT_TRUE(winShown());
    for (const char* w : {"big", "yellow", "jump"}) {
        const auto n = std::count(words.begin(), words.end(), w);
        EXPECT_TRUE(n == 3 || n == 4) << w << " " << n;
    }
    EXPECT_EQ(aktivniSlova.size(), 10u);
    EXPECT_EQ(numberShownIn(hra2Citace), 42);
}

TEST_F(WordPipes, TheRepeatButtonAndTheLetterSoundsSpeakOnceThePipeIsOpen) {
    ASSERT_TRUE(start(game2(2)));
    const double opak = 860 + 118 * 0.8 / 2, opakY = 215 + 96 * 0.8 / 2;
    ASSERT_TRUE(h->advanceUntil([&] { return !lastSpokenWord().empty(); }, 15000));
    // Before the pipe is open the button does nothing.
    double t = plat::nowMs() + 1;
    h->tap(opak, opakY);
    EXPECT_EQ(soundsWithPrefix("aa0", t), 0);
    ASSERT_TRUE(h->advanceUntil([&] { return pipeOpen(); }, 5000));
    const std::string word = lastSpokenWord();
    t = plat::nowMs();
    h->tap(opak, opakY);
    EXPECT_EQ(lastSpokenWord(t), word);
    // A piece speaks its letter when it is touched.
    const Seen p = loosePieces().front();
    t = plat::nowMs();
    h->press(p.x, p.y);
    const auto sound = abeceda.najdiZvuk(p.letter);
    ASSERT_TRUE(sound.has_value());
    EXPECT_EQ(soundsWithPrefix(*sound, t), 1);
    h->release(p.x, p.y);
}

TEST_F(WordPipes, TheRepeatButtonSlidOffOntoAPieceLooksUnpressedAndNeitherActs) {
    ASSERT_TRUE(start(game2(2)));
    const double opak = 860 + 118 * 0.8 / 2, opakY = 215 + 96 * 0.8 / 2;
    ASSERT_TRUE(h->advanceUntil([&] { return pipeOpen(); }, 15000));
    const std::string word = lastSpokenWord();
    const Seen p = loosePieces().front();
    const auto letter = abeceda.najdiZvuk(p.letter);
    ASSERT_TRUE(letter.has_value());
    double t = plat::nowMs();
    h->press(opak, opakY);
    EXPECT_FALSE(h->findPicture("hra3Opak2.png").empty()) << "pressed";
    h->move(opak - 300, opakY + 100);
    h->move(p.x, p.y);
    h->release(p.x, p.y);
    h->advance(100);
    EXPECT_TRUE(h->findPicture("hra3Opak2.png").empty());
    EXPECT_FALSE(h->findPicture("hra3Opak1.png").empty());
    EXPECT_TRUE(lastSpokenWord(t).empty()) << "no repeat";
    EXPECT_EQ(soundsWithPrefix(*letter, t), 0) << "the piece under the lifted finger answered";
    EXPECT_EQ(loosePieces().front().x, p.x);
    // Pressed on it, slid off and back: the word is said again at once.
    t = plat::nowMs();
    h->press(opak, opakY);
    h->move(opak - 200, opakY);
    h->move(opak, opakY);
    h->release(opak, opakY);
    EXPECT_EQ(lastSpokenWord(t), word);
    EXPECT_TRUE(h->findPicture("hra3Opak2.png").empty());
    h->advance(100);
    // Switched off and on while held (as a finished word and the next one do): unpressed, its
    // release does nothing.
    h->press(opak, opakY);
    hra2NastavButt(false);
    EXPECT_TRUE(h->findPicture("hra3Opak2.png").empty());
    EXPECT_EQ(plat::focus(), nullptr);
    t = plat::nowMs();
    hra2NastavButt(true);
    h->release(opak, opakY);
    EXPECT_TRUE(lastSpokenWord(t).empty());
}

TEST_F(WordPipes, TheBackKeyLeavesFrom1300MsAndTheBackButtonOnceTheLockClears) {
    ASSERT_TRUE(start(game2(2)));
    const double launched = plat::nowMs();  // the starter ran as the title ended
    h->advance(1200);
    h->key("back");
    h->advance(100);
    EXPECT_FALSE(h->findPicture("hra2Back.jpg").empty()) << "the key is not armed yet";
    h->advanceUntil([&] { return plat::nowMs() - launched >= 1350; }, 1000);
    h->tap(911 + 56, 52);  // the back button, still locked
    h->advance(100);
    EXPECT_FALSE(h->findPicture("hra2Back.jpg").empty()) << "the button is locked";
    // Leaving while the word is spoken: no pipe afterwards, the selection 900 ms later.
    ASSERT_TRUE(h->advanceUntil([&] { return !lastSpokenWord().empty(); }, 15000));
    const double t = plat::nowMs();
    h->key("back");
    ASSERT_TRUE(h->advanceUntil([&] { return selectionOpened(t); }, 2000));
    EXPECT_NEAR(plat::nowMs() - t, 900, 50);
    h->advance(3000);
    EXPECT_TRUE(hra2Potrubi->children().empty());
    EXPECT_TRUE(h->findPicture("hra2TrubkaDown3.png").empty() && h->findPicture("hra2TrubkaDown4.png").empty());
}

TEST_F(WordPipes, WithNoWordThatFitsAPipeTheGameWarnsAndGoesBack) {
    startModule();
    h->start([] {
        std::vector<HodnotaRadku> flags;
        for (const auto* r : seznamSlov.pridejKategorii(1)) flags.push_back(!testZnaku(r->slovo));
        seznamSlov.zapisAktivni(1, flags);
    });
    const double t = plat::nowMs();
    const std::size_t mark = traceMark();
    ASSERT_TRUE(openFromSelection(game2(2)));
    ASSERT_TRUE(h->advanceUntil([&] { return selectionOpened(t + 100); }, 5000));
    EXPECT_EQ(soundsWithPrefix("players_warning.mp3", t), 1);
    EXPECT_EQ(soundStarts(2, "hra2_uvod.mp3", t), 0);
    EXPECT_EQ(consoleLinesWith("game 2: no active words to play with", mark).size(), 1u);
    EXPECT_TRUE(hra2Tovarna->children().empty());
}

}  // namespace
}  // namespace wordnauts::testing
