/*
 * Brings game 2 in and out behind a preloader picture. The start shows the picture, waits, then
 * creates the factories, fills the word pool and swaps the picture for the scene; the end of the
 * introduction leads to the first word. Leaving runs the other way: the scene is cleared, the
 * picture returns, and timers then reclaim the memory and open the game selection. While the
 * picture stands alone the back key is held, so neither passage can be interrupted by it.
 */
#include "games/hra2/hra2.h"

#include "games/frame/ramec.h"
#include "shell/screens.h"
#include "shell/sound.h"
#include "shell/state.h"

namespace wordnauts {

namespace {

constexpr double kPreloaderMs = 300;
constexpr double kUvolneniMs = 300, kPametMs = 1, kVyberMs = 600;
constexpr size_t kSlov = 10;
constexpr const char* kPreloader = "hra2Preloader.jpg";

void vlozPreloader() { plat::newImage(g.scena, kPreloader, sirka, vyska); }

void uklidStav() {
    plat::print("cancel timer 2");
    plat::timerCancel(hra2.timer);
    plat::timerCancel(hra2.pesTimer);
    plat::transitionCancel(hra2.rust);
    plat::transitionCancel(hra2.vyjezd);
    if (hra2.velkaPlechovka) hra2.velkaPlechovka->removeSelf();
    // A piece still held by the finger lets the touch go: nothing of the game answers the
    // rest of it.
    if (auto f = plat::focus(); f && hra2.dil(f)) plat::setFocus(nullptr);
    // Comes last, because the handles cancelled above and the pieces searched by the focus test
    // all live in this state.
    hra2 = {};
}

}  // namespace

plat::GroupPtr hra2Tovarna, hra2Potrubi, hra2Citace, hra2Plechovky, hra2Horni, hra2Pismena;

// Factory 0 holds the pipe ends, 1 the building, 2 the dog, created in this order.
GameSkeleton& hra2Game = *new GameSkeleton({
    .number = 2,
    .groups = {{&hra2Tovarna, &Skupiny::mainBanner}, {&hra2Potrubi, &Skupiny::mainBanner},
               {&hra2Citace, &Skupiny::mainBanner}, {&hra2Plechovky, &Skupiny::mainBanner},
               {&hra2Horni, &Skupiny::mainBanner}, {&hra2Pismena, &Skupiny::mainBanner}},
    .factories = {{"hra2TrubkaLeft", "hra2TrubkaRight"},
                  {"hra2Vyroba", "hra2BudovaLeft", "hra2BudovaRight", "hra2BudovaSipka"},
                  {"hra6PesJazyk", "hra6PesMrkani", "hra6PesStek"}},
    .ownCleanUp = uklidStav,
    .backPath = hra2Odchod,
});
Hra2Stav& hra2 = *new Hra2Stav;

// Finds the piece whose group this is, or null for an object that is not a piece. The pointer
// leads into dily and holds only until that list changes.
Hra2Dil* Hra2Stav::dil(const plat::ObjPtr& skupina) {
    for (auto& d : dily)
        if (d.skupina == skupina) return &d;
    return nullptr;
}

void nastavStavHry2() {
    hra2Game.reset();
    hra2 = {};
}

void spustHru2() {
    hra2Game.begin();
    hra2 = {};
    vlozPreloader();
    hra2Game.holdBackKey();
    // The timer belongs to the run, so building does not start if the run ends during the wait.
    hra2Game.life().timer(kPreloaderMs, spustHru2_1);
}

void spustHru2_1() { spustHru2_2(); }

void spustHru2_2() {
    hra2Game.createFactories();
    // The factories are created before the pool is tested, so a failed start has to give them
    // back. takePool has already left for the selection by then.
    if (!hra2Game.takePool(kSlov)) {
        hra2Game.releaseFactories();
        return;
    }
    // Removes the preloader, so it must come before the background is put into the same group.
    vyprazdni(g.scena);
    hra2Game.background();
    hra2Game.backButton(hra2Horni);
    // Emptied again just before the builders below fill it, so the score and the word count start
    // fresh.
    hra2 = {};
    hra2.body.nuluj();
    hra2.cisloSlova = 1;
    hra2VytvorStats();
    hra2VytvorAnimace();
    hra2VylosujSlova();
    hra2VytvorPsa();
    hra2Game.introduction(hra2Zacni);
    hra2AddKeyBack();
}

void hra2AddKeyBack() { hra2Game.armBackKey(); }

void hra2Zacni(const plat::AudioEvent& e) { hra2Game.afterIntroduction(e, hra2VyberSlovo); }

void uklidHru2() {
    hra2Game.cleanUp();
    // The clean-up empties scena, so the picture can only be put in afterwards.
    vlozPreloader();
}

void hra2Odchod() {
    uklidHru2();
    // The clean-up also deals with the back key, so the hold is set after it; it lasts until
    // uklidHru2a releases it.
    hra2Game.holdBackKey();
    hra2Game.releaseFactories();
    // The back path's own delays, after the clean-up: the preloader stays while the released
    // pictures are reclaimed.
    plat::timerStart(kUvolneniMs, [](const plat::TimerEvent&) { uklidHru2a(); });
}

// Both timers start together, so the delays do not add up. Counted from hra2Odchod, memory is
// collected after about 300 + 1 = 301 ms and the selection opens after about 300 + 600 = 900 ms.
void uklidHru2a() {
    plat::timerStart(kPametMs, [](const plat::TimerEvent&) { plat::collectGarbage(); });
    plat::timerStart(kVyberMs, [](const plat::TimerEvent&) {
        hra2Game.releaseBackKey();
        GameSkeleton::exitToSelection();
    });
}

}  // namespace wordnauts
