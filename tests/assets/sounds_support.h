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
// The manifest with every "{word}" row written out once per word, and a word's own row
// (a "word" row naming one file) in place of what its "{word}" row gave it.
std::vector<ManifestRow> manifestRows();

struct Decoded {
    int rate = 0;
    std::vector<float> mono;  // first channel
    double seconds() const { return rate ? double(mono.size()) / rate : 0.0; }
    double peakDb() const;
    double rmsDb() const;
    // The level of what is heard: the mean power of the samples whose 20 ms surroundings lie
    // within 25 dB of the loudest 20 ms, so the silence around a word does not count.
    double activeLevelDb() const;
    // From the first to the last sample above -40 dBFS: how long it is heard.
    double audibleSeconds() const;
    // Where the sound starts: the first 5 ms within 45 dB of its loudest 5 ms (a soft "f" counts).
    double onsetSeconds() const;
    // How loud it seems: the loudness of its loudest 400 ms, K-weighted (BS.1770), LUFS, the
    // file counted as one channel.
    double loudestLufs() const;
};

// Decodes a file in-process with SDL_mixer (dummy audio driver); nullopt if it cannot.
std::optional<Decoded> decode(const std::filesystem::path& file);

using wordnauts::testing::runProgram;

}  // namespace sounds_test
