// Makes the game's speech, effects and music from assets/manifest/sounds.tsv.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>

#include "generator.h"
#include "manifest.h"
#include "spawn.h"
#include "voices.h"

namespace fs = std::filesystem;
using namespace soundgen;

namespace {

constexpr const char* kUsage =
    "usage: assetgen_sound --manifest sounds.tsv --words words.tsv --out DIR --stamps DIR\n"
    "                      [--override DIR] [--jobs N] [--done FILE]\n"
    "       assetgen_sound --trial RECIPE --words words.tsv --out DIR [--jobs N]\n"
    "  --trial speaks every word of the list with RECIPE (a voice and its settings, as in\n"
    "  sounds.tsv) into DIR/<word>.mp3\n";

// Option values by flag name. A missing option and an empty value look alike to callers, since
// get() returns an empty string for both.
struct Options {
    std::map<std::string, std::string> values;
    bool ok = true;
    std::string get(const std::string& k) const {
        auto it = values.find(k);
        return it == values.end() ? std::string() : it->second;
    }
};

// Every option takes a value, so a known flag at the end of the line is an error as well. A
// repeated option keeps its last value.
Options parseArgs(int argc, char** argv) {
    static const std::set<std::string> known = {"--manifest", "--words", "--out",  "--stamps",
                                                "--override", "--jobs",  "--done", "--trial"};
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (!known.count(a) || i + 1 >= argc) {
            std::fprintf(stderr, "assetgen_sound: unknown or incomplete option \"%s\"\n", a.c_str());
            o.ok = false;
            return o;
        }
        o.values[a] = argv[++i];
    }
    return o;
}

unsigned workerCount(const std::string& flag) {
    // hardware_concurrency() may return 0 when the count is unknown; the maximum keeps at least
    // one worker.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    if (flag.empty()) return cores;
    try {
        // Values such as "0" or "300" fall through to the warning below, as does text that makes
        // stoi throw. A bad count slows or speeds the run but does not stop it.
        const int n = std::stoi(flag);
        if (n >= 1 && n <= 256) return static_cast<unsigned>(n);
    } catch (const std::exception&) {
    }
    std::fprintf(stderr, "assetgen_sound: bad --jobs \"%s\", using %u\n", flag.c_str(), cores);
    return cores;
}

// Names the programs that are missing, so the fix is an install rather than a hunt.
bool toolsPresent(const std::vector<SoundEntry>& entries) {
    std::set<std::string> needed = {"sox"};
    for (const auto& e : entries) {
        needed.insert(fs::path(e.name).extension() == ".mp3" ? "lame" : "oggenc");
        // A recipe that does not parse is passed over here because Job::speak reports it later
        // under the entry's name.
        if (e.kind == SoundKind::Speech)
            if (std::string error; const auto r = parseRendering(e.recipe, error))
                needed.insert(r->voice->command.front());
    }
    bool ok = true;
    // Checks all programs before returning, so one run lists everything that has to be installed.
    for (const auto& t : needed)
        if (!toolAvailable(t)) {
            std::fprintf(stderr, "assetgen_sound: \"%s\" is not installed (scripts/install-deps.sh)\n",
                         t.c_str());
            ok = false;
        }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    const Options opt = parseArgs(argc, argv);
    const bool trial = !opt.get("--trial").empty();
    // A trial needs neither a manifest nor a stamp folder, as it builds its own entries and picks
    // its own stamp folder below.
    if (!opt.ok || opt.get("--words").empty() || opt.get("--out").empty() ||
        (!trial && (opt.get("--manifest").empty() || opt.get("--stamps").empty()))) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    std::vector<std::string> problems;
    const auto words = readWordList(opt.get("--words"), problems);
    std::vector<SoundEntry> entries;
    GeneratorPaths paths{opt.get("--out"), opt.get("--stamps"), opt.get("--override")};
    if (trial) {
        // Checking the recipe once here gives one message with the list of voices instead of the
        // same failure for every word.
        if (std::string error; !parseRendering(opt.get("--trial"), error)) {
            std::fprintf(stderr, "assetgen_sound: %s; voices:", error.c_str());
            for (const auto& v : allVoices()) std::fprintf(stderr, " %s", v.id);
            std::fputc('\n', stderr);
            return 2;
        }
        // The last value takes the place of a manifest line. entryStamp hashes it, so a changed
        // recipe makes the words again, while repeating a trial skips those already made.
        for (const auto& w : words)
            entries.push_back({w + ".mp3", SoundKind::Speech, opt.get("--trial"), w,
                               "trial\t" + opt.get("--trial") + "\t" + w});
        // Replaces any --stamps value, so trial stamps stay with the trial files and do not mix
        // with those of a normal run.
        paths.stamps = paths.out / ".stamps";
    } else {
        auto manifest = readManifest(opt.get("--manifest"), words);
        problems.insert(problems.end(), manifest.problems.begin(), manifest.problems.end());
        entries = std::move(manifest.entries);
    }
    // Problems in the lists do not stop the run: the usable entries are still made, but the exit
    // code is 1 and no done file is written.
    for (const auto& p : problems) std::fprintf(stderr, "assetgen_sound: %s\n", p.c_str());
    // Leaves before any sound is made, since a missing program would fail entry after entry.
    if (!toolsPresent(entries)) return 1;

    const unsigned workers = workerCount(opt.get("--jobs"));
    const auto start = std::chrono::steady_clock::now();
    const GenerationReport report = generate(entries, paths, workers);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    for (const auto& f : report.failures) std::fprintf(stderr, "assetgen_sound: %s\n", f.c_str());
    std::printf("assetgen_sound: %zu sounds, %d made, %d up to date, %zu failed, %.1f s on %u workers\n",
                entries.size(), report.made, report.upToDate, report.failures.size(), seconds,
                workers);
    const bool ok = report.failures.empty() && problems.empty();
    // Written only after a run without failures or problems, so its time marks the last complete
    // run. A done file from an earlier run is left alone on failure.
    if (ok && !opt.get("--done").empty()) std::ofstream(opt.get("--done")) << "ok\n";
    return ok ? 0 : 1;
}
