#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace soundgen {

enum class SoundKind { Speech, Effect, Music };

// One file to make. `recipe` is a voice for speech, sox layers for effects and the
// composition's settings for music; `text` is what is said, or what it sounds like.
struct SoundEntry {
    std::string name;
    SoundKind kind = SoundKind::Effect;
    std::string recipe;
    std::string text;
    std::string line;  // the manifest line it came from, with the word filled in
};

struct ManifestResult {
    std::vector<SoundEntry> entries;
    std::vector<std::string> problems;  // one readable line per rejected manifest line
};

// The word list's words, lower-cased (A-Z only), each once, in list order.
std::vector<std::string> readWordList(const std::filesystem::path& wordsTsv,
                                      std::vector<std::string>& problems);

// Reads sounds.tsv: name, kind, recipe, text. A "word" row holds "{word}" in its name and
// text and stands for one entry per word of the list; a later "word" row that names one of
// those files gives that word its own recipe and, where the voice says the spelling wrongly,
// a spoken form (an empty text keeps the word).
ManifestResult readManifest(const std::filesystem::path& manifest,
                            const std::vector<std::string>& words);

std::string lowerAscii(std::string s);

}  // namespace soundgen
