// The game selection: six game tiles with animated figures, seven category buttons, the
// letters slider and the back control; releasing a tile speaks the game's title and hands the
// game to the launcher when the title ends.
#pragma once

#include <array>
#include <memory>

#include "platform/platform.h"
#include "shell/screen.h"
#include "shell/slider.h"
#include "shell/state.h"

namespace wordnauts {

// ---- the screen's own state ----
extern plat::TimerRef gamesAnimTimer;  // the next tile animation
extern plat::TimerRef gamesZvukTimer;  // tile 2's second sound
extern int gamesPosledniAnim;          // tile animated last; 0 while the screen is closed
extern ScreenLife& gamesLife;           // callbacks of a closed screen do nothing

// The objects of an open screen; empty while it is closed.
struct GamesObjekty {
    std::array<plat::GroupPtr, 6> dlazdice;           // tile of game n at n - 1
    std::array<plat::SpritePtr, 6> postavy;           // each tile's figure
    std::array<Pozice, 6> mista;                      // each tile's place once 1 and 3 swapped
    std::array<bool, 6> dlazdiceStisk{};              // pressed flags of the tiles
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
