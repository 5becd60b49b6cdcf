/*
 * Starts, scores and clears game 4, leaving the work common to the games to hra4Game. spustHru4
 * takes five words, builds the screen, opens the doors and sets the timer that shuts them. Points
 * go through hra4PrictiBody to a badge; when it arrives, hra4PresunMulti either turns the
 * loudspeakers on again or, with no word left, records the score and opens the win. All of this
 * shares the one state object hra4, whose timers and transitions must be cancelled before it is
 * overwritten.
 */
#include "games/hra4/hra4.h"

#include "games/frame/ramec.h"
#include "games/hra4/hra4_hodnoty.h"
#include "games/hra4/hra4_pravidla.h"
#include "shell/sound.h"
#include "shell/state.h"

namespace wordnauts {

using namespace hra4hodnoty;

namespace {

// Handed to the skeleton as ownCleanUp. The cancelling comes first, because assigning an empty
// state drops the references needed to cancel.
void uklidStav() {
    zakaz.reset();
    plat::transitionCancel(hra4.aktTrans);
    plat::timerCancel(hra4.timer);
    plat::timerCancel(hra4.opakujTimer);
    for (auto& t : hra4.autaTrans) plat::transitionCancel(t);
    hra4 = {};
}

std::shared_ptr<plat::FrameAnim> vytvorListu(const Lista& l) {
    auto a = plat::newFrameAnim(g.scena, {{l.obrazek1, kListaW, kListaH}, {l.obrazek2, kListaW, kListaH}});
    a->xScale = a->yScale = hra_konst;
    a->x = l.x;
    a->y = l.y;
    a->showFrame(1);
    return a;
}

}  // namespace

plat::GroupPtr hra4Ovladani, hra4Animace, hra4Dvere, hra4Repra, hra4Stats, hra4Znacky;

// Has to stay above hra4Sprity, which takes a reference out of this object when it is initialised;
// within one file that happens in order of definition.
GameSkeleton& hra4Game = *new GameSkeleton({
    .number = 4,
    .groups = {{&hra4Ovladani, &Skupiny::dialog}, {&hra4Animace, &Skupiny::dialog},
               {&hra4Dvere, &Skupiny::dialog}, {&hra4Repra, &Skupiny::dialog},
               {&hra4Stats, &Skupiny::dialog}, {&hra4Znacky, &Skupiny::dialog}},
    .factories = {{kSheety.begin(), kSheety.end()}},
    .ownCleanUp = uklidStav,
});
Hra4Stav& hra4 = *new Hra4Stav;
// Created only when none is held: a tap-exit of the win keeps it for the next start.
plat::FactoryRef& hra4Sprity = hra4Game.factory(0);

void nastavStavHry4() {
    hra4Game.reset();
    hra4 = {};
}

void spustHru4() {
    hra4Game.begin();
    hra4 = {};
    hra4Game.createFactories();
    // Without five words the start ends here, before any picture, counter or timer of the game is
    // made.
    if (!hra4Game.takePool(kDveri)) return;
    hra4.pozadi = hra4Game.background();
    hra4.listaHorni = vytvorListu(kListaHorni);
    hra4.listaDolni = vytvorListu(kListaDolni);
    hra4Game.backButton(hra4Ovladani);
    hra4.body.nuluj();
    hra4.reproDvere = hra4.reproPoradi = hra4.zvoleneDvere = 0;
    hra4.pokusy = 0;
    // Set before hra4VytvorStats, which shows this number at once.
    hra4.zbyva = kDveri;
    hra4VytvorStats();
    hra4VytvorAnimace();
    hra4Game.introduction(hra4Zacni);
    hra4VylosujSlova();
    hra4OtevriDvere();
    // Set beside the introduction, not after it, so the doors shut after kPametMs even if the
    // introduction is still speaking.
    hra4.timer = hra4Game.life().timer(kPametMs, hra4ZavriDvere);
    hra4AddKeyBack();
}

void uklidHru4() { hra4Game.cleanUp(); }

void hra4AddKeyBack() { hra4Game.armBackKey(); }

void hra4KeyBackTouch() { hra4Game.back(); }

// The play began with the doors; the introduction's end brings only the music.
void hra4Zacni(const plat::AudioEvent& e) { hra4Game.afterIntroduction(e, {}); }

void hra4PrictiBody() { hra4.body.pricti(hra4Game.life(), hra4Game.frame(), hra4PresunMulti); }

// Runs for each badge and decides by zbyva, which therefore has to be lowered before the badge
// arrives. The score is recorded only with the last word.
void hra4PresunMulti(const plat::ObjPtr& badge) {
    BodyHry::presun(hra4Game.life(), hra4Game.frame(), badge, hra4ZmizMulti);
    if (hra4.zbyva > 0) {
        hra4NastavAktivni(kAktivniRepra);
        hra4NastavButtRepro(true);
        return;
    }
    zapisSkore(hra4Game.frame(), hra4.body.skore());
    hra4NastavAktivni(kAktivniNic);
    hra4UklidWin();
}

// The counters change only when the badge vanishes, although the score itself was raised earlier.
void hra4ZmizMulti(const plat::ObjPtr& badge) {
    BodyHry::zmiz(badge);
    hra4AktualizujSkore();
}

void hra4VytvorStats() {
    const auto pokusy = cifryPokusu(0);
    hra4.pokusyCitace.postav(hra4Stats, {{kPokusyCitace[0].x, kPokusyCitace[0].y}, {kPokusyCitace[1].x, kPokusyCitace[1].y}},
                             kPokusyMeritko, kPokusyCifra, {pokusy[0], pokusy[1]});
    hra4.zbyvaCitac.postav(hra4Stats, {{kZbyvaCitac.x, kZbyvaCitac.y}}, kPokusyMeritko, kPokusyCifra,
                           {hra4.zbyva});
    std::array<MistoCitace, 3> mista;
    for (size_t i = 0; i < mista.size(); ++i) mista[i] = {kSkoreCitace[i].x, kSkoreCitace[i].y};
    hra4.skoreCitac.postav(hra4Stats, mista, kSkoreMeritko, kSkoreCifra, hra4.body.skore());
    // All six counters first, then their digits in the same order.
    std::vector<plat::ObjPtr> cifry;
    // The digits are gathered into a list first, because inserting them again reorders the very
    // children this loop walks through.
    for (const auto& o : hra4Stats->children())
        if (std::dynamic_pointer_cast<plat::Text>(o)) cifry.push_back(o);
    // Inserting a child the group already holds moves it to the end, which draws the digits over
    // all the counters.
    for (const auto& c : cifry) hra4Stats->insert(c);
}

void hra4AktualizujSkore() { hra4.skoreCitac.aktualizuj(hra4.body.skore()); }

void hra4AktualizujPokusy() {
    const auto c = cifryPokusu(hra4.pokusy);
    hra4.pokusyCitace.aktualizuj({c[0], c[1]});
}

void hra4AktualizujZbyva() { hra4.zbyvaCitac.aktualizuj({hra4.zbyva}); }

// Gives null for a number outside the doors, also while none are built. The pointer leads into the
// vector and is good only until the vector changes.
Hra4Dvere* Hra4Stav::dvereId(int id) {
    if (id < 1 || id > int(dvere.size())) return nullptr;
    return &dvere[size_t(id - 1)];
}

// Looks up by place from the left, not by Hra4Repro::ID, which names the door whose word is said.
Hra4Repro* Hra4Stav::reproNa(int poradi) {
    if (poradi < 1 || poradi > int(repra.size())) return nullptr;
    return &repra[size_t(poradi - 1)];
}

}  // namespace wordnauts
