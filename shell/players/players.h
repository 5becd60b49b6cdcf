// The players screen: a carousel of the five stored players, the guest, and erasing a player.
#pragma once

#include <array>

#include "platform/platform.h"
#include "shell/state.h"

namespace wordnauts {

// Rest places of the cards: 1 centre, 2 left, 3 far left, 4 right, 5 far right.
extern std::array<Pozice, 5> playersPozice;

void playersVyberHrace(int slot);

// Carousel
void playersVytvorKategorie(int p);
void playersVytvorHrace(int slot, const plat::GroupPtr& card);
void playersSlozHrace(const ZaznamHrace& record, const plat::GroupPtr& card);
void playersHybejVyber(double d);
void playersPosunZpet();
void playersPosunDale();
void playersPosunNavrat();
void playersVymazVyber();
// The slot shown at rest place `place` around centre slot p.
int playersSlotNaMiste(int p, int place);

// Erase confirmation
void playersSpustErase(int slot);
void playersUklidErase();

bool playersVyberTouch(plat::TouchEvent& e);
bool playersVedleTouch(plat::TouchEvent& e);
bool playersLeftTouch(plat::TouchEvent& e);
bool playersRightTouch(plat::TouchEvent& e);
bool playersGuestTouch(plat::TouchEvent& e);
bool playersBackTouch(plat::TouchEvent& e);
bool playersEraseTouch(plat::TouchEvent& e);
bool playersEraseAnoTouch(plat::TouchEvent& e);
bool playersEraseNeTouch(plat::TouchEvent& e);
// Arms the back key one second after the screen opens; the key then runs playersKeyBackTouch.
void playersAddKeyBack();
void playersKeyBackTouch();

// Used by the screen's own files: pending carousel moves and the screen's life.
void playersZrusPohyby();

}  // namespace wordnauts
