// assetgen: draws every picture and sprite sheet of the manifests into one flat folder.
//
//   assetgen --pictures P.tsv --sheets S.tsv --catalogue C.tsv --words W.tsv --layouts L.tsv
//            --grids G.tsv
//            --out DIR --stamps DIR [--override DIR] [--done FILE] [--jobs N] [--only NAME]...
#include "canvas.h"
#include "manifest.h"
#include "pictures.h"
#include "sheets.h"
#include "stamps.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

// An empty path means the option was not given, jobs 0 means one thread per core, and an empty
// only set means every asset.
struct Options {
    std::string pictures, sheets, catalogue, words, layouts, grids, out, stamps, override, done;
    unsigned jobs = 0;
    std::set<std::string> only;
};

// Each option takes exactly one value, so arguments are read in pairs. A false return makes main
// exit with 2.
bool parse(int argc, char** argv, Options& o) {
    const std::map<std::string, std::string*> paths = {
        {"--pictures", &o.pictures}, {"--sheets", &o.sheets}, {"--catalogue", &o.catalogue},
        {"--words", &o.words},       {"--layouts", &o.layouts}, {"--grids", &o.grids}, {"--out", &o.out},
        {"--stamps", &o.stamps},     {"--override", &o.override}, {"--done", &o.done},
    };
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) {
            std::cerr << "assetgen: " << flag << " needs a value\n";
            return false;
        }
        const std::string value = argv[++i];
        if (auto it = paths.find(flag); it != paths.end()) {
            *it->second = value;
        } else if (flag == "--jobs") {
            try {
                // When stoul throws, jobs keeps its value and the run goes on; a bad thread count
                // is no reason to stop a build.
                o.jobs = static_cast<unsigned>(std::stoul(value));
            } catch (...) {
                std::cerr << "assetgen: --jobs wants a number, not \"" << value << "\"; using every core\n";
            }
        } else if (flag == "--only") {
            o.only.insert(value);
        } else {
            std::cerr << "assetgen: unknown option " << flag << "\n";
            return false;
        }
    }
    if (o.pictures.empty() || o.out.empty() || o.stamps.empty()) {
        std::cerr << "assetgen: --pictures, --out and --stamps are required\n";
        return false;
    }
    return true;
}

// One asset to make. The stamp is a hash of the inputs that decide how it looks, and a changed
// stamp causes a new drawing.
struct Job {
    std::string name;  // the asset's file name, also its stamp's name
    std::string stamp;
    // Runs on a worker thread beside other jobs; false means the asset failed and gets no stamp.
    std::function<bool()> make;
    std::vector<std::string> outputs;  // every file it writes; a lost one is made again
};

// Overrides copied last time whose files are gone now must be regenerated.
void dropVanishedOverrides(const Options& o, const StampBook& book, const std::set<std::string>& current) {
    // Written at the end of the previous run, so this must be read before main rewrites it. It
    // must also come before the stamps are compared, or the artist's old copy would pass for an
    // up-to-date picture.
    const std::string list = o.stamps + "/overrides.list";
    std::ifstream in(list);
    std::string name;
    while (std::getline(in, name)) {
        if (!current.count(name)) book.forget(name);
    }
}

// Names in the override folder that match a file this run knows how to generate. Other files and
// subfolders are ignored, and no override folder gives an empty set.
std::set<std::string> overrideNames(const Options& o, const std::set<std::string>& ours) {
    std::set<std::string> names;
    std::error_code ec;
    if (o.override.empty() || !fs::is_directory(o.override, ec)) return names;
    for (const auto& f : fs::directory_iterator(o.override, ec)) {
        const std::string name = f.path().filename().string();
        if (f.is_regular_file() && ours.count(name)) names.insert(name);
    }
    return names;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) return 2;
    const auto started = std::chrono::steady_clock::now();
    std::error_code ec;
    fs::create_directories(o.out, ec);
    if (ec) {
        std::cerr << "assetgen: cannot create " << o.out << ": " << ec.message() << "\n";
        return 1;
    }
    StampBook book(o.stamps);
    const std::string version = generatorVersion();

    DrawContext context;
    std::string wordsText;
    if (!o.words.empty()) {
        context.words = readWords(o.words);
        // The parsed table is for drawing; the raw text goes into the stamps, so an edit to the
        // file redraws the pictures that depend on it.
        wordsText = readWholeFile(o.words).value_or("");
    }
    std::string layoutsText;
    if (!o.layouts.empty()) {
        context.layouts = readLayouts(o.layouts);
        layoutsText = readWholeFile(o.layouts).value_or("");
    }
    std::string gridsText;
    if (!o.grids.empty()) {
        context.grids = readGrids(o.grids);
        gridsText = readWholeFile(o.grids).value_or("");
    }
    const auto pictures = readPictures(o.pictures);
    const auto sheetEntries = o.sheets.empty() ? std::vector<SheetEntry>{} : readSheets(o.sheets);
    const auto catalogue = o.catalogue.empty() ? std::vector<SheetDescription>{} : readCatalogue(o.catalogue);
    std::map<std::string, SheetDescription> byName;
    // If a name occurs twice in the catalogue, the later row wins.
    for (const auto& d : catalogue) byName[d.name] = d;

    std::vector<Job> jobs;
    std::set<std::string> ours;
    int failures = 0;
    for (const auto& s : sheetEntries) {
        auto d = byName.find(s.description);
        if (d == byName.end()) {
            std::cerr << "assetgen: sheet " << s.description << " is not in the catalogue, skipped\n";
            // A skipped sheet counts as a failure, so the exit status is 1 and the done file is
            // not written, though the other assets are still made.
            ++failures;
            continue;
        }
        const std::string name = s.description + ".png";
        ours.insert(name);
        ours.insert(s.description + ".frames.tsv");
        // Covers the generator version, the manifest line and the catalogue row; a change in one
        // of them makes this sheet again.
        const std::string stamp = hexOf(fnv1a(version + "\n" + s.line + "\n" + d->second.line));
        // The entry and its description are captured by value, as the loop variables are gone when
        // a worker calls this. The options are captured by reference and outlive the threads,
        // which main joins.
        jobs.push_back({name, stamp, [&o, s, desc = d->second] { return generateSheet(s, desc, o.out); },
                        {name, s.description + ".frames.tsv"}});
    }
    for (const auto& p : pictures) {
        ours.insert(p.name);
        std::string input = version + "\n" + p.line;
        if (p.kind == "wordgrid") input += "\n" + wordsText + "\n" + gridsText;  // the words it prints, where
        if (p.kind == "machine") input += "\n" + layoutsText;  // the pegs it draws axles under
        // The extension picks the format: ".jpg" in lower case gives a JPEG, anything else a PNG.
        const bool jpeg = p.name.size() > 4 && p.name.substr(p.name.size() - 4) == ".jpg";
        jobs.push_back({p.name, hexOf(fnv1a(input)), [&o, &context, p, jpeg] {
                            Canvas canvas(p.pixelWidth(), p.pixelHeight());
                            // Drawn in layout units, onto the pixels it is shown at.
                            cairo_scale(canvas.cr(), static_cast<double>(canvas.width()) / p.width,
                                        static_cast<double>(canvas.height()) / p.height);
                            if (!drawPicture(p, context, canvas)) return false;
                            const std::string path = o.out + "/" + p.name;
                            return jpeg ? canvas.saveJpeg(path, 90) : canvas.savePng(path);
                        },
                        {p.name}});
    }

    const auto overrides = overrideNames(o, ours);
    dropVanishedOverrides(o, book, overrides);

    // Points into jobs, which must not grow from here on.
    std::vector<const Job*> todo;
    for (const auto& j : jobs) {
        // Matches the output file name, so a sheet is chosen with its ".png" ending.
        if (!o.only.empty() && !o.only.count(j.name)) continue;
        const bool present = std::all_of(j.outputs.begin(), j.outputs.end(),
                                         [&](const std::string& f) { return fs::exists(o.out + "/" + f); });
        if (present && book.upToDate(j.name, j.stamp)) continue;
        todo.push_back(&j);
    }

    // Cairo and fontconfig set themselves up on first use; do it once before the threads.
    {
        Canvas warm(8, 8);
        Pen(warm.cr()).text("a", 4, 4, 4, kInk);
    }
    // hardware_concurrency may return 0 when the count is unknown, hence the lower bound of one.
    const unsigned threads = std::max(1u, o.jobs ? o.jobs : std::thread::hardware_concurrency());
    std::atomic<size_t> next{0};
    std::atomic<int> failed{0};
    std::mutex log;
    std::vector<std::thread> pool;
    // No more threads than work: 8 allowed and 3 assets to make start 3. With nothing to do, one
    // thread starts and ends at once.
    for (unsigned t = 0; t < std::min<size_t>(threads, std::max<size_t>(1, todo.size())); ++t) {
        pool.emplace_back([&] {
            // The atomic increment hands each index to a single worker, so no asset is made twice.
            for (size_t i = next++; i < todo.size(); i = next++) {
                const Job& j = *todo[i];
                // The old stamp goes before drawing and the new one comes only after success. A
                // run that fails or is killed between the two therefore makes the asset again next
                // time.
                book.forget(j.name);
                if (j.make()) {
                    book.record(j.name, j.stamp);
                } else {
                    ++failed;
                    std::lock_guard<std::mutex> lock(log);
                    std::cerr << "assetgen: " << j.name << " failed\n";
                }
            }
        });
    }
    for (auto& t : pool) t.join();
    // Read after the joins, when no worker can add to it any more.
    failures += failed;

    // Artists' files win over generated ones. Copied beside the target and renamed onto it, so
    // a game running meanwhile reads the old file or the new one, never a part of one.
    for (const auto& name : overrides) {
        // Must follow the joins, or a worker could still write its generated picture over the
        // artist's file. The part file lies in the same folder, so the rename stays within one
        // file system.
        const std::string target = o.out + "/" + name, part = target + ".part";
        fs::copy_file(o.override + "/" + name, part, fs::copy_options::overwrite_existing, ec);
        if (!ec) fs::rename(part, target, ec);
        if (ec) {
            std::cerr << "assetgen: cannot copy override " << name << ": " << ec.message() << "\n";
            fs::remove(part, ec);
            ++failures;
        }
    }
    {
        // Rewritten on every run, even with no overrides, so that the next run compares against
        // the current set.
        std::ofstream list(o.stamps + "/overrides.list");
        for (const auto& name : overrides) list << name << "\n";
    }

    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "assetgen: " << todo.size() << " of " << jobs.size() << " assets made, " << overrides.size()
              << " overrides, " << failures << " failures, " << seconds << " s on " << threads << " threads\n";
    // Written only after a run without failures, so its presence or age can tell a build step that
    // the assets are complete.
    if (failures == 0 && !o.done.empty()) std::ofstream(o.done) << version << "\n";
    return failures == 0 ? 0 : 1;
}
