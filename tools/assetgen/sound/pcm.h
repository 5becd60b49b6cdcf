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

// The level of what is heard, not of the silence around it: the mean power of the samples
// whose 20 ms surroundings lie within `kActiveRangeDb` of the loudest 20 ms.
constexpr double kActiveFrameSeconds = 0.02;
constexpr double kActiveRangeDb = 25.0;
double activeLevelDb(const Pcm& pcm);

// The loudness of the loudest 400 ms (K-weighted as in BS.1770, in LUFS, the file counted as
// one channel): how loud a sound seems next to another, whatever its length and pitch.
constexpr double kLoudnessWindowSeconds = 0.4;
double loudestLufs(const Pcm& pcm);

// Brings the loudness of the loudest 400 ms to `lufs`, peaks held within `ceilingDb`.
void normaliseLoudness(Pcm& pcm, double lufs, double ceilingDb);

// Gain towards `rmsDb` over the whole file, never pushing the peak above `peakCapDb`.
void normalise(Pcm& pcm, double rmsDb, double peakCapDb);

// Brings the active level to `levelDb`; peaks that would pass `ceilingDb` are held down by
// a limiter (a smooth gain dip around each), so a peaky recording is not left quieter.
void normaliseActive(Pcm& pcm, double levelDb, double ceilingDb);

// Holds every sample within `ceilingDb` with a gain that dips ahead of a peak and recovers
// after it.
void limit(Pcm& pcm, double ceilingDb);

// Short linear ramps at both ends so a sound never starts or stops with a click.
void softenEdges(Pcm& pcm, double fadeInSeconds, double fadeOutSeconds);

}  // namespace soundgen
