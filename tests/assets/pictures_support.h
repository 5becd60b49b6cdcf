// Helpers of the picture tests: the manifests, the checklist, and generated pictures read
// back from the assets folder.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace wordnauts::pictures_test {

std::string sourcePath(const std::string& relative);
std::string assetPath(const std::string& name);
std::string assetgenPath();

// Rows of a TSV file split into columns; lines starting with '#' and the header are left out.
std::vector<std::vector<std::string>> readTsv(const std::string& path, const std::string& header);

struct Size {
    int width = 0, height = 0;
    bool operator==(const Size&) const = default;
};
// The pixel size written in a PNG or JPEG file's header; nothing when it is neither.
std::optional<Size> pngSize(const std::string& path);
std::optional<Size> jpegSize(const std::string& path);

// A decoded picture, one ARGB word per pixel.
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb;
    std::uint32_t at(int x, int y) const { return argb[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
    int alpha(int x, int y) const { return static_cast<int>(at(x, y) >> 24); }
};
std::optional<Pixels> loadPixels(const std::string& path);

// Mean absolute difference per channel (0..255) of two pictures, compared over the
// smaller one's area.
double meanDifference(const Pixels& a, const Pixels& b);

struct ManifestPicture {
    std::string name, kind;
    int width = 0, height = 0;
    std::string params;
};
std::vector<ManifestPicture> manifestPictures();
// Whether an artist's file in assets/override/ replaces the generated one (taken as it is,
// at any size).
bool overridden(const std::string& name);
// One picture's manifest entry; a failed expectation and a zero size when it has none.
ManifestPicture manifestPicture(const std::string& name);

struct CatalogueRow {
    std::string name, set;
    int frames = 0, sourceW = 0, sourceH = 0, rectX = 0, rectY = 0, rectW = 0, rectH = 0;
};
std::vector<CatalogueRow> catalogue();

struct FrameRow {
    std::string name;
    int offsetX, offsetY, regionX, regionY, regionW, regionH, sourceW, sourceH, trimmed;
    double density = 1;  // sheet pixels per layout unit; 1 when the file has no density column
};
// The frame records beside a sheet; the header line is returned apart.
std::vector<FrameRow> frameRows(const std::string& description, std::string* header = nullptr);

// Runs a command, returns its exit status and fills its combined output.
int run(const std::string& command, std::string* output);

}  // namespace wordnauts::pictures_test
