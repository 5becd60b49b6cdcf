/*
 * Reads and writes 16-bit WAV files and measures and sets the loudness of mono float samples. The
 * levelling functions share one scheme: measure, derive a gain in dB, apply it as a factor.
 * normalise does this once and lets the peak cap the gain, while the speech and effect variants go
 * through levelWithLimiter, which repeats gain and limiting until the chosen measure is on target.
 * Silence is reported as -120 dB throughout, and the levelling functions leave it alone instead of
 * boosting it without bound.
 */
#include "pcm.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace soundgen {
namespace {

// WAV numbers are stored low byte first: 44 AC 00 00 in hex is 44100. Each byte is widened to
// unsigned before its shift, as a top byte of 80 hex or more would overflow a signed int.
std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }

// Writes byte by byte, low byte first, so the file is the same whatever the machine's own byte
// order.
void put32(std::ofstream& out, std::uint32_t v) {
    const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                static_cast<unsigned char>(v >> 16),
                                static_cast<unsigned char>(v >> 24)};
    out.write(reinterpret_cast<const char*>(b), 4);
}
void put16(std::ofstream& out, std::uint16_t v) {
    const unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
    out.write(reinterpret_cast<const char*>(b), 2);
}

// Converts an amplitude, not a power: 0.5 gives about -6 dB. Zero has no logarithm, so tiny values
// give the -120 that callers take as silence.
double toDb(double v) { return v > 1e-9 ? 20.0 * std::log10(v) : -120.0; }

}  // namespace

std::optional<Pcm> readWav(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open " + file.string();
        return std::nullopt;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = file.string() + " is not a WAV file";
        return std::nullopt;
    }
    int channels = 0, bits = 0;
    Pcm pcm;
    std::size_t pos = 12;
    const unsigned char* data = nullptr;
    std::size_t dataSize = 0;
    // Walks the chunks in whatever order they come and passes over unknown ones. The condition
    // guarantees a full 8-byte chunk header, so the subtraction for the bytes left cannot wrap
    // below zero.
    while (pos + 8 <= bytes.size()) {
        const unsigned char* chunk = bytes.data() + pos;
        const std::size_t size = le32(chunk + 4);
        const std::size_t body = pos + 8;
        // A chunk may claim more bytes than the file holds, as in a cut-off file; only the bytes
        // present are used.
        const std::size_t avail = std::min(size, bytes.size() - body);
        // At least 16 bytes of body are needed because the fields below reach up to body offset
        // 15. Offsets from the chunk start include its 8-byte header.
        if (std::memcmp(chunk, "fmt ", 4) == 0 && avail >= 16) {
            channels = le16(chunk + 10);
            pcm.rate = static_cast<int>(le32(chunk + 12));
            bits = le16(chunk + 22);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataSize = avail;
        }
        // Chunks are padded to an even length that the size leaves out: a chunk of size 5 moves
        // the position on by 8 + 5 + 1 = 14.
        pos = body + size + (size & 1);
    }
    if (bits != 16 || channels < 1 || !data || pcm.rate <= 0) {
        error = file.string() + ": expected 16-bit PCM";
        return std::nullopt;
    }
    const std::size_t frame = 2 * std::size_t(channels);
    // Rounds down, so an incomplete last frame is dropped: 10 bytes of stereo hold two frames of 4
    // bytes.
    const std::size_t frames = dataSize / frame;
    pcm.samples.resize(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        // The cast to a signed type restores negative values: FFFF hex becomes -1 and 8000 hex
        // becomes -32768, which scales to exactly -1.0.
        const auto v = static_cast<std::int16_t>(le16(data + i * frame));
        pcm.samples[i] = float(v) / 32768.0f;
    }
    return pcm;
}

bool writeWav(const std::filesystem::path& file, const Pcm& pcm) {
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    const auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
    out.write("RIFF", 4);
    // The size counts everything after its own field: 36 further header bytes plus the samples.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, static_cast<std::uint32_t>(pcm.rate));
    put32(out, static_cast<std::uint32_t>(pcm.rate) * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (float s : pcm.samples) {
        // The upper bound is one step under 1.0, because 1.0 would scale to 32768, one more than a
        // 16-bit sample can hold.
        const float c = std::clamp(s, -1.0f, 32767.0f / 32768.0f);
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32768.0f))));
    }
    return bool(out);
}

Levels measure(const Pcm& pcm) {
    double peak = 0.0, sum = 0.0;
    for (float s : pcm.samples) {
        peak = std::max(peak, double(std::fabs(s)));
        sum += double(s) * s;
    }
    Levels l;
    l.peakDb = toDb(peak);
    // An empty sound keeps the default of -120, which also avoids a division by zero.
    if (!pcm.samples.empty()) l.rmsDb = toDb(std::sqrt(sum / double(pcm.samples.size())));
    return l;
}

void normalise(Pcm& pcm, double rmsDb, double peakCapDb) {
    const Levels now = measure(pcm);
    if (now.peakDb <= -119.0) return;  // silence stays silence
    // The smaller gain wins. With an RMS of -20 and a peak of 0 dB, targets of -30 and -12 ask for
    // -10 and -12 dB; -12 is used and the RMS ends at -32.
    const double gainDb = std::min(rmsDb - now.rmsDb, peakCapDb - now.peakDb);
    const auto gain = static_cast<float>(std::pow(10.0, gainDb / 20.0));
    for (float& s : pcm.samples) s *= gain;
}

double activeLevelDb(const Pcm& pcm) {
    // Each sample's loudness is that of the 20 ms around it, so where the frames fall does
    // not matter: the same word measures the same however much silence leads it.
    const std::size_t n = pcm.samples.size();
    if (n == 0) return -120.0;
    const auto half = std::max<std::size_t>(1, static_cast<std::size_t>(kActiveFrameSeconds * pcm.rate / 2));
    // Running totals of the squares, where sum[b] - sum[a] is the energy of samples a to b - 1.
    // Each window then costs one subtraction, whatever its length.
    std::vector<double> sum(n + 1, 0.0);
    for (std::size_t i = 0; i < n; ++i) sum[i + 1] = sum[i] + double(pcm.samples[i]) * pcm.samples[i];
    std::vector<double> around(n);
    double loudest = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        // At 44100 Hz half is 441 samples. Near the ends the window is cut short and divided by
        // its real length, so edges are not read as quieter. It holds at least sample i, so the
        // divisor is never zero.
        const std::size_t from = i > half ? i - half : 0, to = std::min(n, i + half);
        around[i] = (sum[to] - sum[from]) / double(to - from);
        loudest = std::max(loudest, around[i]);
    }
    if (loudest <= 1e-12) return -120.0;
    // The values are powers, hence the division by 10: 25 dB down is about 0.0032 of the loudest
    // window.
    const double gate = loudest * std::pow(10.0, -kActiveRangeDb / 10.0);
    double heard = 0.0;
    std::size_t counted = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (around[i] >= gate) {
            // The surroundings decide whether a sample counts, but its own square is what is
            // added. A zero crossing inside a loud vowel therefore counts, while a pause does not.
            heard += double(pcm.samples[i]) * pcm.samples[i];
            ++counted;
        }
    return counted ? 10.0 * std::log10(std::max(heard / double(counted), 1e-12)) : -120.0;
}

void limit(Pcm& pcm, double ceilingDb) {
    const auto ceiling = static_cast<float>(std::pow(10.0, ceilingDb / 20.0));
    const std::size_t n = pcm.samples.size();
    // The gain each sample needs on its own, then widened so the dip starts before a peak.
    std::vector<float> need(n, 1.0f);
    bool any = false;
    for (std::size_t i = 0; i < n; ++i) {
        const float a = std::fabs(pcm.samples[i]);
        if (a > ceiling) {
            // With a ceiling of -1 dB, about 0.891, a sample of 1.0 needs a gain of 0.891.
            need[i] = ceiling / a;
            any = true;
        }
    }
    if (!any) return;
    const auto hold = static_cast<std::size_t>(0.002 * pcm.rate);
    std::vector<float> gain(need);
    for (std::size_t i = 0; i < n; ++i)
        if (need[i] < 1.0f) {
            // Spreads each dip 2 ms to both sides, 88 samples at 44100 Hz. Where dips overlap, the
            // lowest gain wins.
            const std::size_t from = i > hold ? i - hold : 0, to = std::min(n, i + hold + 1);
            for (std::size_t j = from; j < to; ++j) gain[j] = std::min(gain[j], need[i]);
        }
    // Recovery after a peak over ~40 ms and a ~2 ms ramp into it; both only lower the gain,
    // so no sample ends above the ceiling.
    const auto coefficient = [&](double seconds) { return static_cast<float>(1.0 - std::exp(-1.0 / (seconds * pcm.rate))); };
    const float release = coefficient(0.04), attack = coefficient(0.002);
    // Going forward, the gain may climb back towards 1 only by a small share of the remaining
    // distance per sample. The backward pass then does the same in reverse, which shapes the ramp
    // down ahead of a peak. The clamp at the end catches rounding.
    for (std::size_t i = 1; i < n; ++i) gain[i] = std::min(gain[i], gain[i - 1] + (1.0f - gain[i - 1]) * release);
    for (std::size_t i = n - 1; i-- > 0;) gain[i] = std::min(gain[i], gain[i + 1] + (1.0f - gain[i + 1]) * attack);
    for (std::size_t i = 0; i < n; ++i) pcm.samples[i] = std::clamp(pcm.samples[i] * gain[i], -ceiling, ceiling);
}

namespace {

// Gain towards `target` as `level` measures it; the limiter takes a little level off, so a
// few rounds settle the gain.
void levelWithLimiter(Pcm& pcm, double target, double ceilingDb, double (*level)(const Pcm&)) {
    if (measure(pcm).peakDb <= -119.0) return;  // silence stays silence
    const std::vector<float> original = pcm.samples;
    // For a target of -16 and a level of -22 the first gain is 6 dB. If limiting leaves the result
    // at -16.4, the miss of 0.4 makes the next gain 6.4 dB.
    double gainDb = target - level(pcm);
    for (int round = 0; round < 6; ++round) {
        const auto gain = static_cast<float>(std::pow(10.0, gainDb / 20.0));
        // Each round starts from the untouched samples, so limiting is applied once to the result
        // instead of piling up over the rounds.
        for (std::size_t i = 0; i < original.size(); ++i) pcm.samples[i] = original[i] * gain;
        limit(pcm, ceilingDb);
        const double miss = target - level(pcm);
        if (std::fabs(miss) < 0.05) break;
        gainDb += miss;
    }
}

// A second-order filter that remembers its last two inputs and outputs, so samples must be fed in
// order and each sound needs a fresh instance. The coefficients are already divided by a0.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double step(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// The two stages of the K-weighting (a high shelf near 1.7 kHz, a high-pass near 38 Hz),
// derived for any sample rate.
std::vector<double> kWeightedSquares(const Pcm& pcm) {
    const double pi = 3.14159265358979323846;
    double k = std::tan(pi * 1681.974450955533 / pcm.rate), q = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20.0), vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1.0 + k / q + k * k;
    Biquad shelf{(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
    // The variables are reused for the second stage, so the shelf has to be built before this
    // line.
    k = std::tan(pi * 38.13547087602444 / pcm.rate), q = 0.5003270373238773;
    a0 = 1.0 + k / q + k * k;
    // The input coefficients 1, -2, 1 add up to zero, so a constant offset fades out of the result
    // and does not count as loudness.
    Biquad high{1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
    std::vector<double> squares(pcm.samples.size());
    for (std::size_t i = 0; i < squares.size(); ++i) {
        const double y = high.step(shelf.step(pcm.samples[i]));
        squares[i] = y * y;
    }
    return squares;
}

}  // namespace

double loudestLufs(const Pcm& pcm) {
    const auto squares = kWeightedSquares(pcm);
    // The window is 17640 samples at 44100 Hz, and at least one, since it is a divisor below.
    const auto window = std::max<std::size_t>(1, static_cast<std::size_t>(kLoudnessWindowSeconds * pcm.rate));
    // Every window start, the sound followed by silence, so a short sound is measured over
    // the same 400 ms as a long one.
    double sum = 0.0, loudest = 0.0;
    for (std::size_t i = 0; i < squares.size(); ++i) {
        sum += squares[i];
        // Drops the sample that leaves the window, so the sum covers at most the last 400 ms up to
        // i.
        if (i >= window) sum -= squares[i - window];
        loudest = std::max(loudest, sum);
    }
    // Divides by the full window even for shorter sounds: 100 ms of steady power reads about 6 dB
    // lower than the same power held for 400 ms.
    const double power = loudest / double(window);
    return power > 1e-15 ? -0.691 + 10.0 * std::log10(power) : -120.0;
}

void normaliseLoudness(Pcm& pcm, double lufs, double ceilingDb) {
    levelWithLimiter(pcm, lufs, ceilingDb, loudestLufs);
}

void normaliseActive(Pcm& pcm, double levelDb, double ceilingDb) {
    levelWithLimiter(pcm, levelDb, ceilingDb, activeLevelDb);
}

void softenEdges(Pcm& pcm, double fadeInSeconds, double fadeOutSeconds) {
    const std::size_t n = pcm.samples.size();
    // A fade is never longer than the sound. For an empty sound both lengths are zero and the
    // loops, with their divisions, do not run.
    const auto in = std::min(n, static_cast<std::size_t>(fadeInSeconds * pcm.rate));
    const auto out = std::min(n, static_cast<std::size_t>(fadeOutSeconds * pcm.rate));
    for (std::size_t i = 0; i < in; ++i) pcm.samples[i] *= float(i) / float(in);
    // Counts back from the end, so the last sample becomes exactly zero, as the first does in the
    // fade-in. In a very short sound the two ramps overlap and multiply.
    for (std::size_t i = 0; i < out; ++i) pcm.samples[n - 1 - i] *= float(i) / float(out);
}

}  // namespace soundgen
