// Scaled and turned copies of a picture straight onto a software output's pixels. SDL's own
// software path turns a whole picture into a new surface on every draw and samples scaled
// copies by the clip; this one walks only the output pixels the picture covers within the
// clip, and each pixel's colour depends on nothing but its own position.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace plat::internal {

// The runs of each row of a picture with anything visible, so a blend walks only those.
struct PixelRuns {
    struct Run {
        int x0, x1;            // [x0, x1) of the row
        bool opaque;           // every pixel of it fully opaque
        std::uint32_t at = 0;  // a packed picture: where the run's first pixel is kept
    };
    std::vector<std::uint32_t> first;  // per row, its first run; one more at the end
    std::vector<Run> runs;
};

// 32-bit pixels with green in the second byte and red and blue in the first and third, in
// either order; alpha in the fourth byte, or none (read as opaque).
struct PixelView {
    void* pixels = nullptr;
    int w = 0, h = 0, pitch = 0;
    Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
    const PixelRuns* runs = nullptr;  // when known (a source picture)
    // A source that keeps only the pixels of its runs, one run after another (pitch unused):
    // it can be blended at its own size, upright; anything else it cannot draw.
    bool packed = false;
};

// What drawing needs to know of a picture's pixels, found in one pass when it is decoded.
struct PixelFacts {
    bool opaque = false;        // every pixel fully opaque
    double contentRadius = -1;  // from the centre to the farthest visible pixel centre; < 0: unknown
    PixelRuns runs;             // empty when opaque, or when there are too many to be worth it
};
PixelFacts pixelFactsOf(const PixelView& v);

// Whether a region lies wholly inside a w x h picture, in arithmetic that cannot overflow.
inline bool regionInside(const SDL_Rect& r, long long w, long long h) {
    return r.x >= 0 && r.y >= 0 && r.w >= 1 && r.h >= 1 && (long long)r.x + r.w <= w && (long long)r.y + r.h <= h;
}

// The same facts found one row at a time, rows in order, as a picture is decoded (32-bit
// pixels with alpha in the fourth byte); pack: also keep the pixels of the runs, one run after
// another. add is false once the picture proves speckled (no runs, nothing packed).
class RowFacts {
public:
    RowFacts(int w, int h, bool pack);
    bool add(const std::uint32_t* row);
    PixelFacts finish();
    // The pixels kept so far (pack); finish leaves them when the picture has runs.
    std::vector<std::uint32_t>& packed() { return packed_; }

private:
    int w_, h_, y_ = 0;
    bool pack_, keepRuns_ = true;
    double far2_ = -1;
    PixelFacts out_;
    std::vector<std::uint32_t> packed_;
};

// Whether softBlit handles pixels of this format.
bool softBlitFormat(Uint32 format);

// The pixels of v's runs (v.runs, which get their places), one run after another; empty when
// v has no runs.
std::vector<std::uint32_t> packRuns(const PixelView& v, PixelRuns& runs);
// Writes a packed picture's pixels into dst (same size, zeroed: the rest is transparent).
void unpackRuns(const std::uint32_t* packed, const PixelRuns& runs, const PixelView& dst);

// Draws src's pixels in srcRect through the map from the unit square to output pixels
// ((u, v) -> (a*u + c*v + tx, b*u + d*v + ty)), nearest sampling by pixel centres, inside
// clip. mod multiplies the colours and alpha; blend: over the output, else a plain copy.
// contentRadius >= 0: every texel farther than that from srcRect's centre is transparent, so
// those pixels are skipped. False (and nothing drawn) when a format is not handled or the map
// is singular, or when a packed source is asked for anything but an upright blend at its
// own size.
// covers: copies drawn later within the same clip; a scaled or turned copy leaves out the
// pixels their opaque runs will overwrite.
struct Cover {
    PixelView src;  // with its runs
    SDL_Rect srcRect{};
    double map[6] = {};
    double contentRadius = -1;  // as it will be drawn
};
bool softBlit(const PixelView& dst, const PixelView& src, const SDL_Rect& srcRect, const double map[6],
              SDL_Color mod, bool blend, const SDL_Rect& clip, double contentRadius = -1,
              const std::vector<Cover>* covers = nullptr);

}  // namespace plat::internal
