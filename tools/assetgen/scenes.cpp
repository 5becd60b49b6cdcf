// Full-screen and layout-driven pictures: backgrounds, the gear machines, the category
// word pictures, overlays and dialogs.
#include "figures.h"
#include "pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <sstream>

namespace assetgen {

namespace {
constexpr double kPi = 3.14159265358979323846;

Box whole(const PictureEntry& e) { return {0, 0, static_cast<double>(e.width), static_cast<double>(e.height)}; }

void verticalGradient(cairo_t* cr, double w, double h, Rgb top, Rgb bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void cloud(Pen& pen, double x, double y, double s, double alpha = 1) {
    pen.ellipse(x, y, s, s * 0.55);
    pen.ellipse(x - s * 0.7, y + s * 0.15, s * 0.6, s * 0.4);
    pen.ellipse(x + s * 0.75, y + s * 0.12, s * 0.65, s * 0.42);
    cairo_set_source_rgba(pen.cr, 1, 1, 1, alpha);
    cairo_fill(pen.cr);
}

void stars(Pen& pen, double w, double h, int count, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> X(0, w), Y(0, h), S(1, 3.5);
    for (int i = 0; i < count; ++i) {
        const double x = X(rng), y = Y(rng), s = S(rng);
        if (i % 9 == 0) {
            pen.sparkle(x, y, s * 3, {1, 1, 0.8});
        } else {
            pen.ellipse(x, y, s * 0.6, s * 0.6);
            pen.fill({1, 1, 0.9}, 0.8);
        }
    }
}

void planet(Pen& pen, double x, double y, double r, Rgb c, bool ring) {
    pen.ellipse(x, y, r, r);
    pen.paint(c);
    pen.ellipse(x - r * 0.3, y - r * 0.1, r * 0.2, r * 0.15);
    pen.fill(darker(c, 0.2), 0.5);
    pen.ellipse(x + r * 0.3, y + r * 0.3, r * 0.14, r * 0.1);
    pen.fill(darker(c, 0.2), 0.5);
    if (ring) {
        cairo_save(pen.cr);
        cairo_translate(pen.cr, x, y);
        cairo_rotate(pen.cr, -0.3);
        pen.ellipse(0, 0, r * 1.7, r * 0.35);
        cairo_restore(pen.cr);
        pen.stroke(kInk, 7);
        cairo_save(pen.cr);
        cairo_translate(pen.cr, x, y);
        cairo_rotate(pen.cr, -0.3);
        pen.ellipse(0, 0, r * 1.7, r * 0.35);
        cairo_restore(pen.cr);
        pen.stroke(colourNamed("yellow"), 4);
    }
}

// The outline runs along the crest only: the sides and the foot lie past the picture.
void hills(Pen& pen, double w, double h, double top, Rgb c, double phase) {
    cairo_move_to(pen.cr, -10, h + 10);
    for (double x = -10; x <= w + 10; x += 8) {
        cairo_line_to(pen.cr, x, top + std::sin(x / w * 5 + phase) * h * 0.04 + std::sin(x / w * 11 + phase) * h * 0.015);
    }
    cairo_line_to(pen.cr, w + 10, h + 10);
    cairo_close_path(pen.cr);
    pen.paint(c);
}

void factoryWall(Pen& pen, double w, double h) {
    // Brick-coloured wall panels with big pipes and background gears.
    for (int i = 0; i < 6; ++i) {
        pen.roundRect(i * w / 6 + 6, h * 0.08, w / 6 - 12, h * 0.6, 18);
        pen.paint(mix(colourNamed("orange"), kCream, 0.55 + 0.05 * (i % 2)));
    }
    for (double y : {0.12, 0.6}) {
        pen.roundRect(-10, h * y, w + 20, h * 0.05, 10);
        pen.paint(colourNamed("teal"));
    }
    pen.gear(w * 0.1, h * 0.3, h * 0.12, 10, mix(colourNamed("grey"), kCream, 0.3), false, 0.2);
    pen.gear(w * 0.9, h * 0.35, h * 0.14, 12, mix(colourNamed("grey"), kCream, 0.3), false, 0.1);
    pen.roundRect(0, h * 0.7, w, h * 0.3, 0);
    pen.paintFlat(mix(colourNamed("brown"), kCream, 0.25));
    for (double x = 0; x < w; x += 64) {
        cairo_move_to(pen.cr, x, h * 0.7);
        cairo_line_to(pen.cr, x - 40, h);
        pen.stroke(darker(mix(colourNamed("brown"), kCream, 0.25), 0.15), 3);
    }
}

void workshopWall(Pen& pen, double w, double h, Rgb c) {
    verticalGradient(pen.cr, w, h, lighter(c, 0.45), lighter(c, 0.1));
    for (double x = 0; x < w; x += 128) {
        cairo_move_to(pen.cr, x, 0);
        cairo_line_to(pen.cr, x, h);
        pen.stroke(darker(c, 0.1), 2, 0.3);
    }
    for (double x = 64; x < w; x += 128) {
        for (double y = 40; y < h; y += 140) pen.bolt(x, y, 4);
    }
    pen.roundRect(-10, h * 0.86, w + 20, h * 0.2, 0);
    pen.paint(darker(c, 0.25));
}

void cityScene(Pen& pen, double w, double h) {
    verticalGradient(pen.cr, w, h, {0.55, 0.8, 1.0}, {0.85, 0.95, 1.0});
    cloud(pen, w * 0.2, h * 0.1, 40);
    cloud(pen, w * 0.7, h * 0.07, 50);
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> H(90, 200);
    const char* colours[] = {"purple", "sky", "pink", "teal", "orange", "lime"};
    for (int i = 0; i < 12; ++i) {
        const double bh = H(rng);
        pen.roundRect(i * w / 12 + 4, h * 0.42 - bh, w / 12 - 8, bh + 10, 12);
        pen.paint(mix(colourNamed(colours[i % 6]), kCream, 0.35));
        for (double y = h * 0.42 - bh + 16; y < h * 0.42 - 20; y += 30) {
            pen.roundRect(i * w / 12 + 16, y, w / 12 - 32, 14, 4);
            pen.fill({1, 0.95, 0.6});
        }
    }
    // Road where the cars drive.
    pen.roundRect(-10, h * 0.3, w + 20, h * 0.2, 0);
    pen.paintFlat({0.35, 0.34, 0.42});
    for (double x = 0; x < w; x += 80) {
        pen.roundRect(x, h * 0.395, 44, 8, 4);
        pen.fill(kWhite, 0.85);
    }
    pen.roundRect(-10, h * 0.5, w + 20, h * 0.5, 0);
    pen.paint(mix(colourNamed("green"), kCream, 0.2));
}

void seaAndSky(Pen& pen, double w, double h) {
    verticalGradient(pen.cr, w, h * 0.8, {0.45, 0.75, 1.0}, {0.85, 0.95, 1.0});
    hills(pen, w, h, h * 0.55, mix(colourNamed("teal"), kCream, 0.3), 1.0);
    pen.roundRect(-10, h * 0.78, w + 20, h * 0.3, 0);
    pen.paint(colourNamed("sky"));
}

// The game selection's own room: a games hall with portholes onto space at both sides and a
// chequered floor, so it does not look like the main menu's factory.
void gamesHall(Pen& pen, double w, double h) {
    verticalGradient(pen.cr, w, h, {0.36, 0.3, 0.62}, {0.5, 0.42, 0.76});
    for (double x = 0; x < w; x += 96) {
        pen.roundRect(x + 6, 14, 84, h * 0.74, 20);
        pen.fill(kWhite, 0.06);
    }
    struct Porthole { double x, y, r; };
    const Porthole holes[] = {{62, 150, 48}, {62, 330, 40}, {962, 170, 48}, {962, 350, 40}};
    for (const auto& p : holes) {
        pen.ellipse(p.x, p.y, p.r + 10, p.r + 10);
        pen.paint(colourNamed("grey"));
        pen.ellipse(p.x, p.y, p.r, p.r);
        pen.paintFlat({0.1, 0.1, 0.3});
        for (int i = 0; i < 5; ++i)
            pen.sparkle(p.x + std::cos(i * 2.4 + p.y) * p.r * 0.55, p.y + std::sin(i * 2.4 + p.x) * p.r * 0.55,
                        3 + i % 3, {1, 1, 0.8});
        for (int i = 0; i < 8; ++i) pen.bolt(p.x + std::cos(i * kPi / 4) * (p.r + 5), p.y + std::sin(i * kPi / 4) * (p.r + 5), 2.5);
    }
    pen.roundRect(-10, h * 0.77, w + 20, h * 0.24, 0);
    pen.paintFlat({0.2, 0.36, 0.52});
    const double tile = 64;
    for (double y = h * 0.77; y < h; y += tile / 2)
        for (double x = (static_cast<int>((y - h * 0.77) / (tile / 2)) % 2) * tile; x < w; x += tile * 2) {
            pen.roundRect(x, y, tile, tile / 2, 0);
            pen.fill({0.28, 0.46, 0.64});
        }
    cairo_move_to(pen.cr, 0, h * 0.77);
    cairo_line_to(pen.cr, w, h * 0.77);
    pen.stroke(kInk, 4);
}

// Game 1's win: a party in space, a nebula glow, fireworks and a ringed planet of its own,
// unlike the plain starfield of the game.
void spaceParty(Pen& pen, double w, double h) {
    verticalGradient(pen.cr, w, h, {0.2, 0.08, 0.34}, {0.52, 0.16, 0.44});
    struct Glow { double x, y, r; Rgb c; };
    const Glow glows[] = {{w * 0.25, h * 0.3, 330, {1.0, 0.5, 0.75}}, {w * 0.78, h * 0.7, 360, {0.45, 0.6, 1.0}}};
    for (const auto& g : glows) {
        cairo_pattern_t* p = cairo_pattern_create_radial(g.x, g.y, 0, g.x, g.y, g.r);
        cairo_pattern_add_color_stop_rgba(p, 0, g.c.r, g.c.g, g.c.b, 0.45);
        cairo_pattern_add_color_stop_rgba(p, 1, g.c.r, g.c.g, g.c.b, 0);
        cairo_rectangle(pen.cr, 0, 0, w, h);
        cairo_set_source(pen.cr, p);
        cairo_fill(pen.cr);
        cairo_pattern_destroy(p);
    }
    stars(pen, w, h, 110, 29);
    struct Burst { double x, y, r; const char* colour; };
    const Burst bursts[] = {{150, 110, 70, "yellow"}, {420, 70, 50, "pink"}, {640, 120, 60, "lime"},
                            {860, 300, 55, "orange"}, {110, 330, 45, "sky"}};
    for (const auto& bu : bursts) {
        for (int i = 0; i < 12; ++i) {
            const double a = i * kPi / 6;
            cairo_move_to(pen.cr, bu.x + std::cos(a) * bu.r * 0.3, bu.y + std::sin(a) * bu.r * 0.3);
            cairo_line_to(pen.cr, bu.x + std::cos(a) * bu.r, bu.y + std::sin(a) * bu.r);
            pen.stroke(colourNamed(bu.colour), 4, 0.9);
            pen.ellipse(bu.x + std::cos(a) * bu.r * 1.08, bu.y + std::sin(a) * bu.r * 1.08, 3.5, 3.5);
            pen.fill(kWhite, 0.9);
        }
    }
    planet(pen, w * 0.86, h * 0.84, 62, colourNamed("orange"), true);
    planet(pen, w * 0.07, h * 0.6, 30, colourNamed("lime"), false);
}

// Slider tracks of the settings screen, drawn where the knobs run (knob y 518, scale 0.8).
void settingsTracks(Pen& pen) {
    struct Track { double left, right, knobW; const char* labels[3]; double stops[3]; };
    const Track tracks[] = {
        {104, 248, 116 * 0.8, {"60", "30", "10"}, {104, 174, 248}},
        {637, 760, 144 * 0.8, {"ABC", "abc", "Abc"}, {637, 697, 760}},
    };
    const double y = 518 + 54 * 0.8 / 2;
    for (const auto& t : tracks) {
        pen.roundRect(t.left - 8, y - 12, t.right - t.left + t.knobW + 16, 24, 12);
        pen.paintFlat({0.25, 0.22, 0.38});
        for (int i = 0; i < 3; ++i) {
            const double cx = t.stops[i] + t.knobW / 2;
            pen.text(t.labels[i], cx, y - 30, 18, kInk, true);
        }
    }
    pen.text("time", 104 + 72, 590, 16, kInk, false);
    pen.text("letters", 637 + 120, 590, 16, kInk, false);
}
// Under the game selection's controls: the name of each category beside its check button
// (45 x 45 at 0.8) and the letters slider's track (knob 73 x 36 at y 553) with its three stops.
// Large, white with a dark outline: they stand on the light floor and a child reads them.
void gameSelectionLabels(Pen& pen) {
    struct Label { double buttonX, buttonY; const char* text; double roomRight; };
    // roomRight: where the next control on the row starts.
    const Label labels[] = {
        {143, 513, "Group 1", 283}, {283, 513, "Group 2", 491}, {491, 513, "Group 3", 700},
        {97, 554, "Group 4", 256},  {256, 554, "Group 5", 409}, {409, 554, "Group 6", 534},
        {534, 554, "All", 700},
    };
    constexpr double kLabelSize = 34;
    const double button = 45 * 0.8;
    // One narrowing for all, set by the tightest room, so the names look alike.
    double squeeze = 1.0;
    for (const auto& l : labels)
        squeeze = std::min(squeeze, (l.roomRight - 8 - l.buttonX - button) / pen.labelWidth(l.text, kLabelSize));
    for (const auto& l : labels) {
        const double x = l.buttonX + button + 4;
        pen.label(l.text, x, l.buttonY + button / 2, kLabelSize, kWhite, pen.labelWidth(l.text, kLabelSize) * squeeze);
    }
    struct Stop { double knobX; const char* text; };
    const Stop stops[] = {{718, "ABC"}, {789, "Abc"}, {849, "abc"}};
    const double knobW = 73, y = 553 + 36 / 2.0;
    pen.roundRect(718 - 8, y - 12, 849 - 718 + knobW + 16, 24, 12);
    pen.paintFlat({0.25, 0.22, 0.38});
    for (const auto& st : stops) pen.label(st.text, st.knobX + knobW / 2, y - 36, kLabelSize, kWhite, 58, true);
}

// Game 3's talking machine: a housing with a window for the face, a counter for the five
// lids and a rack for the found words, where the game places them.
void talkingMachine(Pen& pen, double w, double h) {
    workshopWall(pen, w, h, colourNamed("purple"));
    pen.roundRect(110, 24, 750, 600, 50);
    pen.paint(mix(colourNamed("teal"), kCream, 0.2));
    pen.roundRect(130, 44, 710, 330, 36);
    pen.paintFlat(mix(colourNamed("teal"), kCream, 0.55));
    for (double x : {150.0, 820.0}) {
        for (double y : {64.0, 354.0}) pen.bolt(x, y, 6);
    }
    // The face's window.
    pen.roundRect(340, 188, 233, 188, 40);
    pen.paint(colourNamed("grey"));
    // The lids' counter.
    pen.roundRect(126, 372, 718, 240, 30);
    pen.paint(mix(colourNamed("orange"), kCream, 0.25));
    for (int i = 0; i < 5; ++i) {
        pen.roundRect(140 + 136 * i + 6, 470, 120, 110, 20);
        pen.paintFlat(darker(mix(colourNamed("orange"), kCream, 0.25), 0.25));
    }
    // The word rack.
    pen.roundRect(874, 82, 146, 402, 30);
    pen.paint(colourNamed("purple"));
    for (int i = 0; i < 6; ++i) {
        pen.roundRect(886, 93 + 63 * i, 132, 69, 14);
        pen.paintFlat(darker(colourNamed("purple"), 0.25));
    }
    // Pipes running from the machine to the rack.
    for (double y : {250.0, 330.0}) {
        pen.roundRect(840, y, 40, 22, 8);
        pen.paint(colourNamed("grey"));
    }
    // The three machine parts that show nothing at rest stand here, where the game's tap
    // areas for them are: the steam pipe, the spark's electrode and the chimney.
    pen.roundRect(205, 236, 70, 22, 9);
    pen.paint(colourNamed("grey"));
    pen.roundRect(248, 190, 28, 68, 9);
    pen.paint(colourNamed("grey"));
    pen.roundRect(242, 182, 40, 14, 5);
    pen.paint(darker(colourNamed("grey"), 0.1));
    pen.roundRect(569, 130, 12, 50, 4);
    pen.paint(darker(colourNamed("grey"), 0.2));
    pen.roundRect(556, 172, 38, 12, 5);
    pen.paint(colourNamed("grey"));
    pen.ellipse(575, 117, 20, 20);
    pen.paint(colourNamed("sky"));
    pen.shine(565, 104, 10, 5);
    pen.roundRect(642, 110, 46, 124, 8);
    pen.paint(colourNamed("brown"));
    pen.roundRect(634, 98, 62, 20, 7);
    pen.paint(darker(colourNamed("brown"), 0.2));
}
// The inside of the word factory's hall (x, y, w, h), seen through the building's opening:
// a dim back wall with a light, and a floor where the cans roll.
void factoryHall(Pen& pen, const std::vector<int>& r) {
    const double x = r[0], y = r[1], w = r[2], h = r[3];
    cairo_save(pen.cr);
    cairo_rectangle(pen.cr, x, y, w, h);
    cairo_clip(pen.cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.36, 0.3, 0.42);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.5, 0.42, 0.5);
    cairo_rectangle(pen.cr, x, y, w, h);
    cairo_set_source(pen.cr, g);
    cairo_fill(pen.cr);
    cairo_pattern_destroy(g);
    for (int i = 0; i < 4; ++i) {
        pen.roundRect(x + 12 + i * w / 4, y + 16, w / 4 - 24, h * 0.3, 8);
        pen.fill({0.3, 0.25, 0.36});
    }
    pen.ellipse(x + w / 2, y + 10, w * 0.12, 10);
    pen.fill({1, 0.95, 0.7}, 0.9);
    pen.roundRect(x - 10, y + h * 0.84, w + 20, h * 0.2, 4);
    pen.paint({0.45, 0.4, 0.4});
    cairo_restore(pen.cr);
}
}  // namespace

void drawBackground(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    const std::string theme = e.params.text("theme", "meadow");
    cairo_t* cr = pen.cr;
    if (theme == "space") {
        verticalGradient(cr, b.w, b.h, {0.12, 0.1, 0.32}, {0.32, 0.18, 0.48});
        stars(pen, b.w, b.h, 140, 11);
        planet(pen, b.w * 0.88, b.h * 0.16, 46, colourNamed("pink"), true);
        planet(pen, b.w * 0.08, b.h * 0.82, 70, colourNamed("teal"), false);
    } else if (theme == "night") {
        verticalGradient(cr, b.w, b.h, {0.1, 0.14, 0.36}, {0.3, 0.26, 0.55});
        stars(pen, b.w, b.h * 0.7, 100, 5);
        pen.ellipse(b.w * 0.85, b.h * 0.14, 44, 44);
        pen.paint({1, 0.95, 0.7});
        hills(pen, b.w, b.h, b.h * 0.82, {0.22, 0.3, 0.5}, 0.3);
    } else if (theme == "party") {
        spaceParty(pen, b.w, b.h);
    } else if (theme == "arcade") {
        gamesHall(pen, b.w, b.h);
    } else if (theme == "factory") {
        verticalGradient(cr, b.w, b.h, {1.0, 0.9, 0.7}, {1.0, 0.8, 0.6});
        factoryWall(pen, b.w, b.h);
    } else if (theme == "workshop") {
        workshopWall(pen, b.w, b.h, colourNamed(e.params.text("color", "sky")));
        for (int i = 0; i < 3; ++i) {
            pen.gear(b.w * (0.1 + i * 0.4), b.h * 0.16 + (i % 2) * 40, 44 + i * 6, 10,
                     mix(colourNamed(e.params.text("color", "sky")), kCream, 0.5), false, i * 0.4);
        }
    } else if (theme == "lab") {
        workshopWall(pen, b.w, b.h, colourNamed("purple"));
        // Below the score's counters and left of the answer slots, which stay over this scene.
        for (int i = 0; i < 4; ++i) pen.gear(60 + i * 230, 150, 36, 10, mix(colourNamed("grey"), kCream, 0.3), false, i);
    } else if (theme == "talkingmachine") {
        talkingMachine(pen, b.w, b.h);
    } else if (theme == "city") {
        cityScene(pen, b.w, b.h);
    } else if (theme == "sky") {
        seaAndSky(pen, b.w, b.h);
        cloud(pen, b.w * 0.3, b.h * 0.15, 50, 0.8);
    } else {
        verticalGradient(cr, b.w, b.h, {0.55, 0.82, 1.0}, {0.9, 0.97, 1.0});
        cloud(pen, b.w * 0.15, b.h * 0.15, 45);
        cloud(pen, b.w * 0.8, b.h * 0.1, 55);
        hills(pen, b.w, b.h, b.h * 0.72, colourNamed("lime"), 0);
        hills(pen, b.w, b.h, b.h * 0.82, colourNamed("green"), 2);
    }
    if (auto hall = e.params.numbers("hall"); hall.size() == 4) factoryHall(pen, hall);
    if (e.params.number("sliders") == 1) settingsTracks(pen);
    if (e.params.number("selection") == 1) gameSelectionLabels(pen);
    const std::string title = e.params.text("title");
    const std::string text = e.params.text("text");
    if (!title.empty()) {
        const double ty = text.empty() ? b.h * 0.42 : b.h * 0.25;
        if (e.name == "Default-Landscape.png" || theme == "factory") {
            drawAlien(pen, {b.w * 0.42, ty + 50, b.w * 0.16, b.h * 0.3}, {colourNamed("lime"), 2, 2}, {0.8, 0.8, 0, 0, 0.6});
        }
        pen.text(title, b.w / 2, ty, b.h * 0.13, colourNamed("yellow"), true, b.w * 0.8, true);
    }
    if (!text.empty()) {
        pen.roundRect(b.w * 0.12, b.h * 0.4, b.w * 0.76, b.h * 0.3, 30);
        pen.paint(kCream, 0.95);
        // Wrap into lines of about 40 characters.
        std::istringstream words(text);
        std::string word, line;
        std::vector<std::string> lines;
        while (words >> word) {
            if (line.size() + word.size() > 40) {
                lines.push_back(line);
                line.clear();
            }
            line += (line.empty() ? "" : " ") + word;
        }
        if (!line.empty()) lines.push_back(line);
        for (size_t i = 0; i < lines.size(); ++i) {
            pen.text(lines[i], b.w / 2, b.h * 0.48 + i * 40, 30, kInk, false, b.w * 0.7);
        }
    }
}

// Game 5: the machine's frame with an axle where every peg of its layout stands, a faint
// ring the size of the peg's wheel around it, and below the machine the bench that carries
// the strip where the wheels wait.
void drawMachine(Pen& pen, const PictureEntry& e, const DrawContext& context) {
    const Box b = whole(e);
    cairo_t* cr = pen.cr;  // for the dashed wheel rings
    static const std::vector<MachinePeg> kNone;
    const auto found = context.layouts.find(e.params.number("layout"));
    const std::vector<MachinePeg>& pegs = found == context.layouts.end() ? kNone : found->second;
    workshopWall(pen, b.w, b.h, colourNamed("teal"));
    // The machine's housing around all pegs.
    double x0 = b.w, y0 = b.h, x1 = 0, y1 = 0;
    for (const auto& p : pegs) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    if (pegs.empty()) x0 = y0 = 100, x1 = 900, y1 = 400;
    pen.roundRect(x0 - 110, std::max(8.0, y0 - 100), x1 - x0 + 220, std::min(456.0, y1 + 90) - std::max(8.0, y0 - 100), 40);
    pen.paint(mix(colourNamed("orange"), kCream, 0.45));
    pen.roundRect(x0 - 90, std::max(24.0, y0 - 84), x1 - x0 + 180, std::min(440.0, y1 + 74) - std::max(24.0, y0 - 84), 30);
    pen.paintFlat(mix(colourNamed("sky"), kCream, 0.6));
    for (double fx : {x0 - 95, x1 + 95}) {
        for (double fy : {std::max(16.0, y0 - 90), std::min(448.0, y1 + 82)}) pen.bolt(fx, fy, 6);
    }
    // A few background cogs in the housing's corners, faint, behind the pegs.
    for (const auto& [cx, cy] : {std::pair{x0 - 60, y1 + 40}, std::pair{x1 + 60, y0 - 40}}) {
        pen.gear(cx, cy, 40, 10, mix(colourNamed("sky"), kCream, 0.4), false, 0.3);
    }
    for (const auto& p : pegs) {
        const double r = (p.type <= 3 ? 156 : 239) * 0.8 / 2;
        pen.ellipse(p.x, p.y, r, r);
        cairo_set_dash(cr, std::array<double, 2>{10, 8}.data(), 2, 0);
        pen.stroke(darker(colourNamed("sky"), 0.3), 3, 0.6);
        cairo_set_dash(cr, nullptr, 0, 0);
        pen.ellipse(p.x, p.y, 22, 22);
        pen.paint(colourNamed("grey"));
        pen.ellipse(p.x, p.y, 9, 9);
        pen.paintFlat({0.3, 0.28, 0.4});
    }
    // The bench: the strip lies on its top (y 471 to 537); the waiting wheels stand on it
    // and reach down over its front.
    const Rgb bench = mix(colourNamed("orange"), kCream, 0.2);
    pen.roundRect(-10, 464, b.w + 20, b.h - 464 + 10, 14);
    pen.paint(bench);
    pen.roundRect(-10, 541, b.w + 20, b.h - 541 + 10, 0);
    pen.paintFlat(darker(bench, 0.18));
    for (double x = 32; x < b.w; x += 96) pen.bolt(x, 572, 5);
}

std::optional<GridPlace> gridPlace(const DrawContext& context, int category, int n) {
    const auto found = context.grids.find(category);
    if (found == context.grids.end() || n < 1) return std::nullopt;
    const WordGrid& g = found->second;
    const size_t col = static_cast<size_t>((n - 1) / g.rows);
    if (col >= g.columns.size()) return std::nullopt;
    const double right = col + 1 < g.columns.size() ? g.columns[col + 1] : kCategoryPictureX + 1003 * kMenuScale;
    return GridPlace{g.columns[col], g.firstY + ((n - 1) % g.rows) * g.pitch, g.scale, right};
}

// The category picture: its words printed right of their checkboxes. The picture is drawn
// at 0.8 with its top-left at (101, 40), so a screen point p is picture pixel (p - place) / 0.8.
void drawWordGrid(Pen& pen, const PictureEntry& e, const DrawContext& context) {
    const Box b = whole(e);
    const int category = e.params.number("category", 1);
    // A soft card under the words, edged in colour rather than ink so no line runs through
    // the grid. Its top edge lies under the tabs, above every grid's first row.
    constexpr double cardTop = 30, cardInset = 6;
    pen.roundRect(cardInset, cardTop, b.w - 2 * cardInset, b.h - cardTop - cardInset, 40);
    pen.fill(kCream, 0.96);
    pen.roundRect(cardInset, cardTop, b.w - 2 * cardInset, b.h - cardTop - cardInset, 40);
    pen.stroke(colourNamed("orange"), 5);
    auto it = context.words.find(category);
    if (it == context.words.end()) return;
    const auto& words = it->second;
    struct Placed {
        double x, cy, width;
    };
    std::vector<Placed> placed;
    // One size for the whole category: the largest at which every word fits before the next
    // column (or the card's edge).
    double size = 0;
    for (size_t i = 0; i < words.size(); ++i) {
        const auto p = gridPlace(context, category, static_cast<int>(i) + 1);
        if (!p) break;
        const double boxH = 31 * p->scale;
        const double textX = (p->checkboxX + boxH + 6 * p->scale - kCategoryPictureX) / kMenuScale;
        const double textY = (p->checkboxY + boxH / 2 - kCategoryPictureY) / kMenuScale;
        const double end = std::min((p->nextColumnX - 6 - kCategoryPictureX) / kMenuScale, b.w - cardInset - 14);
        placed.push_back({textX, textY, end - textX});
        const double base = 26 * p->scale / kMenuScale * 0.9;
        size = std::min(i == 0 ? base : size, pen.fitSize(words[i], base, true, end - textX));
    }
    for (size_t i = 0; i < placed.size(); ++i)
        pen.textLeft(words[i], placed[i].x, placed[i].cy, size, kInk, true);
}

void drawOverlay(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    const std::string style = e.params.text("style");
    cairo_t* cr = pen.cr;
    auto frameWithHole = [&](double x, double y, double w, double h, double r, Rgb c) {
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_rectangle(cr, 0, 0, b.w, b.h);
        pen.roundRect(x, y, w, h, r);
        pen.paint(c);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    };
    if (style == "window") {
        frameWithHole(18, 18, b.w - 36, b.h - 36, 30, colourNamed("orange"));
        for (double fx : {0.05, 0.95}) {
            for (double fy : {0.03, 0.97}) pen.bolt(b.u(fx), b.v(fy), 5);
        }
    } else if (style == "mainframe") {
        // A machine frame: top bar with the title plate, side columns, the belt's housing.
        pen.roundRect(-20, -30, b.w + 40, 70, 30);
        pen.paint(colourNamed("teal"));
        pen.roundRect(b.w * 0.3, -20, b.w * 0.4, 84, 30);
        pen.paint(colourNamed("yellow"));
        pen.text("Wordnauts", b.w / 2, 34, 44, colourNamed("red"), true, b.w * 0.36, true);
        for (double x : {-10.0, b.w - 26}) {
            pen.roundRect(x, 30, 36, 470, 16);
            pen.paint(colourNamed("teal"));
        }
        pen.roundRect(-20, 576, b.w + 40, 40, 16);
        pen.paint(colourNamed("teal"));
        for (double x = 30; x < b.w; x += 120) pen.bolt(x, 10, 5);
    } else if (style == "records") {
        pen.roundRect(-20, -30, b.w + 40, 100, 30);
        pen.paint(colourNamed("purple"));
        pen.icon("trophy", 60, 34, 48, colourNamed("yellow"));
        pen.text("Records", 230, 36, 40, colourNamed("yellow"), true, 260, true);
        pen.roundRect(-20, b.h - 24, b.w + 40, 60, 20);
        pen.paint(colourNamed("purple"));
    } else {
        // The win machine: a row of pots with a big smiling machine face above; the pots'
        // lids fly up over its panel, below the words of praise.
        pen.roundRect(80, 330, b.w - 160, 250, 40);
        pen.paint(colourNamed("grey"));
        drawMachineFace(pen, {b.w / 2 - 160, 120, 320, 230}, "ok", 0);
        pen.text(e.params.text("title", "Great job!"), b.w / 2 - 40, 402, 54, colourNamed("yellow"), true,
                 b.w * 0.6, true);
        for (int i = 0; i < 8; ++i) pen.bolt(110 + i * 115, 560, 7);
    }
}

void drawDialog(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    cairo_set_source_rgba(pen.cr, 0.08, 0.05, 0.18, 0.6);
    cairo_paint(pen.cr);
    const bool buttons = e.params.number("buttons") == 1;
    const Box panel{b.w * 0.22, b.h * 0.18, b.w * 0.56, buttons ? b.h * 0.64 : b.h * 0.6};
    pen.roundRect(panel.x, panel.y, panel.w, panel.h, 40);
    pen.paint(colourNamed("yellow"));
    pen.roundRect(panel.x + 20, panel.y + 20, panel.w - 40, panel.h - 40, 28);
    pen.paintFlat(kCream);
    drawAlien(pen, {panel.u(0.06), panel.v(0.08), panel.w * 0.2, panel.h * 0.4}, {colourNamed("sky"), 2, 1},
              {0, 1.2, 0, 0, 0.6});
    // The label keeps clear of the alien's raised hand.
    pen.text(e.params.text("label"), panel.u(0.6), panel.v(buttons ? 0.25 : 0.45), 44, kInk, true, panel.w * 0.6);
    if (!buttons) pen.text("Tap to go on", panel.u(0.58), panel.v(0.7), 28, colourNamed("purple"), false);
}

void drawScenery(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    const std::string what = e.params.text("what");
    if (what == "sun") {
        // No face: the intro turns the sun half a turn, which would stand a face on its head.
        pen.icon("sun", b.u(0.5), b.v(0.5), b.minSide() * 0.98, colourNamed("yellow"));
        pen.ellipse(b.u(0.5), b.v(0.5), b.minSide() * 0.2, b.minSide() * 0.2);
        pen.fill(kWhite, 0.35);
    } else if (what == "clouds") {
        for (int i = 0; i < 4; ++i) cloud(pen, 120 + i * 240, 60 + (i % 2) * 30, 55 + (i % 3) * 10);
    } else if (what == "grass") {
        // Two hills with a valley between them where the sun rises over the sea; the sun
        // stands behind the grass, so the valley must leave it room.
        const auto crest = [&](double x, double top, double depth, double spread, double phase) {
            const double d = (x - b.u(0.5)) / spread;
            return top + depth * std::exp(-d * d) + std::sin(x / b.w * 9 + phase) * b.h * 0.02;
        };
        const auto hill = [&](double top, double depth, double spread, double phase, Rgb c) {
            cairo_move_to(pen.cr, -10, b.h + 10);
            for (double x = -10; x <= b.w + 10; x += 8) cairo_line_to(pen.cr, x, crest(x, top, depth, spread, phase));
            cairo_line_to(pen.cr, b.w + 10, b.h + 10);
            cairo_close_path(pen.cr);
            pen.paint(c);
        };
        hill(b.h * 0.06, b.h * 0.86, 210, 0.5, colourNamed("lime"));
        hill(b.h * 0.32, b.h * 0.66, 170, 2.5, colourNamed("green"));
        std::mt19937 rng(3);
        std::uniform_real_distribution<double> X(0, b.w), Y(b.h * 0.35, b.h * 0.9);
        const char* petals[] = {"pink", "yellow", "white", "orange"};
        for (int i = 0; i < 40; ++i) {
            const double x = X(rng), y = Y(rng);
            if (y < crest(x, b.h * 0.32, b.h * 0.66, 170, 2.5) + 14) continue;
            for (int k = 0; k < 5; ++k) {
                pen.ellipse(x + 7 * std::cos(k * 1.256), y + 7 * std::sin(k * 1.256), 5, 5);
                pen.fill(colourNamed(petals[i % 4]));
            }
            pen.ellipse(x, y, 4, 4);
            pen.fill(colourNamed("orange"));
        }
    } else {
        const double phase = e.params.number("n", 1) * 1.3;
        cairo_move_to(pen.cr, -10, b.h + 10);
        for (double x = -10; x <= b.w + 10; x += 4) cairo_line_to(pen.cr, x, b.h * 0.35 + std::sin(x / 45 + phase) * b.h * 0.2);
        cairo_line_to(pen.cr, b.w + 10, b.h + 10);
        cairo_close_path(pen.cr);
        pen.paint(e.params.number("n", 1) == 1 ? colourNamed("sky") : colourNamed("blue"));
        for (double x = 20; x < b.w; x += 90) pen.sparkle(x, b.h * 0.6, 6, kWhite);
    }
}

void drawRays(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    const double cx = b.u(0.5), cy = b.v(0.5), r = b.minSide() / 2;
    for (int i = 0; i < 16; ++i) {
        const double a = i * kPi / 8;
        cairo_move_to(pen.cr, cx, cy);
        cairo_arc(pen.cr, cx, cy, r, a - 0.09, a + 0.09);
        cairo_close_path(pen.cr);
        cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.6, 0.9);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.8, 0.3, 0);
        cairo_set_source(pen.cr, g);
        cairo_fill(pen.cr);
        cairo_pattern_destroy(g);
    }
}

void drawWin(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    // A win picture that must hide the game under it stands on a screen-wide backdrop.
    if (e.params.has("backdrop")) {
        pen.roundRect(0, 0, b.w, b.h, 0);
        pen.paintFlat(mix(colourNamed(e.params.text("backdrop")), kCream, 0.45));
    }
    drawRays(pen, e, {});
    pen.roundRect(b.w * 0.2, b.h * 0.12, b.w * 0.6, b.h * 0.76, 50);
    pen.paint(colourNamed(e.params.text("color", "green")), 0.95);
    pen.text(e.params.text("label", "Well done!"), b.w / 2, b.h * 0.24, 70, colourNamed("yellow"), true, b.w * 0.5, true);
    pen.icon("trophy", b.w / 2, b.h * 0.52, 200, colourNamed("yellow"));
    for (int i = 0; i < 5; ++i) pen.star(b.w * (0.3 + i * 0.1), b.h * 0.78, 28, 5, colourNamed("yellow"), i * 0.2);
    drawAlien(pen, {b.w * 0.06, b.h * 0.55, 150, 210}, {colourNamed("pink"), 2, 2}, {1.2, 1.2, 0, 0, 0.8});
    drawAlien(pen, {b.w * 0.8, b.h * 0.55, 150, 210}, {colourNamed("lime"), 1, 1}, {1.2, 1.2, 0, 0, 0.8});
    // Big enough to read from arm's length, with an arrow for a child who cannot read it yet.
    const double hintY = b.h * 0.94;
    pen.text("Tap to go on", b.w / 2 - 34, hintY, 46, kWhite, true, 0, true);
    pen.ellipse(b.w / 2 + 160, hintY, 27, 27);
    pen.paint(colourNamed("orange"));
    pen.icon("next", b.w / 2 + 162, hintY, 34, kWhite);
}

// The word factory: a long hall with windows and a sign. The machine stands behind the
// building in the game, so "hall" (x, y, w, h in the picture) is left open for it; the hall's
// inside is part of the game's background.
void drawBuilding(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    const auto hall = e.params.numbers("hall");
    const bool open = hall.size() == 4;
    const Box h = open ? Box{double(hall[0]), double(hall[1]), double(hall[2]), double(hall[3])} : Box{};
    auto inHall = [&](double x, double w) { return open && x + w > h.x - 10 && x < h.x + h.w + 10; };
    pen.roundRect(10, b.h * 0.25, b.w - 20, b.h * 0.73, 30);
    pen.paint(mix(colourNamed("red"), kCream, 0.25));
    cairo_move_to(pen.cr, 10, b.h * 0.27);
    for (int i = 0; i < 6; ++i) {
        const double x = 10 + (b.w - 20) * i / 6.0;
        cairo_line_to(pen.cr, x + (b.w - 20) / 12.0, b.h * 0.12);
        cairo_line_to(pen.cr, x + (b.w - 20) / 6.0, b.h * 0.27);
    }
    cairo_close_path(pen.cr);
    pen.paint(colourNamed("orange"));
    for (int i = 0; i < 7; ++i) {
        if (inHall(60 + i * 115, 70)) continue;
        pen.roundRect(60 + i * 115, b.h * 0.36, 70, 60, 14);
        pen.paint({0.75, 0.92, 1.0});
    }
    if (!open) {
        pen.roundRect(b.w * 0.3, b.h * 0.6, b.w * 0.4, b.h * 0.16, 20);
        pen.paint(colourNamed("yellow"));
        pen.text("WORD FACTORY", b.w / 2, b.h * 0.68, 40, colourNamed("red"), true, b.w * 0.36);
        pen.roundRect(b.w * 0.42, b.h * 0.8, b.w * 0.16, b.h * 0.18, 10);
        pen.paint(colourNamed("brown"));
        return;
    }
    // The sign left of the hall, under the tower; a door right of it.
    const double signW = std::min(300.0, h.x - 50);
    pen.roundRect(h.x - signW - 16, b.h * 0.72, signW, b.h * 0.16, 20);
    pen.paint(colourNamed("yellow"));
    pen.text("WORD FACTORY", h.x - signW / 2 - 16, b.h * 0.8, 36, colourNamed("red"), true, signW - 24);
    const double doorX = h.x + h.w + (b.w - 10 - h.x - h.w) / 2 - 55;
    pen.roundRect(doorX, b.h * 0.7, 110, b.h * 0.28 - 6, 10);
    pen.paint(colourNamed("brown"));
    // The opening, framed.
    pen.roundRect(h.x, h.y, h.w, h.h, 18);
    cairo_set_operator(pen.cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(pen.cr);
    cairo_set_operator(pen.cr, CAIRO_OPERATOR_OVER);
    pen.roundRect(h.x - 4, h.y - 4, h.w + 8, h.h + 8, 22);
    pen.stroke(darker(colourNamed("red"), 0.2), 10);
    pen.roundRect(h.x - 4, h.y - 4, h.w + 8, h.h + 8, 22);
    pen.stroke(kInk, 3);
}

void drawRecordsList(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    std::vector<std::string> games;
    std::istringstream in(e.params.text("games"));
    std::string g;
    while (std::getline(in, g, '|')) games.push_back(g);
    const char* medals[] = {"yellow", "grey", "orange"};
    for (size_t i = 0; i < games.size(); ++i) {
        const double top = i * 250.0;
        pen.roundRect(6, top + 6, b.w - 12, 44, 20);
        pen.paint(colourNamed("purple"));
        pen.text(std::to_string(i + 1) + ". " + games[i], b.w / 2, top + 28, 26, kWhite, true, b.w - 40, true);
        for (int r = 0; r < 3; ++r) {
            const double y = top + 55 + r * 65;
            pen.roundRect(6, y + 4, b.w - 12, 56, 18);
            pen.paint(lighter(colourNamed("sky"), 0.5 - r * 0.1));
            // The rank stands at the row's left end: the head, name and score take the rest.
            pen.ellipse(30, y + 32, 17, 17);
            pen.paint(colourNamed(medals[r]));
            pen.text(std::to_string(r + 1), 30, y + 32, 20, kInk);
        }
    }
}

void drawRecordsHeader(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = whole(e);
    const Rgb c = colourNamed(e.params.text("color", "sky"));
    pen.roundRect(6, 6, b.w - 12, b.h - 12, 36);
    pen.paint(c);
    pen.roundRect(18, 96, b.w - 36, b.h - 114, 26);
    pen.paintFlat(lighter(c, 0.7));
    pen.star(50, 52, 24, 5, colourNamed("yellow"));
    pen.star(b.w - 50, 52, 24, 5, colourNamed("yellow"));
    pen.text(e.params.text("label"), b.w / 2, 52, 44, kWhite, true, b.w - 140, true);
}

}  // namespace assetgen
