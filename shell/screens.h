// Starters and clean-ups of every screen and game. Moving on is always the clean-up of the
// current screen followed by the starter of the next, in the same callback.
#pragma once

#include <string>

namespace wordnauts {

void spustIntro();     // intro
void uklidIntro();
void spustMain();      // main menu
void uklidMain();
void spustInfo();      // info pages
void uklidInfo();
void spustSett();      // settings
void uklidSett();
void spustHru();       // players screen
void uklidPlayers();
void spustAvatary();   // avatar builder
void uklidAvatary();
void spustVyberHry();  // game selection
void uklidGames();
void vyberHru(int n);  // the game launcher

void openGameSelectionAfterWarning(const std::string& warning);  // the warning, then the selection's own line

}  // namespace wordnauts
