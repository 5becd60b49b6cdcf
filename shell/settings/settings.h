// The settings screen: effects and music toggles, the letters and time sliders, and for one
// word category at a time a checkbox per word. Word changes are written at once, the four
// settings only when the screen is left by its back button.
#pragma once

#include <array>

#include "platform/platform.h"

namespace wordnauts {

extern int settKategorie;  // the category shown, 1 at start; the screen reopens on it
extern std::array<plat::TransitionRef, 2> settKolaTrans;  // the two running wheel turns
void nastavStavSett();                                   // the values at load

void settZjistiNastaveni();  // toggle frames and knob places from nastaveni
void settVytvorCudliky();    // the checkboxes of the shown category, old ones removed first
int settTestMinSlova();      // flags of the shown category that are exactly true
void zmenNastaveniHudby();
void zmenNastaveniEfektu();
void zmenNastaveniSlov(int k);    // shows category k
void zmenNastaveniSlova(int n);   // toggles word n of the shown category
void settAddKeyBack();
void settKeyBackTouch();

}  // namespace wordnauts
