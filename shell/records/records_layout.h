// The records screen's layout and pictures as data.
#pragma once

#include <array>

#include "shell/button.h"
#include "shell/state.h"

namespace wordnauts::records {

inline constexpr int kKategorii = 6, kRadku = 3;
inline constexpr const char* kPozadi = "rekordyBack.jpg";
inline constexpr const char* kHorni = "rekordyHorniCast.png";
inline constexpr const char* kSipky = "sipky";
inline constexpr Misto kSipkyMisto{820, 3};
inline constexpr double kSipkyMeritko = 0.8;
inline constexpr const char* kZvukPosunu = "rekordy_slide.mp3";

inline constexpr Obrazek kReset1{"rekordyReset1.png", 240, 50}, kReset2{"rekordyReset2.png", 240, 50};
inline constexpr Misto kReset{560, 13};
inline constexpr Obrazek kResetBack{"rekordyResetBack.png", 1024, 600};
inline constexpr Obrazek kYes1{"rekordyResetYes1.png", 210, 135}, kYes2{"rekordyResetYes2.png", 210, 135};
inline constexpr Obrazek kNo1{"rekordyResetNo1.png", 210, 135}, kNo2{"rekordyResetNo2.png", 210, 135};
inline constexpr Misto kYes{300, 240}, kNo{533, 240};

// Card places in the order the cards are made: middle, left, far left, right, far right; each
// with the step from the current category that it shows.
enum Misto5 { kStred = 0, kVlevo, kDalekoVlevo, kVpravo, kDalekoVpravo };
inline constexpr std::array<Pozice, 5> kMista{{{329, 111}, {-131, 111}, {-581, 111}, {789, 111}, {1248, 111}}};
inline constexpr std::array<int, 5> kKrok{0, -1, -2, 1, 2};

inline constexpr Obrazek kKarta{"rekordyKat", 372, 728};  // + k + ".png"
// The window reaches up to the list picture's top, so the first game's title shows at rest.
inline constexpr double kMaskaW = 340, kMaskaH = 640, kMaskaX = 185, kMaskaY = 415;
inline constexpr Obrazek kSeznam{"rekordyHry.png", 337, 1241};
inline constexpr Misto kSeznamMisto{17.5, 100};

// Where each game's rows start on the card's list; a game that keeps records but has no place
// here is not shown. A row: head, name and score, t = its game's place + (row - 1) * 65.
struct MistoHry {
    int hra;
    double y;
};
inline constexpr MistoHry kMistaHer[] = {{1, 0}, {2, 250}, {3, 500}, {4, 750}, {5, 1000}};
inline constexpr double kRadekKrok = 65;
inline constexpr Misto kHlava{85, 155}, kJmeno{140, 165}, kSkore{295, 165};
inline constexpr double kPismo = 24, kHlavaMeritko = 0.8;

struct Rozmer {
    double w, h;
};
// The size of each head picture, by head number (15 and 16 as their pictures are drawn).
inline constexpr std::array<Rozmer, 17> kHlavy{{{55, 62}, {62, 60}, {58, 64}, {58, 62}, {54, 58},
                                               {76, 54}, {66, 64}, {76, 60}, {70, 64}, {64, 68},
                                               {69, 57}, {60, 62}, {56, 66}, {75, 62}, {58, 66},
                                               {62, 62}, {60, 64}}};

inline constexpr double kSwipe = 40;
inline constexpr double kNavratMs = 300, kTahMs = 300, kTahDlouhyMs = 320;
// The list's rests: from 0 at its top down to -860; a drag over 50 goes 50 further.
inline constexpr double kHorniMez = 0, kDolniMez = -860, kDlouhyTah = 50, kDoplnek = 50;
inline constexpr double kKlouzaniMs = 200;

}  // namespace wordnauts::records
