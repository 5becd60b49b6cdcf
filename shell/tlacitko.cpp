/*
 * Builds a two-frame button that starts on frame 1, with one scale for both axes and the touch
 * listener attached; nothing here switches it to frame 2.
 */
#include "shell/tlacitko.h"

namespace wordnauts {

std::shared_ptr<plat::FrameAnim> noveTlacitko(const plat::GroupPtr& parent, const Obrazek& f1,
                                              const Obrazek& f2, Misto misto, double meritko,
                                              plat::TouchListener touch) {
    auto button = plat::newFrameAnim(parent, {f1.snimek(), f2.snimek()});
    button->showFrame(1);
    button->xScale = button->yScale = meritko;
    button->x = misto.x;
    button->y = misto.y;
    button->setTouchListener(std::move(touch));
    return button;
}

}  // namespace wordnauts
