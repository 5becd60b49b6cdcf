// Game 2's pictures line up as the game places them: a piece covers the slot it goes into,
// the full pipe covers the slots of every length, the row of pieces stays on the screen, the
// pipe ends meet the pipe, the machine works in the building's open hall, the win picture
// covers the scene, and the repeating factory sheets run on from their last frame into their
// first.
#include "pictures_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "games/hra2/hra2_potrubi.h"

namespace wordnauts::pictures_test {
namespace {

constexpr int kSolid = 224, kDrawn = 32;
constexpr double kCelaX = 127, kCelaY = 88;

Pixels picture(const std::string& name) {
    auto p = loadPixels(assetPath(name));
    EXPECT_TRUE(p.has_value()) << name;
    return p.value_or(Pixels{});
}

// Alpha of pic drawn with its top-left corner at (x, y) and stretched by xScale, at stage
// point (sx, sy); 0 outside the picture.
int alphaAt(const Pixels& pic, double x, double y, double xScale, double sx, double sy) {
    const int px = int(std::floor((sx - x) / xScale)), py = int(std::floor(sy - y));
    if (px < 0 || py < 0 || px >= pic.width || py >= pic.height) return 0;
    return pic.alpha(px, py);
}

// Stage points (pixel centres) where the picture at m is drawn.
template <class F>
void forDrawn(const Pixels& pic, const MistoObrazku& m, F f) {
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x)
            if (pic.alpha(x, y) > kDrawn) f(m.x + (x + 0.5) * m.xScale, m.y + y + 0.5);
}

TEST(PipePictures, APieceCoversTheSlotItGoesInto) {
    for (int n = kNejkratsiSlovo; n <= kNejdelsiSlovo; ++n) {
        const TvarTrubky t = tvarTrubky(n);
        for (size_t i = 0; i < t.sloty.size(); ++i) {
            const MistoObrazku& s = t.sloty[i];
            const Pixels slot = picture(s.obrazek), piece = picture(t.dily[i].obrazek);
            int bare = 0;
            forDrawn(slot, s, [&](double x, double y) {
                bare += alphaAt(piece, s.x, s.y, t.dily[i].xScale, x, y) < kSolid;
            });
            EXPECT_EQ(bare, 0) << n << " letters, slot " << i + 1 << ": slot pixels beside its piece";
        }
    }
}

TEST(PipePictures, TheFullPipeCoversTheSlotsOfEveryLength) {
    const Pixels full = picture("hra2TrubkaCela.png");
    for (int n = kNejkratsiSlovo; n <= kNejdelsiSlovo; ++n) {
        const TvarTrubky t = tvarTrubky(n);
        std::vector<MistoObrazku> all = t.sloty;
        if (t.pas) all.push_back(*t.pas);
        for (const auto& s : all) {
            int bare = 0;
            forDrawn(picture(s.obrazek), s, [&](double x, double y) { bare += alphaAt(full, kCelaX, kCelaY, 1, x, y) < kSolid; });
            EXPECT_EQ(bare, 0) << n << " letters, " << s.obrazek << " at x " << s.x << ": not under the full pipe";
        }
    }
}

TEST(PipePictures, PiecesAtTheirHomePlacesStayOnTheScreen) {
    for (int n = kNejkratsiSlovo; n <= kNejdelsiSlovo; ++n) {
        const TvarTrubky t = tvarTrubky(n);
        for (size_t i = 0; i < t.dily.size(); ++i) {
            const Pixels piece = picture(t.dily[i].obrazek);
            // Middle pieces of 6 and 7 letters lie 7 lower; any piece may get any home place.
            const double down = (n == 6 || n == 7) && i > 0 && i + 1 < t.dily.size() ? 7 : 0;
            for (const Pozice& p : urciSouradnice(n)) {
                MistoObrazku m = t.dily[i];
                m.x = p.sX;
                m.y = p.sY + down;
                int off = 0;
                forDrawn(piece, m, [&](double x, double y) { off += x < 0 || y < 0 || x > 1024 || y > 600; });
                EXPECT_EQ(off, 0) << n << " letters, piece " << i + 1 << " at x " << p.sX;
            }
        }
    }
}

struct Frame {
    FrameRow row;
    const Pixels* sheet;
    // The untrimmed frame in sheet pixels (a sheet is made at its density).
    int pixelW() const { return std::max(1, int(std::lround(row.sourceW * row.density))); }
    int pixelH() const { return std::max(1, int(std::lround(row.sourceH * row.density))); }
    int alpha(int fx, int fy) const {  // in the untrimmed frame's pixels
        const int x = fx - row.offsetX, y = fy - row.offsetY;
        if (x < 0 || y < 0 || x >= row.regionW || y >= row.regionH) return 0;
        return sheet->alpha(row.regionX + x, row.regionY + y);
    }
    std::uint32_t at(int fx, int fy) const {
        const int x = fx - row.offsetX, y = fy - row.offsetY;
        if (x < 0 || y < 0 || x >= row.regionW || y >= row.regionH) return 0;
        return sheet->at(row.regionX + x, row.regionY + y);
    }
};

TEST(PipePictures, ThePipeEndsMeetThePipeAcrossItsHeight) {
    // Centred at (10, 134.4) and (974, 134.4); looked at just outside the slots' ends.
    struct End {
        const char* sheet;
        double centreX, stageX;
    };
    for (const End& e : {End{"hra2TrubkaLeft", 10, 128}, End{"hra2TrubkaRight", 974, 866}}) {
        const Pixels sheet = picture(std::string(e.sheet) + ".png");
        const auto rows = frameRows(e.sheet);
        ASSERT_FALSE(rows.empty());
        const Frame f{rows.front(), &sheet};
        const double left = e.centreX - f.row.sourceW / 2.0, top = 134.4 - f.row.sourceH / 2.0;
        int open = 0;
        for (int y = 95; y <= 210; ++y) open += f.alpha(int(e.stageX - left), int(y - top)) < kSolid;
        EXPECT_EQ(open, 0) << e.sheet << ": " << open << " rows not solid from y 95 to 210 at x " << e.stageX;
    }
}

TEST(FactoryPictures, TheMachineWorksInTheBuildingsOpenHall) {
    // Machine at (390, 270) and building at (105, 178), both drawn at 0.8 (the building above).
    // Both are made at their drawn sizes: a frame pixel is 1 / density layout units, a
    // building pixel its stated width over its pixel width.
    const Pixels building = picture("hra2Budova.png");
    const ManifestPicture stated = manifestPicture("hra2Budova.png");
    ASSERT_GT(stated.width, 0);
    const double unitsX = double(stated.width) / building.width, unitsY = double(stated.height) / building.height;
    const Pixels sheet = picture("hra2Vyroba.png");
    for (const FrameRow& r : frameRows("hra2Vyroba")) {
        const Frame f{r, &sheet};
        int hidden = 0;
        for (int y = 0; y < f.pixelH(); ++y)
            for (int x = 0; x < f.pixelW(); ++x) {
                if (f.alpha(x, y) <= kDrawn) continue;
                const double bx = (390 + (x + 0.5) / r.density * 0.8 - 105) / 0.8;
                const double by = (270 + (y + 0.5) / r.density * 0.8 - 178) / 0.8;
                hidden += alphaAt(building, 0, 0, 1, bx / unitsX, by / unitsY) > kDrawn;
            }
        EXPECT_EQ(hidden, 0) << r.name << ": machine pixels under the building";
    }
}

TEST(FactoryPictures, TheWinPictureCoversTheWholeScene) {
    const Pixels win = picture("hra2Win.png");
    int clear = 0;
    for (int y = 0; y < win.height; ++y)
        for (int x = 0; x < win.width; ++x) clear += win.alpha(x, y) < 255;
    EXPECT_EQ(clear, 0) << "the scene shows through the win picture";
}

// Mean difference per channel between two whole frames of a sheet.
double frameDifference(const Frame& a, const Frame& b) {
    double sum = 0;
    for (int y = 0; y < a.pixelH(); ++y)
        for (int x = 0; x < a.pixelW(); ++x) {
            const std::uint32_t p = a.at(x, y), q = b.at(x, y);
            for (int shift : {0, 8, 16, 24})
                sum += std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF));
        }
    return sum / (4.0 * a.pixelW() * a.pixelH());
}

TEST(FactoryPictures, RepeatingSheetsRunOnFromTheirLastFrameIntoTheirFirst) {
    for (const char* name : {"hra2BudovaLeft", "hra2BudovaRight", "hra2TrubkaLeft"}) {
        const Pixels sheet = picture(std::string(name) + ".png");
        std::vector<Frame> frames;
        for (const FrameRow& r : frameRows(name)) frames.push_back({r, &sheet});
        ASSERT_GT(frames.size(), 2u) << name;
        double biggestStep = 0;
        for (size_t i = 1; i < frames.size(); ++i)
            biggestStep = std::max(biggestStep, frameDifference(frames[i - 1], frames[i]));
        EXPECT_LE(frameDifference(frames.back(), frames.front()), biggestStep)
            << name << ": the loop jumps from its last frame to its first";
    }
}

}  // namespace
}  // namespace wordnauts::pictures_test
