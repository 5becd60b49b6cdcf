/*
 * Gives the picture tests their file access: paths into the source and build trees, tab-separated
 * tables, image headers, decoded pixels and a shell runner. The manifest and catalogue are read
 * from the source tree through one table reader, while frame records come from the build's assets
 * folder through their own stricter parser. Nothing is cached, so each call reads its file again.
 * Unreadable input comes back as an empty optional or an empty list, which callers must check
 * before indexing.
 */
#include "pictures_support.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/file_bytes.h"
#include "support/run_program.h"

namespace wordnauts::pictures_test {

std::string sourcePath(const std::string& relative) { return std::string(WORDNAUTS_SOURCE_DIR) + "/" + relative; }
std::string assetPath(const std::string& name) { return std::string(WORDNAUTS_BINARY_DIR) + "/assets/" + name; }
std::string assetgenPath() { return std::string(WORDNAUTS_BINARY_DIR) + "/tools/assetgen/assetgen"; }

std::vector<std::vector<std::string>> readTsv(const std::string& path, const std::string& header) {
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // The header is matched as a prefix, so callers pass just its first column name with the
        // tab.
        if (line.empty() || line[0] == '#' || line.rfind(header, 0) == 0) continue;
        std::vector<std::string> cols;
        std::string col;
        // An empty column between tabs is kept, but one after a trailing tab is not pushed, so
        // such a row is one column shorter.
        std::istringstream s(line);
        while (std::getline(s, col, '\t')) cols.push_back(col);
        rows.push_back(cols);
    }
    return rows;
}

namespace {
// Going through unsigned char stops bytes of 0x80 and above from turning negative where char is
// signed. The caller must make sure that i + 1 is inside the string.
int be16(const std::string& b, size_t i) {
    return (static_cast<unsigned char>(b[i]) << 8) | static_cast<unsigned char>(b[i + 1]);
}
}  // namespace

std::optional<Size> pngSize(const std::string& path) {
    const std::string b = testing::fileBytes(path);
    // 24 bytes reach just past the width and height: 8 of signature, 4 of chunk length, 4 of chunk
    // type, then two 4-byte numbers.
    if (b.size() < 24 || b.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || b.compare(12, 4, "IHDR") != 0) return std::nullopt;
    return Size{(be16(b, 16) << 16) | be16(b, 18), (be16(b, 20) << 16) | be16(b, 22)};
}

std::optional<Size> jpegSize(const std::string& path) {
    const std::string b = testing::fileBytes(path);
    if (b.size() < 4 || static_cast<unsigned char>(b[0]) != 0xFF || static_cast<unsigned char>(b[1]) != 0xD8) return std::nullopt;
    size_t i = 2;
    while (i + 9 < b.size()) {
        if (static_cast<unsigned char>(b[i]) != 0xFF) return std::nullopt;
        const int marker = static_cast<unsigned char>(b[i + 1]);
        const int length = be16(b, i + 2);
        // C4, C8 and CC lie within the start-of-frame range but mark other segments, which carry
        // no picture size.
        const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // Height is stored before width, hence the swapped offsets.
        if (startOfFrame) return Size{be16(b, i + 7), be16(b, i + 5)};
        // The length counts its own two bytes but not the marker's two: a segment at 2 with length
        // 16 puts the next at 20.
        i += 2 + static_cast<size_t>(length);
    }
    return std::nullopt;
}

std::optional<Pixels> loadPixels(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return std::nullopt;
    // One fixed format lets every reader take alpha from the top byte, whatever the file's own
    // layout.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!s) return std::nullopt;
    Pixels p;
    p.width = s->w;
    p.height = s->h;
    p.argb.resize(static_cast<size_t>(s->w) * static_cast<size_t>(s->h));
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch, since a surface row may be padded beyond its pixels.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
        std::copy(row, row + s->w, p.argb.begin() + static_cast<std::ptrdiff_t>(y) * s->w);
    }
    SDL_FreeSurface(s);
    return p;
}

double meanDifference(const Pixels& a, const Pixels& b) {
    const int w = std::min(a.width, b.width), h = std::min(a.height, b.height);
    if (w <= 0 || h <= 0) return 0;
    double sum = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = a.at(x, y), q = b.at(x, y);
            for (int shift : {0, 8, 16, 24}) {
                sum += std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF));
            }
        }
    }
    // Four channels per pixel: over a 2 x 1 area, a single channel off by 8 gives 8 / 8 = 1.
    return sum / (4.0 * w * h);
}

std::vector<ManifestPicture> manifestPictures() {
    std::vector<ManifestPicture> out;
    for (const auto& r : readTsv(sourcePath("assets/manifest/pictures.tsv"), "name\t")) {
        if (r.size() < 5) continue;
        out.push_back({r[0], r[1], std::atoi(r[2].c_str()), std::atoi(r[3].c_str()), r[4]});
    }
    return out;
}

bool overridden(const std::string& name) {
    std::error_code ec;
    // The error_code overload makes a missing file plain false instead of an exception.
    return std::filesystem::is_regular_file(sourcePath("assets/override/" + name), ec);
}

ManifestPicture manifestPicture(const std::string& name) {
    for (auto& p : manifestPictures()) {
        if (p.name == name) return p;
    }
    ADD_FAILURE() << name << " is not in the manifest";
    return {name, "", 0, 0, ""};
}

std::vector<CatalogueRow> catalogue() {
    std::vector<CatalogueRow> out;
    for (const auto& r : readTsv(sourcePath("sheets/catalogue.tsv"), "description\t")) {
        if (r.size() < 13) continue;
        auto n = [&](size_t i) { return std::atoi(r[i].c_str()); };
        // Columns 3 to 6 are skipped; 7 and 8 are the source size, 9 to 12 the rectangle.
        out.push_back({r[0], r[1], n(2), n(7), n(8), n(9), n(10), n(11), n(12)});
    }
    return out;
}

std::vector<FrameRow> frameRows(const std::string& description, std::string* header) {
    std::vector<FrameRow> out;
    std::ifstream in(assetPath(description + ".frames.tsv"));
    std::string line;
    if (std::getline(in, line) && header) *header = line;
    while (std::getline(in, line)) {
        FrameRow f{};
        std::istringstream s(line);
        std::string whole;
        std::getline(s, f.name, '\t');
        // This order must match the file's columns, as values are assigned by position.
        int* fields[] = {&f.offsetX, &f.offsetY, &f.regionX, &f.regionY, &f.regionW, &f.regionH, &f.sourceW, &f.sourceH, &f.trimmed};
        for (int* field : fields) {
            std::getline(s, whole, '\t');
            // Whole pixels only: anything but digits (and a leading minus) fails the row.
            char* end = nullptr;
            const long v = std::strtol(whole.c_str(), &end, 10);
            *field = (end && *end == '\0' && !whole.empty()) ? static_cast<int>(v) : -99999;
        }
        // Without this column density keeps its default of 1; text that is not a number gives -1.
        if (std::getline(s, whole, '\t')) {
            char* end = nullptr;
            const double v = std::strtod(whole.c_str(), &end);
            f.density = (end && *end == '\0' && !whole.empty()) ? v : -1;
        }
        out.push_back(f);
    }
    return out;
}

int run(const std::string& command, std::string* output) {
    std::string text;
    // Going through the shell lets a command use quoting and redirection.
    const int status = testing::runProgram({"/bin/sh", "-c", command}, text);
    if (output) *output = text;
    return status;
}

}  // namespace wordnauts::pictures_test
