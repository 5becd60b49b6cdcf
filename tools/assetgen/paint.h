// The house style: palette, outlined shaded shapes, faces, text in Andika, icons.
#pragma once

#include <cairo.h>

#include <string>

namespace assetgen {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

// Palette names of the manifests; an unknown name falls back to grey.
Rgb colourNamed(const std::string& name);
Rgb mix(Rgb a, Rgb b, double t);
Rgb lighter(Rgb c, double t);
Rgb darker(Rgb c, double t);

inline constexpr Rgb kInk{0.16, 0.12, 0.26};
inline constexpr Rgb kWhite{1, 1, 1};
inline constexpr Rgb kCream{1.0, 0.97, 0.88};

class Pen {
public:
    explicit Pen(cairo_t* cr, double line = 3) : cr(cr), line(line) {}

    cairo_t* cr;
    double line;  // outline width

    // Paths (the current path is replaced).
    void roundRect(double x, double y, double w, double h, double r);
    void ellipse(double cx, double cy, double rx, double ry);
    void starPath(double cx, double cy, double outer, double inner, int points, double rotation);
    void gearPath(double cx, double cy, double r, int teeth, double angle);

    // Fill the current path with a top-lit gradient, then stroke it in ink.
    void paint(Rgb base, double alpha = 1);
    void paintFlat(Rgb base, double alpha = 1);  // fill and outline, no gradient
    void fill(Rgb c, double alpha = 1);          // fill only
    void stroke(Rgb c, double width, double alpha = 1);

    void eye(double cx, double cy, double r, double lookX = 0, double lookY = 0, double shut = 0);
    void mouth(double cx, double cy, double w, double open);
    void cheeks(double cx, double cy, double spread, double r);
    void shadow(double cx, double cy, double rx, double ry, double alpha = 0.25);
    void shine(double x, double y, double w, double h);  // white gloss highlight
    void sparkle(double cx, double cy, double r, Rgb c);

    void star(double cx, double cy, double r, int points, Rgb c, double rotation = 0);
    void gear(double cx, double cy, double r, int teeth, Rgb c, bool hole, double angle = 0);
    void bolt(double cx, double cy, double r);

    // Text centred on (cx, cy), shrunk to maxWidth when given; outlined text is a white
    // letter with an ink border, readable on any colour.
    void text(const std::string& s, double cx, double cy, double size, Rgb c, bool bold = true,
              double maxWidth = 0, bool outlined = false);
    // Text starting at x, centred vertically on cy.
    void textLeft(const std::string& s, double x, double cy, double size, Rgb c, bool bold = true,
                  double maxWidth = 0);

    // A bold outlined label starting at x (centred on it when `centred`), centred vertically
    // on cy, that keeps its height: wider than maxWidth, it is set narrower (down to 0.6)
    // rather than smaller.
    void label(const std::string& s, double x, double cy, double size, Rgb c, double maxWidth, bool centred = false);
    double labelWidth(const std::string& s, double size);  // unsqueezed, outline included
    // The size at which text of at most `size` fits maxWidth.
    double fitSize(const std::string& s, double size, bool bold, double maxWidth);

    // A small symbol: play, info, trophy, cog, back, cross, tick, bin, speaker, star, sun,
    // note, horn, next, prev.
    void icon(const std::string& name, double cx, double cy, double size, Rgb c);

    void save() { cairo_save(cr); }
    void restore() { cairo_restore(cr); }
};

}  // namespace assetgen
