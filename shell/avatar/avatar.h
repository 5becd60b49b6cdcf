// The avatar builder: the chosen player's figure (body, legs, head in three categories of
// look), its name, and the way on to the game selection or back to the players screen.
#pragma once

#include <string>

#include "platform/platform.h"

namespace wordnauts {

// The player being edited: name, head, body, legs.
struct AvatarHrac {
    std::string jmeno;
    int hlava = 1, telo = 1, nohy = 1;
};
extern AvatarHrac avatarHrac;
extern int avatarKategorie;            // 1..3
extern plat::TextFieldRef avatarJmeno;  // the name field while the screen runs

void avatarInicCasti();
void avatarZmenKategorii(int k);
// part: "hlava", "telo" or "nohy"
void avatarPosunLeft(const std::string& part, int k);
void avatarPosunRight(const std::string& part, int k);

void fieldHandler(const plat::TextFieldEvent& e);
bool avatarHlavaTouch(plat::TouchEvent& e);
bool avatarTeloTouch(plat::TouchEvent& e);
bool avatarNohyTouch(plat::TouchEvent& e);
bool avatarKatTouch(plat::TouchEvent& e);
bool avatarPavukTouch(plat::TouchEvent& e);
bool avatarStartTouch(plat::TouchEvent& e);
bool avatarBackTouch(plat::TouchEvent& e);
// Arms the back key one second after the screen opens; the key then runs avatarKeyBackTouch.
void avatarAddKeyBack();
void avatarKeyBackTouch();

}  // namespace wordnauts
