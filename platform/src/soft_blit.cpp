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

// std::llround (halves away from zero) without the library call, exact below 2^53: the
// truncation and x minus it are both exact there.
inline long long roundHalfAway(double x) {
    long long n = (long long)x;
    const double f = x - double(n);
    if (f >= 0.5)
        ++n;
    else if (f <= -0.5)
        --n;
    return n;
}

// The x range [lo, hi] where 0 <= base + step * x < limit may hold, a pixel wider on each side
// than the exact bound: the fixed-point test of each pixel decides.
[[gnu::always_inline]] inline bool spanOf(double base, double step, double limit, long long& lo, long long& hi) {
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
    // What circleSpan asks of every row, found once a draw.
    double circleDu = 0, circleDv = 0, circleA = 0, circleA2 = 0, radius2 = 0, halfW = 0, halfH = 0;
    // The circle lies well inside srcRect and a pixel steps at most a texel: the circle's
    // bounds leave the trimming of a row's ends a few steps at most, so the spans are not asked.
    bool circleInside = false;
    // Upright at its own size and not skewed: every row's texels start at the same column, so
    // the columns' part of each row is found once (fixedU).
    bool fixedU = false;
    long long fixedLo = 0, fixedHi = -1, fixedRowU = 0;
    const PixelRuns* runs = nullptr;
    bool sourceAlpha = true, destAlpha = true;
    const std::vector<Rows>* above = nullptr;  // later copies whose opaque runs hide this one
    std::uint32_t opaqueBits = 0, m0 = 255, m1 = 255, m2 = 255, ma = 255;
};

// Narrows [lo, hi] to the pixels whose texel lies within radius of the source's centre, a
// pixel wider on each side: outside it every texel is transparent.
[[gnu::always_inline]] inline bool circleSpan(const Rows& r, double baseU, double baseV, long long& lo, long long& hi) {
    if (r.radius < 0) return true;
    constexpr double kOne = 65536.0;
    const double u0 = baseU / kOne - r.halfW, v0 = baseV / kOne - r.halfH;
    const double du = r.circleDu, dv = r.circleDv;
    const double A = r.circleA, B = 2 * (du * u0 + dv * v0), C = u0 * u0 + v0 * v0 - r.radius2;
    if (A <= 0) return C <= 0;
    const double disc = B * B - 4 * A * C;
    if (disc < 0) return false;
    const double q = std::sqrt(disc);
    lo = std::max(lo, (long long)std::floor(std::max((-B - q) / r.circleA2, -1e9)) - 2);
    hi = std::min(hi, (long long)std::ceil(std::min((-B + q) / r.circleA2, 1e9)) + 2);
    return lo <= hi;
}

// What a pixel's colour goes through, held by value: the output's stores cannot change it,
// so the loops keep it in registers instead of reading it again after every pixel.
struct Pen {
    std::uint32_t opaqueBits = 0, m0 = 255, m1 = 255, m2 = 255, ma = 255;
    bool destAlpha = true;
};

// The four bytes of p, each in a 16-bit lane of its own.
inline std::uint64_t spread(std::uint32_t p) {
    std::uint64_t v = p;
    v = (v | (v << 16)) & 0x0000FFFF0000FFFFull;
    return (v | (v << 8)) & 0x00FF00FF00FF00FFull;
}

// mul255 of every lane by m (lanes and m at most 255, so no lane carries into the next).
inline std::uint64_t mul255Lanes(std::uint64_t lanes, std::uint32_t m) {
    const std::uint64_t t = lanes * m + 0x0080008000800080ull;
    return ((t + ((t >> 8) & 0x00FF00FF00FF00FFull)) >> 8) & 0x00FF00FF00FF00FFull;
}

// s with alpha sa (neither 0 nor 255) over o: each colour mul255(s, sa) + mul255(o, 255 - sa)
// and the alpha sa + mul255(o's, 255 - sa), each at most 255, four lanes at once. Out of line:
// few pixels are partly transparent, and the loops over the many others keep their values in
// registers without it.
[[gnu::noinline]] std::uint32_t blendOver(std::uint32_t s, std::uint32_t sa, std::uint32_t o) {
    // The source's alpha lane as 255, so that its product is sa itself.
    const std::uint64_t sum = mul255Lanes(spread(s | 0xFF000000u), sa) + mul255Lanes(spread(o), 255 - sa);
    // A lane above 255 (bit 8 set) is held at 255.
    const std::uint64_t over = ((sum >> 8) & 0x0001000100010001ull) * 0xFF;
    const std::uint64_t v = (sum | over) & 0x00FF00FF00FF00FFull;
    const std::uint64_t packed = (v | (v >> 8)) & 0x0000FFFF0000FFFFull;
    return std::uint32_t(packed | (packed >> 16));
}

// One source pixel onto one output pixel.
template <bool Swap, bool Tint, bool Blend>
[[gnu::always_inline]] inline void put(std::uint32_t s, std::uint32_t& out, const Pen r) {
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
        out = blendOver(s, sa, out);
    }
}

// Source pixels [from, from + n) of one row onto out[0, n): a copy at the picture's own size.
template <bool Swap, bool Tint, bool Blend>
inline void putRun(const std::uint32_t* __restrict from, std::uint32_t* __restrict out, long long n, bool opaque,
                   const Pen r) {
    // Nothing to blend, nothing to change: the bytes as they are.
    if ((opaque || !Blend) && !Swap && !Tint && (r.opaqueBits == 0 || !r.destAlpha)) {
        std::memcpy(out, from, std::size_t(n) * 4);
        return;
    }
    for (long long i = 0; i < n; ++i) put<Swap, Tint, Blend>(from[i], out[i], r);
}

// n output pixels of a scaled or turned copy, the texel of each a step on from the last. A
// function of its own, so its few values stay in registers.
template <bool Swap, bool Tint, bool Blend>
[[gnu::noinline]] void putSteps(const std::uint8_t* __restrict origin, std::ptrdiff_t pitch, long long U, long long V,
                                long long stepU, long long stepV, std::uint32_t* __restrict out, long long n,
                                const Pen pen) {
    for (long long i = 0; i < n; ++i, U += stepU, V += stepV) {
        const std::uint32_t texel =
            *reinterpret_cast<const std::uint32_t*>(origin + std::ptrdiff_t(V >> 16) * pitch + ((U >> 16) << 2));
        put<Swap, Tint, Blend>(texel, out[i], pen);
    }
}

// The texel place (16.16 of srcRect) of row py's pixel x = 0, whose centre is at 0.5: each
// pixel's value depends on its position only.
inline double baseUOf(const Rows& r, double cy) { return (r.ia * 0.5 + r.ic * cy + r.itx) * r.su; }
inline double baseVOf(const Rows& r, double cy) { return (r.ib * 0.5 + r.id * cy + r.ity) * r.sv; }

// Bounds of row py's pixels a pixel wider than exact (the spans and the circle), and the row's
// texel place at x = 0 rounded: exact integer values, so the texel of each pixel is the same
// whatever the clip.
// spans false: the circle alone bounds the row, for a caller that trims the ends exactly.
[[gnu::always_inline]] inline bool rowBounds(const Rows& r, long long py, long long& lo, long long& hi, long long& rowU,
                                             long long& rowV, bool spans = true) {
    const double cy = double(py) + 0.5;
    const double baseU = baseUOf(r, cy), baseV = baseVOf(r, cy);
    lo = r.rx0, hi = r.rx1 - 1;
    if (spans &&
        (!spanOf(baseU, r.ia * r.su, double(r.limU), lo, hi) || !spanOf(baseV, r.ib * r.sv, double(r.limV), lo, hi)))
        return false;
    if (!circleSpan(r, baseU, baseV, lo, hi)) return false;
    rowU = roundHalfAway(baseU), rowV = roundHalfAway(baseV);
    return true;
}

// The output pixels [lo, hi] of row py that the draw covers, and the row's texel place.
[[gnu::always_inline]] inline bool rowRange(const Rows& r, long long py, long long& lo, long long& hi, long long& rowU,
                                            long long& rowV) {
    if (!rowBounds(r, py, lo, hi, rowU, rowV, !r.circleInside)) return false;
    // The pixels inside the source form one run, found by trimming the ends.
    auto inside = [&](long long px) {
        const long long U = rowU + r.stepU * px, V = rowV + r.stepV * px;
        return U >= 0 && V >= 0 && U < r.limU && V < r.limV;
    };
    while (lo <= hi && !inside(lo)) ++lo;
    while (hi >= lo && !inside(hi)) --hi;
    return lo <= hi;
}

// floor(v / 65536) for a 16.16 value of either sign.
inline long long floorTexel(long long v) { return v >= 0 ? v / 65536 : -((-v + 65535) / 65536); }

// rowRange for an upright copy at its own size (stepU one texel, stepV none): the same pixels,
// with the trimming done at once.
[[gnu::always_inline]] inline bool straightRowRange(const Rows& r, long long py, long long& lo, long long& hi, long long& rowU,
                                                    long long& rowV) {
    if (r.fixedU) {
        const double cy = double(py) + 0.5;
        const double baseV = baseVOf(r, cy);
        lo = r.fixedLo, hi = r.fixedHi, rowU = r.fixedRowU;
        if (lo > hi || !spanOf(baseV, r.ib * r.sv, double(r.limV), lo, hi)) return false;
        if (r.radius >= 0) {
            if (!circleSpan(r, baseUOf(r, cy), baseV, lo, hi)) return false;
            lo = std::max(lo, r.fixedLo), hi = std::min(hi, r.fixedHi);
        }
        rowV = roundHalfAway(baseV);
        return rowV >= 0 && rowV < r.limV && lo <= hi;
    }
    if (!rowBounds(r, py, lo, hi, rowU, rowV) || rowV < 0 || rowV >= r.limV) return false;
    // 0 <= rowU + 65536 px < limU
    lo = std::max(lo, -floorTexel(rowU));
    hi = std::min(hi, floorTexel(r.limU - 1 - rowU));
    return lo <= hi;
}

// One texel blended over one output pixel, without tint or a change of byte order: opaque is
// a copy, transparent leaves the pixel, only the few in between are blended.
[[gnu::always_inline]] inline void blendTexel(std::uint32_t s, std::uint32_t& out) {
    if (s >= 0xFF000000u)
        out = s;
    else if (s >= 0x01000000u)
        out = blendOver(s, s >> 24, out);
}

// putSteps for the common blend (the turned wheels): two pixels a turn of the loop.
// SourceAlpha: false for a picture without alpha, whose texels all count as opaque.
template <bool SourceAlpha>
[[gnu::noinline]] void blendSteps(const std::uint8_t* __restrict origin, std::ptrdiff_t pitch, long long U, long long V,
                                  long long stepU, long long stepV, std::uint32_t* __restrict out, long long n) {
    constexpr std::uint32_t fill = SourceAlpha ? 0u : 0xFF000000u;
    auto texel = [&](long long u, long long v) {
        return *reinterpret_cast<const std::uint32_t*>(origin + std::ptrdiff_t(v >> 16) * pitch + ((u >> 16) << 2)) | fill;
    };
    long long i = 0;
    for (; i + 1 < n; i += 2) {
        const std::uint32_t s0 = texel(U, V), s1 = texel(U + stepU, V + stepV);
        U += 2 * stepU;
        V += 2 * stepV;
        blendTexel(s0, out[i]);
        blendTexel(s1, out[i + 1]);
    }
    if (i < n) blendTexel(texel(U, V), out[i]);
}

template <bool Swap, bool Tint, bool Blend>
void drawRows(const PixelView& dst, const PixelView& src, const Rows& r) {
    const Pen pen{r.opaqueBits, r.m0, r.m1, r.m2, r.ma, r.destAlpha};
    const auto* srcBase = static_cast<const std::uint8_t*>(src.pixels);
    auto* dstBase = static_cast<std::uint8_t*>(dst.pixels);
    const int sx0 = r.srcRect.x, sy0 = r.srcRect.y;
    // At the picture's own size and upright, a row of output is a row of the picture.
    const bool straight = r.stepU == 65536 && r.stepV == 0;
    // A turned copy reads the picture across its rows, which the processor cannot foresee:
    // asking for the rows in order first brings them in at memory speed, not one miss at a time.
    if (!src.packed && (r.ib != 0 || r.ic != 0))
        for (int y = 0; y < r.srcRect.h; ++y) {
            const std::uint8_t* row = srcBase + (sy0 + y) * src.pitch + sx0 * 4;
            for (int x = 0; x < r.srcRect.w * 4; x += 64) __builtin_prefetch(row + x);
        }
    std::vector<std::pair<long long, long long>> hidden;
    for (long long py = r.ry0; py < r.ry1; ++py) {
        long long lo = 0, hi = 0, rowU = 0, rowV = 0;
        if (!(straight ? straightRowRange(r, py, lo, hi, rowU, rowV) : rowRange(r, py, lo, hi, rowU, rowV))) continue;
        auto* out = reinterpret_cast<std::uint32_t*>(dstBase + py * dst.pitch);
        if (straight) {
            const int sy = sy0 + int(rowV >> 16);
            const long long shift = sx0 + (rowU >> 16);  // texel column of pixel px: px + shift
            const auto* row = reinterpret_cast<const std::uint32_t*>(srcBase + (src.packed ? 0 : sy * src.pitch));
            if (src.packed) {
                const auto* kept = static_cast<const std::uint32_t*>(src.pixels);
                for (std::uint32_t k = r.runs->first[std::size_t(sy)]; k < r.runs->first[std::size_t(sy) + 1]; ++k) {
                    const PixelRuns::Run& run = r.runs->runs[k];
                    const long long a = std::max<long long>(lo, run.x0 - shift), b = std::min<long long>(hi, run.x1 - 1 - shift);
                    if (a <= b) putRun<Swap, Tint, Blend>(kept + run.at + (a + shift - run.x0), out + a, b - a + 1, run.opaque, pen);
                }
                continue;
            }
            if (!r.runs) {
                putRun<Swap, Tint, Blend>(row + lo + shift, out + lo, hi - lo + 1, !r.sourceAlpha, pen);
                continue;
            }
            // Only the runs of the row with anything visible (a blend skips the rest anyway).
            for (std::uint32_t k = r.runs->first[std::size_t(sy)]; k < r.runs->first[std::size_t(sy) + 1]; ++k) {
                const PixelRuns::Run& run = r.runs->runs[k];
                const long long a = std::max<long long>(lo, run.x0 - shift), b = std::min<long long>(hi, run.x1 - 1 - shift);
                if (a <= b) putRun<Swap, Tint, Blend>(row + a + shift, out + a, b - a + 1, run.opaque, pen);
            }
            continue;
        }
        const std::uint8_t* origin = srcBase + std::ptrdiff_t(sy0) * src.pitch + std::ptrdiff_t(sx0) * 4;
        auto steps = [&](long long a, long long b) {
            const long long u = rowU + r.stepU * a, v = rowV + r.stepV * a;
            if constexpr (!Swap && !Tint && Blend) {
                if (r.sourceAlpha)
                    blendSteps<true>(origin, src.pitch, u, v, r.stepU, r.stepV, out + a, b - a + 1);
                else
                    blendSteps<false>(origin, src.pitch, u, v, r.stepU, r.stepV, out + a, b - a + 1);
            } else {
                putSteps<Swap, Tint, Blend>(origin, src.pitch, u, v, r.stepU, r.stepV, out + a, b - a + 1, pen);
            }
        };
        if (!r.above || r.above->empty()) {
            steps(lo, hi);
            continue;
        }
        // Every pixel that a later copy's opaque run overwrites is left out: it would not show.
        hidden.clear();
        for (const Rows& c : *r.above) {
            long long clo = 0, chi = 0, cu = 0, cv = 0;
            if (py < c.ry0 || py >= c.ry1 || !straightRowRange(c, py, clo, chi, cu, cv)) continue;
            const int sy = c.srcRect.y + int(cv >> 16);
            const long long shift = c.srcRect.x + (cu >> 16);
            for (std::uint32_t k = c.runs->first[std::size_t(sy)]; k < c.runs->first[std::size_t(sy) + 1]; ++k) {
                const PixelRuns::Run& run = c.runs->runs[k];
                if (!run.opaque) continue;
                const long long a = std::max({lo, clo, run.x0 - shift}), b = std::min({hi, chi, run.x1 - 1 - shift});
                if (a <= b) hidden.push_back({a, b});
            }
        }
        std::sort(hidden.begin(), hidden.end());
        long long at = lo;
        for (const auto& [a, b] : hidden) {
            if (a > at) steps(at, a - 1);
            at = std::max(at, b + 1);
        }
        if (at <= hi) steps(at, hi);
    }
}

// The visible stretch [x0, x1) of a row as runs: a long fully opaque stretch inside it is a
// run of its own, copied as it is, and what lies between such stretches is blended.
void addRuns(const std::uint32_t* row, int x0, int x1, bool allOpaque, std::vector<PixelRuns::Run>& out) {
    constexpr int kLongOpaque = 16;
    if (allOpaque) {
        out.push_back({x0, x1, true});
        return;
    }
    int start = x0;
    for (int i = x0; i < x1;) {
        if ((row[i] >> 24) != 255) {
            ++i;
            continue;
        }
        int j = i;
        while (j < x1 && (row[j] >> 24) == 255) ++j;
        if (j - i >= kLongOpaque) {
            if (start < i) out.push_back({start, i, false});
            out.push_back({i, j, true});
            start = j;
        }
        i = j;
    }
    if (start < x1) out.push_back({start, x1, false});
}

}  // namespace

RowFacts::RowFacts(int w, int h, bool pack) : w_(w), h_(h), pack_(pack) {
    out_.opaque = true;  // until a pixel says otherwise
    out_.runs.first.reserve(std::size_t(h) + 1);
}

bool RowFacts::add(const std::uint32_t* row) {
    PixelRuns& runs = out_.runs;
    const std::size_t before = runs.runs.size();
    if (keepRuns_) runs.first.push_back(std::uint32_t(before));
    int firstX = -1, lastX = -1;
    for (int x = 0; x < w_;) {
        if ((row[x] >> 24) == 0) {
            out_.opaque = false;
            ++x;
            continue;
        }
        int end = x;
        bool allOpaque = true;
        for (; end < w_ && (row[end] >> 24) != 0; ++end)
            if ((row[end] >> 24) != 255) allOpaque = false;
        out_.opaque = out_.opaque && allOpaque;
        if (firstX < 0) firstX = x;
        lastX = end - 1;
        if (keepRuns_) addRuns(row, x, end, allOpaque, runs.runs);
        x = end;
    }
    // The row's outermost visible pixels decide how far the picture reaches.
    const double dy = y_ + 0.5 - h_ / 2.0;
    if (firstX >= 0)
        for (int x : {firstX, lastX}) {
            const double dx = x + 0.5 - w_ / 2.0;
            far2_ = std::max(far2_, dx * dx + dy * dy);
        }
    ++y_;
    // Speckled pictures gain nothing from runs: the plain walk is kept for them.
    if (keepRuns_ && runs.runs.size() > std::size_t(w_) * std::size_t(h_) / 16 + 64) {
        keepRuns_ = false;
        runs = PixelRuns{};
        packed_ = {};
        return false;
    }
    if (pack_ && keepRuns_)
        for (std::size_t k = before; k < runs.runs.size(); ++k) {
            PixelRuns::Run& run = runs.runs[k];
            run.at = std::uint32_t(packed_.size());
            packed_.insert(packed_.end(), row + run.x0, row + run.x1);
        }
    return true;
}

PixelFacts RowFacts::finish() {
    PixelRuns& runs = out_.runs;
    if (keepRuns_) runs.first.push_back(std::uint32_t(runs.runs.size()));
    // An opaque picture is one run a row: nothing to skip.
    if (out_.opaque || !keepRuns_) {
        runs = PixelRuns{};
        packed_ = {};
    }
    out_.contentRadius = far2_ < 0 ? 0 : std::sqrt(far2_);
    return std::move(out_);
}

PixelFacts pixelFactsOf(const PixelView& v) {
    PixelFacts out;
    Layout l;
    if (!layoutOf(v.format, l)) return out;
    if (!l.alpha) {
        out.opaque = true;
        out.contentRadius = std::hypot(v.w, v.h) / 2;
        return out;
    }
    RowFacts rows(v.w, v.h, false);
    for (int y = 0; y < v.h; ++y)
        rows.add(reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(v.pixels) + y * v.pitch));
    return rows.finish();
}

std::vector<std::uint32_t> packRuns(const PixelView& v, PixelRuns& runs) {
    std::vector<std::uint32_t> out;
    if (runs.runs.empty() || int(runs.first.size()) != v.h + 1) return out;
    std::size_t n = 0;
    for (const PixelRuns::Run& run : runs.runs) n += std::size_t(run.x1 - run.x0);
    out.resize(n);
    std::size_t at = 0;
    for (int y = 0; y < v.h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(v.pixels) + y * v.pitch);
        for (std::uint32_t k = runs.first[std::size_t(y)]; k < runs.first[std::size_t(y) + 1]; ++k) {
            PixelRuns::Run& run = runs.runs[k];
            run.at = std::uint32_t(at);
            std::memcpy(out.data() + at, row + run.x0, std::size_t(run.x1 - run.x0) * 4);
            at += std::size_t(run.x1 - run.x0);
        }
    }
    return out;
}

void unpackRuns(const std::uint32_t* packed, const PixelRuns& runs, const PixelView& dst) {
    if (int(runs.first.size()) != dst.h + 1) return;
    for (int y = 0; y < dst.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(dst.pixels) + y * dst.pitch);
        for (std::uint32_t k = runs.first[std::size_t(y)]; k < runs.first[std::size_t(y) + 1]; ++k) {
            const PixelRuns::Run& run = runs.runs[k];
            std::memcpy(row + run.x0, packed + run.at, std::size_t(run.x1 - run.x0) * 4);
        }
    }
}

bool softBlitFormat(Uint32 format) {
    Layout l;
    return layoutOf(format, l);
}

namespace {

enum class Setup { Invalid, Empty, Ready };

// What the rows of a draw share; Empty: it covers no pixel of the clip.
Setup makeRows(const PixelView& dst, const PixelView& src, const SDL_Rect& srcRect, const double map[6], bool blend,
               const SDL_Rect& clip, double contentRadius, Rows& rows, Layout& dl, Layout& sl) {
    if (!layoutOf(dst.format, dl) || !layoutOf(src.format, sl)) return Setup::Invalid;
    if (!regionInside(srcRect, src.w, src.h)) return Setup::Invalid;
    const double a = map[0], b = map[1], c = map[2], d = map[3], tx = map[4], ty = map[5];
    const double det = a * d - b * c;
    if (!(std::fabs(det) > 1e-12)) return Setup::Invalid;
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
    if (rx0 >= rx1 || ry0 >= ry1) return Setup::Empty;

    rows.ry0 = ry0, rows.ry1 = ry1, rows.rx0 = rx0, rows.rx1 = rx1;
    rows.ia = ia, rows.ib = ib, rows.ic = ic, rows.id = id, rows.itx = itx, rows.ity = ity;
    rows.su = su, rows.sv = sv, rows.limU = limU, rows.limV = limV, rows.stepU = stepU, rows.stepV = stepV;
    rows.srcRect = srcRect;
    // A circle that holds the whole of srcRect cuts nothing: no need to ask it row by row.
    const double halfDiagonal2 = (double(srcRect.w) * srcRect.w + double(srcRect.h) * srcRect.h) / 4;
    rows.radius = contentRadius * contentRadius >= halfDiagonal2 ? -1 : contentRadius;
    rows.circleDu = stepU / kOne, rows.circleDv = stepV / kOne;
    rows.circleA = rows.circleDu * rows.circleDu + rows.circleDv * rows.circleDv, rows.circleA2 = 2 * rows.circleA;
    rows.radius2 = rows.radius * rows.radius, rows.halfW = srcRect.w / 2.0, rows.halfH = srcRect.h / 2.0;
    rows.circleInside = rows.radius >= 0 && rows.radius + 3 <= std::min(srcRect.w, srcRect.h) / 2.0 &&
                        std::llabs(stepU) <= 65536 && std::llabs(stepV) <= 65536;
    rows.opaqueBits = sl.alpha ? 0u : 0xFF000000u;
    rows.sourceAlpha = sl.alpha;
    rows.destAlpha = dl.alpha;
    // Runs skip only what a blend would leave alone.
    rows.runs = blend && src.runs && int(src.runs->first.size()) == src.h + 1 ? src.runs : nullptr;
    if (stepU == 65536 && stepV == 0 && ic == 0) {
        // The columns as straightRowRange finds them on any row (baseU is the same on all:
        // ic * cy is a zero of ic's sign).
        long long lo = rx0, hi = rx1 - 1, u = 0;
        const double baseU = baseUOf(rows, 0.5);
        if (spanOf(baseU, ia * su, double(limU), lo, hi)) {
            u = roundHalfAway(baseU);
            lo = std::max(lo, -floorTexel(u));
            hi = std::min(hi, floorTexel(limU - 1 - u));
        } else {
            hi = lo - 1;
        }
        rows.fixedU = true, rows.fixedLo = lo, rows.fixedHi = hi, rows.fixedRowU = u;
    }
    return Setup::Ready;
}

}  // namespace

bool softBlit(const PixelView& dst, const PixelView& src, const SDL_Rect& srcRect, const double map[6],
              SDL_Color mod, bool blend, const SDL_Rect& clip, double contentRadius, const std::vector<Cover>* covers) {
    Rows rows;
    Layout dl, sl;
    switch (makeRows(dst, src, srcRect, map, blend, clip, contentRadius, rows, dl, sl)) {
        case Setup::Invalid: return false;
        case Setup::Empty: return true;
        case Setup::Ready: break;
    }
    const long long stepU = rows.stepU, stepV = rows.stepV;
    // A packed source has nothing but its runs' pixels: an upright blend at its own size only.
    if (src.packed && (!rows.runs || stepU != 65536 || stepV != 0)) return false;
    // The copies drawn later that cover part of this one (only a scaled or turned copy, the
    // costly kind, looks for them): upright at their own size, with runs.
    std::vector<Rows> above;
    if (covers && !(stepU == 65536 && stepV == 0))
        for (const Cover& c : *covers) {
            Rows cr;
            Layout a, b;
            if (makeRows(dst, c.src, c.srcRect, c.map, true, clip, c.contentRadius, cr, a, b) == Setup::Ready && cr.runs &&
                cr.stepU == 65536 && cr.stepV == 0 && cr.ry0 < rows.ry1 && rows.ry0 < cr.ry1 && cr.rx0 < rows.rx1 &&
                rows.rx0 < cr.rx1)
                above.push_back(cr);
        }
    rows.above = &above;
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
