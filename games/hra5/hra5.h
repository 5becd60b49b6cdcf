// Game 5, the gear machine: each peg's loudspeaker says a word, and the child drags the wheel
// that shows that word from the strip onto it. When every wheel is mounted the machine runs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/frame/body.h"
#include "games/frame/citace.h"
#include "games/frame/skeleton.h"
#include "games/hra5/hra5_data.h"
#include "games/hra5/hra5_pad.h"
#include "platform/platform.h"
#include "shell/button.h"
#include "shell/state.h"

namespace wordnauts {

// A peg's pictures: its axle, its speaker (the drop target) and its glow.
struct Hra5Peg {
    std::shared_ptr<plat::Image> osa;
    std::shared_ptr<plat::FrameAnim> repro, zhaveni;
};

// Wheel i: the small wheel waiting on the strip and the big one shown while it is dragged.
struct Hra5Wheel {
    plat::GroupPtr male, velke;
    int ID = 0;
    std::string slovo;
    int typ = 1;
    int sedi = 0;  // its child index in hra5MalaKola (from 1) and its home place
    double dx = 0, dy = 0;  // from the finger to the wheel while dragged
};

// A wheel mounted on a peg: it turns at the win with its own record's direction and speed.
struct Hra5Mounted {
    std::shared_ptr<plat::Image> obrazek;
    int smer = 1;
    double rychlost = 1;
};

// Game 5's state while it runs.
struct Hra5Stav {
    std::vector<ZaznamKola> schema;
    std::vector<Pozice> poziceKol;
    int zbyva = 0;
    int aktivniRepro = 1;
    BodyHry body;         // the score and the multiplier
    SkoreCitac citace;    // the counters and the score they show
    std::vector<Hra5Peg> pegs;
    std::vector<Hra5Wheel> wheels;
    std::vector<Hra5Mounted> mounted;  // in mounting order, as in hra5NasazenaKola
    std::vector<plat::TransitionRef> winRotace;
    plat::TimerRef winTimer, preWinTimer;
    std::vector<plat::TransitionRef> mountSpins;
    std::shared_ptr<plat::Image> winPicture;
    Oznaceni znacky;  // speaker taps and the win picture's tap
};

// The game's display groups; its skeleton says where each draws.
extern plat::GroupPtr hra5Osy, hra5Zhaveni, hra5Reproduktory, hra5Lista, hra5NasazenaKola,
    hra5Ovladani, hra5MalaKola, hra5VelkaKola, hra5Skore;
extern GameSkeleton& hra5Game;
extern Hra5Stav& hra5;
// Load values, for a fresh engine.
void nastavStavHry5();

void spustHru5();
void uklidHru5();
void hra5AddKeyBack();
void hra5Zacni(const plat::AudioEvent& e);
void hra5VytvorStats();
void hra5AktualizujSkore();
void hra5VytvorListu();
void hra5VylosujSlova();
void hra5VytvorSlova();
struct Rozmer {
    double w, h;
};
Rozmer hra5ZjistiMaleKolo(int typ);
Rozmer hra5ZjistiVelkeKolo(int typ);
void hra5VytvorSlovoMale(Hra5Wheel& wheel);
void hra5VytvorSlovo(Hra5Wheel& wheel);
void hra5NastavButt(bool on);
bool hra5KoloTouch(plat::TouchEvent& e, int id);
void hra5ChytKolo(Hra5Wheel& wheel);
void hra5HybejKolo(Hra5Wheel& wheel);
void hra5VratKoloZpet(Hra5Wheel& wheel);
int hra5Vyhodnceni(Hra5Wheel& wheel);
void hra5SpravneKolo(Hra5Wheel& wheel, int peg);
void hra5SpravneKoloEnd(const plat::ObjPtr& picture);
bool hra5PrehrajSlovoTouch(plat::TouchEvent& e, int peg);
void hra5AktivujZhaveni(int peg);
void hra5PrictiBody();
void hra5PresunMulti(const plat::ObjPtr& badge);
void hra5ZmizMulti(const plat::ObjPtr& badge);
void hra5OKSlovo();
void hra5UklidWin();
void hra5Win();
void hra5WinRotationEnd(const plat::ObjPtr& picture);
void hra5WinTrans(const plat::AudioEvent& e);
bool hra5WinTouch(plat::TouchEvent& e);
void hra5WinOpak();

}  // namespace wordnauts
