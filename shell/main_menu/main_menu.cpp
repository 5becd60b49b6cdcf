/*
 * Opens and closes the main menu and holds the state that its wheels, belt, aliens and banner
 * share. spustMain builds the picture groups, then starts the movements, sounds and timers, whose
 * callbacks run through mainLife. A tapped button goes through its touch listener to mainOdejdi,
 * which closes the menu with uklidMain and only then starts the next screen. uklidMain must leave
 * nothing running or referenced, since the next screen draws into some of the same groups.
 */
#include "shell/main_menu/main_menu.h"

#include <string>

#include "shell/main_menu/banner_config.h"
#include "shell/main_menu/main_layout.h"
#include "shell/records/records.h"
#include "shell/prechody.h"
#include "shell/rekordy.h"
#include "shell/screens.h"
#include "shell/sound.h"

namespace wordnauts {

plat::FactoryRef mainSprity;
std::vector<plat::TransitionRef> mainKolaTrans;
plat::TransitionRef mainPasTrans;
std::array<plat::TransitionRef, 6> mainAlienTrans;
plat::TransitionRef mainBannerTrans;
// Filled while the menu is open and empty otherwise, which tells late callers that the aliens have
// no places.
std::optional<std::array<Pozice, 6>> mainAlienPozice;
plat::TimerRef mainBannerTimer, mainUfoTimer;
plat::SoundRef mainPasZvuk;
int mainPasKanal = 0;
std::vector<std::string> bannerOdkazy(banner::kOdkazy.begin(), banner::kOdkazy.end());
// Allocated once and never deleted, so its destructor doesn't run at program exit among those of
// other statics.
ScreenLife& mainLife = *new ScreenLife;
MainObjekty mainObjekty;

namespace {

using mainmenu::Cil;

// The starter of the screen each button leads to, in the order of Cil. A screen that is not
// in the build yet has none: its button clicks and the menu stays.
using Starter = void (*)();
constexpr std::array<Starter, 4> kStartery = {
    spustHru,  // players screen
    spustInfo,  // info pages
    spustRekordy,  // records
    spustSett,  // settings
};

// The starter is checked before anything is torn down, so a button without a screen leaves the
// menu whole. On the way to the players screen the memory is printed after the cleanup, which
// shows what the menu left behind.
void mainOdejdi(Cil cil) {
    const Starter next = kStartery[size_t(cil)];
    if (!next) return;
    uklidMain();
    if (cil == Cil::Hra) mainVypisPamet();
    next();
}

Oznaceni& mainOznaceni = *new Oznaceni;

bool mainTlacitkoTouch(plat::TouchEvent& e, void (*action)()) {
    return tlacitkoTouch(e, mainOznaceni, "button.mp3", action);
}

// Matched to the buttons by position alone, so the order must stay that of kTlacitka: start, info,
// records, settings.
constexpr std::array<bool (*)(plat::TouchEvent&), 4> kTlacitkaTouch = {
    mainStartTouch, mainInfoTouch, mainRekordyTouch, mainSettTouch};

// The buttons are made with an empty listener and stay dead until mainRegistrujTlacitka gives them
// theirs. They must be the first children of the group, because that function finds them by index.
void mainVytvorTlacitka() {
    for (size_t i = 0; i < mainmenu::kTlacitka.size(); ++i) {
        const auto& t = mainmenu::kTlacitka[i];
        newButton(g.mainTlacitka,
                  {{t.picture1, t.w1, t.h1}, {t.picture2, t.w2, t.h2}, {t.x, t.y}, main_konst},
                  plat::TouchListener{});
    }
    mainOznaceni.vymaz();
}

void mainRegistrujTlacitka() {
    for (size_t i = 0; i < kTlacitkaTouch.size(); ++i)
        g.mainTlacitka->child(i)->setTouchListener(kTlacitkaTouch[i]);
}

// The wheels must be children 0 to 7 of the group, since mainSpustKola looks them up by index; the
// belt and the bar come after them.
void mainVytvorKolaAPas() {
    for (size_t i = 0; i < mainmenu::kKola.size(); ++i) {
        const auto& k = mainmenu::kKola[i];
        auto wheel = plat::newImage(g.mainKola, k.picture, k.w, k.h);
        // Set before x and y, so these name the wheel's centre and it turns around its own axle.
        wheel->setReferencePoint(plat::RefPoint::Center);
        wheel->xScale = wheel->yScale = main_konst;
        wheel->x = k.x;
        wheel->y = k.y;
        wheel->tag = int(i + 1);
    }
    const auto& p = mainmenu::kPas;
    auto belt = plat::newImage(g.mainKola, p.picture, p.w, p.h);
    belt->x = p.x;
    belt->y = p.y;
    belt->setTouchListener(mainPasTouch);
    mainObjekty.pas = belt;
    plat::newImage(g.mainKola, mainmenu::kLista, sirka, vyska);
}

void mainSpustPasZvuk() {
    mainPasZvuk = plat::loadSound(mainmenu::kPasZvuk);
    mainPasKanal = plat::findFreeChannel();
    plat::playSound(mainPasZvuk, mainPasKanal, mainLife.sound(mainOpakujPas));
}

void mainNactiSoubory() {
    for (int k = 1; k <= 6; ++k) zjistiSlova(k);
    zjistiRekordy();
    zjistiHrace();
}

// Needs the banner to exist already. On the first visit of a run it glides in to x = 15 while the
// greeting is spoken; on later visits it stands there at once.
void mainPrivitani() {
    auto& banner = mainObjekty.banner;
    if (prvniNavsteva[0]) {
        spustMluveni(mainmenu::kUvod);
        prvniNavsteva[0] = false;
        plat::TweenParams p;
        p.time = mainmenu::kBannerSlide;
        mainBannerTrans = mainLife.transitionTo(banner, naX(mainmenu::kBannerX), std::move(p));
    } else {
        banner->x = mainmenu::kBannerX;
    }
}

}  // namespace

void mainVypisPamet() {
    plat::print("Texture memory used: " + std::to_string(plat::textureMemoryBytes()) + " bytes");
}

// The order matters: mainLife begins before anything asks it for a transition, timer or sound
// callback, the sprite factory exists before the aliens, the wheels before they turn, and the
// table before mainVytvorAlieny reads it.
void spustMain() {
    mainLife.begin();
    spustHudbu(mainmenu::kHudba);

    mainSprity = plat::newSpriteFactory({mainmenu::kAlienListy.begin(), mainmenu::kAlienListy.end()});
    mainKolaTrans.clear();

    plat::newImage(g.scena, mainmenu::kPozadi, sirka, vyska);
    mainVytvorKolaAPas();
    mainVytvorTlacitka();
    mainVytvorBanner();

    mainBannerTimer = mainLife.timer(mainmenu::kBannerPerioda, bannerChange, 0);

    mainRegistrujTlacitka();

    mainSpustKola();
    mainVytvorTabulku();
    mainVytvorAlieny();
    mainSpustPas();

    mainSpustPasZvuk();

    mainUfoTimer = mainLife.timer(mainmenu::kUfoPerioda, mainSpustUfo, 0);

    mainNactiSoubory();
    mainVypisPamet();
    mainPrivitani();
}

void uklidMain() {
    vypniMluvenyZvuk();
    vypniEfektZvuk();

    // The channel is stopped before the sound it plays is released, and the emptied handle keeps
    // mainOpakujPas from starting it again.
    if (mainPasZvuk) {
        if (mainPasKanal > 0) plat::stopChannel(mainPasKanal);
        plat::releaseSound(mainPasZvuk);
        mainPasZvuk.reset();
    }
    // Ended before the objects go, so no callback of the menu can work on a half-emptied screen.
    mainLife.end();

    if (mainSprity) mainSprity->dispose();
    mainSprity.reset();

    mainUfoTimer.reset();
    mainBannerTimer.reset();

    for (size_t i = mainKolaTrans.size(); i-- > 0;) plat::transitionCancel(mainKolaTrans[i]);
    mainKolaTrans.clear();
    mainPasTrans.reset();
    mainBannerTrans.reset();
    mainUklidTransUfo();

    mainAlienPozice.reset();

    vyprazdni(g.mainKola);
    vyprazdni(g.mainTlacitka);
    vyprazdni(g.alieny);
    vyprazdni(g.mainBanner);
    vyprazdni(g.scena);
    // Drops the last references to the removed objects and puts bannerIndex back to 1 for the next
    // opening.
    mainObjekty = {};
}

bool mainStartTouch(plat::TouchEvent& e) { return mainTlacitkoTouch(e, mainSpustHru); }
bool mainInfoTouch(plat::TouchEvent& e) { return mainTlacitkoTouch(e, mainSpustInfo); }
bool mainRekordyTouch(plat::TouchEvent& e) { return mainTlacitkoTouch(e, mainSpustRekordy); }
bool mainSettTouch(plat::TouchEvent& e) { return mainTlacitkoTouch(e, mainSpustSett); }

void mainSpustHru() { mainOdejdi(Cil::Hra); }
void mainSpustInfo() { mainOdejdi(Cil::Info); }
void mainSpustRekordy() { mainOdejdi(Cil::Rekordy); }
void mainSpustSett() { mainOdejdi(Cil::Sett); }

}  // namespace wordnauts
