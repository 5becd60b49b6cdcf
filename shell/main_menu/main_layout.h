// Where the main menu's pictures stand and how they move, as data.
#pragma once

#include <array>

#include "platform/app.h"

#include "shell/state.h"

namespace wordnauts::mainmenu {

struct Kolo {
    const char* picture;
    double w, h;      // stated size; drawn at main_konst
    double x, y;      // centre
    int rotace;       // +1 clockwise, -1 anticlockwise
    double cas;       // ms per turn
};

inline constexpr std::array<Kolo, 8> kKola = {{
    {"mainKolo1.png", 370, 370, 148, 470, +1, 6400},
    {"mainKolo2.png", 158, 158, 40, 280, -1, 3000},
    {"mainKolo3.png", 426, 424, 149, 66, +1, 9600},
    {"mainKolo4.png", 158, 158, 396, 95, -1, 3000},
    {"mainKolo5.png", 410, 410, 883, 60, +1, 8000},
    {"mainKolo6.png", 244, 244, 620, 84, -1, 4000},
    {"mainKolo7.png", 244, 244, 1000, 278, +1, 4000},
    {"mainKolo8.png", 366, 366, 859, 462, -1, 6000},
}};

struct Pas {
    const char* picture;
    double w, h, x, y;
    double krok;  // units to the left per step
    double cas;   // ms per step
};
inline constexpr Pas kPas{"mainPas.png", 1232, 100, -99, 486, 27, 1000};
inline constexpr const char* kPasZvuk = "mainPas.mp3";

inline constexpr const char* kPozadi = "mainBack.jpg";
inline constexpr const char* kLista = "mainLista.png";

// Which screen a button leads to.
enum class Cil { Hra, Info, Rekordy, Sett };

struct Tlacitko {
    const char* picture1;
    double w1, h1;
    const char* picture2;
    double w2, h2;
    double x, y;  // top-left
    Cil cil;
};

inline constexpr std::array<Tlacitko, 4> kTlacitka = {{
    {"mainStart1.png", 362, 212, "mainStart2.png", 362, 212, 370, 230, Cil::Hra},
    {"mainInfo1.png", 69, 62, "mainInfo2.png", 69, 62, 892, 10, Cil::Info},
    {"mainRekordy1.png", 69, 62, "mainRekordy2.png", 69, 62, 960, 10, Cil::Rekordy},
    {"mainSett1.png", 76, 70, "mainSett2.png", 70, 65, 18, 10, Cil::Sett},
}};

// Aliens: sheet descriptions in loading order and their start positions.
inline constexpr std::array<const char*, 6> kAlienListy = {"mainAlien1", "mainAlien2", "mainAlien3",
                                                           "mainAlien4", "mainAlien5", "mainAlien6"};
inline constexpr std::array<Pozice, 6> kAlienPozice = {{
    {260, 455}, {747, 460}, {1107, 455}, {1474, 460}, {1872, 460}, {2337, 460}}};
inline constexpr double kAlienKrok = 27, kAlienCas = 1000;
// Alien 6 inside this window (both ends open) sends aliens 1 to 5 back beyond the right edge.
inline constexpr double kOknoOd = 300, kOknoDo = 330;
inline constexpr double kNavrat = 900;    // added to the start x of aliens 1 to 5
inline constexpr double kOdesel = -100;   // alien 6 left of this has left the screen
inline constexpr double kZaPatym = 465;   // alien 6 rejoins this far behind alien 5
inline constexpr double kUfoPerioda = 3000;
inline constexpr int kAlienZvuku = 6;     // "mainAlien1.mp3" .. "mainAlien6.mp3"

// Banner: slides in once per run, changes frame on a timer.
inline constexpr double kBannerY = 386, kBannerSkryty = -254, kBannerX = 15;
inline constexpr double kBannerSlide = 1000, kBannerPerioda = 5000;

inline constexpr const char* kHudba = "menuBack.ogg";
inline constexpr const char* kUvod = "main_uvod.mp3";

}  // namespace wordnauts::mainmenu
