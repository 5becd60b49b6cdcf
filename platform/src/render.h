// Drawing primitives over SDL2's renderer, shared by every module that draws (scene, sprites,
// particles, text fields). Coordinates are layout units; the renderer maps them to the window.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/display.h"

namespace plat::internal {

// 2D affine transform: (x, y) -> (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine rotateDegrees(double deg);  // clockwise on screen (y down)
    Affine operator*(const Affine& o) const;  // this after o
    void apply(double x, double y, double& ox, double& oy) const;
    Affine inverse() const;  // identity when singular
};

// A loaded picture, shared and counted by the texture cache.
struct Texture {
    SDL_Texture* tex = nullptr;
    SDL_Surface* pixels = nullptr;  // kept for masks and hit tests
    int w = 0, h = 0;
    std::size_t bytes = 0;
    int generation = 0;  // serial of the renderer that made tex; a destroyed one took tex along
    ~Texture();
};
using TextureRef = std::shared_ptr<Texture>;

struct Renderer {
    SDL_Renderer* sdl = nullptr;
    int serial = 0;  // textures remember it
    // Layout units to output pixels (ZoomStretch: each axis on its own).
    double scaleX = 1, scaleY = 1;
    // Clip rectangle in layout units while a masked group draws; w < 0: none.
    Rect clip{0, 0, -1, -1};

    // A picture by name from the assets; null when missing (the console has said so once).
    TextureRef picture(const std::string& name);
    // Draws the sub-rectangle src (pixels of the picture) into the unit square transformed by
    // m: the square (0,0)-(1,1) maps to the destination, so m carries the size as well.
    // tint multiplies the picture's colours.
    void drawPicture(const TextureRef& t, const SDL_Rect& src, const Affine& m, double alpha,
                     Color tint = {1, 1, 1, 1});
    // Draws a whole picture at w x h layout units in local space m; a missing picture draws
    // the magenta and black placeholder at that size.
    void drawNamed(const std::string& name, double w, double h, const Affine& m, double alpha);
    void placeholder(double w, double h, const Affine& m, double alpha);
    // Filled axis-aligned (in local space) rectangle and ellipse.
    void fillRect(double x, double y, double w, double h, const Affine& m, Color c, double alpha);
    void fillEllipse(double x, double y, double w, double h, const Affine& m, Color c, double alpha);
    // One line of text with its top-left at local (0,0), at its measured size.
    void drawText(const std::string& text, Font font, double size, Color c, const Affine& m, double alpha);
};

// Draw hook for display objects whose content the core cannot draw itself (kind "sprite").
// m maps the object's content box, (0,0)-(width(),height()), to layout units; anchor maps the
// object's own origin (x, y before the reference point shift). alpha already includes parents'.
struct DrawContext {
    Affine m;
    Affine anchor;
    double alpha = 1;
};
void setKindDrawer(const std::string& kind,
                   std::function<void(Renderer&, const DisplayObject&, const DrawContext&)> fn);

// Measures a line of text in Andika / Andika Bold at size points (layout units).
void measureText(const std::string& text, Font font, double size, double& w, double& h);

}  // namespace plat::internal
