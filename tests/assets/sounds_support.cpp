/*
 * Turns the manifest, the word list and audio files into plain values that tests can compare. The
 * word list is read first, because the manifest's template rows are written out once for each of
 * its words. Audio goes through one shared mixer, opened on first use, and comes back as the first
 * channel's float samples together with the mixer's rate. The measurements work on those samples
 * alone and never change them. Silence gives -120 from the level measurements, so callers do not
 * meet a minus infinity.
 */
#include "sounds_support.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

namespace sounds_test {
namespace {

std::vector<std::string> tabs(const std::string& line) {
    std::vector<std::string> cols;
    std::stringstream ss(line);
    std::string c;
    while (std::getline(ss, c, '\t')) cols.push_back(c);
    return cols;
}

// Changes only the letters A to Z, so the result does not depend on the locale and other bytes
// stay as they are.
std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

// Each search starts again from the front, so the word itself must not contain "{word}", or the
// loop would not end.
std::string fill(std::string s, const std::string& word) {
    for (auto p = s.find("{word}"); p != std::string::npos; p = s.find("{word}"))
        s.replace(p, 6, word);
    return s;
}

// Opens the mixer once for the whole test run.
class Mixer {
public:
    // The local static is built at the first call and shared afterwards. If opening failed, ok()
    // stays false for the rest of the run, as nothing tries again.
    static Mixer& get() {
        static Mixer m;
        return m;
    }
    bool ok() const { return ok_; }
    int rate() const { return rate_; }
    int channels() const { return channels_; }

private:
    Mixer() {
        // The last argument 0 keeps a driver that the environment already names.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (SDL_Init(SDL_INIT_AUDIO) != 0) return;
        Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
        if (Mix_OpenAudio(44100, AUDIO_F32SYS, 1, 1024) != 0) return;
        Uint16 format = 0;
        // The device may be opened with other values than those asked for, so the real ones are
        // read back. decode() reads the buffer as floats, so another sample format leaves ok_
        // false.
        Mix_QuerySpec(&rate_, &format, &channels_);
        ok_ = format == AUDIO_F32SYS;
    }
    bool ok_ = false;
    int rate_ = 0;
    int channels_ = 0;
};

// Takes an amplitude, hence the factor 20: 0.5 gives about -6 dB. Zero has no logarithm and gets
// the floor.
double toDb(double v) { return v > 1e-9 ? 20.0 * std::log10(v) : -120.0; }

}  // namespace

std::filesystem::path sourceDir() { return WORDNAUTS_SOURCE_DIR; }
std::filesystem::path assetsDir() { return std::filesystem::path(WORDNAUTS_BINARY_DIR) / "assets"; }
std::filesystem::path generatorPath() {
    return std::filesystem::path(WORDNAUTS_BINARY_DIR) / "tools/assetgen/sound/assetgen_sound";
}

std::vector<std::string> listWords() {
    std::ifstream in(sourceDir() / "shell/data/words.tsv");
    std::vector<std::string> words;
    std::set<std::string> seen;
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        const auto cols = tabs(line);
        // Words differing only in case count as one, and the first keeps its place, so the order
        // is that of the file.
        if (cols.size() >= 2 && seen.insert(lower(cols[1])).second) words.push_back(lower(cols[1]));
    }
    return words;
}

std::vector<ManifestRow> manifestRows() {
    std::ifstream in(sourceDir() / "assets/manifest/sounds.tsv");
    const auto words = listWords();
    std::vector<ManifestRow> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto c = tabs(line);
        if (c.size() != 4) {
            // A bad line becomes a row instead of being dropped, so that a test sees it and can
            // name it.
            rows.push_back({"<malformed: " + line + ">", "", "", ""});
            continue;
        }
        if (c[1] != "word") {
            rows.push_back({c[0], c[1], c[2], c[3]});
            continue;
        }
        if (c[0].find("{word}") == std::string::npos) {
            // Looks among the rows written out so far, so a word's own row must stand below the
            // "{word}" row it replaces.
            const auto own = std::find_if(rows.begin(), rows.end(), [&](const ManifestRow& r) { return r.name == c[0]; });
            if (own == rows.end())
                rows.push_back({"<word of its own without a {word} row: " + line + ">", "", "", ""});
            else
                *own = {c[0], c[1], c[2], c[3].empty() ? own->text : c[3]};
            continue;
        }
        // With the word "big", the name "aa01_{word}.mp3" becomes "aa01_big.mp3". The text is
        // filled in the same way, while the recipe is copied as it stands.
        for (const auto& w : words) rows.push_back({fill(c[0], w), c[1], c[2], fill(c[3], w)});
    }
    return rows;
}

double Decoded::peakDb() const {
    float peak = 0.0f;
    for (float s : mono) peak = std::max(peak, std::fabs(s));
    return toDb(peak);
}

double Decoded::rmsDb() const {
    double sum = 0.0;
    for (float s : mono) sum += double(s) * s;
    return mono.empty() ? -120.0 : toDb(std::sqrt(sum / double(mono.size())));
}

double Decoded::activeLevelDb() const {
    // Half of the 20 ms surroundings: 441 samples each way at 44100 Hz, and at least one, so no
    // window is empty.
    const std::size_t n = mono.size(), half = std::max<std::size_t>(1, std::size_t(rate) / 100);
    // Running sums of the squares: the power of a window is one subtraction, so the cost does not
    // grow with its length.
    std::vector<double> sum(n + 1, 0.0);
    for (std::size_t i = 0; i < n; ++i) sum[i + 1] = sum[i] + double(mono[i]) * mono[i];
    std::vector<double> around(n);
    for (std::size_t i = 0; i < n; ++i) {
        // At the ends the window is cut short and the mean is taken over the samples it really
        // holds.
        const std::size_t from = i > half ? i - half : 0, to = std::min(n, i + half);
        around[i] = (sum[to] - sum[from]) / double(to - from);
    }
    const double loudest = n ? *std::max_element(around.begin(), around.end()) : 0.0;
    // Leaves before the division by loudest, which is zero for an empty or silent sound.
    if (loudest <= 1e-12) return -120.0;
    double heard = 0.0;
    std::size_t counted = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (10.0 * std::log10(around[i] / loudest) >= -25.0) {
            heard += double(mono[i]) * mono[i];
            ++counted;
        }
    // The loudest place is 0 dB from itself and passes the test above, so counted is at least 1
    // here.
    return 10.0 * std::log10(std::max(heard / double(counted), 1e-12));
}

double Decoded::audibleSeconds() const {
    const auto heard = [](float s) { return std::fabs(s) >= 0.01f; };
    const auto first = std::find_if(mono.begin(), mono.end(), heard);
    if (first == mono.end() || !rate) return 0.0;
    const auto last = std::find_if(mono.rbegin(), mono.rend(), heard);
    // base() of the reverse iterator points one past the last heard sample, so both ends count: a
    // single heard sample at 44100 Hz lasts 1/44100 s.
    return double(std::distance(first, last.base())) / rate;
}

double Decoded::onsetSeconds() const {
    const std::size_t frame = std::max<std::size_t>(1, std::size_t(rate) / 200);
    std::vector<double> power;
    for (std::size_t from = 0; from < mono.size(); from += frame) {
        double sum = 0.0;
        const std::size_t to = std::min(mono.size(), from + frame);
        for (std::size_t i = from; i < to; ++i) sum += double(mono[i]) * mono[i];
        // A last frame cut short is still divided by the full frame length, so its missing part
        // counts as silence.
        power.push_back(sum / double(frame));
    }
    const double loudest = power.empty() ? 0.0 : *std::max_element(power.begin(), power.end());
    // A silent sound never starts, so its onset is put at its end.
    if (loudest <= 0.0) return seconds();
    // These are powers, so 45 dB down is a factor of 10 to the -4.5.
    const double gate = loudest * std::pow(10.0, -4.5);
    const auto first = std::find_if(power.begin(), power.end(), [&](double p) { return p >= gate; });
    return double(std::distance(power.begin(), first) * frame) / rate;
}

namespace {

// One second-order section, direct form I.
struct Section {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

}  // namespace

double Decoded::loudestLufs() const {
    if (!rate || mono.empty()) return -120.0;
    // The K-weighting's high shelf and high-pass, by the bilinear transform at this rate.
    const double pi = 3.14159265358979323846;
    double k = std::tan(pi * 1681.974450955533 / rate), q = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20.0), vb = std::pow(vh, 0.4996667741545416);
    double d = 1.0 + k / q + k * k;
    Section shelf{(vh + vb * k / q + k * k) / d, 2.0 * (k * k - vh) / d, (vh - vb * k / q + k * k) / d,
                  2.0 * (k * k - 1.0) / d, (1.0 - k / q + k * k) / d};
    k = std::tan(pi * 38.13547087602444 / rate);
    q = 0.5003270373238773;
    d = 1.0 + k / q + k * k;
    Section highPass{1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / d, (1.0 - k / q + k * k) / d};
    std::vector<double> sum(mono.size() + 1, 0.0);
    for (std::size_t i = 0; i < mono.size(); ++i) {
        // The shelf's output feeds the high-pass, and the squares of the result are summed as in
        // activeLevelDb().
        const double y = highPass(shelf(mono[i]));
        sum[i + 1] = sum[i] + y * y;
    }
    // Windows reaching past either end count silence there.
    const std::size_t window = std::size_t(0.4 * rate);
    double loudest = 0.0;
    // The window slides by one sample, from holding only the first to holding only the last, so a
    // sound shorter than 400 ms is also met whole.
    for (std::size_t end = 1; end <= mono.size() + window - 1; ++end) {
        const std::size_t to = std::min(end, mono.size()), from = end > window ? end - window : 0;
        if (from < to) loudest = std::max(loudest, sum[to] - sum[from]);
    }
    // Always divided by the full window: a steady sound of 100 ms fills a quarter of it and comes
    // out about 6 dB lower than one of 400 ms.
    const double power = loudest / double(window);
    return power > 1e-15 ? -0.691 + 10.0 * std::log10(power) : -120.0;
}

std::optional<Decoded> decode(const std::filesystem::path& file) {
    Mixer& mixer = Mixer::get();
    if (!mixer.ok()) return std::nullopt;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) return std::nullopt;
    Decoded d;
    d.rate = mixer.rate();
    // alen counts bytes: 8000 bytes of two-channel floats are 8000 / (4 * 2) = 1000 frames.
    const std::size_t frames = chunk->alen / (sizeof(float) * std::size_t(mixer.channels()));
    d.mono.resize(frames);
    const auto* samples = reinterpret_cast<const float*>(chunk->abuf);
    for (std::size_t i = 0; i < frames; ++i) d.mono[i] = samples[i * std::size_t(mixer.channels())];
    // The samples have been copied into d, so the result does not depend on the chunk.
    Mix_FreeChunk(chunk);
    return d;
}

}  // namespace sounds_test
