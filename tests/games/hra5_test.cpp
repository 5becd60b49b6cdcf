// Game 5, the gear machine, played headless as a child would: tap a speaker, hear its word,
// drag the wheel that shows that word onto it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "game_support.h"
#include "games/hra5/hra5.h"
#include "games/hra5/hra5_data.h"
#include "games/hra5/hra5_pad.h"
#include "shell/game_hooks.h"
#include "shell/state.h"
#include "support/trace_queries.h"

namespace wordnauts::testing {
namespace {

struct Point {
    double x, y;
};

bool holds(const plat::Bounds& b, Point p) { return b.xMin < p.x && p.x < b.xMax && b.yMin < p.y && p.y < b.yMax; }
Point centre(const plat::Bounds& b) { return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2}; }

std::shared_ptr<plat::Text> labelOf(const plat::ObjPtr& wheel) {
    auto group = std::dynamic_pointer_cast<plat::Group>(wheel);
    if (!group) return nullptr;
    for (const auto& part : group->children())
        if (auto t = std::dynamic_pointer_cast<plat::Text>(part)) return t;
    return nullptr;
}

std::string pictureOf(const plat::ObjPtr& wheel) {
    auto group = std::dynamic_pointer_cast<plat::Group>(wheel);
    return group && group->numChildren() ? group->child(0)->label() : std::string();
}

class Hra5Test : public GameTest {
protected:
    // The layout number the background shows; 0 when none does.
    int layoutShown() const {
        for (int n = 1; n <= kPocetSchemat; ++n)
            if (!h->findPicture("hra5Back" + std::to_string(n) + ".jpg").empty()) return n;
        return 0;
    }

    // The boxes of the speakers that show, in drawing order.
    std::vector<plat::Bounds> speakers() const {
        std::vector<plat::Bounds> out;
        for (const auto& s : hra5Reproduktory->children())
            if (s->isVisible) out.push_back(s->contentBounds());
        return out;
    }

    // A point of speaker i that no other showing speaker covers.
    static bool clearPoint(const std::vector<plat::Bounds>& all, size_t i, Point& p) {
        const auto& b = all[i];
        for (double y = b.yMin + 4; y < b.yMax - 3; y += 4)
            for (double x = b.xMin + 4; x < b.xMax - 3; x += 4) {
                bool alone = true;
                for (size_t j = 0; j < all.size(); ++j)
                    if (j != i && holds(all[j], {x, y})) alone = false;
                if (alone) {
                    p = {x, y};
                    return true;
                }
            }
        return false;
    }

    // Taps the speaker at p and returns the word it said.
    std::string tapSpeaker(Point p) {
        const double t = plat::nowMs();
        h->tap(p.x, p.y);
        return lastSpokenWord(t);
    }

    // The waiting wheels that show word (or, with other, any other word).
    std::vector<plat::ObjPtr> wheelsShowing(const std::string& word, bool other = false) const {
        std::vector<plat::ObjPtr> out;
        for (const auto& w : hra5MalaKola->children()) {
            if (!w->isVisible || w->alpha < 1) continue;
            auto label = labelOf(w);
            if (label && (lowered(label->text()) == word) != other) out.push_back(w);
        }
        return out;
    }

    // The big wheel under the finger shows word.
    bool holdingWheelOf(const std::string& word) const {
        for (const auto& w : hra5VelkaKola->children()) {
            auto label = labelOf(w);
            if (w->isVisible && label && lowered(label->text()) == word) return true;
        }
        return false;
    }

    // Grabs a waiting wheel that shows word where it shows, drags it so that its centre
    // comes to target, and lets go there. False when no such wheel could be taken.
    bool dragWheel(const std::string& word, Point target, bool other = false) {
        for (const auto& w : wheelsShowing(word, other)) {
            const auto b = w->contentBounds();
            const Point c = centre(b);
            const std::string shown = lowered(labelOf(w)->text());
            const double r = (b.xMax - b.xMin) / 4;
            for (Point grip : {c, Point{c.x - r, c.y}, Point{c.x + r, c.y}, Point{c.x, c.y - r}, Point{c.x, c.y + r}}) {
                h->press(grip.x, grip.y);
                if (!holdingWheelOf(shown)) {
                    h->release(grip.x, grip.y);  // another wheel lay on top there: back home
                    h->advance(50);
                    continue;
                }
                const Point finger{target.x + grip.x - c.x, target.y + grip.y - c.y};
                for (int k = 1; k <= 6; ++k)
                    h->move(grip.x + (finger.x - grip.x) * k / 6, grip.y + (finger.y - grip.y) * k / 6);
                h->release(finger.x, finger.y);
                h->advance(50);
                return true;
            }
        }
        return false;
    }

    // Plays the machine to its last mount. With wrongAfter >= 0, after that many right drops
    // one wheel of another word goes onto the speaker first. Returns the number of right drops.
    int playToLastMount(int wrongAfter = -1) {
        int right = 0;
        bool wrongDone = false;
        for (int guard = 0; guard < 20; ++guard) {
            const auto all = speakers();
            if (all.empty()) break;
            Point p{};
            size_t i = 0;
            while (i < all.size() && !clearPoint(all, i, p)) ++i;
            if (i == all.size()) break;
            const std::string word = tapSpeaker(p);
            if (word.empty()) break;
            if (right == wrongAfter && !wrongDone) {
                const double t = plat::nowMs();
                EXPECT_TRUE(dragWheel(word, p, true));
                EXPECT_EQ(soundsWithPrefix("hra5_KO.mp3", t), 1);
                wrongDone = true;
                h->advance(200);
            }
            if (!dragWheel(word, p)) break;
            ++right;
            h->advance(300);
        }
        return right;
    }

    bool winPictureShown() const { return !h->findPicture("hra5Win.png").empty(); }
};

TEST_F(Hra5Test, TileFiveLaunchesTheGame) {
    startModule();
    ASSERT_NE(installedGame(5), nullptr);
    EXPECT_EQ(installedGame(5)->start, &spustHru5);
}

TEST_F(Hra5Test, TheLayoutStandsOnItsBackgroundWithItsPegsAndWheels) {
    startModule();
    launch(5);
    const int k = layoutShown();
    ASSERT_GE(k, 1);
    const auto layout = vyberSchema(k);
    const size_t n = layout.size();
    ASSERT_EQ(hra5Osy->numChildren(), n);
    ASSERT_EQ(hra5Reproduktory->numChildren(), n);
    ASSERT_EQ(hra5Zhaveni->numChildren(), n);
    ASSERT_EQ(hra5MalaKola->numChildren(), n);
    ASSERT_EQ(hra5VelkaKola->numChildren(), n);
    std::set<std::string> words;
    for (size_t i = 0; i < n; ++i) {
        SCOPED_TRACE("peg " + std::to_string(i + 1));
        const auto& rec = layout[i];
        const Point axle = centre(hra5Osy->child(i)->contentBounds());
        EXPECT_NEAR(axle.x, rec.sX, 1e-9);
        EXPECT_NEAR(axle.y, rec.sY, 1e-9);
        EXPECT_NEAR(hra5Osy->child(i)->contentWidth(), 29 * 0.8, 1e-9);
        const auto box = hra5Reproduktory->child(i)->contentBounds();
        const auto want = reproBox(rec);
        EXPECT_NEAR(box.xMin, want.xMin, 1e-9);
        EXPECT_NEAR(box.yMin, want.yMin, 1e-9);
        EXPECT_NEAR(box.xMax, want.xMax, 1e-9);
        EXPECT_NEAR(box.yMax, want.yMax, 1e-9);
        EXPECT_EQ(hra5Reproduktory->child(i)->label(), "hra5Repro1.png");
        EXPECT_FALSE(hra5Zhaveni->child(i)->isVisible);
        const auto small = hra5MalaKola->child(i);
        const Point home = centre(small->contentBounds());
        EXPECT_NEAR(home.x, rec.sX1, 1e-9);
        EXPECT_NEAR(home.y, rec.sY1 - 160, 1e-9);
        EXPECT_EQ(pictureOf(small), "hra5KoloMale" + std::to_string(rec.typ) + ".png");
        auto label = labelOf(small);
        ASSERT_TRUE(label);
        EXPECT_LE(label->contentWidth(), 60);
        EXPECT_LE(label->size(), 20);
        const auto big = hra5VelkaKola->child(i);
        EXPECT_FALSE(big->isVisible);
        EXPECT_EQ(pictureOf(big), "hra5Kolo" + std::to_string(rec.typ) + ".png");
        auto bigLabel = labelOf(big);
        ASSERT_TRUE(bigLabel);
        EXPECT_EQ(bigLabel->text(), label->text());
        EXPECT_LE(bigLabel->contentWidth(), 134 * 0.8 - 15);
        EXPECT_LE(bigLabel->size(), 25);
        // Lower case, except the word "I".
        if (label->text() != "I") {
            EXPECT_EQ(label->text(), lowered(label->text()));
        }
        words.insert(label->text());
    }
    EXPECT_EQ(words.size(), n);
    EXPECT_EQ(numberShownIn(hra5Skore), 0);
    EXPECT_EQ(hra5Ovladani->child(0)->label().rfind("settBack", 0), 0u);
    EXPECT_EQ(hra5Ovladani->child(1)->label(), "hra5ScoreBack.png");
    EXPECT_EQ(h->findPicture("hra5Lista.png").size(), 1u);
    EXPECT_EQ(soundStarts(2, "hra5_uvod.mp3"), 1);
}

// Two games on two layouts: a stored player, one wrong drop after the third right one in the
// first game (the next right drop is worth 1 again), none in the second (5n - 8). Each win is
// entered into the records.
TEST_F(Hra5Test, APlayerWinsOnTwoLayoutsAndTheRecordsTakeBothScores) {
    startModule();
    GameLaunch l;
    l.game = 5;
    std::vector<int> seen;
    std::vector<int> scores;
    for (int game = 0; game < 2; ++game) {
        SCOPED_TRACE("game " + std::to_string(game + 1));
        ASSERT_TRUE(openFromSelection(l));
        ASSERT_TRUE(h->advanceUntil([&] { return layoutShown() != 0; }, 5000));
        // A layout this test has played already: leave by the back button once the lock is off.
        for (int tries = 0; std::find(seen.begin(), seen.end(), layoutShown()) != seen.end() && tries < 10; ++tries) {
            h->advance(2100);
            h->tap(960, 50);
            ASSERT_TRUE(openFromSelection(l));
            ASSERT_TRUE(h->advanceUntil([&] { return layoutShown() != 0; }, 5000));
        }
        const int k = layoutShown();
        ASSERT_EQ(std::find(seen.begin(), seen.end(), k), seen.end());
        seen.push_back(k);
        const int n = int(speakers().size());
        ASSERT_EQ(n, int(vyberSchema(k).size()));
        const auto mark = traceMark();
        const double start = plat::nowMs();
        EXPECT_EQ(playToLastMount(game == 0 ? 3 : -1), n);
        EXPECT_TRUE(speakers().empty());
        EXPECT_EQ(hra5NasazenaKola->numChildren(), size_t(n));
        EXPECT_EQ(soundsWithPrefix("hra5_OK", start), n);
        EXPECT_EQ(soundsWithPrefix("hra5_cvrcek.mp3", start), n);
        EXPECT_EQ(soundsWithPrefix("hra5_KO.mp3", start), game == 0 ? 1 : 0);
        // The mounts end, then 2000 ms later the records entry and the win.
        ASSERT_TRUE(h->advanceUntil([&] { return !consoleLinesWith("rekordy: ", mark).empty(); }, 6000));
        EXPECT_EQ(soundsWithPrefix("pochvala", start), 1);
        const int expected = game == 0 ? 5 * n - 16 : 5 * n - 8;
        EXPECT_EQ(numberShownIn(hra5Skore), expected);
        scores.push_back(expected);
        ASSERT_TRUE(h->advanceUntil([&] { return winPictureShown(); }, kHra5KonecMs + 1000));
        EXPECT_GE(soundsWithPrefix("potlesk.mp3", start), 1);
        h->advance(700);  // the picture has dropped in
        // A tap on the win picture leaves the game.
        const double t = plat::nowMs();
        h->tap(500, 300);
        EXPECT_EQ(soundsWithPrefix("button.mp3", t), 1);
        EXPECT_TRUE(selectionOpened(t));
        EXPECT_EQ(hra5NasazenaKola->numChildren(), 0u);
    }
    const int best = std::max(scores[0], scores[1]), other = std::min(scores[0], scores[1]);
    EXPECT_EQ(recordsFile(1, 5), "Ann," + std::to_string(best) + ";3\nAnn," + std::to_string(other) +
                                     ";3\n---,0;0");
}

TEST_F(Hra5Test, TheGuestWinsButTheRecordsStayAsTheyWere) {
    startModule();
    writeDoc("tab1_5.dat", "Bob,9;2\n---,0;0\n---,0;0");
    GameLaunch l;
    l.game = 5;
    l.player = 6;
    ASSERT_TRUE(openFromSelection(l));
    ASSERT_TRUE(h->advanceUntil([&] { return layoutShown() != 0; }, 5000));
    const int n = int(speakers().size());
    EXPECT_EQ(playToLastMount(), n);
    ASSERT_TRUE(h->advanceUntil([&] { return winPictureShown(); }, 10000));
    EXPECT_EQ(numberShownIn(hra5Skore), 5 * n - 8);
    // Left by itself 9000 ms after the win began.
    const double t = plat::nowMs();
    ASSERT_TRUE(h->advanceUntil([&] { return selectionOpened(t); }, 9000));
    EXPECT_EQ(recordsFile(1, 5), "Bob,9;2\n---,0;0\n---,0;0");
}

// A drag under way when the back key leaves the game: the wheel goes with the clean-up while
// it holds the touch focus, no focus stays behind, and the rest of that touch moves nothing on
// the game selection.
TEST_F(Hra5Test, ADragCutShortByTheBackKeyLeavesNothingBehind) {
    startModule();
    GameLaunch l;
    l.game = 5;
    ASSERT_TRUE(openFromSelection(l));
    ASSERT_TRUE(h->advanceUntil([&] { return layoutShown() != 0; }, 5000));
    h->advance(2100);  // past the lock
    const auto wheel = hra5MalaKola->child(0);
    const Point c = centre(wheel->contentBounds());
    h->press(c.x, c.y);
    h->move(c.x, c.y - 100);
    ASSERT_EQ(plat::focus(), wheel);
    const double t = plat::nowMs();
    h->key("back");
    EXPECT_TRUE(selectionOpened(t));
    EXPECT_EQ(plat::focus(), nullptr);
    EXPECT_TRUE(wheel->isRemoved());
    EXPECT_EQ(hra5MalaKola->numChildren(), 0u);
    EXPECT_EQ(hra5VelkaKola->numChildren(), 0u);
    h->advance(3000);  // the selection's own start sounds
    const auto mark = traceMark();
    const int letters = nastaveni.pismena();
    // Over the letters slider, then lifted over tile 1.
    h->move(783, 570);
    h->move(849, 570);
    const auto tile = g.gamesDlazdice->child(0)->contentBounds();
    h->move(centre(tile).x, centre(tile).y);
    h->release(centre(tile).x, centre(tile).y);
    h->advance(500);
    // Only the selection's music goes on (it restarts at once here, its file being missing).
    for (const auto& f : soundsSince(mark))
        if (f != "menuBack.ogg") ADD_FAILURE() << "played " << f;
    EXPECT_TRUE(consoleLinesWith("kategorie: ", mark).empty());
    EXPECT_EQ(nastaveni.pismena(), letters);
    EXPECT_EQ(plat::focus(), nullptr);
}

TEST_F(Hra5Test, TheBackKeyWaitsForTheLockThenLeavesWithoutRecords) {
    startModule();
    writeDoc("tab1_5.dat", "Bob,9;2\n---,0;0\n---,0;0");
    GameLaunch l;
    l.game = 5;
    ASSERT_TRUE(openFromSelection(l));
    ASSERT_TRUE(h->advanceUntil([&] { return layoutShown() != 0; }, 5000));
    h->advance(1500);  // the key is armed, the lock still holds
    double t = plat::nowMs();
    h->key("back");
    EXPECT_FALSE(selectionOpened(t));
    EXPECT_NE(layoutShown(), 0);
    // The back button is locked too and lets the touch through to the background.
    h->tap(960, 50);
    EXPECT_EQ(soundsWithPrefix("button.mp3", t), 0);
    EXPECT_FALSE(selectionOpened(t));
    h->advance(600);
    // During a mount spin.
    const auto all = speakers();
    Point p{};
    ASSERT_TRUE(clearPoint(all, 0, p));
    const std::string word = tapSpeaker(p);
    ASSERT_TRUE(dragWheel(word, p));
    ASSERT_EQ(hra5NasazenaKola->numChildren(), 1u);
    t = plat::nowMs();
    h->key("back");
    EXPECT_TRUE(selectionOpened(t));
    EXPECT_EQ(hra5NasazenaKola->numChildren(), 0u);
    EXPECT_EQ(g.hryHorni->numChildren(), 0u);
    h->advance(5000);
    EXPECT_EQ(recordsFile(1, 5), "Bob,9;2\n---,0;0\n---,0;0");
    EXPECT_TRUE(consoleLinesWith("rekordy: ").empty());
}

// The drop cases on the machine itself, read from the screen: a centre on a box's edge and
// a mounted peg's spot go home silently and keep the multiplier, a wheel of another word is
// refused with the buzz and resets it, a cancelled drag keeps it, and in an overlap the
// speaker drawn first (the lower peg) decides.
TEST_F(Hra5Test, DropsAreJudgedAgainstTheSpeakersThatShow) {
    startModule();
    GameLaunch l;
    l.game = 5;
    // A layout whose speakers overlap somewhere.
    size_t lower = 0, upper = 0;
    Point overlapAt{};
    for (int tries = 0; tries < 12; ++tries) {
        ASSERT_TRUE(openFromSelection(l));
        ASSERT_TRUE(h->advanceUntil([&] { return layoutShown() != 0; }, 5000));
        h->advance(2100);
        const auto all = speakers();
        for (size_t i = 0; i < all.size() && upper == 0; ++i)
            for (size_t j = i + 1; j < all.size() && upper == 0; ++j) {
                const plat::Bounds both{std::max(all[i].xMin, all[j].xMin), std::max(all[i].yMin, all[j].yMin),
                                        std::min(all[i].xMax, all[j].xMax), std::min(all[i].yMax, all[j].yMax)};
                if (both.xMin < both.xMax && both.yMin < both.yMax) {
                    lower = i;
                    upper = j;
                    overlapAt = centre(both);
                }
            }
        if (upper) break;
        h->tap(960, 50);
    }
    ASSERT_GT(upper, 0u);
    auto all = speakers();
    Point p{}, q{};
    ASSERT_TRUE(clearPoint(all, lower, p));
    ASSERT_TRUE(clearPoint(all, upper, q));
    const std::string lowerWord = tapSpeaker(p);
    const std::string upperWord = tapSpeaker(q);
    ASSERT_NE(lowerWord, upperWord);
    // The glow follows the last tap.
    EXPECT_FALSE(hra5Zhaveni->child(lower)->isVisible);
    EXPECT_TRUE(hra5Zhaveni->child(upper)->isVisible);
    EXPECT_TRUE(std::dynamic_pointer_cast<plat::FrameAnim>(hra5Zhaveni->child(upper))->isPlaying());

    double t = plat::nowMs();
    ASSERT_TRUE(dragWheel(upperWord, overlapAt));
    EXPECT_EQ(soundsWithPrefix("hra5_KO.mp3", t), 1) << "the lower peg decides";
    ASSERT_TRUE(dragWheel(lowerWord, overlapAt));  // right: 1 point, multiplier 2
    EXPECT_EQ(soundsWithPrefix("hra5_OK", t), 1);
    all = speakers();
    // Where the lower peg's speaker stood, only the upper one still counts.
    t = plat::nowMs();
    ASSERT_TRUE(dragWheel(upperWord, overlapAt));  // right: 2 points, multiplier 4
    EXPECT_EQ(soundsWithPrefix("hra5_OK", t), 1);
    EXPECT_FALSE(hra5Zhaveni->child(upper)->isVisible) << "mounting on the glowing peg stops its glow";

    // The next speaker: its box's left edge, then a mounted peg's spot, then a cancelled drag.
    all = speakers();
    ASSERT_FALSE(all.empty());
    size_t i = 0;
    Point r{};
    while (i < all.size() && !clearPoint(all, i, r)) ++i;
    ASSERT_LT(i, all.size());
    const std::string word = tapSpeaker(r);
    bool edgeAlone = true;
    const Point edge{all[i].xMin, r.y};
    for (size_t j = 0; j < all.size(); ++j)
        if (j != i && holds(all[j], edge)) edgeAlone = false;
    t = plat::nowMs();
    if (edgeAlone) {
        ASSERT_TRUE(dragWheel(word, edge));
        EXPECT_EQ(wheelsShowing(word).size(), 1u) << "home again";
    }
    ASSERT_TRUE(dragWheel(word, overlapAt));
    EXPECT_EQ(wheelsShowing(word).size(), 1u) << "home again";
    EXPECT_EQ(soundsWithPrefix("hra5_KO.mp3", t), 0);
    EXPECT_EQ(soundsWithPrefix("hra5_OK", t), 0);
    const auto w = wheelsShowing(word).front();
    const Point home = centre(w->contentBounds());
    h->press(home.x, home.y);
    h->move(r.x, r.y);
    h->cancel(r.x, r.y);
    EXPECT_EQ(plat::focus(), nullptr);
    EXPECT_NEAR(centre(w->contentBounds()).x, home.x, 1e-9);
    EXPECT_EQ(w->alpha, 1);
    EXPECT_EQ(soundsWithPrefix("hra5_KO.mp3", t), 0);
    ASSERT_TRUE(dragWheel(word, r));  // right: 4 points
    h->advance(3000);
    EXPECT_EQ(numberShownIn(hra5Skore), 1 + 2 + 4);
}

// One active word: every peg says it, so every wheel fits every peg, and each wheel keeps its
// own picture, direction and speed wherever it is mounted. The score shown catches up with a
// right drop only when its badge lands.
TEST_F(Hra5Test, PegsWithTheSameWordTakeEachOthersWheels) {
    std::string flags;
    for (int i = 1; i <= 40; ++i) flags += std::string(i == 4 ? "T" : "F") + (i < 40 ? "\n" : "");
    startModule();
    writeDoc("slova1.dat", flags);  // only "Big"
    GameLaunch l;
    l.game = 5;
    ASSERT_TRUE(openFromSelection(l));
    ASSERT_TRUE(h->advanceUntil([&] { return layoutShown() != 0; }, 5000));
    const auto layout = vyberSchema(layoutShown());
    const int n = int(speakers().size());
    std::vector<size_t> recordOfMounted;  // by the home place the wheel came from
    // Every wheel in turn onto the last speaker that shows.
    for (int k = 0; k < n; ++k) {
        const auto all = speakers();
        ASSERT_FALSE(all.empty());
        Point p{};
        size_t i = all.size();
        while (i > 0 && !clearPoint(all, i - 1, p)) --i;
        ASSERT_GT(i, 0u);
        EXPECT_EQ(tapSpeaker(p), "big");
        const auto wheels = wheelsShowing("big");
        ASSERT_EQ(int(wheels.size()), n - k);
        const std::string small = pictureOf(wheels.front());
        const Point home = centre(wheels.front()->contentBounds());
        const double t = plat::nowMs();
        ASSERT_TRUE(dragWheel("big", p));
        EXPECT_EQ(soundsWithPrefix("hra5_OK", t), 1);
        const auto mounted = hra5NasazenaKola->child(hra5NasazenaKola->numChildren() - 1);
        EXPECT_EQ(mounted->label(), "hra5Kolo" + small.substr(std::string("hra5KoloMale").size()));
        EXPECT_NEAR(centre(mounted->contentBounds()).x, (all[i - 1].xMin + 50), 1e-6);
        for (size_t r = 0; r < layout.size(); ++r)
            if (std::abs(layout[r].sX1 - home.x) < 1e-6 && std::abs(layout[r].sY1 - 160 - home.y) < 1e-6)
                recordOfMounted.push_back(r);
        if (k == 0) {
            EXPECT_EQ(numberShownIn(hra5Skore), 0);
            h->advance(2000);
            EXPECT_EQ(numberShownIn(hra5Skore), 0) << "the badge is still in flight";
            h->advance(600);
            EXPECT_EQ(numberShownIn(hra5Skore), 1);
        }
    }
    ASSERT_EQ(int(recordOfMounted.size()), n);
    const auto mark = traceMark();
    ASSERT_TRUE(h->advanceUntil([&] { return !consoleLinesWith("rekordy: ", mark).empty(); }, 6000));
    EXPECT_EQ(numberShownIn(hra5Skore), 5 * n - 8);
    const double begun = plat::nowMs();
    h->advance(1000);
    const double ms = plat::nowMs() - begun;
    for (size_t m = 0; m < recordOfMounted.size(); ++m) {
        const auto& rec = layout[recordOfMounted[m]];
        const double turn = 6000 / rec.rychlost;
        EXPECT_NEAR(hra5NasazenaKola->child(m)->rotation, 360.0 * rec.smer * ms / turn, 3) << "wheel " << m + 1;
    }
}

TEST_F(Hra5Test, ASpeakerTapCutsTheIntroductionAndNoMusicFollows) {
    startModule();
    launch(5);
    h->advance(200);
    const auto all = speakers();
    Point p{};
    ASSERT_TRUE(clearPoint(all, 0, p));
    EXPECT_FALSE(tapSpeaker(p).empty());
    h->advance(kHra5UvodMs + 500);
    EXPECT_EQ(soundsWithPrefix("hra5_hudba.ogg"), 0);

    startModule();
    launch(5);
    h->advance(kHra5UvodMs + 100);
    EXPECT_EQ(soundStarts(1, "hra5_hudba.ogg"), 1);
}

}  // namespace
}  // namespace wordnauts::testing
