// Star bursts over the particle system.
#pragma once

#include "platform/platform.h"

namespace wordnauts {

extern int pocitadlo;
extern plat::particles::TypeProps efektParametry;
extern plat::TimerRef winParticlesTimer;

void nastavEfekt(double x, double y);
bool spustParticles(plat::TouchEvent& e);
void winParticles();
void winParticlesSpust();
void nulujTimerParticles();
void nulujPocitadlo();
void obnovujParticles(const plat::FrameEvent& e);
// Load values: counter 0, empty property table, no celebration.
void nastavStavEfektu();

}  // namespace wordnauts
