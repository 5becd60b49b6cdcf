// Game 4, doors and loudspeakers: five doors show five words and shut; each loudspeaker says
// one of them, and the child taps a loudspeaker, then the door behind which its word stands.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "games/frame/body.h"
#include "games/frame/citace.h"
#include "games/frame/skeleton.h"
#include "platform/platform.h"

namespace wordnauts {

struct Hra4Dvere {
    plat::GroupPtr skupina;
    std::shared_ptr<plat::Text> text;
    std::shared_ptr<plat::FrameAnim> dvere;  // 1 shut, 9 open
    int ID = 0;
    std::string slovo;
    bool zmizeno = false;
};

struct Hra4Repro {
    plat::GroupPtr skupina;
    std::shared_ptr<plat::FrameAnim> anim;
    std::shared_ptr<plat::Image> stat;
    int ID = 0;      // the door whose word it says
    int poradi = 0;  // its place from the left
    std::string slovo;
    bool zmizeno = false;
    // Its two listeners: the choice of a loudspeaker and the replay of the chosen one.
    bool vyber = false, opakovani = false;
};

struct Hra4Auto {
    std::shared_ptr<plat::Image> obrazek;
    int ID = 0;
    double x0 = 0, x1 = 0;
};

// Game 4's state while it runs.
struct Hra4Stav {
    plat::TransitionRef aktTrans;  // the win convoy's drive
    std::shared_ptr<plat::Image> pozadi;
    std::shared_ptr<plat::FrameAnim> listaHorni, listaDolni;
    std::vector<Hra4Dvere> dvere;  // door i at i - 1
    std::vector<Hra4Repro> repra;  // position p at p - 1
    std::vector<Hra4Auto> auta;
    std::array<plat::TransitionRef, 6> autaTrans;
    plat::TimerRef timer, opakujTimer;
    std::shared_ptr<plat::FrameAnim> konvoj;
    BodyHry body;  // the score and the multiplier
    SkoreCitac skoreCitac;  // the score counters and the score they show
    FlipCitace pokusyCitace, zbyvaCitac;
    std::vector<std::string> slova;
    int reproDvere = 0, reproPoradi = 0, zvoleneDvere = 0;
    int pokusy = 0, zbyva = 5;

    Hra4Dvere* dvereId(int id);
    Hra4Repro* reproNa(int poradi);
};

// Held for the whole process and never destroyed at its exit: they hold engine objects.
// The game's display groups; its skeleton says where each draws.
extern plat::GroupPtr hra4Ovladani, hra4Animace, hra4Dvere, hra4Repra, hra4Stats, hra4Znacky;
extern GameSkeleton& hra4Game;
extern Hra4Stav& hra4;
extern plat::FactoryRef& hra4Sprity;
void nastavStavHry4();

void spustHru4();
void uklidHru4();

// Frame routines.
void hra4AddKeyBack();
void hra4KeyBackTouch();
void hra4Zacni(const plat::AudioEvent& e);
void hra4PrictiBody();
void hra4PresunMulti(const plat::ObjPtr& badge);
void hra4ZmizMulti(const plat::ObjPtr& badge);

// Building.
// Door number id (1 to 5) with its word into hra4Dvere: back, word fitted to the open
// doorway, shut door clip.
Hra4Dvere buildDoor(int id, const std::string& slovo);
void hra4VytvorStats();
void hra4VytvorAnimace();
void hra4VylosujSlova();

// Doors and loudspeakers.
void hra4OtevriDvere();
void hra4ZavriDvere();
void hra4NastavButtDvere(bool on);
void hra4NastavButtRepro(bool on, int poradi = 0);
void hra4NastavAktivni(int row);

// Play. A loudspeaker has one touch listener, hra4ReproTouch; on a release it makes the
// choice where the choice is on and the replay (hra4ReproTouch2) where that is on.
bool hra4ReproTouch(plat::TouchEvent& e);
void hra4ReproTouch2(Hra4Repro& repro);
bool hra4DvereTouch(plat::TouchEvent& e);
void hra4Vyhodnoceni(const plat::AudioEvent& e);
void hra4Opakuj();
void hra4AktualizujSkore();
void hra4AktualizujPokusy();
void hra4AktualizujZbyva();

// Decoration.
bool hra4AutoTouch(plat::TouchEvent& e);
void hra4KonecTrans(const plat::ObjPtr& car);

// Win.
void hra4UklidWin();
void hra4VytvorWin();
void hra4WinOpakZvuk(const plat::AudioEvent& e);
void hra4WinZastavZvuk();
void hra4OpakHru();
bool hra4OpakTouch(plat::TouchEvent& e);

}  // namespace wordnauts
