#include "shell/avatar/avatar_casti.h"

#include <algorithm>

#include "platform/app.h"

namespace wordnauts {

int avatarKategorieHlavy(int hlava) {
    if (hlava < avatarRozsahy[1].od) return 1;
    if (hlava <= avatarRozsahy[1].po) return 2;
    return 3;
}

int avatarKrok(int cislo, int smer, int k) {
    const RozsahCasti r = avatarRozsahy[std::clamp(k, 1, avatarPocetKategorii) - 1];
    const int delka = r.po - r.od + 1;
    const int uvnitr = std::clamp(cislo, r.od, r.po) - r.od;
    return r.od + ((uvnitr + smer) % delka + delka) % delka;
}

std::string avatarObrazekHlavy(int hlava) { return "avatar_H" + std::to_string(hlava) + ".png"; }
std::string avatarObrazekTela(int telo) { return "avatar_T" + std::to_string(telo) + ".png"; }
std::string avatarObrazekNohou(int nohy) { return "avatar_N" + std::to_string(nohy) + ".png"; }

namespace {

void orez(int& cislo, int od, const char* cast, const std::string& source) {
    const int platne = std::clamp(cislo, od, avatarNejvetsiCast);
    if (platne == cislo) return;
    plat::print(source + ": " + cast + " " + std::to_string(cislo) + " has no picture, " +
                std::to_string(platne) + " is used");
    cislo = platne;
}

}  // namespace

ZaznamHrace avatarPlatnyHrac(ZaznamHrace h, const std::string& source) {
    orez(h.hlava, 0, "head", source);
    const int od = h.hlava > 0 ? avatarNejmensiCast : 0;
    orez(h.telo, od, "body", source);
    orez(h.nohy, od, "legs", source);
    return h;
}

}  // namespace wordnauts
