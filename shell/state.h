// Module state of the main module: the display groups in drawing order and the variables
// that more than one screen or game shares. Everything is reset by loadMainModule().
#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/platform.h"

namespace wordnauts {

// ---- shared records ----
struct ZaznamHrace {
    std::string jmeno;
    int hlava = 0, telo = 0, nohy = 0;  // -1 for the guest
};

struct RadekRekordu {
    std::string jmeno;
    int cas = 0;
    std::string postava;  // head number, held as text
};
using TabulkaRekordu = std::vector<RadekRekordu>;

// One value read by the line rule: "T" true, "F" false, any other number its value.
using HodnotaRadku = std::variant<bool, double>;

struct SeznamNastaveni {  // nastaveni: effects, music, letter case, time option
    std::vector<HodnotaRadku> hodnoty;
    bool efekty() const;    // value 1 exactly true
    bool hudba() const;     // value 2 exactly true
    int pismena() const;    // value 3 as a number (0 when missing)
    int cas() const;        // value 4 as a number (0 when missing)
};

struct Pozice {
    double sX = 0, sY = 0;
};

// ---- the shell's display groups, in drawing order ----
// The games' own groups are made among them (GameGroup, shell/game_hooks.h).
struct Skupiny {
    plat::GroupPtr scena, mainKola, mainTlacitka, settObrazek, settZalozky, settCudliky,
        settOvladani, rekordySloupce, rekordyHorni, playersKarty, playersOvladani, playersDialog,
        gamesDlazdice, gamesKategorie, avatarTelo, avatarNohy, avatarHlava, ovladani, alieny,
        mainBanner, dialog, hryHorni, splashGroup, introAnimGroup;
};
extern Skupiny g;  // g.scena, g.alieny, ...

// Every group in drawing order, bottom first, the installed games' among the shell's.
std::vector<plat::GroupPtr> vsechnySkupiny();
// Makes the shell's groups od..po on the stage, each after the games' groups that draw below it.
void vytvorSkupiny(plat::GroupPtr Skupiny::*od, plat::GroupPtr Skupiny::*po);

// ---- shared module state ----
extern std::optional<bool> zakaz;
extern int aktualniHrac;  // 1..5 stored player, 6 the guest; 0 unset
extern ZaznamHrace udajeHrace;
extern SeznamNastaveni nastaveni;
extern std::vector<HodnotaRadku> aktivniFlags;  // aktivniSlova, use (a): one category's flags
extern std::vector<std::string> aktivniSlova;   // aktivniSlova, use (b): a game's word pool
extern TabulkaRekordu tabulka;
extern std::array<int, 6> levely;  // category flags, 1 selected
extern int kategorieRekordu;       // 1..6; 0 unset
extern int aktualniHra;            // the chosen game's number; 0 unset
extern int verzeZvuku;
extern std::array<bool, 3> prvniNavsteva;  // main menu, players, avatar builder
extern plat::FactoryRef menuSprity;

constexpr double sirka = 1024, vyska = 600;
constexpr double hra_konst = 0.8, main_konst = 0.8, sett_konst = 0.8;
constexpr int maxPochvaly = 42;

// ---- sound globals ----
extern std::optional<bool> hudbaPlaying;
extern plat::SoundRef hudbaPozadi, zvukMluveni, zvukEfekt, volnyZvuk;
extern int volnyKanal;  // 0 unset
constexpr int hudbaPozadiChannel = 1, zvukMluveniChannel = 2, zvukEfektChannel = 3;

extern plat::TimerRef backTimer;

// Load values of the shared state (and backTimer) and of the sound globals.
void nastavSdilenyStav();
void nastavZvukovyStav();  // sound.cpp

}  // namespace wordnauts
