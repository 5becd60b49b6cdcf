// Drawing primitives over SDL2's renderer, shared by every module that draws (scene, sprites,
// particles, text fields). Coordinates are layout units; the renderer maps them to the window.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"
#include "soft_blit.h"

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

// Which pixels of a picture have any opacity, one bit each (masks and hit tests).
struct AlphaMap {
    int w = 0, h = 0;
    std::vector<std::uint8_t> bits;
    bool at(int x, int y) const {
        const std::size_t i = std::size_t(y) * std::size_t(w) + std::size_t(x);
        return (bits[i >> 3] >> (i & 7)) & 1;
    }
};

// A loaded picture, shared and counted by the texture cache, with one copy of its pixels: on
// a software output its own (pixels, or packed: only those of its visible runs), read in
// place; otherwise SDL's texture. On a software output SDL gets a texture of it only when SDL
// must draw it (inside a mask's layer, a skewed copy). The alpha map is made from the file
// when a mask or hit test first needs it.
struct Texture {
    SDL_Texture* tex = nullptr;
    SDL_Surface* pixels = nullptr;       // its memory only: the bytes are in format
    std::vector<std::uint32_t> packed;   // the pixels of runs, one run after another
    bool ready() const { return tex || pixels || !packed.empty(); }
    int w = 0, h = 0;
    std::size_t bytes = 0;
    int generation = 0;  // serial of the renderer that made tex; a destroyed one took tex along
    std::uint64_t id = 0;  // one per texture made in the process: frames compare drawing by it
    bool opaque = false;   // every pixel fully opaque: a copy needs no blending
    bool decoding = false; // a worker thread is decoding it; tex comes when it is done
    std::string path;      // the file, for the alpha map
    std::shared_ptr<const AlphaMap> alpha;
    Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
    bool readable = false;  // its pixels can be read in place (software drawing)
    // Its pixels for softBlit; false when there are none of its own (nor a texture to lock).
    bool view(PixelView& out) const;
    // How far from the picture's centre its farthest visible pixel lies, in pixels: a turned
    // copy skips what lies beyond. Negative: not known.
    double contentRadius = -1;
    PixelRuns runs;  // its rows' visible runs (software drawing)
    ~Texture();
};
using TextureRef = std::shared_ptr<Texture>;

// The picture's alpha map, made on first use; null when the file cannot be read.
const AlphaMap* alphaMap(const TextureRef& t);

// One drawing call of a frame, recorded so that a frame can compare itself with the last one
// and redraw only the rectangles where they differ.
struct DrawCommand {
    // Warp: a picture drawn by softBlit onto a software output (by SDL inside a mask's layer).
    enum class Op : std::uint8_t { Copy, CopyEx, Geometry, Masked, Warp };
    Op op = Op::Copy;
    TextureRef texture;  // Copy, CopyEx and textured Geometry; held for the frame only
    SDL_Rect src{};
    SDL_FRect dst{};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color mod{255, 255, 255, 255};
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    std::size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    const Group* group = nullptr;  // Masked: drawn again through its layer
    double m[6] = {1, 0, 0, 1, 0, 0};  // Masked: the group's map; Warp: unit square to output
    double alpha = 1;
    std::uint64_t key = 0;    // who drew it: the object and the call's place among its calls
    std::uint64_t state = 0;  // everything that decides its pixels
    SDL_Rect bounds{};        // output pixels it may change
    // false: drawn through a clip that cuts it, its pixels differ from an uncut draw (SDL's
    // software scaling), so a redrawn rectangle must hold all of it.
    bool clipExact = true;
};

struct DisplayList {
    std::vector<DrawCommand> commands;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

// What a frame drew, kept to find what the next one changes.
struct DrawnCommand {
    std::uint64_t key = 0, state = 0;
    SDL_Rect bounds{};
};

struct Renderer {
    SDL_Renderer* sdl = nullptr;
    int serial = 0;  // textures remember it
    // Layout units to output pixels (ZoomStretch: each axis on its own).
    double scaleX = 1, scaleY = 1;
    // Clip rectangle in layout units while a masked group draws; w < 0: none.
    Rect clip{0, 0, -1, -1};
    // The output keeps its pixels from frame to frame (software targets), so a frame may
    // redraw only what changed; otherwise a changed frame is drawn whole.
    bool keepsPixels = true;

    // While set, drawing calls are recorded here instead of drawn.
    DisplayList* recording = nullptr;
    std::uint64_t recordKey = 0;
    int recordSeq = 0;
    // The damaged rectangle being redrawn, in output pixels; w < 0: none. Inside a mask's
    // layer (layerDepth > 0) it does not apply.
    SDL_Rect damageClip{0, 0, -1, -1};
    int layerDepth = 0;
    // The last frame drawn, and the rectangles it changed (to present).
    std::vector<DrawnCommand> lastFrame;
    std::vector<SDL_Rect> damage;
    int lastW = -1, lastH = -1;
    bool invalid = true;  // the next frame is drawn whole
    std::uint64_t seenInvalidations = 0;

    // A Warp command drawn by softBlit; false when it cannot be (SDL draws it then).
    bool warp(const DrawCommand& c);
    // While a frame's commands are drawn: the list and the command being drawn, so a scaled or
    // turned copy can leave out what later copies will cover.
    const DisplayList* drawing = nullptr;
    std::size_t drawingIndex = 0;
    // SDL's texture of t, made from its own pixels the first time SDL must draw it.
    SDL_Texture* sdlTexture(Texture& t) const;
    // Runs one recorded command on the output.
    void execute(const DrawCommand& c, const DisplayList& list);
    // Records c (with its vertices and indices) or, when not recording, draws it at once.
    void submit(DrawCommand& c, const SDL_Vertex* v = nullptr, std::size_t nv = 0, const int* idx = nullptr,
                std::size_t ni = 0, bool stateSet = false);

    // A picture by name from the assets; null when missing (the console has said so once).
    // With asyncDecode (a window) a picture not loaded yet comes back empty (no tex) and is
    // decoded by a worker thread; uploadDecodedPictures fills it in.
    TextureRef picture(const std::string& name);
    bool asyncDecode = false;
    // The format pictures are decoded into: the output's own order of colours, so software
    // blending takes SDL's fast path instead of converting every pixel. Fully opaque pictures
    // take opaqueFormat when it is set (the output's own, so a copy is a plain memory copy).
    Uint32 pictureFormat = SDL_PIXELFORMAT_RGBA32;
    Uint32 opaqueFormat = SDL_PIXELFORMAT_UNKNOWN;
    // Software drawing: the output's pixels, for scaled and turned copies drawn by softBlit
    // (the window's surface is asked for each time: it changes with the window's size).
    SDL_Surface* softwareSurface = nullptr;
    SDL_Window* softwareWindow = nullptr;
    SDL_Surface* softwareOutput() const;
    bool softwareDrawing() const { return softwareSurface || softwareWindow; }
    // A texture of the surface's pixels; readable in place when drawing in software, with
    // what facts found of them.
    SDL_Texture* makeTexture(SDL_Surface* s, Uint32 format, Texture& t, PixelFacts facts) const;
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

// Turns pictures decoded by the workers into textures, waiting up to waitMs for those still
// being decoded. True when none is left.
bool uploadDecodedPictures(double waitMs);
// The same for the run's first frame: waits only for the first picture asked for.
bool uploadFirstPicture(double waitMs);

// Draws a masked group's content through its mask, at once.
void drawMaskedGroup(Renderer& r, const Group& g, const Affine& m, double alpha);
// Every frame drawn so far is forgotten: the next one is drawn whole.
void invalidateFrames();

// Measures a line of text in Andika / Andika Bold at size points (layout units).
void measureText(const std::string& text, Font font, double size, double& w, double& h);

}  // namespace plat::internal
