// The three-stop slider of the menus: a knob dragged along a track and, when let go, snapped
// to one of three stops by thirds of the track, which sets the stop's value.
#pragma once

#include <array>
#include <functional>

#include "platform/platform.h"
#include "shell/screen.h"

namespace wordnauts {

struct SliderStop {
    double x;   // the knob's x at the stop
    int value;  // what the stop sets
};

// The knob's x runs from min to max; the stops, left to right.
struct SliderTrack {
    double min, max;
    std::array<SliderStop, 3> stops;
};

inline constexpr const char* kSliderSound = "settTahlo.mp3";  // played when the knob is let go
inline constexpr double kSliderSnapMs = 100;

// The stop a knob at x snaps to: the first third of the track gives the first stop, the
// second third the second, anything else the third.
const SliderStop& vypocitejPozici(const SliderTrack& track, double x);

// One knob's drag.
class SnapSlider {
public:
    // One phase of a touch on knob. "began": the knob goes to the top of its group, takes the
    // touch focus and keeps the finger's offset; "moved": it follows the finger only strictly
    // inside the track; "ended" or "cancelled": the focus goes and the knob is brought inside
    // the track; "ended" only: the slider's sound, then onDrop (which snaps, as a rule).
    void touch(const plat::TouchEvent& e, const plat::ObjPtr& knob, const SliderTrack& track,
               const std::function<void()>& onDrop);
    // Glides knob to its stop, in a transition of life, and gives the stop.
    const SliderStop& snap(const plat::ObjPtr& knob, const SliderTrack& track, ScreenLife& life);
    void reset() { *this = {}; }

private:
    bool held_ = false;
    double offset_ = 0;  // finger x less knob x at the grab
    plat::TransitionRef snap_;
};

}  // namespace wordnauts
