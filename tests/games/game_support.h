// Test support for the games: a headless engine over test sounds of known lengths, the launch
// as the game selection does it, and a child's eye view of game 1.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/harness.h"

namespace wordnauts::testing {

constexpr double kUvodMs = 1000;      // "hra1_uvod.mp3"
constexpr double kOkMs = 600;         // "hra1_OK.mp3"
constexpr double kKoMs = 300;         // "globalKO.mp3"
constexpr double kWinMs = 2500;       // "bingo_win.mp3"
constexpr double kHudbaMs = 2000;     // "hra1_hudba.ogg", "hra2_hudba.ogg"
constexpr double kMluveniMs = 400;    // "test_mluveni.mp3", a speech sound of another origin
constexpr double kVarovaniMs = 700;   // "players_warning.mp3"
constexpr double kHra5UvodMs = 1500;  // "hra5_uvod.mp3"
constexpr double kHra5KonecMs = 3000; // "hra5_konec.mp3", shorter than game 5's 9000 ms win
constexpr double kHra4DvereMs = 500;    // "hra4_open.mp3"
constexpr double kHra4SirenaMs = 2000;  // "hra4_sirena.mp3"

// A word as its sound file names it: ASCII capitals lowered.
std::string lowered(std::string s);

// How a game is launched from the game selection, as a child and a parent set it up.
struct GameLaunch {
    int game = 1;
    std::array<int, 6> categories{1, 0, 0, 0, 0, 0};  // the selected word categories
    int letterCase = 2;                               // 1 capitals, 2 lower case, 3 as stored
    int player = 2;                                   // 1..5 a stored player, 6 the guest
    std::string name = "Ann";
    int head = 3;
};

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The folder the engine reads its sounds (and pictures) from: by default the test sounds
    // above; a game's tests may hand it a folder of their own sounds.
    virtual std::string assetsFolder() const;

    // A fresh engine with the module loaded, the settings read, and no screen.
    void startModule(const std::string& settings = "T\nT\n2\n60");
    // What the launcher does before it calls the starter of game n, then the starter.
    void launch(int n);
    // Game 1 from the launch to the end of its introduction (the first word asked).
    void launchAndListen();
    // The game selection opened for the launch's player, categories and letter case, the
    // game's tile released and its title spoken to its end; true once the game has started.
    bool openFromSelection(const GameLaunch& launch);
    // The game selection opened, tile 1 released, and game 1 up to its first word.
    bool chooseGameOneAndListen();
    // The whole number shown by the visible digit texts of group, read left to right (a
    // score text or a row of flip counters); -1 when it shows none. With an area, only the
    // digits that lie in it (a score beside other counters of the same group).
    int numberShownIn(const plat::GroupPtr& group, std::optional<plat::Rect> area = {}) const;
    // A finger pressed at (x0, y0), moved there in even steps and lifted at (x1, y1).
    void drag(double x0, double y0, double x1, double y1, int steps = 6);
    // The records file of a category and a game as stored.
    std::string recordsFile(int category, int game) const;

    // The word file of the last "sound start ch=2 file=aa0..." line since sinceMs, without
    // "aa0V_" and ".mp3"; empty when there is none.
    std::string lastSpokenWord(double sinceMs = 0) const;
    // The centre of the visible card whose text, lowered, is word; false when there is none.
    bool cardCentre(const std::string& word, double& x, double& y) const;
    // A card that is visible and does not show word.
    bool otherCardCentre(const std::string& word, double& x, double& y) const;
    // Taps the card of the word last spoken; false when there is no such card.
    bool tapSpokenCard();
    // Plays until the bingo bar shows, tapping each spoken word's card; one wrong tap first
    // when wrongFirst. Returns the number of right taps.
    int playToBingo(bool wrongFirst);
    bool bingoBarShown() const;
    // The game selection was opened since sinceMs.
    bool selectionOpened(double sinceMs) const;
    int soundStarts(int channel, const std::string& file, double sinceMs = 0) const;
    // Files started since sinceMs whose name starts with prefix.
    int soundsWithPrefix(const std::string& prefix, double sinceMs = 0) const;
    // Files of game 1's own sounds started since sinceMs (words, praise, effects, music).
    std::vector<std::string> gameOneSounds(double sinceMs) const;
    std::string readDoc(const std::string& name) const;
    void writeDoc(const std::string& name, const std::string& content) const;

    std::unique_ptr<plat::Harness> h;
};

}  // namespace wordnauts::testing
