// Game 3, the talking machine: the machine's face speaks a word, lids open and show words, and
// the child taps the lid that carries the spoken word. Two levels of six words; ten machine
// parts animate with their sounds at random moments and when tapped.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "games/frame/body.h"
#include "games/frame/citace.h"
#include "games/frame/skeleton.h"
#include "games/hra3/hra3_hodnoty.h"
#include "games/hra3/hra3_pravidla.h"
#include "platform/platform.h"
#include "shell/screen.h"

namespace wordnauts {

struct Hra3Vicko {
    std::shared_ptr<plat::FrameAnim> obrazek;
    int ID = 0;            // the lid's number, 1 to 5
    int indSlovo = 0;      // position in poradi of the word it holds this turn
    bool zavreno = false;  // closed after a wrong answer in this turn
};

// Game 3's state while it runs.
struct Hra3Stav {
    std::vector<std::string> poradi;  // the pool in random order, letter case applied
    std::vector<bool> pouzite;        // the words already asked
    int cil = 0;                      // the word asked for, 0 before the first turn
    int level = 1;
    int zbyva = hra3hodnoty::kSlovNaLevel;  // words left in this level
    BodyHry body;                     // the score and the multiplier
    int skoreZobrazene = 0;           // the score the counters show
    FlipCitace citace;                // score hundreds, tens, units, then the level
    std::array<std::string, 11> zvuky;  // the parts' sounds, by child number of the machine layer

    std::array<std::shared_ptr<plat::FrameAnim>, 4> oblicej;  // wake-up, talking, OK, KO
    std::array<Hra3Vicko, 5> vicka;
    std::array<std::shared_ptr<plat::Image>, 6> chlivky;
    std::array<std::shared_ptr<plat::Text>, 6> otazniky;
    std::shared_ptr<plat::FrameAnim> opakButton, levelBadge;
    std::vector<plat::SpritePtr> casti;  // the ten machine parts, children 2 to 11
    plat::SpritePtr carky, winPoklice;
    Oznaceni znacky;  // presses of the repeat button and the face

    bool ovladani = false;  // the answering controls are live
    plat::TransitionRef aktTrans;  // the win glow's turn
    int wrongLid = 0;              // the lid answered wrongly last
    plat::TimerRef animTimer, krokTimer, opakTimer;

    const std::string& slovo(int pozice) const { return poradi.at(size_t(pozice - 1)); }
};

// Held for the whole process and never destroyed at its exit: they hold engine objects, and the
// engine's own state may be gone by then.
// The game's display groups; its skeleton says where each draws.
extern plat::GroupPtr hra3Oblicej, hra3Vicka, hra3Popisky, hra3Chlivky, hra3Ovladani, hra3Stats;
extern GameSkeleton& hra3Game;
extern Hra3Stav& hra3;
extern plat::FactoryRef& hra3SprityCarky;
extern plat::FactoryRef& hra3Sprity;
extern plat::FactoryRef& hra3SprityWin;
// Load values, for a fresh engine: no state, no factories held.
void nastavStavHry3();

void spustHru3();
void uklidHru3();

// Frame routines.
void hra3AddKeyBack();
void hra3KeyBackTouch();
void hra3Zacni(const plat::AudioEvent& e);
void hra3PrictiBody();
void hra3PresunMulti(const plat::ObjPtr& badge);
void hra3ZmizMulti(const plat::ObjPtr& badge);
void hra3VytvorStats();
void hra3AktualizujSkore();
void hra3AktualizujLevel();

// Building.
void hra3VytvorAnimace();
void hra3VytvorOblicej();
void hra3VytvorPoklice();
void hra3VylosujSlova();
void hra3VytvorChlivky();
void hra3VytvorOvladani();  // the repeat button and the level badge, after the back button

// A turn.
void hra3VyberSlovo();
void hra3ZacniSlovo();
void hra3SpustSlovo();
void hra3OtevriPoklice(const plat::AudioEvent& e);
void hra3UkazSlova();
void hra3OpakSlovo();
void hra3ZastavOpak(const plat::AudioEvent& e);
void hra3NastavButt(bool on);
enum class StavOblicej { Probuzeni, Mluvi, MluviStoji, OK, KO };
void hra3UkazOblicej(StavOblicej stav);

// Answers.
bool hra3PokliceTouch(plat::TouchEvent& e, int vicko);
void hra3Vyhodnoceni(int vicko, double x, double y);
void hra3KO(const plat::AudioEvent& e);
void hra3PrectiSlovoZnovu(const plat::AudioEvent& e);
void hra3PrectiSlovoZnovu2();
void hra3ZavriPusu(const plat::AudioEvent& e);
void hra3PresunSlovo();
void hra3ZmizSlova();
void hra3ZavriPoklice(bool levelChange);
void hra3NextLevelEnd(const plat::AudioEvent& e);

// Machine and repeat.
void hra3SpustAnimaci();
void hra3HrajCast(int ind);  // a part's sound and animation; the idle count starts again
bool hra3AnimTouch(plat::TouchEvent& e);
bool hra3AnimAltTouch(plat::TouchEvent& e);
bool hra3OpakTouch(plat::TouchEvent& e);
bool hra3OblicejTouch(plat::TouchEvent& e);

// Win.
void hra3UklidWin();
void hra3VytvorWin();
void hra3WinResetZare(const plat::ObjPtr& glow);
void hra3WinOpak();

// The scene's pictures, built into their groups (no listener, no timer).
void hra3PostavStroj();
void hra3PostavOblicej();
void hra3PostavPoklice();
void hra3PostavChlivky();
void hra3PostavOvladani();
void hra3PostavStats();
// The hidden word texts of lids 1 to 5 for the turn, children 1 to 5 of hra3Popisky.
void hra3PostavSlovaVicek(const TahHry3& tah);
// The found word written on slot i, whose "?" hides.
void hra3NapisNalezene(int i, const std::string& slovo);
// The right- or wrong-answer frame over lid i, into hra3Popisky.
void hra3VlozRamecek(int vicko, bool dobre);
// The win scene's background, glow, machine overlay and lids (the glow's turn is the caller's).
std::shared_ptr<plat::Image> hra3PostavWin();

}  // namespace wordnauts
