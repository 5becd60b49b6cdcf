// The main menu: turning wheels, the belt with its aliens, the banner and four buttons.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "shell/screen.h"
#include "shell/state.h"

namespace wordnauts {

// ---- the menu's own state ----
extern plat::FactoryRef mainSprity;
extern std::vector<plat::TransitionRef> mainKolaTrans;  // wheel i's current turn at i - 1
extern plat::TransitionRef mainPasTrans;
extern std::array<plat::TransitionRef, 6> mainAlienTrans;
extern plat::TransitionRef mainBannerTrans;
extern std::optional<std::array<Pozice, 6>> mainAlienPozice;
extern plat::TimerRef mainBannerTimer, mainUfoTimer;
extern plat::SoundRef mainPasZvuk;
extern int mainPasKanal;
extern std::vector<std::string> bannerOdkazy;
extern ScreenLife& mainLife;  // callbacks of a closed menu do nothing

// The objects of an open menu; empty while it is closed.
struct MainObjekty {
    plat::ObjPtr pas;
    std::array<plat::SpritePtr, 6> alieny;
    std::shared_ptr<plat::FrameAnim> banner;
    int bannerIndex = 1;
};
extern MainObjekty mainObjekty;

// ---- touch listeners ----
bool mainStartTouch(plat::TouchEvent& e);
bool mainInfoTouch(plat::TouchEvent& e);
bool mainRekordyTouch(plat::TouchEvent& e);
bool mainSettTouch(plat::TouchEvent& e);
bool mainAlienTouch(plat::TouchEvent& e);
bool mainPasTouch(plat::TouchEvent& e);
bool bannerTouch(plat::TouchEvent& e);

// ---- timer and completion callbacks ----
void bannerChange();
void mainSpustUfo();
void mainRotaceEnd(const plat::ObjPtr& wheel);
void mainNulujPas(const plat::ObjPtr& belt);
void mainAlienComplete(const plat::ObjPtr& alien);
void mainAlienComplete6(const plat::ObjPtr& alien);
void mainOpakujPas(const plat::AudioEvent& e);

// ---- steps ----
void mainSpustKola();
void mainSpustPas();
void mainVytvorTabulku();
void mainVytvorAlieny();
void mainSpustAlieny();   // steps of aliens 1 to 5
void mainSpustAlieny2();  // steps of all six
void mainUklidTransUfo();
void mainHybejVyber(double distance);
void mainVytvorBanner();

// ---- leaving for the next screen ----
void mainSpustHru();
void mainSpustInfo();
void mainSpustRekordy();
void mainSpustSett();

void mainVypisPamet();  // texture memory in use, to the console

}  // namespace wordnauts
