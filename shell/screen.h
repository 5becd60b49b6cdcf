// The screen framework every screen and game uses: the delayed back key, two-frame buttons,
// back buttons and the guard that keeps callbacks of a left screen from acting.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/platform.h"

namespace wordnauts {

// A screen's generation: callbacks made while it runs do nothing once it has been cleaned up.
// begin() in the starter, end() in the clean-up; a callback wrapped by guard() belongs to the
// run during which it was wrapped. A wrapped callback that returns a value gives the value's
// default (false for touch listeners, so the touch goes on) once its run has ended.
class ScreenLife {
public:
    void begin();
    void end();
    bool alive() const { return *token_; }
    template <class F>
    auto guard(F cb) const {
        auto token = token_;
        return [token, cb = std::move(cb)](auto&&... a) {
            using R = decltype(cb(std::forward<decltype(a)>(a)...));
            if constexpr (std::is_void_v<R>) {
                if (*token) cb(std::forward<decltype(a)>(a)...);
            } else {
                if (*token) return cb(std::forward<decltype(a)>(a)...);
                return R{};
            }
        };
    }

private:
    std::shared_ptr<bool> token_ = std::make_shared<bool>(false);
};

// The back key armed one second after a screen opens. arm() sets backTimer to a one-shot
// 1000 ms timer that registers the key listener; the listener acts only on "back" "up" (and
// not while ignoreWhile() holds): it removes itself, calls onBack and reports the key handled.
// Any other key or phase goes to the platform. disarm() belongs in the screen's clean-up: it
// cancels backTimer and removes the listener.
class BackKey {
public:
    void arm(std::function<void()> onBack, std::function<bool()> ignoreWhile = {});
    void disarm();
    bool listening() const { return *listener_ != 0; }

private:
    std::shared_ptr<plat::ListenerId> listener_ = std::make_shared<plat::ListenerId>(0);
};

// A two-frame button: frame 1 normal, frame 2 pressed, each frame its own size. The button
// keeps a pressed flag of its own and takes no touch focus: only a release over it acts.
// "ended" plays the click "button.mp3" on a free channel (when click is true), then runs the
// action. While locked() holds the button lets every touch through and does nothing.
std::shared_ptr<plat::FrameAnim> newButton(const plat::GroupPtr& parent, plat::FramePicture normal,
                                           plat::FramePicture pressed, std::function<void()> action,
                                           bool click = true, std::function<bool()> locked = {});
// Both frames w x h.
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
