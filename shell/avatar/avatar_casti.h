// The avatar's parts: the numbers that have pictures, the three categories of look and the
// steps within them.
#pragma once

#include <string>

#include "shell/state.h"

namespace wordnauts {

// Numbers of one category of look; the same range holds for head, body and legs.
struct RozsahCasti {
    int od, po;
};

constexpr int avatarPocetKategorii = 3;
constexpr RozsahCasti avatarRozsahy[avatarPocetKategorii] = {{1, 5}, {6, 10}, {11, 16}};
constexpr int avatarNejmensiCast = 1, avatarNejvetsiCast = 16;

// The category whose range holds a head number: below 6 is 1, 6 to 10 is 2, above 10 is 3.
int avatarKategorieHlavy(int hlava);
// One step of a part within category k's range, wrapping at both ends.
int avatarKrok(int cislo, int smer, int k);

// Picture names of the parts.
std::string avatarObrazekHlavy(int hlava);
std::string avatarObrazekTela(int telo);
std::string avatarObrazekNohou(int nohy);

}  // namespace wordnauts
