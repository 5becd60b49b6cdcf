// The two-frame button pattern for screens whose buttons have handlers of their own name: a
// button marks itself on "began" and shows frame 2; "ended" or "cancelled" while marked shows
// frame 1 and clears the mark; only "ended" plays the button's sound and acts. The button
// takes no touch focus, so a finger lifted elsewhere does nothing and frame 2 stays.
#pragma once

#include <functional>
#include <memory>
#include <set>

#include "platform/display.h"

namespace wordnauts {

// The marks of a screen's buttons (and of anything else that marks itself on "began").
class Oznaceni {
public:
    void oznac(const plat::ObjPtr& obj) { marked_.insert(obj); }
    // Clears the mark; false when obj was not marked.
    bool zrus(const plat::ObjPtr& obj) { return marked_.erase(obj) > 0; }
    bool oznaceno(const plat::ObjPtr& obj) const { return marked_.count(obj) > 0; }
    void vymaz() { marked_.clear(); }

private:
    std::set<std::weak_ptr<plat::DisplayObject>, std::owner_less<>> marked_;
};

// Runs the pattern for e.target; sound may be null for a silent button. Returns true.
bool tlacitkoTouch(plat::TouchEvent& e, Oznaceni& oznaceni, const char* sound,
                   const std::function<void()>& action);
// The mark alone, for targets without frames: action on "ended" after a marked "began".
bool oznaceniTouch(plat::TouchEvent& e, Oznaceni& oznaceni, const std::function<void()>& action);

}  // namespace wordnauts
