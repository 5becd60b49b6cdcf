// The end of play: records entry, the board cleared, the whole machine running, the win
// picture and the way out.
#include "games/frame/ramec.h"
#include "games/hra5/hra5.h"
#include "games/hra5/hra5_hodnoty.h"
#include "shell/prechody.h"
#include "shell/screen.h"
#include "shell/sound.h"

namespace wordnauts {

using namespace hra5hodnoty;

namespace {

// Turns one mounted wheel through a full circle, signed by smer, in kOtackaVyhryMs divided by
// rychlost, so a rychlost of 2 halves the time. The end handler calls this again, which keeps the
// wheel spinning.
void startWinSpin(size_t i) {
    const auto& m = hra5.mounted[i];
    hra5.winRotace[i] = hra5Game.life().transitionTo(m.obrazek, naRotaci(360.0 * m.smer),
                                                         kOtackaVyhryMs / m.rychlost, plat::Easing::Linear,
                                                         hra5WinRotationEnd);
}

}  // namespace

void hra5OKSlovo() {
    hra5.winRotace.clear();
    zapisSkore(hra5Game.frame(), hra5.body.skore());
    hra5UklidWin();
}

void hra5UklidWin() {
    vypniHudbu();
    vypniMluvenyZvuk();
    vypniEfektZvuk();
    vypniVolnyKanal();
    vyprazdni(hra5Reproduktory);
    vyprazdni(hra5Zhaveni);
    vyprazdni(hra5VelkaKola);
    vyprazdni(hra5MalaKola);
    hra5Win();
}

void hra5Win() {
    // The list gets its full length first, because startWinSpin writes to it by index.
    hra5.winRotace.assign(hra5.mounted.size(), nullptr);
    for (size_t i = 0; i < hra5.mounted.size(); ++i) {
        // The end handler receives only the picture, so the tag carries the wheel's index plus one
        // and must be set before the spin starts.
        hra5.mounted[i].obrazek->tag = int(i) + 1;
        startWinSpin(i);
    }
    spustEfekt("hra5_konec.mp3", hra5Game.life().sound(hra5WinTrans));
    spustMluveni(souborWinPochvaly(), hra5Game.life().sound(hra3WinPotlesk));
    // The timer leaves the game even when nobody touches the win picture.
    hra5.winTimer = hra5Game.life().timer(kVyhraMs, hra5WinOpak);
}

void hra5WinRotationEnd(const plat::ObjPtr& picture) {
    // The target angle is absolute: a picture left at 360 would have no way to go to 360 again.
    picture->rotation = 0;
    const int id = picture->tag;
    if (id >= 1 && id <= int(hra5.mounted.size())) startWinSpin(size_t(id - 1));
}

void hra5WinTrans(const plat::AudioEvent& e) {
    // A sound that was cut short brings no picture.
    if (!e.completed) return;
    hra5.winPicture = plat::newImage(hra5VelkaKola, kVyhra.nazev, kVyhra.w, kVyhra.h);
    hra5.winPicture->setTouchListener(hra5Game.life().guard(hra5WinTouch));
    hra5Game.life().transitionFrom(hra5.winPicture, naY(kVyhraOdY), kVyhraPadMs, plat::Easing::InOutQuad);
}

bool hra5WinTouch(plat::TouchEvent& e) {
    return oznaceniTouch(e, hra5.znacky, [] {
        spustVolnyZvuk("button.mp3");
        hra5WinOpak();
    });
}

void hra5WinOpak() {
    uklidHru5();
    GameSkeleton::exitToSelection();
}

}  // namespace wordnauts
