// The three info pages: for a parent, in short sentences and small pictures, how a player is
// picked, how word groups are chosen and what each of the six games does. The back button
// (top right, 885 to 1018 by 0 to 59) and the page arrows (45 and 895, from y 500) lie over
// the page, so nothing is written there.
#include "figures.h"
#include "pictures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace assetgen {

namespace {

// Draws one of three help pages, picked by the entry's "page" number. drawInfoPage turns the
// entry's size into a box at the origin and passes it to one page function. Each page function
// paints the backdrop first, because that covers the whole surface, and then lays its content on
// top: a small mock-up beside numbered steps, or six tiles. Positions are mostly fixed layout
// units, chosen to stay clear of the buttons, and nothing is kept between calls.
Box wholeOf(const PictureEntry& e) { return {0, 0, static_cast<double>(e.width), static_cast<double>(e.height)}; }

// The title bar starts 20 units outside the page at the top and sides, so what shows of it ends at
// y 76. The title is centred 40 units left of the middle, away from the back button at the top
// right.
void backdrop(Pen& pen, const Box& b, const std::string& title) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, b.h);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.62, 0.85, 1.0);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.92, 0.98, 1.0);
    cairo_set_source(pen.cr, g);
    cairo_paint(pen.cr);
    // The pen's context took its own reference when the source was set, so ours has to be dropped
    // here or the pattern leaks.
    cairo_pattern_destroy(g);
    pen.roundRect(-20, -20, b.w + 40, 96, 30);
    pen.paint(colourNamed("purple"));
    pen.text(title, b.w / 2 - 40, 40, 46, colourNamed("yellow"), true, 680, true);
}

// A numbered line of text; returns the y of the next one.
double step(Pen& pen, int number, const std::string& text, double x, double y, double width) {
    // The badge is 40 units wide and the text begins at x + 52, so the text is given width - 52 to
    // end at the same right edge. With x 470 and width 520 it runs from 522 to 990.
    pen.ellipse(x + 20, y, 20, 20);
    pen.paint(colourNamed("orange"));
    pen.text(std::to_string(number), x + 20, y, 26, kWhite, true);
    pen.textLeft(text, x + 52, y, 28, kInk, true, width - 52);
    return y + 62;
}

// Fills with a lightened c, so that a card or gear drawn in c itself still shows up against it.
void panel(Pen& pen, const Box& p, Rgb c) {
    pen.roundRect(p.x, p.y, p.w, p.h, 26);
    pen.paint(lighter(c, 0.55));
}

void pagePlayers(Pen& pen, const Box& b) {
    backdrop(pen, b, "Who is playing?");
    // The players screen in small: three cards, the middle one chosen, and the Guest button.
    const Box scene{40, 110, 400, 360};
    // The scene covers y 110 to 470, between the title bar's end at 76 and the page arrows at 500.
    panel(pen, scene, colourNamed("sky"));
    const Rgb colours[] = {colourNamed("pink"), colourNamed("lime"), colourNamed("orange")};
    for (int i = 0; i < 3; ++i) {
        const bool middle = i == 1;
        const double w = middle ? 130 : 100, h = middle ? 180 : 140;
        // The offsets -10 and 5 keep equal gaps although the middle card is wider: the cards span
        // x 65 to 165, 175 to 305 and 315 to 415. The tops at 40 and 60 put all three centres at y
        // 240.
        const Box card{scene.x + 20 + i * 125 + (middle ? -10 : 5), scene.y + (middle ? 40 : 60), w, h};
        drawCard(pen, card, colours[i]);
        drawAvatarHead(pen, {card.u(0.2), card.v(0.15), card.w * 0.6, card.h * 0.5}, i + 1, colours[i]);
        pen.text(middle ? "Ann" : (i == 0 ? "Tom" : "Mia"), card.u(0.48), card.v(0.8), middle ? 26 : 20, kInk, true,
                 card.w * 0.8);
    }
    // A finger on the chosen card.
    pen.ellipse(scene.u(0.56), scene.v(0.62), 16, 22);
    // The finger's centre, about (264, 333), lies at the bottom edge of the middle card, so the
    // name at y 294 stays readable.
    pen.paint({1.0, 0.84, 0.7});
    pen.roundRect(scene.x + 130, scene.y + 280, 140, 54, 20);
    pen.paint(colourNamed("yellow"));
    pen.text("Guest", scene.x + 200, scene.y + 307, 28, kInk, true);

    // Each step moves y down by 62, so the five steps sit at 150, 212, 274, 336 and 398, and y
    // ends at 460.
    double y = 150;
    const double x = 470, w = 520;
    y = step(pen, 1, "Tap PLAY on the main menu.", x, y, w);
    y = step(pen, 2, "Swipe the cards to find your child.", x, y, w);
    y = step(pen, 3, "Tap the card to choose that player.", x, y, w);
    y = step(pen, 4, "Dress the alien, then tap GO.", x, y, w);
    y = step(pen, 5, "No player yet? Tap Guest.", x, y, w);
    // Taking 20 off the returned y puts this note at 440, closer to step 5 than another step would
    // be and still above the arrows.
    pen.textLeft("Guest games keep no scores.", x + 52, y - 20, 24, colourNamed("purple"), false, w - 52);
}

void pageWords(Pen& pen, const Box& b) {
    backdrop(pen, b, "Choose the words");
    // The settings screen in small: tabs over a card of words, some switched off.
    const Box scene{40, 110, 420, 360};
    panel(pen, scene, colourNamed("orange"));
    const char* tabColours[] = {"red", "orange", "yellow", "lime", "green", "teal"};
    for (int i = 0; i < 6; ++i) {
        // The first tab sits 8 units higher than the other five, which marks it as the open one.
        pen.roundRect(scene.x + 18 + i * 65, scene.y + 18 + (i == 0 ? 0 : 8), 60, 44, 12);
        pen.paint(colourNamed(tabColours[i]));
        pen.text(std::to_string(i + 1), scene.x + 48 + i * 65, scene.y + 42 + (i == 0 ? 0 : 8), 24, kWhite, true);
    }
    // Drawn after the tabs, so its top edge at y 176 covers the last 4 units of the lowered ones.
    pen.roundRect(scene.x + 18, scene.y + 66, scene.w - 36, scene.h - 84, 18);
    pen.paintFlat(kCream);
    const char* words[] = {"All", "And", "Big", "Can", "Come", "Down", "For", "Go"};
    for (int i = 0; i < 8; ++i) {
        // Fills down the columns: i / 4 is the column and i % 4 the row. Word 5, "Down", lands in
        // column 1, row 1, at (270, 272).
        const double cx = scene.x + 40 + (i / 4) * 190, cy = scene.y + 100 + (i % 4) * 62;
        // "Big" and "Down" are shown switched off, with an empty box and grey letters.
        const bool on = i != 2 && i != 5;
        pen.roundRect(cx, cy - 18, 36, 36, 9);
        pen.paint(on ? colourNamed("green") : kCream);
        if (on) pen.icon("tick", cx + 18, cy, 28, kWhite);
        pen.textLeft(words[i], cx + 48, cy, 28, on ? kInk : colourNamed("grey"), true);
    }

    double y = 150;
    const double x = 490, w = 500;
    y = step(pen, 1, "On the main menu, tap the cog.", x, y, w);
    y = step(pen, 2, "The tabs show the six word groups.", x, y, w);
    y = step(pen, 3, "Tap a word to switch it off or on.", x, y, w);
    y = step(pen, 4, "A group keeps at least 18 words.", x, y, w);
    y = step(pen, 5, "Before a game, tap the groups to use.", x, y, w);
    pen.textLeft("Letters, music and sounds are set here too.", x + 52, y - 20, 24, colourNamed("purple"), false,
                 w - 52);
}

void pageGames(Pen& pen, const Box& b) {
    backdrop(pen, b, "The six games");
    struct Game {
        const char* name;
        std::vector<std::string> lines;
        const char* colour;
    };
    // The order matters: the switch below picks each tile's picture by index, so an entry that
    // moves must take its case with it.
    const Game games[] = {
        {"Alien bingo", {"Hear a word,", "tap its card.", "Four in a row wins!"}, "lime"},
        {"Word pipes", {"Drag the letters", "into the pipe to", "build the word."}, "orange"},
        {"Talking machine", {"Hear a word,", "tap the lid", "that shows it."}, "purple"},
        {"Doors and loudspeakers", {"See the words,", "hear one, then", "open its door."}, "red"},
        {"Gear machine", {"Drag each wheel", "to the speaker", "that says its word."}, "teal"},
        {"Word cards", {"Leaf through", "the words and", "hear each one."}, "yellow"},
    };
    // Every line at one size: the largest at which the longest fits its tile.
    double lineSize = 20;
    // 300 - 128 repeats the tile width and the text width tw used below; change them together or
    // lines may no longer fit. The size starts at 20 and can only shrink.
    for (const auto& game : games)
        for (const auto& line : game.lines) lineSize = std::min(lineSize, pen.fitSize(line, 20, false, 300 - 128));
    for (int i = 0; i < 6; ++i) {
        // Three tiles to a row: tile 4 is column 1, row 1, at (360, 296). The lower row ends at y
        // 478, above the arrows.
        const Box tile{40.0 + (i % 3) * 320, 100.0 + (i / 3) * 196, 300, 182};
        panel(pen, tile, colourNamed(games[i].colour));
        const Box pic{tile.x + 12, tile.y + 40, 96, 96};
        const Rgb c = colourNamed(games[i].colour);
        switch (i) {
            case 0:
                drawCard(pen, pic, c);
                drawAlien(pen, {pic.u(0.2), pic.v(0.2), pic.w * 0.6, pic.h * 0.7}, {colourNamed("lime"), 2, 1});
                break;
            case 1:
                for (int k = 0; k < 3; ++k) {
                    pen.roundRect(pic.x + k * 32, pic.y + 30, 30, 36, 6);
                    pen.paint(colourNamed("sky"));
                    // Takes one letter of the literal for each box, so k = 1 prints "a".
                    pen.text(std::string(1, "cat"[k]), pic.x + 15 + k * 32, pic.y + 48, 24, kInk, true);
                }
                break;
            case 2: drawMachineFace(pen, pic, "ok", 0); break;
            case 3:
                drawDoor(pen, {pic.x, pic.y + 20, 50, 76}, 0.4, c);
                drawSpeaker(pen, {pic.x + 54, pic.y + 10, 42, 42}, 0.5, colourNamed("grey"));
                break;
            case 4: pen.gear(pic.u(0.5), pic.v(0.5), 44, 12, c, true); break;
            default:
                drawCard(pen, {pic.x + 8, pic.y + 8, 80, 80}, c);
                pen.text("the", pic.u(0.5), pic.v(0.55), 28, kInk, true);
                break;
        }
        const double tx = tile.x + 118, tw = tile.w - 128;
        pen.text(games[i].name, tile.u(0.5), tile.y + 22, 24, kInk, true, tile.w - 24);
        for (size_t l = 0; l < games[i].lines.size(); ++l)
            pen.textLeft(games[i].lines[l], tx, tile.y + 66 + l * 27, lineSize, kInk, false, tw);
    }
    // This line is level with the page arrows, so it is centred and held to 720 units to stay
    // between them.
    pen.text("The first five games keep a table of the best scores.", b.w / 2, 515, 24, colourNamed("purple"), false,
             720);
}

}  // namespace

// The context goes unused because the words on these pages are fixed here; a new word list does
// not change them.
void drawInfoPage(Pen& pen, const PictureEntry& e, const DrawContext&) {
    const Box b = wholeOf(e);
    // Any number other than 2 or 3 gives the players page.
    switch (e.params.number("page", 1)) {
        case 2: pageWords(pen, b); break;
        case 3: pageGames(pen, b); break;
        default: pagePlayers(pen, b); break;
    }
}

}  // namespace assetgen
