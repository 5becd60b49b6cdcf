// Places and pictures the screens lay out as data, and their two-frame buttons.
#pragma once

#include <memory>

#include "platform/display.h"

namespace wordnauts {

struct Misto {
    double x, y;
};

struct Obrazek {
    const char* file;
    double w, h;
    plat::FramePicture snimek() const { return {file, w, h}; }
};

// A button in parent showing f1; f2 is the frame its touch listener shows while pressed.
std::shared_ptr<plat::FrameAnim> noveTlacitko(const plat::GroupPtr& parent, const Obrazek& f1,
                                              const Obrazek& f2, Misto misto, double meritko,
                                              plat::TouchListener touch);

}  // namespace wordnauts
