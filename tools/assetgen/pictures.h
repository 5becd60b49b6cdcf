// Drawing a manifest picture: its kind picks the primitive, its parameters drive it.
#pragma once

#include "canvas.h"
#include "manifest.h"
#include "paint.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace assetgen {

struct DrawContext {
    std::map<int, std::vector<std::string>> words;  // the app's word list by category
    std::map<int, std::vector<MachinePeg>> layouts;  // game 5's layouts by number
    std::map<int, WordGrid> grids;                   // the settings checkbox grids by category
};

using DrawPicture = void (*)(Pen&, const PictureEntry&, const DrawContext&);

// kind -> primitive; unknown kinds are reported by the caller.
const std::map<std::string, DrawPicture>& pictureKinds();

// Draws the entry onto a new canvas of its size; false (with a message) for an unknown kind.
bool drawPicture(const PictureEntry& entry, const DrawContext& context, Canvas& canvas);

// Scenes: full-screen and layout-driven pictures (scenes.cpp).
void drawBackground(Pen&, const PictureEntry&, const DrawContext&);
void drawMachine(Pen&, const PictureEntry&, const DrawContext&);
void drawWordGrid(Pen&, const PictureEntry&, const DrawContext&);
void drawInfoPage(Pen&, const PictureEntry&, const DrawContext&);  // info_pages.cpp
void drawOverlay(Pen&, const PictureEntry&, const DrawContext&);
void drawDialog(Pen&, const PictureEntry&, const DrawContext&);
void drawScenery(Pen&, const PictureEntry&, const DrawContext&);
void drawRays(Pen&, const PictureEntry&, const DrawContext&);
void drawWin(Pen&, const PictureEntry&, const DrawContext&);
void drawBuilding(Pen&, const PictureEntry&, const DrawContext&);
void drawRecordsList(Pen&, const PictureEntry&, const DrawContext&);
void drawRecordsHeader(Pen&, const PictureEntry&, const DrawContext&);

// Where word n of category k is printed on its category picture, in that picture's
// pixels: the settings grid's checkbox place, moved into the picture's frame.
struct GridPlace {
    double checkboxX, checkboxY;  // top-left of the checkbox, screen units
    double scale;                 // the checkbox scale of the grid
    double nextColumnX;           // where the next column (or the picture) ends the word's room
};
// Nothing when the category has no grid.
std::optional<GridPlace> gridPlace(const DrawContext& context, int category, int n);
inline constexpr double kCategoryPictureX = 101;
inline constexpr double kCategoryPictureY = 40;
inline constexpr double kMenuScale = 0.8;

}  // namespace assetgen
