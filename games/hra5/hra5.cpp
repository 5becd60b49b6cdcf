/*
 * Starts, scores and clears away the gear machine game. spustHru5 draws one of the ten layouts,
 * builds the strip, pegs and wheels from it, and then plays the introduction. The state sits in
 * the one shared hra5, which is emptied at load, at start and at clean-up, while hra5Game owns the
 * common steps. A right drop sends a multiplier badge through two callbacks, and the counters
 * change only at the second.
 */
#include "games/hra5/hra5.h"

#include "games/frame/ramec.h"
#include "games/hra5/hra5_hodnoty.h"
#include "shell/sound.h"

namespace wordnauts {

using namespace hra5hodnoty;

namespace {

void uklidStav() {
    // A drag still under way: the wheel goes with its layer, and no focus stays behind for
    // the rest of that touch.
    if (auto f = plat::focus())
        for (const auto& w : hra5.wheels)
            if (f == w.male) plat::setFocus(nullptr);
    hra5 = {};
}

}  // namespace

plat::GroupPtr hra5Osy, hra5Zhaveni, hra5Reproduktory, hra5Lista, hra5NasazenaKola, hra5Ovladani,
    hra5MalaKola, hra5VelkaKola, hra5Skore;

// The skeleton gets the addresses of the group variables, not their present values. Both it and
// the state are created with new and never deleted, so no destructor runs for them at program
// exit.
GameSkeleton& hra5Game = *new GameSkeleton({
    .number = 5,
    .groups = {{&hra5Osy, &Skupiny::dialog}, {&hra5Zhaveni, &Skupiny::dialog},
               {&hra5Reproduktory, &Skupiny::dialog}, {&hra5Lista, &Skupiny::dialog},
               {&hra5NasazenaKola, &Skupiny::dialog}, {&hra5Ovladani, &Skupiny::dialog},
               {&hra5MalaKola, &Skupiny::dialog}, {&hra5VelkaKola, &Skupiny::dialog},
               {&hra5Skore, &Skupiny::dialog}},
    .factories = {},
    .ownCleanUp = uklidStav,
    .backPath = {},
});
Hra5Stav& hra5 = *new Hra5Stav;

void nastavStavHry5() {
    hra5Game.reset();
    hra5 = {};
}

void spustHru5() {
    hra5Game.begin();
    hra5 = {};
    const int k = plat::randomInt(1, kPocetSchemat);
    auto schema = vyberSchema(k);
    // The pool must supply one word for each peg; if it cannot, the start stops here with no
    // layout stored and nothing built.
    if (!hra5Game.takePool(schema.size())) return;
    hra5.body.nuluj();
    hra5.schema = std::move(schema);
    hra5.zbyva = int(hra5.schema.size());
    hra5.aktivniRepro = 1;
    // The same k picks the layout and the picture, so the pegs fall on the axles drawn in that
    // background.
    hra5Game.background(std::string(hra5Game.frame().pozadi) + std::to_string(k) + ".jpg");
    hra5Game.backButton(hra5Ovladani);
    auto deska = plat::newImage(hra5Ovladani, kDeskaSkore.nazev, kDeskaSkore.w, kDeskaSkore.h);
    deska->x = kDeskaSkoreX;
    deska->y = kDeskaSkoreY;
    hra5VytvorStats();
    // The order matters: hra5VytvorListu fills poziceKol and hra5VylosujSlova fills index and
    // slovo, and hra5VytvorSlova reads all three.
    hra5VytvorListu();
    hra5VylosujSlova();
    hra5VytvorSlova();
    hra5Game.introduction(hra5Zacni);
    hra5AddKeyBack();
}

void hra5AddKeyBack() { hra5Game.armBackKey(); }

void hra5Zacni(const plat::AudioEvent& e) { hra5Game.afterIntroduction(e, {}); }

void hra5VytvorStats() {
    hra5.citace.postav(hra5Skore, {{{kCitacX[0], kCitacY}, {kCitacX[1], kCitacY}, {kCitacX[2], kCitacY}}},
                       kCitacMeritko, kCifraVelikost, hra5.body.skore());
}

void hra5AktualizujSkore() { hra5.citace.aktualizuj(hra5.body.skore()); }

// The score changes here, but the badge first runs through hra5PresunMulti and hra5ZmizMulti
// before the counters show it.
void hra5PrictiBody() { hra5.body.pricti(hra5Game.life(), hra5Game.frame(), hra5PresunMulti); }

void hra5PresunMulti(const plat::ObjPtr& badge) {
    BodyHry::presun(hra5Game.life(), hra5Game.frame(), badge, hra5ZmizMulti);
}

void hra5ZmizMulti(const plat::ObjPtr& badge) {
    BodyHry::zmiz(badge);
    hra5AktualizujSkore();
}

void uklidHru5() { hra5Game.cleanUp(); }

}  // namespace wordnauts
