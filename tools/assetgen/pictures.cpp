/*
 * Turns one manifest entry into a drawing on a canvas. drawPicture finds the entry's kind in the
 * table of pictureKinds, checks the lookups that machines and word grids depend on, makes a Pen
 * whose line follows the picture's size, and calls the function found. The drawing functions here
 * read their options from entry.params, where a default stands in for a missing one, and work in
 * units of the entry's width and height from a corner at 0,0. They share the cairo context behind
 * the Pen: layers go down back to front, a path is built before it is painted, and clips and
 * transforms sit between a save and a restore.
 */
#include "pictures.h"

#include "figures.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace assetgen {

namespace {
constexpr double kPi = 3.14159265358979323846;

Box whole(const PictureEntry& e) { return {0, 0, static_cast<double>(e.width), static_cast<double>(e.height)}; }
// The fallback covers an entry without a colour. A colour that is given but unknown turns grey in
// colourNamed instead.
Rgb colourOf(const PictureEntry& e, const std::string& fallback = "orange") {
    return colourNamed(e.params.text("color", fallback));
}
// State 2 is the pressed picture and a missing state counts as 1, the normal one. Tabs and panels
// use the same test for the current or chosen one, while checkboxes and toggles test for state 1
// themselves.
bool pressed(const PictureEntry& e) { return e.params.number("state", 1) == 2; }

// Buttons: normal frames stand out with a drop shadow; pressed frames are darker, sit lower
// and carry an inner shadow, so the change is plain at a glance.
void drawButton(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    const bool down = pressed(e);
    const std::string shape = e.params.text("shape", "pill");
    const std::string label = e.params.text("label");
    const std::string icon = e.params.text("icon");
    Rgb c = colourOf(e, "green");
    if (down) c = darker(c, 0.22);
    // A stroke lies half outside its path, so this margin keeps the outline within the picture.
    const double m = pen.line + 1;
    // With a shorter side of 100 the shadow lies 6 below a normal face, and a pressed face sinks 5
    // without a shadow.
    const double drop = down ? 0 : b.minSide() * 0.06;
    const double sink = down ? b.minSide() * 0.05 : 0;
    // A button placed partly past the screen's edge keeps a clear margin there.
    const double padRight = e.params.number("padRight");
    // The height gives up the 6% of the shadow in both states. So the face keeps one size, and
    // both the shadow and the sunken face end inside the lower margin.
    Box face{m, m + sink, b.w - 2 * m - padRight, b.h - 2 * m - b.minSide() * 0.06};
    // The outline is built anew for the shadow, the face, the clip and the inner shadow, because
    // building a path replaces the last one and cairo_clip uses it up.
    auto path = [&](Box f) {
        if (shape == "round") {
            pen.ellipse(f.u(0.5), f.v(0.5), f.w / 2, f.h / 2);
        } else {
            // A tall button rounds by its width. The others round by 0.45 of the shorter side,
            // close to a full pill: a face of 200 by 60 gets corners of 27.
            pen.roundRect(f.x, f.y, f.w, f.h, shape == "tall" ? f.w * 0.3 : f.minSide() * 0.45);
        }
    };
    // The shadow goes down first, and the face then covers it but for the strip below.
    if (drop > 0) {
        path({face.x, face.y + drop, face.w, face.h});
        pen.fill(kInk, 0.85);
    }
    path(face);
    pen.paint(c);
    if (down) {
        // The inner shadow is the lower edge of a second outline, moved up by 80% of the height.
        // On a face 100 high that edge lies 20 below the top, and its wide, faint stroke darkens
        // the upper part. The clip keeps the stroke inside the face, and the restore must come
        // before the label and icon or they would be clipped too.
        cairo_save(pen.cr);
        path(face);
        cairo_clip(pen.cr);
        path({face.x, face.y - face.h * 0.8, face.w, face.h});
        pen.stroke(kInk, face.minSide() * 0.25, 0.35);
        cairo_restore(pen.cr);
    } else {
        // The minimum of 3 keeps the gloss visible on low buttons.
        pen.shine(face.u(0.18), face.v(0.1), face.w * 0.4, std::max(3.0, face.h * 0.08));
    }
    const Rgb ink = kWhite;
    // A round button that has both a label and an icon falls through to the next branch, which
    // shows the label and leaves out the icon.
    if (!label.empty() && !icon.empty() && shape != "round") {
        if (shape == "tall") {
            pen.icon(icon, face.u(0.5), face.v(0.35), face.w * 0.6, ink);
            pen.text(label, face.u(0.5), face.v(0.65), face.w * 0.42, ink, true, face.w * 0.8, true);
        } else {
            // Icon in the left quarter, the label centred in the rest, never touching.
            pen.icon(icon, face.u(0.17), face.v(0.5), std::min(face.h * 0.46, face.w * 0.2), ink);
            // At most half the width, centred on 0.62, the label spans 0.37 to 0.87 of the face.
            // An icon of size 0.2 round 0.17 ends near 0.27, which leaves the gap between them.
            pen.text(label, face.u(0.62), face.v(0.5), face.h * 0.5, ink, true, face.w * 0.5, true);
        }
    } else if (!label.empty()) {
        pen.text(label, face.u(0.5), face.v(0.5), face.h * 0.5, ink, true, face.w * 0.8, true);
    } else if (!icon.empty()) {
        pen.icon(icon, face.u(0.5), face.v(0.5), face.minSide() * 0.62, ink);
    }
}

// Draws one of two shapes by the picture's proportions: a chevron on an upright pill, or a block
// arrow with a head and a shaft. A "dir" other than "left" points right.
void drawArrow(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    const bool left = e.params.text("dir") == "left";
    const bool down = pressed(e);
    Rgb c = colourOf(e);
    if (down) c = darker(c, 0.22);
    cairo_t* cr = pen.cr;
    const double m = pen.line + 1;
    const double sink = down ? b.h * 0.05 : 0;
    // A picture of 60 by 90 counts as tall because 90 is more than 84; one of 60 by 80 gets the
    // block arrow.
    if (b.h > b.w * 1.4) {
        // Tall side arrows: an upright pill with a big chevron, easy to hit.
        const double dy = down ? b.h * 0.03 : 0;
        // The pill's height leaves 4% of the picture free at the foot. The shadow fills that strip
        // when the arrow is up, and the pressed pill moves 3% down into it.
        if (!down) {
            pen.roundRect(m, m + b.h * 0.04, b.w - 2 * m, b.h - 2 * m - b.h * 0.04, b.w * 0.45);
            pen.fill(kInk, 0.85);
        }
        pen.roundRect(m, m + dy, b.w - 2 * m, b.h - 2 * m - b.h * 0.04, b.w * 0.45);
        pen.paint(c);
        // 0.48 is the middle of the pill rather than of the picture: the pill gives up 4% of the
        // height at its foot, so its centre lies 2% higher. Adding dy keeps the chevron centred
        // when pressed.
        const double cx = b.u(0.5), cy = b.v(0.48) + dy, s = b.w * 0.28;
        const double dir = left ? -1 : 1;
        // These cairo calls add to the current path instead of replacing it, so they count on the
        // paint before them having left none.
        cairo_move_to(cr, cx - dir * s * 0.6, cy - s * 1.2);
        cairo_line_to(cr, cx + dir * s * 0.7, cy);
        cairo_line_to(cr, cx - dir * s * 0.6, cy + s * 1.2);
        pen.stroke(kInk, b.w * 0.22);
        // The same chevron again, narrower: white at 0.13 of the width over ink at 0.22 leaves an
        // ink border of 0.045 on both sides.
        cairo_move_to(cr, cx - dir * s * 0.6, cy - s * 1.2);
        cairo_line_to(cr, cx + dir * s * 0.7, cy);
        cairo_line_to(cr, cx - dir * s * 0.6, cy + s * 1.2);
        pen.stroke(kWhite, b.w * 0.13);
        if (!down) pen.shine(b.u(0.3), b.v(0.08), b.w * 0.4, b.h * 0.04);
        return;
    }
    // Builds the block arrow, moved down by dy. The bottom edge leaves 6% of the height free,
    // which takes the shadow at 6% or the pressed arrow at 5%.
    auto arrowPath = [&](double dy) {
        const double x0 = m, x1 = b.w - m, y0 = m + dy, y1 = b.h - m - b.h * 0.06 + dy;
        const double mid = (y0 + y1) / 2;
        // The head takes half the length. In a picture 100 wide with a margin of 3 the neck stands
        // at 50 for either direction.
        const double neck = left ? x0 + (x1 - x0) * 0.5 : x1 - (x1 - x0) * 0.5;
        const double tip = left ? x0 : x1;
        const double tail = left ? x1 : x0;
        // Half the shaft's thickness, so the shaft is 44% as high as the head.
        const double t = (y1 - y0) * 0.22;
        // The outline runs from the tip along the head and shaft and back to the lower neck;
        // closing the path draws the last edge to the tip.
        cairo_new_path(cr);
        cairo_move_to(cr, tip, mid);
        cairo_line_to(cr, neck, y0);
        cairo_line_to(cr, neck, mid - t);
        cairo_line_to(cr, tail, mid - t);
        cairo_line_to(cr, tail, mid + t);
        cairo_line_to(cr, neck, mid + t);
        cairo_line_to(cr, neck, y1);
        cairo_close_path(cr);
    };
    if (!down) {
        arrowPath(b.h * 0.06);
        pen.fill(kInk, 0.85);
    }
    arrowPath(sink);
    pen.paint(c);
    if (!down) pen.shine(b.u(0.3), b.v(0.36), b.w * 0.3, std::max(3.0, b.h * 0.06));
}

void drawTab(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    const bool current = pressed(e);
    Rgb c = colourOf(e);
    // The other tabs are mixed 45% towards a pale grey, so the current one stands out.
    if (!current) c = mix(c, {0.7, 0.7, 0.75}, 0.45);
    const double m = pen.line + 1;
    // Lowers the top edge of the tabs that are not current, which makes the current one the
    // tallest.
    const double lift = current ? 0 : b.h * 0.12;
    cairo_save(pen.cr);
    // The tab is drawn 20% of the height too long and cut off here, so its bottom outline
    // disappears and it seems to grow out of what lies below. At a height of 50 the shape runs 10
    // past the cut.
    cairo_rectangle(pen.cr, 0, 0, b.w, b.h - m);
    cairo_clip(pen.cr);
    pen.roundRect(m, m + lift, b.w - 2 * m, b.h - 2 * m - lift + b.h * 0.2, b.h * 0.3);
    pen.paint(c);
    cairo_restore(pen.cr);
    if (current) {
        pen.star(b.u(0.12), b.v(0.3), b.h * 0.16, 5, colourNamed("yellow"));
        pen.shine(b.u(0.25), b.v(0.12), b.w * 0.4, b.h * 0.07);
    }
    // The visible part of a lowered tab has its middle half the shift further down, hence lift /
    // 2.
    pen.text(e.params.text("label"), b.u(0.53), b.v(0.5) + lift / 2, b.h * 0.38, current ? kWhite : kCream, true,
             b.w * 0.7, true);
}

void drawCheckbox(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    // State 1 is ticked, and so is a missing state; other values are clear. The sense is the
    // reverse of a button's, where 1 is the resting state.
    const bool ticked = e.params.number("state", 1) == 1;
    // The box is a square as high as the picture less a line at top and bottom.
    const double s = b.h - 2 * pen.line;
    // With the "word" style the box moves to the left edge to leave room for a word beside it;
    // otherwise it is centred.
    const double x = e.params.text("style") == "word" ? pen.line : (b.w - s) / 2;
    pen.roundRect(x, pen.line, s, s, s * 0.25);
    pen.paint(ticked ? colourNamed("green") : kCream);
    if (ticked) pen.icon("tick", x + s / 2, pen.line + s / 2, s * 0.8, kWhite);
    if (e.params.text("style") == "word") {
        // A faint underline where the word lies, so the pair reads as one control.
        cairo_move_to(pen.cr, x + s + 6, b.h - 2);
        cairo_line_to(pen.cr, b.w - 4, b.h - 2);
        pen.stroke(ticked ? colourNamed("green") : colourNamed("grey"), 2, 0.7);
    }
}

void drawToggle(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    // On is state 1, as for a checkbox, and is also the default.
    const bool on = e.params.number("state", 1) == 1;
    const double r = std::min(b.w, b.h) / 2 - pen.line - 1;
    // The ellipse widens with the picture: at 80 by 40 with a line of 2, r is 17 and the half
    // width 17 * 2 * 0.95 = 32.3.
    pen.ellipse(b.u(0.5), b.v(0.5), r * b.w / std::min(b.w, b.h) * 0.95, r);
    pen.paint(on ? colourNamed("green") : colourNamed("grey"));
    // An icon name other than "note", or none, gives the horn.
    pen.icon(e.params.text("icon") == "note" ? "note" : "horn", b.u(0.5), b.v(0.5), r * 1.2, kWhite);
    if (!on) {
        // The bar that marks "off" is drawn twice, ink and then a narrower red, which leaves an
        // ink edge of 0.06 r along both sides. It must follow the icon to cross it out.
        cairo_move_to(pen.cr, b.u(0.5) - r * 0.8, b.v(0.5) + r * 0.8);
        cairo_line_to(pen.cr, b.u(0.5) + r * 0.8, b.v(0.5) - r * 0.8);
        pen.stroke(kInk, r * 0.3);
        cairo_move_to(pen.cr, b.u(0.5) - r * 0.8, b.v(0.5) + r * 0.8);
        cairo_line_to(pen.cr, b.u(0.5) + r * 0.8, b.v(0.5) - r * 0.8);
        pen.stroke(colourNamed("red"), r * 0.18);
    }
}

void drawKnob(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    // The 3 units taken off the height stay clear at the foot of the picture.
    pen.roundRect(pen.line, pen.line, b.w - 2 * pen.line, b.h - 2 * pen.line - 3, b.h * 0.4);
    pen.paint(colourOf(e));
    for (double f : {0.15, 0.85}) {
        cairo_move_to(pen.cr, b.u(f), b.v(0.3));
        cairo_line_to(pen.cr, b.u(f), b.v(0.65));
        pen.stroke(darker(colourOf(e), 0.3), 3);
    }
    // At most 0.6 of the width, the label spans 0.2 to 0.8 and so stays between the two grooves at
    // 0.15 and 0.85.
    pen.text(e.params.text("label"), b.u(0.5), b.v(0.47), b.h * 0.5, kWhite, true, b.w * 0.6, true);
}

void drawGearPicture(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    pen.gear(b.u(0.5), b.v(0.5), b.minSide() / 2 - 0.5, e.params.number("teeth", 10), colourOf(e),
             e.params.number("hole") == 1, 0);
    // A pale plate across the hub, for a word printed on the wheel.
    if (e.params.text("hub") == "plate") {
        // The plate's corner radius is half its height, which gives it fully round ends.
        const double w = b.w * 0.8, h = b.h * 0.4;
        pen.roundRect(b.u(0.5) - w / 2, b.v(0.5) - h / 2, w, h, h / 2);
        pen.paint(kCream);
    }
}

void drawAxle(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    // Both ellipses take their half axes from width and height separately, so an axle in an oblong
    // picture comes out oval.
    pen.ellipse(b.u(0.5), b.v(0.5), b.w / 2 - pen.line, b.h / 2 - pen.line);
    pen.paint({0.75, 0.76, 0.82});
    pen.ellipse(b.u(0.5), b.v(0.5), b.w * 0.18, b.h * 0.18);
    pen.paintFlat({0.3, 0.28, 0.4});
}

void drawStarPicture(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    pen.star(b.u(0.5), b.v(0.52), b.minSide() / 2 - pen.line, e.params.number("points", 5), colourOf(e, "yellow"));
}

// A comet flies head first: a bright outlined head and three tapering streaks behind it.
// "dir=downleft" for the comets that cross the screen towards the left.
void drawComet(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    const Rgb c = colourOf(e, "yellow");
    cairo_save(pen.cr);
    // The comet is laid out flying to the lower right, and this mirrors the whole drawing.
    // Translating before scaling maps x to width - x; the other order would move it out of the
    // picture.
    if (e.params.text("dir") == "downleft") {
        cairo_translate(pen.cr, b.w, 0);
        cairo_scale(pen.cr, -1, 1);
    }
    // The comet has an outline of its own that follows the head instead of pen.line. At 40 by 40
    // the head's radius is 10.8 and its outline about 3; tiny comets keep at least 1.2.
    const double r = std::min(b.w, b.h) * 0.27, outline = std::max(1.2, r * 0.28);
    // The head sits in the lower right corner, its radius plus a full outline away from both
    // edges, so the stroke fits.
    const double hx = b.w - r - outline, hy = b.h - r - outline;
    const double tx = 1, ty = 1;
    // (nx, ny) is the unit vector across the line of flight, used to offset and widen the streaks.
    // Dividing by len needs a head that does not lie on the tail point at 1,1, which holds unless
    // the picture is only about 3 units in size.
    const double len = std::hypot(hx - tx, hy - ty), nx = -(hy - ty) / len, ny = (hx - tx) / len;
    // side places the streak across the flight line, width is its half width at the head, both in
    // multiples of the radius; reach is how far it goes towards the tail point, alpha its opacity
    // at the head.
    struct Streak { double side, width, reach, alpha; };
    // The two short side streaks come first, so the long opaque middle one lies over them.
    const Streak streaks[] = {{-0.9, 0.45, 0.7, 0.8}, {0.9, 0.45, 0.7, 0.8}, {0, 0.95, 1.0, 1.0}};
    for (const auto& st : streaks) {
        // The sideways offset grows from 0.55 at the head to 0.9 at the far end, which makes the
        // side streaks spread: with side 0.9 they go from about 0.5 r to 0.81 r off the middle.
        const double sx = hx + nx * st.side * r * 0.55, sy = hy + ny * st.side * r * 0.55;
        const double ex = hx + (tx - hx) * st.reach + nx * st.side * r * 0.9,
                     ey = hy + (ty - hy) * st.reach + ny * st.side * r * 0.9;
        cairo_move_to(pen.cr, sx + nx * r * st.width, sy + ny * r * st.width);
        cairo_line_to(pen.cr, ex, ey);
        cairo_line_to(pen.cr, sx - nx * r * st.width, sy - ny * r * st.width);
        cairo_close_path(pen.cr);
        // The gradient follows the streak from head to tip: lightened colour, then the plain
        // colour at 0.6 of the way, then nothing. A side streak has opacity 0.8, 0.48 and 0 at
        // these stops.
        cairo_pattern_t* g = cairo_pattern_create_linear(sx, sy, ex, ey);
        const Rgb bright = lighter(c, 0.5);
        cairo_pattern_add_color_stop_rgba(g, 0, bright.r, bright.g, bright.b, st.alpha);
        cairo_pattern_add_color_stop_rgba(g, 0.6, c.r, c.g, c.b, st.alpha * 0.6);
        cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
        cairo_set_source(pen.cr, g);
        cairo_fill(pen.cr);
        // The context holds its own reference to the pattern, so this gives back ours; without it
        // one pattern would leak for each streak.
        cairo_pattern_destroy(g);
    }
    // Drawn after the streaks to hide their blunt ends. These reach at most 0.95 r from the centre
    // (0.495 + 0.45 for the side ones), so the head covers them.
    pen.ellipse(hx, hy, r, r);
    pen.fill(lighter(c, 0.35));
    pen.ellipse(hx, hy, r, r);
    pen.stroke(kInk, outline);
    pen.ellipse(hx - r * 0.3, hy - r * 0.3, r * 0.35, r * 0.35);
    pen.fill(kWhite, 0.9);
    cairo_restore(pen.cr);
}

void drawBadge(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    const Rgb c = colourOf(e);
    pen.starPath(b.u(0.5), b.v(0.5), b.minSide() * 0.48, b.minSide() * 0.38, 14, 0);
    // The star is built while x is stretched by width / height about the centre, and painted after
    // the restore. Cairo keeps the path's points through a restore, so the shape stays stretched
    // while its outline is stroked at an even width. At 120 by 60 the stretch is 2, and the outer
    // radius of 28.2 reaches 56.4 to either side.
    cairo_save(pen.cr);
    cairo_translate(pen.cr, b.u(0.5), b.v(0.5));
    cairo_scale(pen.cr, b.w / b.h, 1);
    cairo_translate(pen.cr, -b.u(0.5), -b.v(0.5));
    pen.starPath(b.u(0.5), b.v(0.5), b.h * 0.47, b.h * 0.4, 16, 0);
    cairo_restore(pen.cr);
    pen.paint(colourNamed("yellow"));
    pen.ellipse(b.u(0.5), b.v(0.5), b.w * 0.36, b.h * 0.34);
    pen.paint(c);
    pen.text(e.params.text("label"), b.u(0.5), b.v(0.5), b.h * 0.42, kWhite, true, b.w * 0.6, true);
}

void drawCardPicture(Pen& pen, const PictureEntry& e, const DrawContext&) {
    drawCard(pen, whole(e), colourOf(e, "yellow"));
}

// The bingo bar rings a full row or column in glowing colour and keeps its words readable:
// a soft light glow outside, a bright ring, and inside only a faint light tint, so the dark
// space under it brightens instead of turning muddy.
void drawBar(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    const bool horizontal = e.params.text("dir") == "h";
    // The bar's measures follow its short side, so a row bar and a column bar of equal thickness
    // look alike. A "dir" other than "h" is a column.
    const double thick = horizontal ? b.h : b.w;
    const double m = thick * 0.08, radius = thick * 0.2;
    auto ring = [&] { pen.roundRect(m, m, b.w - 2 * m, b.h - 2 * m, radius); };
    ring();
    pen.fill(kCream, 0.16);
    // Three faint strokes on one path, the widest first. They overlap at the middle, where the
    // opacity adds up to 1 - 0.78 * 0.78 * 0.78, about 0.53, and fades outwards in steps.
    for (int i = 3; i >= 1; --i) {
        ring();
        pen.stroke(colourNamed("yellow"), thick * 0.045 * i, 0.22);
    }
    ring();
    // Ink, yellow and white go on from wide to narrow, so the earlier strokes show as edges of the
    // later ones.
    pen.stroke(kInk, thick * 0.07);
    ring();
    pen.stroke(colourNamed("yellow"), thick * 0.045);
    ring();
    pen.stroke(kWhite, thick * 0.012, 0.9);
    const int stars = 6;
    // Six stars sit on one long edge, the top of a row bar or the left of a column bar, in the
    // middle of equal sixths: 0.083, 0.25 and on to 0.917. The growing rotation keeps them from
    // looking stamped.
    for (int i = 0; i < stars; ++i) {
        const double f = (i + 0.5) / stars;
        pen.star(horizontal ? b.u(f) : m + thick * 0.02, horizontal ? m + thick * 0.02 : b.v(f), thick * 0.1, 5,
                 colourNamed("yellow"), i * 0.3);
    }
}

void drawCanPicture(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    drawCan(pen, {2, 2, b.w - 4, b.h - 4}, e.params.number("full") == 1);
}

// The word pipe. Its slots, the letter pieces that go into them and the full pipe share one
// rule: a segment is a rounded tube filling its box (slot height, full width), banded where
// it carries a flange. A piece is as high as its slot and at least as wide, so a piece that
// snaps to a slot's corner covers the slot; the rest of a piece's picture is left clear, so
// the row of pieces at the foot of the screen ends above the screen's edge.
struct PipePart {
    double slotH;        // the slot's height, the height of the drawn tube
    bool left, right;    // flange bands on those sides
    double band;         // their width
    double letterShift;  // where the app centres the letter, from the middle of the picture
    bool square;         // the eight-letter pipe's square slots
};

// Gives the measures that pieces and slots must share to fit each other. Parts named "first",
// "last" and "single" get flanges; "middle" is 110 high instead of 125. Eight letters ignore the
// part and give plain squares of 84.
PipePart pipePart(int letters, const std::string& part, double w) {
    PipePart p{125, part == "first" || part == "single", part == "last" || part == "single", 0, 0, false};
    if (letters == 8) return {84, false, false, 0, 0, true};
    if (part == "middle") p.slotH = 110;
    if (letters == 6) {
        // The app writes the end letters 13 units towards the middle: the band takes twice that.
        p.band = 26;
        // Beside a band of 26 the free space has its middle 13 off the centre: to the right on the
        // first part, to the left on the last.
        p.letterShift = part == "first" ? 13 : (part == "last" ? -13 : 0);
    } else {
        // Seven letters use a narrow band of 12; the lengths other than six to eight take a tenth
        // of the width, so 154 gives 15.
        p.band = letters == 7 ? 12 : std::round(w * 0.1);
    }
    return p;
}

constexpr Rgb kPipeHole{0.2, 0.18, 0.3};

// The tube's outline; grow widens it on every side (a piece covers its slot's soft edge).
void pipeTubePath(Pen& pen, double w, double h, double rightInset, double grow) {
    // The margin keeps the outline in the picture, rightInset shortens the tube at the right
    // alone, and the radius grows along with the tube so the corners stay parallel. The radius is
    // capped at 14: a height of 84 gives about 10, one of 125 gives 14.
    const double m = pen.line;
    pen.roundRect(m - grow, m - grow, w - 2 * m - rightInset + 2 * grow, h - 2 * m + 2 * grow,
                  std::min(14.0, h * 0.12) + grow);
}

// Draws the flanges over a tube that is already painted, so it must follow pipeTubePath and its
// paint. It needs the same rightInset as the tube, or the right band would stand off its end.
void pipeBands(Pen& pen, const PipePart& p, double w, Rgb c, double rightInset) {
    const double m = pen.line;
    // A band stays 2 units inside the tube at top and bottom and carries two bolts, at 22% and 78%
    // of the slot's height.
    auto band = [&](double x) {
        pen.roundRect(x, m + 2, p.band, p.slotH - 2 * m - 4, std::min(10.0, p.band * 0.4));
        pen.paint(darker(c, 0.12));
        pen.bolt(x + p.band / 2, p.slotH * 0.22, std::max(2.0, p.band * 0.14));
        pen.bolt(x + p.band / 2, p.slotH * 0.78, std::max(2.0, p.band * 0.14));
    };
    // The square parts have no band and stop here. A middle part does have a band width, but
    // neither side is set for it.
    if (p.band <= 0) return;
    if (p.left) band(m + 2);
    if (p.right) band(w - m - rightInset - 2 - p.band);
}

void drawPiece(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    const int letters = e.params.number("letters", 3);
    const PipePart p = pipePart(letters, e.params.text("part", "single"), b.w);
    // Odd lengths are orange and even ones blue.
    const Rgb c = colourNamed(letters % 2 ? "orange" : "sky");
    // Where the app writes the letter: centred, raised 10 (the square pieces not raised).
    const double lx = b.w / 2 + p.letterShift;
    const double ly = p.square ? b.h / 2 : b.h / 2 - 10;
    // The tube takes the slot's height, not the picture's, and grows by 2 on every side to hide
    // the slot beneath. drawSlot draws its tube with a growth of 0.
    pipeTubePath(pen, b.w, p.slotH, 0, 2);
    pen.paint(c);
    pen.shine(b.u(0.1), p.slotH * 0.1, b.w * 0.8, p.slotH * 0.06);
    pipeBands(pen, p, b.w, c, 0);
    // Width left for the pale letter plate after 6 units beside a band or 8 at a plain side. A
    // single piece 120 wide with bands of 12 leaves 120 - 18 - 18 = 84.
    const double room = b.w - (p.left ? p.band + 6 : 8) - (p.right ? p.band + 6 : 8);
    // The plate is at most 96 wide, and is centred on the letter's place rather than on the piece,
    // so lx and ly must follow the app's.
    const double pw = std::min(room, 96.0), ph = p.slotH * (p.square ? 0.7 : 0.62);
    pen.roundRect(lx - pw / 2, ly - ph / 2, pw, ph, ph * 0.2);
    pen.fill(kCream, 0.92);
}

void drawSlot(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    const int letters = e.params.number("letters", 3);
    const PipePart p = pipePart(letters, e.params.text("part", "single"), b.w);
    const Rgb c = colourNamed("grey");
    // The plain slots end a little short of their box, so the fifth slot of a five-letter
    // pipe ends under the full pipe like the others.
    const double inset = p.square || p.band == 0 || letters > 5 ? 0 : 3;
    // Tube, bands and hole are given the same inset, so the right end moves as one.
    pipeTubePath(pen, b.w, p.slotH, inset, 0);
    pen.paint(c);
    pipeBands(pen, p, b.w, c, inset);
    // The hole starts 6 past the line, or past line and band. With a line of 3 and a band of 12
    // the band ends at 17 and the hole begins at 21, which leaves 4 of the tube between them.
    const double x0 = p.left ? pen.line + p.band + 6 : pen.line + 6;
    const double x1 = b.w - inset - (p.right ? pen.line + p.band + 6 : pen.line + 6);
    // The hole takes the middle 60% of a normal slot, 25 to 100 at a height of 125, and 72% of a
    // square one.
    const double y0 = p.slotH * (p.square ? 0.14 : 0.2);
    const double y1 = p.slotH * (p.square ? 0.86 : 0.8);
    pen.roundRect(x0, y0, x1 - x0, y1 - y0, (y1 - y0) * 0.18);
    pen.paintFlat(kPipeHole);
}

// The full pipe stands where the slots of every length stood: its tube covers them all,
// from x 5 to its right edge and from y 2 to 127.
void drawPipe(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    // Without full=1 the entry is the empty strip, whose tube fills the whole picture.
    if (e.params.number("full") != 1) {
        // The strip behind the eight square slots.
        const Rgb c = colourNamed("grey");
        pipeTubePath(pen, b.w, b.h, 0, 0);
        pen.paint(c);
        pipeBands(pen, {b.h, true, true, 14, 0, false}, b.w, c, 0);
        return;
    }
    const Rgb c = colourNamed("green");
    // These are fixed units, not fractions of the picture, because the tube has to match the
    // slots' places on the screen.
    const double top = 2, bottom = 127, left = 3;
    pen.roundRect(left, top, b.w - left, bottom - top, 12);
    pen.paint(c);
    pen.shine(b.u(0.06), top + 8, b.w * 0.88, 8);
    // Two collars of 40 at the ends, drawn over the tube and nearly as high as the picture, with
    // bolts on their centre lines.
    for (double x : {left, b.w - 40}) {
        pen.roundRect(x, 0, 40, b.h - 2, 12);
        pen.paint(darker(c, 0.12));
        pen.bolt(x + 20, 24, 5);
        pen.bolt(x + 20, b.h - 28, 5);
    }
    // The app writes the word at the middle, its top 30 below the picture's top.
    pen.roundRect(b.w * 0.12, 22, b.w * 0.76, 92, 24);
    pen.fill(kCream, 0.92);
    // The stars stand at 8% and 92% of the width, outside the pale plate, which runs from 12% to
    // 88%.
    for (int i = 0; i < 2; ++i) pen.star(b.w * (0.08 + i * 0.84), b.h * 0.5, 12, 5, colourNamed("yellow"));
}

void drawFace(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const std::string mood = e.params.text("mood", "ok");
    const int frame = e.params.number("frame", 1);
    // The number of frames depends on the mood and is not read from the entry, so a new mood of
    // another length must be added here.
    const int frames = mood == "talk" ? 9 : (mood == "wake" ? 6 : 3);
    // Frames count from 1 and become a progress of 0 to 1: talk frame 5 gives 4 / 8 = 0.5. The
    // minimum of 1 would matter for a mood with a single frame, where the division would be by
    // zero.
    drawMachineFace(pen, whole(e), mood, static_cast<double>(frame - 1) / std::max(1, frames - 1));
}

// Level badge: a round dial that fills up segment by segment over its 8 frames.
void drawLevel(Pen& pen, const PictureEntry& e, const DrawContext&) {
    // The badge rests on its first frame over the middle lid for the whole game, so that frame
    // (blank=1) shows nothing; the later frames grow it to the full badge.
    const Box b = whole(e);
    const int frame = e.params.number("frame", 1);
    if (e.params.number("blank") == 1) return;
    // Frame 4 is drawn at half size and frame 8 at full size.
    const double grow = frame / 8.0;
    const double cx = b.u(0.5), cy = b.v(0.5);
    // Scales about the middle of the picture instead of its corner. The scale stays on while
    // painting, so outlines and label shrink along with the badge.
    cairo_save(pen.cr);
    cairo_translate(pen.cr, cx, cy);
    cairo_scale(pen.cr, grow, grow);
    cairo_translate(pen.cr, -cx, -cy);
    const double r = b.minSide() / 2 - pen.line - 2;
    pen.ellipse(cx, cy, r, r);
    pen.paint(colourNamed("purple"));
    for (int i = 0; i < 8; ++i) {
        // Eight arcs of an eighth turn start at the top and go clockwise, as y points down. Taking
        // 0.05 radians off at both ends leaves gaps of 0.1 between them.
        const double a0 = -kPi / 2 + i * kPi / 4 + 0.05, a1 = a0 + kPi / 4 - 0.1;
        // cairo_arc draws a line from the current point if there is one, so the path has to be
        // empty.
        cairo_new_path(pen.cr);
        cairo_arc(pen.cr, cx, cy, r * 0.85, a0, a1);
        // Frame 3 lights segments 0, 1 and 2. At frame 8 the dial is full and the star turns from
        // orange to yellow.
        pen.stroke(i < frame ? colourNamed("yellow") : darker(colourNamed("purple"), 0.3), r * 0.18);
    }
    pen.star(cx, cy - r * 0.1, r * 0.5, 5, frame == 8 ? colourNamed("yellow") : colourNamed("orange"), frame * 0.1);
    const std::string label = e.params.text("label");
    if (!label.empty()) {
        // The label's plate spans 0.42 r to 0.92 r below the centre, so the text at 0.67 r lies in
        // its middle.
        pen.roundRect(b.u(0.08), cy + r * 0.42, b.w * 0.84, r * 0.5, r * 0.2);
        pen.paint(colourNamed("red"));
        pen.text(label, cx, cy + r * 0.67, r * 0.32, kWhite, true, b.w * 0.76, true);
    }
    cairo_restore(pen.cr);
}

// Lids: frames 1 and 2 closed (2 glowing when chosen), 3..7 lifting open. The game writes the
// lid's word near the top of its box once it is open, so the open frames lift a word card
// out of the pot to that place and the lid flies up and back, out of the card's way.
void drawLid(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    const int frame = e.params.number("frame", 1);
    // Every lid is steel, as the shared opening frames are; the knob tells them apart.
    const Rgb c = lighter(colourNamed("grey"), 0.1);
    const Rgb knob = colourOf(e, "red");
    // 0 at frame 1, 0.5 at frame 4 and 1 at frame 7; it drives the lid's place, tilt and size.
    const double open = (frame - 1) / 6.0;
    // The pot stays at the bottom.
    pen.roundRect(b.u(0.08), b.v(0.6), b.w * 0.84, b.h * 0.38, b.w * 0.15);
    pen.paint(colourNamed("grey"));
    pen.roundRect(b.u(0.14), b.v(0.6), b.w * 0.72, b.h * 0.1, b.w * 0.05);
    pen.paintFlat({0.2, 0.18, 0.3});
    // The sparkle grows over frames 5, 6 and 7, and is drawn before the card, which may cover it.
    if (frame >= 5) pen.sparkle(b.u(0.5), b.v(0.5), b.w * 0.06 * (frame - 4), colourNamed("yellow"));
    if (frame >= 3) {
        // The card rises from the pot's mouth to the word's place (the top fifth of the box).
        const double t = (frame - 2) / 5.0;
        // The card's top goes from 0.6 of the height, where t is 0, to 0.175 at frame 7.
        const double top = b.v(0.6) - t * (b.v(0.6) - b.h * 0.175);
        // While the card is low it is cut off just below the pot's mouth, so it seems to come out
        // of it. At frame 3 its top is at 0.515 and it is 0.105 of the height tall; from frame 5
        // on it has the full 0.21.
        const double h = std::min(b.h * 0.21, b.v(0.62) - top);
        pen.roundRect(b.u(0.05), top, b.w * 0.9, h, 10);
        pen.paint(kCream);
    }
    // The lid rises, tilts and shrinks as it goes back.
    cairo_save(pen.cr);
    // The lid is drawn round its own origin, the middle of its rim. That point moves from 0.5
    // across and 0.6 down to 0.62 across and 0.14 down, and the rotation and scale that follow
    // turn about it.
    cairo_translate(pen.cr, b.u(0.5) + open * b.w * 0.12, b.v(0.6) - open * (b.v(0.6) - b.h * 0.14));
    cairo_rotate(pen.cr, -open * 0.35);
    // The fully open lid is 0.58 of its size and tilted by 0.35 radians, about 20 degrees.
    const double s = 1 - open * 0.42;
    cairo_scale(pen.cr, s, s);
    pen.ellipse(0, 0, b.w * 0.44, b.h * 0.07);
    pen.paint(c);
    pen.ellipse(0, -b.h * 0.06, b.w * 0.38, b.h * 0.11);
    pen.paint(c);
    pen.shine(-b.w * 0.22, -b.h * 0.12, b.w * 0.2, b.h * 0.025);
    pen.ellipse(0, -b.h * 0.17, b.w * 0.09, b.h * 0.045);
    pen.paint(knob);
    cairo_restore(pen.cr);
}

void drawRing(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    const Rgb c = colourOf(e);
    pen.roundRect(pen.line * 2, pen.line * 2, b.w - pen.line * 4, b.h - pen.line * 4, b.minSide() * 0.2);
    // Ink first, then the same path in colour and narrower, which leaves an ink edge of 0.015 of
    // the shorter side on both sides.
    pen.stroke(kInk, b.minSide() * 0.09);
    pen.roundRect(pen.line * 2, pen.line * 2, b.w - pen.line * 4, b.h - pen.line * 4, b.minSide() * 0.2);
    pen.stroke(c, b.minSide() * 0.06);
    // The symbol follows the colour's name as written in the entry: "green" gives a tick, other
    // names or none a cross.
    pen.icon(e.params.text("color") == "green" ? "tick" : "cross", b.w - b.minSide() * 0.18, b.minSide() * 0.18,
             b.minSide() * 0.28, c);
}

void drawPlate(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    const Rgb c = colourOf(e, "yellow");
    const double m = pen.line;
    if (e.params.number("round") == 1) {
        pen.ellipse(b.u(0.5), b.v(0.5), b.w / 2 - m, b.h / 2 - m);
    } else {
        pen.roundRect(m, m, b.w - 2 * m, b.h - 2 * m, b.minSide() * 0.3);
    }
    pen.paint(c);
    // The pale field for a word goes on the rectangular plate; a round one stays in one colour.
    if (e.params.number("round") != 1) {
        pen.roundRect(m + b.minSide() * 0.12, m + b.minSide() * 0.12, b.w - 2 * m - b.minSide() * 0.24,
                      b.h - 2 * m - b.minSide() * 0.24, b.minSide() * 0.2);
        pen.fill(kCream, 0.85);
    }
}

void drawCarPicture(Pen& pen, const PictureEntry& e, const DrawContext&) {
    drawCar(pen, whole(e), e.params.text("dir") == "right", colourOf(e), e.params.number("style", 1), 0);
}

// Flip counter: a card that folds down over 8 frames and shows a fresh face at the end.
void drawCounter(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    const int frame = e.params.number("frame", 1);
    const double m = pen.line;
    pen.roundRect(m, m, b.w - 2 * m, b.h - 2 * m, b.minSide() * 0.2);
    pen.paint({0.25, 0.24, 0.38});
    // The digit on the counter is white: the two leaves are dark, and the falling one catches
    // the light as it turns.
    const Rgb face{0.16, 0.2, 0.42};
    // The sine starts and ends at 0, so frames 1 and 8 look alike with both leaves whole. Frames 4
    // and 5 are the most folded, at about 0.97.
    const double fold = std::sin(static_cast<double>(frame - 1) / 7.0 * kPi);  // 0 .. 1 .. 0
    const double half = (b.h - 2 * m) / 2;
    pen.roundRect(m + 3, m + 3, b.w - 2 * m - 6, half - 4, 5);
    pen.paintFlat(face);
    // The lower leaf's top edge sinks while its height shrinks in step, so the foot stays nearly
    // in place. With a half height of 50, frame 4 moves the top by 39 and leaves about 10 of 46;
    // the minimum of 2 keeps a sliver at a small size.
    pen.roundRect(m + 3, b.v(0.5) + 1 + half * fold * 0.8, b.w - 2 * m - 6, std::max(2.0, (half - 4) * (1 - fold * 0.8)), 5);
    pen.paintFlat(mix(face, colourNamed("sky"), fold * 0.6));
    // The hinge line comes last, so it covers the edges of both leaves.
    cairo_move_to(pen.cr, m, b.v(0.5));
    cairo_line_to(pen.cr, b.w - m, b.v(0.5));
    pen.stroke(kInk, 2);
}

void drawDoorPicture(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const int frame = e.params.number("frame", 1);
    // The opening goes from 0 at frame 1 through 0.5 at frame 5 to 1 at frame 9.
    drawDoor(pen, whole(e), (frame - 1) / 8.0, colourNamed("sky"), true);
}

void drawMark(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    const bool ok = e.params.number("ok") == 1;
    const Rgb c = ok ? colourNamed("green") : colourNamed("red");
    if (e.params.number("ring") == 1) {
        // A mark that lies over a word: a border round it and a badge in the corner, the
        // middle left clear so the word stays readable.
        const double w = b.minSide() * 0.09, m = pen.line + w / 2;
        pen.roundRect(m, m, b.w - 2 * m, b.h - 2 * m, b.minSide() * 0.14);
        // The ink stroke is one line wider than the colour on both sides. Since m is the line plus
        // half of w, its outer edge falls exactly on the picture's edge.
        pen.stroke(kInk, w + 2 * pen.line);
        pen.roundRect(m, m, b.w - 2 * m, b.h - 2 * m, b.minSide() * 0.14);
        pen.stroke(c, w);
        const double br = b.minSide() * 0.16;
        pen.ellipse(b.w - br - pen.line, br + pen.line, br, br);
        pen.paint(c);
        pen.icon(ok ? "tick" : "cross", b.w - br - pen.line, br + pen.line, br * 1.3, kWhite);
        return;
    }
    const double r = b.minSide() / 2 - pen.line - 1;
    pen.ellipse(b.u(0.5), b.v(0.5), r, r);
    pen.paint(ok ? colourNamed("green") : colourNamed("red"), 0.92);
    pen.icon(ok ? "tick" : "cross", b.u(0.5), b.v(0.5), r * 1.3, kWhite);
}

// Declared ahead because drawStrip calls it. It has no kind of its own in the table, so it lacks
// the context argument.
void drawShelf(Pen& pen, const PictureEntry& e);

// Strips: a long panel with lamps; frame 2 lights them.
void drawStrip(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    const bool lit = e.params.number("lit") == 1;
    const int slots = e.params.number("slots", 5);
    // A strip with zero slots is a plain shelf, whatever its colour or lit value says.
    if (slots == 0) return drawShelf(pen, e);
    const Rgb c = colourOf(e, "grey");
    const double m = pen.line;
    pen.roundRect(m, m, b.w - 2 * m, b.h - 2 * m, b.h * 0.25);
    pen.paint(lit ? lighter(c, 0.1) : mix(c, colourNamed("grey"), 0.6));
    // Slots where the strip's items stand, when the strip says where (first, step and width
    // in pixels); else evenly spread.
    const int step = e.params.number("step");
    for (int i = 0; i < slots; ++i) {
        const Rgb slot = lit ? lighter(c, 0.5) : darker(c, 0.3);
        if (step > 0) {
            // Without a width of its own a slot leaves 10 units to the next. With first 20 and
            // step 100, slot 2 starts at 220, is 90 wide and is drawn from 226 to 304.
            const double w = e.params.number("slotw", step - 10);
            const double x = e.params.number("first") + i * step;
            if (e.params.number("round") == 1)
                pen.ellipse(x + w / 2, b.v(0.5), w / 2 - 4, b.h * 0.44);
            else
                pen.roundRect(x + 6, b.v(0.1), w - 12, b.h * 0.8, 16);
            pen.paintFlat(slot);
            continue;
        }
        // The even spread keeps 10 units free at both ends. At 500 wide with 5 slots the cells are
        // 96 and the slots 80, the first from 18 to 98.
        const double x = 10 + i * ((b.w - 20) / slots);
        pen.roundRect(x + 8, b.v(0.12), (b.w - 20) / slots - 16, b.h * 0.76, 16);
        pen.paintFlat(slot);
    }
    // One lamp for every 40 units, spread from 20 to 20 before the end: 400 wide gives 10 lamps,
    // 40 apart. The minimum of 1 below prevents a division by zero when there is a single lamp.
    const int lamps = static_cast<int>(b.w / 40);
    for (int i = 0; i < lamps; ++i) {
        pen.ellipse(20 + i * (b.w - 40) / std::max(1, lamps - 1), b.v(0.06) + 3, 4, 4);
        pen.paintFlat(lit ? colourNamed("yellow") : colourNamed("grey"));
    }
}

void drawShelf(Pen& pen, const PictureEntry& e) {
    const Box b = whole(e);
    // The boards start 10 units before the picture and end 10 after it, so their end outlines are
    // cut off and the shelf runs from edge to edge.
    pen.roundRect(-10, 2, b.w + 20, b.h - 4, b.h * 0.3);
    pen.paint(colourNamed("orange"));
    pen.roundRect(-10, b.h * 0.18, b.w + 20, b.h * 0.5, b.h * 0.2);
    pen.paintFlat(mix(colourNamed("orange"), kCream, 0.55));
    for (double x = 24; x < b.w; x += 64) pen.bolt(x, b.h * 0.82, 4);
}

void drawSpeakerPicture(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    const int frame = e.params.number("frame", 0);
    const int frames = e.params.number("frames", 8);
    // Frame 0, also the default, is the speaker at rest. The others swell and die away: of 8
    // frames, frame 4 has the full pulse of 1 and frame 8 is back near 0.
    const double pulse = frame == 0 ? 0 : std::sin(static_cast<double>(frame) / frames * kPi);
    const double side = std::min(b.w, b.h) * 0.8;
    drawSpeaker(pen, {(b.w - side) / 2, (b.h - side) / 2, side, side}, pulse, colourNamed("orange"));
    for (int i = 1; i <= 3 && frame > 0; ++i) {
        // Wave i appears once the pulse reaches (i - 0.5) / 3, so 0.17, 0.5 and 0.83. Of 8 frames,
        // frame 1 shows one wave, frame 2 two and frame 3 three.
        if (pulse * 3 < i - 0.5) continue;
        for (double dir : {-1.0, 1.0}) {
            // Clears the path first, since cairo_arc would otherwise join the new wave to a point
            // left over.
            cairo_new_path(pen.cr);
            const double a = dir > 0 ? 0 : kPi;
            cairo_arc(pen.cr, b.u(0.5), b.v(0.5), side * 0.5 + i * (b.w - side) * 0.15, a - 0.5, a + 0.5);
            pen.stroke(colourNamed("yellow"), 3);
        }
    }
}

void drawConvoy(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    const int frame = e.params.number("frame", 1);
    const double turn = frame * kPi / 8;
    // Even frames have no bounce. On odd ones neighbouring cars move 2 units in opposite
    // directions, to a top of 6 or 10 instead of 8.
    const double bounce = (frame % 2) * 2;
    const char* colours[] = {"red", "yellow", "green", "sky", "purple", "orange"};
    for (int i = 0; i < 6; ++i) {
        // Cars 150 wide stand 168 apart, so the sixth runs from 848 to 998 and the picture has to
        // be about 1000 wide.
        drawCar(pen, {8 + i * 168.0, 6 + bounce * ((i % 2) ? 1 : -1) + 2, 150, b.h - 12}, true,
                colourNamed(colours[i]), i, turn);
    }
    // The lead car carries the siren: its lamp flashes red and blue in turn.
    const double lampX = 8 + 5 * 168.0 + 75, lampY = 10;
    const Rgb lamp = colourNamed(frame % 2 ? "red" : "sky");
    // Six short rays fan over the upper half of the lamp, from left to right in steps of 36
    // degrees.
    for (int i = 0; i < 6; ++i) {
        const double a = -kPi + i * kPi / 5;
        cairo_move_to(pen.cr, lampX + 11 * std::cos(a), lampY + 11 * std::sin(a));
        cairo_line_to(pen.cr, lampX + 17 * std::cos(a), lampY + 17 * std::sin(a));
        pen.stroke(lamp, 3);
    }
    pen.ellipse(lampX, lampY, 9, 8);
    pen.paint(lamp);
}

void drawGlow(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    const int frame = e.params.number("frame", 1);
    const int frames = e.params.number("frames", 20);
    // Dividing by frames, not by frames - 1, ends the loop one step short: frame 20 of 20 is at
    // 0.95, so frame 1 follows without a repeated picture.
    const double t = static_cast<double>(frame - 1) / frames;
    const double pulse = 0.5 + 0.5 * std::sin(t * 2 * kPi);
    const double cx = b.u(0.5), cy = b.v(0.5), r = b.minSide() / 2;
    // The outermost stop is fully transparent at the radius where the disc ends, so the glow has
    // no visible rim. The pulse moves only the middle stop, between 0.35 and 0.65 opacity.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, r * 0.2, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.5, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 0.8, 0.2, 0.35 + 0.3 * pulse);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.7, 0.2, 0);
    cairo_arc(pen.cr, cx, cy, r, 0, 2 * kPi);
    cairo_set_source(pen.cr, g);
    cairo_fill(pen.cr);
    cairo_pattern_destroy(g);
    for (int i = 0; i < 4; ++i) {
        // The four sparkles stay a quarter turn apart and go once round the centre in a full loop.
        const double a = t * 2 * kPi + i * kPi / 2;
        pen.sparkle(cx + r * 0.62 * std::cos(a), cy + r * 0.62 * std::sin(a), r * 0.16, kWhite);
    }
}

// The saucer's beam: a cone that grows down over its 6 frames.
void drawBeam(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    const int frame = e.params.number("frame", 1);
    // Frame 3 reaches half way down and frame 6 the bottom.
    const double reach = b.h * frame / 6.0;
    cairo_move_to(pen.cr, b.u(0.38), 0);
    cairo_line_to(pen.cr, b.u(0.62), 0);
    // The lower end spans the full width at each length, so the sides are flatter in the early
    // frames.
    cairo_line_to(pen.cr, b.u(1.0), reach);
    cairo_line_to(pen.cr, b.u(0.0), reach);
    cairo_close_path(pen.cr);
    // The gradient spans the picture's height rather than the beam's reach, so a given height
    // keeps its colour while the beam grows.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, b.h);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.7, 0.85);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.7, 1, 0.9, 0.35);
    cairo_set_source(pen.cr, g);
    cairo_fill(pen.cr);
    cairo_pattern_destroy(g);
    for (int i = 0; i < frame * 2; ++i) {
        // Sparkles are spread evenly down the beam, two more with each frame. Their sideways swing
        // grows with the depth to at most 0.3 of the width, less than the cone's half width of
        // 0.12 + 0.38 f, so their centres stay inside it.
        const double f = (i + 0.5) / (frame * 2);
        pen.sparkle(b.u(0.5 + 0.3 * std::sin(i * 2.3) * f), reach * f, 6, kWhite);
    }
}

void drawSaucerPicture(Pen& pen, const PictureEntry& e, const DrawContext&) {
    drawSaucer(pen, whole(e), 0);
}

// The belt: a rubber band with cleats every 27 units, so its 27-unit step loops seamlessly.
void drawBelt(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    pen.roundRect(2, b.v(0.15), b.w - 4, b.h * 0.7, b.h * 0.35);
    pen.paint({0.32, 0.3, 0.42});
    // Starting at half a step puts the same distance of 27 across the join when the picture's
    // width is a multiple of 27.
    for (double x = 13.5; x < b.w; x += 27) {
        pen.roundRect(x - 4, b.v(0.2), 8, b.h * 0.6, 4);
        pen.fill({0.5, 0.48, 0.62});
    }
    for (double x = 50; x < b.w - 20; x += 108) pen.gear(x, b.v(0.5), b.h * 0.22, 8, colourNamed("grey"), false);
    pen.shine(b.u(0.02), b.v(0.2), b.w * 0.96, b.h * 0.05);
}

void drawShade(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    const bool left = e.params.text("dir") == "left";
    // The gradient's ends are swapped instead of its stops: the dark side is the left for "left"
    // and the right otherwise.
    cairo_pattern_t* g = cairo_pattern_create_linear(left ? 0 : b.w, 0, left ? b.w : 0, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.1, 0.06, 0.2, 0.7);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.1, 0.06, 0.2, 0);
    cairo_rectangle(pen.cr, 0, 0, b.w, b.h);
    cairo_set_source(pen.cr, g);
    cairo_fill(pen.cr);
    cairo_pattern_destroy(g);
}

void drawPanel(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    const bool chosen = pressed(e);
    const Rgb c = colourOf(e);
    const double m = pen.line + 2;
    pen.roundRect(m, m, b.w - 2 * m, b.h - 2 * m, b.minSide() * 0.1);
    pen.paint(chosen ? lighter(c, 0.2) : c);
    // The inner field and the name band keep 16 units from the panel's edge at the sides, whatever
    // the panel's size.
    pen.roundRect(m + 16, m + 16, b.w - 2 * m - 32, b.h - 2 * m - 32, b.minSide() * 0.07);
    pen.paintFlat(lighter(c, 0.6));
    // A darker name band, so the player's name in light letters stays readable.
    pen.roundRect(m + 16, b.v(0.78), b.w - 2 * m - 32, b.h * 0.15, b.minSide() * 0.05);
    pen.paintFlat(darker(c, 0.3));
    // The frame of the chosen panel is drawn after the fields. At 10 wide on the panel's own
    // outline it covers the ink line, which is at most 5.
    if (chosen) {
        pen.roundRect(m, m, b.w - 2 * m, b.h - 2 * m, b.minSide() * 0.1);
        pen.stroke(colourNamed("yellow"), 10);
        for (double fx : {0.12, 0.88}) pen.star(b.u(fx), b.v(0.08), 18, 5, colourNamed("yellow"));
    }
    for (double fx : {0.08, 0.92}) pen.bolt(b.u(fx), b.v(0.95), 5);
}

void drawMask(Pen& pen, const PictureEntry& e, const DrawContext&) {
    // The mask lets through where it is opaque: a clear border round an opaque window.
    const Box b = whole(e);
    pen.roundRect(4, 4, b.w - 8, b.h - 8, 16);
    pen.fill(kWhite);
}

// Promoted-app tiles: a cartoon app icon with a ribbon; frame 2 is the pressed, darker one.
void drawTile(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    const bool down = pressed(e);
    const int n = e.params.number("n", 1);
    Rgb c = colourOf(e);
    if (down) c = darker(c, 0.22);
    const double m = pen.line + 2;
    const double drop = down ? 0 : 6;
    if (drop > 0) {
        pen.roundRect(m, m + drop, b.w - 2 * m, b.h - 2 * m - drop, b.minSide() * 0.15);
        pen.fill(kInk, 0.8);
    }
    // The face gives up 6 units of height in both states, room for the shadow or for the 3 units a
    // pressed tile sinks.
    const Box f{m, m + (down ? 3 : 0), b.w - 2 * m, b.h - 2 * m - 6};
    pen.roundRect(f.x, f.y, f.w, f.h, b.minSide() * 0.15);
    pen.paint(c);
    const Box pic{f.u(0.2), f.v(0.08), f.w * 0.6, f.h * 0.62};
    // The number picks the emblem and also varies it: tile 4 is an alien with 2 eyes and 1
    // antenna, tile 8 one with 3 and 2; tile 1 is a gear with 10 teeth, tile 5 one with 9.
    switch (n % 4) {
        case 0: drawAlien(pen, pic, {lighter(colourNamed("lime"), 0.1), 1 + n % 3, n % 3}, {}); break;
        case 1: pen.gear(pic.u(0.5), pic.v(0.5), pic.minSide() * 0.48, 9 + n % 5, colourNamed("yellow"), false); break;
        case 2: pen.star(pic.u(0.5), pic.v(0.5), pic.minSide() * 0.5, 5, colourNamed("yellow")); break;
        default:
            drawCard(pen, pic, colourNamed("sky"));
            pen.text("ABC", pic.u(0.5), pic.v(0.5), pic.h * 0.3, colourNamed("red"), true, pic.w * 0.6);
            break;
    }
    const std::string label = e.params.text("label", "Play!");
    pen.roundRect(f.u(0.1), f.v(0.74), f.w * 0.8, f.h * 0.2, f.h * 0.08);
    pen.paint(colourNamed("white"));
    // The label takes the tile's own colour, already darkened when pressed, on a white plate, so
    // it needs no outline.
    pen.text(label, f.u(0.5), f.v(0.84), f.h * 0.13, c, true, f.w * 0.7);
    if (!down) pen.shine(f.u(0.08), f.v(0.04), f.w * 0.4, 5);
}

// The six game tiles of the game selection, each with its game's emblem.
void drawGameTile(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    const int game = e.params.number("game", 1);
    const Rgb c = colourOf(e);
    const double m = pen.line + 2;
    pen.roundRect(m, m + 8, b.w - 2 * m, b.h - 2 * m - 8, 36);
    pen.fill(kInk, 0.8);
    const Box f{m, m, b.w - 2 * m, b.h - 2 * m - 8};
    pen.roundRect(f.x, f.y, f.w, f.h, 36);
    pen.paint(c);
    pen.roundRect(f.u(0.06), f.v(0.05), f.w * 0.88, f.h * 0.7, 26);
    pen.paintFlat(lighter(c, 0.65));
    const Box pic{f.u(0.2), f.v(0.1), f.w * 0.6, f.h * 0.6};
    // Numbers outside 1 to 5 get the last emblem, the saucer above a card.
    switch (game) {
        case 1: {
            // Four cards in two columns and two rows; i / 2 is a whole-number division, so card 3
            // stands in the second column and second row. The word goes on top of them afterwards.
            for (int i = 0; i < 4; ++i) {
                drawCard(pen, {pic.u(0.02 + (i % 2) * 0.5), pic.v(0.08 + (i / 2) * 0.45), pic.w * 0.46, pic.h * 0.4},
                         colourNamed(i == 3 ? "pink" : "yellow"));
            }
            pen.text("BINGO", pic.u(0.5), pic.v(0.5), pic.h * 0.2, colourNamed("red"), true, pic.w, true);
            break;
        }
        case 2:
            for (int i = 0; i < 3; ++i) {
                pen.roundRect(pic.u(0.02 + i * 0.33), pic.v(0.35), pic.w * 0.31, pic.h * 0.35, 10);
                pen.paint(colourNamed(i == 1 ? "sky" : "orange"));
                // Takes one letter of the word for each tile; 0.175 is the middle of the first
                // tile, which starts at 0.02 and is 0.31 wide.
                pen.text(std::string(1, "CAT"[i]), pic.u(0.175 + i * 0.33), pic.v(0.525), pic.h * 0.22, kInk);
            }
            break;
        case 3: drawMachineFace(pen, pic, "ok", 0); break;
        case 4: drawDoor(pen, {pic.u(0.1), pic.v(0.05), pic.w * 0.8, pic.h * 0.9}, 0.35, colourNamed("sky")); break;
        case 5:
            pen.gear(pic.u(0.35), pic.v(0.45), pic.minSide() * 0.34, 10, colourNamed("orange"), true);
            pen.gear(pic.u(0.72), pic.v(0.68), pic.minSide() * 0.24, 8, colourNamed("sky"), true, 0.3);
            break;
        default:
            drawSaucer(pen, {pic.u(0.0), pic.v(0.0), pic.w, pic.h * 0.5}, 0);
            drawCard(pen, {pic.u(0.2), pic.v(0.55), pic.w * 0.6, pic.h * 0.42}, colourNamed("sky"));
            break;
    }
    pen.text(e.params.text("label"), f.u(0.5), f.v(0.86), f.h * 0.11, kWhite, true, f.w * 0.86, true);
}

void drawAvatarPicture(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const std::string part = e.params.text("part", "head");
    // A part that is neither "head" nor "body" is drawn as legs.
    const AvatarPart p = part == "head" ? AvatarPart::Head : (part == "body" ? AvatarPart::Body : AvatarPart::Legs);
    drawAvatarPart(pen, whole(e), p, e.params.number("n", 1), colourOf(e));
}

void drawHeadPicture(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const int n = e.params.number("n", 0);
    const Box b = whole(e);
    // Number 0, also the default, is a grey alien with 2 eyes and 1 antenna in place of an
    // avatar's head; the entry's colour is then ignored.
    if (n == 0) {
        drawAlien(pen, {2, 2, b.w - 4, b.h - 4}, {colourNamed("grey"), 2, 1}, {});
        return;
    }
    drawAvatarHead(pen, {2, 2, b.w - 4, b.h - 4}, n, colourOf(e));
}

void drawAlienPicture(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    AlienLook look{colourOf(e, "lime"), e.params.number("eyes", 2), e.params.number("antenna", 1)};
    AlienPose pose;
    // The shaded alien is mixed 30% towards white and gets a question mark, which has to be drawn
    // after the body to lie on it.
    if (e.params.number("shade") == 1) {
        pose.mouth = 0;
        look.body = mix(look.body, kWhite, 0.3);
    }
    drawAlien(pen, {4, 4, b.w - 8, b.h - 8}, look, pose);
    if (e.params.number("shade") == 1) pen.text("?", b.u(0.5), b.v(0.8), b.h * 0.14, kInk);
}

}  // namespace

// The table is built at the first call and lives until the program ends, so the reference may be
// kept. A new kind needs a function with this signature and a row here; drawPicture refuses names
// that are not in it.
const std::map<std::string, DrawPicture>& pictureKinds() {
    static const std::map<std::string, DrawPicture> table = {
        {"alien", drawAlienPicture}, {"arrow", drawArrow},         {"avatar", drawAvatarPicture},
        {"axle", drawAxle},          {"background", drawBackground}, {"badge", drawBadge},
        {"bar", drawBar},            {"beam", drawBeam},           {"belt", drawBelt},
        {"building", drawBuilding},  {"button", drawButton},       {"can", drawCanPicture},
        {"car", drawCarPicture},     {"card", drawCardPicture},    {"checkbox", drawCheckbox},
        {"comet", drawComet},        {"convoy", drawConvoy},       {"counter", drawCounter},
        {"dialog", drawDialog},      {"door", drawDoorPicture},    {"face", drawFace},
        {"gametile", drawGameTile},  {"gear", drawGearPicture},    {"glow", drawGlow},
        {"head", drawHeadPicture},   {"header", drawRecordsHeader}, {"knob", drawKnob},
        {"level", drawLevel},        {"lid", drawLid},             {"list", drawRecordsList},
        {"machine", drawMachine},    {"mark", drawMark},           {"mask", drawMask},
        {"overlay", drawOverlay},    {"panel", drawPanel},         {"pipe", drawPipe},
        {"piece", drawPiece},        {"plate", drawPlate},         {"rays", drawRays},
        {"ring", drawRing},          {"saucer", drawSaucerPicture}, {"scenery", drawScenery},
        {"shade", drawShade},        {"slot", drawSlot},           {"speaker", drawSpeakerPicture},
        {"star", drawStarPicture},   {"strip", drawStrip},         {"tab", drawTab},
        {"tile", drawTile},          {"toggle", drawToggle},       {"win", drawWin},
        {"wordgrid", drawWordGrid},
        {"infopage", drawInfoPage},
    };
    return table;
}

// Returns false with a message on the error stream when the entry cannot be drawn; those checks
// come before the Pen is made, so the canvas is left as it was. True means that the drawing
// function ran, not that the entry's options made sense.
bool drawPicture(const PictureEntry& entry, const DrawContext& context, Canvas& canvas) {
    auto it = pictureKinds().find(entry.kind);
    if (it == pictureKinds().end()) {
        std::cerr << "assetgen: " << entry.name << ": unknown kind \"" << entry.kind << "\"\n";
        return false;
    }
    // A machine without its layout would stand on no pegs.
    if (entry.kind == "machine" && !context.layouts.count(entry.params.number("layout"))) {
        // The test reads the layout as a number, while the message shows it as text, so an entry
        // that names no layout reports "(none)".
        std::cerr << "assetgen: " << entry.name << ": layout " << entry.params.text("layout", "(none)")
                  << " is not in the layout table\n";
        return false;
    }
    if (entry.kind == "wordgrid" && !context.grids.count(entry.params.number("category"))) {
        std::cerr << "assetgen: " << entry.name << ": category " << entry.params.text("category", "(none)")
                  << " has no checkbox grid\n";
        return false;
    }
    // The outline is a thirtieth of the shorter side, kept between 2 and 5: 60 gives 2, 90 gives
    // 3, and 150 or more gives 5. Margins in the drawing functions build on this value.
    Pen pen(canvas.cr(), std::clamp(std::min(entry.width, entry.height) / 30.0, 2.0, 5.0));
    it->second(pen, entry, context);
    return true;
}

}  // namespace assetgen
