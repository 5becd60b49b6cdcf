// The six aliens riding the belt from right to left, the drag that pushes them along, the
// random animation and the taps.
#include <string>
#include <vector>

#include "shell/main_menu/main_layout.h"
#include "shell/main_menu/main_menu.h"
#include "shell/prechody.h"
#include "shell/sound.h"

namespace wordnauts {

namespace {

// Set by a Began on the belt and cleared by its end; moves and releases that come without it are
// ignored.
bool pasOznacen = false;
double dragStartX = 0, dragDelta = 0;  // the belt drag: where the finger last pushed, how far
// One press mark per alien, at tag - 1, so a release counts only on the alien where the finger
// went down.
std::array<bool, 6> alienOznacen{};

bool vOkne(double x) { return x > mainmenu::kOknoOd && x < mainmenu::kOknoDo; }

// Starts one step of 27 units to the left in 1000 ms, reckoned from the alien's present x, so it
// can go on from wherever a drag or a jump left it. The completion callback starts the next step,
// which keeps the alien moving. The handle goes to slot tag - 1, where mainUklidTransUfo finds it
// to cancel. Alien 6 gets its own callback because it decides when the others go round.
void mainKrokAliena(const plat::SpritePtr& alien) {
    if (!alien) return;
    const size_t i = size_t(alien->tag - 1);
    plat::TweenParams p;
    p.time = mainmenu::kAlienCas;
    p.onComplete = alien->tag == 6 ? mainAlienComplete6 : mainAlienComplete;
    mainAlienTrans[i] = mainLife.transitionTo(alien, naX(alien->x - mainmenu::kAlienKrok), std::move(p));
}

// Aliens 1 to 5 go back beyond the right edge, each at its start x plus 900; y stays.
void mainVratPrvnichPet() {
    // uklidMain drops the table, and without it there are no start places to go back to.
    if (!mainAlienPozice) return;
    for (size_t i = 0; i < 5; ++i)
        if (auto& a = mainObjekty.alieny[i]) a->x = (*mainAlienPozice)[i].sX + mainmenu::kNavrat;
}

// The name holds the set name given in mainVytvorAlieny, so each alien plays its own animation.
void mainPrehrajAliena(const plat::SpritePtr& alien) {
    alien->prepare(alien->name);
    alien->play();
}

}  // namespace

// Must run before mainVytvorAlieny, which reads the table without checking that it is filled.
void mainVytvorTabulku() {
    mainAlienPozice = mainmenu::kAlienPozice;
}

// The order of the sheet sets decides the numbering: set i becomes the alien with tag i + 1. A
// sprite that can't be made leaves its slot null, and the code that walks the slots checks for
// that.
void mainVytvorAlieny() {
    pasOznacen = false;
    alienOznacen = {};
    const auto sets = mainSprity ? mainSprity->setNames() : std::vector<std::string>{};
    for (size_t i = 0; i < sets.size() && i < mainObjekty.alieny.size(); ++i) {
        auto alien = mainSprity->newSpriteGroup(g.alieny, sets[i]);
        if (!alien) continue;
        alien->name = sets[i];
        alien->tag = int(i + 1);
        alien->prepare(sets[i]);
        alien->x = (*mainAlienPozice)[i].sX;
        alien->y = (*mainAlienPozice)[i].sY;
        alien->xScale = alien->yScale = main_konst;
        alien->setTouchListener(mainAlienTouch);
        mainObjekty.alieny[i] = alien;
    }
    if (sets.size() < mainObjekty.alieny.size())
        plat::print("main menu: " + std::to_string(sets.size()) + " of 6 alien sheets loaded");
    mainSpustAlieny2();
}

// Alien 6 is left out because mainAlienComplete6 starts its step itself; a second one would
// overwrite the first's handle and both would pull at it.
void mainSpustAlieny() {
    for (size_t i = 0; i < 5; ++i) mainKrokAliena(mainObjekty.alieny[i]);
}

void mainSpustAlieny2() {
    for (const auto& alien : mainObjekty.alieny) mainKrokAliena(alien);
}

void mainUklidTransUfo() {
    for (auto& t : mainAlienTrans) {
        plat::transitionCancel(t);
        t.reset();
    }
}

void mainAlienComplete(const plat::ObjPtr& alien) {
    mainKrokAliena(std::static_pointer_cast<plat::SpriteGroup>(alien));
}

// Alien 6 lands in the 300 to 330 window because a step of 27 is shorter than the window: from
// 2337, 75 steps bring it to 312. Aliens 1 to 5 are then far enough left to be sent round again,
// alien 1 to 260 + 900 = 1160.
void mainAlienComplete6(const plat::ObjPtr& alien) {
    if (vOkne(alien->x)) {
        mainUklidTransUfo();  // before the jump, so no running step carries them back
        mainVratPrvnichPet();
        mainSpustAlieny();
    } else if (alien->x < mainmenu::kOdesel) {
        // 465 is also the gap at the start, 2337 - 1872, so the spacing of the row is kept.
        if (const auto& fifth = mainObjekty.alieny[4]) alien->x = fifth->x + mainmenu::kZaPatym;
    }
    // Runs in every case, since alien 6 has no other source for its next step here.
    mainKrokAliena(std::static_pointer_cast<plat::SpriteGroup>(alien));
}

// The belt can only be pushed to the left. dragStartX moves on only with a push, so a finger that
// goes back must pass its leftmost point before it pushes again: down at 500, a move to 480 pushes
// by -20, 490 does nothing, and 470 pushes by -10.
bool mainPasTouch(plat::TouchEvent& e) {
    switch (e.phase) {
        case plat::Phase::Began:
            pasOznacen = true;
            dragStartX = e.x;
            dragDelta = 0;
            mainUklidTransUfo();
            break;
        case plat::Phase::Moved:
            if (!pasOznacen) break;
            dragDelta = e.x - dragStartX;
            if (dragDelta < 0) {
                mainHybejVyber(dragDelta);
                dragStartX = e.x;
            }
            break;
        case plat::Phase::Ended:
        case plat::Phase::Cancelled:
            if (!pasOznacen) break;
            pasOznacen = false;
            // Restarts the steps that Began cancelled. Without the check of pasOznacen above, a
            // stray release would start a second set over the running one.
            mainSpustAlieny2();
            break;
    }
    return true;
}

// The steps are cancelled during a drag, so mainAlienComplete6 can't see alien 6 cross the window;
// the same check is made here after each push.
void mainHybejVyber(double distance) {
    for (const auto& alien : mainObjekty.alieny)
        if (alien) alien->x += distance;
    const auto& sixth = mainObjekty.alieny[5];
    if (sixth && vOkne(sixth->x)) mainVratPrvnichPet();
}

void mainSpustUfo() {
    std::vector<plat::SpritePtr> naObrazovce;
    const double right = plat::stageContentWidth();
    for (const auto& alien : mainObjekty.alieny)
        if (alien && alien->x > 0 && alien->x < right) naObrazovce.push_back(alien);
    // With nobody on screen the range of the random index would run from 0 to -1.
    if (naObrazovce.empty()) return;
    mainPrehrajAliena(naObrazovce[size_t(plat::randomInt(0, int(naObrazovce.size()) - 1))]);
}

// The sound is drawn at random from the six, whichever alien is tapped. A cancelled touch clears
// the mark but plays nothing.
bool mainAlienTouch(plat::TouchEvent& e) {
    auto alien = std::dynamic_pointer_cast<plat::SpriteGroup>(e.target);
    if (!alien || alien->tag < 1 || alien->tag > 6) return true;
    bool& oznacen = alienOznacen[size_t(alien->tag - 1)];
    if (e.phase == plat::Phase::Began) {
        oznacen = true;
    } else if ((e.phase == plat::Phase::Ended || e.phase == plat::Phase::Cancelled) && oznacen) {
        oznacen = false;
        if (e.phase == plat::Phase::Ended) {
            spustEfekt("mainAlien" + std::to_string(plat::randomInt(1, mainmenu::kAlienZvuku)) +
                       ".mp3");
            mainPrehrajAliena(alien);
        }
    }
    return true;
}

}  // namespace wordnauts
