// The animated figures of the sheets. Each draws one frame; frame 1 is its resting pose,
// which fills its box. Movements return to rest, and repeat whole poses, so recurring
// pictures are stored once.
#include "sheets.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

namespace assetgen {

namespace {
constexpr double kPi = 3.14159265358979323846;

Box shifted(Box b, double dx, double dy) { return {b.x + dx, b.y + dy, b.w, b.h}; }
Rgb colourOf(const SheetEntry& e, const char* fallback) { return colourNamed(e.params.text("color", fallback)); }

// 0 at the first and last frames of an action lasting `length` frames from frame 2; a
// smooth rise and fall in between.
double bump(int frame, int length) {
    const int k = frame - 1;
    if (k <= 0 || k >= length) return 0;
    return std::sin(kPi * k / length);
}
// The k-th step of a repeating cycle of `period` poses (k = 0 at frame 1).
int cycleStep(int frame, int period) { return (frame - 1) % std::max(1, period); }

void alienFrame(Pen& pen, const SheetEntry& e, const FrameContext& c) {
    const AlienLook look{colourOf(e, "lime"), e.params.number("eyes", 2), e.params.number("antenna", 1)};
    const std::string motion = e.params.text("motion", "wave");
    const int n = c.frames;
    const int act = std::max(4, n - 6);  // the last frames are back at rest
    const int k = c.frame - 1;
    AlienPose pose;
    Box box = c.rest;
    if (c.frame > 1 && k < act) {
        const double b = bump(c.frame, act);
        if (motion == "wave") {
            pose.armRight = 2.0 + 0.5 * std::sin(k * kPi / 2.5);
            pose.mouth = 0.7;
            pose.lookX = 0.4;
        } else if (motion == "hop") {
            const int step = k % 8;
            const double h = std::sin(kPi * step / 8);
            box = shifted(box, 0, -h * std::min(c.rest.y + 8, c.rest.h * 0.12));
            pose.squash = step == 0 ? 0.1 : -0.05 * h;
            pose.armLeft = pose.armRight = 1.4 * h;
            pose.mouth = 0.8;
        } else if (motion == "spin") {
            pose.lean = 0.18 * std::sin(k * kPi / 3);
            pose.lookX = std::sin(k * kPi / 3);
            pose.mouth = 0.5;
        } else {
            const bool even = (k / 3) % 2 == 0;
            pose.lean = even ? 0.12 : -0.12;
            pose.armLeft = even ? 2.2 : 0.5;
            pose.armRight = even ? 0.5 : 2.2;
            pose.mouth = 0.7;
        }
        pose.squash += 0.0 * b;
    } else if (k >= act && k < act + 3) {
        pose.shut = k == act + 1 ? 1.0 : 0.5;  // a blink before standing still
    }
    drawAlien(pen, box, look, pose);
}

void spiderFrame(Pen& pen, const SheetEntry& e, const FrameContext& c) {
    const double lift = bump(c.frame, c.frames - 1) * c.rest.h * 0.55;
    const Box box = shifted(c.rest, 0, -lift);
    drawSpider(pen, box, (c.frame % 4) / 4.0, colourOf(e, "purple"));
}

void starsFrame(Pen& pen, const SheetEntry& e, const FrameContext& c) {
    const int k = c.frame - 1;
    const int burst = c.frames - 3;  // the last frames are empty: the burst is over
    if (k >= burst) return;
    const double t = static_cast<double>(k) / burst;
    const Box b = c.rest;
    const Rgb colours[] = {colourOf(e, "yellow"), colourNamed("orange"), colourNamed("pink")};
    if (k == 0) {
        pen.star(b.u(0.5), b.v(0.5), b.h * 0.5, 5, colours[0]);
        pen.star(b.u(0.16), b.v(0.62), b.h * 0.38, 5, colours[1], 0.3);
        pen.star(b.u(0.84), b.v(0.62), b.h * 0.38, 5, colours[2], -0.3);
        return;
    }
    for (int i = 0; i < 7; ++i) {
        const double a = -kPi / 2 + (i - 3) * 0.45;
        const double dist = t * c.sourceH * 0.5;
        const double x = b.u(0.5) + std::cos(a) * dist * 1.2, y = b.v(0.5) + std::sin(a) * dist;
        pen.star(x, y, b.h * 0.3 * (1 - t * 0.5), 5, colours[i % 3], t * 3 + i);
    }
}

void robotFrame(Pen& pen, const SheetEntry&, const FrameContext& c) {
    const int k = cycleStep(c.frame, 14);
    // The lamp and the loudspeaker blink; the body keeps still so the frame keeps its edges.
    drawRobot(pen, c.rest, 0, (k / 2) % 2);
}

void sparksFrame(Pen& pen, const SheetEntry& e, const FrameContext& c) {
    const Box b = c.rest;
    const int k = cycleStep(c.frame, 4);
    const Rgb col = colourOf(e, "yellow");
    const double r = b.minSide() * 0.14;
    // The four outer sparkles touch the box; the inner ones turn from frame to frame.
    const double outer[4][2] = {{0.0, 0.5}, {1.0, 0.5}, {0.5, 0.0}, {0.5, 1.0}};
    for (int i = 0; i < 4; ++i) {
        const double grow = (i + k) % 2 ? 1.0 : 0.7;
        const double px = outer[i][0] * (b.w - 2 * r * grow) + r * grow;
        const double py = outer[i][1] * (b.h - 2 * r * grow) + r * grow;
        pen.sparkle(b.x + px, b.y + py, r * grow, col);
    }
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * kPi / 5 + k * kPi / 8;
        pen.sparkle(b.u(0.5) + std::cos(a) * b.w * 0.28, b.v(0.5) + std::sin(a) * b.h * 0.28, r * 0.7, kWhite);
    }
}

void eyesFrame(Pen& pen, const SheetEntry&, const FrameContext& c) {
    const Box b = c.rest;
    const int k = cycleStep(c.frame, 40);
    const double look = k < 10 ? 0 : (k < 20 ? -0.8 : (k < 30 ? 0.8 : 0));
    const double shut = (k == 36 || k == 38) ? 0.5 : (k == 37 ? 1.0 : 0);
    pen.roundRect(b.x, b.y, b.w, b.h, b.minSide() * 0.3);
    pen.paintFlat({0.16, 0.2, 0.32});
    pen.eye(b.u(0.3), b.v(0.5), b.w * 0.17, look, 0, shut);
    pen.eye(b.u(0.7), b.v(0.5), b.w * 0.17, look, 0, shut);
}

void mouthFrame(Pen& pen, const SheetEntry&, const FrameContext& c) {
    const Box b = c.rest;
    const double open = 0.3 + 0.7 * std::fabs(std::sin((c.frame - 1) * kPi / 3));
    pen.ellipse(b.u(0.5), b.v(0.5), b.w / 2, b.h / 2 * (c.frame == 1 ? 1 : open));
    pen.paintFlat({0.55, 0.12, 0.2});
    pen.ellipse(b.u(0.5), b.v(0.7), b.w * 0.25, b.h * 0.18 * open);
    pen.fill({0.98, 0.45, 0.55});
}

// A tower with a window, a spinning fan and smoke rings rising inside its top.
void chimneyFrame(Pen& pen, const SheetEntry& e, const FrameContext& c) {
    const Box b = c.rest;
    const int k = cycleStep(c.frame, 16);
    const Rgb col = colourOf(e, "red");
    pen.roundRect(b.u(0.15), b.v(0.3), b.w * 0.7, b.h * 0.7, 10);
    pen.paint(col);
    pen.roundRect(b.x, b.v(0.88), b.w, b.h * 0.12, 6);
    pen.paint(darker(col, 0.2));
    pen.gear(b.u(0.5), b.v(0.55), b.w * 0.2, 8, colourNamed("grey"), false, k * kPi / 16);
    for (int i = 0; i < 3; ++i) {
        const double p = std::fmod(i / 3.0 + k / 16.0, 1.0);
        const double r = b.w * (0.18 + 0.14 * p);
        pen.ellipse(b.u(0.5), b.v(0.27) - p * (b.v(0.27) - b.y - r * 0.6), r, r * 0.6);
        pen.fill(kWhite, 0.95 - 0.4 * p);
    }
    pen.ellipse(b.u(0.5), b.y + b.w * 0.12, b.w * 0.5, b.w * 0.12);  // the rest pose's top puff
    pen.fill(kWhite, 0.25);
}

void conveyorFrame(Pen& pen, const SheetEntry& e, const FrameContext& c) {
    const Box b = c.rest;
    // The boxes move on four spacings and the gears four teeth over the whole sheet, so the
    // last frame runs on into the first.
    const double t = static_cast<double>(c.frame - 1) / std::max(1, c.frames);
    pen.roundRect(b.x, b.v(0.55), b.w, b.h * 0.45, b.h * 0.2);
    pen.paint({0.32, 0.3, 0.42});
    for (int i = 0; i < 6; ++i) pen.gear(b.u(0.08 + i * 0.168), b.v(0.78), b.h * 0.14, 8, colourNamed("grey"), false, t * kPi);
    const Rgb col = colourOf(e, "orange");
    for (int i = -4; i < 4; ++i) {
        const double x = b.u(0.05) + (i * 0.3 + 4 * t * 0.3) * b.w;
        if (x < b.x || x + b.h * 0.5 > b.x + b.w) continue;
        pen.roundRect(x, b.y, b.h * 0.5, b.h * 0.55, 6);
        pen.paint(col);
        pen.text("abc", x + b.h * 0.25, b.v(0.28), b.h * 0.16, kInk);
    }
    pen.roundRect(b.x, b.y, 4, b.h * 0.6, 2);
    pen.fill(kInk, 0.3);
}

void arrowSignFrame(Pen& pen, const SheetEntry& e, const FrameContext& c) {
    const Box b = c.rest;
    const Rgb col = colourOf(e, "green");
    cairo_t* cr = pen.cr;
    cairo_move_to(cr, b.x, b.v(0.25));
    cairo_line_to(cr, b.u(0.7), b.v(0.25));
    cairo_line_to(cr, b.u(0.7), b.y);
    cairo_line_to(cr, b.u(1.0), b.v(0.5));
    cairo_line_to(cr, b.u(0.7), b.v(1.0));
    cairo_line_to(cr, b.u(0.7), b.v(0.75));
    cairo_line_to(cr, b.x, b.v(0.75));
    cairo_close_path(cr);
    pen.paint(col);
    const int lit = c.frame == 1 || c.frame > c.frames - 10 ? -1 : (c.frame / 3) % 6;
    for (int i = 0; i < 6; ++i) {
        pen.ellipse(b.u(0.08 + i * 0.13), b.v(0.5), b.h * 0.09, b.h * 0.09);
        pen.paintFlat(i == lit ? colourNamed("yellow") : darker(col, 0.25));
    }
}

// A pipe end of the word pipe, with a bulge carrying a letter along it. The tube lies on the
// word pipe's axis where the game centres the figure (the frame's y 119) and is as thick as
// the pipe's slots, with a flange where it meets them: "side" tells which side of the frame
// joins the pipe. A repeating pump sends a bulge every half of its frames, so its loop joins
// up; a pump that plays once sends one and comes to rest.
void pumpFrame(Pen& pen, const SheetEntry& e, const FrameContext& c) {
    const Box b = c.rest;
    const Rgb col = colourOf(e, "sky");
    const bool once = e.params.number("once") == 1;
    const bool joinsRight = e.params.text("side", "right") == "right";
    const double axis = b.v(119.0 / 202.0);
    const double tube = b.h * 0.47, flangeH = b.h * 0.62;
    const int period = once ? c.frames - 1 : std::max(2, c.frames / 2);
    const int k = once ? std::min(c.frame - 1, period) : cycleStep(c.frame, period);
    const double p = static_cast<double>(k) / period;
    const double flangeX = joinsRight ? b.u(0.9) : b.u(0.055);
    const double flangeW = b.w * 0.075;
    const double valveX = joinsRight ? b.u(0.7) : b.u(0.38);
    const double footX = joinsRight ? b.u(0.6) : b.u(0.56);
    // The stand under the tube and the valve wheel above it reach the frame's edges.
    pen.roundRect(footX - b.w * 0.04, axis, b.w * 0.08, b.y + b.h - axis - 6, 4);
    pen.paint(darker(col, 0.3));
    pen.roundRect(footX - b.w * 0.1, b.y + b.h - 12, b.w * 0.2, 12, 5);
    pen.paint(darker(col, 0.35));
    pen.roundRect(valveX - 5, b.y + 20, 10, axis - b.y - 20, 3);
    pen.paint(colourNamed("grey"));
    pen.gear(valveX, b.y + 24, 22, 8, colourNamed("yellow"), false, p * 2 * kPi);
    pen.roundRect(b.x, axis - tube / 2, b.w, tube, tube * 0.2);
    pen.paint(col);
    pen.shine(b.u(0.02), axis - tube * 0.38, b.w * 0.96, tube * 0.08);
    if (k > 0 && k < period) {
        // Into the pipe (joinsRight) from off the screen, or out of it and away.
        const double from = joinsRight ? b.u(0.14) : b.u(0.06);
        const double to = joinsRight ? b.u(0.86) : b.u(0.86);
        const double x = from + (to - from) * p;
        const double ry = tube * 0.62 + 3 * std::sin(k * 1.3);
        pen.ellipse(x, axis, b.w * 0.1, ry);
        pen.paint(lighter(col, 0.18));
        pen.text(std::string(1, static_cast<char>('a' + (k % 26))), x, axis, tube * 0.42, kInk);
    }
    pen.roundRect(flangeX, axis - flangeH / 2, flangeW, flangeH, 6);
    pen.paint(darker(col, 0.15));
    pen.bolt(flangeX + flangeW / 2, axis - flangeH * 0.36, 3);
    pen.bolt(flangeX + flangeW / 2, axis + flangeH * 0.36, 3);
}

void pressFrame(Pen& pen, const SheetEntry& e, const FrameContext& c) {
    const Box b = c.rest;
    const int k = c.frame - 1;
    const int press = 12;
    const double down = k > 0 && k < press ? std::sin(kPi * k / press) : 0;
    const Rgb col = colourOf(e, "purple");
    // The press frame.
    pen.roundRect(b.x, b.y, b.w * 0.2, b.h, 8);
    pen.paint(col);
    pen.roundRect(b.u(0.8), b.y, b.w * 0.2, b.h, 8);
    pen.paint(col);
    pen.roundRect(b.x, b.y, b.w, b.h * 0.18, 10);
    pen.paint(darker(col, 0.1));
    pen.roundRect(b.u(0.3), b.v(0.18), b.w * 0.4, b.h * (0.1 + 0.35 * down), 4);
    pen.paint(colourNamed("grey"));
    pen.roundRect(b.u(0.18), b.v(0.28 + 0.35 * down), b.w * 0.64, b.h * 0.1, 6);
    pen.paint(colourNamed("yellow"));
    pen.roundRect(b.x, b.v(0.9), b.w, b.h * 0.1, 4);
    pen.paint(darker(col, 0.2));
    // A can comes out and rolls away to the right.
    if (k >= press / 2 && k < c.frames - 4) {
        const double travel = static_cast<double>(k - press / 2) / (c.frames - 4 - press / 2);
        const double x = b.u(0.3) + travel * (c.sourceW - b.u(0.3) - b.w * 0.4);
        drawCan(pen, {x, b.v(0.55), b.w * 0.4, b.h * 0.35}, true);
    }
}

// The chimney's mouth lies at the frame's left edge (where the background draws the
// chimney); the clouds rise from it and drift to the right as they grow and fade.
void smokeFrame(Pen& pen, const SheetEntry& e, const FrameContext& c) {
    const double w = c.sourceW, h = c.sourceH;
    const double mouthX = w * 0.085, mouthY = h * 0.25;
    // Frames 1 and 2 are empty; from frame 3 the clouds rise until the last frame, which
    // keeps only a thin wisp at the mouth.
    const double t = static_cast<double>(c.frame - 2) / (c.frames - 2);
    const Rgb col = colourOf(e, "grey");
    for (int i = 0; i < 4 && c.frame < c.frames; ++i) {
        const double p = t * 1.35 - i * 0.12;
        if (p <= 0 || p >= 1) continue;
        const double r = w * (0.04 + 0.1 * p);
        pen.ellipse(mouthX + p * w * 0.45 + std::sin(i * 1.7 + p * 3) * w * 0.03, mouthY - p * (mouthY - r * 0.5), r, r * 0.8);
        pen.paint(lighter(col, 0.4 + 0.3 * p), 1 - p * 0.8);
    }
    if (c.frame == c.frames) {
        pen.ellipse(mouthX + w * 0.01, mouthY - h * 0.02, w * 0.025, h * 0.015);
        pen.fill(lighter(col, 0.5), 0.5);
    }
}

void lightsFrame(Pen& pen, const SheetEntry&, const FrameContext& c) {
    const Box b = c.rest;
    pen.roundRect(b.x, b.y, b.w, b.h, b.w * 0.4);
    pen.paintFlat({0.3, 0.3, 0.42});
    const int lit = c.frame == 1 ? -1 : (c.frame - 2) / 3;
    const char* colours[] = {"red", "yellow", "green", "sky"};
    for (int i = 0; i < 4; ++i) {
        pen.ellipse(b.u(0.5), b.v(0.14 + i * 0.24), b.w * 0.3, b.w * 0.3);
        pen.paintFlat(i <= lit ? colourNamed(colours[i]) : darker(colourNamed(colours[i]), 0.55));
    }
}

void leverFrame(Pen& pen, const SheetEntry& e, const FrameContext& c) {
    const Box b = c.rest;
    const double pull = bump(c.frame, c.frames - 2);
    const Rgb col = colourOf(e, "red");
    // The base box at the bottom of the rest box; the handle swings down from upright.
    pen.roundRect(b.x, b.v(0.72), b.w, b.h * 0.28, 10);
    pen.paint(colourNamed("grey"));
    const double px = b.u(0.5), py = b.v(0.8);
    // Pulled over to the left and down into the room below the box, never out of the frame.
    const double a = -kPi / 2 - pull * 2.45;
    const double r = b.h * 0.12;
    const double len = py - b.y - r;
    const double hx = px + std::cos(a) * len, hy = py + std::sin(a) * len;
    cairo_move_to(pen.cr, px, py);
    cairo_line_to(pen.cr, hx, hy);
    pen.stroke(kInk, b.w * 0.1 + 4);
    cairo_move_to(pen.cr, px, py);
    cairo_line_to(pen.cr, hx, hy);
    pen.stroke(colourNamed("grey"), b.w * 0.1);
    pen.ellipse(hx, hy, r, r);
    pen.paint(col);
}

void puffFrame(Pen& pen, const SheetEntry& e, const FrameContext& c) {
    const double w = c.sourceW, h = c.sourceH;
    // Frame 1 and the last frame are empty; the puffs rise in between.
    const double t = static_cast<double>(c.frame - 1) / (c.frames - 1);
    const Rgb col = colourOf(e, "sky");
    for (int i = 0; i < 3; ++i) {
        const double p = t - i * 0.12;
        if (p <= 0 || p >= 1) continue;
        const double r = w * (0.12 + 0.2 * p);
        pen.ellipse(w * 0.5 + (i - 1) * w * 0.12, h - r - p * (h - 2 * r), r, r * 0.85);
        pen.paint(lighter(col, 0.55), 1 - p * 0.6);
    }
}

void bulbFrame(Pen& pen, const SheetEntry& e, const FrameContext& c) {
    const Box b = c.rest;
    const double glow = bump(c.frame, c.frames - 1);
    const Rgb col = colourOf(e, "yellow");
    pen.ellipse(b.u(0.5), b.v(0.42), b.w * 0.5, b.h * 0.42);
    pen.paint(mix({0.85, 0.85, 0.8}, col, 0.3 + 0.7 * glow));
    if (glow > 0) {
        pen.ellipse(b.u(0.5), b.v(0.42), b.w * 0.3 * glow + 2, b.h * 0.28 * glow + 2);
        pen.fill(kWhite, 0.8);
    }
    pen.roundRect(b.u(0.32), b.v(0.78), b.w * 0.36, b.h * 0.22, 3);
    pen.paint(colourNamed("grey"));
}

void beaconFrame(Pen& pen, const SheetEntry& e, const FrameContext& c) {
    const Box b = c.rest;
    const int k = c.frame - 1;
    const Rgb col = colourOf(e, "orange");
    if (k > 0 && k < c.frames - 1) {
        const double a = kPi + k * kPi / (c.frames - 1);
        const double cx = b.u(0.5), cy = b.v(0.35);
        cairo_move_to(pen.cr, cx, cy);
        cairo_arc(pen.cr, cx, cy, c.sourceW * 0.6, a - 0.25, a + 0.25);
        cairo_close_path(pen.cr);
        pen.fill({1, 0.95, 0.5}, 0.6);
    }
    pen.roundRect(b.x, b.v(0.7), b.w, b.h * 0.3, 8);
    pen.paint(colourNamed("grey"));
    pen.ellipse(b.u(0.5), b.v(0.4), b.w * 0.32, b.h * 0.4);
    pen.paint(k == 0 ? col : lighter(col, 0.4));
    pen.shine(b.u(0.35), b.v(0.08), b.w * 0.16, b.h * 0.06);
}

void pistonFrame(Pen& pen, const SheetEntry& e, const FrameContext& c) {
    const Box b = c.rest;
    const double push = bump(c.frame, c.frames - 1);
    const Rgb col = colourOf(e, "teal");
    pen.roundRect(b.x, b.v(0.4), b.w, b.h * 0.6, 10);
    pen.paint(col);
    pen.roundRect(b.u(0.4), b.v(0.04 + 0.3 * push), b.w * 0.2, b.h * 0.4, 4);
    pen.paint(colourNamed("grey"));
    pen.roundRect(b.u(0.15), b.y + 1 + b.h * 0.3 * push, b.w * 0.7, b.h * 0.1, 6);
    pen.paint(colourNamed("yellow"));
    pen.text(push > 0.5 ? "pss" : "", b.u(0.5), b.v(0.7), b.h * 0.12, kWhite);
    pen.gear(b.u(0.5), b.v(0.7), b.w * 0.22, 8, lighter(col, 0.3), false, push * kPi);
}

// The spark jumps from the electrode ball at the frame's left edge (drawn by the
// background) in jagged bolts that change every frame.
void zapFrame(Pen& pen, const SheetEntry& e, const FrameContext& c) {
    const double w = c.sourceW, h = c.sourceH;
    const double bx = w * 0.11, by = h * 0.41;
    std::mt19937 rng(static_cast<unsigned>(c.frame * 7919));
    std::uniform_real_distribution<double> jitter(-0.5, 0.5);
    std::uniform_real_distribution<double> angle(-1.25, 0.55);
    for (int bolt = 0; bolt < 3; ++bolt) {
        const double a = angle(rng), len = w * (0.45 + 0.12 * bolt);
        std::vector<std::pair<double, double>> pts{{bx, by}};
        for (int i = 1; i <= 6; ++i) {
            const double d = len * i / 6, off = jitter(rng) * w * 0.12;
            pts.push_back({bx + std::cos(a) * d - std::sin(a) * off, by + std::sin(a) * d + std::cos(a) * off});
        }
        for (int pass = 0; pass < 2; ++pass) {
            cairo_move_to(pen.cr, pts[0].first, pts[0].second);
            for (const auto& q : pts) cairo_line_to(pen.cr, q.first, q.second);
            if (pass == 0) {
                pen.stroke({1, 1, 1}, 12, 0.5);
            } else {
                pen.stroke(colourOf(e, "sky"), 5);
            }
        }
        pen.sparkle(pts.back().first, pts.back().second, 10, colourNamed("yellow"));
    }
    pen.sparkle(bx, by, 18, colourNamed("yellow"));
}

void bellowsFrame(Pen& pen, const SheetEntry& e, const FrameContext& c) {
    const Box b = c.rest;
    const double squeeze = bump(c.frame, c.frames - 1);
    const Rgb col = colourOf(e, "orange");
    const double top = b.y + b.h * 0.25 * squeeze;
    pen.roundRect(b.x, top, b.w, b.h * 0.12, 8);
    pen.paint(colourNamed("brown"));
    for (int i = 0; i < 4; ++i) {
        const double y = top + b.h * 0.12 + i * (b.v(0.8) - top - b.h * 0.12) / 4;
        pen.roundRect(b.u(0.08), y, b.w * 0.84, (b.v(0.8) - top - b.h * 0.12) / 4, 6);
        pen.paint(i % 2 ? col : darker(col, 0.15));
    }
    pen.roundRect(b.x, b.v(0.8), b.w, b.h * 0.2, 8);
    pen.paint(colourNamed("grey"));
    if (squeeze > 0.2) {
        pen.ellipse(b.u(0.5), b.v(0.9), b.w * 0.25 * squeeze, b.h * 0.06);
        pen.fill({1, 0.6, 0.1});
    }
}

// The win scene's pots stand in the resting box, which the game puts below the screen's
// edge; their lids fly up over the machine's panel one after another, each letting a star out.
void lidsFrame(Pen& pen, const SheetEntry&, const FrameContext& c) {
    const Box b = c.rest;
    const int k = c.frame - 1;
    const char* colours[] = {"red", "yellow", "green", "sky", "purple"};
    const double rim = b.v(0.3), lidH = b.h * 0.3;
    for (int i = 0; i < 5; ++i) {
        const double cx = b.u(0.1 + i * 0.2), half = b.w * 0.075;
        const int start = 2 + i * 4;
        const double up = k < start ? 0 : std::min(1.0, (k - start) / 6.0);
        pen.roundRect(cx - half, rim, 2 * half, b.h * 0.7, 14);
        pen.paint(colourNamed("grey"));
        if (up > 0) pen.star(cx, rim - up * b.y * 0.45, b.h * 0.35 * up, 5, colourNamed("yellow"), k * 0.2);
        cairo_save(pen.cr);
        cairo_translate(pen.cr, cx, rim - up * b.y * 0.8);
        cairo_rotate(pen.cr, (i % 2 ? 0.3 : -0.3) * up);
        pen.ellipse(0, -lidH * 0.2, half * 1.15, lidH * 0.22);
        pen.paint(colourNamed(colours[i]));
        pen.ellipse(0, -lidH * 0.5, half * 0.8, lidH * 0.38);
        pen.paint(colourNamed(colours[i]));
        pen.ellipse(0, -lidH * 0.95, half * 0.22, lidH * 0.14);
        pen.paint(darker(colourNamed(colours[i]), 0.3));
        cairo_restore(pen.cr);
    }
}

void dashesFrame(Pen& pen, const SheetEntry&, const FrameContext& c) {
    const Box b = c.rest;
    const int k = cycleStep(c.frame, 10);
    pen.roundRect(b.x, b.y, b.w, b.h, b.w * 0.3);
    pen.paintFlat({0.25, 0.24, 0.38});
    for (int i = 0; i < 3; ++i) {
        const bool on = (k / 2 + i) % 3 == 0 || (k >= 8);
        pen.roundRect(b.u(0.25), b.v(0.1 + i * 0.29), b.w * 0.5, b.h * 0.22, 4);
        pen.paintFlat(on ? colourNamed("lime") : darker(colourNamed("lime"), 0.6));
    }
}

void dotsFrame(Pen& pen, const SheetEntry&, const FrameContext& c) {
    const Box b = c.rest;
    const int k = cycleStep(c.frame, 8);
    pen.roundRect(b.x, b.y, b.w, b.h, b.h * 0.4);
    pen.paintFlat({0.25, 0.24, 0.38});
    for (int i = 0; i < 8; ++i) {
        pen.ellipse(b.u(0.08 + i * 0.12), b.v(0.5), b.h * 0.17, b.h * 0.17);
        pen.paintFlat(i == k || i == (k + 4) % 8 ? colourNamed("yellow") : darker(colourNamed("orange"), 0.45));
    }
}

void dogFrame(Pen& pen, const SheetEntry& e, const FrameContext& c) {
    const std::string action = e.params.text("action", "blink");
    const int k = c.frame - 1;
    DogPose pose;
    Box box = c.rest;
    if (action == "blink") {
        const double shut[] = {0, 0.3, 0.7, 1, 1, 0.7, 0.3, 0, 0, 0, 0};
        pose.shut = shut[std::min(k, 10)];
    } else if (action == "tongue") {
        if (k > 0 && k < c.frames - 2) {
            pose.tongue = 0.6 + 0.4 * std::sin(k * kPi / 3);
            pose.tail = std::sin(k * kPi / 2);
        }
    } else {
        const double open = bump(c.frame, c.frames - 1);
        pose.bark = open;
        pose.ears = open;
        box = shifted(box, 0, -open * c.rest.y);
    }
    drawDog(pen, box, pose);
    if (pose.bark > 0.5) {
        // Bark lines beside the open mouth.
        for (int i = 0; i < 3; ++i) {
            const double a = -0.5 + i * 0.5;
            cairo_move_to(pen.cr, box.u(0.7) + std::cos(a) * box.w * 0.08, box.v(0.5) + std::sin(a) * box.w * 0.08);
            cairo_line_to(pen.cr, box.u(0.7) + std::cos(a) * box.w * 0.2, box.v(0.5) + std::sin(a) * box.w * 0.2);
            pen.stroke(kInk, 4);
        }
    }
}

// Frame 1 is the swan deep under the water, out of sight. From frame 2 the swan is drawn
// at the size it floats at ("afloat": its box when risen, in frame pixels) and rises from
// below that box with flapping wings; it settles there, wings folded, and stays, since the
// set holds its last frame.
void swanFrame(Pen& pen, const SheetEntry& e, const FrameContext& c) {
    const bool right = e.params.text("dir") == "right";
    const auto afloat = e.params.numbers("afloat");
    if (c.frame == 1 || afloat.size() != 4) {
        drawSwan(pen, c.rest, 0.2, right);
        return;
    }
    const Box risen{static_cast<double>(afloat[0]), static_cast<double>(afloat[1]), static_cast<double>(afloat[2]),
                    static_cast<double>(afloat[3])};
    const int rise = std::max(2, c.frames * 3 / 5);  // frames 2 .. rise + 1
    const int k = c.frame - 1;                        // 1 .. frames - 1
    double lift = 1;                                   // 0 hidden below, 1 risen
    double wing = 0.2;
    if (k <= rise) {
        const double t = static_cast<double>(k - 1) / (rise - 1);
        lift = 1 - (1 - t) * (1 - t);
        wing = k % 2 ? 1.0 : -0.6;
    } else if (k < c.frames - 3) {
        wing = k % 2 ? 0.6 : -0.2;  // a last flap or two as it settles
    }
    // Below the risen box by its own height and a bit: hidden under the waves.
    const double sunk = risen.h * 1.1 + c.sourceH * 0.05;
    drawSwan(pen, shifted(risen, 0, (1 - lift) * sunk), wing, right);
}

void monkeyFrame(Pen& pen, const SheetEntry&, const FrameContext& c) {
    const int drop = std::max(2, c.frames / 2);
    const int k = c.frame - 1;
    const double reach = c.sourceH - c.rest.h;
    double dy;
    if (k <= drop) {
        dy = reach * std::pow(static_cast<double>(k) / drop, 2);
    } else {
        const int after = k - drop;  // two small bounces, then it hangs still
        dy = after < 8 ? reach - reach * 0.06 * std::fabs(std::sin(after * kPi / 4)) * (after < 4 ? 1 : 0.5) : reach;
    }
    const Box box = shifted(c.rest, 0, dy);
    if (dy > 0) {
        cairo_move_to(pen.cr, box.u(0.5), 0);
        cairo_line_to(pen.cr, box.u(0.5), box.y + 2);
        pen.stroke({0.2, 0.55, 0.2}, std::max(4.0, box.w * 0.04));
    }
    const double swing = k == 0 || k > drop + 8 ? 0 : std::sin(k * 0.7) * 0.5;
    drawMonkey(pen, box, swing, k > drop ? 0.5 : 0);
}

void birdFrame(Pen& pen, const SheetEntry& e, const FrameContext& c) {
    const int k = cycleStep(c.frame, 6);
    const double wings[] = {1.0, 0.4, -0.3, -0.8, -0.3, 0.4};
    drawBird(pen, c.rest, wings[k], colourOf(e, "sky"), true);
}

void swipeFrame(Pen& pen, const SheetEntry& e, const FrameContext& c) {
    const Box b = c.rest;
    const double slide = std::sin((c.frame - 1) * 2 * kPi / 21) * (c.frame < c.frames - 2 ? 1 : 0);
    pen.ellipse(b.u(0.5), b.v(0.5), b.w / 2, b.h / 2);
    pen.paint(colourOf(e, "orange"), 0.92);
    pen.icon("prev", b.u(0.3) + slide * b.w * 0.08, b.v(0.5), b.w * 0.36, kWhite);
    pen.icon("next", b.u(0.7) + slide * b.w * 0.08, b.v(0.5), b.w * 0.36, kWhite);
}

// The game-selection figures: an alien acting out each game with that game's prop.
void tileFigureFrame(Pen& pen, const SheetEntry& e, const FrameContext& c) {
    const int game = e.params.number("game", 1);
    const Box b = c.rest;
    const int k = c.frame - 1;
    const int act = std::max(4, c.frames - 8);
    // The act repeats an 8-step cycle, so its pictures recur and are stored once.
    const int step = k > 0 && k < act ? 1 + (k - 1) % 8 : 0;
    const double t = step / 8.0;
    const double wave = std::sin(t * kPi * 2);
    const char* colours[] = {"lime", "pink", "sky", "orange", "purple", "yellow"};
    const AlienLook look{colourNamed(colours[(game - 1) % 6]), 1 + game % 3, game % 3};
    AlienPose pose;
    if (t > 0) {
        pose.armLeft = 1.2 + 0.4 * wave;
        pose.mouth = 0.7;
    }
    switch (game) {
        case 4: {  // three doors; the middle one opens and an alien peeks out
            for (int i = 0; i < 3; ++i) {
                const Box d{b.u(i / 3.0), b.y, b.w / 3, b.h};
                const double open = i == 1 ? std::sin(t * kPi) : 0;
                drawDoor(pen, d, open, colourNamed(i == 1 ? "sky" : "teal"));
                if (open > 0.3) drawAlien(pen, {d.u(0.25), d.v(0.2), d.w * 0.5, d.h * 0.7}, look, {0, 1.5, 0, 0, 0.8});
            }
            return;
        }
        case 3: {  // the talking machine's face
            drawMachineFace(pen, b, t > 0 ? "talk" : "ok", t);
            return;
        }
        default: break;
    }
    const Box alien{b.x, b.y, b.w * 0.62, b.h};
    drawAlien(pen, alien, look, pose);
    const Box prop{b.u(0.5), b.v(0.35 - 0.1 * std::fabs(wave) * (t > 0)), b.w * 0.5, b.h * 0.4};
    switch (game) {
        case 1:
            drawCard(pen, prop, colourNamed(step > 4 ? "pink" : "yellow"));
            pen.text(step > 4 ? "BINGO" : "big", prop.u(0.5), prop.v(0.5), prop.h * 0.25, colourNamed("red"), true, prop.w * 0.7);
            break;
        case 2:
            pen.roundRect(prop.x, prop.y, prop.w, prop.h * 0.7, 14);
            pen.paint(colourNamed("orange"));
            pen.text(std::string(1, "word"[step % 4]), prop.u(0.5), prop.v(0.35), prop.h * 0.4, kInk);
            break;
        case 5:
            // The gear's rim reaches the right edge of the figure.
            pen.gear(b.u(1) - prop.minSide() * 0.6, prop.v(0.5), prop.minSide() * 0.6, 10, colourNamed("orange"), true,
                     t * kPi * 2);
            break;
        default:
            drawSaucer(pen, {prop.x, prop.y - prop.h * 0.4, prop.w, prop.h * 0.6}, t);
            break;
    }
}

}  // namespace

const std::map<std::string, DrawFrame>& sheetFigures() {
    static const std::map<std::string, DrawFrame> table = {
        {"alien", alienFrame},     {"arrowsign", arrowSignFrame}, {"beacon", beaconFrame}, {"bellows", bellowsFrame},
        {"bird", birdFrame},       {"bulb", bulbFrame},           {"chimney", chimneyFrame}, {"conveyor", conveyorFrame},
        {"dashes", dashesFrame},   {"dog", dogFrame},             {"dots", dotsFrame},     {"eyes", eyesFrame},
        {"lever", leverFrame},     {"lids", lidsFrame},           {"lights", lightsFrame}, {"monkey", monkeyFrame},
        {"mouth", mouthFrame},     {"piston", pistonFrame},       {"press", pressFrame},   {"puff", puffFrame},
        {"pump", pumpFrame},       {"robot", robotFrame},         {"smoke", smokeFrame},   {"sparks", sparksFrame},
        {"spider", spiderFrame},   {"stars", starsFrame},         {"swan", swanFrame},     {"swipe", swipeFrame},
        {"tilefig", tileFigureFrame}, {"zap", zapFrame},
    };
    return table;
}

}  // namespace assetgen
