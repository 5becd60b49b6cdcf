// The letters slider: a three-stop drag that sets the letter case the games show.
#include <algorithm>

#include "shell/games_select/games_layout.h"
#include "shell/games_select/games_select.h"
#include "shell/sound.h"

namespace wordnauts {

using namespace games;

namespace {

constexpr size_t kPismenaIndex = 2;  // nastaveni value 3

// Stores the letter case in the settings. A list with fewer than three values is grown first,
// since the write to index 2 would otherwise fall outside it.
void nastavPismena(int rezim) {
    if (nastaveni.hodnoty.size() <= kPismenaIndex) nastaveni.hodnoty.resize(kPismenaIndex + 1);
    nastaveni.hodnoty[kPismenaIndex] = double(rezim);
}

}  // namespace

// The press keeps the distance from the finger to the slider's x: with the slider at 500 and a
// press at 510 the offset is 10, so the slider follows without jumping to the finger.
bool gamesPismenaTouch(plat::TouchEvent& e) {
    auto& o = gamesObjekty;
    auto tahlo = o.tahlo;
    if (!tahlo) return false;
    if (e.phase == plat::Phase::Began) {
        plat::transitionCancel(o.tahloTrans);
        g.ovladani->insert(tahlo);
        plat::setFocus(tahlo);
        o.tahloChyceno = true;
        o.tahloOdstup = e.x - tahlo->x;
    } else if (e.phase == plat::Phase::Moved && o.tahloChyceno) {
        const double x = e.x - o.tahloOdstup;
        // A position on or past either end is dropped, so the slider keeps its last accepted
        // place.
        if (x > kTahloMin && x < kTahloMax) tahlo->x = x;
    } else if ((e.phase == plat::Phase::Ended || e.phase == plat::Phase::Cancelled) &&
               o.tahloChyceno) {
        plat::setFocus(nullptr);
        o.tahloChyceno = false;
        tahlo->x = std::clamp(tahlo->x, kTahloMin, kTahloMax);
        if (e.phase == plat::Phase::Ended) {
            spustVolnyZvuk(kTahloZvuk);
            gamesVypocitejPozici();
        }
    }
    // The slider does not keep the touch from the objects beneath.
    return false;
}

void gamesVypocitejPozici() {
    auto tahlo = gamesObjekty.tahlo;
    if (!tahlo) return;
    // The track is cut into thirds: r below 1 takes the first stop, below 2 the second, the rest
    // the third, so a slider exactly on a border goes to the later stop.
    const double tretina = (kTahloMax - kTahloMin) / 3;
    const double r = (tahlo->x - kTahloMin) / tretina;
    const Zastavka& z = r < 1 ? kZastavky[0] : r < 2 ? kZastavky[1] : kZastavky[2];
    plat::TweenParams p;
    p.time = kTahloSnap;
    p.easing = plat::Easing::Linear;
    plat::TweenProps cil;
    cil.x = z.x;
    gamesObjekty.tahloTrans = gamesLife.transitionTo(tahlo, cil, std::move(p));
    nastavPismena(z.rezim);
}

}  // namespace wordnauts
