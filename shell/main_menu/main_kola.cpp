// The wheels that turn without end and the belt that steps to the left.
#include "shell/main_menu/main_layout.h"
#include "shell/main_menu/main_menu.h"
#include "shell/prechody.h"

namespace wordnauts {

namespace {

// One full turn, to +360 or -360 by the direction in the table; wheel 2 goes to -360 in 3000 ms.
// The tag picks both the table row and the handle's slot.
void mainOtocKolo(const plat::ObjPtr& wheel) {
    const auto& k = mainmenu::kKola[size_t(wheel->tag - 1)];
    plat::TweenParams p;
    p.time = k.cas;
    p.onComplete = mainRotaceEnd;
    mainKolaTrans[size_t(wheel->tag - 1)] =
        mainLife.transitionTo(wheel, naRotaci(360.0 * k.rotace), std::move(p));
}

}  // namespace

void mainSpustKola() {
    // Sized first, because mainOtocKolo writes into it by index.
    mainKolaTrans.assign(mainmenu::kKola.size(), nullptr);
    for (size_t i = 0; i < mainmenu::kKola.size(); ++i) {
        auto wheel = g.mainKola->child(i);
        wheel->rotation = 0;
        mainOtocKolo(wheel);
    }
}

// The target angle is absolute, so without going back to 0, which looks the same as a full turn,
// the next turn would have no way to go.
void mainRotaceEnd(const plat::ObjPtr& wheel) {
    wheel->rotation = 0;
    mainOtocKolo(wheel);
}

// The step matches that of the aliens, 27 units in 1000 ms; changing one alone would make them
// slide on the belt.
void mainSpustPas() {
    const auto& belt = mainObjekty.pas;
    if (!belt) return;
    plat::TweenParams p;
    p.time = mainmenu::kPas.cas;
    p.onComplete = mainNulujPas;
    mainPasTrans = mainLife.transitionTo(belt, naX(belt->x - mainmenu::kPas.krok), std::move(p));
}

// Undoes the step, from -126 back to -99, so the belt never drifts away. The jump stays unseen
// only if the picture repeats every 27 units.
void mainNulujPas(const plat::ObjPtr& belt) {
    belt->x += mainmenu::kPas.krok;
    mainSpustPas();
}

// Loops the belt's sound until it is cut short or released. The new channel is stored so that
// uklidMain stops the right one.
void mainOpakujPas(const plat::AudioEvent& e) {
    if (!e.completed || !mainPasZvuk) return;
    mainPasKanal = plat::findFreeChannel();
    plat::playSound(mainPasZvuk, mainPasKanal, mainLife.sound(mainOpakujPas));
}

}  // namespace wordnauts
