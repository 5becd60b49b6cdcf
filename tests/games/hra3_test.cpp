// Game 3, the talking machine, played headless as a child would: listen to the word, find the
// open lid that shows it, tap it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game_support.h"
#include "games/hra3/hra3.h"
#include "games/hra4/hra4.h"
#include "shell/game_hooks.h"
#include "shell/slova.h"
#include "shell/state.h"
#include "support/test_sounds.h"
#include "support/trace_queries.h"

namespace wordnauts::testing {
namespace {

constexpr double kUvod3Ms = 1000;     // "hra3_uvod.mp3"
constexpr double kSlovoMs = 500;      // every spoken word
constexpr double kPochvalaMs = 400;   // "ok1.mp3" .. "ok42.mp3"
constexpr double kPotleskMs = 800;    // "potlesk.mp3"
constexpr double kWinPochvalaMs = 600;  // "pochvala1.mp3" .. "pochvala6.mp3"
const plat::Rect kSkore{20, 0, 170, 80};  // the score's three counters, left of the level's

// The game's sounds, each word of every category in both recordings; the rest are missing
// and end at once.
const std::string& hra3Sounds() {
    static const std::string dir = [] {
        static std::vector<std::string> names;
        std::vector<std::pair<std::string, double>> list{
            {"hra3_uvod.mp3", kUvod3Ms}, {"globalKO.mp3", kKoMs},   {"potlesk.mp3", kPotleskMs},
            {"button.mp3", 100},         {"hra4_hudba.ogg", kHudbaMs}, {"hra3_pokliceUp.mp3", 150},
            {"players_warning.mp3", kVarovaniMs}, {"hra3_komin.mp3", 300}, {"hra3_zarovka.mp3", 300},
        };
        for (int n = 1; n <= 42; ++n) list.push_back({"ok" + std::to_string(n) + ".mp3", kPochvalaMs});
        for (int n = 1; n <= 6; ++n) list.push_back({"pochvala" + std::to_string(n) + ".mp3", kWinPochvalaMs});
        for (const auto& r : vestaveneSlova())
            for (int v : {1, 2}) list.push_back({"aa0" + std::to_string(v) + "_" + lowered(r.slovo) + ".mp3", kSlovoMs});
        names.reserve(list.size());
        std::vector<TestSound> sounds;
        for (const auto& [file, ms] : list) {
            names.push_back(file);
            sounds.push_back({names.back().c_str(), ms});
        }
        return soundsFolder("hra3-assets", sounds);
    }();
    return dir;
}

struct LidWord {
    std::string text;
    double x, y;
};

class Hra3Test : public GameTest {
protected:
    std::string assetsFolder() const override { return hra3Sounds(); }

    // The words the child can read on the lids, left to right.
    std::vector<LidWord> lidWords() const {
        std::vector<LidWord> out;
        for (const auto& o : hra3Popisky->children()) {
            auto t = std::dynamic_pointer_cast<plat::Text>(o);
            if (!t || !t->isVisible) continue;
            const auto b = t->contentBounds();
            out.push_back({t->text(), (b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2});
        }
        std::sort(out.begin(), out.end(), [](const LidWord& a, const LidWord& b) { return a.x < b.x; });
        return out;
    }
    // Until the lids of a new turn show their words.
    bool waitForWords(double maxMs = 20000) {
        if (!h->advanceUntil([&] { return lidWords().empty(); }, maxMs)) return false;
        return h->advanceUntil([&] { return !lidWords().empty(); }, maxMs);
    }
    bool tapLid(bool right) {
        const std::string word = lastSpokenWord();
        for (const auto& w : lidWords()) {
            if ((lowered(w.text) == word) != right) continue;
            h->tap(w.x, w.y);
            return true;
        }
        return false;
    }
    int scoreShown() const { return numberShownIn(hra3Stats, kSkore); }
    int levelShown() const { return numberShownIn(hra3Stats, plat::Rect{800, 0, 80, 80}); }
    std::vector<std::string> slotWords() const {
        std::vector<std::string> out;
        for (const auto& o : hra3Chlivky->children()) {
            auto t = std::dynamic_pointer_cast<plat::Text>(o);
            if (t && t->isVisible) out.push_back(t->text());
        }
        return out;
    }
    void startGame(int player = 2, int letterCase = 2) {
        startModule();
        GameLaunch l;
        l.game = 3;
        l.player = player;
        l.letterCase = letterCase;
        ASSERT_TRUE(openFromSelection(l));
        ASSERT_TRUE(waitForWords());
    }
    // From a turn whose words show: the right lid of each of n turns, waiting for the words
    // of the next turn after each but the last.
    void playRight(int n) {
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(tapLid(true));
            if (i + 1 < n) {
                ASSERT_TRUE(waitForWords());
            }
        }
    }
    // Taps every place a child could tap in the game's play: the five lids, the repeat button
    // and the face.
    void tapEverything() {
        for (int i = 1; i <= 5; ++i) h->tap(140 + 136 * (i - 1) + 66, 470);
        h->tap(899 + 47, 500 + 38);
        h->tap(355 + 101, 200 + 80);
    }
    // The game's own sounds started since the mark.
    std::vector<std::string> gameSounds(std::size_t mark) const {
        static const char* const kPrefixes[] = {"aa0", "ok", "hra3", "potlesk", "pochvala", "globalKO", "nextLevel", "hra4_hudba"};
        std::vector<std::string> out;
        for (const auto& f : soundsSince(mark))
            for (const char* p : kPrefixes)
                if (f.rfind(p, 0) == 0) out.push_back(f);
        return out;
    }
    static bool spokenWord(const std::string& f) { return f.rfind("aa0", 0) == 0; }
};

TEST_F(Hra3Test, TileThreeLaunchesTheGame) {
    startModule();
    ASSERT_NE(installedGame(3), nullptr);
    EXPECT_EQ(installedGame(3)->start, &spustHru3);
}

// Both levels to the win, with one wrong lid in level 1, for a stored player and the guest.
TEST_F(Hra3Test, BothLevelsToTheWinAndBackToTheSelection) {
    struct Run {
        int player;
        bool stored;
    };
    for (const Run run : {Run{2, true}, Run{6, false}}) {
        SCOPED_TRACE(run.player);
        startGame(run.player);
        const std::string recordsBefore = recordsFile(1, 3);
        std::set<std::string> targets;
        for (int turn = 1; turn <= 12; ++turn) {
            SCOPED_TRACE(turn);
            if (turn > 1) {
                ASSERT_TRUE(waitForWords());
            }
            const auto words = lidWords();
            if (turn <= 6) {
                // Level 1: three words, on lids 1, 3 and 5.
                ASSERT_EQ(words.size(), 3u);
                EXPECT_NEAR(words[0].x, 140 + 66, 2);
                EXPECT_NEAR(words[1].x, 140 + 2 * 136 + 66, 2);
                EXPECT_NEAR(words[2].x, 140 + 4 * 136 + 66, 2);
                EXPECT_EQ(levelShown(), 1);
            } else {
                ASSERT_EQ(words.size(), 5u);
                EXPECT_EQ(levelShown(), 2);
            }
            const std::string word = lastSpokenWord();
            EXPECT_TRUE(targets.insert(word).second) << word << " asked twice";
            if (turn == 3) {
                const double t = plat::nowMs();
                ASSERT_TRUE(tapLid(false));
                h->advance(50);
                EXPECT_EQ(soundStarts(2, "globalKO.mp3", t), 1);
                h->advance(kKoMs + 100);
                // The wrong lid closed; the two others still show their words.
                EXPECT_EQ(lidWords().size(), 2u);
                EXPECT_EQ(lastSpokenWord(t), word);
            }
            const double t = plat::nowMs();
            ASSERT_TRUE(tapLid(true));
            h->advance(100);
            EXPECT_EQ(soundsWithPrefix("ok", t), 1);
            // The slots fill from the top in each level.
            const auto slots = slotWords();
            const int found = (turn - 1) % 6 + 1;
            ASSERT_EQ(slots.size(), 6u);  // the "?" left and the words found
            EXPECT_EQ(std::count(slots.begin(), slots.end(), "?"), 6 - found);
            EXPECT_EQ(lowered(slots.back()), word);
            if (turn == 6) {
                h->advance(2600);
                // The level change: six "?" again, the level shows 2, the applause.
                EXPECT_EQ(std::count(slots.begin(), slots.end(), "?"), 0);
                const auto after = slotWords();
                EXPECT_EQ(after, std::vector<std::string>(6, "?"));
                EXPECT_EQ(levelShown(), 2);
                EXPECT_EQ(soundStarts(2, "potlesk.mp3", t), 1);
                EXPECT_EQ(soundsWithPrefix("nextLevel", t), 1);
            }
        }
        // The score goes in when the twelfth badge has landed, not before.
        h->advance(2000);
        EXPECT_EQ(recordsFile(1, 3), recordsBefore);
        // 1, 2, then the wrong lid: 1, 2, 4, and 5 seven times.
        h->advance(600);
        EXPECT_EQ(scoreShown(), 45);
        if (run.stored) {
            EXPECT_EQ(recordsFile(1, 3), "Ann,45;3\n---,0;0\n---,0;0");
        } else {
            EXPECT_EQ(recordsFile(1, 3), recordsBefore);
        }
        // The win scene: the level 2 words stay in the slots above it.
        EXPECT_EQ(h->findPicture("hra3WinBack.jpg").size(), 1u);
        EXPECT_TRUE(h->findPicture("hra3Back.jpg").empty());
        EXPECT_EQ(slotWords().size(), 6u);
        EXPECT_EQ(hra3Vicka->numChildren(), 0u);
        const double t = plat::nowMs();
        h->advance(kWinPochvalaMs + 100);
        EXPECT_EQ(soundStarts(2, "potlesk.mp3", t), 1);
        EXPECT_FALSE(selectionOpened(t));
        h->advance(9000);
        EXPECT_TRUE(selectionOpened(t));
        EXPECT_FALSE(hra3Sprity);
        EXPECT_FALSE(hra3SprityWin);
        EXPECT_EQ(g.mainBanner->numChildren(), 0u);
        ASSERT_EQ(g.scena->numChildren(), 1u);
        EXPECT_EQ(g.scena->child(0)->label(), "gamesBack.jpg");
        TearDown();
        SetUp();
    }
}

TEST_F(Hra3Test, TapsWhileTheWordIsFirstSpokenOrTheLidsMoveDoNothing) {
    startModule();
    GameLaunch l;
    l.game = 3;
    ASSERT_TRUE(openFromSelection(l));
    for (int turn = 1; turn <= 2; ++turn) {
        SCOPED_TRACE(turn);
        // While the word is first spoken.
        const double heard = plat::nowMs();
        ASSERT_TRUE(h->advanceUntil([&] { return !lastSpokenWord(heard).empty(); }, 20000));
        auto mark = traceMark();
        tapEverything();
        auto sounds = soundsSince(mark);
        EXPECT_EQ(std::count_if(sounds.begin(), sounds.end(), spokenWord), 0) << "no repeat";
        EXPECT_EQ(soundStarts(2, "globalKO.mp3", heard), 0);
        // While the lids open.
        ASSERT_TRUE(h->advanceUntil([&] { return soundsWithPrefix("hra3_pokliceUp", heard) > 0; }, 2000));
        mark = traceMark();
        tapEverything();
        h->advance(300);
        tapEverything();
        sounds = gameSounds(mark);
        EXPECT_EQ(std::count_if(sounds.begin(), sounds.end(), spokenWord), 0) << "no repeat";
        EXPECT_EQ(soundsWithPrefix("ok", heard) + soundStarts(2, "globalKO.mp3", heard), 0);
        // The lids still open and show their words.
        ASSERT_TRUE(h->advanceUntil([&] { return lidWords().size() == 3; }, 1500));
        ASSERT_TRUE(tapLid(true));
        // While the lids close.
        ASSERT_TRUE(h->advanceUntil([&] { return lidWords().empty(); }, 4000));
        mark = traceMark();
        tapEverything();
        sounds = gameSounds(mark);
        EXPECT_EQ(std::count_if(sounds.begin(), sounds.end(), spokenWord), 0);
    }
    ASSERT_TRUE(waitForWords());
    playRight(4);
    // During the level change's applause nothing the child taps stops it, and level 2 starts.
    ASSERT_TRUE(h->advanceUntil([&] { return soundStarts(2, "potlesk.mp3") > 0; }, 5000));
    const auto mark = traceMark();
    tapEverything();
    h->advance(300);
    tapEverything();
    EXPECT_FALSE(firstTraceSince(mark, "sound stop ch=2", "potlesk.mp3").has_value());
    ASSERT_TRUE(h->advanceUntil([&] { return lidWords().size() == 5; }, 8000));
    EXPECT_EQ(levelShown(), 2);
}

TEST_F(Hra3Test, AWrongLidClosesAndStaysInertTheNextRightIsWorthOne) {
    startGame();
    playRight(1);
    ASSERT_TRUE(waitForWords());
    const std::string word = lastSpokenWord();
    // Two wrong lids in a row leave only the target's open.
    for (int wrong = 1; wrong <= 2; ++wrong) {
        SCOPED_TRACE(wrong);
        const auto before = lidWords();
        LidWord other{};
        for (const auto& w : before)
            if (lowered(w.text) != word) other = w;
        ASSERT_FALSE(other.text.empty());
        const double t = plat::nowMs();
        h->tap(other.x, other.y);
        h->advance(kKoMs + 100);
        EXPECT_EQ(soundStarts(2, "globalKO.mp3", t), 1);
        EXPECT_EQ(lastSpokenWord(t), word) << "the word said again";
        EXPECT_EQ(lidWords().size(), before.size() - 1);
        // The closed lid does nothing now.
        const double t2 = plat::nowMs();
        h->tap(other.x, other.y);
        h->advance(kKoMs + 100);
        EXPECT_EQ(soundStarts(2, "globalKO.mp3", t2), 0);
    }
    ASSERT_EQ(lidWords().size(), 1u);
    EXPECT_EQ(lowered(lidWords()[0].text), word);
    playRight(1);
    h->advance(2600);
    EXPECT_EQ(scoreShown(), 1 + 1);
    ASSERT_TRUE(waitForWords());
    playRight(1);
    h->advance(2600);
    EXPECT_EQ(scoreShown(), 1 + 1 + 2);
}

TEST_F(Hra3Test, TheWordComesAgainEveryFiveSecondsAndAtOnceOnTheRepeatOrTheFace) {
    startGame();
    const std::string word = lastSpokenWord();
    // The first repeat comes 5000 ms after the lids began to open, 1000 ms before the words
    // showed; then every 5000 ms.
    auto mark = traceMark();
    h->advance(3900);
    EXPECT_EQ(soundsSince(mark, 2), std::vector<std::string>{});
    h->advance(200);
    ASSERT_EQ(soundsSince(mark, 2).size(), 1u);
    EXPECT_EQ(lastSpokenWord(plat::nowMs() - 250), word);
    const double first = *firstTraceSince(mark, "sound start ch=2", soundsSince(mark, 2).front());
    mark = traceMark();
    h->advance(first + 4900 - plat::nowMs());
    EXPECT_TRUE(soundsSince(mark, 2).empty());
    h->advance(200);
    EXPECT_EQ(soundsSince(mark, 2).size(), 1u);
    // The repeat button and the talking face say it at once; the count starts again.
    for (const auto& [what, x, y] : {std::tuple{"repeat", 899.0 + 47, 500.0 + 38},
                                     std::tuple{"face", 355.0 + 101, 200.0 + 80}}) {
        SCOPED_TRACE(what);
        h->advance(1000);
        mark = traceMark();
        h->tap(x, y);
        EXPECT_EQ(soundsSince(mark, 2).size(), 1u);
        EXPECT_EQ(lastSpokenWord(plat::nowMs() - 50), word);
        h->advance(4800);
        EXPECT_EQ(soundsSince(mark, 2).size(), 1u);
        h->advance(300);
        EXPECT_EQ(soundsSince(mark, 2).size(), 2u);
    }
}

TEST_F(Hra3Test, TheRepeatButtonSlidOffOntoALidLooksUnpressedAndNeitherActs) {
    startGame();
    const auto words = lidWords();
    ASSERT_FALSE(words.empty());
    const double repeatX = 899 + 47, repeatY = 500 + 38;
    auto mark = traceMark();
    h->press(repeatX, repeatY);
    EXPECT_FALSE(h->findPicture("hra3Opak2.png").empty()) << "pressed";
    h->move(repeatX - 300, repeatY - 40);
    h->move(words.front().x, words.front().y);
    h->release(words.front().x, words.front().y);
    h->advance(100);
    EXPECT_TRUE(h->findPicture("hra3Opak2.png").empty());
    EXPECT_FALSE(h->findPicture("hra3Opak1.png").empty());
    EXPECT_TRUE(soundsSince(mark, 2).empty()) << "nothing said: no repeat, no judging";
    EXPECT_EQ(lidWords().size(), words.size()) << "the lid under the lifted finger answered";
    EXPECT_EQ(scoreShown(), 0);
    // Pressed on it, slid off and back: the word is said again at once.
    mark = traceMark();
    h->press(repeatX, repeatY);
    h->move(repeatX - 200, repeatY);
    h->move(repeatX, repeatY);
    h->release(repeatX, repeatY);
    ASSERT_EQ(soundsSince(mark, 2).size(), 1u);
    EXPECT_TRUE(h->findPicture("hra3Opak2.png").empty());
}

TEST_F(Hra3Test, MachinePartsPlayWithTheirSoundsWhenTappedAndByThemselves) {
    startModule();
    GameLaunch l;
    l.game = 3;
    ASSERT_TRUE(openFromSelection(l));
    const double start = plat::nowMs();
    // Of themselves: one part 7001 to 10000 ms after the start, on the effect channel.
    auto mark = traceMark();
    h->advance(6990);
    EXPECT_TRUE(soundsSince(mark, 3).empty());
    h->advance(3020);
    EXPECT_EQ(soundsSince(mark, 3).size(), 1u);
    // Tapped: a part by its picture, the three that show nothing at rest by their areas.
    struct Tap {
        const char* part;
        double x, y;
        const char* sound;
    };
    const Tap taps[] = {
        {"hra3Majak", 480, 100, "hra3_majak.mp3"},
        {"hra3PravaZarovka", 655 + 20, 269 + 20, "hra3_zarovka.mp3"},
        {"hra3Kontrolky", 311 + 9, 340 + 20, "mezera.mp3"},
        {"hra3Komin", 665, 200, "hra3_komin.mp3"},
        {"hra3LevaTrubka", 215, 250, "hra3_levaTrubka.mp3"},
        {"hra3Vyboj", 575, 117, "hra3_vyboj.mp3"},
    };
    for (const auto& tap : taps) {
        SCOPED_TRACE(tap.part);
        plat::SpritePtr part;
        for (const auto& o : g.mainBanner->children())
            if (o->name == tap.part) part = std::dynamic_pointer_cast<plat::SpriteGroup>(o);
        ASSERT_TRUE(part);
        h->advance(1000);
        mark = traceMark();
        h->tap(tap.x, tap.y);
        EXPECT_EQ(soundsSince(mark, 3), std::vector<std::string>{tap.sound});
        EXPECT_TRUE(part->isPlaying());
    }
    // A tap counts the idle wait again.
    mark = traceMark();
    h->advance(6990);
    EXPECT_TRUE(soundsSince(mark, 3).empty());
    EXPECT_GT(plat::nowMs() - start, 10000);
}

TEST_F(Hra3Test, APoolOfOneWordStillPlaysAndAnyLidShowingItIsRight) {
    // Only hand-edited word files leave so few words: the pool is topped up with repeats.
    startModule();
    std::string flags = "T";
    for (int i = 1; i < 40; ++i) flags += "\nF";
    writeDoc("slova1.dat", flags);
    GameLaunch l;
    l.game = 3;
    ASSERT_TRUE(openFromSelection(l));
    for (int turn = 1; turn <= 3; ++turn) {
        SCOPED_TRACE(turn);
        ASSERT_TRUE(waitForWords());
        const auto words = lidWords();
        ASSERT_EQ(words.size(), 3u);
        // Every lid shows the one word; the leftmost is as right as any.
        const double t = plat::nowMs();
        h->tap(words[0].x, words[0].y);
        h->advance(100);
        EXPECT_EQ(soundsWithPrefix("ok", t), 1);
        EXPECT_EQ(soundStarts(2, "globalKO.mp3", t), 0);
    }
}

// Game 4 keeps its factory after a win left by a tap; game 3 then loads the blinking lines'
// sheet once more, and leaving game 3 disposes of its own copy only.
TEST_F(Hra3Test, BlinkingLinesBesideGameFoursKeptFactory) {
    startModule();
    plat::SheetRef gameFours;
    h->start([&] {
        hra4Sprity = plat::newSpriteFactory({"hra4BlikTecky", "hra4BlikCarky"});
        gameFours = hra4Sprity->newSpriteGroup(nullptr, "hra4BlikCarky")->currentSet()->set->sheet;
    });
    ASSERT_TRUE(gameFours);
    GameLaunch l;
    l.game = 3;
    ASSERT_TRUE(openFromSelection(l));
    ASSERT_TRUE(waitForWords());
    ASSERT_TRUE(hra3.carky);
    EXPECT_TRUE(hra3.carky->isPlaying());
    const plat::SheetRef gameThrees = hra3.carky->currentSet()->set->sheet;
    EXPECT_NE(gameThrees, gameFours);
    h->key("back");
    h->advance(100);
    EXPECT_TRUE(plat::sheetDisposed(gameThrees));
    EXPECT_FALSE(plat::sheetDisposed(gameFours));
    EXPECT_TRUE(hra4Sprity);
}

TEST_F(Hra3Test, LettersShowInTheChosenCase) {
    startGame(2, 1);
    for (const auto& w : lidWords()) {
        for (char c : w.text) EXPECT_FALSE(c >= 'a' && c <= 'z') << w.text;
    }
}

// Leaving at any moment leaves nothing of the game running: no late sound end, timer or
// transition opens lids, speaks or enters records over the game selection.
TEST_F(Hra3Test, LeavingMidTurnOrMidWinLeavesNothingRunning) {
    enum class Moment { Word, Opening, Ko, Badge, Applause, Win };
    struct Row {
        const char* what;
        Moment moment;
    };
    const Row rows[] = {
        {"while the word is first spoken", Moment::Word},
        {"while the lids open", Moment::Opening},
        {"while globalKO plays", Moment::Ko},
        {"while the badge flies", Moment::Badge},
        {"during the level change's applause", Moment::Applause},
        {"during the win", Moment::Win},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        startGame();
        switch (row.moment) {
            case Moment::Word: {
                ASSERT_TRUE(tapLid(true));
                const double t = plat::nowMs();
                ASSERT_TRUE(h->advanceUntil([&] { return !lastSpokenWord(t + 2600).empty(); }, 10000));
                break;
            }
            case Moment::Opening: {
                ASSERT_TRUE(tapLid(true));
                ASSERT_TRUE(waitForWords());
                ASSERT_TRUE(tapLid(true));
                const double t = plat::nowMs();
                ASSERT_TRUE(h->advanceUntil([&] { return soundsWithPrefix("hra3_pokliceUp", t) > 0; }, 10000));
                break;
            }
            case Moment::Ko:
                ASSERT_TRUE(tapLid(false));
                h->advance(100);
                break;
            case Moment::Badge:
                ASSERT_TRUE(tapLid(true));
                h->advance(1500);
                break;
            case Moment::Applause:
                playRight(6);
                ASSERT_TRUE(h->advanceUntil([&] { return soundStarts(2, "potlesk.mp3") > 0; }, 5000));
                break;
            case Moment::Win:
                playRight(6);
                ASSERT_TRUE(waitForWords());
                playRight(6);
                ASSERT_TRUE(h->advanceUntil([&] { return !h->findPicture("hra3WinBack.jpg").empty(); }, 5000));
                h->advance(300);
                break;
        }
        const std::string records = recordsFile(1, 3);
        const auto mark = traceMark();
        const double left = plat::nowMs();
        h->key("back");
        h->advance(30000);
        EXPECT_TRUE(selectionOpened(left));
        EXPECT_EQ(consoleLinesWith("hrac: ", mark).size(), 1u) << "the selection opened once";
        EXPECT_EQ(consoleLinesWith("uklid hru 3", mark).size(), 1u);
        EXPECT_EQ(gameSounds(mark), std::vector<std::string>{});
        EXPECT_EQ(recordsFile(1, 3), records);
        for (const auto& group : {g.mainBanner, hra3Oblicej, hra3Vicka, hra3Popisky, hra3Chlivky,
                                  hra3Stats, hra3Ovladani, g.hryHorni})
            EXPECT_EQ(group->numChildren(), 0u);
        EXPECT_FALSE(hra3Sprity);
        EXPECT_FALSE(hra3SprityWin);
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace wordnauts::testing
