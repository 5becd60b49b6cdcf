// The info pages' pictures and places.
#pragma once

#include "shell/button.h"

namespace wordnauts::info {

constexpr int kStran = 3;
constexpr double kPozadiW = 1024, kPozadiH = 600;

// The info pages' own back button, wider and lower than the other screens'.
inline ButtonLook zpetLook() {
    return {{"infoBack1.png", 133, 59}, {"infoBack2.png", 133, 59}, {885, 0}, 1};
}
inline ButtonLook predchoziLook() {
    return {{"infoZpet1.png", 88, 74}, {"infoZpet2.png", 88, 74}, {45, 500}, 1};
}
inline ButtonLook dalsiLook() {
    return {{"infoDalsi1.png", 88, 74}, {"infoDalsi2.png", 88, 74}, {895, 500}, 1};
}

}  // namespace wordnauts::info
