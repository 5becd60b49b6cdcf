// The confirmation that erases a player's profile.
#include "shell/players/players.h"
#include "shell/players/players_layout.h"
#include "shell/players/players_life.h"
#include "shell/rekordy.h"
#include "shell/button.h"

namespace wordnauts {

void playersSpustErase(int slot) {
    using namespace players;
    auto backdrop = plat::newImage(g.playersDialog, kEraseBack.file, kEraseBack.w, kEraseBack.h);
    // Takes every touch, so nothing below reacts while the question is open.
    backdrop->setTouchListener(
        [](plat::TouchEvent& e) { return oznaceniTouch(e, playersOznaceni(), {}); });
    // The tag carries the slot to playersEraseAnoTouch, so the question needs no shared state of
    // its own.
    newButton(g.playersDialog, {kYes1.snimek(), kYes2.snimek(), kYes}, playersEraseAnoTouch)->tag = slot;
    newButton(g.playersDialog, {kNo1.snimek(), kNo2.snimek(), kNo}, playersEraseNeTouch);
}

// Emptying the group removes the backdrop with the buttons, which lets touches reach the carousel
// again.
void playersUklidErase() { vyprazdni(g.playersDialog); }

bool playersEraseTouch(plat::TouchEvent& e) {
    // The slot is read from the button's tag now and copied into the action, which runs without
    // the event.
    const int slot = e.target ? e.target->tag : 0;
    return tlacitkoTouch(e, playersOznaceni(), "button.mp3", [slot] { playersSpustErase(slot); });
}

bool playersEraseAnoTouch(plat::TouchEvent& e) {
    const int slot = e.target ? e.target->tag : 0;
    return tlacitkoTouch(e, playersOznaceni(), "button.mp3", [slot] {
        // The record is reset before the rebuild, because the new cards read it again through
        // vyberHrace.
        vynulujHrace(slot);
        playersVymazVyber();
        playersUklidErase();
    });
}

bool playersEraseNeTouch(plat::TouchEvent& e) {
    return tlacitkoTouch(e, playersOznaceni(), "button.mp3", [] { playersUklidErase(); });
}

}  // namespace wordnauts
