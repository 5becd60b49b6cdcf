// Starters and clean-ups of every screen and game. Moving on is always the clean-up of the
// current screen followed by the starter of the next, in the same callback.
#pragma once

namespace wordnauts {

void spustIntro();     // intro
void uklidIntro();
void spustMain();      // main menu
void uklidMain();
void spustHru();       // players screen
void uklidPlayers();
void spustAvatary();   // avatar builder
void uklidAvatary();
void spustVyberHry();  // game selection
void uklidGames();
void vyberHru(int n);  // the game launcher

void spustHru1();
void uklidHru1();
void spustHru2();
void uklidHru2();
void spustHru3();
void uklidHru3();
void spustHru4();
void uklidHru4();
void spustHru5();
void uklidHru5();
void spustHru6();
void uklidHru6();

// Whether a game's starter is built; the game selection keeps unbuilt tiles from launching.
bool hraPostavena(int n);

}  // namespace wordnauts
