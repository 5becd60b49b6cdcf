#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace soundgen {

// Mono audio as floats in -1..1.
struct Pcm {
    int rate = 44100;
    std::vector<float> samples;

    double seconds() const { return rate > 0 ? double(samples.size()) / rate : 0.0; }
};

struct Levels {
    double peakDb = -120.0;
    double rmsDb = -120.0;
};

// Reads a 16-bit PCM WAV file (mono, or the first channel of several).
std::optional<Pcm> readWav(const std::filesystem::path& file, std::string& error);
bool writeWav(const std::filesystem::path& file, const Pcm& pcm);

Levels measure(const Pcm& pcm);

// Gain towards `rmsDb`, never pushing the peak above `peakCapDb`.
void normalise(Pcm& pcm, double rmsDb, double peakCapDb);

// Short linear ramps at both ends so a sound never starts or stops with a click.
void softenEdges(Pcm& pcm, double fadeInSeconds, double fadeOutSeconds);

}  // namespace soundgen
