/*
 * Turns two tab-separated files, a word list and a manifest, into the list of sounds to make. The
 * words from readWordList are handed to readManifest, where a {word} row expands into one entry
 * per word and a later row may override one of those entries. A bad row is reported and skipped
 * instead of ending the read, so one pass gathers the complaints about a whole file. The caller
 * has to look at the problems to know whether the list is complete.
 */
#include "manifest.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace soundgen {
namespace {

constexpr const char* kWordSlot = "{word}";

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> cols;
    std::string col;
    std::stringstream ss(line);
    while (std::getline(ss, col, '\t')) cols.push_back(col);
    // getline yields nothing after a final tab, so that empty column is added by hand: "a\tb\t"
    // gives three columns, not two. Without it a manifest row with an empty text would fail the
    // four-column check.
    if (!line.empty() && line.back() == '\t') cols.emplace_back();
    return cols;
}

std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that itself contains `from` is
    // not expanded again. `from` must not be empty, as it would match at every position.
    for (std::size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size()))
        s.replace(p, from.size(), to);
    return s;
}

void stripCr(std::string& line) {
    // getline leaves the CR of a CRLF line ending in place, and it would otherwise stick to the
    // last column.
    if (!line.empty() && line.back() == '\r') line.pop_back();
}

struct KindName {
    const char* name;
    SoundKind kind;
    // Tells "word" from "speech", which share one SoundKind.
    bool perWord;
};
constexpr KindName kKinds[] = {
    {"word", SoundKind::Speech, true},
    {"speech", SoundKind::Speech, false},
    {"effect", SoundKind::Effect, false},
    {"music", SoundKind::Music, false},
};

}  // namespace

std::string lowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::vector<std::string> readWordList(const std::filesystem::path& wordsTsv,
                                      std::vector<std::string>& problems) {
    std::vector<std::string> words;
    std::ifstream in(wordsTsv);
    if (!in) {
        problems.push_back("cannot read the word list " + wordsTsv.string());
        return words;
    }
    std::set<std::string> seen;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        stripCr(line);
        // Counted before anything is skipped, so reported numbers match the file. The first line
        // is dropped whatever it holds.
        if (number == 1 || line.empty()) continue;  // header
        const auto cols = splitTabs(line);
        if (cols.size() < 2 || cols[1].empty()) {
            problems.push_back(wordsTsv.filename().string() + ":" + std::to_string(number) +
                               ": expected category and word");
            continue;
        }
        const std::string word = lowerAscii(cols[1]);
        // The set filters on the lower-cased form while the vector keeps list order: "Cat"
        // followed by "cat" gives one "cat".
        if (seen.insert(word).second) words.push_back(word);
    }
    return words;
}

ManifestResult readManifest(const std::filesystem::path& manifest,
                            const std::vector<std::string>& words) {
    ManifestResult result;
    std::ifstream in(manifest);
    if (!in) {
        result.problems.push_back("cannot read the manifest " + manifest.string());
        return result;
    }
    // `names` holds the name of each entry made so far, `settled` those already overridden by a
    // row of their own.
    std::set<std::string> names, settled;
    std::map<std::string, std::size_t> madeBySlot;  // file name -> entry, for the {word} rows
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        stripCr(line);
        if (line.empty() || line[0] == '#') continue;
        const std::string where = manifest.filename().string() + ":" + std::to_string(number);
        const auto cols = splitTabs(line);
        // The text column must be present but may be empty. The kind is checked by the lookup
        // below.
        if (cols.size() != 4 || cols[0].empty() || cols[2].empty()) {
            result.problems.push_back(where + ": expected name, kind, recipe, text");
            continue;
        }
        const KindName* kind = nullptr;
        for (const auto& k : kKinds)
            if (cols[1] == k.name) kind = &k;
        if (!kind) {
            result.problems.push_back(where + ": unknown kind \"" + cols[1] + "\"");
            continue;
        }
        const bool slot = cols[0].find(kWordSlot) != std::string::npos;
        if (slot && !kind->perWord) {
            result.problems.push_back(where + ": a \"word\" row and only it names {word}");
            continue;
        }
        if (kind->perWord && !slot) {
            // One word's own rendering or spoken form, in place of what its {word} row made.
            auto made = madeBySlot.find(cols[0]);
            // Only rows already read are known here, so an override has to stand below the {word}
            // row it changes.
            if (made == madeBySlot.end()) {
                result.problems.push_back(where + ": \"" + cols[0] + "\" is no word of a {word} row above");
                continue;
            }
            if (!settled.insert(cols[0]).second) {
                result.problems.push_back(where + ": \"" + cols[0] + "\" is settled twice");
                continue;
            }
            // The map keeps an index because a pointer would dangle once `entries` grows. The
            // entry keeps its name, kind and place in the list, and takes over this row's recipe
            // and line.
            SoundEntry& e = result.entries[made->second];
            e.recipe = cols[2];
            e.text = cols[3].empty() ? e.text : cols[3];
            e.line = line;
            continue;
        }
        // Other kinds go through the same loop once with an empty word. For a word row
        // "say/{word}.wav" and the words cat and dog, the loop makes "say/cat.wav" and
        // "say/dog.wav".
        const std::vector<std::string> fill =
            kind->perWord ? words : std::vector<std::string>{std::string()};
        for (const auto& word : fill) {
            SoundEntry e;
            e.name = replaceAll(cols[0], kWordSlot, word);
            e.kind = kind->kind;
            e.recipe = cols[2];
            e.text = replaceAll(cols[3], kWordSlot, word);
            e.line = replaceAll(line, kWordSlot, word);
            // A clash drops this one word's entry, and the row's remaining words still go in.
            if (!names.insert(e.name).second) {
                result.problems.push_back(where + ": \"" + e.name + "\" is listed twice");
                continue;
            }
            // Taken before the push, so the size is the index the new entry is about to get.
            if (kind->perWord) madeBySlot[e.name] = result.entries.size();
            result.entries.push_back(std::move(e));
        }
    }
    return result;
}

}  // namespace soundgen
