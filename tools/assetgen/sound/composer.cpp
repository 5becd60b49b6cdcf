/*
 * Turns a short text recipe into a loop of synthesized music. The recipe is parsed into settings,
 * a seeded generator then invents two short phrases, and a bar-by-bar pass adds bass, broken
 * chords, percussion and tune into four equally long buffers. Those buffers extend past the loop's
 * end, and a final pass sums them while wrapping the overhang onto the start. All random choices
 * come from one generator in a fixed order, so adding, removing or moving a draw changes
 * everything drawn after it for a given seed.
 */
#include "composer.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <sstream>
#include <vector>

namespace soundgen {
namespace {

constexpr int kRate = 44100;
constexpr double kRingSeconds = 3.0;  // longer than any note of the loop rings
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Chords as semitones above the key, four bars a cycle.
struct Chord {
    int root;
    bool minor;
};
// A recipe picks a row by name, and bar n uses entry n % 4. Roots are added to the key: "pop" in
// key 60 has roots 60, 67, 69 and 65, the third of them minor.
const std::map<std::string, std::array<Chord, 4>> kProgressions = {
    {"pop", {{{0, false}, {7, false}, {9, true}, {5, false}}}},
    {"march", {{{0, false}, {5, false}, {7, false}, {0, false}}}},
    {"sunny", {{{0, false}, {9, true}, {5, false}, {7, false}}}},
    {"bounce", {{{0, false}, {2, true}, {5, false}, {7, false}}}},
};

// Melody rhythms over one bar of eight eighth notes: 'x' starts a note, '-' holds it,
// '.' rests.
constexpr const char* kRhythms[] = {"x-x-x.x.", "x.xxx-x.", "x-x.x-x-", "xxx.x-..",
                                    "x.x.xxx.", "x--.x.x."};
constexpr int kPentatonic[] = {0, 2, 4, 7, 9};

enum class Timbre { Bell, Pluck, Flute };
const std::map<std::string, Timbre> kTimbres = {
    {"bell", Timbre::Bell}, {"pluck", Timbre::Pluck}, {"flute", Timbre::Flute}};

// Xorshift generator. A state of zero would stay zero through every shift and xor; the + 1 makes
// seed 0 start from state 1.
class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Gives 0 to n - 1; n must be positive.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
    // The remainder runs from 0 to 20000, so the result covers -1 to 1 with both ends included.
    float noise() { return float(next() % 20001) / 10000.0f - 1.0f; }

private:
    std::uint32_t state_;
};

// Equal temperament: note 69 is 440 Hz and 12 steps double the frequency, so 81 gives 880 Hz.
double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// One instrument's buffer. Sounds are added to what is already there, so they may overlap and be
// placed in any order. Start times are seconds from the loop's beginning and must not be negative,
// since they are converted to an unsigned index.
class Track {
public:
    explicit Track(std::size_t length) : buf_(length, 0.0f) {}
    std::vector<float>& samples() { return buf_; }

    // A tone with a quick attack and an exponential decay, cut off (with a short release)
    // after `hold` seconds; nothing is written past the end of the buffer.
    void tone(double start, double hold, double hz, double amp, Timbre timbre) {
        // Seconds for the envelope to fall to about 37 percent, so a pluck dies away roughly four
        // times faster than a flute.
        const double decay = timbre == Timbre::Flute ? 0.9 : (timbre == Timbre::Bell ? 0.45 : 0.22);
        const double release = 0.04;
        const auto first = static_cast<std::size_t>(start * kRate);
        const auto count = static_cast<std::size_t>((hold + release) * kRate);
        for (std::size_t i = 0; i < count && first + i < buf_.size(); ++i) {
            const double t = double(i) / kRate;
            // The 8 ms ramp starts the note from silence and avoids a click; the release below
            // brings it linearly back to zero for the same reason.
            double env = std::min(1.0, t / 0.008) * std::exp(-t / decay);
            if (t > hold) env *= 1.0 - (t - hold) / release;
            const double ph = kTwoPi * hz * t;
            double v = 0.0;
            switch (timbre) {
                // The bell's overtone has its own faster decay, so the strike is bright and the
                // tail nearly a pure sine.
                case Timbre::Bell: v = std::sin(ph) + 0.3 * std::sin(2 * ph) * std::exp(-t / 0.1); break;
                case Timbre::Pluck: v = std::sin(ph) + 0.5 * std::sin(2 * ph) + 0.25 * std::sin(3 * ph); break;
                case Timbre::Flute: v = std::sin(ph) + 0.15 * std::sin(2 * ph) + 0.05 * std::sin(3 * ph); break;
            }
            buf_[first + i] += static_cast<float>(amp * env * v);
        }
    }

    void kick(double start, double amp) {
        const auto first = static_cast<std::size_t>(start * kRate);
        double phase = 0.0;
        for (std::size_t i = 0; i < std::size_t(0.18 * kRate) && first + i < buf_.size(); ++i) {
            const double t = double(i) / kRate;
            // The pitch slides from 120 Hz towards 50 Hz, so phase is summed sample by sample.
            // Multiplying the current frequency by t would bend the pitch wrongly while it
            // changes.
            phase += kTwoPi * (50.0 + 70.0 * std::exp(-t / 0.03)) / kRate;
            buf_[first + i] += static_cast<float>(amp * std::exp(-t / 0.05) * std::sin(phase));
        }
    }

    void shaker(double start, double amp, Random& rnd) {
        const auto first = static_cast<std::size_t>(start * kRate);
        float prev = 0.0f;
        for (std::size_t i = 0; i < std::size_t(0.05 * kRate) && first + i < buf_.size(); ++i) {
            const double t = double(i) / kRate;
            const float n = rnd.noise();
            const float bright = n - prev;  // a crude high-pass keeps it airy, not hissy
            prev = n;
            buf_[first + i] += static_cast<float>(amp * std::exp(-t / 0.012) * bright);
        }
    }

private:
    std::vector<float> buf_;
};

struct Settings {
    double bpm = 120;
    int bars = 12;
    int key = 60;
    std::string chords = "pop";
    Timbre lead = Timbre::Bell;
    std::uint32_t seed = 1;
};

// Reads whitespace-separated name=value items over the defaults in s. A repeated name takes its
// last value, and an empty recipe keeps every default. On failure s may already be partly changed.
bool parse(const std::string& recipe, Settings& s, std::string& error) {
    std::stringstream ss(recipe);
    std::string item;
    while (ss >> item) {
        const auto eq = item.find('=');
        if (eq == std::string::npos) {
            error = "music setting \"" + item + "\" has no value";
            return false;
        }
        const std::string key = item.substr(0, eq), value = item.substr(eq + 1);
        // The number conversions throw both on text that is no number and on values too large for
        // the type; either ends as the same message.
        try {
            if (key == "bpm") s.bpm = std::stod(value);
            else if (key == "bars") s.bars = std::stoi(value);
            else if (key == "key") s.key = std::stoi(value);
            else if (key == "seed") s.seed = static_cast<std::uint32_t>(std::stoul(value));
            else if (key == "chords") s.chords = value;
            else if (key == "lead") {
                const auto t = kTimbres.find(value);
                if (t == kTimbres.end()) {
                    error = "unknown lead \"" + value + "\"";
                    return false;
                }
                s.lead = t->second;
            } else {
                error = "unknown music setting \"" + key + "\"";
                return false;
            }
        } catch (const std::exception&) {
            error = "bad value in \"" + item + "\"";
            return false;
        }
    }
    // Chords are stored as plain text in the loop and checked here, which lets composeLoop look
    // the name up with at().
    if (!kProgressions.count(s.chords)) {
        error = "unknown chords \"" + s.chords + "\"";
        return false;
    }
    // With these limits a loop lasts from 2 seconds (2 bars at 240 bpm) to 384 seconds (64 bars at
    // 40 bpm). Two bars is the least that leaves a phrase bar before the closing one.
    if (s.bpm < 40 || s.bpm > 240 || s.bars < 2 || s.bars > 64) {
        error = "tempo or bar count out of range";
        return false;
    }
    return true;
}

// The scale step nearest to a chord tone, so strong beats sit on the harmony.
int chordTone(const Chord& c, Random& rnd) {
    const int third = c.minor ? 3 : 4;
    const int tones[] = {0, third, 7};
    return c.root + tones[rnd.below(3)];
}

// Snaps a semitone offset to the nearest pentatonic step, searching from an octave below the key
// upwards. The strict comparison lets the lower step win a tie: 1 becomes 0, while 11 becomes 12.
int pentatonicNear(int semis) {
    int best = 0, bestDist = 99;
    for (int octave = -12; octave <= 24; octave += 12)
        for (int p : kPentatonic) {
            const int d = std::abs(p + octave - semis);
            if (d < bestDist) bestDist = d, best = p + octave;
        }
    return best;
}

}  // namespace

// On failure, error is set and out is left untouched.
bool composeLoop(const std::string& recipe, Pcm& out, std::string& error) {
    Settings s;
    if (!parse(recipe, s, error)) return false;
    Random rnd(s.seed);
    const auto& prog = kProgressions.at(s.chords);
    const double beat = 60.0 / s.bpm, bar = 4 * beat, eighth = beat / 2;
    const auto length = static_cast<std::size_t>(std::llround(s.bars * bar * kRate));
    // Notes of the last bar ring on past the end; they are folded back onto the start, so the
    // loop's end flows into its beginning as one bar flows into the next.
    const std::size_t ringing = static_cast<std::size_t>(kRingSeconds * kRate);
    Track lead(length + ringing), harmony(length + ringing), bass(length + ringing),
        drums(length + ringing);

    // Two-bar phrases, A A' B A: the loop repeats ideas a child can hum along to.
    std::vector<std::vector<int>> phrases;
    for (int p = 0; p < 2; ++p) {
        std::vector<int> notes;
        for (int b = 0; b < 2; ++b) {
            // The 6 must match the number of entries in kRhythms, and each entry needs eight
            // characters because the loop below reads them all.
            const char* rhythm = kRhythms[rnd.below(6)];
            const Chord& c = prog[(p * 2 + b) % 4];
            int pitch = pentatonicNear(chordTone(c, rnd));
            for (int i = 0; i < 8; ++i) {
                if (rhythm[i] != 'x') {
                    // Each bar adds exactly eight entries, one per eighth note: a pitch above the
                    // key, -1 for a hold or -2 for a rest. Playback relies on that to find a bar
                    // by offset.
                    notes.push_back(rhythm[i] == '-' ? -1 : -2);
                    continue;
                }
                // Notes on beats 1 and 3 are drawn afresh from the chord, an octave up if the tune
                // was already high. Other notes move one pentatonic step: 4 + 2 = 6 snaps to 7.
                if (i % 4 == 0) pitch = pentatonicNear(chordTone(c, rnd) + (pitch > 9 ? 12 : 0));
                else pitch = pentatonicNear(pitch + (rnd.below(2) ? 2 : -2));
                // Keeps the tune within -3 to 16. From 16, a step up gives 18, snaps to 19 and
                // folds down to 7.
                if (pitch > 16) pitch -= 12;
                if (pitch < -3) pitch += 12;
                notes.push_back(pitch);
            }
        }
        phrases.push_back(notes);
    }
    // Indexes phrases, two bars per entry, repeating every eight bars. In the default 12 bars,
    // bars 4 and 5 (from zero) play phrase 1 and the others before the closing bar play phrase 0.
    const int order[] = {0, 0, 1, 0};

    for (int barIndex = 0; barIndex < s.bars; ++barIndex) {
        const bool last = barIndex == s.bars - 1;
        const double t0 = barIndex * bar;
        const Chord& c = prog[barIndex % 4];
        const int root = s.key + c.root;
        const int third = c.minor ? 3 : 4;

        // Bass on beats 1 and 3.
        bass.tone(t0, 1.6 * beat, midiHz(root - 24), 0.5, Timbre::Pluck);
        bass.tone(t0 + 2 * beat, 1.6 * beat, midiHz(root - 24 + 7), 0.45, Timbre::Pluck);

        // Broken chord in eighths, an octave below the tune.
        const int arp[] = {0, 7, third + 12, 7};
        for (int i = 0; i < 8; ++i)
            harmony.tone(t0 + i * eighth, eighth * 0.9, midiHz(root - 12 + arp[i % 4]), 0.16,
                         Timbre::Pluck);

        // Soft kick on 1 and 3, shaker on the off-beats.
        for (int b = 0; b < 4; ++b) {
            if (b % 2 == 0) drums.kick(t0 + b * beat, 0.45);
            drums.shaker(t0 + b * beat + eighth, 0.10, rnd);
        }

        // The tune: phrase bars; the last bar rests on the key note and climbs back into the
        // first, so the loop comes round without a pause.
        if (last) {
            lead.tone(t0, 2 * beat, midiHz(s.key + 12), 0.32, s.lead);
            lead.tone(t0 + 2.5 * beat, eighth * 0.85, midiHz(s.key + 12 + 4), 0.26, s.lead);
            lead.tone(t0 + 3 * beat, eighth * 0.85, midiHz(s.key + 12 + 7), 0.26, s.lead);
            lead.tone(t0 + 3.5 * beat, eighth * 0.85, midiHz(s.key + 12 + 9), 0.26, s.lead);
            // Bass, chords and drums have already been placed for this bar; only the phrase is
            // skipped.
            continue;
        }
        const auto& phrase = phrases[order[(barIndex / 2) % 4]];
        for (int i = 0; i < 8; ++i) {
            const int note = phrase[(barIndex % 2) * 8 + i];
            if (note < 0) continue;
            // Holds lengthen the note up to the bar's end at most. In "x--.x.x." the first note
            // gets len 3, which at 120 bpm sounds for 3 * 0.25 * 0.85 = 0.6375 seconds before its
            // release.
            int len = 1;
            while (i + len < 8 && phrase[(barIndex % 2) * 8 + i + len] == -1) ++len;
            lead.tone(t0 + i * eighth, len * eighth * 0.85, midiHz(s.key + 12 + note), 0.3, s.lead);
        }
    }

    out.rate = kRate;
    out.samples.assign(length, 0.0f);
    // At 240 bpm the last broken-chord note runs about 0.03 seconds past the end and lands on the
    // loop's opening samples. The modulo also covers loops shorter than the ring: two bars at that
    // tempo are 88200 samples against 132300. The sum is not rescaled, so the amplitudes passed
    // above set the mix.
    for (std::size_t i = 0; i < length + ringing; ++i)
        out.samples[i % length] += lead.samples()[i] + harmony.samples()[i] + bass.samples()[i] +
                                   drums.samples()[i];
    return true;
}

}  // namespace soundgen
