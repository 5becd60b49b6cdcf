// Game 1, alien bingo: a 4 x 4 grid of word cards; the child taps the card of each spoken word
// until a row or column is cleared.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "games/frame/body.h"
#include "games/frame/skeleton.h"
#include "platform/platform.h"
#include "shell/screen.h"

namespace wordnauts {

struct Hra1Karta {
    plat::GroupPtr skupina;
    std::shared_ptr<plat::Image> obrazek;
    std::shared_ptr<plat::Text> text;
    int ID = 0;
    std::string slovo;
    bool zmizeno = false;
};

struct Hra1Kometa {
    std::shared_ptr<plat::Image> obrazek;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Game 1's state while it runs.
struct Hra1Stav {
    std::vector<std::string> slova;  // the card words, entry i-1 for card i
    std::vector<Hra1Karta> karty;
    int hledane = 0;  // ID of the target card
    BodyHry body;
    std::shared_ptr<plat::Text> skoreText;
    std::shared_ptr<plat::FrameAnim> opakButton;
    Oznaceni znacky;  // the repeat button's press
    plat::SpritePtr hvezdy, opakTelo, opakJiskry;
    std::vector<Hra1Kometa> komety;
    plat::TransitionRef aktTrans;  // the comet flying now
    plat::TimerRef kometaTimer, hybaniTimer, winTimer;
    plat::TransitionRef hybaniPrechod, hvezdyPrechod;
    int hybaniKrok = 0, hybanaKarta = 0;

    // Card id (1-based), or null when there is no such card.
    Hra1Karta* karta(int id);
    // The id of a card drawn at random among those still shown.
    int nahodnaKarta();
};

// Held for the whole process and never destroyed at its exit: they hold engine objects, and the
// engine's own state may be gone by then.
// The game's display groups; its skeleton says where each draws.
extern plat::GroupPtr hra1Komety, hra1Karty, hra1Ovladani;
extern GameSkeleton& hra1Game;
extern Hra1Stav& hra1;
extern plat::FactoryRef& hra1AlienSprity;
extern plat::FactoryRef& hra1OpakSprity;
// Load values, for a fresh engine: no state, no factories held.
void nastavStavHry1();

void spustHru1();
void uklidHru1();

// Frame routines.
void hra1AddKeyBack();
void hra1KeyBackTouch();
void hra1Zacni(const plat::AudioEvent& e);
void hra1PrictiBody();
void hra1PresunMulti(const plat::ObjPtr& badge);
void hra1ZmizMulti(const plat::ObjPtr& badge);

// Scene.
void hra1VytvorKomety();
void hra1SpustKometu();
void hra1VratKometu(const plat::ObjPtr& comet);
void hra1VylosujSlova();
void hra1VylosujHybani();
void hra1ZavrtKartouUp();
void hra1ZavrtKartouDown();

// Turn.
void hra1SpustSlovo();
void hra1NastavButt(bool on);
bool hra1KartaTouch(plat::TouchEvent& e, int id);
bool hra1OpakTouch(plat::TouchEvent& e);
void hra1Opakuj();  // says the target again, with the sparkles
bool hra1OpakUfoTouch(plat::TouchEvent& e);
bool hra1UfoTouch(plat::TouchEvent& e);
void hra1OpakZvukEnd(const plat::AudioEvent& e);

// Judging.
void hra1KontrolaOdpovedi(Hra1Karta& card);
void hra1NovyAlien(const Hra1Karta& card);
void hra1ZmizelaKarta(const plat::ObjPtr& card);
void hra1KonecPochvaly(const plat::AudioEvent& e);
void hra1KonecZvukHvezdy(const plat::AudioEvent& e);
// 0 when no line is full, 10 + r for the first full row r, 20 + c for the first full column
// c (a column wins over a row). Diagonals do not count.
int zjistiBingo(const std::array<bool, 16>& vycisteno);
int hra1ZjistiBingo();
void hra1Bingo(int cara);

// End.
void hra1UklidWin();
void hra1VytvorWin();
void hra1WinVytvorAlieny();
void hra1WinHybejUfo();
void hra1WinEnd(const plat::AudioEvent& e);

}  // namespace wordnauts
