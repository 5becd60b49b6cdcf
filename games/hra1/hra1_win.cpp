// The bingo and the win scene with its seven aliens.
#include "games/frame/ramec.h"
#include "games/hra1/hra1.h"
#include "games/hra1/hra1_hodnoty.h"
#include "shell/bursts.h"
#include "shell/screens.h"
#include "shell/slova.h"
#include "shell/sound.h"
#include "shell/state.h"

namespace wordnauts {

using namespace hra1hodnoty;

namespace {

constexpr int kRadekZaklad = 10, kSloupecZaklad = 20;
constexpr int kCastiOpakovace = 4;

// Lays the stripe over the winning line, taking the code from zjistiBingo. 12 is row 2, one kKrokY
// below the first row's place; 23 is column 3, two kKrokX to the right of the first column's.
void vlozPruh(int cara) {
    const bool radek = cara < kSloupecZaklad;
    const Pruh& p = radek ? kPruhRadek : kPruhSloupec;
    auto obr = plat::newImage(hra1Ovladani, p.obrazek, p.w, p.h);
    obr->xScale = obr->yScale = hra_konst;
    if (radek) {
        obr->x = kPruhRadekX;
        obr->y = kPruhRadekY + (cara - kRadekZaklad - 1) * kKrokY;
    } else {
        obr->x = kPruhSloupecX + (cara - kSloupecZaklad - 1) * kKrokX;
        obr->y = kPruhSloupecY;
    }
}

}  // namespace

// Touches are still off from the right answer, so nothing is judged during the wait. The score is
// recorded here because the win clean-up drops the text that shows it.
void hra1Bingo(int cara) {
    vlozPruh(cara);
    winParticles();
    zapisSkore(hra1Game.frame(), hra1.body.skore());
    spustMluveni("bingo" + std::to_string(vyberVerziZvuku()) + ".mp3");
    spustEfekt("hra1Bingo.mp3");
    hra1Game.life().timer(kCekaniNaWinMs, hra1UklidWin);
}

// Takes down the board but not the run: the life, the factories and the comets carry on into the
// win scene. The jiggle is stopped before its card goes.
void hra1UklidWin() {
    vypniHudbu();
    vypniMluvenyZvuk();
    vypniEfektZvuk();
    plat::timerCancel(hra1.hybaniTimer);
    plat::transitionCancel(hra1.hybaniPrechod);
    hra1.hybaniTimer.reset();
    hra1.hybaniPrechod.reset();
    hra1.hybaniKrok = 0;
    hra1.hybanaKarta = 0;
    plat::transitionCancel(hra1.aktTrans);
    hra1.aktTrans.reset();
    // Removes the repeat figure's parts from the end of the group, where they were added last. The
    // comets before them stay, and their timer is not cancelled here.
    for (int i = 0; i < kCastiOpakovace && hra1Komety->numChildren() > 0; ++i)
        hra1Komety->remove(hra1Komety->child(hra1Komety->numChildren() - 1));
    hra1.opakTelo.reset();
    hra1.opakJiskry.reset();
    hra1.opakButton.reset();
    hra1.skoreText.reset();
    hra1.hvezdy.reset();
    vyprazdni(hra1Ovladani);
    vyprazdni(hra1Karty);
    vyprazdni(g.alieny);
    // With the list empty, karta returns null and hra1SpustSlovo returns at once, so a late call
    // finds no card to work on.
    hra1.karty.clear();
    hra1VytvorWin();
}

void hra1VytvorWin() {
    // The old background is fetched before the new one goes in and removed after it, so the scene
    // is not without a picture in between.
    auto stare = g.scena->child(0);
    plat::newImage(g.scena, "hra1WinBack.jpg", sirka, vyska);
    if (stare) g.scena->remove(stare);
    // The earlier button went when hra1Ovladani was emptied, so the win scene needs its own.
    hra1Game.backButton(hra1Ovladani);
    hra1WinVytvorAlieny();
    spustEfekt("bingo_win.mp3", hra1Game.life().sound(hra1WinEnd), true);
}

// Unlike the aliens won on the board, these get no touch listener; the timer sets them moving
// again.
void hra1WinVytvorAlieny() {
    for (const auto& w : kWinAlieni) {
        auto a = hra1AlienSprity->newSpriteGroup(g.alieny, w.sada);
        a->xScale = a->yScale = hra_konst;
        a->prepare(w.sada);
        a->x = w.x;
        a->y = w.y;
        a->name = w.sada;
        a->play();
    }
    hra1.winTimer = hra1Game.life().timer(kWinHybaniMs, hra1WinHybejUfo);
}

void hra1WinHybejUfo() {
    for (const auto& o : g.alieny->children())
        if (auto a = std::dynamic_pointer_cast<plat::SpriteGroup>(o)) a->play();
}

void hra1WinEnd(const plat::AudioEvent& e) {
    // Only a fanfare that played to its end leads out of the game.
    if (!e.completed) return;
    // cleanUp does not dispose of the factories, so it is done here, ahead of the wait. The timer
    // belongs to the run: leaving by the back path in the meantime keeps it from making a second
    // exit.
    hra1Game.releaseFactories();
    hra1Game.life().timer(kOdchodMs, [] {
        uklidHru1();
        GameSkeleton::exitToSelection();
    });
}

}  // namespace wordnauts
