// The screen framework every screen and game uses: the delayed back key, two-frame buttons,
// back buttons and the guard that keeps callbacks of a left screen from acting.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/platform.h"

namespace wordnauts {

// A screen's generation: callbacks made while it runs do nothing once it has been cleaned up.
class ScreenLife {
public:
    void begin();           // a new run of the screen
    void end();             // its clean-up
    bool alive() const { return alive_; }
    // Wraps cb so that it runs only while the same run of the screen is alive.
    template <class F>
    auto guard(F cb) const {
        auto token = token_;
        return [token, cb = std::move(cb)](auto&&... a) {
            if (*token) cb(std::forward<decltype(a)>(a)...);
        };
    }

private:
    std::shared_ptr<bool> token_ = std::make_shared<bool>(false);
    bool alive_ = false;
};

// The back key armed one second after a screen opens. arm() starts backTimer; when the
// key "back" goes up the listener removes itself and calls onBack. disarm() is the clean-up.
class BackKey {
public:
    void arm(std::function<void()> onBack, std::function<bool()> ignoreWhile = {});
    void disarm();
    bool listening() const { return listener_ != 0; }

private:
    plat::ListenerId listener_ = 0;
};

// A two-frame button: frame 1 normal, frame 2 pressed. The action runs on "ended" after the
// click, when click is true.
std::shared_ptr<plat::FrameAnim> newButton(const plat::GroupPtr& parent, const std::string& picture1,
                                           const std::string& picture2, double w, double h,
                                           std::function<void()> action, bool click = true);
// The back button "settBack1.png"/"settBack2.png" (112 x 104) at (911, 0), not scaled.
std::shared_ptr<plat::FrameAnim> newBackButton(const plat::GroupPtr& parent,
                                               std::function<void()> action,
                                               std::function<bool()> locked = {});

// Empties a group from its last child to its first.
void vyprazdni(const plat::GroupPtr& group);

}  // namespace wordnauts
