// The win scene: the glow turning behind the machine, its lids flying, the praise and the
// applause, and the way back to the game selection 9000 ms later.
#include "games/frame/ramec.h"
#include "games/hra3/hra3.h"
#include "shell/prechody.h"
#include "shell/sound.h"
#include "shell/state.h"

namespace wordnauts {

using namespace hra3hodnoty;

namespace {

void otocZari(const plat::ObjPtr& zare) {
    hra3.aktTrans = hra3Game.life().transitionTo(zare, naRotaci(360), kZareOtockaMs, plat::Easing::Linear,
                                                 hra3WinResetZare);
}

}  // namespace

void hra3UklidWin() {
    for (auto* t : {&hra3.opakTimer, &hra3.krokTimer, &hra3.animTimer}) plat::timerCancel(*t);
    hra3NastavButt(false);
    vyprazdni(hra3Oblicej);
    vyprazdni(g.mainBanner);
    vyprazdni(hra3Popisky);
    vyprazdni(hra3Vicka);
    hra3.oblicej = {};
    hra3.vicka = {};
    hra3.casti.clear();
    hra3.carky.reset();
    hra3VytvorWin();
}

void hra3VytvorWin() {
    hra3SprityWin = plat::newSpriteFactory({kSheetWin});
    otocZari(hra3PostavWin());
    spustMluveni(souborWinPochvaly(), hra3Game.life().sound(hra3WinPotlesk), true);
    hra3.opakTimer = hra3Game.life().timer(kWinMs, hra3WinOpak);
}

void hra3WinResetZare(const plat::ObjPtr& zare) {
    zare->rotation = 0;
    otocZari(zare);
}

void hra3WinOpak() { hra3Game.back(); }

}  // namespace wordnauts
