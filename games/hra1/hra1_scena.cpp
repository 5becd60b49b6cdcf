// The comets, the repeat figure, the cards and their jiggles.
#include <algorithm>

#include "shell/prechody.h"
#include "games/frame/slova_hry.h"
#include "games/hra1/hra1.h"
#include "games/hra1/hra1_hodnoty.h"
#include "shell/state.h"

namespace wordnauts {

using namespace hra1hodnoty;

namespace {

// The sheet set and the figure share the name sada. With pripravit false the figure is left
// unprepared, and hraje should then be false too unless the set needs no preparing.
plat::SpritePtr vytvorCast(const std::string& sada, double x, double y, double meritko, bool hraje,
                           bool pripravit = true) {
    auto s = hra1OpakSprity->newSpriteGroup(hra1Komety, sada);
    s->xScale = s->yScale = meritko;
    if (pripravit) s->prepare(sada);
    s->x = x;
    s->y = y;
    if (hraje) s->play();
    return s;
}

void vytvorOpakovace() {
    // Created at (0, 0) first, because its scaled size is needed to find its centre. With a scaled
    // width of 200, px is kOpakTeloX + 100; the other parts are offset from that centre.
    auto telo = vytvorCast("hra1Opak", 0, 0, hra_konst, true);
    const double px = kOpakTeloX + telo->contentWidth() / 2;
    const double py = kOpakTeloY + telo->contentHeight() / 2;
    telo->x = px;
    telo->y = py;
    hra1.opakTelo = telo;
    for (const auto& c : kCastiOpaku) {
        auto s = vytvorCast(c.sada, px + c.dx, py + c.dy, c.meritko, c.hraje, c.pripravit);
        s->isVisible = c.viditelna;
        // Kept apart from the other parts because each repeat shows the sparkles and the end of
        // the sound hides them.
        if (std::string(c.sada) == "hra1OpakJiskry") hra1.opakJiskry = s;
    }
}

Hra1Karta vytvorKartu(int id, const std::string& slovo) {
    Hra1Karta k;
    k.skupina = plat::newGroup(hra1Karty);
    k.obrazek = plat::newImage(k.skupina, "hra1Karta.png", kKartaW, kKartaH);
    k.obrazek->xScale = k.obrazek->yScale = hra_konst;
    k.text = plat::newText(k.skupina, slovo, 0, 0, plat::Font::Bold, kTextVelikost);
    k.text->setReferencePoint(plat::RefPoint::Center);
    // The text is fitted to the card's scaled width less a margin, so the picture must be scaled
    // before this. As its reference point is the centre, a shrunken word still sits in the middle.
    zmensiNaSirku(*k.text, k.obrazek->contentWidth() - kTextOkraj);
    k.text->x = k.obrazek->contentWidth() / 2 - kTextPosun;
    k.text->y = k.obrazek->contentHeight() / 2 - kTextPosun;
    k.ID = id;
    k.slovo = slovo;
    k.skupina->tag = id;
    // Cards fill the grid row by row. With four columns, card 6 gives 5 % 4 = 1 and 5 / 4 = 1:
    // second column, second row. zjistiBingo relies on the same numbering.
    k.skupina->x = kKartaX + ((id - 1) % kSloupcu) * kKrokX;
    k.skupina->y = kKartaY + ((id - 1) / kSloupcu) * kKrokY;
    return k;
}

}  // namespace

void hra1VytvorKomety() {
    for (const auto& k : kKomety) {
        auto obr = plat::newImage(hra1Komety, k.obrazek, k.w, k.h);
        obr->x = k.x0;
        obr->y = k.y0;
        hra1.komety.push_back({obr, k.x0, k.y0, k.x1, k.y1});
    }
    // The repeat figure goes in after the comets: hra1UklidWin takes children off the end of this
    // group and must reach the figure's parts first.
    vytvorOpakovace();
}

void hra1SpustKometu() {
    // The draw is 1-based and the list 0-based. The list must not be empty, so hra1VytvorKomety
    // has to run before the comet timer is set.
    const auto& k = hra1.komety.at(size_t(plat::randomInt(1, int(hra1.komety.size())) - 1));
    hra1.aktTrans = hra1Game.life().transitionTo(k.obrazek, naPolohu(k.x1, k.y1), kLetKometyMs,
                                                 plat::Easing::Linear, hra1VratKometu);
}

// Finds the comet by its picture and puts it back at its starting point, ready to be drawn again.
void hra1VratKometu(const plat::ObjPtr& comet) {
    for (const auto& k : hra1.komety) {
        if (k.obrazek != comet) continue;
        comet->x = k.x0;
        comet->y = k.y0;
    }
}

void hra1VylosujSlova() {
    for (int index : vylosujIndexy(kKaret)) {
        const std::string slovo = pismenaHry(aktivniSlova[size_t(index - 1)], hra1Game.frame());
        hra1.slova.push_back(slovo);
        // The word is pushed first, so the new size is the card's number: the first card gets 1.
        // That keeps slova[id - 1] and karta(id) in step.
        hra1.karty.push_back(vytvorKartu(int(hra1.slova.size()), slovo));
    }
    hra1.hybaniTimer = hra1Game.life().timer(kHybaniPauzaMs, hra1VylosujHybani);
}

// The pointer leads into karty, so it holds only until that list changes.
Hra1Karta* Hra1Stav::karta(int id) {
    if (id < 1 || id > int(karty.size())) return nullptr;
    return &karty[size_t(id - 1)];
}

int Hra1Stav::nahodnaKarta() {
    // Draws among the cards still shown; 0 when none is left, so the draw can never spin.
    const bool zbyva = std::any_of(karty.begin(), karty.end(), [](const Hra1Karta& k) { return !k.zmizeno; });
    // A full set is required because the loop below draws up to kKaret and uses karta(id) without
    // a null test.
    if (karty.size() < size_t(kKaret) || !zbyva) return 0;
    int id = 0;
    do {
        id = plat::randomInt(1, kKaret);
    } while (karta(id)->zmizeno);
    return id;
}

void hra1VylosujHybani() {
    if (hra1.karty.empty()) return;
    hra1.hybaniKrok = 0;
    hra1.hybanaKarta = hra1.nahodnaKarta();
    hra1ZavrtKartouUp();
}

// Up and Down call each other through the ends of their transitions. Each moves the card from
// where it stands now by the same height, so the pairs cancel out.
void hra1ZavrtKartouUp() {
    auto* k = hra1.karta(hra1.hybanaKarta);
    // With no card drawn (0) or the list cleared, the chain ends here and no further jiggle is
    // timed.
    if (!k) return;
    hra1.hybaniPrechod = hra1Game.life().transitionTo(k->skupina, naY(k->skupina->y - kHybaniVyska),
                                             kHybaniKrokMs, plat::Easing::Linear,
                                             [](const plat::ObjPtr&) { hra1ZavrtKartouDown(); });
}

void hra1ZavrtKartouDown() {
    auto* k = hra1.karta(hra1.hybanaKarta);
    if (!k) return;
    ++hra1.hybaniKrok;
    // Counted at the top of each rise. If kHybaniKroku were 3, the card would rise three times,
    // sink smoothly twice, and at the third count be set straight back to its row; then the pause
    // before the next draw begins.
    if (hra1.hybaniKrok == kHybaniKroku) {
        k->skupina->y += kHybaniVyska;
        hra1.hybaniTimer = hra1Game.life().timer(kHybaniPauzaMs, hra1VylosujHybani);
        return;
    }
    hra1.hybaniPrechod = hra1Game.life().transitionTo(k->skupina, naY(k->skupina->y + kHybaniVyska),
                                             kHybaniKrokMs, plat::Easing::Linear,
                                             [](const plat::ObjPtr&) { hra1ZavrtKartouUp(); });
}

}  // namespace wordnauts
