// One-line text fields drawn by the engine above the scene. Input comes from SDL text input
// (with IME composition) or, headless, from typeText.
#include "platform/textfield.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "internal.h"
#include "platform/app.h"
#include "platform/particles.h"
#include "render.h"

namespace plat {
namespace {

// Keeps a list of on-screen text fields with at most one focused, and routes touches, SDL text
// events and typed test input to them. A touch that begins on a field focuses it; text then goes
// to the focused field, which queues events for its listener on the main loop. The shared Fields
// record holds the list, the focus and the owner of the current touch. newTextField installs the
// overlay drawer and reset hook on first use.
constexpr Color kBox{1, 1, 1, 1};
constexpr Color kBorder{0.6, 0.6, 0.6, 1};
constexpr Color kInk{0, 0, 0, 1};
constexpr double kCorner = 8;
constexpr double kBorderWidth = 1;

class Field;
struct Fields {
    // These references own the fields: one stays on screen after the caller drops its handle,
    // until removeSelf or a reset.
    std::vector<std::shared_ptr<Field>> all;  // on screen, oldest first
    std::shared_ptr<Field> focused;
    bool touchTaken = false;  // the current touch began on a field
};
Fields& fields();

class Field : public TextField, public std::enable_shared_from_this<Field> {
public:
    Field(double x, double y, double w, double h) : rect_{x, y, w, h} {}

    void setFontSize(double pt) override { size_ = pt; }
    void setFont(Font f) override { font_ = f; }
    // Hiding does not end editing; a focused hidden field still receives text.
    void setVisible(bool v) override { visible_ = v; }
    std::string text() const override { return text_; }
    // Sends no event, so a listener can change the text without setting off another "editing".
    void setText(const std::string& t) override { text_ = t; }
    void setListener(std::function<void(const TextFieldEvent&)> fn) override { listener_ = std::move(fn); }
    bool focused() const override { return fields().focused.get() == this; }

    void focusField() override {
        if (removed_ || focused()) return;
        auto& fs = fields();
        // Has to run before the focus moves, because endEditing does nothing for a field that is
        // not focused. It also queues "ended" for the old field ahead of "began" for the new one.
        if (fs.focused) fs.focused->endEditing();
        fs.focused = shared_from_this();
        composition_.clear();
        if (!internal::isHeadless()) {
            SDL_Rect r{int(rect_.x), int(rect_.y), int(rect_.w), int(rect_.h)};
            SDL_SetTextInputRect(&r);
            SDL_StartTextInput();
        }
        emit("began");
    }

    // Stops text input but sends no "ended", unlike endEditing. The flag makes a second call
    // harmless and holds back events already queued.
    void removeSelf() override {
        if (removed_) return;
        removed_ = true;
        auto& fs = fields();
        if (fs.focused.get() == this) {
            fs.focused.reset();
            if (!internal::isHeadless()) SDL_StopTextInput();
        }
        std::erase_if(fs.all, [this](const std::shared_ptr<Field>& f) { return f.get() == this; });
    }

    void endEditing() {
        auto& fs = fields();
        if (fs.focused.get() != this) return;
        fs.focused.reset();
        // Uncommitted IME text is dropped here, not added to the field's text.
        composition_.clear();
        if (!internal::isHeadless()) SDL_StopTextInput();
        emit("ended");
    }

    void insert(const std::string& chunk) {
        if (chunk.empty()) return;
        text_ += chunk;
        // Committed text replaces whatever the IME was still composing.
        composition_.clear();
        emit("editing");
    }
    void backspace() {
        if (text_.empty()) return;
        // Continuation bytes have the form 10xxxxxx. For a final "é", stored as C3 A9, the cut
        // steps back from A9 to C3 and both bytes go.
        size_t cut = text_.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;  // whole UTF-8 character
        text_.erase(cut);
        emit("editing");
    }
    void submit() { emit("submitted"); }
    void setComposition(const std::string& c) { composition_ = c; }

    // The right and bottom edges are outside: a field at x 10 with width 100 takes 10 up to, but
    // not including, 110.
    bool contains(double x, double y) const {
        return visible_ && x >= rect_.x && x < rect_.x + rect_.w && y >= rect_.y && y < rect_.y + rect_.h;
    }

    void draw(internal::Renderer& r) const {
        if (!visible_) return;
        using internal::Affine;
        Affine id;
        roundedBox(r, rect_.x - kBorderWidth, rect_.y - kBorderWidth, rect_.w + 2 * kBorderWidth,
                   rect_.h + 2 * kBorderWidth, kBorder);
        roundedBox(r, rect_.x, rect_.y, rect_.w, rect_.h, kBox);
        std::string shown = text_ + composition_;
        double tw = 0, th = 0;
        // An empty field measures a space to get a line height for the caret, then sets the width
        // back to 0 so the caret sits in the middle.
        internal::measureText(shown.empty() ? " " : shown, font_, size_, tw, th);
        if (shown.empty()) tw = 0;
        double tx = rect_.x + (rect_.w - tw) / 2, ty = rect_.y + (rect_.h - th) / 2;
        if (!shown.empty()) r.drawText(shown, font_, size_, kInk, Affine::translate(tx, ty), 1);
        if (focused()) r.fillRect(tx + tw + 1, ty, 2, th, id, kInk, 1);  // caret
    }

private:
    static void roundedBox(internal::Renderer& r, double x, double y, double w, double h, Color c) {
        internal::Affine id;
        // The radius shrinks for small boxes, so a height of 10 gives 5 instead of 8. Two crossed
        // rectangles and four corner ellipses overlap, which stays invisible only while the colour
        // is opaque.
        double k = std::min({kCorner, w / 2, h / 2});
        r.fillRect(x + k, y, w - 2 * k, h, id, c, 1);
        r.fillRect(x, y + k, w, h - 2 * k, id, c, 1);
        for (double cx : {x, x + w - 2 * k})
            for (double cy : {y, y + h - 2 * k}) r.fillEllipse(cx, cy, 2 * k, 2 * k, id, c, 1);
    }

    // Events reach the listener on the main loop, never from inside the call that caused them;
    // a field removed meanwhile hears nothing.
    void emit(const std::string& phase) {
        // A weak reference keeps a queued event from prolonging the field's life. The listener is
        // looked up on delivery, so one set after the event was queued still hears it.
        std::weak_ptr<Field> self = shared_from_this();
        TextFieldEvent ev{phase, text_};
        postToMainLoop([self, ev] {
            auto f = self.lock();
            if (f && !f->removed_ && f->listener_) f->listener_(ev);
        });
    }

    Rect rect_;
    double size_ = 16;
    Font font_ = Font::Regular;
    bool visible_ = true;
    bool removed_ = false;
    std::string text_;
    std::string composition_;  // IME text not yet committed
    std::function<void(const TextFieldEvent&)> listener_;
};

Fields& fields() {
    static Fields fs;
    return fs;
}

void ready() {
    static bool once = false;
    if (once) return;
    once = true;
    particles::liveParticleCount();  // the particles' drawer goes first, so fields draw above stars
    internal::addOverlayDrawer([](internal::Renderer& r) {
        for (const auto& f : fields().all) f->draw(r);
    });
    internal::addResetHook([] {
        auto& fs = fields();
        // Works on a copy because removeSelf erases from fs.all, which would break a loop over the
        // list itself.
        auto all = fs.all;
        for (auto& f : all) f->removeSelf();
        fs = Fields{};
    });
}

}  // namespace

TextFieldRef newTextField(double x, double y, double w, double h) {
    ready();
    auto f = std::make_shared<Field>(x, y, w, h);
    // The newest field goes last, so it is drawn on top, and claimTouch, searching from the back,
    // finds it first.
    fields().all.push_back(f);
    return f;
}

void dismissKeyboard() {
    if (auto f = fields().focused) f->endEditing();
}

TextFieldRef focusedTextField() { return fields().focused; }

// Each newline submits. "ab\ncd" inserts "ab", submits, then inserts "cd" and leaves it
// unsubmitted. Empty pieces, as between two newlines, pass through insert without an event.
void typeText(const std::string& text) {
    auto f = fields().focused;
    if (!f) return;
    size_t start = 0;
    while (start <= text.size()) {
        size_t lf = text.find('\n', start);
        f->insert(text.substr(start, lf == std::string::npos ? std::string::npos : lf - start));
        if (lf == std::string::npos) break;
        f->submit();
        start = lf + 1;
    }
}

namespace internal {

// Ownership is settled when the touch begins and holds until it ends, even if the finger leaves
// the field. A touch elsewhere does not take the focus away.
bool claimTouch(Phase phase, double x, double y) {
    auto& fs = fields();
    if (phase == Phase::Began) {
        fs.touchTaken = false;
        for (auto it = fs.all.rbegin(); it != fs.all.rend(); ++it) {
            if ((*it)->contains(x, y)) {
                fs.touchTaken = true;
                auto f = *it;  // focusing may end another field's editing
                f->focusField();
                break;
            }
        }
        return fs.touchTaken;
    }
    // Read before clearing, so the closing phase is still claimed along with the rest of the
    // touch.
    bool taken = fs.touchTaken;
    if (phase == Phase::Ended || phase == Phase::Cancelled) fs.touchTaken = false;
    return taken;
}

bool claimSdlEvent(const SDL_Event& ev) {
    auto f = fields().focused;
    if (!f) return false;
    switch (ev.type) {
        case SDL_TEXTINPUT:
            f->insert(ev.text.text);
            return true;
        // Each editing event replaces the whole composition; the listener is not told until text
        // is committed.
        case SDL_TEXTEDITING:
            f->setComposition(ev.edit.text);
            return true;
        case SDL_KEYDOWN:
            if (ev.key.keysym.sym == SDLK_BACKSPACE) {
                f->backspace();
                return true;
            }
            if (ev.key.keysym.sym == SDLK_RETURN || ev.key.keysym.sym == SDLK_KP_ENTER) {
                f->submit();
                return true;
            }
            // Other keys are left unclaimed for the caller to handle, even while a field has
            // focus.
            return false;
        default:
            return false;
    }
}

}  // namespace internal
}  // namespace plat
