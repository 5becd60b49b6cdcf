// Plays generated sheets headless and keeps screenshots of the moving figures for review
// (build dir: screenshots/sheets/).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/harness.h"
#include "platform/sprites.h"
#include "sheets/catalogue.h"

namespace wordnauts {
namespace {

// The pictures go to the build tree rather than a scratch folder, so they are still there after
// the run.
const std::filesystem::path kShots = WORDNAUTS_BINARY_DIR "/screenshots/sheets";

// Reads in binary so that no byte is translated. A file that cannot be opened gives an empty
// string.
std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PlayedSheet, FiguresMoveFrameByFrame) {
    plat::Options options;
    options.headless = true;  // assets: the build's generated ones
    plat::Harness harness(options);
    std::filesystem::create_directories(kShots);

    // Declared outside the start callback, which fills them, so the checks below can use them.
    // Standing after the harness, they are also destroyed before it.
    plat::FactoryRef factory;
    plat::SpritePtr spider, alien;
    harness.start([&] {
        registrujKatalog();
        plat::newRect(plat::stage(), 0, 0, plat::kLayoutWidth, plat::kLayoutHeight)->fill = {0.85, 0.9, 1, 1};
        // A factory is asked for by description name and a group by set name, and the two can
        // differ: avatarPavouk supplies the set pavuk.
        factory = plat::newSpriteFactory({"avatarPavouk", "hra1Alien1"});
        spider = factory->newSpriteGroup(plat::stage(), "pavuk");
        alien = factory->newSpriteGroup(plat::stage(), "hra1Alien1");
        spider->x = 300, spider->y = 300, spider->xScale = spider->yScale = 2;
        alien->x = 700, alien->y = 300, alien->xScale = alien->yScale = 2;
        spider->prepare("pavuk");
        alien->prepare("hra1Alien1");
        spider->play();
        alien->play();
    });
    ASSERT_TRUE(spider && alien);

    std::vector<std::string> pictures;
    std::vector<int> spiderFrames, alienFrames;
    for (int shot = 0; shot < 4; ++shot) {
        // The first shot is taken before time moves, so the four fall at 0, 100, 200 and 300 ms,
        // matching their file names.
        if (shot > 0) harness.advance(100);
        const std::filesystem::path file = kShots / ("played-" + std::to_string(shot * 100) + "ms.png");
        ASSERT_TRUE(harness.screenshot(file.string())) << file;
        pictures.push_back(fileBytes(file));
        spiderFrames.push_back(spider->currentFrame());
        alienFrames.push_back(alien->currentFrame());
    }
    for (size_t i = 1; i < pictures.size(); ++i) {
        // Strict growth means neither figure may stand still between shots or wrap round to an
        // earlier frame within the 300 ms.
        EXPECT_GT(spiderFrames[i], spiderFrames[i - 1]) << "shot " << i;
        EXPECT_GT(alienFrames[i], alienFrames[i - 1]) << "shot " << i;
        // Comparing inside EXPECT_TRUE keeps a failure from printing the bytes of two PNG files,
        // as EXPECT_NE would.
        EXPECT_TRUE(pictures[i] != pictures[i - 1]) << "shot " << i << " looks like the one before";
    }

    // The spider plays once: after its 400 ms it rests on its last frame.
    harness.advance(300);
    // By now 3 x 100 + 300 = 600 ms have passed, well beyond the end of its animation.
    EXPECT_FALSE(spider->isPlaying());
    EXPECT_EQ(spider->currentFrame(), 24);
    factory->dispose();
}

}  // namespace
}  // namespace wordnauts
