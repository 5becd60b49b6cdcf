// Game 5's pictures, places and times as data.
#pragma once

namespace wordnauts::hra5hodnoty {

struct Obrazek {
    const char* nazev;
    double w, h;
};

constexpr Obrazek kOsa{"hra5Osa.png", 29, 29};
// The speaker's nine pictures "hra5Repro1.png".."hra5Repro9.png", its top-left corner at
// (sX + kReproDX, sY + kReproDY); drawn at 0.8 it covers its drop box.
constexpr const char* kReproPrefix = "hra5Repro";
constexpr int kReproSnimku = 9;
constexpr double kReproW = 140, kReproH = 140, kReproDX = -50, kReproDY = -74;
constexpr const char* kZhaveniPrefix = "hra5Aktivni";
constexpr int kZhaveniSnimku = 20;
constexpr double kZhaveniW = 95, kZhaveniH = 95;

constexpr const char* kMaleKoloPrefix = "hra5KoloMale";
constexpr const char* kVelkeKoloPrefix = "hra5Kolo";
constexpr int kPosledniMaleTyp = 3;  // types 1 to 3 are the small gears
constexpr double kMaleKoloMalyW = 87, kMaleKoloMalyH = 88, kMaleKoloVelkyW = 124, kMaleKoloVelkyH = 124;
constexpr double kVelkeKoloMalyW = 156, kVelkeKoloVelkyW = 239;
constexpr Obrazek kDeska{"hra5TextBack.png", 134, 62};

// A waiting wheel stands centred at (sX1, sY1 + kDomovDY).
constexpr double kDomovDY = -160;
constexpr double kMalyTextVelikost = 20, kMalyTextSirka = 60;
constexpr double kVelkyTextVelikost = 25, kVelkyTextOkraj = 15;

constexpr Obrazek kLista{"hra5Lista.png", 1024, 66};
constexpr double kListaX = 0, kListaY = 471;
constexpr Obrazek kDeskaSkore{"hra5ScoreBack.png", 270, 44};
constexpr double kDeskaSkoreX = 91, kDeskaSkoreY = 11;
constexpr double kCitacX[3] = {90, 130, 170};
constexpr double kCitacY = 15, kCitacMeritko = 0.8, kCifraVelikost = 25;

constexpr double kDrzeneAlpha = 0.01;  // a grabbed small wheel: nearly clear, not hidden
constexpr double kNasazeniMs = 2000;   // the mount spin
constexpr double kPredVyhrouMs = 2000;
constexpr double kVyhraMs = 9000;     // the win leaves the game by itself
constexpr double kOtackaVyhryMs = 6000;  // one win turn at rychlost 1
constexpr Obrazek kVyhra{"hra5Win.png", 1024, 600};
constexpr double kVyhraOdY = -770, kVyhraPadMs = 600;
constexpr int kPochvalVyhry = 6;

}  // namespace wordnauts::hra5hodnoty
