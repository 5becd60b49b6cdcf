/*
 * Turns tab-separated tables into typed records. One shared loop opens a file, filters out the
 * lines that hold no data and hands the rest, with their line numbers, to a callback supplied by
 * the reader. The callback splits the line into columns, checks them, and either stores a record
 * or complains and returns. A column of key=value settings becomes a Params, from which pictures
 * and sheets then take their drawn scale. A table that cannot be opened comes back as an empty
 * container, just like one with no data lines.
 */
#include "manifest.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

namespace assetgen {

namespace {

// Keeps empty fields, because the readers address columns by position. An empty text gives no
// parts at all, not one empty part.
std::vector<std::string> splitOn(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, sep)) parts.push_back(part);
    // getline yields nothing after a final separator, so the last empty field is added here:
    // "a,b," gives "a", "b" and "".
    if (!text.empty() && text.back() == sep) parts.emplace_back();
    return parts;
}

// Accepts a string only if the whole of it is one int: "12" passes, while "", "12px", " 12", "+12"
// and a value too big for int give nothing.
std::optional<int> toInt(const std::string& s) {
    int v = 0;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, v);
    if (ec != std::errc() || p != end) return std::nullopt;
    return v;
}

// Data lines of a TSV file: no comments, no header, no blank lines, CR stripped.
template <typename OnLine>
void forEachDataLine(const std::string& path, const std::string& header, OnLine onLine) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "assetgen: cannot read " << path << "\n";
        return;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before any filtering, so messages carry the line's real place in the file.
        ++number;
        // The CR goes first, so that a blank line with a Windows ending counts as empty.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The header is matched as a prefix on any line, not just the first. The callers' headers
        // end in a tab, so a first column such as "names" is still data.
        if (line.empty() || line[0] == '#' || line.rfind(header, 0) == 0) continue;
        onLine(line, number);
    }
}

// Returns void, which lets a callback report and leave the line in one return statement.
void complain(const std::string& path, int number, const std::string& why) {
    std::cerr << "assetgen: " << path << ":" << number << ": " << why << ", line skipped\n";
}

}  // namespace

Params::Params(const std::string& text) {
    for (const auto& pair : splitOn(text, ';')) {
        auto eq = pair.find('=');
        // The split is at the first "=", so "a=b=c" stores "b=c" under "a". Spaces are kept, and a
        // repeated key keeps its last value.
        if (eq == std::string::npos || eq == 0) continue;
        values_[pair.substr(0, eq)] = pair.substr(eq + 1);
    }
}

std::string Params::text(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

int Params::number(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // An unreadable number falls back just like a missing key; has() tells the two apart.
    return toInt(it->second).value_or(fallback);
}

std::optional<double> Params::decimal(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    double v = 0;
    const std::string& s = it->second;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

// "drawn=0.5" gives 0.5, while "drawn=2", "drawn=0" and "drawn=half" all give 0, which no accepted
// setting can produce.
double drawnScale(const Params& params) {
    if (!params.has("drawn")) return 1;
    const auto v = params.decimal("drawn");
    return v && *v > 0 && *v <= 1 ? *v : 0;  // 0: refused by the readers
}

// lround takes halves away from zero: 101 at 0.5 is 50.5 and becomes 51. A side of 3 at 0.1 rounds
// to 0 and is raised to 1.
int drawnPixels(int size, double scale) { return std::max(1, static_cast<int>(std::lround(size * scale))); }

std::vector<int> Params::numbers(const std::string& key) const {
    std::vector<int> out;
    for (const auto& p : splitOn(text(key), ',')) {
        // Items that are not ints are dropped and later ones move up: "1,x,3" gives 1 and 3.
        if (auto v = toInt(p)) out.push_back(*v);
    }
    return out;
}

std::vector<PictureEntry> readPictures(const std::string& path) {
    std::vector<PictureEntry> out;
    forEachDataLine(path, "name\t", [&](const std::string& line, int number) {
        auto f = splitOn(line, '\t');
        if (f.size() < 5) return complain(path, number, "fewer than 5 columns");
        auto w = toInt(f[2]);
        auto h = toInt(f[3]);
        // The limit applies to the stated size, before the drawn scale.
        if (!w || !h || *w <= 0 || *h <= 0 || *w > 8192 || *h > 8192)
            return complain(path, number, "bad size");
        // The values fill the struct by position, so they must follow its field order. The scale
        // comes last because it is read from the parsed params.
        PictureEntry e{f[0], f[1], *w, *h, Params(f[4]), f.size() > 5 ? f[5] : "", line};
        e.drawn = drawnScale(e.params);
        if (e.drawn <= 0) return complain(path, number, "drawn scale is not above 0 and at most 1");
        out.push_back(std::move(e));
    });
    return out;
}

std::vector<SheetEntry> readSheets(const std::string& path) {
    std::vector<SheetEntry> out;
    forEachDataLine(path, "description\t", [&](const std::string& line, int number) {
        auto f = splitOn(line, '\t');
        if (f.size() < 3) return complain(path, number, "fewer than 3 columns");
        SheetEntry e{f[0], f[1], Params(f[2]), f.size() > 3 ? f[3] : "", line};
        e.drawn = drawnScale(e.params);
        if (e.drawn <= 0) return complain(path, number, "drawn scale is not above 0 and at most 1");
        out.push_back(std::move(e));
    });
    return out;
}

std::vector<SheetDescription> readCatalogue(const std::string& path) {
    std::vector<SheetDescription> out;
    forEachDataLine(path, "description\t", [&](const std::string& line, int number) {
        auto f = splitOn(line, '\t');
        if (f.size() < 13) return complain(path, number, "fewer than 13 columns");
        std::vector<int> v;
        // Zero-based columns, in the order they land in v: frames, source width and height, then
        // the rectangle. The message adds 1, so index 7 is reported as column 8.
        for (int i : {2, 7, 8, 9, 10, 11, 12}) {
            auto n = toInt(f[static_cast<size_t>(i)]);
            if (!n) return complain(path, number, "bad number in column " + std::to_string(i + 1));
            v.push_back(*n);
        }
        if (v[0] <= 0 || v[1] <= 0 || v[2] <= 0) return complain(path, number, "bad frame size");
        out.push_back({f[0], f[1], v[0], v[1], v[2], v[3], v[4], v[5], v[6], line});
    });
    return out;
}

std::map<int, std::vector<std::string>> readWords(const std::string& path) {
    std::map<int, std::vector<std::string>> out;
    forEachDataLine(path, "category\t", [&](const std::string& line, int number) {
        auto f = splitOn(line, '\t');
        // A wrong column count and a bad category both end up as an empty k, so one check covers
        // them.
        auto k = f.size() == 2 ? toInt(f[0]) : std::nullopt;
        if (!k) return complain(path, number, "expected category<TAB>word");
        out[*k].push_back(f[1]);
    });
    return out;
}

std::map<int, std::vector<MachinePeg>> readLayouts(const std::string& path) {
    std::map<int, std::vector<MachinePeg>> out;
    forEachDataLine(path, "layout\t", [&](const std::string& line, int number) {
        auto f = splitOn(line, '\t');
        if (f.size() != 9) return complain(path, number, "expected 9 columns");
        auto layout = toInt(f[0]), x = toInt(f[2]), y = toInt(f[3]), type = toInt(f[6]);
        if (!layout || !x || !y || !type) return complain(path, number, "bad number");
        // Pegs are appended as they are read, so the order of a layout's lines in the file is its
        // peg order.
        out[*layout].push_back({double(*x), double(*y), *type});
    });
    return out;
}

std::map<int, WordGrid> readGrids(const std::string& path) {
    std::map<int, WordGrid> out;
    forEachDataLine(path, "category\t", [&](const std::string& line, int number) {
        auto f = splitOn(line, '\t');
        if (f.size() != 6) return complain(path, number, "expected 6 columns");
        WordGrid g;
        for (const auto& c : splitOn(f[1], ',')) {
            auto x = toInt(c);
            // This leaves the callback, not just the loop: one bad x drops the whole grid, which
            // is stored only at the end.
            if (!x) return complain(path, number, "bad column x");
            g.columns.push_back(*x);
        }
        auto category = toInt(f[0]), firstY = toInt(f[2]), pitch = toInt(f[3]), rows = toInt(f[4]);
        if (!category || !firstY || !pitch || !rows || *rows < 1 || g.columns.empty())
            return complain(path, number, "bad number");
        g.firstY = *firstY;
        g.pitch = *pitch;
        g.rows = *rows;
        // stod throws on text that is no number or is out of range; catching it here lets the
        // remaining lines be read.
        try {
            g.scale = std::stod(f[5]);
        } catch (...) {
            return complain(path, number, "bad scale");
        }
        // A repeated category replaces the earlier grid, whereas words and pegs accumulate.
        out[*category] = g;
    });
    return out;
}

// Binary mode returns the bytes without newline translation. A file that cannot be opened gives
// nothing, while an empty one gives an empty string.
std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace assetgen
