// A layout area other than the game's, and pictures drawn from the caches directory.
#include <gtest/gtest.h>

#include <filesystem>

#include "core_pictures.h"
#include "platform/files.h"
#include "platform/harness.h"

using namespace plat;
using coretest::Picture;

namespace {

// Only the layout size differs from the options of the second harness below, so any difference
// between the two comes from it.
Options tallLayout(const coretest::TempAssets& assets) {
    Options o = assets.options();
    o.layoutW = 1024;
    o.layoutH = 768;
    return o;
}

}  // namespace

TEST(CoreLayout, ALayoutOfItsOwnSizesTheStageScreenshotsAndTouches) {
    coretest::TempAssets assets;
    {
        Harness h(tallLayout(assets));
        EXPECT_EQ(768, layoutHeight());
        EXPECT_EQ(768, stageContentHeight());
        // The strip fills y 700 to 768, which does not exist in a layout 600 high. Seeing and
        // touching it proves that the extra height is in use.
        newRect(stage(), 0, 700, 1024, 68)->fill = {1, 0, 0, 1};
        int hits = 0;
        // Lies over the left end of the strip. The pixel check further down samples x 500, well
        // clear of it.
        newRect(stage(), 0, 700, 100, 68)->setTouchListener([&](TouchEvent&) { return ++hits, true; });
        h.tap(50, 740);
        // One tap calls the listener twice, for the beginning and the end of the touch.
        EXPECT_EQ(2, hits);
        double lx = 0, ly = 0;
        windowToLayout(512, 768, 1024, 1536, lx, ly);
        // The window is twice as high as the layout, so y 768 maps to 768 * 768 / 1536 = 384.
        EXPECT_DOUBLE_EQ(384, ly);
        ASSERT_TRUE(h.screenshot(assets.path("tall.png")));
        Picture shot(assets.path("tall.png"));
        ASSERT_TRUE(shot.ok());
        EXPECT_EQ(1024, shot.width());
        EXPECT_EQ(768, shot.height());
        EXPECT_TRUE(coretest::near(shot.at(500, 760), {255, 0, 0, 255}));
    }
    Harness game(assets.options());  // the next engine is back on the game's layout
    EXPECT_EQ(600, layoutHeight());
    ASSERT_TRUE(game.screenshot(assets.path("game.png")));
    EXPECT_EQ(600, Picture(assets.path("game.png")).height());
}

TEST(CoreLayout, CachesPicturesAreReadOnlyByPlainName) {
    coretest::TempAssets assets;
    Harness h(assets.options());
    ASSERT_TRUE(coretest::writePng(h.cachesDir() + "/hot.png", 4, 4, {0, 255, 0, 255}));
    // The same picture one level up, where a crafted name could reach it.
    ASSERT_TRUE(coretest::writePng(h.cachesDir() + "/../wordnauts-outside.png", 4, 4, {0, 0, 255, 255}));
    EXPECT_TRUE(pictureReadable(cachesPicture("hot.png")));
    // The same name without cachesPicture is looked up among the assets, where no such file was
    // written.
    EXPECT_FALSE(pictureReadable("hot.png"));  // not an asset
    EXPECT_FALSE(pictureReadable(cachesPicture("../wordnauts-outside.png")));
    EXPECT_FALSE(pictureReadable(cachesPicture("missing.png")));
    // This file lies beside the caches folder, not in it, so the test deletes it itself.
    std::filesystem::remove(h.cachesDir() + "/../wordnauts-outside.png");

    // The 4 x 4 picture is drawn 200 x 100 from x 10, so the sample at (100, 50) falls inside it.
    newImage(stage(), cachesPicture("hot.png"), 200, 100)->x = 10;
    ASSERT_TRUE(h.screenshot(assets.path("shot.png")));
    Picture shot(assets.path("shot.png"));
    EXPECT_TRUE(coretest::near(shot.at(100, 50), {0, 255, 0, 255}));
    EXPECT_EQ(cachesPicture("hot.png"), h.findPicture(cachesPicture("hot.png")).at(0)->label());
}

TEST(CoreLayout, PlainFileNames) {
    for (const char* good : {"hot.png", "apembrix1011.png", "a", "a.b.c", "name\r"}) EXPECT_TRUE(isPlainFileName(good)) << good;
    // The last entry needs its explicit length. Built from the bare literal, the string would end
    // at the zero byte and become "a", which is a valid name.
    for (const std::string& bad : std::vector<std::string>{"", ".hidden", "..", "../x.png", "a/b.png", "/abs.png",
                                                          "a\\b", "x..y", std::string("a\0b", 3)})
        EXPECT_FALSE(isPlainFileName(bad)) << bad;
}
