// The built pictures and sheets made below their stated size are made at the size the screens
// draw them: a child's tour of the app, watched every display frame, never draws one of them
// bigger than its pixels, nor a frame of a sheet below density 1 at more than its density. (A
// picture at its stated size may be stretched past it: that is the game's drawing.)
#include "pictures_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "games/registry.h"
#include "platform/app.h"
#include "platform/display.h"
#include "platform/harness.h"
#include "platform/sprites.h"
#include "shell/app_main.h"

namespace wordnauts::pictures_test {
namespace {

struct Largest {
    double w = 0, h = 0;
};

// Every picture and sprite on the stage with the scale it is drawn at (the product of its
// own and its parents' scales); hidden and fully clear ones draw nothing.
class DrawnSizes {
public:
    void look() { walk(*plat::stage(), 1, 1); }
    const std::map<std::string, Largest>& pictures() const { return pictures_; }
    const std::map<std::string, double>& spriteOverDensity() const { return sprites_; }

private:
    void note(const std::string& picture, double w, double h) {
        Largest& l = pictures_[picture];
        l.w = std::max(l.w, w);
        l.h = std::max(l.h, h);
    }
    void walk(const plat::DisplayObject& o, double sx, double sy) {
        if (!o.isVisible || o.alpha <= 0) return;
        sx *= std::fabs(o.xScale);
        sy *= std::fabs(o.yScale);
        if (auto* i = dynamic_cast<const plat::Image*>(&o)) note(i->picture(), i->width() * sx, i->height() * sy);
        if (auto* a = dynamic_cast<const plat::FrameAnim*>(&o)) {
            const plat::FramePicture& f = a->frame(a->currentFrame());
            note(f.picture, f.w * sx, f.h * sy);
        }
        if (auto* s = dynamic_cast<const plat::SpriteGroup*>(&o)) {
            if (const plat::FrameRecord* r = s->currentRecord(); r && r->density < 1) {
                double& worst = sprites_[s->sequence()];
                worst = std::max(worst, std::max(sx, sy) / r->density);
            }
        }
        if (auto* g = dynamic_cast<const plat::Group*>(&o)) {
            if (!g->maskPicture().empty()) note(g->maskPicture(), g->maskW() * sx, g->maskH() * sy);
            for (const auto& c : g->children())
                if (c) walk(*c, sx, sy);
        }
    }
    std::map<std::string, Largest> pictures_;
    std::map<std::string, double> sprites_;
};

TEST(DrawnPictures, NoScreenOfATourDrawsAPictureBiggerThanItsPixels) {
    plat::Options options;
    options.headless = true;
    options.seed = 7;
    plat::Harness h(options);
    DrawnSizes seen;
    h.start([&] {
        installGames();
        loadMainModule();
        plat::addEnterFrame([&](const plat::FrameEvent&) { seen.look(); });
    });
    // The intro, the main menu with its turning wheels, the players screen, the avatar
    // builder and back, the game selection as the guest, game 5 and, from the selection
    // again, game 3.
    h.advance(3000);
    h.tap(512, 300);
    h.advance(4000);
    h.tap(515, 315);
    h.advance(2000);
    h.tap(515, 200);
    h.advance(2500);
    h.tap(967, 52);
    h.advance(2500);
    h.tap(504, 514);
    h.advance(2000);
    ASSERT_FALSE(h.findPicture("gamesBack.jpg").empty()) << "the game selection did not open";
    h.tap(500, 360);
    h.advance(5000);
    h.tap(960, 50);
    h.advance(2000);
    h.tap(244, 124);
    h.advance(12000);

    std::map<std::string, ManifestPicture> manifest;
    for (const auto& p : manifestPictures()) manifest[p.name] = p;
    int seenPictures = 0, belowStated = 0;
    for (const auto& [name, drawn] : seen.pictures()) {
        auto it = manifest.find(name);
        if (it == manifest.end()) continue;
        ++seenPictures;
        if (overridden(name)) continue;  // an artist's file at whatever size it has
        const bool jpeg = name.ends_with(".jpg");
        const auto size = jpeg ? jpegSize(assetPath(name)) : pngSize(assetPath(name));
        ASSERT_TRUE(size.has_value()) << name;
        if (size->width >= it->second.width && size->height >= it->second.height) continue;
        // A pixel either way is rounding.
        EXPECT_LE(drawn.w, size->width + 1.0) << name << " drawn " << drawn.w << " wide over " << size->width << " pixels";
        EXPECT_LE(drawn.h, size->height + 1.0) << name << " drawn " << drawn.h << " high over " << size->height << " pixels";
        ++belowStated;
    }
    EXPECT_GT(seenPictures, 90) << "the tour saw too few of the pictures";
    EXPECT_GT(belowStated, 60) << "the tour saw too few pictures made below their stated size";
    int sprites = 0;
    for (const auto& [sequence, ratio] : seen.spriteOverDensity()) {
        EXPECT_LE(ratio, 1.0 + 1e-9) << sequence << " drawn at " << ratio << " times its sheet's density";
        ++sprites;
    }
    EXPECT_GE(sprites, 6) << "the tour saw too few animated figures";
}

}  // namespace
}  // namespace wordnauts::pictures_test
