// Targets of transitions, each a few properties given as data.
#pragma once

#include "platform/app.h"

namespace wordnauts {

inline plat::TweenProps naPolohu(double x, double y) { return {.x = x, .y = y}; }
inline plat::TweenProps naX(double x) { return {.x = x}; }
inline plat::TweenProps naY(double y) { return {.y = y}; }
inline plat::TweenProps naAlfu(double alpha) { return {.alpha = alpha}; }
inline plat::TweenProps naRotaci(double stupne) { return {.rotation = stupne}; }

inline plat::TweenProps sMeritkem(plat::TweenProps p, double meritko) {
    p.xScale = p.yScale = meritko;
    return p;
}

}  // namespace wordnauts
