// What the settings screen sets takes effect in the next game: only the active words are
// dealt and spoken, in the letter case chosen, and no music plays once it is switched off.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game_support.h"
#include "games/hra1/hra1.h"
#include "shell/screens.h"
#include "shell/settings/settings.h"
#include "shell/settings/settings_grid.h"
#include "shell/slova.h"
#include "shell/state.h"
#include "support/trace_queries.h"

namespace wordnauts::testing {
namespace {

class SettingsGameTest : public GameTest {};

TEST_F(SettingsGameTest, AGameAfterTheSettingsPlaysOnlyActiveWordsInTheirCaseWithoutMusic) {
    startModule();
    h->start([] { spustSett(); });
    ASSERT_EQ(settKategorie, 1);
    const auto words = seznamSlov.pridejKategorii(1);
    ASSERT_GE(words.size(), 22u);
    // Down to the minimum of 18: every word after the first 18 is switched off.
    std::set<std::string> active;
    for (size_t n = 1; n <= words.size(); ++n) {
        if (n <= 18) {
            active.insert(words[n - 1]->slovo);
            continue;
        }
        const SettMisto m = settMistoCudliku(1, int(n));
        h->tap(m.x + 12, m.y + 15);
    }
    ASSERT_EQ(readDoc("slova1.dat").substr(0, 2), "T\n");
    drag(707, 538, 647, 538);  // the letters knob to capitals
    h->advance(200);
    h->tap(502 + 28, 498 + 25);  // music off
    const double settingsLeft = plat::nowMs();
    h->tap(960, 50);  // back button: to the main menu
    ASSERT_EQ(nastaveni.pismena(), 1);
    ASSERT_FALSE(nastaveni.hudba());
    h->start([] { uklidMain(); });

    ASSERT_TRUE(chooseGameOneAndListen());
    h->advance(kUvodMs + 500);

    std::set<std::string> shownLower, activeLower;
    for (const auto& w : active) activeLower.insert(lowered(w));
    int cards = 0;
    for (const auto& card : hra1Karty->children()) {
        auto group = std::dynamic_pointer_cast<plat::Group>(card);
        if (!group) continue;
        for (const auto& part : group->children()) {
            auto text = std::dynamic_pointer_cast<plat::Text>(part);
            if (!text || text->text().empty()) continue;
            ++cards;
            SCOPED_TRACE(text->text());
            std::string upper = text->text();
            for (auto& c : upper)
                if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
            EXPECT_EQ(text->text(), upper) << "not in capitals";
            EXPECT_TRUE(activeLower.count(lowered(text->text()))) << "a word switched off was dealt";
        }
    }
    EXPECT_EQ(cards, 16);
    const std::string spoken = lastSpokenWord();
    EXPECT_TRUE(activeLower.count(spoken)) << spoken;
    // No music on the music channel since the settings were left: not on the menu, the game
    // selection or after the game's introduction.
    EXPECT_EQ(soundStarts(1, "menuBack.ogg", settingsLeft), 0);
    EXPECT_EQ(soundStarts(1, "hra1_hudba.ogg", settingsLeft), 0);
    EXPECT_FALSE(plat::isChannelPlaying(1));
}

}  // namespace
}  // namespace wordnauts::testing
