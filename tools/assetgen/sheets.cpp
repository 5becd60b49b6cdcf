#include "sheets.h"

#include "canvas.h"
#include "stamps.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <unordered_map>

namespace assetgen {

namespace {

struct Trimmed {
    int offsetX = 0, offsetY = 0, w = 1, h = 1;
    std::vector<std::uint32_t> pixels;  // w * h, premultiplied ARGB
};

Trimmed trim(const Canvas& c) {
    int x0 = c.width(), y0 = c.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < c.height(); ++y) {
        const std::uint32_t* row = c.row(y);
        for (int x = 0; x < c.width(); ++x) {
            if ((row[x] >> 24) != 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    Trimmed t;
    if (x1 < 0) {  // nothing drawn: a 1 x 1 clear picture at (0, 0)
        t.pixels.assign(1, 0);
        return t;
    }
    t.offsetX = x0;
    t.offsetY = y0;
    t.w = x1 - x0 + 1;
    t.h = y1 - y0 + 1;
    t.pixels.resize(static_cast<size_t>(t.w) * static_cast<size_t>(t.h));
    for (int y = 0; y < t.h; ++y) {
        std::memcpy(&t.pixels[static_cast<size_t>(y) * static_cast<size_t>(t.w)], c.row(y0 + y) + x0,
                    static_cast<size_t>(t.w) * sizeof(std::uint32_t));
    }
    return t;
}

std::vector<std::uint32_t> pixelsOf(const Canvas& c) {
    std::vector<std::uint32_t> out;
    out.reserve(static_cast<size_t>(c.width()) * static_cast<size_t>(c.height()));
    for (int y = 0; y < c.height(); ++y) out.insert(out.end(), c.row(y), c.row(y) + c.width());
    return out;
}

void setPixels(Canvas& c, const std::vector<std::uint32_t>& pixels) {
    for (int y = 0; y < c.height(); ++y) {
        std::memcpy(c.mutableRow(y), &pixels[static_cast<size_t>(y) * static_cast<size_t>(c.width())],
                    static_cast<size_t>(c.width()) * sizeof(std::uint32_t));
    }
    c.markDirty();
}

std::uint64_t pictureKey(const Trimmed& t) {
    std::string bytes(reinterpret_cast<const char*>(t.pixels.data()), t.pixels.size() * sizeof(std::uint32_t));
    return fnv1a(bytes, fnv1a(std::to_string(t.w) + "x" + std::to_string(t.h)));
}

bool samePicture(const Trimmed& a, const Trimmed& b) { return a.w == b.w && a.h == b.h && a.pixels == b.pixels; }

struct Placement { int x = 0, y = 0; };

// Shelf packing, tallest first, with a 2-pixel gap so filtering never bleeds.
std::vector<Placement> pack(const std::vector<Trimmed>& pics, int& sheetW, int& sheetH) {
    constexpr int kGap = 2;
    long long area = 0;
    int widest = 1;
    for (const auto& p : pics) {
        area += static_cast<long long>(p.w + kGap) * (p.h + kGap);
        widest = std::max(widest, p.w + kGap);
    }
    sheetW = std::max(widest, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area) * 1.15))));
    std::vector<size_t> order(pics.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return pics[a].h > pics[b].h; });
    std::vector<Placement> at(pics.size());
    int x = 0, y = 0, shelf = 0;
    for (size_t i : order) {
        if (x + pics[i].w > sheetW) {
            x = 0;
            y += shelf + kGap;
            shelf = 0;
        }
        at[i] = {x, y};
        x += pics[i].w + kGap;
        shelf = std::max(shelf, pics[i].h);
    }
    sheetH = std::max(1, y + shelf);
    return at;
}

std::set<int> emptyFrames(const SheetEntry& e) {
    auto v = e.params.numbers("empty");
    return {v.begin(), v.end()};
}

// Which drawn pose each frame shows; a "poses" list maps the first frames, and the
// frames after it hold pose 1.
int poseOf(const SheetEntry& e, int frame) {
    const auto poses = e.params.numbers("poses");
    if (poses.empty()) return frame;
    if (frame <= static_cast<int>(poses.size())) return poses[static_cast<size_t>(frame - 1)];
    return 1;
}

// x' = sx * x + tx, y' = sy * y + ty: applied before a figure draws.
struct Fit {
    double sx = 1, sy = 1, tx = 0, ty = 0;
};

// The drawn pixels' bounds in frame units (right and bottom exclusive); empty when nothing
// was drawn.
struct Ink {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

void drawFitted(cairo_t* cr, DrawFrame draw, const SheetEntry& entry, const SheetDescription& d, int pose,
                const Box& rest, double line, const Fit& fit) {
    cairo_save(cr);
    cairo_translate(cr, fit.tx, fit.ty);
    cairo_scale(cr, fit.sx, fit.sy);
    Pen pen(cr, line);
    const FrameContext ctx{rest, static_cast<double>(d.sourceW), static_cast<double>(d.sourceH), pose, d.frames};
    draw(pen, entry, ctx);
    cairo_restore(cr);
}

// Draws the pose on a canvas with a wide margin round the frame, so ink beyond the frame is
// seen too.
Ink measure(DrawFrame draw, const SheetEntry& entry, const SheetDescription& d, int pose, const Box& rest,
            double line, const Fit& fit) {
    const int margin = std::max(d.sourceW, d.sourceH);
    Canvas c(d.sourceW + 2 * margin, d.sourceH + 2 * margin);
    cairo_translate(c.cr(), margin, margin);
    drawFitted(c.cr(), draw, entry, d, pose, rest, line, fit);
    const Trimmed t = trim(c);
    if (t.w <= 1 && t.h <= 1 && t.pixels.size() == 1 && (t.pixels[0] >> 24) == 0) return {};
    return {t.offsetX - margin, t.offsetY - margin, t.offsetX - margin + t.w, t.offsetY - margin + t.h};
}

// A side of the drawing that reaches further than `limitX` or `limitY` past the area is
// meant to run on beyond it (a vine, a spray of sparks) and stays cut there: its edge is
// taken as the area's.
Ink keepLongReaches(Ink ink, double x0, double y0, double x1, double y1, double limitX, double limitY) {
    if (x0 - ink.x0 > limitX) ink.x0 = static_cast<int>(std::floor(x0));
    if (y0 - ink.y0 > limitY) ink.y0 = static_cast<int>(std::floor(y0));
    if (ink.x1 - x1 > limitX) ink.x1 = static_cast<int>(std::ceil(x1));
    if (ink.y1 - y1 > limitY) ink.y1 = static_cast<int>(std::ceil(y1));
    return ink;
}

Fit mapOnto(const Ink& ink, const Box& box) {
    Fit f;
    f.sx = box.w / (ink.x1 - ink.x0);
    f.sy = box.h / (ink.y1 - ink.y0);
    f.tx = box.x - ink.x0 * f.sx;
    f.ty = box.y - ink.y0 * f.sy;
    return f;
}

// `base` followed by whatever shrink (about the middle of the rest box's foot) and shift
// brings `ink`, drawn with `base`, inside the w x h frame.
Fit fitInside(Ink ink, const Fit& base, const Box& rest, int w, int h, double line) {
    if (ink.empty()) return base;
    ink = keepLongReaches(ink, 0, 0, w, h, std::max(line + 2, w * 0.12), std::max(line + 2, h * 0.12));
    if (ink.x0 >= 0 && ink.y0 >= 0 && ink.x1 <= w && ink.y1 <= h) return base;
    const double s = std::min({1.0, static_cast<double>(w) / (ink.x1 - ink.x0), static_cast<double>(h) / (ink.y1 - ink.y0)});
    const double px = rest.u(0.5), py = rest.v(1.0);
    const double x0 = px + (ink.x0 - px) * s, x1 = px + (ink.x1 - px) * s;
    const double y0 = py + (ink.y0 - py) * s, y1 = py + (ink.y1 - py) * s;
    const double dx = x0 < 0 ? -x0 : (x1 > w ? w - x1 : 0);
    const double dy = y0 < 0 ? -y0 : (y1 > h ? h - y1 : 0);
    // After base: x' = s * (x - px) + px + dx.
    Fit f;
    f.sx = base.sx * s;
    f.sy = base.sy * s;
    f.tx = s * (base.tx - px) + px + dx;
    f.ty = s * (base.ty - py) + py + dy;
    return f;
}

}  // namespace

bool generateSheet(const SheetEntry& entry, const SheetDescription& d, const std::string& outDir) {
    auto figure = sheetFigures().find(entry.figure);
    if (figure == sheetFigures().end()) {
        std::cerr << "assetgen: " << d.name << ": unknown figure \"" << entry.figure << "\"\n";
        return false;
    }
    // The first frame's box: the description's rectangle unless the manifest moves it.
    Box rest{static_cast<double>(d.rectX), static_cast<double>(d.rectY), static_cast<double>(d.rectW),
             static_cast<double>(d.rectH)};
    if (auto f = entry.params.numbers("first"); f.size() == 4) {
        rest = {static_cast<double>(f[0]), static_cast<double>(f[1]), static_cast<double>(f[2]),
                static_cast<double>(f[3])};
    }
    const auto empty = emptyFrames(entry);
    const double line = std::clamp(std::min(rest.w, rest.h) / 32.0, 1.5, 4.0);
    // The resting pose, outlines included, is stretched onto its box, so the first frame
    // fills the box exactly and nothing of it is cut away. A sheet whose first frame is
    // empty has no resting pose to go by.
    const Ink restInk = empty.count(1) ? Ink{} : measure(*figure->second, entry, d, poseOf(entry, 1), rest, line, Fit{});
    const Fit onBox = restInk.empty() ? Fit{}
                                      : mapOnto(keepLongReaches(restInk, rest.x, rest.y, rest.x + rest.w,
                                                                rest.y + rest.h, line + 2, line + 2),
                                                rest);

    // Drawn unclipped, the resting pose is the first frame's drawing before its cut; any
    // later frame that draws exactly that shows the first frame's picture.
    std::vector<std::uint32_t> restUncut;
    std::vector<std::uint32_t> restCut;
    std::vector<Trimmed> unique;
    std::unordered_multimap<std::uint64_t, size_t> byKey;
    std::vector<size_t> pictureOfFrame;
    std::vector<Trimmed> frameTrims;  // offsets per frame, in sheet pixels
    // Frames are drawn in layout units onto `density` pixels per unit: the size they show at.
    const double density = entry.drawn;
    const int pixelW = drawnPixels(d.sourceW, density), pixelH = drawnPixels(d.sourceH, density);
    for (int frame = 1; frame <= d.frames; ++frame) {
        Canvas c(pixelW, pixelH);
        if (!empty.count(frame)) {
            const int pose = poseOf(entry, frame);
            // A pose that reaches past the untrimmed frame is shrunk about the feet and
            // moved inside it rather than cut at its edge.
            const Fit fit = frame == 1 ? onBox
                                       : fitInside(measure(*figure->second, entry, d, pose, rest, line, onBox),
                                                   onBox, rest, d.sourceW, d.sourceH, line);
            auto drawInto = [&](Canvas& target, bool cut) {
                cairo_save(target.cr());
                cairo_scale(target.cr(), density, density);
                if (cut) {
                    cairo_rectangle(target.cr(), rest.x, rest.y, rest.w, rest.h);
                    cairo_clip(target.cr());
                }
                drawFitted(target.cr(), *figure->second, entry, d, pose, rest, line, fit);
                cairo_restore(target.cr());
            };
            drawInto(c, false);
            const std::vector<std::uint32_t> drawn = pixelsOf(c);
            if (frame == 1) {
                restUncut = drawn;
                Canvas cut(pixelW, pixelH);
                drawInto(cut, true);
                restCut = pixelsOf(cut);
            }
            if (drawn == restUncut) setPixels(c, restCut);
        }
        Trimmed t = trim(c);
        const std::uint64_t key = pictureKey(t);
        size_t index = unique.size();
        auto range = byKey.equal_range(key);
        for (auto it = range.first; it != range.second; ++it) {
            if (samePicture(unique[it->second], t)) index = it->second;
        }
        Trimmed offsets;
        offsets.offsetX = t.offsetX;
        offsets.offsetY = t.offsetY;
        offsets.w = t.w;
        offsets.h = t.h;
        if (index == unique.size()) {
            byKey.emplace(key, index);
            unique.push_back(std::move(t));
        }
        pictureOfFrame.push_back(index);
        frameTrims.push_back(std::move(offsets));
    }
    if (frameTrims.empty()) return false;
    const Trimmed& first = frameTrims.front();
    // Below density 1 the box's edges fall between pixels: each edge a pixel either way is its box.
    const double slack = density < 1 ? 1 : 0;
    auto near = [&](int pixels, double units) { return std::abs(pixels - units * density) <= slack; };
    const bool firstMatches = near(first.offsetX, rest.x) && near(first.offsetY, rest.y) &&
                              near(first.offsetX + first.w, rest.x + rest.w) && near(first.offsetY + first.h, rest.y + rest.h);
    if (!firstMatches && !empty.count(1)) {
        std::cerr << "assetgen: " << d.name << ": first frame drawn at " << first.offsetX << "," << first.offsetY << " "
                  << first.w << "x" << first.h << " instead of its box\n";
    }

    int sheetW = 1, sheetH = 1;
    const auto at = pack(unique, sheetW, sheetH);
    Canvas sheet(sheetW, sheetH);
    for (size_t i = 0; i < unique.size(); ++i) {
        for (int y = 0; y < unique[i].h; ++y) {
            std::memcpy(sheet.mutableRow(at[i].y + y) + at[i].x,
                        &unique[i].pixels[static_cast<size_t>(y) * static_cast<size_t>(unique[i].w)],
                        static_cast<size_t>(unique[i].w) * sizeof(std::uint32_t));
        }
    }
    sheet.markDirty();
    if (!sheet.savePng(outDir + "/" + d.name + ".png")) return false;

    const std::string framesPath = outDir + "/" + d.name + ".frames.tsv";
    {
        std::ofstream out(framesPath + ".part", std::ios::binary);
        // Offsets and regions are sheet pixels, the source size layout units; a density
        // column appears only when the sheet is not drawn one pixel per unit.
        const bool dense = density != 1;
        out << "name\toffsetX\toffsetY\tregionX\tregionY\tregionW\tregionH\tsourceW\tsourceH\ttrimmed"
            << (dense ? "\tdensity" : "") << "\n";
        for (size_t f = 0; f < frameTrims.size(); ++f) {
            const auto& t = frameTrims[f];
            const auto& p = at[pictureOfFrame[f]];
            const bool trimmed = !(t.offsetX == 0 && t.offsetY == 0 && t.w == pixelW && t.h == pixelH);
            out << d.set << "-" << (f + 1) << "\t" << t.offsetX << "\t" << t.offsetY << "\t" << p.x << "\t" << p.y << "\t"
                << t.w << "\t" << t.h << "\t" << d.sourceW << "\t" << d.sourceH << "\t" << (trimmed ? 1 : 0);
            if (dense) out << "\t" << density;
            out << "\n";
        }
        if (!out) {
            std::cerr << "assetgen: cannot write " << framesPath << "\n";
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(framesPath + ".part", framesPath, ec);
    return !ec && firstMatches;
}

}  // namespace assetgen
