// Game 4, doors and loudspeakers, played headless as a child would: read the words while the
// doors stand open, tap a loudspeaker, hear its word, tap the door where that word stood.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game_support.h"
#include "games/hra4/hra4.h"
#include "shell/bursts.h"
#include "shell/game_hooks.h"
#include "shell/state.h"

namespace wordnauts::testing {
namespace {

struct Point {
    double x = 0, y = 0;
};

Point centre(const plat::ObjPtr& o) {
    const auto b = o->contentBounds();
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

bool inside(const plat::ObjPtr& o, Point p) {
    const auto b = o->contentBounds();
    return p.x >= b.xMin && p.x <= b.xMax && p.y >= b.yMin && p.y <= b.yMax;
}

class Hra4Test : public GameTest {
protected:
    // Starts game 4 from the game selection and waits for the doors to stand open.
    void chooseAndWatchTheDoorsOpen() {
        ASSERT_TRUE(openFromSelection(launchAs));
        ASSERT_TRUE(h->advanceUntil([&] { return h->findPicture("hra4DvereAnim9.png").size() == 5; }, 1000));
    }

    // The words a child reads behind the open doors, by where they stand.
    void rememberDoors() {
        ASSERT_EQ(h->findPicture("hra4DvereAnim9.png").size(), 5u) << "the doors are not open";
        doors.clear();
        for (const auto& door : hra4Dvere->children()) {
            auto group = std::dynamic_pointer_cast<plat::Group>(door);
            ASSERT_TRUE(group);
            for (const auto& part : group->children())
                if (auto text = std::dynamic_pointer_cast<plat::Text>(part)) doors[text->text()] = centre(group);
        }
        ASSERT_EQ(doors.size(), 5u);
    }

    bool doorsShut() const { return h->findPicture("hra4DvereAnim1.png").size() == 5; }

    // The loudspeakers from left to right, by their backs.
    std::vector<Point> speakers() const {
        std::vector<Point> s;
        for (const auto& back : h->findPicture("hra4ReproBack.png")) s.push_back(centre(back));
        std::sort(s.begin(), s.end(), [](Point a, Point b) { return a.x < b.x; });
        return s;
    }

    bool markOver(const std::string& mark, Point p) const {
        for (const auto& m : h->findPicture(mark))
            if (inside(m, p)) return true;
        return false;
    }

    // Taps a loudspeaker and returns the word it said (empty when it said nothing).
    std::string tapSpeaker(Point p) {
        const double t = plat::nowMs() + 1;  // after whatever this frame has played
        h->tap(p.x, p.y);
        return lastSpokenWord(t);
    }

    // The door word shown for a spoken word ("I" stays a capital).
    std::string doorFor(const std::string& spoken) const {
        for (const auto& [word, at] : doors)
            if (lowered(word) == spoken) return word;
        return {};
    }

    void tapDoor(const std::string& word) {
        const Point p = doors.at(word);
        h->tap(p.x, p.y);
    }

    // A loudspeaker without a right mark.
    bool openSpeaker(Point& p) const {
        for (const auto& s : speakers())
            if (!markOver("hra4ReproAno.png", s)) {
                p = s;
                return true;
            }
        return false;
    }

    bool convoyShown() const {
        for (int n = 1; n <= 4; ++n)
            if (!h->findPicture("hra4WinAnim" + std::to_string(n) + ".png").empty()) return true;
        return false;
    }

    // One right answer from a free loudspeaker: its word, the judging, and unless told not
    // to, the badge's drop-in waited out.
    void playOneRight(bool waitForTheBadge = true) {
        Point s;
        ASSERT_TRUE(openSpeaker(s));
        const std::string spoken = tapSpeaker(s);
        const std::string door = doorFor(spoken);
        ASSERT_FALSE(door.empty()) << "no door shows the spoken word " << spoken;
        tapDoor(door);
        h->advance(kHra4DvereMs + 100);
        EXPECT_TRUE(markOver("hra4DvereAno.png", doors.at(door)));
        EXPECT_TRUE(markOver("hra4ReproAno.png", s));
        if (waitForTheBadge) h->advance(1000);
    }

    // A wrong door for a free loudspeaker's word.
    void playOneWrong(Point& speaker, std::string& wrongDoor) {
        ASSERT_TRUE(openSpeaker(speaker));
        const std::string right = doorFor(tapSpeaker(speaker));
        ASSERT_FALSE(right.empty());
        for (const auto& [word, at] : doors)
            if (word != right && !markOver("hra4DvereAno.png", at)) wrongDoor = word;
        ASSERT_FALSE(wrongDoor.empty());
        tapDoor(wrongDoor);
    }

    // The counters as shown: attempts, score and words to find, each its digits in a row.
    std::string counters() const {
        std::vector<std::pair<double, std::string>> texts;
        for (const auto& o : hra4Stats->children())
            if (auto t = std::dynamic_pointer_cast<plat::Text>(o)) texts.push_back({t->x, t->text()});
        std::sort(texts.begin(), texts.end());
        std::string out;
        double last = -1000;
        for (const auto& [x, text] : texts) {
            if (!out.empty() && x - last > 100) out += ' ';
            out += text;
            last = x;
        }
        return out;
    }

    // Game sounds started after the last clean-up of game 4, in the order of the trace (so
    // also in the very frame of the clean-up).
    std::vector<std::string> gameSoundsAfterCleanUp() const {
        const auto& trace = plat::traceEntries();
        size_t from = trace.size();
        for (size_t i = trace.size(); i-- > 0;)
            if (trace[i].text == "console uklid hru 4") {
                from = i;
                break;
            }
        std::vector<std::string> out;
        const std::string start = "sound start ch=";
        for (size_t i = from; i < trace.size(); ++i) {
            const auto& e = trace[i].text;
            if (e.rfind(start, 0) != 0) continue;
            const std::string file = e.substr(e.find("file=") + 5);
            for (const char* p : {"hra4", "aa0", "ok", "hra5_KO", "potlesk"})
                if (file.rfind(p, 0) == 0) out.push_back(file);
        }
        return out;
    }

    bool gameSoundsSince(double t) const {
        for (const auto& f : h->soundsStarted(t))
            for (const char* p : {"hra4", "aa0", "ok", "hra5_KO", "potlesk"})
                if (f.rfind(p, 0) == 0) return true;
        return false;
    }

    std::map<std::string, Point> doors;
    GameLaunch launchAs{.game = 4};
};

TEST_F(Hra4Test, TileFourLaunchesTheGame) {
    startModule();
    ASSERT_NE(installedGame(4), nullptr);
    EXPECT_EQ(installedGame(4)->start, &spustHru4);
}

TEST_F(Hra4Test, TheSceneAsItOpens) {
    startModule();
    chooseAndWatchTheDoorsOpen();
    rememberDoors();
    std::set<std::string> threes;
    for (const auto& [word, at] : doors) {
        EXPECT_TRUE(word == "I" || lowered(word) == word) << word;  // letter case 2
        if (word == "to" || word == "two" || word == "too") threes.insert(word);
    }
    EXPECT_LE(threes.size(), 1u);
    // Doors and loudspeakers in their rows, the word of each door fitted inside its back.
    for (int i = 1; i <= 5; ++i) {
        auto door = std::dynamic_pointer_cast<plat::Group>(hra4Dvere->child(size_t(i - 1)));
        EXPECT_DOUBLE_EQ(door->x, 120 + 156 * (i - 1));
        EXPECT_DOUBLE_EQ(door->y, 440);
        auto word = std::dynamic_pointer_cast<plat::Text>(door->child(1));
        ASSERT_TRUE(word);
        EXPECT_LE(word->contentWidth(), 198 * 0.8 - 20);
        auto speaker = hra4Repra->child(size_t(i - 1));
        EXPECT_DOUBLE_EQ(speaker->x, 130 + 158 * (i - 1));
        EXPECT_DOUBLE_EQ(speaker->y, 270);
    }
    EXPECT_EQ(h->findPicture("hra4Back.jpg").size(), 1u);
    EXPECT_EQ(h->findPicture("hra4ReproStat.png").size(), 5u);
    EXPECT_EQ(counters(), "00 000 5");
    // Six counters (attempts, words to find, score), then their digits in the same order.
    ASSERT_EQ(hra4Stats->numChildren(), 12u);
    const double xs[] = {105, 152, 800, 463, 501, 539};
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const auto counter = hra4Stats->child(i);
        const auto digit = hra4Stats->child(i + 6);
        EXPECT_STREQ(counter->kind(), "frames");
        EXPECT_STREQ(digit->kind(), "text");
        EXPECT_DOUBLE_EQ(counter->x, xs[i]);
        EXPECT_DOUBLE_EQ(digit->x, counter->x + counter->contentWidth() / 2);
    }
    EXPECT_EQ(hra4Animace->numChildren(), 8u);  // two lights, six cars
    EXPECT_EQ(soundStarts(3, "hra4_open.mp3"), 1);
}

TEST_F(Hra4Test, NothingAnswersWhileTheDoorsStandOpenButTheCarsAndTheBackground) {
    startModule();
    chooseAndWatchTheDoorsOpen();
    rememberDoors();
    const double t = plat::nowMs() + 1;
    const int bursts = pocitadlo;
    tapSpeaker(speakers().front());
    tapDoor(doors.begin()->first);
    h->advance(200);
    EXPECT_TRUE(lastSpokenWord(t).empty());
    EXPECT_EQ(soundStarts(3, "hra4_open.mp3", t), 0);
    EXPECT_EQ(h->findPicture("hra4DvereAnim9.png").size(), 5u);
    // The taps went on to the background: a star burst each.
    EXPECT_EQ(pocitadlo, bursts + 2);

    // A car answers with one of its sounds.
    const auto car = hra4Animace->child(2);
    const double c = plat::nowMs();
    ASSERT_TRUE(h->advanceUntil([&] { return car->x > 0 && car->x < 900; }, 7000));
    const Point p = centre(car);
    h->tap(p.x, p.y);
    EXPECT_EQ(soundsWithPrefix("hra4_auto", c), 1);

    ASSERT_TRUE(h->advanceUntil([&] { return doorsShut(); }, 8000));
    EXPECT_GE(plat::nowMs() - t, 8000 - 1500);
    EXPECT_EQ(soundStarts(3, "hra4_open.mp3"), 2);
}

TEST_F(Hra4Test, AChosenLoudspeakerAloneAnswersAndSaysItsWordAgain) {
    startModule();
    chooseAndWatchTheDoorsOpen();
    rememberDoors();
    ASSERT_TRUE(h->advanceUntil([&] { return doorsShut(); }, 9000));
    const auto s = speakers();
    const std::string word = tapSpeaker(s[0]);
    ASSERT_FALSE(doorFor(word).empty());
    EXPECT_TRUE(tapSpeaker(s[1]).empty());
    EXPECT_TRUE(tapSpeaker(s[4]).empty());
    const double t = plat::nowMs();
    EXPECT_EQ(tapSpeaker(s[0]), word);
    // The other recording this time.
    EXPECT_EQ(soundsWithPrefix("aa0", t), 1);
    int versions[2] = {0, 0};
    for (const auto& f : h->soundsStarted())
        if (f == "aa01_" + word + ".mp3") ++versions[0];
        else if (f == "aa02_" + word + ".mp3") ++versions[1];
    EXPECT_EQ(versions[0] + versions[1], 2);
    EXPECT_EQ(std::abs(versions[0] - versions[1]), 0);
    EXPECT_EQ(counters(), "00 000 5");
}

TEST_F(Hra4Test, StoredPlayerPlaysToTheConvoyWithOneWrongDoorAndTheRecordsTakeTheScore) {
    startModule();
    launchAs.player = 2;
    launchAs.name = "Ann";
    launchAs.head = 3;
    chooseAndWatchTheDoorsOpen();
    rememberDoors();
    ASSERT_TRUE(h->advanceUntil([&] { return doorsShut(); }, 9000));

    playOneRight();
    playOneRight();
    EXPECT_EQ(counters(), "02 003 3");  // 1 + 2, the third badge not yet landed

    Point speaker;
    std::string wrong;
    playOneWrong(speaker, wrong);
    const double t = plat::nowMs();
    h->advance(kHra4DvereMs + 100);
    EXPECT_TRUE(markOver("hra4DvereNe.png", doors.at(wrong)));
    EXPECT_TRUE(markOver("hra4ReproNe.png", speaker));
    EXPECT_EQ(soundStarts(2, "hra5_KO.mp3", t), 1);
    EXPECT_TRUE(markOver("hra4DvereAnim1.png", doors.at(wrong)));  // shut again at once
    EXPECT_EQ(counters(), "03 003 3");
    // While the wrong marks show, the chosen loudspeaker still says its word, no door answers.
    EXPECT_FALSE(tapSpeaker(speaker).empty());
    const double d = plat::nowMs();
    tapDoor(wrong);
    EXPECT_EQ(soundStarts(3, "hra4_open.mp3", d), 0);
    h->advance(1000);
    EXPECT_TRUE(h->findPicture("hra4DvereNe.png").empty());
    EXPECT_TRUE(h->findPicture("hra4ReproNe.png").empty());

    // The multiplier starts again from 1: 1 + 2 + 1 + 2 + 4.
    playOneRight();
    playOneRight();
    playOneRight(/*waitForTheBadge=*/false);
    // The score goes into the records when the fifth badge has dropped in, and the win begins.
    EXPECT_EQ(readDoc("tab1_4.dat"), "---,0;0\n---,0;0\n---,0;0");
    ASSERT_TRUE(h->advanceUntil([&] { return convoyShown(); }, 1000));
    const double win = plat::nowMs();
    EXPECT_EQ(readDoc("tab1_4.dat"), "Ann,10;3\n---,0;0\n---,0;0");
    h->advance(1600);  // the last badge's flight
    EXPECT_EQ(counters(), "06 010 0");

    // The win: cars gone, the convoy, the siren, applause and star bursts.
    EXPECT_TRUE(h->findPicture("hra4AutoLeft1.png").empty());
    EXPECT_EQ(soundStarts(2, "potlesk.mp3", win), 1);
    EXPECT_TRUE(winParticlesTimer && plat::timerPending(winParticlesTimer));
    ASSERT_TRUE(hra4Sprity);
    // The siren loops until the convoy has arrived at x 120, 8000 ms after the win began.
    ASSERT_TRUE(h->advanceUntil([&] { return hra4.konvoj && hra4.konvoj->x >= 120; }, 9000));
    const double arrived = plat::nowMs();
    EXPECT_NEAR(arrived - win, 8000, 50);
    EXPECT_GE(soundStarts(3, "hra4_sirena.mp3", win), 4);
    h->advance(100);
    EXPECT_FALSE(plat::isChannelPlaying(3));
    EXPECT_FALSE(selectionOpened(arrived));
    h->advance(2000);
    EXPECT_TRUE(selectionOpened(arrived));
    EXPECT_FALSE(hra4Sprity);  // released by this exit
    EXPECT_EQ(hra4Dvere->numChildren(), 0u);
    ASSERT_EQ(g.scena->numChildren(), 1u);
    EXPECT_EQ(g.scena->child(0)->label(), "gamesBack.jpg");
    EXPECT_FALSE(zakaz.value_or(true));
}

TEST_F(Hra4Test, GuestsTapExitKeepsTheFactoryForTheNextGameAndTheRecordsStay) {
    startModule();
    launchAs.player = 6;
    writeDoc("tab1_4.dat", "Bob,9;2\n---,0;0\n---,0;0");
    chooseAndWatchTheDoorsOpen();
    const auto kept = hra4Sprity;
    ASSERT_TRUE(kept);
    rememberDoors();
    ASSERT_TRUE(h->advanceUntil([&] { return doorsShut(); }, 9000));
    for (int i = 0; i < 5; ++i) playOneRight();
    EXPECT_EQ(counters(), "05 017 0");
    ASSERT_TRUE(hra4.konvoj);
    h->advance(1000);
    // A tap on the background, away from everything on it.
    const double t = plat::nowMs();
    h->tap(600, 130);
    EXPECT_TRUE(selectionOpened(t));
    EXPECT_EQ(soundsWithPrefix("button.mp3", t), 0);
    EXPECT_EQ(hra4Sprity, kept);
    EXPECT_EQ(readDoc("tab1_4.dat"), "Bob,9;2\n---,0;0\n---,0;0");
    h->advance(10000);
    EXPECT_EQ(soundsWithPrefix("hra4_sirena", t + 1), 0);

    // The next game 4 starts on the kept factory.
    chooseAndWatchTheDoorsOpen();
    EXPECT_EQ(hra4Sprity, kept);
    EXPECT_EQ(h->findPicture("hra4BlikCarky").size() + h->findPicture("hra4BlikTecky").size(), 2u);
}

TEST_F(Hra4Test, LeavingWhileADoorIsJudgedDoesNothingOfThatJudgingAfterTheCleanUp) {
    startModule();
    chooseAndWatchTheDoorsOpen();
    rememberDoors();
    ASSERT_TRUE(h->advanceUntil([&] { return doorsShut(); }, 9000));
    const std::string spoken = tapSpeaker(speakers()[2]);
    tapDoor(doorFor(spoken));
    h->advance(100);
    ASSERT_TRUE(zakaz.value_or(false));  // the door's sound still plays
    // The locked back button lets the touch through: no click, still in the game.
    const double b = plat::nowMs();
    h->tap(911 + 56, 52);
    EXPECT_EQ(soundsWithPrefix("button.mp3", b), 0);
    EXPECT_FALSE(selectionOpened(b));
    // The back key does not wait for the lock.
    const double t = plat::nowMs();
    h->key("back");
    EXPECT_TRUE(selectionOpened(t));
    EXPECT_FALSE(hra4Sprity);
    EXPECT_FALSE(zakaz.value_or(true));
    EXPECT_TRUE(gameSoundsAfterCleanUp().empty()) << gameSoundsAfterCleanUp().front();
    EXPECT_EQ(g.hryHorni->numChildren(), 0u);
    // Straight into the next game: nothing of the old judging reaches it.
    chooseAndWatchTheDoorsOpen();
    h->advance(3000);
    for (const auto& f : h->soundsStarted(t + 1))
        EXPECT_TRUE(f.rfind("ok", 0) != 0 && f != "hra5_KO.mp3") << f;
    EXPECT_EQ(hra4Znacky->numChildren(), 0u);
    EXPECT_EQ(g.hryHorni->numChildren(), 0u);
    EXPECT_EQ(counters(), "00 000 5");
    EXPECT_FALSE(zakaz.value_or(false));
}

TEST_F(Hra4Test, LeavingWithinTheSecondAfterAWrongDoorBringsNoLoudspeakerBack) {
    startModule();
    chooseAndWatchTheDoorsOpen();
    rememberDoors();
    ASSERT_TRUE(h->advanceUntil([&] { return doorsShut(); }, 9000));
    Point speaker;
    std::string wrong;
    playOneWrong(speaker, wrong);
    h->advance(kHra4DvereMs + 100);
    ASSERT_FALSE(h->findPicture("hra4DvereNe.png").empty());
    h->advance(300);
    const double t = plat::nowMs();
    h->key("back");
    ASSERT_TRUE(selectionOpened(t));
    EXPECT_TRUE(gameSoundsAfterCleanUp().empty());
    h->advance(100);
    EXPECT_EQ(hra4Repra->numChildren(), 0u);
    EXPECT_EQ(hra4Znacky->numChildren(), 0u);
    EXPECT_FALSE(gameSoundsSince(t + 1));
    EXPECT_EQ(g.scena->child(0)->label(), "gamesBack.jpg");
    // Straight into the next game: the old wait neither lights the loudspeakers nor wakes them
    // while the new doors stand open.
    chooseAndWatchTheDoorsOpen();
    h->advance(1500);
    EXPECT_TRUE(h->findPicture("hra4ListaHorni2.png").empty());
    EXPECT_TRUE(tapSpeaker(speakers().front()).empty());
    EXPECT_EQ(counters(), "00 000 5");
}


TEST_F(Hra4Test, FromAHundredAttemptsTheTensCounterShowsTheTens) {
    startModule();
    chooseAndWatchTheDoorsOpen();
    rememberDoors();
    ASSERT_TRUE(h->advanceUntil([&] { return doorsShut(); }, 9000));
    for (int i = 1; i <= 100; ++i) {
        SCOPED_TRACE(i);
        Point speaker;
        std::string wrong;
        playOneWrong(speaker, wrong);
        h->advance(kHra4DvereMs + 100 + 1000);
        if (i == 99) {
            EXPECT_EQ(counters(), "99 000 5");
        }
    }
    EXPECT_EQ(counters(), "100 000 5");  // tens "10", units "0"
    playOneRight();
    EXPECT_EQ(counters(), "101 000 4");
}

TEST_F(Hra4Test, CapitalsOnTheDoorsAndTheSpokenWordIsTheDoorsWord) {
    startModule();
    launchAs.letterCase = 1;
    chooseAndWatchTheDoorsOpen();
    rememberDoors();
    for (const auto& [word, at] : doors) {
        std::string upper = word;
        for (auto& c : upper)
            if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        EXPECT_EQ(word, upper);
    }
    ASSERT_TRUE(h->advanceUntil([&] { return doorsShut(); }, 9000));
    for (int i = 0; i < 5; ++i) playOneRight();
    EXPECT_EQ(counters(), "05 017 0");
}

// A parent's hand-edited word file leaves three words: the five doors repeat two of them, and
// any door that shows the spoken word is right, whichever door the word was drawn for. Each
// run opens, for every word, the leftmost or the rightmost door that shows it; one of the two
// always differs from the door the loudspeaker's word was drawn for.
TEST_F(Hra4Test, OnAThreeWordPoolEveryDoorShowingTheSpokenWordIsRight) {
    for (const bool leftmost : {true, false}) {
        SCOPED_TRACE(leftmost ? "leftmost door of the word" : "rightmost door of the word");
        if (!leftmost) {  // a fresh engine for the second game
            TearDown();
            SetUp();
        }
        startModule();
        std::string flags = "T\nT\nT";
        for (int i = 3; i < 40; ++i) flags += "\nF";
        writeDoc("slova1.dat", flags);
        chooseAndWatchTheDoorsOpen();
        // The doors as a child reads them, left to right; two words stand on two doors.
        std::vector<std::pair<std::string, Point>> shown;
        for (const auto& door : hra4Dvere->children())
            for (const auto& part : std::dynamic_pointer_cast<plat::Group>(door)->children())
                if (auto text = std::dynamic_pointer_cast<plat::Text>(part))
                    shown.push_back({text->text(), centre(door)});
        std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.second.x < b.second.x; });
        ASSERT_EQ(shown.size(), 5u);
        std::set<std::string> distinct;
        for (const auto& [word, at] : shown) distinct.insert(word);
        EXPECT_EQ(distinct, (std::set<std::string>{"a", "and", "away"}));
        ASSERT_TRUE(h->advanceUntil([&] { return doorsShut(); }, 9000));

        std::vector<bool> opened(shown.size(), false);
        const double start = plat::nowMs();
        for (int turn = 0; turn < 5; ++turn) {
            SCOPED_TRACE(turn);
            Point speaker;
            ASSERT_TRUE(openSpeaker(speaker));
            const std::string spoken = tapSpeaker(speaker);
            int pick = -1;
            for (int i = 0; i < int(shown.size()); ++i)
                if (!opened[size_t(i)] && lowered(shown[size_t(i)].first) == spoken && (pick < 0 || !leftmost))
                    pick = i;
            ASSERT_GE(pick, 0) << "no shut door shows " << spoken;
            opened[size_t(pick)] = true;
            h->tap(shown[size_t(pick)].second.x, shown[size_t(pick)].second.y);
            h->advance(kHra4DvereMs + 100);
            EXPECT_TRUE(markOver("hra4DvereAno.png", shown[size_t(pick)].second));
            EXPECT_TRUE(markOver("hra4ReproAno.png", speaker));
            h->advance(1000);
        }
        EXPECT_EQ(soundStarts(2, "hra5_KO.mp3", start), 0);
        EXPECT_TRUE(h->findPicture("hra4DvereNe.png").empty());
        ASSERT_TRUE(h->advanceUntil([&] { return convoyShown(); }, 1000));
        h->advance(1600);
        EXPECT_EQ(counters(), "05 017 0");  // 1 + 2 + 4 + 5 + 5, no multiplier reset
    }
}

}  // namespace
}  // namespace wordnauts::testing
