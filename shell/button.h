// The one two-frame button of every screen and game: frame 1 normal, frame 2 pressed, each
// frame its own size. "began" marks the button and shows frame 2; "ended" or "cancelled"
// while marked shows frame 1 and clears the mark; only "ended" plays the click and acts. A
// menu button takes no touch focus, so a finger lifted elsewhere does nothing and frame 2
// stays. The back buttons and a game's repeat button hold the touch instead (heldButtonTouch):
// wherever the finger is lifted they show frame 1 again, and act only when it is lifted on them.
#pragma once

#include <functional>
#include <memory>
#include <set>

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

// A button's pictures and where it stands (its top-left corner), scaled on both axes.
struct ButtonLook {
    plat::FramePicture normal, pressed;
    Misto at{0, 0};
    double scale = 1;
};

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

// The pattern for e.target, with the marks of the screen; sound may be null for a silent
// button. Returns true.
bool tlacitkoTouch(plat::TouchEvent& e, Oznaceni& oznaceni, const char* sound,
                   const std::function<void()>& action);
// The same pattern holding the platform's touch focus from "began" to the end of the touch:
// frame 1 again however and wherever the touch ends; the click and the action only on an
// "ended" over the button's own drawn box.
bool heldButtonTouch(plat::TouchEvent& e, Oznaceni& oznaceni, const char* sound,
                     const std::function<void()>& action);
// The mark alone, for targets without frames: action on "ended" after a marked "began".
bool oznaceniTouch(plat::TouchEvent& e, Oznaceni& oznaceni, const std::function<void()>& action);

// A held button lets its touch go without acting: its mark cleared, the focus given up if it
// held it, frame 1 shown (a press ended off it, or its controls switched off under a finger).
void letGo(const plat::ObjPtr& button, Oznaceni& oznaceni);

// A target that takes the platform's touch focus from "began" to the end of the touch and acts
// on a release with the focus (game cards, doors, figures that answer a tap). Returns true.
bool holdFocusTouch(plat::TouchEvent& e, const std::function<void()>& onRelease);

struct ButtonOptions {
    const char* click = "button.mp3";  // null: silent
    // While it holds, the button lets every touch through and does nothing.
    std::function<bool()> locked;
    // The button holds the touch from "began" to its end (heldButtonTouch).
    bool holdsTouch = false;
};

// A button in parent whose touch listener is the screen's own handler (which runs the
// pattern with tlacitkoTouch).
std::shared_ptr<plat::FrameAnim> newButton(const plat::GroupPtr& parent, const ButtonLook& look,
                                           plat::TouchListener handler);
// A button with a mark of its own that runs action after the click.
std::shared_ptr<plat::FrameAnim> newButton(const plat::GroupPtr& parent, const ButtonLook& look,
                                           std::function<void()> action, ButtonOptions options = {});

// The back button "settBack1.png"/"settBack2.png" (112 x 104) at (911, 0), not scaled; it
// holds the touch. A handler given to it runs the pattern with heldButtonTouch.
ButtonLook backButtonLook();
std::shared_ptr<plat::FrameAnim> newBackButton(const plat::GroupPtr& parent,
                                               std::function<void()> action,
                                               std::function<bool()> locked = {});
std::shared_ptr<plat::FrameAnim> newBackButton(const plat::GroupPtr& parent,
                                               plat::TouchListener handler);

}  // namespace wordnauts
