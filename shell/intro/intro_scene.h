// Where the intro's pictures and figures stand, as data.
#pragma once

#include <array>

#include "platform/app.h"

namespace wordnauts::intro {

// A still picture of the background layer; centred pictures are placed by their centre.
struct Obrazek {
    const char* picture;
    double w, h;
    double x, y;
    bool centred;
};

inline constexpr std::array<Obrazek, 4> kPozadi = {{
    {"introBack.jpg", 1024, 600, 0, 0, false},
    {"introSlunce.png", 320, 320, 512, 450, true},
    {"introMraky.png", 936, 159, 70, 10, false},
    {"introTrava.png", 1024, 370, 0, 160, false},
}};

// One child of the animation group: a sheet figure (sheet set) or a wave strip (vlna 1..4).
struct Postava {
    const char* name;  // set name, or the strip's picture
    int vlna;          // 0 for a figure
    int smer;          // a strip's first direction: +1 right, -1 left
    double x, y;       // top-left corner
};

inline constexpr double kVlnaW = 1126, kVlnaH = 133;

inline constexpr std::array<Postava, 8> kPostavy = {{
    {"introPtak", 0, 0, 860, 130},
    {"introVlna1.png", 1, +1, -64, 478},
    {"introVlna2.png", 2, -1, -58, 509},
    {"introLabutLeva", 0, 0, 94, 460},
    {"introLabutPrava", 0, 0, 644, 460},
    {"introVlna1.png", 3, +1, -48, 536},
    {"introVlna2.png", 4, -1, -48, 571},
    {"introOpice", 0, 0, 380, -350},
}};

inline constexpr std::array<const char*, 4> kListy = {"introPtak", "introLabutLeva",
                                                      "introLabutPrava", "introOpice"};

inline constexpr double kVlnaKrok = 45, kVlnaCas = 3000;
inline constexpr double kSlunceUhel = 180, kSlunceCas = 33000;
inline constexpr double kMrakyPosun = 80, kMrakyCas = 16000;
inline constexpr double kPauzaPredHlaskou = 200;
inline constexpr double kSplashCas = 300;

// Transitions here move one property only.
inline plat::TweenProps tweenX(double x) {
    plat::TweenProps t;
    t.x = x;
    return t;
}
inline plat::TweenProps tweenRotation(double degrees) {
    plat::TweenProps t;
    t.rotation = degrees;
    return t;
}

}  // namespace wordnauts::intro
