// The built-in word list, the letter table, the word pool and the spoken-word names.
#include <algorithm>
#include <set>

#include "shell/rekordy.h"
#include "shell/slova.h"
#include "shell/state.h"
#include "shell_support.h"

namespace wordnauts::testing {
namespace {

// Loads a new module for each test, so changes to levely, verzeZvuku or a word's aktivni flag
// don't reach the next one. The plain TEST cases build their own tables and need no engine.
class WordsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        startModule();
    }
    // Copies the words out of the records, so that lists can be compared by text and not by
    // pointer.
    static std::vector<std::string> texts(const std::vector<ZaznamSlova*>& rows) {
        std::vector<std::string> out;
        for (const auto* z : rows) out.push_back(z->slovo);
        return out;
    }
};

TEST(WordList, SixAlphabeticalCategoriesThatFitTheirGrids) {
    const DatabazeSlov list;
    const auto& rows = list.vsechna();
    ASSERT_EQ(rows.size(), 315u);
    EXPECT_EQ(rows.front().kategorie, 1);

    // The counts add up to the 315 rows checked above, so no row can lie outside categories 1 to
    // 6. Each must also fit its grid: category 1 has 40 words for 45 places, category 6 has 95 for
    // 98. Adding a word means changing both its category's count and the total.
    const size_t expected[] = {40, 52, 41, 46, 41, 95};
    const size_t grid[] = {45, 55, 45, 55, 45, 98};
    std::set<std::string> seen;
    int lastCategory = 0;
    for (int k = 1; k <= 6; ++k) {
        std::vector<std::string> words;
        for (const auto& z : rows)
            if (z.kategorie == k) words.push_back(z.slovo);
        EXPECT_EQ(words.size(), expected[k - 1]) << k;
        EXPECT_LE(words.size(), grid[k - 1]) << k;
        // Order ignores case, so a capital inside a word doesn't move it ahead of lower-case
        // neighbours.
        EXPECT_TRUE(std::is_sorted(words.begin(), words.end(), [](const auto& a, const auto& b) {
            return std::lexicographical_compare(
                a.begin(), a.end(), b.begin(), b.end(),
                [](char x, char y) { return std::tolower(x) < std::tolower(y); });
        })) << k;
        for (const auto& w : words) {
            // The set spans all six categories, so a word may not appear twice even in different
            // ones.
            EXPECT_TRUE(seen.insert(w).second) << "repeated: " << w;
            EXPECT_TRUE(w[0] >= 'A' && w[0] <= 'Z') << w;
        }
    }
    // One block per category, in category order.
    for (const auto& z : rows) {
        // Starting from 0, the category may stay or rise but never fall, which keeps each category
        // in one unbroken block.
        EXPECT_GE(z.kategorie, lastCategory) << z.slovo;
        lastCategory = z.kategorie;
        EXPECT_EQ(z.aktivni, std::optional<bool>(true)) << z.slovo;
    }
    for (const char* w : {"I", "To", "Two", "Too", "All", "And", "A", "Don't", "Christmas",
                          "Santa Claus"})
        EXPECT_TRUE(seen.count(w)) << w;
}

TEST(WordList, TestZnakuKeepsPipeWords) {
    const std::pair<const char*, bool> cases[] = {
        {"Up", false},       {"And", true},         {"Together", true},   {"Yourself", true},
        {"Something", false}, {"I", false},          {"Don't", false},     {"I'm", false},
        {"Santa Claus", false}, {"A b", false},      {"Birthday", true},   {"Children", true},
    };
    for (const auto& [word, ok] : cases) EXPECT_EQ(testZnaku(word), ok) << word;
}

TEST(LetterTable, LettersThenSpace) {
    const TabulkaPismen t;
    ASSERT_EQ(t.radky().size(), 27u);
    EXPECT_EQ(t.radky()[0].nazev, "a");
    EXPECT_EQ(t.radky()[25].nazev, "z");
    EXPECT_EQ(t.radky()[26].nazev, " ");
    // The last two digits are the letter's place in the alphabet: "j" is the tenth, so its file
    // ends in 0110. The lookup takes exactly one lower-case letter or a space; a capital, a longer
    // string, an empty one or an apostrophe gives no sound.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"a", "aa02_0101.mp3"}, {"j", "aa02_0110.mp3"}, {"z", "aa02_0126.mp3"},
        {" ", "mezera.mp3"},    {"A", std::nullopt},    {"ab", std::nullopt},
        {"", std::nullopt},     {"'", std::nullopt},
    };
    for (const auto& [letter, sound] : cases) EXPECT_EQ(t.najdiZvuk(letter), sound) << letter;
}

TEST_F(WordsTest, CategoryQueriesReturnTheListsOwnRecordsInOrder) {
    const auto cat6 = seznamSlov.pridejKategorii(6);
    ASSERT_EQ(cat6.size(), 95u);
    // Written through the returned pointer and seen again by a second query, which shows that
    // queries hand out the list's own records and not copies.
    cat6[0]->aktivni = false;
    EXPECT_EQ(seznamSlov.pridejKategorii(6)[0]->aktivni, std::optional<bool>(false));

    const auto pipes = seznamSlov.pridejKategoriiPipes(6);
    EXPECT_LT(pipes.size(), cat6.size());
    for (const auto* z : pipes) EXPECT_TRUE(testZnaku(z->slovo)) << z->slovo;
    // The pipes list is the category list with the others left out, order kept.
    std::vector<std::string> filtered;
    for (const auto* z : cat6)
        if (testZnaku(z->slovo)) filtered.push_back(z->slovo);
    EXPECT_EQ(texts(pipes), filtered);
    EXPECT_TRUE(seznamSlov.pridejKategorii(0).empty());
    EXPECT_TRUE(seznamSlov.pridejKategorii(7).empty());
}

TEST_F(WordsTest, ZjistiSlovoIsExact) {
    EXPECT_TRUE(seznamSlov.zjistiSlovo("And"));
    EXPECT_FALSE(seznamSlov.zjistiSlovo("and"));
    EXPECT_FALSE(seznamSlov.zjistiSlovo("AND"));
    EXPECT_FALSE(seznamSlov.zjistiSlovo("Andy"));
    EXPECT_FALSE(seznamSlov.zjistiSlovo(""));
    const auto cat1 = seznamSlov.pridejKategorii(1);
    const auto andWord = std::find_if(cat1.begin(), cat1.end(), [](auto* z) { return z->slovo == "And"; });
    ASSERT_NE(andWord, cat1.end());
    (*andWord)->aktivni.reset();
    // A record whose flag is unset counts as not in play, so the word is no longer found although
    // it is still in the list.
    EXPECT_FALSE(seznamSlov.zjistiSlovo("And"));
}

TEST_F(WordsTest, PoolTakesActiveWordsOfSelectedCategoriesAscending) {
    const auto cat2 = texts(seznamSlov.pridejKategorii(2));
    const auto cat5 = texts(seznamSlov.pridejKategorii(5));
    // Category 2 with its second and fourth word switched off; category 5 with a short list.
    std::vector<std::string> flags2(cat2.size(), "T");
    flags2[1] = flags2[3] = "F";
    writeDoc("slova2.dat", lines(flags2));
    writeDoc("slova5.dat", "T\nT\nF\nT");

    // Entry k - 1 selects category k, so this picks categories 2 and 5. The pool then holds 52 - 2
    // = 50 words, followed by 41 - 1 = 40.
    levely = {0, 1, 0, 0, 1, 0};
    aktualniHra = 1;
    globalPridejSlova();

    std::vector<std::string> expected;
    for (size_t i = 0; i < cat2.size(); ++i)
        if (i != 1 && i != 3) expected.push_back(cat2[i]);
    // The short file is damaged: the words it has no line for stay in play.
    for (size_t i = 0; i < cat5.size(); ++i)
        if (i != 2) expected.push_back(cat5[i]);
    EXPECT_EQ(aktivniSlova, expected);

    // Missing files are created with every word active.
    levely = {1, 0, 0, 0, 0, 0};
    // The second call replaces the pool instead of adding to it, so only category 1 is left.
    globalPridejSlova();
    EXPECT_EQ(aktivniSlova, texts(seznamSlov.pridejKategorii(1)));
    EXPECT_EQ(readDoc("slova1.dat"), lines(std::vector<std::string>(40, "T")));
}

TEST_F(WordsTest, PoolReadsTheFilesAgainAtEveryGameStart) {
    levely = {0, 0, 1, 0, 0, 0};
    aktualniHra = 4;
    // With no file yet, this fills the pool with the whole category, which gives both the file's
    // line count and the word expected later.
    globalPridejSlova();
    const auto all = aktivniSlova;
    std::vector<std::string> flags(all.size(), "F");
    flags[1] = "T";
    writeDoc("slova3.dat", lines(flags));
    // Nothing is restarted in between, so flags remembered from the first call would leave all the
    // words in the pool.
    globalPridejSlova();
    EXPECT_EQ(aktivniSlova, std::vector<std::string>{all[1]});
}

TEST_F(WordsTest, WordPipesPoolLeavesOutWordsThatDoNotFitThePipes) {
    levely = {1, 1, 1, 1, 1, 1};
    // Game 2 is run between the others on purpose: the games after it must get all 315 words
    // again, so its filter may not change the list itself. The three sample words fail testZnaku
    // for a space, an apostrophe and length.
    for (int game : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(game);
        aktualniHra = game;
        globalPridejSlova();
        const bool hasSanta = std::count(aktivniSlova.begin(), aktivniSlova.end(), "Santa Claus");
        const bool hasDont = std::count(aktivniSlova.begin(), aktivniSlova.end(), "Don't");
        const bool hasShort = std::count(aktivniSlova.begin(), aktivniSlova.end(), "I");
        EXPECT_EQ(hasSanta, game != 2);
        EXPECT_EQ(hasDont, game != 2);
        EXPECT_EQ(hasShort, game != 2);
        EXPECT_EQ(aktivniSlova.size() == 315u, game != 2);
        if (game == 2) {
            for (const auto& w : aktivniSlova) EXPECT_TRUE(testZnaku(w)) << w;
        }
    }
    aktualniHra = 2;
    globalPridejSlova();
    // Categories ascending, list order within.
    std::vector<std::string> expected;
    for (int k = 1; k <= 6; ++k)
        for (const auto* z : seznamSlov.pridejKategoriiPipes(k)) expected.push_back(z->slovo);
    EXPECT_EQ(aktivniSlova, expected);
}

TEST_F(WordsTest, VoiceVersionsAlternateFromTwo) {
    // The version is 1 after loading and is switched before use, so the first file is aa02. Each
    // zvukSlova call advances the same counter that vyberVerziZvuku returns: four calls give 2, 1,
    // 2, 1, and the direct calls carry on with 2. File names are in lower case but keep
    // apostrophes and spaces.
    EXPECT_EQ(zvukSlova("And"), "aa02_and.mp3");
    EXPECT_EQ(zvukSlova("And"), "aa01_and.mp3");
    EXPECT_EQ(zvukSlova("Don't"), "aa02_don't.mp3");
    EXPECT_EQ(zvukSlova("Santa Claus"), "aa01_santa claus.mp3");
    EXPECT_EQ(vyberVerziZvuku(), 2);
    EXPECT_EQ(vyberVerziZvuku(), 1);
    verzeZvuku = 0;  // any value but 1 turns into 1
    EXPECT_EQ(vyberVerziZvuku(), 1);
}

}  // namespace
}  // namespace wordnauts::testing
