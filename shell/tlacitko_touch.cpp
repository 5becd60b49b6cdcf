/*
 * Turns began, ended and cancelled touches into presses, keeping the state between calls only in
 * the caller's Oznaceni.
 */
#include "shell/tlacitko_touch.h"

#include "shell/sound.h"

namespace wordnauts {

bool oznaceniTouch(plat::TouchEvent& e, Oznaceni& oznaceni, const std::function<void()>& action) {
    if (e.phase == plat::Phase::Began) {
        oznaceni.oznac(e.target);
    } else if ((e.phase == plat::Phase::Ended || e.phase == plat::Phase::Cancelled) &&
               oznaceni.zrus(e.target)) {
        // The mark is cleared before action runs, so a repeated "ended" without a new "began" does
        // not run it twice.
        if (e.phase == plat::Phase::Ended && action) action();
    }
    return true;
}

bool tlacitkoTouch(plat::TouchEvent& e, Oznaceni& oznaceni, const char* sound,
                   const std::function<void()>& action) {
    // Null when the target is no FrameAnim: then only the frame changes are skipped, while mark,
    // sound and action still work.
    auto button = std::dynamic_pointer_cast<plat::FrameAnim>(e.target);
    if (e.phase == plat::Phase::Began) {
        oznaceni.oznac(e.target);
        if (button) button->showFrame(2);
    } else if ((e.phase == plat::Phase::Ended || e.phase == plat::Phase::Cancelled) &&
               oznaceni.zrus(e.target)) {
        if (button) button->showFrame(1);
        if (e.phase == plat::Phase::Ended) {
            if (sound) spustVolnyZvuk(sound);
            if (action) action();
        }
    }
    return true;
}

}  // namespace wordnauts
