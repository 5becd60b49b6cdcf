// The carousel of player cards: building the five cards around a slot and moving them.
#include <vector>

#include "shell/avatar/avatar_casti.h"
#include "shell/players/players.h"
#include "shell/players/players_layout.h"
#include "shell/players/players_life.h"
#include "shell/rekordy.h"
#include "shell/screen.h"

namespace wordnauts {

namespace {

std::vector<plat::TransitionRef> playersPohyby;  // carousel moves still running

constexpr int kSlotu = 5;

// Wraps a slot number into 1..5. The remainder of a negative number is negative in C++, hence the
// added kSlotu: 0 gives (-1 + 5) % 5 + 1 = 5, and 6 gives 1.
int zabal(int slot) { return ((slot - 1) % kSlotu + kSlotu) % kSlotu + 1; }

plat::ObjPtr karta(size_t place) { return g.playersKarty->child(place); }

// Moves the card at rest place `from` to the x of rest place `to`.
void presun(size_t from, size_t to, double ms, bool rebuild = false) {
    auto card = karta(from);
    if (!card) return;
    plat::TweenParams p;
    p.time = ms;
    p.easing = plat::Easing::InOutQuad;
    if (rebuild) p.onComplete = [](const plat::ObjPtr&) { playersVymazVyber(); };
    playersPohyby.push_back(playersLife().transitionTo(card, {.x = playersPozice[to].sX}, std::move(p)));
}

}  // namespace

// With slot 1 in the centre, place 3 has offset -2, so -1 wraps to slot 4; the five places then
// show 1, 5, 4, 2 and 3.
int playersSlotNaMiste(int p, int place) {
    return zabal(p + players::kPosunySlotu[size_t(place - 1)]);
}

void playersZrusPohyby() {
    for (auto& t : playersPohyby) plat::transitionCancel(t);
    playersPohyby.clear();
}

void playersVytvorKategorie(int p) {
    // Cards are added in the order of the rest places, so a child's index is its place; the moves
    // and the centre tap rely on that. The group must be empty beforehand.
    for (size_t i = 0; i < players::kMistaKaret.size(); ++i) {
        auto card = plat::newGroup(g.playersKarty);
        card->x = playersPozice[i].sX;
        card->y = playersPozice[i].sY;
        card->tag = playersSlotNaMiste(p, int(i + 1));
        playersVytvorHrace(card->tag, card);
        if (i == players::kVlevo || i == players::kVpravo) card->setTouchListener(playersVedleTouch);
    }
}

void playersVytvorHrace(int slot, const plat::GroupPtr& card) {
    using namespace players;
    const ZaznamHrace record = vyberHrace(slot);

    // Added first, since playersSlozHrace and playersVyberTouch look for the background at child
    // 0.
    auto pozadi = plat::newFrameAnim(
        card, {{pozadiKarty(slot, 1), kKartaW, kKartaH}, {pozadiKarty(slot, 2), kKartaW, kKartaH}});
    pozadi->showFrame(1);
    pozadi->xScale = pozadi->yScale = sett_konst;

    if (record.hlava > 0) {
        playersSlozHrace(record, card);
    } else {
        auto figure = plat::newImage(card, kDefault.file, kDefault.w, kDefault.h);
        figure->xScale = figure->yScale = sett_konst;
        figure->x = (pozadi->contentWidth() - figure->contentWidth()) / 2;
        figure->y = kDefaultY;
    }

    auto jmeno = plat::newText(card, record.jmeno, kJmeno.x, kJmeno.y, plat::Font::Bold, kPismoJmena,
                               {1, 1, 1, 1});
    // The width left for the name; it hides the global sirka in this function. The loop shrinks
    // the text by one size at a time and stops at 1, so it ends even if the name still doesn't
    // fit.
    const double sirka = pozadi->contentWidth() - kJmeno.x - kJmenoPravyOkraj;
    while (jmeno->contentWidth() > sirka && jmeno->size() > 1) jmeno->setSize(jmeno->size() - 1);

    auto erase = newButton(card, {kErase1.snimek(), kErase2.snimek(), kErase, sett_konst},
                           playersEraseTouch);
    erase->tag = slot;
}

void playersSlozHrace(const ZaznamHrace& record, const plat::GroupPtr& card) {
    using namespace players;
    auto figure = plat::newGroup(card);
    // Inserted so that the head is on top.
    for (const std::string& picture : {avatarObrazekTela(record.telo), avatarObrazekNohou(record.nohy),
                                       avatarObrazekHlavy(record.hlava)})
        plat::newImage(figure, picture, kCastW, kCastH);
    figure->xScale = figure->yScale = kMeritkoPostavy;
    const auto pozadi = card->child(0);
    figure->x = ((pozadi ? pozadi->contentWidth() : 0) - figure->contentWidth()) / 2;
    figure->y = kPostavaY;
}

void playersHybejVyber(double d) {
    // Positions are counted from rest, not from the last position, so repeated drag events don't
    // add up.
    for (size_t i = 0; i < g.playersKarty->numChildren(); ++i)
        if (i < playersPozice.size()) karta(i)->x = playersPozice[i].sX + d;
}

void playersPosunZpet() {
    using namespace players;
    presun(kStred, kVpravo, kPohyb);
    presun(kVlevo, kStred, kPohyb);
    presun(kDalekoVlevo, kVlevo, kPohyb);
    // This card runs 320 ms against 300 for the others, so they should have arrived when its
    // completion rebuilds the row. The rebuild uses the slot set below and puts the children back
    // in place order.
    presun(kVpravo, kDalekoVpravo, kPohybPosledni, true);
    aktualniHrac = zabal(aktualniHrac - 1);
}

void playersPosunDale() {
    using namespace players;
    presun(kStred, kVlevo, kPohyb);
    presun(kVlevo, kDalekoVlevo, kPohybPosledni, true);
    presun(kVpravo, kStred, kPohyb);
    presun(kDalekoVpravo, kVpravo, kPohyb);
    aktualniHrac = zabal(aktualniHrac + 1);
}

void playersPosunNavrat() {
    // Each card's target is its own rest place, which undoes a drag; the slot stays, so nothing is
    // rebuilt.
    for (size_t i = 0; i < playersPozice.size(); ++i) presun(i, i, players::kPohyb);
}

void playersVymazVyber() {
    playersZrusPohyby();
    vyprazdni(g.playersKarty);
    playersVytvorKategorie(aktualniHrac);
}

}  // namespace wordnauts
