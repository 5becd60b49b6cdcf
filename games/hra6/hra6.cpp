/*
 * Shows the pool as three cards, with the centre one in view and its neighbours waiting at the
 * sides. Arrows and swipes both end in posun, which slides two cards and then has hra6VymazVyber
 * rebuild the whole layer around the new word. While hra6.posun is set, further input is ignored;
 * the rebuild clears it. At the start the state is reset before the slots and the word number are
 * filled, and the cards appear only once the introduction is over.
 */
#include "games/hra6/hra6.h"

#include "games/frame/ramec.h"
#include "games/frame/slova_hry.h"
#include "shell/prechody.h"
#include "shell/sound.h"

namespace wordnauts {

namespace {

constexpr std::array<Pozice, 3> kSloty{{{214, 100}, {-660, 100}, {1114, 100}}};
constexpr double kKartaW = 729, kKartaH = 518;
constexpr double kSlovoX = 291.6, kSlovoY = 167.2, kOkraj = 100, kKrokPisma = 10;
constexpr double kReproX = 40, kReproY = 300;
constexpr double kSipkaY = 230, kLevaX = 120, kPravaX = 787;
constexpr double kPosunMs = 320, kPrijezdMs = 300, kNavratMs = 300;
constexpr double kSwipe = 40, kKlepnuti = 10;

// These indexes serve the slots, the layer's children and hra6.posuny alike, so the cards must be
// created in this order.
enum Karta { kStred = 0, kPredchozi = 1, kDalsi = 2 };

bool zamceno() { return zakaz.value_or(false); }

int pocetSlov() { return int(aktivniSlova.size()); }

// Wraps a 1-based number around the pool. With 5 words, 6 gives (6 - 1 + 5) % 5 + 1 = 1 and 0
// gives 5; adding m keeps the remainder from going negative. An empty pool gives 0 and avoids a
// division by zero.
int zabal(int n) {
    const int m = pocetSlov();
    if (m == 0) return 0;
    return (n - 1 + m) % m + 1;
}

plat::GroupPtr karta(size_t i) {
    if (i >= hra6Karty->numChildren()) return nullptr;
    return std::dynamic_pointer_cast<plat::Group>(hra6Karty->child(i));
}

void vytvorSipku(const char* f1, const char* f2, double x, void (*posun)()) {
    newButton(g.dialog, {{f1, 132, 121}, {f2, 119, 109}, {x, kSipkaY}, hra_konst},
              hra6Game.life().guard([posun] {
                  if (hra6.karty && !hra6.posun) posun();
              }),
              {.click = "hra6_swap.mp3"});
}

void posunKartu(size_t i, double x, double ms, std::function<void(const plat::ObjPtr&)> onEnd = {}) {
    auto k = karta(i);
    if (!k) return;
    // An older slide of the same card is stopped first, or two transitions would pull at its x.
    plat::transitionCancel(hra6.posuny[i]);
    hra6.posuny[i] = hra6Game.life().transitionTo(k, naX(x), ms, plat::Easing::InOutQuad, std::move(onEnd));
}

// Next (-1) or previous (+1): the centre card leaves, its neighbour takes its place.
void posun(int smer) {
    if (!hra6.karty || hra6.posun) return;
    hra6.posun = true;
    const bool dale = smer < 0;
    // The number changes before the slide ends, since the rebuild reads it to choose the new three
    // words.
    hra6.cisloSlova = zabal(hra6.cisloSlova + (dale ? 1 : -1));
    // The leaving card takes 320 ms and the arriving one 300, so the neighbour is in place before
    // this end handler deletes both.
    posunKartu(kStred, (dale ? kSloty[1] : kSloty[2]).sX, kPosunMs,
               [](const plat::ObjPtr&) { hra6VymazVyber(); });
    posunKartu(dale ? kDalsi : kPredchozi, kSloty[0].sX, kPrijezdMs);
}

}  // namespace

plat::GroupPtr hra6Karty;

GameSkeleton& hra6Game = *new GameSkeleton({
    .number = 6,
    .groups = {{&g.dialog}, {&hra6Karty, &Skupiny::hryHorni}},
    .factories = {{"hra6PesJazyk", "hra6PesMrkani", "hra6PesStek"}},
    .ownCleanUp =
        [] {
            // The transition is cancelled while its handle is still held; the reset below drops
            // it.
            plat::transitionCancel(hra6.aktTrans);
            hra6Game.releaseFactories();
            hra6.swipe.reset();  // the cards layer stays on stage: it must not keep the touch
            hra6 = {};
        },
});
Hra6Stav& hra6 = *new Hra6Stav;

void nastavStavHry6() {
    hra6Game.reset();
    hra6 = {};
}

void spustHru6() {
    hra6Game.begin();
    hra6 = {};
    hra6Game.createFactories();
    // Filled after the reset, which empties the slots.
    hra6.sloty = kSloty;
    // The word cards show every active word; only hand-edited files can leave none.
    if (!hra6Game.takePool(1)) return;
    hra6.cisloSlova = 1;
    hra6Game.background();
    hra6Game.backButton(g.dialog);
    vytvorSipku("hra6Left1.png", "hra6Left2.png", kLevaX, hra6PosunZpet);
    vytvorSipku("hra6Right1.png", "hra6Right2.png", kPravaX, hra6PosunDale);
    hra6Game.introduction(hra6Zacni);
    hra6VytvorAnimace();
    hra6AddKeyBack();
}

void hra6AddKeyBack() { hra6Game.armBackKey(); }

void hra6KeyBackTouch() { hra6Game.back(); }

void hra6Zacni(const plat::AudioEvent& e) {
    hra6Game.afterIntroduction(e, [] { hra6VytvorSlova(hra6.cisloSlova); });
}

void uklidHru6() { hra6Game.cleanUp(); }

// ---- cards ----

double hra6VyberVelikost(size_t length) {
    // These are only starting sizes; hra6VytvorSlovo shrinks a word that is still too wide.
    if (length <= 3) return 180;
    switch (length) {
        case 4: return 150;
        case 5: return 140;
        case 6: return 120;
        case 7: return 100;
        default: return 90;
    }
}

void hra6VytvorSlovo(int n, const plat::GroupPtr& card) {
    auto obr = plat::newImage(card, "hra6Karta.png", kKartaW, kKartaH);
    obr->xScale = obr->yScale = hra_konst;
    const std::string slovo = pismenaHry(aktivniSlova.at(size_t(n - 1)), hra6Game.frame());
    auto text = plat::newText(card, slovo, 0, 0, plat::Font::Bold, hra6VyberVelikost(slovo.size()));
    text->setReferencePoint(plat::RefPoint::Center);
    // The word may be as wide as the scaled card less kOkraj. A word starting at 90 tries 80, 70
    // and so on, and stops at 10 even if it still does not fit.
    const double sirka = obr->contentWidth() - kOkraj;
    while (text->contentWidth() > sirka && text->size() > kKrokPisma) text->setSize(text->size() - kKrokPisma);
    text->x = kSlovoX;
    text->y = kSlovoY;
    plat::print("hra 6: " + std::to_string(slovo.size()) + " znaku, velikost " +
                std::to_string(int(text->size())));
}

void hra6VytvorSlova(int n) {
    if (pocetSlov() == 0) return;
    // In a small pool words repeat: with two, both neighbours are the same word; with one, all
    // three cards are.
    const std::array<int, 3> slova{n, zabal(n - 1), zabal(n + 1)};
    for (size_t i = 0; i < slova.size(); ++i) {
        auto card = plat::newGroup(hra6Karty);
        hra6VytvorSlovo(slova[i], card);
        card->x = hra6.sloty[i].sX;
        card->y = hra6.sloty[i].sY;
        card->tag = slova[i];
        if (i == kStred)
            newButton(card,
                      {{"hra6_repro1.png", 52, 50}, {"hra6_repro2.png", 47, 45}, {kReproX, kReproY}},
                      hra6Game.life().guard(hra6RekniSlovo), {.click = nullptr, .locked = zamceno});
    }
    // Input is opened last, when the three cards stand in their slots.
    hra6Karty->setTouchListener(hra6Game.life().guard(hra6KartaTouch));
    hra6.karty = true;
}

// The distance is added to the slot, not to the card's present x, so repeated calls during one
// drag do not add up.
void hra6HybejVyber(double distance) {
    for (size_t i = 0; i < hra6.sloty.size(); ++i)
        if (auto k = karta(i)) k->x = hra6.sloty[i].sX + distance;
}

void hra6PosunDale() { posun(-1); }
void hra6PosunZpet() { posun(+1); }

// Leaves hra6.posun unset, so a new touch can interrupt the return.
void hra6PosunNavrat() {
    for (size_t i = 0; i < hra6.sloty.size(); ++i) posunKartu(i, hra6.sloty[i].sX, kNavratMs);
}

void hra6VymazVyber() {
    // The slides are stopped before their cards are removed from the layer.
    for (auto& t : hra6.posuny) plat::transitionCancel(t);
    hra6.posuny = {};
    vyprazdni(hra6Karty);
    hra6.posun = false;
    hra6VytvorSlova(hra6.cisloSlova);
}

bool hra6KartaTouch(plat::TouchEvent& e) {
    static const SwipeRules rules{
        .turnBeyond = kSwipe,
        .tapBelow = kKlepnuti,
        .follow = hra6HybejVyber,
        .previous = hra6PosunZpet,
        .next = hra6PosunDale,
        .settle = hra6PosunNavrat,
        .tap =
            [] {
                // Any offset the finger gave the cards is undone along with speaking the word.
                hra6PosunNavrat();
                hra6RekniSlovo();
            },
    };
    if (!hra6.karty || hra6.posun) return true;  // taken and ignored while a slide runs
    if (e.phase == plat::Phase::Began) {
        // A snap-back still running stops where it is: the cards follow the new finger.
        for (auto& t : hra6.posuny) plat::transitionCancel(t);
        hra6.posuny = {};
    }
    return hra6.swipe.touch(e, rules);
}

void hra6RekniSlovo() {
    // Also covers the 0 that stands for no word, which would otherwise index before the start.
    if (hra6.cisloSlova < 1 || hra6.cisloSlova > pocetSlov()) return;
    rekniSlovo(aktivniSlova[size_t(hra6.cisloSlova - 1)]);
}

}  // namespace wordnauts
