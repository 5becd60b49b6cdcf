// Where the game selection's pictures stand and what they play, as data.
#pragma once

#include <array>

#include "shell/slider.h"
#include "shell/state.h"

namespace wordnauts::games {

inline constexpr int kKategorii = 6;
inline constexpr int kTlacitkoVse = 7;  // the category button that selects all six

inline constexpr const char* kPozadi = "gamesBack.jpg";
inline constexpr const char* kHudba = "menuBack.ogg";
inline constexpr const char* kUvod = "gameSelect_uvod.mp3";
inline constexpr const char* kVarovani = "players_warning.mp3";

// Each game's tile: its top-left place and its figure's drop below the centring (kPostavaZaklad
// plus this). A game without a place here has no tile.
struct MistoDlazdice {
    int hra;
    Pozice misto;
    double postavaPosun;
};
inline constexpr MistoDlazdice kDlazdice[] = {
    {1, {639, 2}, 15},   {2, {382, 2}, 10},   {3, {125, 2}, 5},
    {4, {125, 239}, 0},  {5, {382, 239}, 20}, {6, {639, 239}, 0},
};
inline constexpr double kObrazekW = 297, kObrazekH = 305;  // the tile picture, drawn at sett_konst
inline constexpr double kPostavaMeritko = 0.8;
inline constexpr double kPostavaZaklad = 45;

// Pressed look of a tile.
inline constexpr double kStiskMeritko = 0.9, kStiskPosun = 20;

// Animation cycle.
inline constexpr double kAnimPerioda = 4000;
inline constexpr int kPrvniVyloucena = 3;   // never animated first
inline constexpr double kDruhyZvukMs = 3100;  // a tile's second sound after its first

// Category buttons, frame 1 not selected, frame 2 selected; top-left, drawn at sett_konst.
inline constexpr const char* kKatVolna = "gamesKat2.png";
inline constexpr const char* kKatVybrana = "gamesKat1.png";
inline constexpr double kKatW = 45, kKatH = 45;
inline constexpr std::array<Pozice, kTlacitkoVse> kKategorie = {{
    {143, 513}, {283, 513}, {491, 513}, {97, 554}, {256, 554}, {409, 554}, {534, 554}}};

// Letters slider: one picture on a track; left to right the stops carry modes 1, 3, 2.
inline constexpr const char* kTahlo = "gamesTahlo.png";
inline constexpr double kTahloW = 73, kTahloH = 36, kTahloY = 553;
// Each stop's value is the letter case, nastaveni value 3.
inline constexpr SliderTrack kTahloDraha{718, 849, {{{718, 1}, {789, 3}, {849, 2}}}};

// The launcher's lock on the games' back controls.
inline constexpr double kZakazMs = 2000;

}  // namespace wordnauts::games
