/*
 * Opens, runs and closes the game selection. spustVyberHry starts a new run of gamesLife, resets
 * gamesObjekty, builds the controls and tiles, and only then attaches the listeners. Both ways
 * back, the button and the key, call uklidGames before gamesZpet picks the next screen. uklidGames
 * undoes the whole opening, so it must run before another screen fills the shared groups.
 */
#include "shell/games_select/games_select.h"

#include <string>
#include <utility>

#include "shell/games_select/games_layout.h"
#include "shell/screens.h"
#include "shell/sound.h"

namespace wordnauts {

using namespace games;

plat::TimerRef gamesAnimTimer;
plat::TimerRef gamesZvukTimer;
int gamesPosledniAnim = 0;
ScreenLife& gamesLife = *new ScreenLife;
GamesObjekty gamesObjekty;

namespace {

BackKey& gamesKlic = *new BackKey;
// Kept outside gamesObjekty because spustVyberHry resets that before the warning is spoken.
std::string& gamesUpozorneni = *new std::string;

constexpr double kSberPametiMs = 1;

void gamesVypisPamet() {
    plat::print("textureMemoryUsed [MB]: " + std::to_string(double(plat::textureMemoryBytes()) / 1e6));
}

void gamesVytvorZpet() {
    gamesObjekty.zpet = newBackButton(g.ovladani, [] {
        uklidGames();
        gamesZpet();
    });
    // The button's own handler is saved here, before gamesListenery replaces it with
    // gamesBackTouch, which forwards to this copy.
    gamesObjekty.zpetTouch = gamesObjekty.zpet->touchListener();
}

void gamesVytvorTahlo() {
    auto tahlo = plat::newImage(g.ovladani, kTahlo, kTahloW, kTahloH);
    tahlo->setReferencePoint(plat::RefPoint::TopLeft);
    tahlo->y = kTahloY;
    // The stops run 1, 3, 2 from left to right, so mode 2 belongs to the last stop, at 849; mode 3
    // and any unexpected value take the middle one, at 789.
    switch (nastaveni.pismena()) {
        case 1: tahlo->x = kTahloDraha.stops[0].x; break;
        case 2: tahlo->x = kTahloDraha.stops[2].x; break;
        default: tahlo->x = kTahloDraha.stops[1].x; break;
    }
    gamesObjekty.tahlo = tahlo;
}

}  // namespace

void vynulujZakaz() { zakaz = false; }

void spustVyberHry() {
    gamesLife.begin();
    gamesObjekty = {};
    vynulujZakaz();
    gamesObjekty.pametTimer = gamesLife.timer(kSberPametiMs, [] { plat::collectGarbage(); });
    plat::print("hrac: " + udajeHrace.jmeno + ", cislo: " + std::to_string(aktualniHrac));

    // The factory must exist before gamesVytvorHry, which makes each tile's figure from it.
    menuSprity = plat::newSpriteFactory(gamesListyPostav());

    plat::newImage(g.scena, kPozadi, sirka, vyska);
    gamesVytvorZpet();
    gamesVytvorTahlo();
    gamesVytvorLevely();
    gamesVytvorHry();
    gamesListenery(true);
    gamesVypisPamet();

    spustHudbu(kHudba);
    gamesAddKeyBack();
    if (gamesUpozorneni.empty()) {
        spustMluveni(kUvod);
    } else {
        // A game that could not start says why before the screen's own line.
        spustMluveni(std::exchange(gamesUpozorneni, {}), gamesLife.soundDone([] { spustMluveni(kUvod); }));
    }
}

void openGameSelectionAfterWarning(const std::string& warning) {
    gamesUpozorneni = warning;
    spustVyberHry();
}

void uklidGames() {
    gamesLife.end();
    // The clean-up stops the title below; the launch it would have led to is given up first.
    if (gamesObjekty.cekajiciStart) *gamesObjekty.cekajiciStart = false;
    gamesKlic.disarm();
    gamesAnimTimer.reset();
    gamesZvukTimer.reset();
    if (menuSprity) menuSprity->dispose();
    menuSprity.reset();
    gamesPosledniAnim = 0;
    vypniEfektZvuk();
    vypniMluvenyZvuk();
    vyprazdni(g.gamesDlazdice);
    vyprazdni(g.gamesKategorie);
    vyprazdni(g.ovladani);
    vyprazdni(g.scena);
    gamesObjekty = {};
}

// Detaching the listeners keeps a second tile or the back button from being pressed while a chosen
// title is spoken; the back key is not affected.
void gamesListenery(bool zapnout) {
    for (const auto& tile : gamesObjekty.dlazdice)
        tile.skupina->setTouchListener(zapnout ? plat::TouchListener(gamesHraTouch) : nullptr);
    if (gamesObjekty.zpet)
        gamesObjekty.zpet->setTouchListener(zapnout ? plat::TouchListener(gamesBackTouch) : nullptr);
    if (gamesObjekty.tahlo)
        gamesObjekty.tahlo->setTouchListener(zapnout ? plat::TouchListener(gamesPismenaTouch)
                                                     : nullptr);
}

bool gamesBackTouch(plat::TouchEvent& e) {
    // A copy: the action empties the group, and with it the button holding the handler.
    auto handler = gamesObjekty.zpetTouch;
    return handler ? handler(e) : true;
}

void gamesAddKeyBack() { gamesKlic.arm(gamesKeyBackTouch); }

void gamesKeyBackTouch() {
    uklidGames();
    gamesZpet();
}

void gamesZpet() {
    // Player 6 is the guest, who has no avatar screen to return to; the number goes back to 1
    // before the players' screen opens.
    if (aktualniHrac == 6) {
        aktualniHrac = 1;
        spustHru();
    } else {
        spustAvatary();
    }
}

}  // namespace wordnauts
