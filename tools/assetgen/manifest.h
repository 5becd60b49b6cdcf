// Reading the picture and sheet manifests and the catalogue of sheet descriptions.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace assetgen {

// key=value pairs of a manifest line's parameter column.
class Params {
public:
    Params() = default;
    explicit Params(const std::string& text);

    std::string text(const std::string& key, const std::string& fallback = "") const;
    int number(const std::string& key, int fallback = 0) const;
    std::optional<double> decimal(const std::string& key) const;  // nothing when absent or not a number
    std::vector<int> numbers(const std::string& key) const;  // "1,2,3"
    bool has(const std::string& key) const { return values_.count(key) != 0; }

private:
    std::map<std::string, std::string> values_;
};

// The largest scale a picture or sheet is drawn at in the 1024 x 600 window ("drawn=" in
// its parameters, 1 when absent): it is generated at that size, so nothing decodes bigger
// than it shows. The code that draws keeps stating the full size.
double drawnScale(const Params& params);
// round(size x scale), at least one pixel.
int drawnPixels(int size, double scale);

struct PictureEntry {
    std::string name;
    std::string kind;
    int width = 0;  // the stated size, in layout units: what the drawing code is given
    int height = 0;
    Params params;
    std::string depicts;
    std::string line;  // the whole line, for the stamp
    double drawn = 1;
    int pixelWidth() const { return drawnPixels(width, drawn); }
    int pixelHeight() const { return drawnPixels(height, drawn); }
};

struct SheetEntry {
    std::string description;
    std::string figure;
    Params params;
    std::string depicts;
    std::string line;
    double drawn = 1;  // the sheet's pixel density: frame pixels per layout unit
};

// One row of sheets/catalogue.tsv.
struct SheetDescription {
    std::string name;
    std::string set;
    int frames = 0;
    int sourceW = 0;
    int sourceH = 0;
    int rectX = 0, rectY = 0, rectW = 0, rectH = 0;
    std::string line;
};

// Each reader reports bad lines on stderr, skips them and keeps the rest.
std::vector<PictureEntry> readPictures(const std::string& path);
std::vector<SheetEntry> readSheets(const std::string& path);
std::vector<SheetDescription> readCatalogue(const std::string& path);

// category -> words in list order, from the app's word list (category<TAB>word).
std::map<int, std::vector<std::string>> readWords(const std::string& path);

// One peg of a gear machine layout: where it stands and which wheel belongs to it.
struct MachinePeg {
    double x = 0, y = 0;
    int type = 1;  // wheel picture 1 to 11; 1 to 3 are the small gears
};
// layout -> its pegs in peg order, from game 5's layout table (the one the game is built with).
std::map<int, std::vector<MachinePeg>> readLayouts(const std::string& path);

// The settings screen's checkbox grid of one word category, in screen units.
struct WordGrid {
    std::vector<double> columns;  // x of each column's checkboxes
    double firstY = 0, pitch = 0;
    int rows = 0;
    double scale = 1;  // the checkboxes' scale
};
// category -> its grid, from the settings screen's grid table (the one the app is built with).
std::map<int, WordGrid> readGrids(const std::string& path);

std::optional<std::string> readWholeFile(const std::string& path);

}  // namespace assetgen
