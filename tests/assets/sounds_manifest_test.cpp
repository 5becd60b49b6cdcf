// The sound manifest names every sound and music file that the checklist of asset files asks for.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "sounds_support.h"

using namespace sounds_test;

namespace {

// Name is a file name for a sound or music row and a template for a pattern row, so kind decides
// how name is read.
struct ChecklistRow {
    std::string name, kind;
};

// Keeps the first two columns of the rows that ask for audio. A file that cannot be opened gives
// an empty list, which the size check in the test turns into a failure.
std::vector<ChecklistRow> soundChecklist() {
    std::ifstream in(sourceDir() / "assets/checklist.tsv");
    std::vector<ChecklistRow> rows;
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::vector<std::string> c;
        std::stringstream ss(line);
        std::string col;
        while (std::getline(ss, col, '\t')) c.push_back(col);
        // The second column is read next, so blank and one-column lines have to go first.
        if (c.size() < 2) continue;
        if (c[1] == "sound" || c[1] == "music" || c[1] == "pattern") rows.push_back({c[0], c[1]});
    }
    return rows;
}

// Named files that have no recording on purpose.
const std::map<std::string, std::string> kNoFileNeeded = {
    {"nic.mp3", "named as a sound of a machine part that never plays"},
};

// Patterns are compared as whole strings, not parsed. One that is not known gives an empty set,
// which the caller reports as a failure.
std::set<std::string> expandPattern(const std::string& pattern) {
    std::set<std::string> names;
    if (pattern == "aa0<v>_<word>.mp3") {
        for (const auto& w : listWords())
            for (const char* v : {"aa01_", "aa02_"}) names.insert(v + w + ".mp3");
    } else if (pattern == "<abeceda sound of the letter>") {
        // The number is padded to two digits: 7 gives "aa02_0107.mp3" and 26 gives
        // "aa02_0126.mp3".
        for (int n = 1; n <= 26; ++n) names.insert("aa02_01" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".mp3");
        names.insert("mezera.mp3");
    }
    return names;
}

// A spoken word of "aa01_"/"aa02_" form that is not in the word list is asked for only if
// the list holds it.
bool isSpokenWordOutsideList(const std::string& name, const std::set<std::string>& words) {
    if (name.rfind("aa01_", 0) != 0 && name.rfind("aa02_", 0) != 0) return false;
    // Cuts the five characters of the prefix and the four of ".mp3": "aa01_read.mp3" has 13
    // characters, so 4 are left, "read".
    const std::string word = name.substr(5, name.size() - 5 - 4);
    // A letter's number is no word of the list, so without this exit the letter recordings would
    // drop out of the required names.
    if (word.size() == 4 && word.rfind("01", 0) == 0) return false;  // letters 0101..0126
    return !words.count(word);
}

}  // namespace

TEST(SoundManifest, CoversEverySoundOfTheChecklistWithPatternsExpanded) {
    const auto checklist = soundChecklist();
    // With no rows the loops below would check nothing and pass, so a short checklist ends the
    // test here.
    ASSERT_GT(checklist.size(), 150u) << "checklist missing or unreadable";
    std::set<std::string> manifest;
    for (const auto& r : manifestRows()) manifest.insert(r.name);
    const auto wordList = listWords();
    const std::set<std::string> words(wordList.begin(), wordList.end());

    std::set<std::string> required;
    for (const auto& row : checklist) {
        if (row.kind == "pattern") {
            const auto names = expandPattern(row.name);
            EXPECT_FALSE(names.empty()) << "pattern not understood: " << row.name;
            required.insert(names.begin(), names.end());
        } else if (!kNoFileNeeded.count(row.name) && !isSpokenWordOutsideList(row.name, words)) {
            required.insert(row.name);
        }
    }
    // The check runs one way: the manifest may hold names that the checklist does not ask for.
    for (const auto& name : required) EXPECT_TRUE(manifest.count(name)) << name << " is not in sounds.tsv";
}

TEST(SoundManifest, EveryWordHasTwoRecordingsInDifferentVoices) {
    std::map<std::string, std::string> voiceOf;
    for (const auto& r : manifestRows()) voiceOf[r.name] = r.recipe;
    const auto words = listWords();
    ASSERT_GT(words.size(), 250u);
    for (const auto& w : words) {
        const auto one = voiceOf.find("aa01_" + w + ".mp3"), two = voiceOf.find("aa02_" + w + ".mp3");
        // Both lookups must succeed before the iterators are dereferenced below, hence the fatal
        // checks.
        ASSERT_NE(one, voiceOf.end()) << w;
        ASSERT_NE(two, voiceOf.end()) << w;
        // The voice is the recipe's text up to its first space. A recipe without a space counts as
        // a voice as a whole.
        const auto voice = [](const std::string& recipe) { return recipe.substr(0, recipe.find(' ')); };
        EXPECT_NE(voice(one->second), voice(two->second)) << w << " has one voice for both recordings";
    }
    // Names keep the apostrophe and the space of the list.
    EXPECT_TRUE(voiceOf.count("aa01_don't.mp3"));
    EXPECT_TRUE(voiceOf.count("aa02_santa claus.mp3"));
}

// A line that manifestRows() could not use arrives here as a row with an empty kind and text, so
// it fails under a name that quotes the line.
TEST(SoundManifest, RowsAreWellFormedAndUnique) {
    std::set<std::string> seen;
    const std::set<std::string> kinds = {"word", "speech", "effect", "music"};
    std::set<std::string> praise;
    for (const auto& r : manifestRows()) {
        EXPECT_TRUE(seen.insert(r.name).second) << r.name << " listed twice";
        EXPECT_TRUE(kinds.count(r.kind)) << r.name << ": kind \"" << r.kind << "\"";
        EXPECT_FALSE(r.text.empty()) << r.name << " says nothing about what it is";
        // Equal texts fall together in the set, so two praise files with the same phrase would
        // leave fewer than 42 entries.
        if (r.name.rfind("ok", 0) == 0 && r.kind == "speech") praise.insert(r.text);
    }
    EXPECT_EQ(praise.size(), 42u) << "the 42 praise phrases must all differ";
}

// The list teaches "read" in the present tense; every voice reads the spelling as the past.
TEST(SoundManifest, ReadIsSpokenAsReedInBothVoices) {
    std::map<std::string, std::string> said;
    for (const auto& r : manifestRows()) said[r.name] = r.text;
    for (const char* file : {"aa01_read.mp3", "aa02_read.mp3"}) {
        ASSERT_TRUE(said.count(file)) << file;
        EXPECT_EQ(said[file], "reed") << file;
    }
}
