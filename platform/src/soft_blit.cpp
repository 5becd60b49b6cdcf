#include "soft_blit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace plat::internal {

namespace {

struct Layout {
    bool redFirst = false;  // red in the first byte (RGBA32 on little-endian), else in the third
    bool alpha = false;
};

bool layoutOf(Uint32 format, Layout& out) {
    int bpp = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    if (!SDL_PixelFormatEnumToMasks(format, &bpp, &r, &g, &b, &a) || bpp != 32 || g != 0x0000FF00u) return false;
    if (a != 0 && a != 0xFF000000u) return false;
    if (r == 0x000000FFu && b == 0x00FF0000u)
        out.redFirst = true;
    else if (r == 0x00FF0000u && b == 0x000000FFu)
        out.redFirst = false;
    else
        return false;
    out.alpha = a != 0;
    return true;
}

inline std::uint32_t swapRedBlue(std::uint32_t p) {
    return (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
}

// x * m / 255, rounded, for bytes.
inline std::uint32_t mul255(std::uint32_t x, std::uint32_t m) {
    const std::uint32_t t = x * m + 128;
    return (t + (t >> 8)) >> 8;
}

// The x range [lo, hi] where 0 <= base + step * x < limit may hold, a pixel wider on each side
// than the exact bound: the fixed-point test of each pixel decides.
bool spanOf(double base, double step, double limit, long long& lo, long long& hi) {
    if (step == 0) {
        if (base < 0 || base >= limit) return false;
        return true;  // the whole row
    }
    double a = -base / step, b = (limit - base) / step;
    if (a > b) std::swap(a, b);
    lo = std::max(lo, (long long)std::floor(std::max(a, -1e9)) - 1);
    hi = std::min(hi, (long long)std::ceil(std::min(b, 1e9)) + 1);
    return lo <= hi;
}

// What the rows of one draw share.
struct Rows {
    long long ry0 = 0, ry1 = 0, rx0 = 0, rx1 = 0;
    double ia = 0, ib = 0, ic = 0, id = 0, itx = 0, ity = 0, su = 0, sv = 0;
    long long limU = 0, limV = 0, stepU = 0, stepV = 0;
    SDL_Rect srcRect{};
    double radius = -1;  // texels from the centre of srcRect beyond which all is transparent
    const PixelRuns* runs = nullptr;
    bool sourceAlpha = true, destAlpha = true;
    std::uint32_t opaqueBits = 0, m0 = 255, m1 = 255, m2 = 255, ma = 255;
};

// Narrows [lo, hi] to the pixels whose texel lies within radius of the source's centre, a
// pixel wider on each side: outside it every texel is transparent.
bool circleSpan(const Rows& r, double baseU, double baseV, long long& lo, long long& hi) {
    if (r.radius < 0) return true;
    constexpr double kOne = 65536.0;
    const double u0 = baseU / kOne - r.srcRect.w / 2.0, v0 = baseV / kOne - r.srcRect.h / 2.0;
    const double du = r.stepU / kOne, dv = r.stepV / kOne;
    const double A = du * du + dv * dv, B = 2 * (du * u0 + dv * v0), C = u0 * u0 + v0 * v0 - r.radius * r.radius;
    if (A <= 0) return C <= 0;
    const double disc = B * B - 4 * A * C;
    if (disc < 0) return false;
    const double q = std::sqrt(disc);
    lo = std::max(lo, (long long)std::floor(std::max((-B - q) / (2 * A), -1e9)) - 2);
    hi = std::min(hi, (long long)std::ceil(std::min((-B + q) / (2 * A), 1e9)) + 2);
    return lo <= hi;
}

// One source pixel onto one output pixel.
template <bool Swap, bool Tint, bool Blend>
[[gnu::always_inline]] inline void put(std::uint32_t s, std::uint32_t& out, const Rows& r) {
    s |= r.opaqueBits;
    if constexpr (Swap) s = swapRedBlue(s);
    std::uint32_t sa = s >> 24;
    if constexpr (Tint) {
        sa = mul255(sa, r.ma);
        s = mul255(s & 0xFFu, r.m0) | (mul255((s >> 8) & 0xFFu, r.m1) << 8) | (mul255((s >> 16) & 0xFFu, r.m2) << 16);
    }
    if constexpr (!Blend) {
        out = (s & 0x00FFFFFFu) | (sa << 24);
    } else {
        if (sa == 0) return;
        if (sa == 255) {
            out = s | 0xFF000000u;
            return;
        }
        const std::uint32_t o = out;
        const std::uint32_t inv = 255 - sa;
        const std::uint32_t r0 = mul255(s & 0xFFu, sa) + mul255(o & 0xFFu, inv);
        const std::uint32_t r1 = mul255((s >> 8) & 0xFFu, sa) + mul255((o >> 8) & 0xFFu, inv);
        const std::uint32_t r2 = mul255((s >> 16) & 0xFFu, sa) + mul255((o >> 16) & 0xFFu, inv);
        const std::uint32_t ra = sa + mul255(o >> 24, inv);
        out = std::min(r0, 255u) | (std::min(r1, 255u) << 8) | (std::min(r2, 255u) << 16) | (std::min(ra, 255u) << 24);
    }
}

// Source pixels [from, from + n) of one row onto out[0, n): a copy at the picture's own size.
template <bool Swap, bool Tint, bool Blend>
inline void putRun(const std::uint32_t* from, std::uint32_t* out, long long n, bool opaque, const Rows& r) {
    if (opaque && !Swap && !Tint && (r.opaqueBits == 0 || !r.destAlpha)) {
        std::memcpy(out, from, std::size_t(n) * 4);
        return;
    }
    for (long long i = 0; i < n; ++i) put<Swap, Tint, Blend>(from[i], out[i], r);
}

template <bool Swap, bool Tint, bool Blend>
void drawRows(const PixelView& dst, const PixelView& src, const Rows& r) {
    const auto* srcBase = static_cast<const std::uint8_t*>(src.pixels);
    auto* dstBase = static_cast<std::uint8_t*>(dst.pixels);
    const int sx0 = r.srcRect.x, sy0 = r.srcRect.y;
    // At the picture's own size and upright, a row of output is a row of the picture.
    const bool straight = r.stepU == 65536 && r.stepV == 0;
    // A turned copy reads the picture across its rows, which the processor cannot foresee:
    // asking for the rows in order first brings them in at memory speed, not one miss at a time.
    if (r.ib != 0 || r.ic != 0)
        for (int y = 0; y < r.srcRect.h; ++y) {
            const std::uint8_t* row = srcBase + (sy0 + y) * src.pitch + sx0 * 4;
            for (int x = 0; x < r.srcRect.w * 4; x += 64) __builtin_prefetch(row + x);
        }
    for (long long py = r.ry0; py < r.ry1; ++py) {
        const double cy = double(py) + 0.5;
        // At x = 0 (the pixel centre 0.5): each pixel's value depends on its position only.
        const double baseU = (r.ia * 0.5 + r.ic * cy + r.itx) * r.su, baseV = (r.ib * 0.5 + r.id * cy + r.ity) * r.sv;
        long long lo = r.rx0, hi = r.rx1 - 1;
        if (!spanOf(baseU, r.ia * r.su, double(r.limU), lo, hi) || !spanOf(baseV, r.ib * r.sv, double(r.limV), lo, hi) ||
            !circleSpan(r, baseU, baseV, lo, hi))
            continue;
        const long long rowU = std::llround(baseU), rowV = std::llround(baseV);
        auto* out = reinterpret_cast<std::uint32_t*>(dstBase + py * dst.pitch);
        // Exact integer values: the texel of each pixel is the same whatever the clip, and
        // the pixels inside the source form one run, found by trimming the ends.
        auto inside = [&](long long px) {
            const long long U = rowU + r.stepU * px, V = rowV + r.stepV * px;
            return U >= 0 && V >= 0 && U < r.limU && V < r.limV;
        };
        while (lo <= hi && !inside(lo)) ++lo;
        while (hi >= lo && !inside(hi)) --hi;
        if (lo > hi) continue;
        if (straight) {
            const int sy = sy0 + int(rowV >> 16);
            const long long shift = sx0 + (rowU >> 16);  // texel column of pixel px: px + shift
            const auto* row = reinterpret_cast<const std::uint32_t*>(srcBase + sy * src.pitch);
            if (!r.runs) {
                putRun<Swap, Tint, Blend>(row + lo + shift, out + lo, hi - lo + 1, !r.sourceAlpha, r);
                continue;
            }
            // Only the runs of the row with anything visible (a blend skips the rest anyway).
            for (std::uint32_t k = r.runs->first[std::size_t(sy)]; k < r.runs->first[std::size_t(sy) + 1]; ++k) {
                const PixelRuns::Run& run = r.runs->runs[k];
                const long long a = std::max<long long>(lo, run.x0 - shift), b = std::min<long long>(hi, run.x1 - 1 - shift);
                if (a <= b) putRun<Swap, Tint, Blend>(row + a + shift, out + a, b - a + 1, run.opaque, r);
            }
            continue;
        }
        long long U = rowU + r.stepU * lo - r.stepU, V = rowV + r.stepV * lo - r.stepV;
        for (long long px = lo; px <= hi; ++px) {
            U += r.stepU;
            V += r.stepV;
            put<Swap, Tint, Blend>(
                reinterpret_cast<const std::uint32_t*>(srcBase + (sy0 + int(V >> 16)) * src.pitch)[sx0 + int(U >> 16)],
                out[px], r);
        }
    }
}

}  // namespace

PixelFacts pixelFactsOf(const PixelView& v) {
    PixelFacts out;
    Layout l;
    if (!layoutOf(v.format, l)) return out;
    if (!l.alpha) {
        out.opaque = true;
        out.contentRadius = std::hypot(v.w, v.h) / 2;
        return out;
    }
    out.opaque = true;  // until a pixel says otherwise
    PixelRuns& runs = out.runs;
    bool keepRuns = true;
    double far2 = -1;
    runs.first.reserve(std::size_t(v.h) + 1);
    for (int y = 0; y < v.h; ++y) {
        if (keepRuns) runs.first.push_back(std::uint32_t(runs.runs.size()));
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(v.pixels) + y * v.pitch);
        int firstX = -1, lastX = -1;
        for (int x = 0; x < v.w;) {
            if ((row[x] >> 24) == 0) {
                out.opaque = false;
                ++x;
                continue;
            }
            PixelRuns::Run run{x, x, true};
            for (; run.x1 < v.w && (row[run.x1] >> 24) != 0; ++run.x1)
                if ((row[run.x1] >> 24) != 255) run.opaque = false;
            out.opaque = out.opaque && run.opaque;
            if (firstX < 0) firstX = x;
            lastX = run.x1 - 1;
            x = run.x1;
            if (keepRuns) runs.runs.push_back(run);
        }
        // The row's outermost visible pixels decide how far the picture reaches.
        const double dy = y + 0.5 - v.h / 2.0;
        if (firstX >= 0)
            for (int x : {firstX, lastX}) {
                const double dx = x + 0.5 - v.w / 2.0;
                far2 = std::max(far2, dx * dx + dy * dy);
            }
        // Speckled pictures gain nothing from runs: the plain walk is kept for them.
        if (keepRuns && runs.runs.size() > std::size_t(v.w) * std::size_t(v.h) / 16 + 64) {
            keepRuns = false;
            runs = PixelRuns{};
        }
    }
    if (keepRuns) runs.first.push_back(std::uint32_t(runs.runs.size()));
    // An opaque picture is one run a row: nothing to skip.
    if (out.opaque || !keepRuns) runs = PixelRuns{};
    out.contentRadius = far2 < 0 ? 0 : std::sqrt(far2);
    return out;
}

bool softBlitFormat(Uint32 format) {
    Layout l;
    return layoutOf(format, l);
}

bool softBlit(const PixelView& dst, const PixelView& src, const SDL_Rect& srcRect, const double map[6],
              SDL_Color mod, bool blend, const SDL_Rect& clip, double contentRadius) {
    Layout dl, sl;
    if (!layoutOf(dst.format, dl) || !layoutOf(src.format, sl)) return false;
    if (!regionInside(srcRect, src.w, src.h)) return false;
    const double a = map[0], b = map[1], c = map[2], d = map[3], tx = map[4], ty = map[5];
    const double det = a * d - b * c;
    if (!(std::fabs(det) > 1e-12)) return false;
    // Output pixel -> texel of the whole source, in 16.16 fixed point.
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    const double itx = -(ia * tx + ic * ty), ity = -(ib * tx + id * ty);
    constexpr double kOne = 65536.0;
    const double su = srcRect.w * kOne, sv = srcRect.h * kOne;
    const long long limU = (long long)srcRect.w << 16, limV = (long long)srcRect.h << 16;
    const long long stepU = std::llround(ia * su), stepV = std::llround(ib * sv);

    // The output pixels the picture can cover, within the clip and the output.
    double x0 = 1e18, y0 = 1e18, x1 = -1e18, y1 = -1e18;
    for (int k = 0; k < 4; ++k) {
        const double u = k & 1, v = k >> 1;
        const double ox = a * u + c * v + tx, oy = b * u + d * v + ty;
        x0 = std::min(x0, ox), x1 = std::max(x1, ox), y0 = std::min(y0, oy), y1 = std::max(y1, oy);
    }
    const long long cx0 = std::max<long long>({0, clip.x}), cy0 = std::max<long long>({0, clip.y});
    const long long cx1 = std::min<long long>(dst.w, (long long)clip.x + clip.w);
    const long long cy1 = std::min<long long>(dst.h, (long long)clip.y + clip.h);
    const long long ry0 = std::max(cy0, (long long)std::floor(std::max(y0, -1e9)) - 1);
    const long long ry1 = std::min(cy1, (long long)std::ceil(std::min(y1, 1e9)) + 1);
    const long long rx0 = std::max(cx0, (long long)std::floor(std::max(x0, -1e9)) - 1);
    const long long rx1 = std::min(cx1, (long long)std::ceil(std::min(x1, 1e9)) + 1);
    if (rx0 >= rx1 || ry0 >= ry1) return true;

    Rows rows;
    rows.ry0 = ry0, rows.ry1 = ry1, rows.rx0 = rx0, rows.rx1 = rx1;
    rows.ia = ia, rows.ib = ib, rows.ic = ic, rows.id = id, rows.itx = itx, rows.ity = ity;
    rows.su = su, rows.sv = sv, rows.limU = limU, rows.limV = limV, rows.stepU = stepU, rows.stepV = stepV;
    rows.srcRect = srcRect;
    rows.radius = contentRadius;
    rows.opaqueBits = sl.alpha ? 0u : 0xFF000000u;
    rows.sourceAlpha = sl.alpha;
    rows.destAlpha = dl.alpha;
    // Runs skip only what a blend would leave alone.
    rows.runs = blend && src.runs && int(src.runs->first.size()) == src.h + 1 ? src.runs : nullptr;
    // The modulation in the output's byte order.
    rows.m0 = dl.redFirst ? mod.r : mod.b, rows.m1 = mod.g, rows.m2 = dl.redFirst ? mod.b : mod.r, rows.ma = mod.a;
    const bool swap = sl.redFirst != dl.redFirst;
    const bool tinted = mod.r != 255 || mod.g != 255 || mod.b != 255 || mod.a != 255;
    if (!blend && tinted)
        swap ? drawRows<true, true, false>(dst, src, rows) : drawRows<false, true, false>(dst, src, rows);
    else if (!blend)
        swap ? drawRows<true, false, false>(dst, src, rows) : drawRows<false, false, false>(dst, src, rows);
    else if (tinted)
        swap ? drawRows<true, true, true>(dst, src, rows) : drawRows<false, true, true>(dst, src, rows);
    else
        swap ? drawRows<true, false, true>(dst, src, rows) : drawRows<false, false, true>(dst, src, rows);
    return true;
}

}  // namespace plat::internal
