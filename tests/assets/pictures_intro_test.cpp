// After the build: the intro's swans, placed where the intro places them, start hidden under
// the front waves and end risen above them, in the frame the set holds once it has played.
#include "pictures_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "shell/intro/intro_scene.h"

namespace wordnauts::pictures_test {
namespace {

using intro::Figura;
using intro::kPostavy;

constexpr int kOpaque = 200;

// The highest opaque row of a picture: the crest of a wave strip.
int firstOpaqueRow(const Pixels& p) {
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            if (p.alpha(x, y) >= kOpaque) return y;
        }
    }
    return p.height;
}

// Opaque pixels of one frame that lie above screen row `line`, with the frame's top-left
// corner at (0, top) on the screen, and the highest such row.
struct AboveLine {
    long pixels = 0;
    int rows = 0;
};
AboveLine aboveLine(const Pixels& sheet, const FrameRow& f, double top, double line) {
    AboveLine out;
    for (int y = 0; y < f.regionH; ++y) {
        const double screenY = top + f.offsetY + y;
        if (screenY >= line) break;
        bool any = false;
        for (int x = 0; x < f.regionW; ++x) {
            if (sheet.alpha(f.regionX + x, f.regionY + y) >= kOpaque) {
                ++out.pixels;
                any = true;
            }
        }
        if (any) ++out.rows;
    }
    return out;
}

// The wave strips drawn after a figure hide it; the highest crest among them is the line
// the figure must clear to be seen.
double frontWaveLine(size_t figureSlot) {
    double line = 1e9;
    for (size_t i = figureSlot + 1; i < kPostavy.size(); ++i) {
        if (kPostavy[i].figura != Figura::Zadna) continue;
        const auto strip = loadPixels(assetPath(kPostavy[i].name));
        if (!strip) {
            ADD_FAILURE() << kPostavy[i].name << " missing";
            continue;
        }
        line = std::min(line, kPostavy[i].y + firstOpaqueRow(*strip) * (intro::kVlnaH / strip->height));
    }
    return line;
}

TEST(IntroSwans, RiseFromUnderTheFrontWavesAndStayAboveThem) {
    int swans = 0;
    for (size_t slot = 0; slot < kPostavy.size(); ++slot) {
        const auto& p = kPostavy[slot];
        if (p.figura != Figura::LabutLeva && p.figura != Figura::LabutPrava) continue;
        ++swans;
        const double line = frontWaveLine(slot);
        ASSERT_LT(line, 600.0) << p.name << ": no wave strip in front of it";
        const auto rows = frameRows(p.name);
        const auto sheet = loadPixels(assetPath(std::string(p.name) + ".png"));
        ASSERT_TRUE(sheet.has_value()) << p.name;
        ASSERT_GE(rows.size(), 3u) << p.name;

        // Shown from the start, before it plays: nothing of it above the waves.
        EXPECT_EQ(aboveLine(*sheet, rows.front(), p.y, line).pixels, 0) << p.name << " shows before it rises";

        // Once played it holds its last frame: head, neck and back clear the crests, not
        // only the tip of a head. A swan of this sheet's drawing is about 130 rows high.
        const AboveLine last = aboveLine(*sheet, rows.back(), p.y, line);
        EXPECT_GE(last.rows, 75) << p.name << ": " << last.rows << " rows above the waves at y " << line;
        EXPECT_GE(last.pixels, 2000) << p.name << ": " << last.pixels << " pixels above the waves";
        EXPECT_GE(p.y + rows.back().offsetY, 0.0) << p.name << " reaches above the screen";

        // It rises: the rows it shows above the waves grow frame by frame up to the last.
        int shown = 0;
        for (const FrameRow& f : rows) {
            const int now = aboveLine(*sheet, f, p.y, line).rows;
            EXPECT_GE(now, shown) << f.name << " sinks back while rising";
            shown = std::max(shown, now);
        }
    }
    EXPECT_EQ(swans, 2);
}

}  // namespace
}  // namespace wordnauts::pictures_test
