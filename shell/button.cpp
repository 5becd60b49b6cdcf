/*
 * Turns raw touches into button presses. A handler records the start of a touch at Began, as a
 * mark in an Oznaceni or by holding the focus, and acts at Ended only if that record is still
 * there; Cancelled clears it without acting. The newButton forms build a two-picture button, frame
 * 1 at rest and frame 2 pressed, and attach either a ready handler or one of these wrapped around
 * an action. In every case the button is released before its action runs.
 */
#include "shell/button.h"

#include "shell/sound.h"

namespace wordnauts {

namespace {
constexpr double kBackX = 911, kBackY = 0, kBackW = 112, kBackH = 104;
}  // namespace

// Ends a press without acting on it. The focus is given up only if this button has it, so another
// object's hold is left alone. Targets that are no FrameAnim just have no picture to restore.
void letGo(const plat::ObjPtr& button, Oznaceni& oznaceni) {
    oznaceni.zrus(button);
    if (plat::focus() == button) plat::setFocus(nullptr);
    if (auto b = std::dynamic_pointer_cast<plat::FrameAnim>(button)) b->showFrame(1);
}

// The bare press, with no picture or sound. zrus both removes the mark and tells whether there was
// one, so a touch acts at most once and a release without a marked start does nothing.
bool oznaceniTouch(plat::TouchEvent& e, Oznaceni& oznaceni, const std::function<void()>& action) {
    if (e.phase == plat::Phase::Began) {
        oznaceni.oznac(e.target);
    } else if ((e.phase == plat::Phase::Ended || e.phase == plat::Phase::Cancelled) &&
               oznaceni.zrus(e.target)) {
        if (e.phase == plat::Phase::Ended && action) action();
    }
    return true;
}

bool tlacitkoTouch(plat::TouchEvent& e, Oznaceni& oznaceni, const char* sound,
                   const std::function<void()>& action) {
    auto button = std::dynamic_pointer_cast<plat::FrameAnim>(e.target);
    if (e.phase == plat::Phase::Began) {
        oznaceni.oznac(e.target);
        if (button) button->showFrame(2);
    } else if ((e.phase == plat::Phase::Ended || e.phase == plat::Phase::Cancelled) &&
               oznaceni.zrus(e.target)) {
        // Done before the action, which may clear away the whole screen, as avatarStartTouch does.
        if (button) button->showFrame(1);
        if (e.phase == plat::Phase::Ended) {
            if (sound) spustVolnyZvuk(sound);
            if (action) action();
        }
    }
    return true;
}

// Takes the focus at Began so that the release arrives here even when the finger has slid off. The
// player can thus back out of a press by lifting elsewhere.
bool heldButtonTouch(plat::TouchEvent& e, Oznaceni& oznaceni, const char* sound,
                     const std::function<void()>& action) {
    if (e.phase == plat::Phase::Began) {
        oznaceni.oznac(e.target);
        plat::setFocus(e.target);
        if (auto button = std::dynamic_pointer_cast<plat::FrameAnim>(e.target)) button->showFrame(2);
    } else if ((e.phase == plat::Phase::Ended || e.phase == plat::Phase::Cancelled) &&
               oznaceni.oznaceno(e.target)) {
        letGo(e.target, oznaceni);
        const auto b = e.target->contentBounds();
        // The edges count as inside: with bounds from 911 to 1023, a release at x = 1023 acts and
        // one at 1024 does not.
        const bool over = e.x >= b.xMin && e.x <= b.xMax && e.y >= b.yMin && e.y <= b.yMax;
        if (e.phase == plat::Phase::Ended && over) {
            if (sound) spustVolnyZvuk(sound);
            if (action) action();
        }
    }
    return true;
}

// The focus itself serves as the mark, so no Oznaceni is needed. Where the finger lifts does not
// matter.
bool holdFocusTouch(plat::TouchEvent& e, const std::function<void()>& onRelease) {
    if (e.phase == plat::Phase::Began) {
        plat::setFocus(e.target);
    } else if ((e.phase == plat::Phase::Ended || e.phase == plat::Phase::Cancelled) &&
               plat::focus() == e.target) {
        // Given up before onRelease, which may then set a focus of its own.
        plat::setFocus(nullptr);
        if (e.phase == plat::Phase::Ended && onRelease) onRelease();
    }
    return true;
}

std::shared_ptr<plat::FrameAnim> newButton(const plat::GroupPtr& parent, const ButtonLook& look,
                                           plat::TouchListener handler) {
    auto button = plat::newFrameAnim(parent, {look.normal, look.pressed});
    button->showFrame(1);
    button->xScale = button->yScale = look.scale;
    button->x = look.at.x;
    button->y = look.at.y;
    button->setTouchListener(std::move(handler));
    return button;
}

std::shared_ptr<plat::FrameAnim> newButton(const plat::GroupPtr& parent, const ButtonLook& look,
                                           std::function<void()> action, ButtonOptions options) {
    // Each button gets its own marks, held by its listener. Copies of the lambda share this one
    // object, so Began and Ended see the same marks.
    auto marks = std::make_shared<Oznaceni>();
    return newButton(parent, look,
                     [marks, action = std::move(action), options = std::move(options)](
                         plat::TouchEvent& e) {
                         // Asked at every event, so a lock can come and go while the button
                         // exists. An empty function means the button is never locked.
                         if (options.locked && options.locked()) {
                             // Pressed before the lock came on: its touch ends without acting.
                             if (!marks->oznaceno(e.target)) return false;
                             if (e.phase == plat::Phase::Ended || e.phase == plat::Phase::Cancelled)
                                 letGo(e.target, *marks);
                             return true;
                         }
                         return options.holdsTouch
                                    ? heldButtonTouch(e, *marks, options.click, action)
                                    : tlacitkoTouch(e, *marks, options.click, action);
                     });
}

ButtonLook backButtonLook() {
    return {{"settBack1.png", kBackW, kBackH}, {"settBack2.png", kBackW, kBackH}, {kBackX, kBackY}, 1};
}

std::shared_ptr<plat::FrameAnim> newBackButton(const plat::GroupPtr& parent,
                                               std::function<void()> action,
                                               std::function<bool()> locked) {
    return newButton(parent, backButtonLook(), std::move(action),
                     {.locked = std::move(locked), .holdsTouch = true});
}

// Adds no marks, lock or click of its own: the handler must do all of that, as avatarBackTouch
// does by calling heldButtonTouch.
std::shared_ptr<plat::FrameAnim> newBackButton(const plat::GroupPtr& parent,
                                               plat::TouchListener handler) {
    return newButton(parent, backButtonLook(), std::move(handler));
}

}  // namespace wordnauts
