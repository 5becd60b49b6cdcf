// The records screen: a carousel of the six categories' cards, each with the three best scores
// of each game that keeps records; swipes turn it, a drag scrolls the middle card's list, and a
// confirmed reset sets every records table back to its defaults.
#pragma once

#include <array>

#include "platform/platform.h"

namespace wordnauts {

extern int rekordyKategorie;               // the middle card's category, 1..6
extern std::array<double, 6> rekordyPosuny;  // each category's list rest offset

void spustRekordy();
void uklidRekordy();
void rekordyAddKeyBack();
void rekordyKeyBackTouch();
void rekordyVytvorKategorie();
void rekordyVytvorKategorii(const plat::GroupPtr& card, int k);
void rekordyVypisUdaje(const plat::GroupPtr& list, int k);
void rekordyZjistiRozmeryAvatar(int head, double& w, double& h);
void rekordyVymazVyber();
bool rekordyVyberTouch(plat::TouchEvent& e);
bool rekordyAktivniSloupecTouch(plat::TouchEvent& e);
bool rekordyBackTouch(plat::TouchEvent& e);
bool rekordyResetTouch(plat::TouchEvent& e);
void rekordySpustReset();
bool rekordyResetBackTouch(plat::TouchEvent& e);
bool rekordyResetYesTouch(plat::TouchEvent& e);
bool rekordyResetNoTouch(plat::TouchEvent& e);
void rekordyUklidReset();

}  // namespace wordnauts
