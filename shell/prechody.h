// Targets of transitions, each a few properties given as data.
#pragma once

#include "platform/app.h"

namespace wordnauts {

inline plat::TweenProps naPolohu(double x, double y) {
    plat::TweenProps p;
    p.x = x;
    p.y = y;
    return p;
}

inline plat::TweenProps naX(double x) {
    plat::TweenProps p;
    p.x = x;
    return p;
}

inline plat::TweenProps naY(double y) {
    plat::TweenProps p;
    p.y = y;
    return p;
}

inline plat::TweenProps naAlfu(double alpha) {
    plat::TweenProps p;
    p.alpha = alpha;
    return p;
}

inline plat::TweenProps naRotaci(double stupne) {
    plat::TweenProps p;
    p.rotation = stupne;
    return p;
}

inline plat::TweenProps sMeritkem(plat::TweenProps p, double meritko) {
    p.xScale = p.yScale = meritko;
    return p;
}

}  // namespace wordnauts
