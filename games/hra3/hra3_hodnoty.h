// Game 3's layout, pictures, sounds and timings as data.
#pragma once

#include <array>

namespace wordnauts::hra3hodnoty {

constexpr int kVicek = 5, kChlivku = 6, kSlovNaLevel = 6, kRusivek = 4;

// The lids stand in a row below the face; each carries its word on it.
constexpr double kVickoX = 140, kVickoKrokX = 136, kVickoY = 385;
constexpr double kVickoW = 165, kVickoH = 270;
constexpr int kVickoSnimku = 7;  // 1 closed .. 7 open; 1 and 2 the lid's own, 3 to 7 shared
constexpr double kSlovoVickaVelikost = 24, kSlovoVickaY = 45, kSlovoVickaOkraj = 20;

// The answer slots stand in a column at the right edge.
constexpr double kChlivekX = 890, kChlivekY = 95, kChlivekKrokY = 63;
constexpr double kChlivekW = 160, kChlivekH = 81;
constexpr double kOtaznikVelikost = 35, kOtaznikPosun = 3;
constexpr double kNalezeneVelikost = 25, kNalezenePosun = 5, kNalezeneOkraj = 25;

// The frames that mark an answered lid, a little inside its corner.
struct Ramecek {
    const char* obrazek;
    double w, h;
};
constexpr Ramecek kRamOK{"hra3RamOK.png", 158, 147};
constexpr Ramecek kRamKO{"hra3RamKO.png", 157, 147};
constexpr double kRamPosun = 3;

constexpr double kOpakX = 899, kOpakY = 500, kOpakW = 118, kOpakH = 96;
constexpr double kLevelX = 368, kLevelY = 386, kLevelW = 190, kLevelH = 165;
constexpr int kLevelSnimku = 8;

// The face: four clips at one place.
constexpr double kOblicejX = 355, kOblicejY = 200, kOblicejW = 254, kOblicejH = 200;
struct Klip {
    const char* predpona;
    int snimku;
};
constexpr std::array<Klip, 4> kKlipy{{
    {"hra3Probuzeni", 6},
    {"hra3Mluvi", 9},
    {"hra3OK", 3},
    {"hra3KO", 3},
}};

// The machine parts, children 2 to 11 of the machine layer, with their top-left places.
struct CastStroje {
    const char* sada;
    double x, y;
    const char* zvuk;  // the sound's name; the file adds ".mp3"
};
constexpr std::array<CastStroje, 10> kCastiStroje{{
    {"hra3LevaZarovka", 233, 402, "hra3_zarovka"},
    {"hra3LevaPaka", 190, 320, "hra3_levaPaka"},
    {"hra3LevaTrubka", 230, 110, "hra3_levaTrubka"},
    {"hra3Kontrolky", 311, 340, "mezera"},
    {"hra3Majak", 407, 40, "hra3_majak"},
    {"hra3Komin", 640, 20, "hra3_komin"},
    {"hra3Vyboj", 555, 15, "hra3_vyboj"},
    {"hra3PravaZarovka", 655, 269, "hra3_zarovka"},
    {"hra3Vyhen", 630, 345, "hra3_pec"},
    {"hra3Pumpa", 530, 400, "hra3_pumpa"},
}};
// The sheets of the machine factory, in loading order.
constexpr std::array<const char*, 10> kSheetyStroje{
    "hra3LevaZarovka", "hra3LevaPaka", "hra3Kontrolky", "hra3LevaTrubka", "hra3Majak",
    "hra3Vyboj",       "hra3Komin",    "hra3PravaZarovka", "hra3Vyhen",  "hra3Pumpa"};
constexpr const char* kSheetCarky = "hra4BlikCarky";
constexpr double kCarkyX = 30, kCarkyY = 279, kCarkyMeritkoY = 1.1;

// The invisible tap areas of the three parts that show nothing at rest. ID is the child
// number (2 to 11) of the part an area stands for.
struct Plocha {
    bool kruh;
    double x, y, w, h;  // a rectangle's left, top, size; a circle's centre and radius in w
    int ID;
};
constexpr std::array<Plocha, 3> kPlochy{{
    {false, 205, 120, 120, 140, 4},
    {true, 575, 117, 30, 0, 8},
    {false, 630, 94, 70, 140, 7},
}};
constexpr double kPlochaAlfa = 0.01;

constexpr double kAnimZakladMs = 7000;
constexpr int kAnimNahodaMs = 3000;

constexpr double kProbuzeniMs = 1000, kOtevreniMs = 1000, kZavreniMs = 2000, kOpakMs = 5000;
constexpr int kKliku = 7, kNextLevelZvuku = 3;

// The win scene.
constexpr double kZareX = 436, kZareY = 314, kZareW = 833, kZareH = 833, kZareOtockaMs = 15000;
constexpr double kWinPokliceX = 139, kWinPokliceY = 450;
constexpr double kWinMs = 9000;
constexpr const char* kSheetWin = "hra3WinPoklice";

}  // namespace wordnauts::hra3hodnoty
