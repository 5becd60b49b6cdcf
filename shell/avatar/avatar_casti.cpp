/*
 * Sorts part numbers into the categories of avatarRozsahy, steps through a category as a ring, and
 * builds picture names from the numbers.
 */
#include "shell/avatar/avatar_casti.h"

#include <algorithm>

namespace wordnauts {

int avatarKategorieHlavy(int hlava) {
    if (hlava < avatarRozsahy[1].od) return 1;
    if (hlava <= avatarRozsahy[1].po) return 2;
    return 3;
}

int avatarKrok(int cislo, int smer, int k) {
    const RozsahCasti r = avatarRozsahy[std::clamp(k, 1, avatarPocetKategorii) - 1];
    const int delka = r.po - r.od + 1;
    // A number from another category is first pulled to the nearest end of this one.
    const int uvnitr = std::clamp(cislo, r.od, r.po) - r.od;
    // Adding delka keeps the remainder from going negative: 6 stepped left in category 2 gives -1,
    // then 4, so 10.
    return r.od + ((uvnitr + smer) % delka + delka) % delka;
}

std::string avatarObrazekHlavy(int hlava) { return "avatar_H" + std::to_string(hlava) + ".png"; }
std::string avatarObrazekTela(int telo) { return "avatar_T" + std::to_string(telo) + ".png"; }
std::string avatarObrazekNohou(int nohy) { return "avatar_N" + std::to_string(nohy) + ".png"; }

}  // namespace wordnauts
