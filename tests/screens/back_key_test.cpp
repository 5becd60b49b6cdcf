// The hardware back key on every screen and game, pressed as a child presses it: too early it
// does nothing and the app keeps running; from the moment the screen arms it, it leads back.
// Only the intro and the main menu leave the key to the platform, which closes the app.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "main_menu_fixture.h"
#include "shell/records/records.h"
#include "shell/rekordy.h"

namespace wordnauts::testing {
namespace {

struct BackKeyRow {
    const char* name;
    std::function<void()> open;  // the starter, called from the main menu after its clean-up
    const char* shown;           // the start of the background's file name while it is open
    double armedMs;              // from the start to the first moment the key acts
    const char* backTo;          // the background of the screen before
    const char* gone = nullptr;  // what is gone once it is left, when not `shown`
};

void PrintTo(const BackKeyRow& row, std::ostream* os) { *os << row.name; }

void launch(int n) {
    kategorieRekordu = 1;
    vyberHru(n);
}

const BackKeyRow kRows[] = {
    {"info", spustInfo, "infoPozadi1.jpg", 1000, "mainBack.jpg"},
    {"settings", spustSett, "settBack.jpg", 1000, "mainBack.jpg"},
    {"records", spustRekordy, "rekordyBack.jpg", 1000, "mainBack.jpg"},
    {"players", spustHru, "playersBack.jpg", 1000, "mainBack.jpg"},
    {"avatar", spustAvatary, "avatarBack.jpg", 1000, "playersBack.jpg"},
    {"selection", spustVyberHry, "gamesBack.jpg", 1000, "avatarBack.jpg"},
    {"game1", [] { launch(1); }, "hra1Back.jpg", 1000, "gamesBack.jpg"},
    // Its set-up follows a 300 ms picture of its own; the key is armed a second after that.
    // Its picture stays under the selection's background.
    {"game2", [] { launch(2); }, "hra2", 1300, "gamesBack.jpg", "hra2Back.jpg"},
    {"game3", [] { launch(3); }, "hra3Back.jpg", 1000, "gamesBack.jpg"},
    {"game4", [] { launch(4); }, "hra4Back.jpg", 1000, "gamesBack.jpg"},
    // Armed at 1000 ms, but it does nothing until the launch lock clears at 2000 ms.
    {"game5", [] { launch(5); }, "hra5Back", 2000, "gamesBack.jpg"},
    {"game6", [] { launch(6); }, "hra6Back.jpg", 1000, "gamesBack.jpg"},
};

class BackKeyScreens : public AppTest {
protected:
    // A visible picture whose file name starts so.
    bool shows(const std::string& pictureStart) const {
        return h.dump().find(pictureStart) != std::string::npos;
    }
    void leaveMenuForPlayerOne() {
        openMenu();
        aktualniHrac = 1;
        udajeHrace = vyberHrace(1);
        uklidMain();
    }
};

class BackKeyTest : public BackKeyScreens, public ::testing::WithParamInterface<BackKeyRow> {
protected:
    bool open(const BackKeyRow& row) const { return shows(row.shown) && !shows(row.backTo); }
};

TEST_P(BackKeyTest, EarlyPressesDoNothingAndTheKeyActsFromTheMomentItIsArmed) {
    const BackKeyRow& row = GetParam();
    leaveMenuForPlayerOne();
    row.open();
    h.advance(kFrameMs);
    ASSERT_TRUE(open(row)) << h.dump();

    // Pressed at once, twice (a child going back two screens), mid-way and just too early.
    double at = kFrameMs;
    for (const double pressAt : {kFrameMs, kFrameMs, row.armedMs / 2, row.armedMs - 2 * kFrameMs}) {
        h.advance(pressAt - at);
        at = pressAt;
        h.key("back");
        h.advance(kFrameMs);
        at += kFrameMs;
        EXPECT_FALSE(h.exitRequested()) << "pressed at " << pressAt << " ms";
        EXPECT_TRUE(open(row)) << "pressed at " << pressAt << " ms";
    }
    // The two timers of a start come at whole frames: the key is armed within a frame of each.
    h.advance(row.armedMs + 2 * kFrameMs - at);
    h.key("back");
    EXPECT_TRUE(h.advanceUntil([&] { return shows(row.backTo); }, 1000)) << h.dump();
    EXPECT_FALSE(shows(row.gone ? row.gone : row.shown));
    EXPECT_FALSE(h.exitRequested());
}

INSTANTIATE_TEST_SUITE_P(EveryScreenAndGame, BackKeyTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<BackKeyRow>& p) { return p.param.name; });

using BackKeyDefaultTest = BackKeyScreens;

TEST_F(BackKeyDefaultTest, TheIntroLeavesTheKeyToThePlatform) {
    start();
    ASSERT_TRUE(introOpen());
    h.key("back");
    EXPECT_TRUE(h.exitRequested());
}

TEST_F(BackKeyDefaultTest, TheMainMenuLeavesTheKeyToThePlatform) {
    openMenu();
    h.advance(2000);
    h.key("back");
    EXPECT_TRUE(h.exitRequested());
}

TEST_F(BackKeyDefaultTest, GameTwosExitPictureHoldsTheKeyUntilTheSelectionOpens) {
    leaveMenuForPlayerOne();
    launch(2);
    h.advance(1400);
    h.key("back");
    h.advance(kFrameMs);
    ASSERT_TRUE(shows("hra2Preloader.jpg"));
    ASSERT_FALSE(shows("hra2Back.jpg"));
    // The exit picture stays 900 ms; every press there does nothing.
    for (int i = 0; i < 4; ++i) {
        h.advance(200);
        if (shows("gamesBack.jpg")) break;
        h.key("back");
        EXPECT_FALSE(h.exitRequested());
    }
    ASSERT_TRUE(h.advanceUntil([&] { return shows("gamesBack.jpg"); }, 1000));
    h.key("back");  // the selection's own first second
    h.advance(kFrameMs);
    EXPECT_FALSE(h.exitRequested());
    EXPECT_TRUE(shows("gamesBack.jpg"));
}

}  // namespace
}  // namespace wordnauts::testing
