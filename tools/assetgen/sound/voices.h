#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace soundgen {

// An offline speech synthesiser set up to speak slowly and clearly.
struct Voice {
    const char* id;
    // "{text}" is the text file, "{out}" the WAV written; "{stretch}" the duration stretch,
    // "{rate}" its inverse (a speaking rate) and "{wpm}" words a minute at that stretch.
    std::vector<const char*> command;
    double stretch;  // used when the recipe names none
};

const Voice* findVoice(const std::string& id);
const std::vector<Voice>& allVoices();

// A speech recipe: a voice, then optional settings of the same speaker's delivery:
// "flite-slt stretch=1.4 tail=0.3" (durations stretched, seconds of silence before and
// after the speech). The lead stays short: a child who taps a word hears it at once.
struct Rendering {
    const Voice* voice = nullptr;
    double stretch = 1.0;
    double lead = 0.01;
    double tail = 0.15;
};

// nullopt with `error` set for an unknown voice or setting.
std::optional<Rendering> parseRendering(const std::string& recipe, std::string& error);

std::vector<std::string> voiceCommand(const Rendering& rendering, const std::filesystem::path& textFile,
                                      const std::filesystem::path& wavOut);

}  // namespace soundgen
