// The promotion screens: the featured app (tablets), the tablet grid and the phone grid.
#pragma once

#include "platform/display.h"

namespace wordnauts::promo {

// Creates the four display groups in drawing order (featured background, featured picture,
// grid background, tiles) and resets the screens' state to its start values.
void pripravSkupiny();

// Second argument true: the featured screen; false: the tablet grid. The first has no effect.
void reklama1_vytvorMoreGames(bool haveConfig, bool featured);
bool reklama1_ItemTouch(plat::TouchEvent& event);
void reklama1_zobrazPrvky();
bool reklama1_moreMoreTouch(plat::TouchEvent& event);
bool reklama1_moreCorpTouch(plat::TouchEvent& event);
bool reklama1_moreStartTouch(plat::TouchEvent& event);
void reklama1_uklidHot();
void reklama1_uklidMore();

void iPhone_vytvorMoreGames();
void iPhone_zobrazPrvky();
bool iPhone_moreMoreTouch(plat::TouchEvent& event);
bool iPhone_moreStartTouch(plat::TouchEvent& event);
void iPhone_uklidMore();

}  // namespace wordnauts::promo
