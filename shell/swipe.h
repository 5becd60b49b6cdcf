// The swipe-or-tap of a carousel: the row follows the finger sideways while it is down and is
// judged on release. Beyond the turn distance the row turns by one (finger to the right: the
// previous item, to the left: the next); within the tap distance the release is a tap; anything
// between, and a cancelled touch, settles the row back on its rest places.
#pragma once

#include <functional>
#include <memory>

#include "platform/platform.h"

namespace wordnauts {

struct SwipeRules {
    double turnBeyond = 40;  // a release further than this either way turns the row
    double tapBelow = 0;     // a release nearer than this is a tap; 0: no taps
    std::function<void(double)> follow;  // "moved": the distance from where the finger went down
    std::function<void()> previous, next, settle;
    std::function<void()> tap;  // unset: a tap settles the row like a short swipe
};

// One carousel's drag: where the finger went down and how far it has gone since.
class Swipe {
public:
    // Runs one phase of a touch on the carousel's target. Only a touch that began on the
    // target moves or judges the row. The target takes the touch focus on "began" and gives
    // it back on release, so a finger that strays onto something else, or is lifted off the
    // carousel, still moves and judges the row. Returns true, so the touch goes no further.
    bool touch(const plat::TouchEvent& e, const SwipeRules& rules);
    bool held() const { return held_; }  // a touch that began on the target is down
    double delta() const { return delta_; }
    void reset();  // forgets a touch under way and lets its focus go

private:
    void release();
    bool held_ = false;
    double startX_ = 0, delta_ = 0;
    std::weak_ptr<plat::DisplayObject> target_;
};

}  // namespace wordnauts
