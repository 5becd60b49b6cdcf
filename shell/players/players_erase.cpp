// The confirmation that erases a player's profile.
#include "shell/players/players.h"
#include "shell/players/players_layout.h"
#include "shell/players/players_life.h"
#include "shell/rekordy.h"

namespace wordnauts {

namespace {

std::shared_ptr<plat::FrameAnim> tlacitko(const players::Obrazek& f1, const players::Obrazek& f2,
                                          players::Misto misto, plat::TouchListener touch) {
    auto button = plat::newFrameAnim(g.playersDialog, {f1.snimek(), f2.snimek()});
    button->showFrame(1);
    button->x = misto.x;
    button->y = misto.y;
    button->setTouchListener(std::move(touch));
    return button;
}

}  // namespace

void playersSpustErase(int slot) {
    using namespace players;
    auto backdrop = plat::newImage(g.playersDialog, kEraseBack.file, kEraseBack.w, kEraseBack.h);
    // Takes every touch, so nothing below reacts while the question is open.
    backdrop->setTouchListener(
        [](plat::TouchEvent& e) { return oznaceniTouch(e, playersOznaceni(), {}); });
    tlacitko(kYes1, kYes2, kYes, playersEraseAnoTouch)->tag = slot;
    tlacitko(kNo1, kNo2, kNo, playersEraseNeTouch);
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
