// Game 6, word cards: the child leafs through the pool one big card at a time and hears each
// word; a dog and a saucer that beams an alien down keep the screen alive. No score, no end.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "games/frame/skeleton.h"
#include "platform/platform.h"
#include "shell/state.h"
#include "shell/swipe.h"

namespace wordnauts {

// Game 6's state while it runs.
struct Hra6Stav {
    std::array<Pozice, 3> sloty{};  // the card places: 1 centre, 2 previous, 3 next
    int cisloSlova = 0;             // 1-based pool index of the centre word
    bool karty = false;             // the cards are shown
    bool posun = false;             // a previous or next slide runs until the rebuild
    Swipe swipe;                    // the cards layer's swipe
    plat::TimerRef pesTimer, talirTimer;
    plat::SpritePtr pes;
    std::shared_ptr<plat::FrameAnim> paprsek;
    std::shared_ptr<plat::Image> ufon, talir;
    std::array<plat::TransitionRef, 3> posuny;  // the cards' slides
    plat::TransitionRef aktTrans;               // the saucer's or the alien's move
};

// The game's display groups; its skeleton says where each draws.
extern plat::GroupPtr hra6Karty;
extern GameSkeleton& hra6Game;
extern Hra6Stav& hra6;
void nastavStavHry6();

void spustHru6();
void uklidHru6();
void hra6AddKeyBack();
void hra6KeyBackTouch();
void hra6Zacni(const plat::AudioEvent& e);

// Ambient figures.
void hra6VytvorAnimace();
void hra6AnimPes();
void hra6SpustAnimTalir();
void hra6AnimPaprsek(const plat::ObjPtr& saucer);
void hra6AnimUfon();
void hra6AnimPaprsek2(const plat::ObjPtr& alien);
void hra6AnimTalirZpet();
void hra6AnimInic(const plat::ObjPtr& saucer);

// Cards.
void hra6VytvorSlova(int n);
void hra6VytvorSlovo(int n, const plat::GroupPtr& card);
double hra6VyberVelikost(size_t length);
void hra6HybejVyber(double distance);
void hra6PosunDale();
void hra6PosunZpet();
void hra6PosunNavrat();
void hra6VymazVyber();
bool hra6KartaTouch(plat::TouchEvent& e);
void hra6RekniSlovo();

}  // namespace wordnauts
