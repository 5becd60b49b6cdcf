// The frame the games share, driven through game 1 where a game is needed.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "game_support.h"
#include "games/frame/body.h"
#include "games/frame/citace.h"
#include "games/frame/ramec.h"
#include "shell/prechody.h"
#include "games/frame/ramec_hodnoty.h"
#include "games/frame/skeleton.h"
#include "games/frame/slova_hry.h"
#include "games/hra1/hra1.h"
#include "games/hra2/hra2.h"
#include "shell/bursts.h"
#include "shell/screen.h"
#include "shell/sound.h"
#include "shell/state.h"

namespace wordnauts::testing {
namespace {

// The handle may be unset, so it is tested before the platform is asked about it.
bool winParticlesTimerPending() { return winParticlesTimer && plat::timerPending(winParticlesTimer); }

TEST(Nasobitel, StepsOneTwoFourFiveAndStaysWithItsBadge) {
    struct Row {
        int multi, next;
        const char* badge;
        double w, h;
    };
    // Each row's next is the following row's multi, except the last: 5 leads to itself, which is
    // the cap.
    const Row rows[] = {
        {1, 2, "statMulti1.png", 147, 123},
        {2, 4, "statMulti2.png", 171, 122},
        {4, 5, "statMulti4.png", 172, 122},
        {5, 5, "statMulti5.png", 184, 122},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.multi);
        EXPECT_EQ(dalsiNasobitel(r.multi), r.next);
        const Badge b = badgeNasobitele(r.multi);
        EXPECT_EQ(std::string(b.obrazek), r.badge);
        EXPECT_EQ(b.w, r.w);
        EXPECT_EQ(b.h, r.h);
    }
}

TEST(PismenaHry, FollowTheLetterCaseSetting) {
    struct Row {
        const char* slovo;
        int setting;
        bool vseMale;
        const char* shown;
    };
    // Setting 1 gives capitals and 2 small letters, while 3 and 0 leave the word as it is written.
    // The word "I" keeps its capital under 2 unless vseMale is true.
    const Row rows[] = {
        {"Funny", 1, false, "FUNNY"}, {"Funny", 2, false, "funny"}, {"Funny", 3, false, "Funny"},
        {"Funny", 0, false, "Funny"}, {"I", 2, false, "I"},         {"I", 2, true, "i"},
        {"I", 1, false, "I"},         {"Don't", 1, false, "DON'T"}, {"Thank you", 2, false, "thank you"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(upravPismena(r.slovo, r.setting, r.vseMale), r.shown) << r.slovo << " " << r.setting;
}

class DrawTest : public GameTest {};

TEST_F(DrawTest, RefusesRepeatsAndSecondOfToTwoTooInGamesOneFourFive) {
    startModule();
    // Candidates and chosen entries are positions counted from 1: 1 is "To", 2 "Two", 3 "Too", 4
    // "Big" and 5 "To" again.
    aktivniSlova = {"To", "Two", "Too", "Big", "To"};
    struct Row {
        int game, candidate;
        std::vector<int> chosen;
        bool refused;
    };
    // In the third row "Two" is refused because "To" at position 1 is already chosen. Games 2, 3
    // and 6 accept the same kind of pair.
    const Row rows[] = {
        {1, 4, {4}, true},      // already chosen
        {1, 4, {1, 2}, false},  // not one of the three
        {1, 2, {1}, true},      {4, 3, {2, 4}, true}, {5, 1, {3}, true},
        {1, 5, {1}, false},     // the same word again is no second of the three
        {2, 2, {1}, false},     {3, 2, {1}, false},   {6, 3, {2}, false},
        {1, 1, {}, false},
    };
    for (const auto& r : rows) {
        // The check takes the game from this global, not from an argument, so it has to be set
        // before each call.
        aktualniHra = r.game;
        EXPECT_EQ(hra1ZkontrolujPouzite(r.candidate, r.chosen), r.refused)
            << "game " << r.game << " candidate " << r.candidate;
    }
}

// Topping up repeats the pool until 16 words can be drawn from it. Having 16 entries may not be
// enough, since "To", "Two" and "Too" shut each other out; kapacitaLosovani() gives the number
// that counts.
TEST_F(DrawTest, ShortPoolIsToppedUpSoTheDrawCompletes) {
    startModule();
    aktualniHra = 1;
    const std::vector<std::vector<std::string>> pools = {
        {"Big", "Red", "Go"},
        {"To", "Two", "Too"},
        {"To", "Two", "Too", "Big", "To", "Red"},
        {"I"},
    };
    for (const auto& pool : pools) {
        aktivniSlova = pool;
        ASSERT_TRUE(doplnZasobnik(aktivniSlova, 16, true));
        EXPECT_GE(kapacitaLosovani(aktivniSlova, true), 16u);
        for (size_t i = 0; i < pool.size(); ++i) EXPECT_EQ(aktivniSlova[i], pool[i]);
        // The added words repeat the pool in its order: with a pool of three, entry 3 equals
        // pool[0] and entry 7 equals pool[(7 - 3) % 3], which is pool[1].
        for (size_t i = pool.size(); i < aktivniSlova.size(); ++i)
            EXPECT_EQ(aktivniSlova[i], pool[(i - pool.size()) % pool.size()]);
        const auto drawn = vylosujIndexy(16);
        EXPECT_EQ(drawn.size(), 16u);
        // Of the three words, only one kind may come into the draw.
        std::set<std::string> threes;
        for (int d : drawn) {
            // The draw gives positions counted from 1, so one is taken off for the vector. The set
            // holds spellings, so several copies of "To" count as one kind.
            const auto& w = aktivniSlova[size_t(d - 1)];
            if (w == "To" || w == "Two" || w == "Too") threes.insert(w);
        }
        EXPECT_LE(threes.size(), 1u);
    }
    std::vector<std::string> empty;
    // There is nothing to repeat in an empty pool, so the call must report false and return
    // instead of looping.
    EXPECT_FALSE(doplnZasobnik(empty, 16, true));
    EXPECT_TRUE(empty.empty());

    // 40 entries already give room for 16 draws, so nothing may be added.
    std::vector<std::string> full(40, "Word");
    ASSERT_TRUE(doplnZasobnik(full, 16, true));
    EXPECT_EQ(full.size(), 40u);
}

TEST_F(DrawTest, TextShrinksToFitAndStopsAtOnePoint) {
    startModule();
    auto group = plat::newGroup(g.scena);
    auto fits = plat::newText(group, "the", 0, 0, plat::Font::Bold, 30);
    const double w30 = fits->contentWidth();
    // The limit is one unit wider than the text, so the size must stay untouched.
    zmensiNaSirku(*fits, w30 + 1);
    EXPECT_EQ(fits->size(), 30);

    auto wide = plat::newText(group, "something", 0, 0, plat::Font::Bold, 30);
    // Half of the present width forces a smaller size. Going one point up afterwards must break
    // the limit again, or the text was shrunk too far.
    const double limit = wide->contentWidth() / 2;
    zmensiNaSirku(*wide, limit);
    EXPECT_LE(wide->contentWidth(), limit);
    EXPECT_LT(wide->size(), 30);
    wide->setSize(wide->size() + 1);
    EXPECT_GT(wide->contentWidth(), limit);  // the largest size that fits

    auto never = plat::newText(group, "anything", 0, 0, plat::Font::Bold, 30);
    // No size fits a negative width, so only the lower bound of 1 can end the shrinking.
    zmensiNaSirku(*never, -5);
    EXPECT_EQ(never->size(), 1);
}

class CounterTest : public GameTest {};

// The digits come hundreds first and there are always three of them, so 57 gives 0, 5, 7.
TEST(Cifry, HundredsTensUnitsWithLeadingZeros) {
    const std::pair<int, std::array<int, 3>> rows[] = {
        {0, {0, 0, 0}}, {7, {0, 0, 7}}, {57, {0, 5, 7}}, {100, {1, 0, 0}}, {999, {9, 9, 9}}, {410, {4, 1, 0}},
    };
    for (const auto& [s, d] : rows) EXPECT_EQ(cifrySkore(s), d) << s;
}

TEST_F(CounterTest, RefreshFlipsOnlyTheDigitsThatChange) {
    startModule();
    SkoreCitac c;
    c.postav(hra2Citace, {{{170, 20}, {220, 20}, {270, 20}}}, 1, 35, 0);
    const auto& f = c.citace();
    // The children and digits below are reached by index, so a wrong count has to end the test
    // here.
    ASSERT_EQ(f.pocet(), 3u);
    // Counters first, then their texts, in one group.
    EXPECT_EQ(hra2Citace->numChildren(), 6u);
    EXPECT_STREQ(hra2Citace->child(0)->kind(), "frames");
    EXPECT_STREQ(hra2Citace->child(3)->kind(), "text");
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(f.text(i).text(), "0");
        EXPECT_EQ(f.citac(i).currentFrame(), 1);
        EXPECT_FALSE(f.citac(i).isPlaying());
    }
    EXPECT_EQ(f.citac(1).x, 220);
    // The text is placed at the counter's left edge plus half its width, so it stands in the
    // middle of its counter.
    EXPECT_EQ(f.text(1).x, 220 + f.citac(1).contentWidth() / 2);

    // From 000 to 057 the hundreds stay 0, so that counter must rest while the other two flip.
    c.aktualizuj(57);
    EXPECT_EQ(c.zobrazene(), 57);
    EXPECT_EQ(f.text(0).text(), "0");
    EXPECT_EQ(f.text(1).text(), "5");
    EXPECT_EQ(f.text(2).text(), "7");
    EXPECT_FALSE(f.citac(0).isPlaying());
    EXPECT_TRUE(f.citac(1).isPlaying());
    EXPECT_TRUE(f.citac(2).isPlaying());
    // A second is enough for the flip to play out, so the next update starts from counters at
    // rest.
    h->advance(1000);
    EXPECT_EQ(f.citac(1).currentFrame(), 8);  // played once, holding the last picture

    // From 57 to 58 only the units change. The tens counter must not start again, though it too
    // was flipped by the update before.
    c.aktualizuj(58);
    EXPECT_FALSE(f.citac(1).isPlaying());
    EXPECT_EQ(f.citac(1).currentFrame(), 8);
    EXPECT_TRUE(f.citac(2).isPlaying());
    EXPECT_EQ(f.text(2).text(), "8");
}

class FrameTest : public GameTest {};

// A right answer adds the multiplier in force and then raises it: 1, then 1 + 2 = 3, 3 + 4 = 7, 7
// + 5 = 12 and 12 + 5 = 17.
TEST_F(FrameTest, FiveRightAnswersScoreSeventeenAndAWrongOneResetsTheMultiplier) {
    startModule();
    launchAndListen();
    // The score grows at once; the text follows when the badge has landed.
    std::vector<int> scores;
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(tapSpokenCard()) << "answer " << i + 1;
        scores.push_back(hra1.body.skore());
        // New badges are added at the end of the group, so the last child belongs to the answer
        // just given. Earlier badges may still be in flight beside it.
        const auto newest = g.hryHorni->child(g.hryHorni->numChildren() - 1);
        ASSERT_TRUE(newest);
        // The shift gives 1, 2 and 4 for the first three answers, and from the fourth on the badge
        // is 5.
        EXPECT_EQ(newest->label(), "statMulti" + std::to_string(i < 3 ? 1 << i : 5) + ".png");
        h->advance(kOkMs + 200);
        // The sums above hold for plain answers only, so a bingo among the five ends the test.
        ASSERT_FALSE(bingoBarShown());
    }
    EXPECT_EQ(scores, (std::vector<int>{1, 3, 7, 12, 17}));
    // The last badge needs time to land before the shown score can read 17 and the badge is gone.
    h->advance(3000);
    EXPECT_FALSE(h->findText("17").empty());
    EXPECT_TRUE(h->findPicture("statMulti5.png").empty());

    double x = 0, y = 0;
    // The card must not carry the spoken word, so that the tap counts as a wrong answer.
    ASSERT_TRUE(otherCardCentre(lastSpokenWord(), x, y));
    h->tap(x, y);
    EXPECT_EQ(hra1.body.nasobitel(), 1);
    EXPECT_EQ(hra1.body.skore(), 17);
    h->advance(kKoMs + 100);
    // With the multiplier back at 1 the next right answer adds one, 17 + 1 = 18, and brings the
    // first badge again.
    ASSERT_TRUE(tapSpokenCard());
    EXPECT_EQ(hra1.body.skore(), 18);
    EXPECT_EQ(h->findPicture("statMulti1.png").size(), 1u);
}

TEST_F(FrameTest, BadgeDropsInThenFliesToTheLandingPoint) {
    startModule();
    launchAndListen();
    ASSERT_TRUE(tapSpokenCard());
    ASSERT_EQ(g.hryHorni->numChildren(), 1u);
    auto badge = g.hryHorni->child(0);
    EXPECT_LT(badge->y, 0);  // dropping in from above
    // The drop is over within this second, so the badge is caught at rest in full size before its
    // flight begins.
    h->advance(1000);
    EXPECT_NEAR(badge->x, 435, 0.5);
    EXPECT_NEAR(badge->y, 200, 0.5);
    EXPECT_NEAR(badge->xScale, 1, 0.01);
    EXPECT_FALSE(h->findText("0").empty());  // the shown score waits for the badge
    // 500 ms on the spot, then 1000 ms of flight, and it is gone.
    const double landed = plat::nowMs();
    ASSERT_TRUE(h->advanceUntil([&] { return badge->isRemoved(); }, 2000));
    EXPECT_NEAR(plat::nowMs() - landed, 1500, 40);
    // badge still holds the object after its removal from the group, so its final place and scale
    // can be read.
    EXPECT_DOUBLE_EQ(badge->x, 850);
    EXPECT_DOUBLE_EQ(badge->y, 70);
    EXPECT_DOUBLE_EQ(badge->xScale, 0.2);
    EXPECT_EQ(g.hryHorni->numChildren(), 0u);
    EXPECT_FALSE(h->findText("1").empty());
}

// A probe lying under the button tells who got the touch: it counts the tap made during the lock,
// and its count stays at 1 once the button takes the tap.
TEST_F(FrameTest, BackButtonIsLockedForTwoSecondsAndLetsTheTouchThrough) {
    startModule();
    int below = 0;
    launch(1);
    auto probe = plat::newRect(g.scena, 911, 0, 112, 104);
    probe->setTouchListener([&below](plat::TouchEvent& e) {
        // A tap has more than one phase, so only its beginning is counted.
        if (e.phase == plat::Phase::Began) ++below;
        return true;
    });
    h->advance(500);
    h->tap(960, 50);
    EXPECT_EQ(below, 1);
    EXPECT_EQ(soundStarts(0, "button.mp3"), 0);
    EXPECT_EQ(h->findPicture("settBack2.png").size(), 0u);
    h->advance(1500);  // the lock is off at 2000 ms
    // Taken just before the tap, so that only sounds from here on are looked at.
    const double t = plat::nowMs();
    h->tap(960, 50);
    EXPECT_EQ(below, 1);
    // front() on an empty list is undefined, so the list is checked first.
    ASSERT_FALSE(h->soundsStarted(t).empty());
    EXPECT_EQ(h->soundsStarted(t).front(), "button.mp3");
    EXPECT_TRUE(selectionOpened(t));
    EXPECT_EQ(hra1Karty->numChildren(), 0u);
}

TEST_F(FrameTest, BackKeyLeavesGameOneFromOneSecondWhileTheButtonIsLocked) {
    startModule();
    launch(1);
    // At 900 ms the key is not yet armed. The press must be ignored and all 16 cards stay.
    h->advance(900);
    h->key("back");
    EXPECT_EQ(hra1Karty->numChildren(), 16u);  // not armed yet
    h->advance(600);
    // At 1500 ms the key is armed while zakaz still locks the button, so this game's key does not
    // wait for the lock.
    EXPECT_TRUE(zakaz.value_or(false));
    const double t = plat::nowMs();
    // Pressing the key down must change nothing; the game is left when the key comes up.
    h->keyPhase("back", "down");
    EXPECT_EQ(hra1Karty->numChildren(), 16u);
    h->keyPhase("back", "up");
    EXPECT_EQ(hra1Karty->numChildren(), 0u);
    EXPECT_TRUE(selectionOpened(t));
    EXPECT_EQ(soundStarts(0, "button.mp3", t), 0);  // the key takes no click
}

// First the values of all six games are checked, then a bare skeleton numbered 5 shows their
// effect, with a counter in place of the real way back.
TEST_F(FrameTest, GameFivesBackKeyWaitsForTheLockAsItsValueSays) {
    startModule();
    ASSERT_TRUE(ramecHry(5).klicCekaNaZakaz);
    for (int n = 1; n <= 6; ++n)
        if (n != 5) {
            EXPECT_FALSE(ramecHry(n).klicCekaNaZakaz) << n;
        }
    int left = 0;
    GameSkeleton game({.number = 5, .backPath = [&left] { ++left; }});
    game.begin();
    zakaz = true;
    game.armBackKey();
    // Past the delay after which the key is armed, so from here on only zakaz can hold the key
    // back.
    h->advance(1500);
    h->key("back");
    EXPECT_EQ(left, 0);
    // A press during the lock is swallowed but must not use up the listener, or the player could
    // not leave after the lock ends.
    EXPECT_TRUE(game.backKeyListening());
    zakaz = false;
    h->key("back");
    EXPECT_EQ(left, 1);
    // Leaving removes the listener, so a second press cannot run the way back twice.
    EXPECT_FALSE(game.backKeyListening());
    game.life().end();
}

TEST_F(FrameTest, IntroductionEndingByItselfStartsMusicAndPlay) {
    startModule();
    launch(1);
    // Nothing interrupts the introduction, so it ends as completed, which is what lets the music
    // and play begin.
    h->advance(kUvodMs + 100);
    EXPECT_EQ(soundStarts(1, "hra1_hudba.ogg"), 1);
    EXPECT_FALSE(lastSpokenWord().empty());
}

TEST_F(FrameTest, IntroductionStoppedBySpeechLeavesTheGameWithoutMusic) {
    startModule();
    launch(1);
    h->advance(300);
    // Speech started after 300 ms cuts the introduction off, so its end comes as stopped, not
    // completed.
    spustMluveni("test_mluveni.mp3");
    // Waits longer than the introduction and the speech together, so a late start of the music
    // would also be caught.
    h->advance(kUvodMs + kMluveniMs + 2000);
    EXPECT_EQ(soundStarts(1, "hra1_hudba.ogg"), 0);
    EXPECT_TRUE(lastSpokenWord().empty());  // nor does play begin
}

TEST_F(FrameTest, MusicSwitchedOffInTheSettingsStartsNoMusic) {
    startModule("T\nF\n2\n60");
    launch(1);
    h->advance(kUvodMs + 100);
    EXPECT_EQ(soundsWithPrefix("hra1_hudba"), 0);
    // Only the music is left out: play must begin after the introduction all the same.
    EXPECT_FALSE(lastSpokenWord().empty());
}

TEST_F(FrameTest, PraiseIsOkOneToFortyTwo) {
    startModule();
    std::set<int> seen;
    // With an even draw, 2000 tries miss one of the 42 files with a chance too small to matter, so
    // the test can demand that every number turns up.
    for (int i = 0; i < 2000; ++i) {
        const std::string f = souborPochvaly();
        ASSERT_EQ(f.rfind("ok", 0), 0u);
        ASSERT_EQ(f.substr(f.size() - 4), ".mp3");
        // Two characters of "ok" and four of ".mp3" are cut off: "ok42.mp3" has 8, which leaves
        // "42".
        seen.insert(std::stoi(f.substr(2, f.size() - 6)));
    }
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 42);
    EXPECT_EQ(seen.size(), 42u);
}

TEST_F(FrameTest, WinPraiseEndGivesApplauseOnlyWhenItEndedByItself) {
    startModule();
    plat::AudioEvent stopped;
    stopped.completed = false;
    // The stopped event goes first, while no timer is pending, so the timer found at the end can
    // only come from the completed one.
    hra3WinPotlesk(stopped);
    EXPECT_FALSE(winParticlesTimerPending());
    plat::AudioEvent done;
    done.completed = true;
    const double t = plat::nowMs();
    hra3WinPotlesk(done);
    EXPECT_EQ(soundStarts(2, "potlesk.mp3", t), 1);
    EXPECT_TRUE(winParticlesTimerPending());
}

// ScreenLife ties timers, transitions and sound callbacks to one run between begin() and end().
// Pending work is cancelled by end(), and a callback already handed out is made to do nothing.
TEST_F(FrameTest, EndedRunCancelsWhatIsPendingAndLateCallbacksDoNothing) {
    startModule();
    ScreenLife zivot;
    zivot.begin();
    int timer = 0, tween = 0, sound = 0, soundAny = 0;
    auto rect = plat::newRect(g.scena, 0, 0, 10, 10);
    zivot.timer(100, [&] { ++timer; });
    // The count 0 makes this timer repeat without end, so it fires at 50 and 100 ms before the
    // check at 120 ms.
    zivot.timer(50, [&] { ++timer; }, 0);
    zivot.transitionTo(rect, naY(50), 200, plat::Easing::Linear, [&](const plat::ObjPtr&) { ++tween; });
    auto late = zivot.soundDone([&] { ++sound; });
    auto lateAny = zivot.sound([&](const plat::AudioEvent&) { ++soundAny; });
    h->advance(120);
    EXPECT_EQ(timer, 3);  // 50, 100 and 100 ms
    // At 120 of 200 ms the transition is halfway along, so a rect that moved on or jumped to its
    // end would show.
    const double y = rect->y;
    zivot.end();
    h->advance(1000);
    EXPECT_EQ(timer, 3);
    EXPECT_EQ(tween, 0);
    EXPECT_DOUBLE_EQ(rect->y, y);  // frozen where it was
    plat::AudioEvent done;
    done.completed = true;
    // The sound system may still call back after the run has ended; calling by hand stands for
    // that.
    late(done);
    lateAny(done);
    EXPECT_EQ(sound, 0);
    EXPECT_EQ(soundAny, 0);

    // A callback belongs to the run it was made in, also when a new run has begun.
    zivot.begin();
    auto fresh = zivot.soundDone([&] { ++sound; });
    // Of these three calls only fresh(done) may count: late belongs to the ended run, and stopped
    // was never marked as completed.
    late(done);
    fresh(done);
    plat::AudioEvent stopped;
    fresh(stopped);
    EXPECT_EQ(sound, 1);
}

TEST_F(FrameTest, IntroductionEndStartsTheGamesMusicAndPlayWhereTheGameBeginsThen) {
    startModule();
    struct Row {
        int game;
        const char* music;
        bool plays;
    };
    // In games 4 and 5 the music starts but afterIntroduction() must not call the play callback.
    // Games 3 and 4 name the same music file.
    const Row rows[] = {
        {2, "hra2_hudba.ogg", true},  {3, "hra4_hudba.ogg", true}, {4, "hra4_hudba.ogg", false},
        {5, "hra5_hudba.ogg", false}, {6, "menuBack.ogg", true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.game);
        // Every row starts from silence, otherwise music left from the row before could keep the
        // next game from starting its own.
        vypniHudbu();
        hudbaPlaying = false;
        GameSkeleton game({.number = r.game});
        game.begin();
        bool began = false;
        // Limits the count to this row, as a file shared by two games has been started before.
        const double t = plat::nowMs();
        game.introduction([&](const plat::AudioEvent& e) { game.afterIntroduction(e, [&] { began = true; }); });
        // Game 5's introduction lasts kHra5UvodMs; the others are missing and end at once, by
        // themselves.
        h->advance(kHra5UvodMs + 100);
        EXPECT_GE(soundStarts(1, r.music, t), 1);
        EXPECT_EQ(began, r.plays);
        // Ends the run before the skeleton and the local began go out of scope, since its
        // callbacks refer to both.
        game.life().end();
    }
}

// Music, speech and effect must all be sounding when the key is pressed, because the trace is
// expected to show a stop for each of channels 1, 2 and 3.
TEST_F(FrameTest, CleanUpStopsMusicSpeechAndEffectInThatOrderAfterItsConsoleLine) {
    startModule();
    launchAndListen();
    ASSERT_TRUE(tapSpokenCard());  // "hra1_OK.mp3" on the effect channel
    h->advance(100);
    spustMluveni("test_mluveni.mp3");
    const double t = plat::nowMs();
    h->key("back");
    std::vector<std::string> steps;
    for (const auto& e : plat::traceEntries()) {
        // The trace covers the whole test, so entries from before the key press are passed over.
        if (e.timeMs < t) continue;
        if (e.text == "console uklid hru 1" || e.text.rfind("sound stop ch=", 0) == 0) steps.push_back(e.text);
        // Stops after this line would belong to the next screen and must not be compared.
        if (e.text.rfind("console hrac: ", 0) == 0) break;  // the game selection from here on
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"console uklid hru 1", "sound stop ch=1 file=hra1_hudba.ogg",
                                               "sound stop ch=2 file=test_mluveni.mp3",
                                               "sound stop ch=3 file=hra1_OK.mp3"}));
}

TEST_F(FrameTest, NoCallbackOfALeftGameTouchesTheNextScreen) {
    startModule();
    launchAndListen();
    ASSERT_TRUE(tapSpokenCard());  // badge, card fade, stars, praise and "hra1_OK.mp3" all pending
    h->advance(100);
    h->key("back");
    ASSERT_EQ(hra1Karty->numChildren(), 0u);
    // Both are checked before any time passes: leaving itself must clear them, not their running
    // out.
    EXPECT_TRUE(multiTrans.empty());
    EXPECT_EQ(plat::particles::liveParticleCount(), 0u);

    // The game selection now fills scena; what else might go into the groups game 1 used.
    const auto scena = g.scena->children();
    ASSERT_FALSE(scena.empty());
    // Every object of the new screen is watched, and one rect is put into each of the five groups
    // of game 1, so that a stray callback has something to move, fade or remove.
    std::vector<plat::ObjPtr> probes(scena.begin(), scena.end());
    for (const auto& group : {hra1Komety, g.alieny, hra1Karty, hra1Ovladani, g.hryHorni}) {
        auto r = plat::newRect(group, 10, 20, 30, 40);
        probes.push_back(r);
    }
    std::vector<std::array<double, 3>> before;
    for (const auto& p : probes) before.push_back({p->x, p->y, p->alpha});
    const double t = plat::nowMs();
    // Long enough for the pending timers, fades and flights to have fired if they had survived.
    h->advance(20000);
    for (size_t i = 0; i < probes.size(); ++i) {
        const auto& p = probes[i];
        EXPECT_FALSE(p->isRemoved()) << i;
        EXPECT_EQ((std::array<double, 3>{p->x, p->y, p->alpha}), before[i]) << i;
        EXPECT_TRUE(p->isVisible) << i;
    }
    // Compares the objects themselves and their order, so an added, removed or swapped child is
    // found too.
    EXPECT_EQ(g.scena->children(), scena);
    for (const auto& group : {hra1Komety, g.alieny, hra1Karty, hra1Ovladani, g.hryHorni})
        EXPECT_EQ(group->numChildren(), 1u);
    // From t + 1 on, so a sound started at the very moment of leaving is not counted.
    for (const auto& f : gameOneSounds(t + 1)) ADD_FAILURE() << "game 1 sound after leaving: " << f;
    EXPECT_FALSE(winParticlesTimerPending());
}

}  // namespace
}  // namespace wordnauts::testing
