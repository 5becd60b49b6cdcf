// Game 2, word pipes: ten words, each shown and spoken, then built letter by letter by
// dragging loose pieces into the slots of a pipe across the word factory.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/frame/body.h"
#include "games/frame/citace.h"
#include "games/frame/skeleton.h"
#include "games/hra2/hra2_potrubi.h"
#include "platform/platform.h"
#include "shell/button.h"

namespace wordnauts {

struct Hra2Slot {
    std::shared_ptr<plat::Image> obrazek;
    int ID = 0;
    char pismeno = 0;
};

struct Hra2Dil {
    plat::GroupPtr skupina;
    std::shared_ptr<plat::Image> obrazek;
    int ID = 0;
    char pismeno = 0;
    int sedi = 0;  // its home place in pozice, from 1
    bool zamena = true;
    bool umisten = false;
    double dx = 0, dy = 0;  // from the finger to the piece's corner while dragged
};

// Game 2's state while it runs.
struct Hra2Stav {
    BodyHry body;         // the score and the multiplier
    SkoreCitac citace;    // the counters and the score they show
    std::vector<std::string> slova;  // the ten words, as shown
    int cisloSlova = 0;              // the current word, 1 to 10, 11 after the tenth word

    // The pipe of the current word.
    int umisteno = 0;                // letters in their slots
    std::vector<Pozice> pozice;      // the pieces' home places
    std::vector<bool> obsazeno;      // the slots that hold their letter
    std::vector<Hra2Slot> sloty;
    std::vector<Hra2Dil> dily;

    plat::TimerRef timer, pesTimer;  // the play's next step, the dog's next animation
    plat::SpritePtr vyroba, budovaLeft, budovaRight, sipka, trubkaLeft, trubkaRight, pes;
    std::shared_ptr<plat::FrameAnim> opakButton;
    Oznaceni oznaceni;
    std::vector<std::shared_ptr<plat::FrameAnim>> plechovky;
    std::shared_ptr<plat::Image> velkaPlechovka, win;
    plat::TransitionRef rust, vyjezd;  // the big can's growth, the win picture's slide

    const std::string& slovo() const { return slova.at(size_t(cisloSlova - 1)); }
    Hra2Dil* dil(const plat::ObjPtr& skupina);
};

// The game's display groups; its skeleton says where each draws.
extern plat::GroupPtr hra2Tovarna, hra2Potrubi, hra2Citace, hra2Plechovky, hra2Horni, hra2Pismena;
extern GameSkeleton& hra2Game;
// Held for the whole process and never destroyed at its exit: it holds engine objects.
extern Hra2Stav& hra2;
// Load values, for a fresh engine: no state, no factories held.
void nastavStavHry2();

// Start, frame routines and exit.
void spustHru2();
void uklidHru2();  // the clean-up; the preloader picture stays in scena
void spustHru2_1();
void spustHru2_2();
void hra2AddKeyBack();
void hra2Zacni(const plat::AudioEvent& e);
void hra2Odchod();  // the one exit of the back button, the back key and the win
void uklidHru2a();

// Scene.
void hra2VytvorAnimace();
void hra2VytvorStats();
void hra2AktualizujSkore();
void hra2VytvorPsa();
void hra2AnimPes();
void hra2NastavButt(bool on);
bool hra2OpakTouch(plat::TouchEvent& e);
void hra2VylosujSlova();

// Word cycle.
void hra2VyberSlovo();
void hra2VytvorTrubky2(const plat::AudioEvent& e);
void hra2VytvorTrubky();
bool hra2PismenoTouch(plat::TouchEvent& e);
// 0: the piece's centre lies over no slot; 10: over a slot it does not fit; otherwise the
// slot's child number in hra2Potrubi, the letter already counted as placed.
int hra2Vyhodnceni(Hra2Dil& dil);
void hra2OKSlovo();
void hra2ZopakujSlovo(const plat::AudioEvent& e);
void hra2PrictiBody();
void hra2PresunMulti(const plat::ObjPtr& badge);
void hra2ZmizMulti(const plat::ObjPtr& badge);
void hra2ZmizPlechovka(const plat::ObjPtr& can);
void hra2ZmizSlova();

// End.
void hra2UklidWin();
void hra2VytvorWin();
bool hra2WinTouch(plat::TouchEvent& e);
void hra2WinOpak();

}  // namespace wordnauts
