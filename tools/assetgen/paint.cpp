/*
 * Draws cartoon-style shapes, faces, gears, lettering and icons on a cairo context. The work goes
 * in two steps: a path builder adds an outline to the context's current path, then a painting
 * method colours it and clears the path. The path must therefore be empty before a new shape
 * begins, and a shape that is painted twice must be built twice. Colour, line width, joins, caps
 * and the selected font stay set on the context after a call. The pen's line field sets the
 * outline width for the shaded and flat fills, and icons change it for a while.
 */
#include "paint.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace assetgen {

namespace {
constexpr double kPi = 3.14159265358979323846;

// Built on the first call and shared from then on, so colour lookups do not depend on the start-up
// order of other statics.
const std::map<std::string, Rgb>& palette() {
    static const std::map<std::string, Rgb> table = {
        {"red", {0.94, 0.30, 0.32}},    {"orange", {1.00, 0.60, 0.20}}, {"yellow", {1.00, 0.84, 0.25}},
        {"lime", {0.66, 0.86, 0.25}},   {"green", {0.30, 0.78, 0.42}},  {"teal", {0.20, 0.74, 0.72}},
        {"sky", {0.35, 0.72, 0.98}},    {"blue", {0.30, 0.46, 0.92}},   {"purple", {0.62, 0.42, 0.90}},
        {"pink", {0.98, 0.50, 0.72}},   {"brown", {0.66, 0.45, 0.30}},  {"grey", {0.66, 0.68, 0.76}},
        {"white", {0.99, 0.98, 0.95}},  {"dark", {0.22, 0.20, 0.36}},
    };
    return table;
}

void setColour(cairo_t* cr, Rgb c, double a) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }
}  // namespace

Rgb colourNamed(const std::string& name) {
    auto it = palette().find(name);
    // Unknown names turn grey. The "grey" entry must stay in the table, since at() throws if it is
    // missing.
    return it == palette().end() ? palette().at("grey") : it->second;
}

// t = 0 gives a and t = 1 gives b. t is not clamped, so values outside that range run past the two
// colours.
Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb lighter(Rgb c, double t) { return mix(c, {1, 1, 1}, t); }
// Shades go towards a dark violet instead of black.
Rgb darker(Rgb c, double t) { return mix(c, {0.1, 0.05, 0.2}, t); }

// Appends the outline without painting it. The corners are drawn top right, bottom right, bottom
// left, top left, and cairo_arc adds the straight sides by joining each arc to the previous one.
void Pen::roundRect(double x, double y, double w, double h, double r) {
    // The radius is held to half the shorter side, so a 100 by 20 box asked for radius 30 gets 10
    // and has fully round ends. A negative radius gives square corners.
    r = std::max(0.0, std::min(r, std::min(w, h) / 2));
    // Without a new sub-path, a line would run from any current point to the first corner.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void Pen::ellipse(double cx, double cy, double rx, double ry) {
    // A zero scale cannot be inverted and would put the cairo context into an error state, so
    // nothing is added to the path.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    // Restoring the matrix before anything is painted keeps the outline equally thick all round;
    // stroking under the scale would stretch it with the ellipse.
    cairo_restore(cr);
}

// Alternates outer and inner corners at equal angles: 5 points make 10 corners, 36 degrees apart.
// At rotation 0 the first tip points up, because y grows downwards.
void Pen::starPath(double cx, double cy, double outer, double inner, int points, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = rotation - kPi / 2 + i * kPi / points;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// Builds a closed gear outline, one tooth and one gap per step, with the gaps at 80% of the
// radius. Fewer than 5 teeth are raised to 5.
void Pen::gearPath(double cx, double cy, double r, int teeth, double angle) {
    teeth = std::max(teeth, 5);
    const double inner = r * 0.80;
    const double step = 2 * kPi / teeth;
    cairo_new_sub_path(cr);
    for (int i = 0; i < teeth; ++i) {
        const double a = angle + i * step;
        // Rounded-looking trapezoid teeth: base wider than tip.
        const double pts[4][2] = {{inner, a - step * 0.30}, {r, a - step * 0.17}, {r, a + step * 0.17},
                                  {inner, a + step * 0.30}};
        for (const auto& p : pts) cairo_line_to(cr, cx + p[0] * std::cos(p[1]), cy + p[0] * std::sin(p[1]));
        // Follows the gap to where the next tooth starts. With 8 teeth a step is 45 degrees: the
        // tooth's base ends at 13.5 and the arc runs to 31.5, which is 45 - 13.5.
        cairo_arc(cr, cx, cy, inner, a + step * 0.30, a + step * 0.70);
    }
    cairo_close_path(cr);
}

// Fills the current path with a top-to-bottom gradient, then outlines it in ink and clears it.
void Pen::paint(Rgb base, double alpha) {
    double x1, y1, x2, y2;
    // The gradient is fitted to the path's own bounding box, so large and small shapes get the
    // same shading. This must be read while the path still exists.
    cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y1, 0, y2);
    const Rgb top = lighter(base, 0.35);
    const Rgb bottom = darker(base, 0.18);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.55, base.r, base.g, base.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, alpha);
    cairo_set_source(cr, g);
    // The path is preserved because the outline below needs it again.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this releases only ours.
    cairo_pattern_destroy(g);
    stroke(kInk, line, alpha);
}

void Pen::paintFlat(Rgb base, double alpha) {
    setColour(cr, base, alpha);
    cairo_fill_preserve(cr);
    stroke(kInk, line, alpha);
}

void Pen::fill(Rgb c, double alpha) {
    setColour(cr, c, alpha);
    cairo_fill(cr);
}

// Clears the path as cairo_stroke does. The width is centred on the path, so half of it falls
// outside the shape.
void Pen::stroke(Rgb c, double width, double alpha) {
    setColour(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// shut runs from 0, wide open, to 1; from 0.95 the eye becomes a single downward-curving lid line.
// lookX and lookY shift the pupil by up to 0.35 of the radius for values between -1 and 1.
void Pen::eye(double cx, double cy, double r, double lookX, double lookY, double shut) {
    if (shut >= 0.95) {
        cairo_move_to(cr, cx - r, cy);
        cairo_curve_to(cr, cx - r * 0.5, cy + r * 0.55, cx + r * 0.5, cy + r * 0.55, cx + r, cy);
        stroke(kInk, std::max(1.5, line * 0.9));
        return;
    }
    // Closing flattens the white: at shut = 0.5 it is half as high as it is wide.
    const double ry = r * (1 - shut);
    ellipse(cx, cy, r, ry);
    paintFlat(kWhite);
    cairo_save(cr);
    // The path was used up by the painting above, so the same ellipse is built again as a clip. It
    // cuts the round pupil off at the lids when the eye is partly shut, and the restore at the end
    // removes it.
    ellipse(cx, cy, r, ry);
    cairo_clip(cr);
    const double pr = r * 0.55;
    ellipse(cx + lookX * r * 0.35, cy + lookY * r * 0.35 + r * 0.08, pr, pr);
    fill(kInk);
    ellipse(cx + lookX * r * 0.35 - pr * 0.35, cy + lookY * r * 0.35 - pr * 0.3, pr * 0.35, pr * 0.35);
    fill(kWhite);
    cairo_restore(cr);
}

// open runs from 0 to 1; up to 0.05 the mouth is a plain smile line, since an opening that thin
// would be mostly outline.
void Pen::mouth(double cx, double cy, double w, double open) {
    if (open <= 0.05) {
        cairo_move_to(cr, cx - w / 2, cy);
        cairo_curve_to(cr, cx - w / 4, cy + w * 0.3, cx + w / 4, cy + w * 0.3, cx + w / 2, cy);
        stroke(kInk, std::max(1.5, line));
        return;
    }
    const double h = w * 0.55 * open;
    cairo_move_to(cr, cx - w / 2, cy);
    // A curve reaches three quarters of the way to its control points, so 1.3 h puts the lowest
    // point at 0.975 h. The tongue ends at 0.9 h and stays inside.
    cairo_curve_to(cr, cx - w / 2, cy + h * 1.3, cx + w / 2, cy + h * 1.3, cx + w / 2, cy);
    cairo_close_path(cr);
    paintFlat({0.55, 0.12, 0.2});
    ellipse(cx, cy + h * 0.65, w * 0.2, h * 0.25);
    fill({0.98, 0.45, 0.55});
}

// spread is the distance from the middle to each cheek, not between the two.
void Pen::cheeks(double cx, double cy, double spread, double r) {
    ellipse(cx - spread, cy, r, r * 0.6);
    fill({1, 0.45, 0.55}, 0.45);
    ellipse(cx + spread, cy, r, r * 0.6);
    fill({1, 0.45, 0.55}, 0.45);
}

void Pen::shadow(double cx, double cy, double rx, double ry, double alpha) {
    ellipse(cx, cy, rx, ry);
    fill(kInk, alpha);
}

void Pen::shine(double x, double y, double w, double h) {
    roundRect(x, y, w, h, h / 2);
    fill(kWhite, 0.45);
}

void Pen::sparkle(double cx, double cy, double r, Rgb c) {
    starPath(cx, cy, r, r * 0.28, 4, 0);
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
    cairo_fill(cr);
}

// The eyes and smile are placed relative to the centre and ignore rotation, so the face stays
// upright while the points turn.
void Pen::star(double cx, double cy, double r, int points, Rgb c, double rotation) {
    starPath(cx, cy, r, r * 0.5, points, rotation);
    paint(c);
    ellipse(cx - r * 0.16, cy - r * 0.05, r * 0.09, r * 0.13);
    fill(kInk);
    ellipse(cx + r * 0.16, cy - r * 0.05, r * 0.09, r * 0.13);
    fill(kInk);
    cairo_move_to(cr, cx - r * 0.14, cy + r * 0.14);
    cairo_curve_to(cr, cx - r * 0.05, cy + r * 0.24, cx + r * 0.05, cy + r * 0.24, cx + r * 0.14, cy + r * 0.14);
    stroke(kInk, std::max(1.2, r * 0.05));
}

// Stacks the gear from the outside in: teeth, a darker ring, the lighter face, bolts, then the
// hub. Each layer covers part of the one before, so the order matters. angle turns the teeth and
// bolts together, while the shading keeps its light from above.
void Pen::gear(double cx, double cy, double r, int teeth, Rgb c, bool hole, double angle) {
    // Half the outline lies outside the path, so the path is pulled in by that much: with r = 50
    // and a line of 4 the teeth are built at 48 and their ink ends at 50.
    gearPath(cx, cy, r - line / 2, teeth, angle);
    paint(c);
    ellipse(cx, cy, r * 0.58, r * 0.58);
    fill(darker(c, 0.15));
    ellipse(cx, cy, r * 0.5, r * 0.5);
    paint(lighter(c, 0.15));
    // Spokes-like bolts around the hub.
    for (int i = 0; i < 5; ++i) {
        const double a = angle + i * 2 * kPi / 5;
        bolt(cx + r * 0.34 * std::cos(a), cy + r * 0.34 * std::sin(a), std::max(1.5, r * 0.05));
    }
    ellipse(cx, cy, r * 0.16, r * 0.16);
    if (hole) {
        paintFlat({0.15, 0.12, 0.22});
    } else {
        paint(darker(c, 0.2));
    }
}

void Pen::bolt(double cx, double cy, double r) {
    ellipse(cx, cy, r, r);
    cairo_set_source_rgb(cr, 0.85, 0.86, 0.9);
    cairo_fill_preserve(cr);
    stroke(kInk, std::max(1.0, r * 0.4));
}

namespace {
// Sets the font on the context, where it remains. Extents and text paths use whatever was selected
// last, so this has to come before any measuring.
void selectFont(cairo_t* cr, double size, bool bold) {
    cairo_select_font_face(cr, "Andika", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

// Returns a size at which the text fits maxWidth and leaves the font selected at it. It shrinks
// but never enlarges: an advance of 200 at size 40 with a limit of 150 gives 30. A limit of 0 or
// less means no limit.
double fittedSize(cairo_t* cr, const std::string& s, double size, bool bold, double maxWidth) {
    selectFont(cr, size, bold);
    if (maxWidth <= 0) return size;
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    if (e.x_advance > maxWidth) {
        size *= maxWidth / e.x_advance;
        selectFont(cr, size, bold);
    }
    return size;
}
}  // namespace

// Centres the text on cx and cy. The width limit covers the glyph advance alone, so an outline
// reaches a little further on both sides.
void Pen::text(const std::string& s, double cx, double cy, double size, Rgb c, bool bold, double maxWidth,
               bool outlined) {
    size = fittedSize(cr, s, size, bold, maxWidth);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    const double x = cx - e.x_advance / 2;
    // The baseline comes from the font's ascent and descent, not from the letters present, so
    // words with and without descenders line up. The last term lifts it by 4% of the size.
    const double y = cy + (fe.ascent - fe.descent) / 2 - size * 0.04;
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, s.c_str());
    if (outlined) {
        setColour(cr, kInk, 1);
        cairo_set_line_width(cr, std::max(2.0, size * 0.14));
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // The outline goes under the fill, which then covers its inner half: at size 50 it is 7
        // wide and 3.5 shows outside the letters.
        cairo_stroke_preserve(cr);
    }
    setColour(cr, c, 1);
    cairo_fill(cr);
}

void Pen::textLeft(const std::string& s, double x, double cy, double size, Rgb c, bool bold, double maxWidth) {
    size = fittedSize(cr, s, size, bold, maxWidth);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    cairo_move_to(cr, x, cy + (fe.ascent - fe.descent) / 2 - size * 0.04);
    cairo_text_path(cr, s.c_str());
    setColour(cr, c, 1);
    cairo_fill(cr);
}

// Gives the size that text() would choose for the same arguments, so several strings can be
// matched before drawing. It also leaves that font selected.
double Pen::fitSize(const std::string& s, double size, bool bold, double maxWidth) {
    return fittedSize(cr, s, size, bold, maxWidth);
}

// Width of an unsqueezed label, outline included. The outline formula must stay the same as in
// label(), or measured and drawn widths drift apart.
double Pen::labelWidth(const std::string& s, double size) {
    selectFont(cr, size, true);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    return e.x_advance + std::max(2.0, size * 0.16);
}

// Fits long text by narrowing the letters at full height, unlike text(), which lowers the size. x
// is the left edge including the outline, or the middle when centred.
void Pen::label(const std::string& s, double x, double cy, double size, Rgb c, double maxWidth, bool centred) {
    selectFont(cr, size, true);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    const double outline = std::max(2.0, size * 0.16);
    const double room = maxWidth - outline;
    // At size 50 the outline is 8. An advance of 200 with maxWidth 158 leaves room for 150, so the
    // squeeze is 0.75. It stops at 0.6, so a very long label can still end up wider than maxWidth.
    const double squeeze = maxWidth > 0 && e.x_advance > room ? std::max(0.6, room / e.x_advance) : 1.0;
    if (centred) x -= (e.x_advance * squeeze + outline) / 2;
    cairo_save(cr);
    cairo_translate(cr, x + outline / 2, cy + (fe.ascent - fe.descent) / 2 - size * 0.04);
    cairo_scale(cr, squeeze, 1);
    cairo_move_to(cr, 0, 0);
    cairo_text_path(cr, s.c_str());
    // The squeeze is already baked into the path, so restoring here narrows the letters but leaves
    // the outline even.
    cairo_restore(cr);
    setColour(cr, kInk, 1);
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    setColour(cr, c, 1);
    cairo_fill(cr);
}

// Draws a named symbol in a box of side s centred on cx, cy; an unknown name draws nothing. A new
// branch must not return early, because line is put back at the end.
void Pen::icon(const std::string& name, double cx, double cy, double s, Rgb c) {
    const double saved = line;
    // The fills below take their outline width from this field, so it is scaled with the icon: s =
    // 40 gives 2.8.
    line = std::max(1.5, s * 0.07);
    const double h = s / 2;
    if (name == "play" || name == "next") {
        cairo_move_to(cr, cx - h * 0.6, cy - h * 0.8);
        cairo_line_to(cr, cx + h * 0.85, cy);
        cairo_line_to(cr, cx - h * 0.6, cy + h * 0.8);
        cairo_close_path(cr);
        paintFlat(c);
    } else if (name == "back" || name == "prev") {
        cairo_move_to(cr, cx + h * 0.7, cy - h * 0.55);
        cairo_line_to(cr, cx - h * 0.1, cy - h * 0.55);
        cairo_line_to(cr, cx - h * 0.1, cy - h * 0.9);
        cairo_line_to(cr, cx - h * 0.9, cy);
        cairo_line_to(cr, cx - h * 0.1, cy + h * 0.9);
        cairo_line_to(cr, cx - h * 0.1, cy + h * 0.55);
        cairo_line_to(cr, cx + h * 0.7, cy + h * 0.55);
        cairo_close_path(cr);
        paintFlat(c);
    } else if (name == "info") {
        ellipse(cx, cy - h * 0.62, h * 0.2, h * 0.2);
        paintFlat(c);
        roundRect(cx - h * 0.18, cy - h * 0.28, h * 0.36, h * 1.1, h * 0.12);
        paintFlat(c);
    } else if (name == "trophy") {
        cairo_move_to(cr, cx - h * 0.65, cy - h * 0.8);
        cairo_line_to(cr, cx + h * 0.65, cy - h * 0.8);
        cairo_curve_to(cr, cx + h * 0.65, cy + h * 0.1, cx + h * 0.2, cy + h * 0.25, cx, cy + h * 0.25);
        cairo_curve_to(cr, cx - h * 0.2, cy + h * 0.25, cx - h * 0.65, cy + h * 0.1, cx - h * 0.65, cy - h * 0.8);
        cairo_close_path(cr);
        paintFlat(c);
        roundRect(cx - h * 0.14, cy + h * 0.2, h * 0.28, h * 0.4, 2);
        paintFlat(c);
        roundRect(cx - h * 0.5, cy + h * 0.58, h, h * 0.28, h * 0.08);
        paintFlat(c);
    } else if (name == "cog") {
        gearPath(cx, cy, h * 0.9, 8, 0.2);
        paintFlat(c);
        ellipse(cx, cy, h * 0.32, h * 0.32);
        paintFlat({0.3, 0.25, 0.45});
    } else if (name == "cross") {
        for (double a : {kPi / 4, -kPi / 4}) {
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, a);
            roundRect(-h * 0.85, -h * 0.2, h * 1.7, h * 0.4, h * 0.18);
            // Undone before painting, so the bar keeps its turn but the rotation does not add up
            // from one bar to the next.
            cairo_restore(cr);
            paintFlat(c);
        }
    } else if (name == "tick") {
        cairo_move_to(cr, cx - h * 0.75, cy);
        cairo_line_to(cr, cx - h * 0.2, cy + h * 0.55);
        cairo_line_to(cr, cx + h * 0.8, cy - h * 0.6);
        // A wide ink stroke under a narrower coloured one leaves a rim of 0.1 h on each side.
        // Stroking clears the path, so the tick is built twice.
        stroke(kInk, h * 0.5);
        cairo_move_to(cr, cx - h * 0.75, cy);
        cairo_line_to(cr, cx - h * 0.2, cy + h * 0.55);
        cairo_line_to(cr, cx + h * 0.8, cy - h * 0.6);
        stroke(c, h * 0.3);
    } else if (name == "bin") {
        roundRect(cx - h * 0.55, cy - h * 0.45, h * 1.1, h * 1.3, h * 0.15);
        paintFlat(c);
        roundRect(cx - h * 0.75, cy - h * 0.75, h * 1.5, h * 0.25, h * 0.1);
        paintFlat(c);
        for (double dx : {-0.25, 0.0, 0.25}) {
            cairo_move_to(cr, cx + dx * h, cy - h * 0.2);
            cairo_line_to(cr, cx + dx * h, cy + h * 0.6);
            stroke(kInk, line * 0.8);
        }
    } else if (name == "speaker" || name == "horn") {
        cairo_move_to(cr, cx - h * 0.8, cy - h * 0.3);
        cairo_line_to(cr, cx - h * 0.35, cy - h * 0.3);
        cairo_line_to(cr, cx + h * 0.15, cy - h * 0.8);
        cairo_line_to(cr, cx + h * 0.15, cy + h * 0.8);
        cairo_line_to(cr, cx - h * 0.35, cy + h * 0.3);
        cairo_line_to(cr, cx - h * 0.8, cy + h * 0.3);
        cairo_close_path(cr);
        paintFlat(c);
        for (int i = 1; i <= 2; ++i) {
            // The fill above emptied the path, so each sound wave starts fresh with no line
            // leading to it.
            cairo_arc(cr, cx + h * 0.2, cy, h * 0.35 * i, -kPi / 4, kPi / 4);
            stroke(kInk, line);
        }
    } else if (name == "note") {
        ellipse(cx - h * 0.35, cy + h * 0.5, h * 0.32, h * 0.25);
        paintFlat(c);
        ellipse(cx + h * 0.55, cy + h * 0.3, h * 0.32, h * 0.25);
        paintFlat(c);
        cairo_move_to(cr, cx - h * 0.05, cy + h * 0.5);
        cairo_line_to(cr, cx - h * 0.05, cy - h * 0.7);
        cairo_line_to(cr, cx + h * 0.85, cy - h * 0.9);
        cairo_line_to(cr, cx + h * 0.85, cy + h * 0.3);
        stroke(kInk, line * 1.4);
    } else if (name == "star") {
        starPath(cx, cy, h * 0.95, h * 0.45, 5, 0);
        paintFlat(c);
    } else if (name == "sun") {
        for (int i = 0; i < 10; ++i) {
            const double a = i * kPi / 5;
            cairo_move_to(cr, cx + h * 0.6 * std::cos(a), cy + h * 0.6 * std::sin(a));
            cairo_line_to(cr, cx + h * 0.95 * std::cos(a), cy + h * 0.95 * std::sin(a));
            stroke({1, 0.7, 0.1}, line * 1.3);
        }
        // Drawn after the rays so that the disc and its outline cover their inner ends.
        ellipse(cx, cy, h * 0.55, h * 0.55);
        paint({1, 0.85, 0.2});
    }
    line = saved;
}

}  // namespace assetgen
