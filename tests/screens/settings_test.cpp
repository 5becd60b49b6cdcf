// The settings screen: the sliders' drag and snap, the toggles, the category tabs, the word
// checkboxes with their minimum of 18, and which exit writes "settings.dat".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "main_menu_fixture.h"
#include "platform/files.h"
#include "shell/rekordy.h"
#include "shell/settings/settings.h"
#include "shell/settings/settings_grid.h"
#include "shell/slova.h"
#include "support/documents.h"

namespace wordnauts {
namespace {

using testing::countOf;
using testing::kFrameMs;

// Both knobs are gripped at this height. dragKnob uses it for the press, the moves and the lift,
// so a drag is purely horizontal.
constexpr double kKnobY = 518 + 20;

// The helpers work in screen units and go through real touches, so a test fails when a control has
// moved away from its place. Words and tabs count from 1, as in the shell's own functions, while
// group children count from 0: word n is child n - 1 of g.settCudliky.
class SettingsTest : public testing::AppTest {
protected:
    std::string doc(const std::string& name) const { return testing::readDocument(h, name); }
    void writeDoc(const std::string& name, const std::string& content) const {
        testing::writeDocument(h, name, content);
    }

    void openSettings() {
        openMenu();
        h.tap(45, 35);  // the menu's settings button
        ASSERT_TRUE(settingsOpen());
    }
    bool settingsOpen() const { return !h.findPicture("settBack.jpg").empty(); }

    // Gives nullptr unless exactly one such picture is on screen, so a knob left over from an
    // earlier opening fails a test just as a lost one does.
    plat::ObjPtr knob(const char* picture) const {
        const auto found = h.findPicture(picture);
        return found.size() == 1 ? found[0] : nullptr;
    }
    // Takes the knob 10 units right of its left edge and drops it with its left edge at x.
    void dragKnob(const char* picture, double x, bool cancel = false) {
        auto k = knob(picture);
        ASSERT_TRUE(k);
        // Holding the knob 10 units in means its left edge is the finger's x less 10. From 697 to
        // a drop at 678 the finger goes from 707 to 688 in four equal steps of 4.75.
        const double from = k->x + 10;
        h.press(from, kKnobY);
        for (int i = 1; i <= 4; ++i) h.move(from + (x + 10 - from) * i / 4, kKnobY);
        if (cancel) h.cancel(x + 10, kKnobY);
        else h.release(x + 10, kKnobY);
        h.advance(200);  // the snap takes 100 ms
    }
    // The cast gives nullptr for a child that is no frame animation. Frame 1 is the switched-on
    // look of the checkboxes and toggles and frame 2 the switched-off one; on the tabs frame 2
    // marks the shown category.
    std::shared_ptr<plat::FrameAnim> frames(const plat::GroupPtr& group, size_t i) const {
        return std::dynamic_pointer_cast<plat::FrameAnim>(group->child(i));
    }
    // Taps checkbox n of the shown category at its box.
    void tapWord(int n) {
        // Place and scale come from the function the grid test checks the boxes against. The
        // offset into the box is scaled too, so the tap lands on it in categories with smaller
        // boxes.
        const SettMisto m = settMistoCudliku(settKategorie, n);
        h.tap(m.x + 12 * m.meritko, m.y + 15 * m.meritko);
    }
    // Tabs lie 125 apart from x = 124, and the tap goes 60 right and 30 down inside one: tab 1 is
    // tapped at (184, 53), tab 6 at (809, 53).
    void tapTab(int i) { h.tap(124 + (i - 1) * 125 + 60, 23 + 30); }
    void tapBackButton() { h.tap(960, 50); }
    // The content of a words file, one flag a line, with the switched-on words first. The line
    // break goes before each flag but the first, so none ends the file: flagsFile(1, 2) is
    // "T\nF\nF".
    static std::string flagsFile(int trues, int falses) {
        std::string s;
        for (int i = 0; i < trues + falses; ++i) s += std::string(i ? "\n" : "") + (i < trues ? "T" : "F");
        return s;
    }
};

TEST_F(SettingsTest, SlidersSnapToTheStopOfTheThirdTheyAreDroppedIn) {
    struct Case {
        const char* knob;
        double dropAt, stop;
        int value;
        size_t index;  // in nastaveni
    };
    // The drops sit on the borders of the thirds. The letters' outer stops 637 and 760 are 123
    // apart, so a third is 41 and the borders are 678 and 719; the time's 104 and 248 give 152 and
    // 200. A border belongs to the third on its right: 678 goes to 697, 677 back to 637.
    const Case cases[] = {
        {"settTahloRight.png", 678, 697, 2, 2}, {"settTahloRight.png", 677, 637, 1, 2},
        {"settTahloRight.png", 719, 760, 3, 2}, {"settTahloLeft.png", 152, 174, 30, 3},
        {"settTahloLeft.png", 200, 248, 10, 3}, {"settTahloLeft.png", 120, 104, 60, 3},
    };
    openSettings();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.knob) + " dropped at " + std::to_string(int(c.dropAt)));
        // Marked anew for each case, so the count below sees the sound of this one drag only.
        const size_t mark = testing::traceMark();
        dragKnob(c.knob, c.dropAt);
        EXPECT_DOUBLE_EQ(knob(c.knob)->x, c.stop);
        EXPECT_EQ(std::get<double>(nastaveni.hodnoty.at(c.index)), c.value);
        EXPECT_EQ(countOf(testing::soundsSince(mark), "settTahlo.mp3"), 1);
    }
    // The knob does not follow the finger past its track's end: it stays at the last place
    // inside (here 178, from 248 the steps 188, 262, 336, 410) and snaps from there.
    dragKnob("settTahloLeft.png", 104);
    // The knob rests at 104 now, so the finger starts at 114 and its steps would put the left edge
    // at 178, 252, 326 and 400. Only the first is still inside, and 178 lies in the middle third,
    // whose stop is 174.
    dragKnob("settTahloLeft.png", 400);
    EXPECT_DOUBLE_EQ(knob("settTahloLeft.png")->x, 174);
    EXPECT_EQ(nastaveni.cas(), 30);
    // A cancelled drag leaves the knob where it is and the value unchanged.
    const size_t mark = testing::traceMark();
    // Released at 650, the knob would snap to 637 and set the value 1. Cancelled, it keeps the 3
    // of the right knob's last case above.
    dragKnob("settTahloRight.png", 650, true);
    EXPECT_DOUBLE_EQ(knob("settTahloRight.png")->x, 650);
    EXPECT_EQ(nastaveni.pismena(), 3);
    EXPECT_EQ(countOf(testing::soundsSince(mark), "settTahlo.mp3"), 0);
}

TEST_F(SettingsTest, KnobsAndTogglesOpenOnTheStoredValues) {
    struct Case {
        const char* file;
        double letters, time;
        int effectsFrame, musicFrame;
    };
    // The file's lines are effects, music, letters and time. In the last case 7 and 45 are no
    // stops, so the knobs open on 2 and 60, while the two flags beside them still count.
    const Case cases[] = {{"T\nT\n2\n60", 697, 104, 1, 1},
                          {"F\nF\n1\n30", 637, 174, 2, 2},
                          {"T\nF\n3\n10", 760, 248, 1, 2},
                          {"F\nT\n7\n45", 697, 104, 2, 1}};  // outside their sets: the defaults
    openMenu();
    uklidMain();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        writeDoc("settings.dat", c.file);
        // The file has to be read before the screen is built, since the knobs and toggles take
        // their places from the values in memory as it opens.
        zjistiNastaveni();
        spustSett();
        h.advance(kFrameMs);
        EXPECT_DOUBLE_EQ(knob("settTahloRight.png")->x, c.letters);
        EXPECT_DOUBLE_EQ(knob("settTahloLeft.png")->x, c.time);
        EXPECT_EQ(frames(g.settOvladani, 1)->currentFrame(), c.effectsFrame);
        EXPECT_EQ(frames(g.settOvladani, 2)->currentFrame(), c.musicFrame);
        // Each pass builds the screen anew, and knob() accepts one picture only, so this pass has
        // to be cleared away first.
        uklidSett();
    }
}

TEST_F(SettingsTest, NineteenActiveWordsLetOneGoAndEighteenBringTheAlert) {
    start();
    // Written before the menu is up, so that the run takes its words from it: 19 on and 21 off,
    // one flag for each of the 40 checkboxes.
    writeDoc("slova1.dat", flagsFile(19, 21));
    h.tap(512, 300);
    ASSERT_TRUE(h.advanceUntil([&] { return menuOpen(); }, 2000));
    h.tap(45, 35);
    ASSERT_EQ(g.settCudliky->numChildren(), 40u);
    EXPECT_EQ(frames(g.settCudliky, 0)->currentFrame(), 1);
    EXPECT_EQ(frames(g.settCudliky, 19)->currentFrame(), 2);

    size_t mark = testing::traceMark();
    tapWord(1);
    EXPECT_EQ(frames(g.settCudliky, 0)->currentFrame(), 2);
    // The tap itself writes the file, with no need to leave the screen. Word 1 is off, the other
    // 18 stay on, and the 21 that were off follow: 40 flags again.
    EXPECT_EQ(doc("slova1.dat"), "F\n" + flagsFile(18, 21));
    EXPECT_FALSE(seznamSlov.zjistiSlovo(seznamSlov.pridejKategorii(1)[0]->slovo));
    EXPECT_EQ(countOf(testing::soundsSince(mark), "button.mp3"), 1);
    EXPECT_TRUE(h.findPicture("settAlert.png").empty());

    // With 18 left the word stays on, the alert covers the screen and the file is written
    // again as it was (here over a copy changed behind the screen's back).
    const std::string eighteen = doc("slova1.dat");
    writeDoc("slova1.dat", flagsFile(40, 0));
    mark = testing::traceMark();
    tapWord(2);
    EXPECT_EQ(frames(g.settCudliky, 1)->currentFrame(), 1);
    // Had the refused tap left the file alone, the 40 switched-on flags put there above would
    // still be in it.
    EXPECT_EQ(doc("slova1.dat"), eighteen);
    ASSERT_EQ(h.findPicture("settAlert.png").size(), 1u);
    // The alert shares its group with the sliders and toggles, so it has to be the last child to
    // lie over them.
    EXPECT_EQ(g.settOvladani->child(g.settOvladani->numChildren() - 1)->label(), "settAlert.png");
    EXPECT_EQ(countOf(testing::soundsSince(mark), "players_warning.mp3"), 1);

    // The alert takes every touch until a touch is released on it.
    tapWord(3);
    // This tap is spent on closing the alert: the box under the finger keeps its look and the file
    // its content.
    EXPECT_TRUE(h.findPicture("settAlert.png").empty());
    EXPECT_EQ(frames(g.settCudliky, 2)->currentFrame(), 1);
    EXPECT_EQ(doc("slova1.dat"), eighteen);

    // A word switched off can always come back.
    tapWord(1);
    // The minimum holds back switching off only. Here 18 words become 19, and the file is the one
    // the test began with.
    EXPECT_EQ(frames(g.settCudliky, 0)->currentFrame(), 1);
    EXPECT_EQ(doc("slova1.dat"), flagsFile(19, 21));
}

TEST_F(SettingsTest, TabsShowTheirCategoryOnItsGridAndTheShownOneDoesNothing) {
    openSettings();
    EXPECT_EQ(settKategorie, 1);
    EXPECT_EQ(frames(g.settZalozky, 0)->currentFrame(), 2);
    // Kept as objects, not as names: a rebuilt picture or grid would look the same but fail the
    // comparison below.
    const auto picture = g.settObrazek->child(0);
    const auto firstBox = g.settCudliky->child(0);
    size_t mark = testing::traceMark();
    tapTab(1);
    EXPECT_TRUE(testing::soundsSince(mark).empty());
    EXPECT_EQ(g.settObrazek->child(0), picture);
    EXPECT_EQ(g.settCudliky->child(0), firstBox);

    for (int k : {6, 2}) {
        SCOPED_TRACE(k);
        mark = testing::traceMark();
        tapTab(k);
        EXPECT_EQ(countOf(testing::soundsSince(mark), "button.mp3"), 1);
        EXPECT_EQ(settKategorie, k);
        EXPECT_EQ(g.settObrazek->child(0)->label(), "settKat" + std::to_string(k) + ".png");
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(frames(g.settZalozky, size_t(i - 1))->currentFrame(), i == k ? 2 : 1);
        const auto words = seznamSlov.pridejKategorii(k);
        // Categories differ in their number of words, and the loop below would reach past the last
        // box if the counts disagreed, so the test stops here in that case.
        ASSERT_EQ(g.settCudliky->numChildren(), words.size());
        for (size_t n = 1; n <= words.size(); ++n) {
            const SettMisto m = settMistoCudliku(k, int(n));
            const auto box = g.settCudliky->child(n - 1);
            EXPECT_EQ(box->x, m.x);
            EXPECT_EQ(box->y, m.y);
            EXPECT_EQ(box->xScale, m.meritko);
        }
    }
    // The screen opens again on the category shown last.
    tapBackButton();
    ASSERT_TRUE(menuOpen());
    h.tap(45, 35);
    EXPECT_EQ(g.settObrazek->child(0)->label(), "settKat2.png");
    EXPECT_EQ(frames(g.settZalozky, 1)->currentFrame(), 2);
}

TEST_F(SettingsTest, OnlyTheBackButtonWritesTheSettingsFile) {
    openSettings();
    ASSERT_EQ(doc("settings.dat"), "T\nT\n2\n60");
    dragKnob("settTahloRight.png", 637);
    h.tap(411 + 30, 498 + 25);  // effects off
    EXPECT_FALSE(nastaveni.efekty());
    h.advance(1000);
    h.key("back");
    ASSERT_TRUE(menuOpen());
    EXPECT_EQ(doc("settings.dat"), "T\nT\n2\n60") << "the back key writes nothing";
    // The value changes in memory at the drop, and only the writing waits for the back button.
    EXPECT_EQ(nastaveni.pismena(), 1) << "the new value lasts for the run";

    h.tap(45, 35);
    // The file still says 2, which would open the knob at 697, so 637 shows that the screen opens
    // from memory.
    EXPECT_DOUBLE_EQ(knob("settTahloRight.png")->x, 637);
    dragKnob("settTahloLeft.png", 180);
    const size_t mark = testing::traceMark();
    tapBackButton();
    ASSERT_TRUE(menuOpen());
    EXPECT_EQ(countOf(testing::soundsSince(mark), "button.mp3"), 1);
    // One press writes all four values, among them the effects and letters changed on the earlier
    // visit. The time was dropped at 180, in the middle third, hence 30.
    EXPECT_EQ(doc("settings.dat"), "F\nT\n1\n30");
}

TEST_F(SettingsTest, AFailedWriteIsNamedAndTheScreenStillLeaves) {
    openSettings();
    dragKnob("settTahloLeft.png", 248);
    const size_t mark = testing::traceMark();
    plat::simulateWriteFailures(2);  // the settings, then the words file of the clean-up
    tapBackButton();
    // The count of failures is shared by the whole run, so none may be left over for later writes.
    plat::simulateWriteFailures(0);
    EXPECT_TRUE(menuOpen());
    EXPECT_FALSE(testing::consoleLinesWith("settings.dat", mark).empty());
    EXPECT_EQ(doc("settings.dat"), "T\nT\n2\n60") << "the old file stays whole";
    EXPECT_EQ(nastaveni.cas(), 10);
}

TEST_F(SettingsTest, MusicSwitchedOffStopsAtOnceAndTheMenuStaysSilent) {
    openSettings();
    ASSERT_EQ(hudbaPlaying, std::optional<bool>(true));
    size_t mark = testing::traceMark();
    h.tap(502 + 28, 498 + 25);
    EXPECT_TRUE(testing::tracedSince(mark, "sound stop ch=1", "menuBack.ogg"));
    EXPECT_FALSE(plat::isChannelPlaying(1));
    EXPECT_FALSE(nastaveni.hudba());
    EXPECT_EQ(frames(g.settOvladani, 2)->currentFrame(), 2);

    tapBackButton();
    ASSERT_TRUE(menuOpen());
    h.advance(3000);
    // The mark dates from before the switch-off, so this covers the tap, the way back and three
    // seconds of menu.
    EXPECT_EQ(countOf(testing::soundsSince(mark, 1), "menuBack.ogg"), 0);
    EXPECT_FALSE(plat::isChannelPlaying(1));
    EXPECT_EQ(doc("settings.dat"), "T\nF\n2\n60");

    // Switched on again it starts at once, and the menu lets it run on.
    h.tap(45, 35);
    mark = testing::traceMark();
    h.tap(502 + 28, 498 + 25);
    EXPECT_EQ(countOf(testing::soundsSince(mark, 1), "menuBack.ogg"), 1);
    EXPECT_TRUE(plat::isChannelPlaying(1));
    h.advance(1000);
    h.key("back");
    ASSERT_TRUE(menuOpen());
    // Still the one start from the switch-on: the menu must not begin the music again when it is
    // already playing.
    EXPECT_EQ(countOf(testing::soundsSince(mark, 1), "menuBack.ogg"), 1);
}

TEST_F(SettingsTest, BackKeyWhileTheAlertIsShownTakesItWithTheScreen) {
    start();
    // Category 3 starts at the minimum, with 18 of 41 words on, so the first tap on a switched-on
    // word brings the alert.
    writeDoc("slova3.dat", flagsFile(18, 23));
    h.tap(512, 300);
    ASSERT_TRUE(h.advanceUntil([&] { return menuOpen(); }, 2000));
    h.tap(45, 35);
    tapTab(3);
    tapWord(1);
    ASSERT_EQ(h.findPicture("settAlert.png").size(), 1u);
    h.advance(1000);
    h.key("back");
    ASSERT_TRUE(menuOpen());
    EXPECT_TRUE(h.findPicture("settAlert.png").empty());
    for (const auto& group : {g.settObrazek, g.settZalozky, g.settCudliky, g.settOvladani})
        EXPECT_EQ(group->numChildren(), 0u);
    EXPECT_EQ(doc("slova3.dat"), flagsFile(18, 23));
}

}  // namespace
}  // namespace wordnauts
