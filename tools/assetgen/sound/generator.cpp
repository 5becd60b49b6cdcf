/*
 * Turns manifest entries into finished sound files, remaking only those whose output is missing or
 * whose stamp no longer matches. Worker threads take entries from a shared counter; each entry is
 * either copied from an artist's override or built by a Job. A Job gets raw samples from a voice
 * tool, sox layers or the composer, brings them to the level for their kind, encodes them and
 * moves the result into the asset folder. The stamp is written last, after the output is in place,
 * so a failed or interrupted entry is tried again on the next run.
 */
#include "generator.h"

#include <atomic>
#include <cstdint>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "composer.h"
#include "pcm.h"
#include "spawn.h"
#include "voices.h"

namespace fs = std::filesystem;

namespace soundgen {
namespace {

// Bump whenever a change of code changes what any file sounds like.
constexpr const char* kGeneratorVersion = "sound-8";

// Loudness by kind. Speech is set by the level of what is heard (its silence does not
// count). Effects are set by how loud they seem (the loudest 400 ms, K-weighted), a little
// under speech, so a chime is not louder than a word and a low rumble is not lost. Music by
// its whole length, well under speech. Peaks are held by a limiter, music's by its gain.
enum class Measure { Active, Loudness, Whole };
struct LevelTarget {
    SoundKind kind;
    Measure measure;
    double level;  // dB of the measure: dBFS, or LUFS for Loudness
    double peakDb;
};
constexpr LevelTarget kLevels[] = {
    {SoundKind::Speech, Measure::Active, -16.0, -1.0},
    {SoundKind::Effect, Measure::Loudness, -20.0, -3.0},
    {SoundKind::Music, Measure::Whole, -30.0, -12.0},
};
// An effect may ask to sit lower ("level=-26 synth ..."), such as a hum that plays on under
// speech; never above the effects' level.
constexpr double kEffectLevelMin = -32.0;

const LevelTarget& levelFor(SoundKind kind) {
    // The table has a row for each of the three kinds, so the fallback below is reached only by a
    // kind added without a row.
    for (const auto& l : kLevels)
        if (l.kind == kind) return l;
    return kLevels[0];
}

// Splits "level=N" off the front of an effect's recipe; nullopt with `error` when bad.
std::optional<double> effectLevel(std::string& recipe, std::string& error) {
    // The effects' own target serves both as the default and as the upper bound, so changing the
    // table moves the range accepted here.
    const double normal = levelFor(SoundKind::Effect).level;
    if (recipe.rfind("level=", 0) != 0) return normal;
    const auto space = recipe.find(' ');
    // For "level=-26 synth 1 sine 440" the item is "level=-26" and the recipe becomes "synth 1
    // sine 440". The item is copied out before the recipe is cut. With no space at all the recipe
    // ends up empty.
    const std::string item = recipe.substr(0, space);
    recipe = space == std::string::npos ? std::string() : recipe.substr(space + 1);
    try {
        std::size_t used = 0;
        const double v = std::stod(item.substr(6), &used);
        // The whole text after "level=" must be a number, so "-26dB" is refused although stod
        // reads its start. Both bounds are allowed: -32 and -20 pass, -19 does not. Text that is
        // no number makes stod throw and ends in the same error.
        if (used == item.size() - 6 && v >= kEffectLevelMin && v <= normal) return v;
    } catch (const std::exception&) {
    }
    error = "\"" + item + "\" is not a level from " + std::to_string(int(kEffectLevelMin)) + " to " +
            std::to_string(int(normal)) + " LUFS";
    return std::nullopt;
}

// Sox applies format options to the file named after them, so these go directly before the output
// name. They give the 16-bit samples readWav insists on, and one common rate, without which layers
// could not be added sample by sample.
constexpr const char* kSoxPcm[] = {"-r", "44100", "-c", "1", "-b", "16", "-e", "signed-integer"};
// Same dither noise on every run, so a file is made the same each time.
constexpr const char* kSoxRepeatable = "-R";
constexpr const char* kOggSerial = "1";  // oggenc would draw a random stream serial

// Splits on whitespace alone, with no quoting, so a sox argument in a recipe cannot contain a
// space.
std::vector<std::string> splitWords(const std::string& s) {
    std::vector<std::string> out;
    std::stringstream ss(s);
    std::string w;
    while (ss >> w) out.push_back(w);
    return out;
}

// Splits at a plus sign with a space on both sides, so a plus inside a word, as in "+3", stays in
// its layer. "synth 1 sine 440 + synth 1 sine 660" gives two layers; an empty recipe gives one
// empty layer.
std::vector<std::string> effectLayers(const std::string& recipe) {
    std::vector<std::string> layers;
    std::size_t start = 0;
    while (true) {
        const auto plus = recipe.find(" + ", start);
        layers.push_back(recipe.substr(start, plus - start));
        if (plus == std::string::npos) break;
        start = plus + 3;
    }
    return layers;
}

// Makes one entry inside its own scratch folder. It keeps references to the entry and the paths,
// so both must outlive it; the caller removes the scratch folder afterwards.
class Job {
public:
    Job(const SoundEntry& entry, const GeneratorPaths& paths, fs::path scratch)
        : entry_(entry), paths_(paths), dir_(std::move(scratch)), log_(dir_ / "tools.log") {}

    // Returns an empty string on success, otherwise why it failed.
    std::string run() {
        fs::create_directories(dir_);
        std::string error;
        Pcm pcm;
        const LevelTarget& target = levelFor(entry_.kind);
        double level = target.level;
        switch (entry_.kind) {
            case SoundKind::Speech: error = speak(pcm); break;
            case SoundKind::Effect: {
                // Works on a copy because effectLevel cuts the prefix off. This happens before the
                // split into layers, so one level holds for the whole mix.
                std::string layers = entry_.recipe;
                const auto own = effectLevel(layers, error);
                if (!own) return error;
                level = *own;
                error = synthesise(layers, pcm);
                break;
            }
            case SoundKind::Music:
                if (!composeLoop(entry_.recipe, pcm, error)) return error;
                break;
        }
        if (!error.empty()) return error;
        if (pcm.samples.empty()) return "the sound came out empty";
        // Levelling comes after all mixing and fading, since those change the level. Music takes
        // the plain gain: one factor for the whole loop leaves its shape, and so the join from end
        // to start, as composed.
        switch (target.measure) {
            case Measure::Active: normaliseActive(pcm, level, target.peakDb); break;
            case Measure::Loudness: normaliseLoudness(pcm, level, target.peakDb); break;
            case Measure::Whole: normalise(pcm, level, target.peakDb); break;
        }
        const fs::path wav = dir_ / "final.wav";
        if (!writeWav(wav, pcm)) return "cannot write " + wav.string();
        return encode(wav);
    }

private:
    bool tool(const std::vector<std::string>& argv, std::string& error) {
        // Zero is success, a negative result means the tool never started, and a positive one is
        // its exit code. The end of the log goes into the message because the scratch folder is
        // deleted after the run.
        const int rc = runTool(argv, log_);
        if (rc == 0) return true;
        error = argv[0] + (rc < 0 ? " could not be started" : " failed (exit " + std::to_string(rc) + ")") +
                ": " + logTail(log_);
        return false;
    }

    std::optional<Pcm> load(const fs::path& wav, std::string& error) {
        return readWav(wav, error);
    }

    std::string speak(Pcm& pcm) {
        std::string error;
        const auto rendering = parseRendering(entry_.recipe, error);
        if (!rendering) return error;
        const fs::path text = dir_ / "text.txt", raw = dir_ / "raw.wav", clean = dir_ / "clean.wav";
        // The temporary stream closes at the end of this statement, so the text is fully on disk
        // before the voice tool reads it.
        std::ofstream(text) << entry_.text << "\n";
        if (!tool(voiceCommand(*rendering, text, raw), error)) return error;
        // Resample, trim the synthesiser's silence and leave the chosen silence at both ends.
        std::vector<std::string> sox = {"sox", kSoxRepeatable, raw.string()};
        // The format options follow the raw file's name so that they describe the output; the
        // input's format is taken from its own header.
        sox.insert(sox.end(), std::begin(kSoxPcm), std::end(kSoxPcm));
        sox.push_back(clean.string());
        // The silence effect here trims only the start, so the sound is reversed, trimmed again
        // and turned back to clear the end. The high-pass runs first, so low rumble does not pass
        // for speech at the -50 dB threshold. The padding must come last or it would be trimmed
        // too.
        for (auto a : {"highpass", "60", "silence", "1", "0.005", "-50d", "reverse", "silence", "1",
                       "0.005", "-50d", "reverse", "pad"})
            sox.emplace_back(a);
        sox.push_back(std::to_string(rendering->lead));
        sox.push_back(std::to_string(rendering->tail));
        if (!tool(sox, error)) return error;
        auto loaded = load(clean, error);
        if (!loaded) return error;
        pcm = std::move(*loaded);
        return {};
    }

    std::string synthesise(const std::string& recipe, Pcm& pcm) {
        std::string error;
        int index = 0;
        for (const auto& layer : effectLayers(recipe)) {
            const fs::path wav = dir_ / ("layer" + std::to_string(index++) + ".wav");
            std::vector<std::string> sox = {"sox", kSoxRepeatable, "-n"};
            sox.insert(sox.end(), std::begin(kSoxPcm), std::end(kSoxPcm));
            sox.push_back(wav.string());
            for (auto& w : splitWords(layer)) sox.push_back(w);
            if (!tool(sox, error)) return error;
            auto part = load(wav, error);
            if (!part) return error;
            // The mix grows to the longest layer, with zeros in the new part: layers of 1 s and 2
            // s give 2 s, the second half holding the longer one alone. Sums may pass 1.0 here,
            // which floats can hold until levelling.
            if (part->samples.size() > pcm.samples.size()) pcm.samples.resize(part->samples.size());
            for (std::size_t i = 0; i < part->samples.size(); ++i) pcm.samples[i] += part->samples[i];
        }
        // Fades the finished mix, 2 ms in and 10 ms out, so a layer that ends earlier gets no fade
        // from this step.
        softenEdges(pcm, 0.002, 0.01);
        return {};
    }

    std::string encode(const fs::path& wav) {
        const fs::path part = dir_ / "encoded";
        const std::string ext = fs::path(entry_.name).extension().string();
        std::string error;
        // A name without an extension is stored as Ogg, which players recognise by content.
        const bool ok = ext == ".mp3"
            ? tool({"lame", "--quiet", "--noreplaygain", "-b", "112", "-m", "m", wav.string(),
                    part.string()}, error)
            : tool({"oggenc", "-Q", "-q", "4", "-s", kOggSerial, "-o", part.string(), wav.string()}, error);
        if (!ok) return error;
        return install(part);
    }

    std::string install(const fs::path& file) {
        const fs::path target = paths_.out / entry_.name;
        std::error_code ec;
        // Copies beside the target first, so the rename stays within one folder and swaps the file
        // in one step. If the copy fails, the rename is skipped and an existing target is
        // untouched.
        fs::copy_file(file, target.string() + ".part", fs::copy_options::overwrite_existing, ec);
        if (!ec) fs::rename(target.string() + ".part", target, ec);
        return ec ? "cannot write " + target.string() + ": " + ec.message() : std::string();
    }

    const SoundEntry& entry_;
    const GeneratorPaths& paths_;
    // Must stay declared before log_, whose initialiser reads it; members are initialised in order
    // of declaration.
    fs::path dir_;
    fs::path log_;
};

std::string fnv1a(const std::string& s) {
    std::uint64_t h = 1469598103934665603ull;
    // Bytes are taken as unsigned, since a negative char would flip the upper bits too and make
    // the stamp of non-ASCII text depend on the platform. The multiplication wraps at 64 bits by
    // design.
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    std::ostringstream out;
    out << std::hex << h;
    return out.str();
}

// An empty path means there is no override: no folder was given, or it has no regular file of that
// name. Callers test for that.
fs::path overrideFile(const SoundEntry& e, const GeneratorPaths& paths) {
    if (paths.override.empty()) return {};
    const fs::path f = paths.override / e.name;
    std::error_code ec;
    return fs::is_regular_file(f, ec) ? f : fs::path();
}

// A missing stamp file gives an empty string, which equals no real stamp, so the entry is made.
std::string readStamp(const fs::path& file) {
    std::ifstream in(file);
    std::string s;
    std::getline(in, s);
    return s;
}

}  // namespace

std::string entryStamp(const SoundEntry& entry, const GeneratorPaths& paths) {
    std::string key = std::string(kGeneratorVersion) + "\n" + entry.line;
    // An override counts by size and modification time, not by content, so touching it causes a
    // new copy. Adding or removing one changes the key as well, which switches the entry between
    // artist's file and generated sound.
    if (const fs::path art = overrideFile(entry, paths); !art.empty()) {
        std::error_code ec;
        key += "\noverride " + std::to_string(fs::file_size(art, ec)) + " " +
               std::to_string(fs::last_write_time(art, ec).time_since_epoch().count());
    }
    return fnv1a(key);
}

GenerationReport generate(const std::vector<SoundEntry>& entries, const GeneratorPaths& paths,
                          unsigned workers) {
    GenerationReport report;
    fs::create_directories(paths.out);
    fs::create_directories(paths.stamps);
    std::atomic<std::size_t> next{0};
    std::mutex lock;

    auto work = [&] {
        // Each fetch of the counter hands out an index once, so no two workers take the same
        // entry, and a slow entry does not hold up the others.
        for (std::size_t i = next++; i < entries.size(); i = next++) {
            const SoundEntry& e = entries[i];
            const std::string stamp = entryStamp(e, paths);
            const fs::path stampFile = paths.stamps / (e.name + ".stamp");
            std::error_code ec;
            if (fs::exists(paths.out / e.name, ec) && readStamp(stampFile) == stamp) {
                std::lock_guard g(lock);
                ++report.upToDate;
                continue;
            }
            std::string error;
            if (const fs::path art = overrideFile(e, paths); !art.empty()) {
                // Renamed onto the target: a game running meanwhile never reads half a file.
                const fs::path part = paths.out / (e.name + ".part");
                fs::copy_file(art, part, fs::copy_options::overwrite_existing, ec);
                if (!ec) fs::rename(part, paths.out / e.name, ec);
                if (ec) error = "cannot copy " + art.string() + ": " + ec.message();
            } else {
                // The index in the folder name keeps parallel jobs from overwriting each other's
                // layers and logs.
                const fs::path scratch = paths.stamps / "work" / std::to_string(i);
                error = Job(e, paths, scratch).run();
                fs::remove_all(scratch, ec);
            }
            // On failure the old stamp stays as it was, and the entry is tried again because its
            // stamp still differs or its file is still missing.
            if (error.empty()) std::ofstream(stampFile) << stamp << "\n";
            std::lock_guard g(lock);
            if (error.empty()) ++report.made;
            else report.failures.push_back(e.name + ": " + error);
        }
    };
    std::vector<std::jthread> pool;
    // Zero workers still gives one thread, so the entries are always processed.
    for (unsigned w = 0; w < std::max(1u, workers); ++w) pool.emplace_back(work);
    // Destroying the jthreads joins them. This has to happen before the return, since the workers
    // write to the local report.
    pool.clear();
    return report;
}

}  // namespace soundgen
