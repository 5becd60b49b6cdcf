// The category pictures print word n beside checkbox n of the settings grid, the game
// selection's background names its category buttons and slider stops, the dialogs and the
// avatar builder's Start keep clear of what they must not touch.
#include "pictures_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace wordnauts::pictures_test {
namespace {

constexpr double kPictureX = 101, kPictureY = 40, kScale = 0.8;
// Picture pixels per screen unit: the picture is shown at kScale of its stated size, and
// made at whatever pixel size it is drawn at. The category pictures share one stated size.
double perUnitX(const Pixels& p) {
    static const double stated = manifestPicture("settKat1.png").width;
    return p.width / (stated * kScale);
}
double perUnitY(const Pixels& p) {
    static const double stated = manifestPicture("settKat1.png").height;
    return p.height / (stated * kScale);
}
int pixelX(const Pixels& p, double screenX) { return static_cast<int>((screenX - kPictureX) * perUnitX(p)); }
int pixelY(const Pixels& p, double screenY) { return static_cast<int>((screenY - kPictureY) * perUnitY(p)); }

struct Grid {
    std::vector<double> columns;
    double firstY, pitch;
    int rows;
    double scale;
};
// The grids the settings screen lays its checkboxes on, from the table it is built with.
const Grid& gridOf(int category) {
    static const std::map<int, Grid> grids = [] {
        std::map<int, Grid> out;
        for (const auto& r : readTsv(sourcePath("shell/data/settings_grid.tsv"), "category\t")) {
            Grid g{{}, std::atof(r[2].c_str()), std::atof(r[3].c_str()), std::atoi(r[4].c_str()),
                   std::atof(r[5].c_str())};
            std::stringstream columns(r[1]);
            for (std::string x; std::getline(columns, x, ',');) g.columns.push_back(std::atof(x.c_str()));
            out[std::atoi(r[0].c_str())] = g;
        }
        return out;
    }();
    return grids.at(category);
}

bool isInk(std::uint32_t p) {
    const int a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    return a > 200 && r < 110 && g < 110 && b < 140;
}

// Dark pixels inside a rectangle given in screen units.
int inkIn(const Pixels& pic, double x0, double y0, double x1, double y1) {
    int count = 0;
    for (int y = pixelY(pic, y0); y < pixelY(pic, y1); ++y) {
        for (int x = pixelX(pic, x0); x < pixelX(pic, x1); ++x) {
            if (x >= 0 && y >= 0 && x < pic.width && y < pic.height) count += isInk(pic.at(x, y));
        }
    }
    return count;
}

std::map<int, std::vector<std::string>> words() {
    std::map<int, std::vector<std::string>> out;
    for (const auto& r : readTsv(sourcePath("shell/data/words.tsv"), "category\t")) out[std::atoi(r[0].c_str())].push_back(r[1]);
    return out;
}

TEST(CategoryPictures, EachWordLiesRightOfItsCheckboxAndNoneUnderACheckbox) {
    const auto all = words();
    ASSERT_EQ(all.size(), 6u);
    for (const auto& [category, list] : all) {
        const auto pic = loadPixels(assetPath("settKat" + std::to_string(category) + ".png"));
        ASSERT_TRUE(pic.has_value()) << category;
        const Grid& g = gridOf(category);
        const int places = g.rows * static_cast<int>(g.columns.size());
        ASSERT_LE(static_cast<int>(list.size()), places);
        for (int n = 1; n <= places; ++n) {
            const double x = g.columns[static_cast<size_t>((n - 1) / g.rows)];
            const double y = g.firstY + ((n - 1) % g.rows) * g.pitch;
            const double w = 139 * g.scale, h = 31 * g.scale;
            SCOPED_TRACE("category " + std::to_string(category) + " place " + std::to_string(n));
            EXPECT_EQ(inkIn(*pic, x + 1, y + 1, x + h - 1, y + h - 1), 0) << "ink under the checkbox";
            const int ink = inkIn(*pic, x + h, y, x + w, y + h);
            if (n <= static_cast<int>(list.size())) {
                EXPECT_GT(ink, 15) << "no word beside checkbox of \"" << list[static_cast<size_t>(n - 1)] << "\"";
            } else {
                EXPECT_EQ(ink, 0) << "a word at an unused place";
            }
        }
    }
}

bool isBorder(std::uint32_t p) {
    const int a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    return a > 200 && r > 220 && g > 120 && g < 190 && b < 110;  // the card's orange edge
}

// Picture pixel rows (from the top) of the first ink in a rectangle given in screen units; -1 when none.
int firstInkRow(const Pixels& pic, double x0, double y0, double x1, double y1) {
    for (int y = pixelY(pic, y0); y < pixelY(pic, y1); ++y) {
        for (int x = pixelX(pic, x0); x < pixelX(pic, x1); ++x) {
            if (x >= 0 && y >= 0 && x < pic.width && y < pic.height && isInk(pic.at(x, y))) return y;
        }
    }
    return -1;
}

// Where the words' room ends at the right, inside the card's side edge.
constexpr double kCardRight = 890;

TEST(CategoryPictures, EveryWordOfACategoryAtOneSizeAndNoRowOnTheBorder) {
    for (const auto& [category, list] : words()) {
        SCOPED_TRACE("category " + std::to_string(category));
        const auto pic = loadPixels(assetPath("settKat" + std::to_string(category) + ".png"));
        ASSERT_TRUE(pic.has_value());
        const Grid& g = gridOf(category);
        const double h = 31 * g.scale, w = 139 * g.scale;
        // Every word begins with a capital: its top stands as far above the row's middle
        // in every word printed at the same size.
        double lowest = 1e9, highest = -1e9;
        std::string lowWord, highWord;
        for (size_t i = 0; i < list.size(); ++i) {
            const int n = static_cast<int>(i) + 1;
            const double x = g.columns[static_cast<size_t>((n - 1) / g.rows)];
            const double y = g.firstY + ((n - 1) % g.rows) * g.pitch;
            SCOPED_TRACE(list[i]);
            int border = 0;
            for (int py = pixelY(*pic, y - 2); py < pixelY(*pic, y + h + 2); ++py)
                for (int px = pixelX(*pic, x + h); px < pixelX(*pic, std::min(x + w, kCardRight)); ++px)
                    if (px >= 0 && py >= 0 && px < pic->width && py < pic->height) border += isBorder(pic->at(px, py));
            EXPECT_EQ(border, 0) << "the card's edge runs through the row";
            // Only the capital: the first few units after the box.
            const int top = firstInkRow(*pic, x + h, y - 4, x + h + 14 * g.scale, y + h);
            ASSERT_GE(top, 0);
            // In stated units, whatever the picture's pixel size.
            const double rise = ((y + h / 2 - kPictureY) * perUnitY(*pic) - top) / (kScale * perUnitY(*pic));
            if (rise < lowest) lowest = rise, lowWord = list[i];
            if (rise > highest) highest = rise, highWord = list[i];
        }
        EXPECT_LE(highest - lowest, 2.0) << "\"" << lowWord << "\" is smaller than \"" << highWord << "\"";
    }
}

// White letters inside a rectangle of a full-screen picture.
int lettersIn(const Pixels& pic, int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t p = pic.at(x, y);
            count += ((p >> 16) & 0xFF) > 225 && ((p >> 8) & 0xFF) > 225 && (p & 0xFF) > 225;
        }
    }
    return count;
}

TEST(GameSelectionBackground, NamesEachCategoryBesideItsButtonAndMarksTheSliderStops) {
    const auto pic = loadPixels(assetPath("gamesBack.jpg"));
    ASSERT_TRUE(pic.has_value());
    // The check buttons' top-left corners, 36 units square on the screen.
    const std::pair<int, int> buttons[] = {{143, 513}, {283, 513}, {491, 513}, {97, 554}, {256, 554}, {409, 554}, {534, 554}};
    for (const auto& [x, y] : buttons) {
        EXPECT_GT(lettersIn(*pic, x + 40, y + 4, x + 90, y + 32), 20) << "no name beside the button at " << x << "," << y;
        // Read on the light floor from a child's distance: letters at least 24 pixels tall
        // in a dark outline.
        int top = 600, bottom = -1, outline = 0;
        for (int row = y - 8; row < std::min(600, y + 46); ++row) {
            if (lettersIn(*pic, x + 40, row, x + 100, row + 1) >= 2) {
                top = std::min(top, row);
                bottom = std::max(bottom, row);
            }
            for (int col = x + 40; col < x + 90; ++col) {
                const std::uint32_t p = pic->at(col, row);
                outline += ((p >> 16) & 0xFF) < 90 && ((p >> 8) & 0xFF) < 90 && (p & 0xFF) < 110;
            }
        }
        EXPECT_GE(bottom - top + 1, 24) << "small name beside the button at " << x << "," << y << ": rows " << top << " to " << bottom;
        EXPECT_GT(outline, 150) << "no dark outline round the name beside the button at " << x << "," << y;
    }
    // The knob stops at x 718, 789 and 849 (73 wide, top at 553): a label above each.
    for (int knobX : {718, 789, 849}) {
        EXPECT_GT(lettersIn(*pic, knobX + 16, 530, knobX + 57, 552), 10) << "no label over the stop at " << knobX;
    }
}

// The confirmation dialogs: a strip of the bare panel parts the alien from the question.
TEST(DialogPictures, TheQuestionKeepsClearOfTheAlien) {
    for (const char* name : {"playersEraseBack.png", "rekordyResetBack.png"}) {
        const auto pic = loadPixels(assetPath(name));
        ASSERT_TRUE(pic.has_value()) << name;
        // The question's line: the panel runs from y 108 and is 384 high; the line is a
        // quarter down. The alien stands in the panel's left fifth, from x 259.
        const int lineY = 108 + 96;
        // Letters stand closer than 6 pixels; the gap after the alien's hand is wider.
        int run = 0, widest = 0;
        for (int x = 330; x < 420; ++x) {
            bool clear = true;
            for (int y = lineY - 26; y <= lineY + 26 && clear; ++y) {
                const std::uint32_t p = pic->at(x, y);  // the panel's cream
                clear = ((p >> 16) & 0xFF) > 235 && ((p >> 8) & 0xFF) > 225 && (p & 0xFF) > 195;
            }
            run = clear ? run + 1 : 0;
            widest = std::max(widest, run);
        }
        const bool gap = widest >= 6;
        EXPECT_TRUE(gap) << name << ": the question runs into the alien";
    }
}

// The avatar builder's Start stands at x 900, drawn at 0.8, wider than the space left to
// the screen's edge: what lies past the edge is clear, so the button shows whole.
TEST(ButtonPictures, AvatarStartEndsBeforeTheScreensEdge) {
    for (const char* name : {"avatarStart1.png", "avatarStart2.png"}) {
        const auto pic = loadPixels(assetPath(name));
        ASSERT_TRUE(pic.has_value()) << name;
        // The screen's edge in the picture's pixels: it is made at its drawn size, so its
        // pixels per stated unit are its pixel width over its stated width.
        const double stated = manifestPicture(name).width;
        ASSERT_GT(stated, 0);
        const int edge = static_cast<int>(std::ceil((1024 - 900) / 0.8 * pic->width / stated));
        ASSERT_LT(edge, pic->width) << name;
        int drawn = 0;
        for (int y = 0; y < pic->height; ++y) {
            for (int x = edge; x < pic->width; ++x) drawn += pic->alpha(x, y) > 0;
        }
        EXPECT_EQ(drawn, 0) << name << ": pixels past the screen's edge";
        int inside = 0;
        const int nearEdge = edge - static_cast<int>(std::lround(8 * pic->width / stated));
        for (int y = 0; y < pic->height; ++y) inside += pic->alpha(nearEdge, y) > 0;
        EXPECT_GT(inside, pic->height / 2) << name << ": the button no longer reaches near the edge";
    }
}

}  // namespace
}  // namespace wordnauts::pictures_test
