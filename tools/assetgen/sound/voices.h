#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace soundgen {

// An offline speech synthesiser set up to speak slowly and clearly.
struct Voice {
    const char* id;
    std::vector<const char*> command;  // "{text}" is the text file, "{out}" the WAV written
    double tempo;                      // applied afterwards where the synthesiser has no rate
};

const Voice* findVoice(const std::string& id);
const std::vector<Voice>& allVoices();

std::vector<std::string> voiceCommand(const Voice& voice, const std::filesystem::path& textFile,
                                      const std::filesystem::path& wavOut);

}  // namespace soundgen
