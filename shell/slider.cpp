/*
 * Turns the drag of a knob into one of three stops: touch follows the finger from grab to release,
 * and its onDrop lets the caller run snap, which picks the stop and starts the glide.
 */
#include "shell/slider.h"

#include <algorithm>

#include "shell/sound.h"

namespace wordnauts {

// The result points into track, which must outlive it. On 104 to 248 a third is 48, so x = 152
// gives exactly 1 and already the second stop.
const SliderStop& vypocitejPozici(const SliderTrack& track, double x) {
    const double tretina = (track.max - track.min) / 3;
    const double r = (x - track.min) / tretina;
    return r < 1 ? track.stops[0] : r < 2 ? track.stops[1] : track.stops[2];
}

void SnapSlider::touch(const plat::TouchEvent& e, const plat::ObjPtr& knob, const SliderTrack& track,
                       const std::function<void()>& onDrop) {
    if (!knob) return;
    if (e.phase == plat::Phase::Began) {
        // A glide still running would pull the knob from under the finger.
        plat::transitionCancel(snap_);
        if (auto* layer = knob->parent()) layer->insert(knob);
        plat::setFocus(knob);
        held_ = true;
        // Grabbed at 650 with the knob at 637, the offset is 13, so a finger at 700 puts the knob
        // at 687 without a jump.
        offset_ = e.x - knob->x;
    } else if (e.phase == plat::Phase::Moved && held_) {
        const double x = e.x - offset_;
        if (x > track.min && x < track.max) knob->x = x;
    } else if ((e.phase == plat::Phase::Ended || e.phase == plat::Phase::Cancelled) && held_) {
        plat::setFocus(nullptr);
        held_ = false;
        knob->x = std::clamp(knob->x, track.min, track.max);
        if (e.phase == plat::Phase::Ended) {
            spustVolnyZvuk(kSliderSound);
            if (onDrop) onDrop();
        }
    }
}

const SliderStop& SnapSlider::snap(const plat::ObjPtr& knob, const SliderTrack& track, ScreenLife& life) {
    const SliderStop& stop = vypocitejPozici(track, knob->x);
    plat::TweenProps cil;
    cil.x = stop.x;
    snap_ = life.transitionTo(knob, cil, kSliderSnapMs, plat::Easing::Linear);
    return stop;
}

}  // namespace wordnauts
