// Game 1 over the build's own assets, with screenshots of the grid, a cleared card and the win
// scene written to the build folder for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game_support.h"
#include "games/hra1/hra1.h"
#include "shell/state.h"

namespace wordnauts::testing {
namespace {

class Hra1Screens : public GameTest {
protected:
    void SetUp() override {
        plat::Options opts;
        opts.headless = true;
        opts.seed = 5;
        h = std::make_unique<plat::Harness>(opts);
        dir_ = std::filesystem::path(WORDNAUTS_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(dir_);
    }
    void shot(const std::string& name) {
        const auto path = dir_ / name;
        ASSERT_TRUE(h->screenshot(path.string())) << path;
        EXPECT_GT(std::filesystem::file_size(path), 0u);
    }
    std::filesystem::path dir_;
};

TEST_F(Hra1Screens, GridClearedCardAndWinScene) {
    startModule();
    launch(1);
    ASSERT_TRUE(h->advanceUntil([&] { return !lastSpokenWord().empty(); }, 20000));
    h->advance(500);
    EXPECT_EQ(h->findPicture("hra1Karta.png").size(), 16u);
    shot("hra1_grid.png");

    // The repeat says the word again with the sparkles, which go when it has ended.
    h->tap(849 + 40, 480 + 35);
    h->advance(50);
    ASSERT_TRUE(hra1.opakJiskry);
    EXPECT_TRUE(hra1.opakJiskry->isVisible);
    EXPECT_TRUE(hra1.opakJiskry->isPlaying());
    shot("hra1_repeat.png");
    ASSERT_TRUE(h->advanceUntil([&] { return !hra1.opakJiskry->isVisible; }, 5000));
    EXPECT_FALSE(hra1.opakJiskry->isPlaying());

    ASSERT_TRUE(tapSpokenCard());
    h->advance(500);
    ASSERT_EQ(g.alieny->numChildren(), 1u);
    EXPECT_EQ(h->findPicture("hra1Karta.png").size(), 15u);
    shot("hra1_cleared.png");

    ASSERT_TRUE(h->advanceUntil([&] { return !lastSpokenWord(plat::nowMs() - 20).empty(); }, 20000));
    while (!bingoBarShown()) {
        const double t = plat::nowMs();
        ASSERT_TRUE(tapSpokenCard());
        ASSERT_TRUE(h->advanceUntil(
            [&] { return bingoBarShown() || !lastSpokenWord(t + 1).empty(); }, 20000));
    }
    shot("hra1_bingo.png");
    ASSERT_TRUE(h->advanceUntil([&] { return !h->findPicture("hra1WinBack.jpg").empty(); }, 4000));
    h->advance(100);
    EXPECT_EQ(g.alieny->numChildren(), 7u);
    shot("hra1_win.png");
}

}  // namespace
}  // namespace wordnauts::testing
