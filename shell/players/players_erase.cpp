// The confirmation that erases a player's profile.
#include "shell/players/players.h"
#include "shell/players/players_layout.h"
#include "shell/players/players_life.h"
#include "shell/rekordy.h"
#include "shell/tlacitko.h"

namespace wordnauts {

void playersSpustErase(int slot) {
    using namespace players;
    auto backdrop = plat::newImage(g.playersDialog, kEraseBack.file, kEraseBack.w, kEraseBack.h);
    // Takes every touch, so nothing below reacts while the question is open.
    backdrop->setTouchListener(
        [](plat::TouchEvent& e) { return oznaceniTouch(e, playersOznaceni(), {}); });
    noveTlacitko(g.playersDialog, kYes1, kYes2, kYes, 1, playersEraseAnoTouch)->tag = slot;
    noveTlacitko(g.playersDialog, kNo1, kNo2, kNo, 1, playersEraseNeTouch);
}

void playersUklidErase() { vyprazdni(g.playersDialog); }

bool playersEraseTouch(plat::TouchEvent& e) {
    const int slot = e.target ? e.target->tag : 0;
    return tlacitkoTouch(e, playersOznaceni(), "button.mp3", [slot] { playersSpustErase(slot); });
}

bool playersEraseAnoTouch(plat::TouchEvent& e) {
    const int slot = e.target ? e.target->tag : 0;
    return tlacitkoTouch(e, playersOznaceni(), "button.mp3", [slot] {
        vynulujHrace(slot);
        playersVymazVyber();
        playersUklidErase();
    });
}

bool playersEraseNeTouch(plat::TouchEvent& e) {
    return tlacitkoTouch(e, playersOznaceni(), "button.mp3", [] { playersUklidErase(); });
}

}  // namespace wordnauts
