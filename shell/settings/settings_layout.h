// The settings screen's pictures, places and sounds.
#pragma once

#include <array>

#include "shell/button.h"
#include "shell/slider.h"

namespace wordnauts::sett {

constexpr const char* kPozadi = "settBack.jpg";
constexpr const char* kAlert = "settAlert.png";
constexpr const char* kKlik = "button.mp3";
constexpr const char* kVarovani = "players_warning.mp3";
constexpr const char* kHudba = "menuBack.ogg";

struct Kolo {
    Obrazek obrazek;
    Misto stred;
};
constexpr std::array<Kolo, 2> kKola = {{
    {{"settKoloLeft.png", 94, 94}, {50, 250}},
    {{"settKoloRight.png", 90, 90}, {965, 250}},
}};
constexpr double kOtocka = 6000;  // ms for one full turn

// Two-state toggles: frame 1 on, frame 2 off.
struct Prepinac {
    Obrazek zapnuto, vypnuto;
    Misto at;
};
constexpr Prepinac kEfekty{{"settEffect1.png", 93, 68}, {"settEffect2.png", 93, 71}, {411, 498}};
constexpr Prepinac kHudbaPrepinac{{"settMusic1.png", 70, 66}, {"settMusic2.png", 70, 71}, {502, 498}};

// A knob on a track of the background.
struct Tahlo {
    Obrazek obrazek;
    double y;
    SliderTrack draha;
    size_t hodnota;  // which value of nastaveni it sets
};
constexpr Tahlo kPismena{{"settTahloRight.png", 144, 54}, 518, {637, 760, {{{637, 1}, {697, 2}, {760, 3}}}}, 2};
constexpr Tahlo kCas{{"settTahloLeft.png", 116, 54}, 518, {104, 248, {{{104, 60}, {174, 30}, {248, 10}}}}, 3};

constexpr Obrazek kObrazekKategorie{"settKat", 1003, 545};  // "settKat" + k + ".png"
constexpr Misto kObrazekMisto{101, 40};

constexpr double kZalozkaW = 154, kZalozkaH = 79;
constexpr Misto kPrvniZalozka{124, 23};
constexpr double kZalozkaKrok = 125;

constexpr Obrazek kCudlikAktivni{"settButt1.png", 139, 31};
constexpr Obrazek kCudlikNeaktivni{"settButt2.png", 139, 31};

constexpr int kMinSlov = 18;  // a category never has fewer active words

}  // namespace wordnauts::sett
