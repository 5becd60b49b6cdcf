/*
 * Scores right answers with a multiplier that climbs a fixed table, and animates a badge for each.
 * A right answer runs pricti, whose landing callback is where the game calls presun. Both file
 * their transitions in the shared multiTrans, so a clean-up can cancel whatever is still moving.
 */
#include "games/frame/body.h"

#include <array>
#include <string>

#include "shell/prechody.h"
#include "shell/state.h"

namespace wordnauts {

std::vector<plat::TransitionRef> multiTrans;

namespace {

constexpr double kBadgeX = 435, kBadgeY = 200;
constexpr double kStartY = -200, kStartMeritko = 0.4;
constexpr double kLetMs = 1000, kLetZpozdeniMs = 500, kCilMeritko = 0.2;

struct NasobitelRadek {
    int multi, dalsi;
    Badge badge;
};
const std::array<NasobitelRadek, 4> kNasobitele{{
    {1, 2, {"statMulti1.png", 147, 123}},
    {2, 4, {"statMulti2.png", 171, 122}},
    {4, 5, {"statMulti4.png", 172, 122}},
    {5, 5, {"statMulti5.png", 184, 122}},
}};

// A multiplier without a row gets the first row, so its next step is 2.
const NasobitelRadek& radek(int multi) {
    for (const auto& r : kNasobitele)
        if (r.multi == multi) return r;
    return kNasobitele.front();  // only 1, 2, 4 and 5 occur
}

}  // namespace

int dalsiNasobitel(int multi) { return radek(multi).dalsi; }

Badge badgeNasobitele(int multi) { return radek(multi).badge; }

void BodyHry::nuluj() {
    skore_ = 0;
    multi_ = 1;
}

void BodyHry::pricti(ScreenLife& life, const HraRamec& hra, NaOdznak poPadu) {
    // The score takes the multiplier before it steps: five right answers from a reset give 1 + 2 +
    // 4 + 5 + 5 = 17.
    skore_ += multi_;
    const Badge b = badgeNasobitele(multi_);
    auto odznak = plat::newImage(g.hryHorni, b.obrazek, b.w, b.h);
    odznak->x = kBadgeX;
    odznak->y = kBadgeY;
    multiTrans.push_back(life.transitionFrom(
        odznak, sMeritkem(naY(kStartY), kStartMeritko), hra.padMs,
        plat::Easing::InOutQuad, std::move(poPadu)));
    multi_ = dalsiNasobitel(multi_);
}

void BodyHry::presun(ScreenLife& life, const HraRamec& hra, const plat::ObjPtr& odznak,
                     NaOdznak poLetu) {
    // The badge rests for 500 ms, then shrinks and flies for 1000 ms, so poLetu comes about 1.5 s
    // after this call.
    multiTrans.push_back(life.transitionTo(
        odznak, sMeritkem(naPolohu(hra.pristaniX, hra.pristaniY), kCilMeritko),
        kLetMs, plat::Easing::InOutQuad, std::move(poLetu), kLetZpozdeniMs));
}

}  // namespace wordnauts
