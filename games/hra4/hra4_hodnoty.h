// Game 4's layout and figures as data.
#pragma once

#include <array>

namespace wordnauts::hra4hodnoty {

constexpr int kDveri = 5;

// The two strips: which row is to be chosen shows as the lit frame 2.
struct Lista {
    const char* obrazek1;
    const char* obrazek2;
    double x, y;
};
constexpr double kListaW = 1008, kListaH = 175;
constexpr Lista kListaHorni{"hra4ListaHorni1.png", "hra4ListaHorni2.png", 108, 264};
constexpr Lista kListaDolni{"hra4ListaDolni1.png", "hra4ListaDolni2.png", 107, 434};
// Which row the strips highlight.
constexpr int kAktivniRepra = 0, kAktivniDvere = 1, kAktivniNic = 2;

// Door i (1 to 5) at (kDvereX + kDvereKrok * (i - 1), kDvereY): back, word, door clip.
constexpr double kDvereX = 120, kDvereKrok = 156, kDvereY = 440;
constexpr double kDvereBackW = 198, kDvereBackH = 156;
constexpr double kDvereAnimW = 171, kDvereAnimH = 131, kDvereAnimX = 10, kDvereAnimY = 10;
constexpr int kDvereSnimku = 9;  // 1 shut, 9 open
constexpr double kSlovoVelikost = 30, kSlovoOkraj = 20;
// The open door's clear doorway between the sides of its frame, in the clip's stated units
// (x from its left edge). The word, centred on the back, must read whole in it, so it is also
// fitted to the doorway, keeping kPruchodOkraj from either side.
constexpr double kPruchodX0 = 14, kPruchodX1 = 157, kPruchodOkraj = 2;

// Loudspeaker p (1 to 5) at (kReproX + kReproKrok * (p - 1), kReproY): back, clip, still.
constexpr double kReproX = 130, kReproKrok = 158, kReproY = 270;
constexpr double kReproBackW = 164, kReproBackH = 164;
constexpr double kReproAnimW = 180, kReproAnimH = 155, kReproAnimX = -10, kReproAnimY = -23;
constexpr int kReproSnimku = 8;

// Marks: the door's centred over the door, the loudspeaker's at its place + (12, 12).
constexpr double kDvereZnackaW = 174, kDvereZnackaH = 135;
constexpr double kReproZnackaW = 129, kReproZnackaH = 129, kReproZnackaPosun = 12;

// Counters (top-left corners): attempts tens and units, words to find, score.
struct Citac {
    double x, y;
};
constexpr std::array<Citac, 2> kPokusyCitace{{{105, 20}, {152, 20}}};
constexpr Citac kZbyvaCitac{800, 20};
constexpr std::array<Citac, 3> kSkoreCitace{{{463, 15}, {501, 15}, {539, 15}}};
constexpr double kPokusyMeritko = 1, kPokusyCifra = 35, kSkoreMeritko = 0.8, kSkoreCifra = 25;

// The blinking lights: sets of the one sprite factory, scaled vertically only.
struct Svetla {
    const char* sada;
    double x, y;
};
constexpr std::array<const char*, 2> kSheety{"hra4BlikTecky", "hra4BlikCarky"};
constexpr Svetla kCarky{"hra4BlikCarky", 31, 97};
constexpr Svetla kTecky{"hra4BlikTecky", 741, 115};
constexpr double kSvetlaMeritkoY = 0.93;

// The six cars: each drives from x0 to x1 over zaklad + r(nahoda) ms after r(zpozdeni) ms,
// r(k) a whole number from 1 to k drawn anew for every drive.
struct Auto {
    const char* obrazek;
    double w, h, meritko, x0, y, x1;
    int zakladMs, nahodaMs, zpozdeniMs;
};
constexpr std::array<Auto, 6> kAuta{{
    {"hra4AutoLeft4.png", 105, 64, 1.0, -140, 183, 1040, 10000, 5000, 6000},
    {"hra4AutoLeft3.png", 105, 64, 0.8, -114, 204, 1040, 9000, 3000, 12000},
    {"hra4AutoRight2.png", 116, 72, 0.8, 1040, 200, -260, 15000, 3000, 8000},
    {"hra4AutoRight1.png", 125, 77, 0.8, 1031, 198, -230, 7000, 10000, 10000},
    {"hra4AutoLeft2.png", 207, 84, 0.8, -216, 200, 1040, 15000, 9000, 6000},
    {"hra4AutoLeft1.png", 82, 71, 0.8, -124, 203, 1040, 13000, 5000, 15000},
}};
constexpr int kZvukuAuta = 3;

// Timing.
constexpr double kPametMs = 8000;        // the doors stand open
constexpr double kChybaMs = 1000;        // the wrong marks stay
constexpr double kKonvojMs = 8000, kKonvojCilX = 120, kOdchodMs = 2000;

// The win convoy.
constexpr double kKonvojW = 1020, kKonvojH = 90, kKonvojX = -1030, kKonvojY = 180;
constexpr int kKonvojSnimku = 4;

}  // namespace wordnauts::hra4hodnoty
