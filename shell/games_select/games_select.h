// The game selection: a tile with an animated figure for every game, seven category buttons, the
// letters slider and the back control; releasing a tile speaks the game's title and hands the
// game to the launcher when the title ends.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "shell/game_hooks.h"
#include "shell/screen.h"
#include "shell/slider.h"
#include "shell/state.h"

namespace wordnauts {

// ---- the screen's own state ----
extern plat::TimerRef gamesAnimTimer;  // the next tile animation
extern plat::TimerRef gamesZvukTimer;  // tile 2's second sound
extern int gamesPosledniAnim;          // tile animated last; 0 while the screen is closed
extern ScreenLife& gamesLife;           // callbacks of a closed screen do nothing

// One game's tile: a group carrying the game's number, with the tile picture and the figure.
struct Dlazdice {
    int hra = 0;
    GameTile obsah;  // pictures and sounds, from the game's row
    plat::GroupPtr skupina;
    plat::SpritePtr postava;
    Pozice misto;
    bool stisk = false;
};

// The objects of an open screen; empty while it is closed.
struct GamesObjekty {
    std::vector<Dlazdice> dlazdice;  // in the registry's order
    std::string druhyZvuk;           // the second sound gamesZvukTimer is to play
    std::array<std::shared_ptr<plat::FrameAnim>, 7> kategorie;
    std::array<bool, 7> kategorieStisk{};
    std::shared_ptr<plat::FrameAnim> zpet;
    plat::TouchListener zpetTouch;                    // the back button's own two-frame handler
    std::shared_ptr<plat::Image> tahlo;
    SnapSlider tahloTah;
    plat::TimerRef pametTimer;
    // The launch that the title being spoken belongs to; false once it ran or was given up.
    std::shared_ptr<bool> cekajiciStart;
};
extern GamesObjekty gamesObjekty;

void vynulujZakaz();
// The tile of game n while the screen is open, or null.
Dlazdice* dlazdiceHry(int n);

// ---- listeners ----
bool gamesHraTouch(plat::TouchEvent& e);
bool gamesLevelTouch(plat::TouchEvent& e);
bool gamesPismenaTouch(plat::TouchEvent& e);
bool gamesBackTouch(plat::TouchEvent& e);
void gamesKonecZvuk(const plat::AudioEvent& e);
void gamesAddKeyBack();
void gamesKeyBackTouch();

// ---- steps ----
void gamesVytvorLevely();
void gamesVytvorHry();
std::vector<std::string> gamesListyPostav();  // the sheets of the tiles' figures
void gamesVylosujAnimaci();
void gamesSpustAnimaci(int n);
void gamesSpustZvuk();
void gamesZmenKategorii(int n, const std::shared_ptr<plat::FrameAnim>& button);
bool gamesZajistiJedenLevel(int n);  // some category other than n is selected
void gamesZjistiLevel();
void gamesVypocitejPozici();
void gamesListenery(bool zapnout);  // tiles, back button and slider
void gamesZpet();                   // the back road: the guest to players, a player to the avatar

}  // namespace wordnauts
