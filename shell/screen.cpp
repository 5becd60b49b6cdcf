#include "shell/screen.h"

#include "shell/sound.h"
#include "shell/state.h"

namespace wordnauts {

namespace {

constexpr double kBackKeyDelayMs = 1000;
constexpr double kBackX = 911, kBackY = 0, kBackW = 112, kBackH = 104;

bool jeZpet(const plat::KeyEvent& k) { return k.keyName == "back" && k.phase == "up"; }

}  // namespace

void ScreenLife::begin() {
    *token_ = false;  // callbacks of an earlier run stay dead
    token_ = std::make_shared<bool>(true);
}

void ScreenLife::end() { *token_ = false; }

void BackKey::arm(std::function<void()> onBack, std::function<bool()> ignoreWhile) {
    disarm();
    auto listener = listener_;
    backTimer = plat::timerStart(kBackKeyDelayMs, [listener, onBack = std::move(onBack),
                                                   ignoreWhile = std::move(ignoreWhile)](
                                                      const plat::TimerEvent&) {
        if (*listener != 0) plat::removeKeyListener(*listener);
        *listener = plat::addKeyListener([listener, onBack, ignoreWhile](const plat::KeyEvent& k) {
            if (!jeZpet(k)) return false;
            // A locked key does nothing; reporting it unhandled would let the platform close the app.
            if (ignoreWhile && ignoreWhile()) return true;
            plat::removeKeyListener(*listener);
            *listener = 0;
            onBack();
            return true;
        });
    });
}

void BackKey::disarm() {
    if (backTimer) plat::timerCancel(backTimer);
    backTimer.reset();
    if (*listener_ != 0) plat::removeKeyListener(*listener_);
    *listener_ = 0;
}

std::shared_ptr<plat::FrameAnim> newButton(const plat::GroupPtr& parent, plat::FramePicture normal,
                                           plat::FramePicture pressed, std::function<void()> action,
                                           bool click, std::function<bool()> locked) {
    auto button = plat::newFrameAnim(parent, {std::move(normal), std::move(pressed)});
    auto isPressed = std::make_shared<bool>(false);
    std::weak_ptr<plat::FrameAnim> weak = button;
    button->setTouchListener([weak, isPressed, action = std::move(action), click,
                              locked = std::move(locked)](plat::TouchEvent& e) {
        if (locked && locked()) return false;
        auto self = weak.lock();
        if (!self) return true;
        if (e.phase == plat::Phase::Began) {
            *isPressed = true;
            self->showFrame(2);
        } else if ((e.phase == plat::Phase::Ended || e.phase == plat::Phase::Cancelled) &&
                   *isPressed) {
            self->showFrame(1);
            *isPressed = false;
            if (e.phase == plat::Phase::Ended) {
                if (click) spustVolnyZvuk("button.mp3");
                if (action) action();
            }
        }
        return true;
    });
    return button;
}

std::shared_ptr<plat::FrameAnim> newButton(const plat::GroupPtr& parent, const std::string& picture1,
                                           const std::string& picture2, double w, double h,
                                           std::function<void()> action, bool click) {
    return newButton(parent, {picture1, w, h}, {picture2, w, h}, std::move(action), click);
}

std::shared_ptr<plat::FrameAnim> newBackButton(const plat::GroupPtr& parent,
                                               std::function<void()> action,
                                               std::function<bool()> locked) {
    auto button = newButton(parent, {"settBack1.png", kBackW, kBackH},
                            {"settBack2.png", kBackW, kBackH}, std::move(action), true,
                            std::move(locked));
    button->x = kBackX;
    button->y = kBackY;
    return button;
}

void vyprazdni(const plat::GroupPtr& group) {
    if (group) group->removeAll();
}

}  // namespace wordnauts
