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
        int x0, x1;   // [x0, x1) of the row
        bool opaque;  // every pixel of it fully opaque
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

// Whether softBlit handles pixels of this format.
bool softBlitFormat(Uint32 format);

// Draws src's pixels in srcRect through the map from the unit square to output pixels
// ((u, v) -> (a*u + c*v + tx, b*u + d*v + ty)), nearest sampling by pixel centres, inside
// clip. mod multiplies the colours and alpha; blend: over the output, else a plain copy.
// contentRadius >= 0: every texel farther than that from srcRect's centre is transparent, so
// those pixels are skipped. False (and nothing drawn) when a format is not handled or the map
// is singular.
bool softBlit(const PixelView& dst, const PixelView& src, const SDL_Rect& srcRect, const double map[6],
              SDL_Color mod, bool blend, const SDL_Rect& clip, double contentRadius = -1);

}  // namespace plat::internal
