// Stored files: formats byte for byte, defaults, the records entry rule and damaged files.
#include <algorithm>
#include <map>

#include "platform/files.h"
#include "shell/rekordy.h"
#include "shell/slova.h"
#include "shell/state.h"
#include "shell_support.h"
#include "shell/game_hooks.h"

namespace wordnauts::testing {
namespace {

// Three rows of name,score;head with no line end after the last. The tests compare whole files, so
// that missing line end matters.
const std::string kDefaultTable = "---,0;0\n---,0;0\n---,0;0";
// The number of words in each category, which is also the number of flag lines in its file. These
// must follow the word lists when words are added or removed.
const std::map<int, size_t> kWordsPerCategory{{1, 40}, {2, 52}, {3, 41}, {4, 46}, {5, 41}, {6, 95}};

std::string allTrue(size_t n) { return lines(std::vector<std::string>(n, "T")); }

class FilesTest : public ShellTest {
protected:
    void SetUp() override {
        // The shared set-up has to run before the module is started on top of it.
        ShellTest::SetUp();
        startModule();
    }
};

// settings.dat from main, then the forty-one files of the main menu's first visit.
TEST_F(FilesTest, FirstRunLeavesEveryFileWithItsDefault) {
    zjistiNastaveni();
    for (int k = 1; k <= 6; ++k) zjistiSlova(k);
    zjistiRekordy();
    zjistiHrace();

    std::map<std::string, std::string> expected{{"settings.dat", "T\nT\n2\n60"}};
    for (const auto& [k, n] : kWordsPerCategory)
        expected["slova" + std::to_string(k) + ".dat"] = allTrue(n);
    // A records table per category of every game that keeps records.
    size_t scored = 0;
    for (const auto& game : installedGames()) {
        if (!game.keepsRecords) continue;
        ++scored;
        for (int k = 1; k <= 6; ++k)
            expected["tab" + std::to_string(k) + "_" + std::to_string(game.number) + ".dat"] = kDefaultTable;
    }
    for (int p = 1; p <= 5; ++p)
        expected["hrac" + std::to_string(p) + ".dat"] =
            "Player " + std::to_string(p) + ",0;0#0";

    ASSERT_GE(scored, 1u);
    ASSERT_EQ(expected.size(), 1u + 6u + 5u + 6u * scored);
    std::vector<std::string> names;
    for (const auto& [name, content] : expected) {
        names.push_back(name);
        EXPECT_EQ(readDoc(name), content) << name;
    }
    EXPECT_EQ(docFiles(), names);  // nothing else, no temporary files left behind
    EXPECT_EQ(readDoc("hrac4.dat"), "Player 4,0;0#0");

    // Defaults read back as what they stand for.
    EXPECT_TRUE(nastaveni.efekty());
    EXPECT_TRUE(nastaveni.hudba());
    EXPECT_EQ(nastaveni.pismena(), 2);
    EXPECT_EQ(nastaveni.cas(), 60);
    const auto t = nactiTabulku(6, 5);
    ASSERT_EQ(t.size(), 3u);
    for (const auto& r : t) {
        EXPECT_EQ(r.jmeno, "---");
        EXPECT_EQ(r.cas, 0);
        EXPECT_EQ(r.postava, "0");
    }
    const auto p = vyberHrace(2);
    EXPECT_EQ(p.jmeno, "Player 2");
    EXPECT_EQ(p.hlava + p.telo + p.nohy, 0);
}

TEST_F(FilesTest, FilesRemovedWhileRunningAreRecreated) {
    zjistiRekordy();
    zjistiHrace();
    // A table with a real score stands beside the removed files, to show that recreating the
    // missing ones does not reset the rest.
    writeDoc("tab3_2.dat", "Ann,9;4\n---,0;0\n---,0;0");
    removeDoc("tab1_1.dat");
    removeDoc("hrac5.dat");
    zjistiRekordy();
    zjistiHrace();
    EXPECT_EQ(readDoc("tab1_1.dat"), kDefaultTable);
    EXPECT_EQ(readDoc("hrac5.dat"), "Player 5,0;0#0");
    EXPECT_EQ(readDoc("tab3_2.dat"), "Ann,9;4\n---,0;0\n---,0;0");  // a fine file is only read
}

TEST_F(FilesTest, SettingsWriteTheirValuesAndReadBack) {
    // The order is effects, music, letters and time, the same as the lines of the file. The
    // numbers are held as doubles but must be written without a decimal part.
    nastaveni.hodnoty = {false, true, 3.0, 10.0};
    ulozNastaveni();
    EXPECT_EQ(readDoc("settings.dat"), "F\nT\n3\n10");
    // Clearing the values in memory first means that what is checked below can only have come from
    // the file.
    nastaveni = {};
    zjistiNastaveni();
    EXPECT_FALSE(nastaveni.efekty());
    EXPECT_TRUE(nastaveni.hudba());
    EXPECT_EQ(nastaveni.pismena(), 3);
    EXPECT_EQ(nastaveni.cas(), 10);
}

// Scores entered one after another into a new table, with the table and file after each.
TEST_F(FilesTest, RecordsEntryWorkedExample) {
    struct Step {
        std::string player;
        int head;
        int score;
        std::string file;  // after the step; empty: the step leaves the file alone
    };
    // Each step starts from the table the previous one left. Dan's 7 goes between 10 and 5 and
    // pushes Cid's 3 out; Fay's 4 is below the lowest score, 5, and is not entered. An equal score
    // goes above the older one, as Gus does with Dan, but Ann's 0 is refused although it equals
    // the empty rows, and so is a negative score.
    const Step steps[] = {
        {"Ann", 1, 0, ""},
        {"Ann", 1, 10, "Ann,10;1\n---,0;0\n---,0;0"},
        {"Bob", 2, 5, "Ann,10;1\nBob,5;2\n---,0;0"},
        {"Cid", 3, 3, "Ann,10;1\nBob,5;2\nCid,3;3"},
        {"Dan", 4, 7, "Ann,10;1\nDan,7;4\nBob,5;2"},
        {"Eve", 5, 5, "Ann,10;1\nDan,7;4\nEve,5;5"},  // above the equal score, which drops out
        {"Fay", 6, 4, ""},
        {"Gus", 7, 7, "Ann,10;1\nGus,7;7\nDan,7;4"},
        {"Hal", 8, -3, ""},
        {"Ivy", 9, 11, "Ivy,11;9\nAnn,10;1\nGus,7;7"},
    };
    tabulka = nactiTabulku(2, 3);
    // Kept so that the file can be put back after a step that writes nothing.
    std::string previous = readDoc("tab2_3.dat");
    for (const auto& s : steps) {
        SCOPED_TRACE(s.player + " " + std::to_string(s.score));
        removeDoc("tab2_3.dat");  // a step that enters nothing must not write it again
        const auto before = tabulka;
        // The record takes the player's name and head; the body and legs given here do not reach
        // the file.
        tabulka = zapisRekordy(2, 3, tabulka, ZaznamHrace{s.player, s.head, 0, 0}, s.score);
        if (s.file.empty()) {
            EXPECT_FALSE(docExists("tab2_3.dat"));
            ASSERT_EQ(tabulka.size(), before.size());
            // The scores are compared with the copy taken before the call, since a refused score
            // must leave the returned table as it was too.
            for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(tabulka[i].cas, before[i].cas);
            // The file was removed at the top of the loop, so its last known content is put back
            // for the next step.
            writeDoc("tab2_3.dat", previous);
            continue;
        }
        EXPECT_EQ(readDoc("tab2_3.dat"), s.file);
        previous = s.file;
        // The returned table is what the file now reads as.
        const auto reread = nactiTabulku(2, 3);
        ASSERT_EQ(tabulka.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(tabulka[i].jmeno, reread[i].jmeno);
            EXPECT_EQ(tabulka[i].cas, reread[i].cas);
            EXPECT_EQ(tabulka[i].postava, reread[i].postava);
        }
    }
    // readDoc gives this marker for a file that does not exist.
    EXPECT_EQ(readDoc("tab1_1.dat"), "<missing>");  // other tables untouched
}

TEST_F(FilesTest, ResetRecordsRewritesEveryTable) {
    // One table gets its score through the entry rule and another is written directly below. The
    // other tables do not exist yet, so the loop also shows that the reset creates them.
    tabulka = zapisRekordy(4, 5, nactiTabulku(4, 5), ZaznamHrace{"Ann", 2, 0, 0}, 8);
    writeDoc("tab6_1.dat", "Bob,3;1\n---,0;0\n---,0;0");
    resetRekordy();
    for (int k = 1; k <= 6; ++k)
        for (int g = 1; g <= 5; ++g)
            EXPECT_EQ(readDoc("tab" + std::to_string(k) + "_" + std::to_string(g) + ".dat"),
                      kDefaultTable);
}

TEST_F(FilesTest, PlayersWriteOneLineAndReadTheLastLine) {
    // The line is name,head;body#legs. Three different numbers are used so that swapped fields
    // would show.
    const auto written = zapisHrace(3, "Max", 4, 2, 7);
    EXPECT_EQ(written.jmeno, "Max");
    EXPECT_EQ(readDoc("hrac3.dat"), "Max,4;2#7");
    const auto read = vyberHrace(3);
    EXPECT_EQ(read.jmeno, "Max");
    EXPECT_EQ(read.hlava, 4);
    EXPECT_EQ(read.telo, 2);
    EXPECT_EQ(read.nohy, 7);

    // The earlier line is well formed too, so the result shows that position decides, not which
    // line can be read.
    writeDoc("hrac2.dat", "Old,1;1#1\nNew,5;6#8");
    const auto last = vyberHrace(2);
    EXPECT_EQ(last.jmeno, "New");
    EXPECT_EQ(last.nohy, 8);

    // A reset both returns the default player and writes it to the file, with the slot number in
    // the name.
    const auto reset = vynulujHrace(3);
    EXPECT_EQ(reset.jmeno, "Player 3");
    EXPECT_EQ(readDoc("hrac3.dat"), "Player 3,0;0#0");
}

TEST_F(FilesTest, TheGuestIsNeverStored) {
    // Slot 6 gets its record back but no file, although slots 1 to 5 are written by the same call.
    const auto guest = zapisHrace(6, "Guest", -1, -1, -1);
    EXPECT_EQ(guest.jmeno, "Guest");
    EXPECT_EQ(readDoc("hrac6.dat"), "<missing>");
    // An empty folder also shows that starting the module writes nothing by itself.
    EXPECT_TRUE(docFiles().empty());
}

// A name is held to the rules of a typed one on its way into a file, so it always reads back.
TEST_F(FilesTest, NamesAreStoredByTheTypedNameRules) {
    // The comma, semicolon, hash and line break are dropped, which leaves the 13 letters
    // Abcdefghijklm, and these are cut to the first ten. Kept in the name, those characters would
    // be taken for field or line ends on reading.
    const auto written = zapisHrace(1, "A,b;c#d\nefghijklm", 3, 2, 1);
    EXPECT_EQ(written.jmeno, "Abcdefghij");
    EXPECT_EQ(readDoc("hrac1.dat"), "Abcdefghij,3;2#1");
    const auto p = vyberHrace(1);
    EXPECT_EQ(p.jmeno, "Abcdefghij");
    EXPECT_EQ(p.hlava, 3);
    EXPECT_EQ(p.telo, 2);
    EXPECT_EQ(p.nohy, 1);

    // A record's name passes through the same rules: x;y,z loses its two separators and becomes
    // xyz.
    tabulka = zapisRekordy(1, 2, nactiTabulku(1, 2), ZaznamHrace{"x;y,z", 5, 0, 0}, 12);
    EXPECT_EQ(tabulka[0].jmeno, "xyz");
    EXPECT_EQ(readDoc("tab1_2.dat"), "xyz,12;5\n---,0;0\n---,0;0");
    const auto t = nactiTabulku(1, 2);
    EXPECT_EQ(t[0].jmeno, "xyz");
    EXPECT_EQ(t[0].cas, 12);
    EXPECT_EQ(t[0].postava, "5");
    // Names cleaned on writing must not be reported as damaged when they are read back.
    EXPECT_TRUE(console("damaged").empty());
}

// Every value has its own set; any other line, a missing one included, takes that value's
// default, and the file is named once with what was read.
TEST_F(FilesTest, DamagedSettingsTakeTheDefaultForEachValueTheyLack) {
    // One settings file, the four values expected from it and a piece of text that the console
    // line must contain.
    struct Case {
        std::string content;
        bool efekty, hudba;
        int pismena, cas;
        std::string shown;  // in the console line; empty: the file is not damaged
    };
    // The values are judged one by one: in the third case the F is kept while 7 and 45 fall back
    // to 2 and 60. The text must match too, so 2.0 is refused although it equals 2. A line too
    // many makes the file damaged even when all four values are good, and CR LF line ends do not.
    const Case cases[] = {
        {"F\nF\n1\n30", false, false, 1, 30, ""},
        {"T\r\nF\r\n3\r\n10", true, false, 3, 10, ""},
        {"T\nF\n7\n45", true, false, 2, 60, "\"45\""},
        {"T\nF", true, false, 2, 60, "2 lines"},
        {"", true, true, 2, 60, "0 lines"},
        {"x\nF\n3\n10", true, false, 3, 10, "\"x\""},
        {"F\nT\nabc\n30", false, true, 2, 30, "\"abc\""},
        {"1\n0\nT\nF", true, true, 2, 60, "\"0\""},
        {"T\nT\n-5\n60", true, true, 2, 60, "\"-5\""},
        {"T\nT\n2\n100000000000000000000", true, true, 2, 60, "\"100000000000000000000\""},
        {"T\nT\n2.0\n60", true, true, 2, 60, "\"2.0\""},
        {"\xFF\x01\nT\n2\n60", true, true, 2, 60, "\"\\xFF\\x01\""},
        {"T\nT\n2\n60\nT", true, true, 2, 60, "5 lines"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        writeDoc("settings.dat", c.content);
        // Console lines from earlier cases are still there, so the checks look at the growth and
        // not at the total.
        const size_t before = console("settings.dat").size();
        zjistiNastaveni();
        EXPECT_EQ(nastaveni.efekty(), c.efekty);
        EXPECT_EQ(nastaveni.hudba(), c.hudba);
        EXPECT_EQ(nastaveni.pismena(), c.pismena);
        EXPECT_EQ(nastaveni.cas(), c.cas);
        const auto named = console("settings.dat");
        // A damaged file adds exactly one line however many of its values are bad, and a good file
        // adds none.
        ASSERT_EQ(named.size(), before + (c.shown.empty() ? 0 : 1));
        if (!c.shown.empty()) {
            EXPECT_NE(named.back().find(c.shown), std::string::npos) << named.back();
        }
        EXPECT_EQ(readDoc("settings.dat"), c.content);  // reading never rewrites it
        // Reading the same content again must add no second line, while the next case, with new
        // content in the same file, is reported afresh.
        zjistiNastaveni();
        EXPECT_EQ(console("settings.dat").size(), named.size()) << "once per run";
    }
}

TEST_F(FilesTest, DamagedRecordsReadAsTheirRowsToppedUpWithDefaults) {
    struct Row {
        std::string jmeno;
        int cas;
        std::string postava;
    };
    struct Case {
        std::string content;
        std::vector<Row> rows;
    };
    // The row that fills a table when the file has fewer than three usable rows.
    const Row d{"---", 0, "0"};
    // A bad score becomes 0 and a bad head "0", and the rest of the row is kept. Rows stay in file
    // order, so Bob with 0 stands above Cid with 3. An empty line is skipped and the next row
    // moves up, and a fourth row is dropped. The last case gives its length, 10, because the zero
    // byte would otherwise end the string after the A.
    const Case cases[] = {
        {"Ann,10;2", {{"Ann", 10, "2"}, d, d}},
        {"", {d, d, d}},
        {"Ann,10;2\nBob,x;1\nCid,3;3", {{"Ann", 10, "2"}, {"Bob", 0, "1"}, {"Cid", 3, "3"}}},
        {"Ann,10;2\n\nCid,3;3", {{"Ann", 10, "2"}, {"Cid", 3, "3"}, d}},
        {"Ann,;2\nBob,5", {{"Ann", 0, "2"}, {"Bob", 0, "0"}, d}},
        {"A,9;1\nB,8;1\nC,7;1\nD,6;1", {{"A", 9, "1"}, {"B", 8, "1"}, {"C", 7, "1"}}},
        {"Ann,-10;2\nBob,5;-1", {{"Ann", 0, "2"}, {"Bob", 5, "0"}, d}},
        {"Ann,99999999999999999999;2\nBob,5;17", {{"Ann", 0, "2"}, {"Bob", 5, "0"}, d}},
        {std::string(70, 'C') + ",10;2", {{"CCCCCCCCCC", 10, "2"}, d, d}},
        {std::string("A\x00n\xFFn,10;2", 10), {{"Ann", 10, "2"}, d, d}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        writeDoc("tab5_4.dat", c.content);
        const size_t before = console("tab5_4.dat").size();
        const auto t = nactiTabulku(5, 4);
        ASSERT_EQ(t.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(t[i].jmeno, c.rows[i].jmeno) << i;
            EXPECT_EQ(t[i].cas, c.rows[i].cas) << i;
            EXPECT_EQ(t[i].postava, c.rows[i].postava) << i;
        }
        // Each of the cases is damaged in some way, so each must add one line.
        EXPECT_EQ(console("tab5_4.dat").size(), before + 1);
    }
    // This table is well formed apart from its CR LF ends, including one after the last row, and
    // must not be reported.
    writeDoc("tab5_4.dat", "Ann,10;2\r\nBob,7;3\r\n---,0;0\r\n");
    const size_t before = console("tab5_4.dat").size();
    EXPECT_EQ(nactiTabulku(5, 4)[1].cas, 7);
    EXPECT_EQ(console("tab5_4.dat").size(), before) << "CR LF line ends are line ends";

    // A damaged table still takes a score in its right place.
    writeDoc("tab5_4.dat", "Ann,10;2\nBob,x;1");
    // Bob's unreadable score counts as 0, so Cid's 4 goes between 10 and 0 and the filler row
    // drops out. Writing the table also replaces the bad x with the 0 it was read as.
    const auto t = zapisRekordy(5, 4, nactiTabulku(5, 4), ZaznamHrace{"Cid", 3, 0, 0}, 4);
    EXPECT_EQ(readDoc("tab5_4.dat"), "Ann,10;2\nCid,4;3\nBob,0;1");
    EXPECT_EQ(t[1].jmeno, "Cid");
}

// A value outside its range takes its default: head 0 (never dressed), and for a dressed
// player the first figure's body and legs. Names keep to the typed-name rules.
TEST_F(FilesTest, DamagedPlayerLinesTakeTheDefaultForEachValue) {
    // One player file, the player expected from it and whether reading it must be reported.
    struct Case {
        std::string content;
        std::string jmeno;
        int hlava, telo, nohy;
        bool damaged;
    };
    // The default for body and legs depends on the head: with head 1, missing legs become 1, but a
    // line with just a name gives zeros throughout. Zeros are fine for an undressed player, while
    // body 0 under head 3 is damaged. A refused head does not discard good body and legs. An empty
    // file gives the default name of its slot, here Player 4. One literal is split after \x1B
    // because the d that follows would be read as another hex digit.
    const Case cases[] = {
        {"Kid,4;2#9", "Kid", 4, 2, 9, false},
        {"Kid,0;0#0\r\n", "Kid", 0, 0, 0, false},
        {"Old,1;1#1\nKid,3;3#3", "Kid", 3, 3, 3, false},
        {"Kid,x;2#3", "Kid", 0, 2, 3, true},
        {"Kid,1;2#", "Kid", 1, 2, 1, true},
        {"Kid,1;b#c", "Kid", 1, 1, 1, true},
        {"Kid", "Kid", 0, 0, 0, true},
        {"", "Player 4", 0, 0, 0, true},
        {"Kid,17;2#3", "Kid", 0, 2, 3, true},
        {"Kid,3;0#20", "Kid", 3, 1, 1, true},
        {"Kid,-2;3#3", "Kid", 0, 3, 3, true},
        {"Kid,100000000000000000000;3#3", "Kid", 0, 3, 3, true},
        {"Maximilian Jr,1;1#1", "Maximilian", 1, 1, 1, true},
        {std::string("\x00K\xFFi\x1B" "d,1;1#1", 12), "Kid", 1, 1, 1, true},
        {std::string(60000, 'B') + ",2;3#4", "BBBBBBBBBB", 2, 3, 4, true},
    };
    for (const auto& c : cases) {
        // The trace is cut because one of the cases is over 60000 characters long.
        SCOPED_TRACE(c.content.substr(0, 40));
        writeDoc("hrac4.dat", c.content);
        const size_t before = console("hrac4.dat").size();
        const auto p = vyberHrace(4);
        EXPECT_EQ(p.jmeno, c.jmeno);
        EXPECT_EQ(p.hlava, c.hlava);
        EXPECT_EQ(p.telo, c.telo);
        EXPECT_EQ(p.nohy, c.nohy);
        const auto named = console("hrac4.dat");
        // One line per damaged file, even when several of its values are wrong.
        ASSERT_EQ(named.size(), before + (c.damaged ? 1 : 0));
        if (c.damaged) {
            EXPECT_LT(named.back().size(), 300u) << "a long value is cut in the line";
            // Raw control bytes from the file must not reach the console. The cast matters where
            // char is signed: bytes from 0x80 up would be negative and fail the comparison.
            for (char ch : named.back()) EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << "escaped";
        }
        EXPECT_EQ(readDoc("hrac4.dat"), c.content) << "reading never rewrites it";
    }
    // Numbers are shown as they were read, not as they would wrap.
    writeDoc("hrac4.dat", "Kid,99999999999;1#1");
    vyberHrace(4);
    // The number does not fit in 32 bits, so printing a converted value could show something that
    // is not in the file.
    EXPECT_EQ(console("\"99999999999\" has no picture").size(), 1u);
}

// A file over the cap is damaged as a whole: its defaults are used, and it is neither
// created again nor rewritten by reading it.
TEST_F(FilesTest, AFileOverTheCapReadsAsItsDefaults) {
    // One byte more than the cap, the smallest size that has to be refused.
    const std::string huge(plat::kStoredFileCap + 1, 'A');
    writeDoc("hrac2.dat", huge);
    writeDoc("tab3_3.dat", huge);
    writeDoc("slova2.dat", huge);
    writeDoc("settings.dat", huge);
    // A name that is merely too long is cut to ten letters, so a result of ten A's would mean that
    // the content had been used after all.
    EXPECT_EQ(vyberHrace(2).jmeno, "Player 2");
    const auto t = nactiTabulku(3, 3);
    EXPECT_EQ(t[0].jmeno, "---");
    zjistiSlova(2);
    EXPECT_EQ(aktivniFlags.size(), kWordsPerCategory.at(2));
    // With no readable flags the whole category stays in play.
    for (const auto* z : seznamSlov.pridejKategorii(2)) EXPECT_EQ(z->aktivni, std::optional<bool>(true));
    zjistiNastaveni();
    EXPECT_EQ(nastaveni.pismena(), 2);
    for (const char* f : {"hrac2.dat", "tab3_3.dat", "slova2.dat", "settings.dat"}) {
        // Each of the four files is reported once, and below it must still hold its oversized
        // content.
        EXPECT_EQ(console(f).size(), 1u) << f;
        EXPECT_EQ(readDoc(f), huge) << f;
    }
}

// One "T" or "F" line per word. Anything else is damaged, read line by line as far as it goes,
// and a line that is missing or no flag keeps its word active.
TEST_F(FilesTest, WordFilesHoldOneFlagLinePerWord) {
    const size_t n = kWordsPerCategory.at(1);
    const auto cat1 = seznamSlov.pridejKategorii(1);
    std::vector<std::string> allFlags(n, "T");
    // The second word and the last are switched off. The last one would show a reader that stops a
    // line early.
    allFlags[1] = allFlags[n - 1] = "F";
    const std::string good = lines(allFlags);
    std::string crlf;
    // Here the last flag has a line end as well, so the file ends in CR LF.
    for (const auto& f : allFlags) crlf += f + "\r\n";
    struct Case {
        std::string content;
        std::vector<size_t> off;  // the words out of play
        bool damaged;
    };
    // In the fourth case zz is no flag and its word stays active, but the F after it still applies
    // to the fourth word, so a bad line does not shift the rest. A flag beyond the last word is
    // damage without any effect on the words. The length 6 in the last case keeps the zero byte
    // inside the string.
    const Case cases[] = {
        {good, {1, n - 1}, false},
        {good + "\n", {1, n - 1}, false},
        {crlf, {1, n - 1}, false},
        {"T\nF\nzz\nF", {1, 3}, true},
        {"", {}, true},
        {"-1\nF\n99999999999999999999", {1}, true},
        {good + "\nF", {1, n - 1}, true},
        {std::string("F\n\x00\xFF\nF", 6), {0, 2}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content.substr(0, 20));
        writeDoc("slova1.dat", c.content);
        const size_t before = console("slova1.dat").size();
        zjistiSlova(1);
        // Whatever the file holds, the flag list must have one entry per word.
        ASSERT_EQ(aktivniFlags.size(), n);
        for (size_t i = 0; i < n; ++i) {
            const bool off = std::find(c.off.begin(), c.off.end(), i) != c.off.end();
            EXPECT_EQ(cat1[i]->aktivni, std::optional<bool>(!off)) << i;
            // The word's own flag and the lookup by its text have to agree, so both are checked.
            EXPECT_EQ(seznamSlov.zjistiSlovo(cat1[i]->slovo), !off) << i;
        }
        EXPECT_EQ(console("slova1.dat").size(), before + (c.damaged ? 1 : 0));
        EXPECT_EQ(readDoc("slova1.dat"), c.content) << "not rewritten until the words are saved";
    }

    // Saving writes a whole file again: "F" for any entry that is not exactly true.
    aktivniFlags = {true, false, 2.0, false, true};
    // The file gets as many lines as there are flags: five here, although the category has 41
    // words. The 2.0 is written as F because it is a number and not true.
    ulozSlova(3);
    EXPECT_EQ(readDoc("slova3.dat"), "T\nF\nF\nF\nT");
    const auto cat3 = seznamSlov.pridejKategorii(3);
    EXPECT_TRUE(seznamSlov.zjistiSlovo(cat3[4]->slovo));
    EXPECT_FALSE(seznamSlov.zjistiSlovo(cat3[2]->slovo));
    // The sixth word has no flag in the list and counts as out of play after saving. Reading a
    // file goes the other way and keeps a word active when its line is missing.
    EXPECT_FALSE(seznamSlov.zjistiSlovo(cat3[5]->slovo));
}

TEST_F(FilesTest, AFailedWriteKeepsTheOldFile) {
    zapisHrace(1, "Ann", 1, 1, 1);
    // Makes just the next write fail, so Ann's line is stored normally and Bob's is the one that
    // is lost.
    plat::simulateWriteFailures(1);
    zapisHrace(1, "Bob", 2, 2, 2);
    EXPECT_EQ(readDoc("hrac1.dat"), "Ann,1;1#1");
    // The failed write must not leave a half-written or temporary file beside the old one.
    EXPECT_EQ(docFiles(), std::vector<std::string>{"hrac1.dat"});
}

}  // namespace
}  // namespace wordnauts::testing
