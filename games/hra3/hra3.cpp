/*
 * Drives the talking-machine game from start to clean-up and keeps its score, level and word list.
 * spustHru3 resets the shared state hra3, builds the scene and starts the introduction, which
 * leads on to the first turn. When points are added, their badge travels from hra3PrictiBody
 * through hra3PresunMulti to hra3ZmizMulti, which chooses the next turn, the next level or the
 * win. The skeleton hra3Game handles the common steps, and uklidStav is its hook for stopping
 * timers and dropping the state.
 */
#include "games/hra3/hra3.h"

#include "games/frame/ramec.h"
#include "games/frame/slova_hry.h"
#include "shell/slova.h"
#include "shell/state.h"

namespace wordnauts {

using namespace hra3hodnoty;

namespace {

// Twelve targets are found in a game, each at a position of its own.
constexpr size_t kCilu = 2 * kSlovNaLevel;

void zrusCasovace() {
    for (auto* t : {&hra3.animTimer, &hra3.krokTimer, &hra3.opakTimer}) {
        plat::timerCancel(*t);
        t->reset();
    }
}

// A finger held on a lid or a part when the game is left must not keep the touch focus on a
// removed object.
void pustFokus() {
    auto f = plat::focus();
    if (!f) return;
    // The walk starts at the focused object's parent and climbs, so a part nested deeper in one of
    // these groups is found too. It needs the object still attached to its group.
    for (auto* p = f->parent(); p; p = p->parent())
        for (const auto& group : {g.mainBanner, hra3Oblicej, hra3Vicka, hra3Ovladani})
            if (p == group.get()) {
                plat::setFocus(nullptr);
                return;
            }
}

// Timers and the transition are cancelled first, because hra3 = {} drops the handles needed to
// cancel them.
void uklidStav() {
    zrusCasovace();
    plat::transitionCancel(hra3.aktTrans);
    uvolniTovarnu(hra3SprityWin);
    pustFokus();
    hra3.citace.zahod();
    hra3 = {};
}

}  // namespace

plat::GroupPtr hra3Oblicej, hra3Vicka, hra3Popisky, hra3Chlivky, hra3Ovladani, hra3Stats;

// The order of .factories sets the indices used by factory(0) and factory(1) below, and those
// references must be defined after hra3Game.
GameSkeleton& hra3Game = *new GameSkeleton({
    .number = 3,
    .groups = {{&g.mainBanner}, {&hra3Oblicej, &Skupiny::dialog}, {&hra3Vicka, &Skupiny::dialog},
               {&hra3Popisky, &Skupiny::dialog}, {&hra3Chlivky, &Skupiny::dialog},
               {&hra3Ovladani, &Skupiny::dialog}, {&hra3Stats, &Skupiny::dialog}},
    .factories = {{kSheetCarky}, {kSheetyStroje.begin(), kSheetyStroje.end()}},
    .ownCleanUp = uklidStav,
    .backPath = {},
});
Hra3Stav& hra3 = *new Hra3Stav;
plat::FactoryRef& hra3SprityCarky = hra3Game.factory(0);
plat::FactoryRef& hra3Sprity = hra3Game.factory(1);
// Not in the skeleton's factory list, so uklidStav and nastavStavHry3 release it themselves.
plat::FactoryRef& hra3SprityWin = *new plat::FactoryRef;

void nastavStavHry3() {
    hra3Game.reset();
    hra3SprityWin.reset();
    hra3 = {};
}

void spustHru3() {
    hra3Game.begin();
    hra3 = {};
    // When the pool cannot be taken, the start ends here with no scene, introduction or back key.
    if (!hra3Game.takePool(kCilu)) return;
    hra3Game.createFactories();
    hra3Game.background();
    hra3Game.backButton(hra3Ovladani);
    hra3VytvorOvladani();
    hra3.body.nuluj();
    hra3.cil = 0;
    hra3.level = 1;
    hra3.zbyva = kSlovNaLevel;
    hra3VytvorAnimace();
    hra3VytvorOblicej();
    hra3VytvorPoklice();
    hra3VytvorStats();
    hra3VylosujSlova();
    hra3VytvorChlivky();
    hra3Game.introduction(hra3Zacni);
    hra3AddKeyBack();
}

void hra3AddKeyBack() { hra3Game.armBackKey(); }

void hra3KeyBackTouch() { hra3Game.back(); }

void hra3Zacni(const plat::AudioEvent& e) { hra3Game.afterIntroduction(e, hra3VyberSlovo); }

void hra3VytvorOvladani() { hra3PostavOvladani(); }
void hra3VytvorOblicej() { hra3PostavOblicej(); }
void hra3VytvorPoklice() { hra3PostavPoklice(); }
void hra3VytvorChlivky() { hra3PostavChlivky(); }
void hra3VytvorStats() { hra3PostavStats(); }

void hra3VylosujSlova() {
    // The whole active list is shuffled, not just the twelve targets. pouzite runs parallel to
    // poradi.
    const auto poradi = vylosujIndexy(aktivniSlova.size());
    for (int index : poradi) hra3.poradi.push_back(pismenaHry(aktivniSlova[size_t(index - 1)], hra3Game.frame()));
    hra3.pouzite.assign(hra3.poradi.size(), false);
}

void hra3PrictiBody() { hra3.body.pricti(hra3Game.life(), hra3Game.frame(), hra3PresunMulti); }

void hra3PresunMulti(const plat::ObjPtr& badge) {
    BodyHry::presun(hra3Game.life(), hra3Game.frame(), badge, hra3ZmizMulti);
}

namespace {
std::vector<int> cifryStats(int skore) {
    const auto c = cifrySkore(skore);
    return {c[0], c[1], c[2], hra3.level};
}
}  // namespace

void hra3AktualizujSkore() {
    hra3.citace.aktualizuj(cifryStats(hra3.body.skore()));
    // Remembers what the counters show, so that hra3AktualizujLevel can change the level digit
    // without revealing points not yet shown.
    hra3.skoreZobrazene = hra3.body.skore();
}

void hra3AktualizujLevel() { hra3.citace.aktualizuj(cifryStats(hra3.skoreZobrazene)); }

void hra3ZmizMulti(const plat::ObjPtr& badge) {
    BodyHry::zmiz(badge);
    hra3AktualizujSkore();
    switch (poOdznaku(hra3.level, hra3.zbyva)) {
        case PoOdznaku::DalsiTah:
            hra3ZmizSlova();
            hra3ZavriPoklice(false);
            break;
        case PoOdznaku::ZmenaLevelu:
            // The first 2 * kChlivku children stay; what was added behind them is taken off from
            // the end, at most kChlivku objects.
            for (int i = 0; i < kChlivku && hra3Chlivky->numChildren() > size_t(2 * kChlivku); ++i)
                hra3Chlivky->remove(hra3Chlivky->child(hra3Chlivky->numChildren() - 1));
            for (auto& t : hra3.otazniky)
                if (t) t->isVisible = true;
            hra3ZmizSlova();
            hra3ZavriPoklice(true);
            break;
        case PoOdznaku::Vyhra:
            zapisSkore(hra3Game.frame(), hra3.body.skore());
            hra3UklidWin();
            break;
    }
}

void uklidHru3() { hra3Game.cleanUp(); }

}  // namespace wordnauts
