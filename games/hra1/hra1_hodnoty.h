// Game 1's layout and figures as data.
#pragma once

#include <array>

namespace wordnauts::hra1hodnoty {

// kKaret must stay kSloupcu times kRadku. zjistiBingo takes exactly 16 flags, so the grid cannot
// be resized here alone.
constexpr int kKaret = 16, kSloupcu = 4, kRadku = 4;
// Position of card 1 and the step between cards: card 6, in column 1 and row 1 counted from 0,
// stands at x 222 + 138 = 360 and y 49 + 127 = 176.
constexpr double kKartaX = 222, kKartaY = 49, kKrokX = 138, kKrokY = 127;
constexpr double kKartaW = 172, kKartaH = 156;
constexpr double kTextVelikost = 30, kTextOkraj = 30, kTextPosun = 5;

constexpr double kOpakX = 849, kOpakY = 480, kOpakW = 118, kOpakH = 96;
constexpr double kSkoreX = 890, kSkoreY = 55, kSkoreVelikost = 30;

struct Kometa {
    const char* obrazek;
    // The picture's size, its resting point x0, y0 and the end of its flight x1, y1.
    double w, h, x0, y0, x1, y1;
};
constexpr std::array<Kometa, 4> kKomety{{
    {"hra1Kometa1.png", 32, 20, -66, 127, 500, 500},
    {"hra1Kometa2.png", 39, 39, 312, -75, 1075, 585},
    {"hra1Kometa3.png", 27, 27, 854, -59, 400, 523},
    {"hra1Kometa4.png", 37, 37, 1051, -50, 541, 519},
}};
// Keep the flight shorter than the base interval: each launch overwrites aktTrans, so a comet
// still flying would drop out of it.
constexpr double kLetKometyMs = 1500, kKometaZakladMs = 3000;
constexpr int kKometaNahodaMs = 4000;

// The repeat figure's parts around its body's point P.
struct CastOpaku {
    const char* sada;
    double dx, dy, meritko;
    bool hraje, viditelna;
    bool pripravit;  // the mouth is a still picture: its sheet's first frame, never prepared
};
constexpr double kOpakTeloX = 813, kOpakTeloY = 223;
constexpr std::array<CastOpaku, 3> kCastiOpaku{{
    {"hra1OpakOci", -13, -58, 0.8, true, true, true},
    {"hra1OpakPusa", -13, -18, 0.8, false, true, false},
    {"hra1OpakJiskry", -3, -100, 0.85, false, false, true},
}};

constexpr double kHybaniPauzaMs = 3000, kHybaniKrokMs = 50, kHybaniVyska = 2;
// Number of rises in one jiggle; hra1ZavrtKartouDown counts them.
constexpr int kHybaniKroku = 3;

constexpr double kMizeniKartyMs = 300, kMizeniHvezdMs = 1200, kHvezdyPosunX = 50;
// alienSheety loads sheets 1 to this number and hra1NovyAlien draws from the same range, so the
// numbering may have no gap.
constexpr int kAlienu = 15;
constexpr int kZvukuAliena = 6;

struct Pruh {
    const char* obrazek;
    double w, h;
};
constexpr Pruh kPruhRadek{"hra1BingoH.png", 751, 185};
constexpr Pruh kPruhSloupec{"hra1BingoV.png", 188, 688};
constexpr double kPruhRadekX = 195, kPruhRadekY = 40, kPruhSloupecX = 215, kPruhSloupecY = 30;

constexpr double kCekaniNaWinMs = 3000, kWinHybaniMs = 2000, kOdchodMs = 200;

struct WinAlien {
    const char* sada;
    double x, y;
};
constexpr std::array<WinAlien, 7> kWinAlieni{{
    {"hra1Alien2", 184, 373},
    {"hra1Alien9", 270, 476},
    {"hra1Alien12", 422, 350},
    {"hra1Alien10", 472, 434},
    {"hra1Alien5", 732, 389},
    {"hra1Alien7", 590, 479},
    {"hra1Alien15", 870, 460},
}};

// The sheets of factory 1; each sada in kCastiOpaku has to be listed here.
constexpr std::array<const char*, 5> kOpakSheety{"hra1Hvezdy", "hra1Opak", "hra1OpakOci",
                                                 "hra1OpakPusa", "hra1OpakJiskry"};

}  // namespace wordnauts::hra1hodnoty
