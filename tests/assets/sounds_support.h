#pragma once
// Reading the sound manifest, the word list and decoded sounds for the asset tests.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/run_program.h"

namespace sounds_test {

struct ManifestRow {
    std::string name, kind, recipe, text;
};

std::filesystem::path sourceDir();
std::filesystem::path assetsDir();
std::filesystem::path generatorPath();

// The word list's words lower-cased, each once.
std::vector<std::string> listWords();
// The manifest with every "{word}" row written out once per word.
std::vector<ManifestRow> manifestRows();

struct Decoded {
    int rate = 0;
    std::vector<float> mono;  // first channel
    double seconds() const { return rate ? double(mono.size()) / rate : 0.0; }
    double peakDb() const;
    double rmsDb() const;
};

// Decodes a file in-process with SDL_mixer (dummy audio driver); nullopt if it cannot.
std::optional<Decoded> decode(const std::filesystem::path& file);

using wordnauts::testing::runProgram;

}  // namespace sounds_test
