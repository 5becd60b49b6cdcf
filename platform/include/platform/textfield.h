// A one-line text field at a layout rectangle.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display.h"

namespace plat {

struct TextFieldEvent {
    std::string phase;  // "began", "editing", "ended", "submitted"
    std::string text;
};

class TextField {
public:
    virtual ~TextField() = default;
    virtual void setFontSize(double pt) = 0;
    virtual void setFont(Font f) = 0;  // Regular unless set
    virtual void setVisible(bool v) = 0;
    virtual std::string text() const = 0;
    virtual void setText(const std::string& t) = 0;
    virtual void setListener(std::function<void(const TextFieldEvent&)> fn) = 0;
    virtual void focusField() = 0;
    virtual bool focused() const = 0;
    virtual void removeSelf() = 0;  // no events after this, not even ones already on their way
};
using TextFieldRef = std::shared_ptr<TextField>;

TextFieldRef newTextField(double x, double y, double w, double h);
void dismissKeyboard();  // no field focused
TextFieldRef focusedTextField();
// Headless typing: as if the user typed text into the focused field. Each chunk between line
// feeds is one "editing"; a line feed is the return key ("submitted").
void typeText(const std::string& text);

}  // namespace plat
