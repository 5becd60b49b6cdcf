/*
 * Tests the text field from input to picture. Taps and typed text are queued on the harness, and
 * advancing it by 20 ms delivers them and the field's events to the listener. At most one field
 * has the keyboard, so focusing one ends the other. The drawing test skips the input and reads a
 * row of pixels instead.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/app.h"
#include "platform/display.h"
#include "platform/src/core.h"
#include "platform/textfield.h"
#include "services_support.h"

namespace {

// Records events in order of arrival. The listener holds this object's address, so the object must
// stay in place for as long as events may come.
struct Heard {
    std::vector<plat::TextFieldEvent> events;
    std::function<void(const plat::TextFieldEvent&)> listener() {
        return [this](const plat::TextFieldEvent& e) { events.push_back(e); };
    }
    std::vector<std::string> phases() const {
        std::vector<std::string> out;
        for (const auto& e : events) out.push_back(e.phase);
        return out;
    }
};

class TextFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Covers x 522 to 822 and y 61 to 115; the taps and pixel checks below rely on it.
        field = plat::newTextField(522, 61, 300, 54);
        field->setListener(heard.listener());
    }
    plat::Harness harness;
    plat::TextFieldRef field;
    Heard heard;
};

TEST_F(TextFieldTest, TapFocusesTypingEditsReturnSubmits) {
    bool sceneTouched = false;
    auto bg = plat::newRect(plat::stage(), 0, 0, 1024, 600);
    bg->setTouchListener([&](plat::TouchEvent&) { return sceneTouched = true; });
    field->setText("Ann");
    harness.tap(600, 80);
    harness.advance(20);
    EXPECT_FALSE(sceneTouched);  // the field took the touch
    EXPECT_TRUE(field->focused());
    EXPECT_EQ(field, plat::focusedTextField());
    harness.type("ie");
    // The line break submits and does not enter the text. One call to type gives one "editing",
    // however many letters it has, and submitting leaves the field focused: "ended" comes only
    // with the dismissal below.
    harness.type(" B\n");
    harness.advance(20);
    EXPECT_EQ((std::vector<std::string>{"began", "editing", "editing", "submitted"}), heard.phases());
    EXPECT_EQ("Annie", heard.events[1].text);
    EXPECT_EQ("Annie B", heard.events[3].text);
    EXPECT_EQ("Annie B", field->text());

    plat::dismissKeyboard();
    harness.advance(20);
    EXPECT_EQ("ended", heard.events.back().phase);
    EXPECT_FALSE(field->focused());
    EXPECT_EQ(nullptr, plat::focusedTextField());
    harness.type("lost");  // nothing has the keyboard
    harness.tap(10, 10);
    harness.advance(20);
    EXPECT_EQ("Annie B", field->text());
    EXPECT_TRUE(sceneTouched);
}

TEST_F(TextFieldTest, SetTextIsSilentAndTheListenerMayCutTheText) {
    field->setListener([this](const plat::TextFieldEvent& e) {
        heard.events.push_back(e);
        // "Christopher" has 11 letters and is cut to 10. Setting the text from inside the listener
        // raises no second "editing", which the list of phases confirms.
        if (e.phase == "editing" && field->text().size() > 10) field->setText(field->text().substr(0, 10));
    });
    field->focusField();
    harness.type("Christopher");
    harness.advance(20);
    EXPECT_EQ("Christophe", field->text());
    EXPECT_EQ((std::vector<std::string>{"began", "editing"}), heard.phases());
}

TEST_F(TextFieldTest, FocusMovesBetweenFieldsAndRemovedFieldsHearNothing) {
    auto other = plat::newTextField(100, 300, 200, 40);
    Heard otherHeard;
    other->setListener(otherHeard.listener());
    field->focusField();
    // This point lies in the other field, so one tap gives "ended" here and "began" there.
    harness.tap(150, 320);
    harness.advance(20);
    EXPECT_EQ((std::vector<std::string>{"began", "ended"}), heard.phases());
    EXPECT_EQ((std::vector<std::string>{"began"}), otherHeard.phases());
    harness.type("x");
    other->removeSelf();  // its "editing" is on its way, and is dropped
    harness.advance(20);
    EXPECT_EQ((std::vector<std::string>{"began"}), otherHeard.phases());
    EXPECT_EQ(nullptr, plat::focusedTextField());
    // Removing a field again or focusing a removed one has no effect and brings no event.
    other->removeSelf();
    other->focusField();
    harness.tap(150, 320);  // a removed field is no longer there to tap
    harness.advance(20);
    EXPECT_EQ((std::vector<std::string>{"began"}), otherHeard.phases());

    field->setVisible(false);
    harness.tap(600, 80);  // hidden: taps go past it
    harness.advance(20);
    EXPECT_FALSE(field->focused());
}

TEST_F(TextFieldTest, DrawsAWhiteBoxWithItsTextCentredAboveTheScene) {
    auto cover = plat::newRect(plat::stage(), 0, 0, 1024, 600);
    cover->fill = {0, 0, 1, 1};
    field->setFont(plat::Font::Bold);
    field->setFontSize(16);
    field->setText("WWWW");
    auto& r = plat::internal::activeRenderer();
    plat::internal::drawStage(r);
    // Row through the box's middle: white at the ends, dark ink in the middle, blue outside.
    std::vector<Uint32> row(1024);
    // 27 is half the box's height of 54, so the row at y 88 runs through the letters.
    SDL_Rect line{0, 61 + 27, 1024, 1};
    ASSERT_EQ(0, SDL_RenderReadPixels(r.sdl, &line, SDL_PIXELFORMAT_RGBA32, row.data(), 1024 * 4));
    auto rgb = [&](int x) {
        auto* b = reinterpret_cast<unsigned char*>(&row[size_t(x)]);
        return std::vector<int>{b[0], b[1], b[2]};
    };
    EXPECT_EQ((std::vector<int>{0, 0, 255}), rgb(500));
    EXPECT_EQ((std::vector<int>{255, 255, 255}), rgb(530));
    EXPECT_EQ((std::vector<int>{255, 255, 255}), rgb(815));
    // The limits start crossed, so if no ink is found the check that left is below right fails.
    int inkLeft = 1024, inkRight = 0;
    // The scan stays inside the box because the blue around it has no red either and would pass
    // for ink. The box's middle is 522 + 150 = 672.
    for (int x = 522; x < 822; ++x) {
        if (rgb(x)[0] < 100) inkLeft = std::min(inkLeft, x), inkRight = std::max(inkRight, x);
    }
    ASSERT_LT(inkLeft, inkRight);
    EXPECT_NEAR(672, (inkLeft + inkRight) / 2.0, 4);  // centred in the box

    field->setVisible(false);
    // The pixels are those of the last drawing, so hiding the field shows only after another one.
    plat::internal::drawStage(r);
    ASSERT_EQ(0, SDL_RenderReadPixels(r.sdl, &line, SDL_PIXELFORMAT_RGBA32, row.data(), 1024 * 4));
    EXPECT_EQ((std::vector<int>{0, 0, 255}), rgb(530));
}

}  // namespace
