/*
 * Turns the phases of one touch into calls on the carousel's rules: follow while the finger moves,
 * then at most one of previous, next, tap or settle when it ends.
 */
#include "shell/swipe.h"

#include <cmath>

namespace wordnauts {

namespace {
void call(const std::function<void()>& f) {
    if (f) f();
}
}  // namespace

void Swipe::release() {
    // Focus that has meanwhile passed to another object is left alone.
    if (auto t = target_.lock(); t && plat::focus() == t) plat::setFocus(nullptr);
    target_.reset();
}

void Swipe::reset() {
    // Must come first, since the assignment below forgets the target.
    release();
    *this = {};
}

bool Swipe::touch(const plat::TouchEvent& e, const SwipeRules& rules) {
    switch (e.phase) {
        case plat::Phase::Began:
            held_ = true;
            startX_ = e.x;
            delta_ = 0;
            target_ = e.target;
            if (e.target) plat::setFocus(e.target);
            break;
        case plat::Phase::Moved:
            if (!held_) break;
            delta_ = e.x - startX_;
            if (rules.follow) rules.follow(delta_);
            break;
        case plat::Phase::Ended:
            if (!held_) break;
            held_ = false;
            release();
            // Judged by the last move. With turnBeyond 40 and tapBelow 10, 41 calls previous, 40
            // settles and 5 taps.
            if (delta_ > rules.turnBeyond)
                call(rules.previous);
            else if (delta_ < -rules.turnBeyond)
                call(rules.next);
            else if (std::abs(delta_) < rules.tapBelow && rules.tap)
                rules.tap();
            else
                call(rules.settle);
            break;
        case plat::Phase::Cancelled:
            if (!held_) break;
            held_ = false;
            release();
            call(rules.settle);
            break;
    }
    return true;
}

}  // namespace wordnauts
