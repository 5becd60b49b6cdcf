// The intro: an animated landscape with four spoken lines, ended by itself or by a tap,
// followed by a 300 ms splash and the main menu.
#pragma once

#include "platform/platform.h"

namespace wordnauts {

void introInicAnim();
void introZmenSmerVln(const plat::ObjPtr& strip);

// The spoken chain: each step goes on only when the line before ended by itself.
void introPrectiPrvniZvuk();
void introUkazDruhouLabut(const plat::AudioEvent& e);
void introPrectiDruhyZvuk();
void introUkazOpici(const plat::AudioEvent& e);
void introPrectiOpiceZvuk();
void introPrectiOpiceZvuk2(const plat::AudioEvent& e);
void uklidIntroZvuk(const plat::AudioEvent& e);

bool introSkipTouch(plat::TouchEvent& e);
void introSpustReklamu(const plat::TimerEvent& e);

}  // namespace wordnauts
