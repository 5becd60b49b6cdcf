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
            if (!jeZpet(k) || (ignoreWhile && ignoreWhile())) return false;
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

std::shared_ptr<plat::FrameAnim> newButton(const plat::GroupPtr& parent, ButtonSpec spec) {
    auto button = plat::newFrameAnim(parent, {spec.normal, spec.pressed});
    auto pressed = std::make_shared<bool>(false);
    std::weak_ptr<plat::FrameAnim> weak = button;
    button->setTouchListener([weak, pressed, spec = std::move(spec)](plat::TouchEvent& e) {
        if (spec.locked && spec.locked()) return false;
        auto self = weak.lock();
        if (!self) return true;
        if (e.phase == plat::Phase::Began) {
            *pressed = true;
            self->showFrame(2);
        } else if ((e.phase == plat::Phase::Ended || e.phase == plat::Phase::Cancelled) && *pressed) {
            self->showFrame(1);
            *pressed = false;
            if (e.phase == plat::Phase::Ended) {
                if (spec.click) spustVolnyZvuk("button.mp3");
                if (spec.action) spec.action();
            }
        }
        return true;
    });
    return button;
}

std::shared_ptr<plat::FrameAnim> newButton(const plat::GroupPtr& parent, const std::string& picture1,
                                           const std::string& picture2, double w, double h,
                                           std::function<void()> action, bool click) {
    return newButton(parent, ButtonSpec{.normal = {picture1, w, h},
                                        .pressed = {picture2, w, h},
                                        .action = std::move(action),
                                        .click = click,
                                        .locked = {}});
}

std::shared_ptr<plat::FrameAnim> newBackButton(const plat::GroupPtr& parent,
                                               std::function<void()> action,
                                               std::function<bool()> locked) {
    auto button = newButton(parent, ButtonSpec{.normal = {"settBack1.png", kBackW, kBackH},
                                               .pressed = {"settBack2.png", kBackW, kBackH},
                                               .action = std::move(action),
                                               .locked = std::move(locked)});
    button->x = kBackX;
    button->y = kBackY;
    return button;
}

void vyprazdni(const plat::GroupPtr& group) {
    if (group) group->removeAll();
}

}  // namespace wordnauts
