/*
 * Sets up a run of the bingo game and owns what its scene, turn and win code share: the skeleton,
 * the state and the display groups. The starter builds the comets, the cards and the controls,
 * then plays the introduction, whose end routine leads to the first spoken word. From there
 * touches, sound ends and timers drive the play. Leaving goes through the skeleton's clean-up,
 * which calls back here to empty the state.
 */
#include "games/hra1/hra1.h"

#include "games/frame/ramec.h"
#include "games/frame/slova_hry.h"
#include "games/hra1/hra1_hodnoty.h"
#include "shell/slova.h"
#include "shell/sound.h"
#include "shell/state.h"

namespace wordnauts {

using namespace hra1hodnoty;

namespace {

std::vector<std::string> alienSheety() {
    std::vector<std::string> s;
    for (int n = 1; n <= kAlienu; ++n) s.push_back("hra1Alien" + std::to_string(n));
    return s;
}

// The flight is cancelled first, because the assignment drops the state's handle to it.
void uklidStav() {
    plat::transitionCancel(hra1.aktTrans);
    hra1 = {};
}

}  // namespace

plat::GroupPtr hra1Komety, hra1Karty, hra1Ovladani;

GameSkeleton& hra1Game = *new GameSkeleton({
    .number = 1,
    .groups = {{&hra1Komety, &Skupiny::alieny}, {&g.alieny}, {&hra1Karty, &Skupiny::mainBanner},
               {&hra1Ovladani, &Skupiny::mainBanner}},
    .factories = {alienSheety(), {kOpakSheety.begin(), kOpakSheety.end()}},
    .ownCleanUp = uklidStav,
    .backPath = {},
});
Hra1Stav& hra1 = *new Hra1Stav;
// These refer to elements inside the skeleton, so they must be defined after it. The indices
// follow the order of .factories above: 0 the alien sheets, 1 those of kOpakSheety.
plat::FactoryRef& hra1AlienSprity = hra1Game.factory(0);
plat::FactoryRef& hra1OpakSprity = hra1Game.factory(1);

namespace {

void vytvorOpakButton() {
    hra1.opakButton = newButton(hra1Ovladani,
                                {{"hra3Opak1.png", kOpakW, kOpakH},
                                 {"hra3Opak2.png", kOpakW, kOpakH},
                                 {kOpakX, kOpakY},
                                 hra_konst},
                                plat::TouchListener{});
}

void vytvorSkore() {
    hra1.body.nuluj();
    hra1.skoreText = plat::newText(hra1Ovladani, "0", 0, 0, plat::Font::Bold, kSkoreVelikost);
    hra1.skoreText->setReferencePoint(plat::RefPoint::TopCenter);
    hra1.skoreText->x = kSkoreX;
    hra1.skoreText->y = kSkoreY;
}

// One star figure serves the whole run: it waits here hidden, and each right answer moves it to
// the card. Its factory must already be held.
void vytvorHvezdy() {
    hra1.hvezdy = hra1OpakSprity->newSpriteGroup(hra1Ovladani, "bingoHvezdy");
    hra1.hvezdy->prepare("bingoHvezdy");
    hra1.hvezdy->x = 0;
    hra1.hvezdy->y = 0;
    hra1.hvezdy->isVisible = false;
}

}  // namespace

void nastavStavHry1() {
    hra1Game.reset();
    hra1 = {};
}

void spustHru1() {
    hra1Game.begin();
    hra1 = {};
    // Tested before anything is built, so a run without words has no scene to take down.
    if (!hra1Game.takePool(kKaret)) return;
    hra1Game.createFactories();
    hra1Game.background();
    hra1Game.backButton(hra1Ovladani);
    vytvorOpakButton();
    vytvorSkore();
    vytvorHvezdy();
    hra1VytvorKomety();
    hra1VylosujSlova();
    // The random part is drawn once per run, not anew for each comet.
    const double interval = kKometaZakladMs + plat::randomInt(1, kKometaNahodaMs);
    hra1.kometaTimer = hra1Game.life().timer(interval, hra1SpustKometu, 0);
    hra1Game.introduction(hra1Zacni);
    hra1.hybaniKrok = 0;
    hra1.hybanaKarta = 0;
    hra1AddKeyBack();
}

void hra1AddKeyBack() { hra1Game.armBackKey(); }

void hra1KeyBackTouch() { hra1Game.back(); }

void hra1Zacni(const plat::AudioEvent& e) { hra1Game.afterIntroduction(e, hra1SpustSlovo); }

// First link of the score chain: it passes on hra1PresunMulti, which in turn passes on
// hra1ZmizMulti. The number on the screen changes only in that last link, so it can lag behind
// body.skore() while a badge is under way.
void hra1PrictiBody() { hra1.body.pricti(hra1Game.life(), hra1Game.frame(), hra1PresunMulti); }

void hra1PresunMulti(const plat::ObjPtr& badge) {
    BodyHry::presun(hra1Game.life(), hra1Game.frame(), badge, hra1ZmizMulti);
}

void hra1ZmizMulti(const plat::ObjPtr& badge) {
    BodyHry::zmiz(badge);
    // The win scene drops the score text, and a badge may still be on its way then.
    if (hra1.skoreText) hra1.skoreText->setText(std::to_string(hra1.body.skore()));
}

void uklidHru1() { hra1Game.cleanUp(); }

}  // namespace wordnauts
