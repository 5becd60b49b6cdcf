// The machine's ten parts that animate with their sounds at random moments and when tapped,
// and the repeat controls (the repeat button and the talking face).
#include "games/hra3/hra3.h"
#include "shell/sound.h"
#include "shell/state.h"

namespace wordnauts {

using namespace hra3hodnoty;

namespace {

constexpr int kPrvniCast = 2, kPosledniCast = 11;

// Gives a wait of 7001 to 10000 ms.
double dalsiAnimace() { return kAnimZakladMs + plat::randomInt(1, kAnimNahodaMs); }

// Cancels the pending timer before setting a new one, so a tap pushes the next random animation
// back instead of adding a second chain of them.
void naplanujAnimaci() {
    plat::timerCancel(hra3.animTimer);
    hra3.animTimer = hra3Game.life().timer(dalsiAnimace(), hra3SpustAnimaci);
}

void opakujHned() {
    plat::timerCancel(hra3.opakTimer);
    hra3OpakSlovo();
}

}  // namespace

void hra3VytvorAnimace() {
    hra3PostavStroj();
    for (const auto& cast : hra3.casti) cast->setTouchListener(hra3Game.life().guard(hra3AnimTouch));
    // The start index is 1 + 10 = 11, counted from 0: it skips hra3.carky and the ten parts and
    // lands on the first tap area.
    for (size_t i = 1 + hra3.casti.size(); i < g.mainBanner->numChildren(); ++i)
        g.mainBanner->child(i)->setTouchListener(hra3Game.life().guard(hra3AnimAltTouch));
    hra3.animTimer = hra3Game.life().timer(dalsiAnimace(), hra3SpustAnimaci);
}

void hra3HrajCast(int ind) {
    // Also drops the 0 that hra3AnimTouch passes when the event has no target.
    if (ind < kPrvniCast || ind > kPosledniCast) return;
    spustEfekt(hra3.zvuky[size_t(ind - 1)] + ".mp3");
    auto& cast = hra3.casti.at(size_t(ind - kPrvniCast));
    cast->prepare(cast->name);
    cast->play();
}

void hra3SpustAnimaci() {
    const int ind = plat::randomInt(kPrvniCast, kPosledniCast);
    naplanujAnimaci();
    hra3HrajCast(ind);
}

bool hra3AnimTouch(plat::TouchEvent& e) {
    // The tag is read here and copied into the action, which then no longer needs the event.
    const int ind = e.target ? e.target->tag : 0;
    return holdFocusTouch(e, [ind] {
        naplanujAnimaci();
        hra3HrajCast(ind);
    });
}

bool hra3AnimAltTouch(plat::TouchEvent& e) { return hra3AnimTouch(e); }

bool hra3OpakTouch(plat::TouchEvent& e) {
    return heldButtonTouch(e, hra3.znacky, nullptr, opakujHned);
}

bool hra3OblicejTouch(plat::TouchEvent& e) {
    return oznaceniTouch(e, hra3.znacky, opakujHned);
}

}  // namespace wordnauts
