// Where the intro's pictures and figures stand, as data.
#pragma once

#include <array>

#include "platform/app.h"

namespace wordnauts::intro {

// What a picture of the background layer is to the intro.
enum class Role { Pozadi, Slunce, Mraky, Trava };

// A still picture of the background layer; centred pictures are placed by their centre.
struct Obrazek {
    Role role;
    const char* picture;
    double w, h;
    double x, y;
    bool centred;
};

inline constexpr std::array<Obrazek, 4> kPozadi = {{
    {Role::Pozadi, "introBack.jpg", 1024, 600, 0, 0, false},
    {Role::Slunce, "introSlunce.png", 320, 320, 512, 450, true},
    {Role::Mraky, "introMraky.png", 936, 159, 70, 10, false},
    {Role::Trava, "introTrava.png", 1024, 370, 0, 160, false},
}};

// The sheet figures, in the order of their slots.
enum class Figura { Ptak, LabutLeva, LabutPrava, Opice, Zadna };

// One child of the animation group: a sheet figure or a wave strip (vlna 1..4).
struct Postava {
    Figura figura;     // Zadna for a strip
    const char* name;  // set name, or the strip's picture
    int vlna;          // 0 for a figure
    int smer;          // a strip's first direction: +1 right, -1 left
    double x, y;       // top-left corner
};

inline constexpr double kVlnaW = 1126, kVlnaH = 133;

inline constexpr std::array<Postava, 8> kPostavy = {{
    {Figura::Ptak, "introPtak", 0, 0, 860, 130},
    {Figura::Zadna, "introVlna1.png", 1, +1, -64, 478},
    {Figura::Zadna, "introVlna2.png", 2, -1, -58, 509},
    {Figura::LabutLeva, "introLabutLeva", 0, 0, 94, 460},
    {Figura::LabutPrava, "introLabutPrava", 0, 0, 644, 460},
    {Figura::Zadna, "introVlna1.png", 3, +1, -48, 536},
    {Figura::Zadna, "introVlna2.png", 4, -1, -48, 571},
    {Figura::Opice, "introOpice", 0, 0, 380, -350},
}};

inline constexpr std::array<const char*, 4> kListy = {"introPtak", "introLabutLeva",
                                                      "introLabutPrava", "introOpice"};

inline constexpr double kVlnaKrok = 45, kVlnaCas = 3000;
inline constexpr double kSlunceUhel = 180, kSlunceCas = 33000;
inline constexpr double kMrakyPosun = 80, kMrakyCas = 16000;
inline constexpr double kPauzaPredHlaskou = 200;
inline constexpr double kSplashCas = 300;

}  // namespace wordnauts::intro
