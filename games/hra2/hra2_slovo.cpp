// The word cycle: the big word, the pipe with its slots and pieces, the drag and the
// judgement of a piece, the completed word, its points, and the win.
#include <algorithm>
#include <cctype>

#include "games/frame/ramec.h"
#include "games/hra2/hra2.h"
#include "shell/bursts.h"
#include "shell/prechody.h"
#include "shell/slova.h"
#include "shell/sound.h"
#include "shell/state.h"

namespace wordnauts {

namespace {

constexpr double kTrubkyMs = 1000, kBodyMs = 4300, kWinMs = 7000;
constexpr double kStredDiluY = 7;  // middle pieces of 6 and 7 letters lie lower
constexpr double kRustMs = 1000, kVyjezdMs = 800, kVyjezdY = 770;
constexpr int kSlov = 10;

void pripravFiguru(const plat::SpritePtr& s) {
    if (s) s->prepare(s->sequence());
}
void hrajFiguru(const plat::SpritePtr& s) {
    if (s) s->play();
}

// Scene children 1, 3, 4 and 5: the machine and the building's three parts.
void budova(void (*krok)(const plat::SpritePtr&)) {
    for (const auto& s : {hra2.vyroba, hra2.budovaLeft, hra2.budovaRight, hra2.sipka}) krok(s);
}

void domu(Hra2Dil& d) {
    const Pozice& p = hra2.pozice.at(size_t(d.sedi - 1));
    d.skupina->x = p.sX;
    d.skupina->y = p.sY;
}

// The cast matters: std::tolower is undefined for a negative char.
std::string male(char c) { return std::string(1, char(std::tolower(static_cast<unsigned char>(c)))); }

// The picture stands at the group's origin, so the group's x and y are the piece's top-left
// corner, as domu, the drag and posudDil use them.
Hra2Dil vytvorDil(const MistoObrazku& obr, int i, int n, char pismeno, int sedi, bool zamena) {
    Hra2Dil d;
    d.skupina = plat::newGroup(hra2Pismena);
    d.obrazek = plat::newImage(d.skupina, obr.obrazek, obr.w, obr.h);
    d.obrazek->xScale = obr.xScale;
    auto text = plat::newText(d.skupina, std::string(1, pismeno), 0, 0, plat::Font::Bold, 60);
    text->setReferencePoint(plat::RefPoint::Center);
    text->x = d.obrazek->contentWidth() / 2 + posunPismenaX(n, i);
    text->y = d.obrazek->contentHeight() / 2 - zvednutiPismena(n);
    d.ID = i;
    d.pismeno = pismeno;
    d.sedi = sedi;
    d.zamena = zamena;
    d.skupina->tag = i;
    d.skupina->setTouchListener(hra2Game.life().guard(hra2PismenoTouch));
    return d;
}

// A random order of the home places 1..n.
std::vector<int> domovyDilu(int n) {
    std::vector<int> chosen;
    // A number already taken is drawn again, so the result is a permutation: draws 2, 2, 3, 1 for
    // n = 3 give 2, 3, 1, and piece 1 goes to home 2.
    while (int(chosen.size()) < n) {
        int p = 0;
        do {
            p = plat::randomInt(1, n);
        } while (std::find(chosen.begin(), chosen.end(), p) != chosen.end());
        chosen.push_back(p);
    }
    return chosen;
}

// A release beside the slots sends the piece home without sound or penalty; a wrong slot also
// plays the KO sound and reports an error to the score.
void pusteno(Hra2Dil& d, const plat::TouchEvent& e) {
    const int vysledek = hra2Vyhodnceni(d);
    if (vysledek == 0) {
        domu(d);
        return;
    }
    if (vysledek == 10) {
        domu(d);
        spustVolnyZvuk("hra2_KO.mp3");
        hra2.body.chyba();
        return;
    }
    const auto slot = hra2Potrubi->child(size_t(vysledek - 1));
    d.skupina->x = slot->x;
    d.skupina->y = slot->y;
    // A placed piece stays put: it loses its listener, and umisten makes hra2PismenoTouch ignore
    // it.
    d.skupina->setTouchListener({});
    d.umisten = true;
    spustVolnyZvuk("hra2_OK.mp3");
    nastavEfekt(e.x, e.y);
    // hra2Vyhodnceni has already counted this letter. hra2OKSlovo empties hra2.dily, which
    // destroys d, so nothing may use d after that call.
    if (hra2.umisteno == int(hra2.slova.empty() ? 0 : hra2.slovo().size())) {
        hra2NastavButt(false);
        hra2OKSlovo();
    }
}

}  // namespace

// One word's round: the spoken word's callback starts a timer, the timer builds the pipe, the last
// placed letter leads to hra2OKSlovo, and its timer to hra2PrictiBody. The points badge then
// passes through hra2PresunMulti to hra2ZmizMulti, which advances cisloSlova and comes back here
// until the tenth word is done.
void hra2VyberSlovo() {
    if (!hra2Game.running() || hra2.cisloSlova < 1 || hra2.cisloSlova > int(hra2.slova.size())) return;
    auto velke = plat::newText(hra2Potrubi, hra2.slovo(), 0, 0, plat::Font::Bold, 80);
    velke->setReferencePoint(plat::RefPoint::TopCenter);
    velke->x = sirka / 2;
    velke->y = 120;
    rekniSlovo(hra2.slovo(), hra2Game.life().sound(hra2VytvorTrubky2));
    budova(pripravFiguru);
}

void hra2VytvorTrubky2(const plat::AudioEvent&) {
    hra2.timer = hra2Game.life().timer(kTrubkyMs, hra2VytvorTrubky);
}

void hra2VytvorTrubky() {
    // The big word is child 0 and must go first: hra2Vyhodnceni turns a slot's index into a child
    // number on the assumption that only the strip can stand before the slots.
    if (auto velke = hra2Potrubi->child(0)) hra2Potrubi->remove(velke);
    const std::string& slovo = hra2.slovo();
    const int n = int(slovo.size());
    const TvarTrubky tvar = tvarTrubky(n);
    hra2.umisteno = 0;
    hra2.obsazeno.clear();
    hra2.sloty.clear();
    hra2.dily.clear();
    // A fresh list for each word, because the loop below shifts some homes in place.
    hra2.pozice = urciSouradnice(n);
    if (tvar.pas) {
        auto pas = plat::newImage(hra2Potrubi, tvar.pas->obrazek, tvar.pas->w, tvar.pas->h);
        pas->x = tvar.pas->x;
        pas->y = tvar.pas->y;
    }
    const std::vector<int> domovy = domovyDilu(n);
    for (int i = 1; i <= n && size_t(i) <= tvar.sloty.size(); ++i) {
        const MistoObrazku& s = tvar.sloty[size_t(i - 1)];
        hra2.obsazeno.push_back(false);
        auto obr = plat::newImage(hra2Potrubi, s.obrazek, s.w, s.h);
        obr->xScale = s.xScale;
        obr->x = s.x;
        obr->y = s.y;
        obr->tag = i;
        hra2.sloty.push_back({obr, i, slovo[size_t(i - 1)]});
        const int p = domovy[size_t(i - 1)];
        // Only the home this middle piece drew is lowered, and before domu reads it: piece 2 of 6
        // with p = 4 changes pozice[3].
        if ((n == 6 || n == 7) && i > 1 && i < n) hra2.pozice[size_t(p - 1)].sY += kStredDiluY;
        hra2.dily.push_back(vytvorDil(tvar.dily[size_t(i - 1)], i, n, slovo[size_t(i - 1)], p, zamenaDilu(slovo, i)));
        domu(hra2.dily.back());
    }
    hrajFiguru(hra2.trubkaLeft);
    pripravFiguru(hra2.trubkaRight);
    hra2NastavButt(true);
}

bool hra2PismenoTouch(plat::TouchEvent& e) {
    Hra2Dil* d = hra2.dil(e.target);
    if (!d || d->umisten) return true;
    const auto& s = d->skupina;
    if (e.phase == plat::Phase::Began) {
        // Reinserting lifts the piece above the others during the drag; the insertAt at release
        // restores its place in the order of IDs.
        hra2Pismena->insert(s);
        plat::setFocus(s);
        // The offset keeps the grip point under the finger: touched at 300 with the corner at 260,
        // dx is 40, and a move to 350 puts the corner at 310.
        d->dx = e.x - s->x;
        d->dy = e.y - s->y;
        if (auto zvuk = abeceda.najdiZvuk(male(d->pismeno))) spustVolnyZvuk(*zvuk);
        return true;
    }
    // Moves and releases count only for the piece that took the focus at Began.
    if (plat::focus() != s) return true;
    if (e.phase == plat::Phase::Moved) {
        s->x = e.x - d->dx;
        s->y = e.y - d->dy;
        return true;
    }
    hra2Pismena->insertAt(size_t(d->ID - 1), s);
    plat::setFocus(nullptr);
    if (e.phase == plat::Phase::Ended) {
        // s and d may be dead after this call, as the last letter clears hra2.dily.
        pusteno(*d, e);
    } else {
        // An interrupted drag returns the piece with the KO sound but without an error in the
        // score.
        domu(*d);
        spustVolnyZvuk("hra2_KO.mp3");
    }
    return true;
}

int hra2Vyhodnceni(Hra2Dil& dil) {
    std::vector<SlotPosudku> sloty;
    for (size_t i = 0; i < hra2.sloty.size(); ++i) {
        const auto b = hra2.sloty[i].obrazek->contentBounds();
        sloty.push_back({hra2.sloty[i].ID, hra2.sloty[i].pismeno, b.xMin, b.yMin, b.xMax, b.yMax, hra2.obsazeno[i]});
    }
    const auto& s = dil.skupina;
    const Posudek p = posudDil({dil.ID, dil.pismeno, dil.zamena, s->x, s->y, dil.obrazek->contentWidth(),
                                dil.obrazek->contentHeight()},
                               sloty);
    if (p.vysledek == Posudek::Vysledek::ZadnySlot) return 0;
    if (p.vysledek == Posudek::Vysledek::SpatnySlot) return 10;
    // Judging also records the fit, so this runs once per release and pusteno can compare umisteno
    // at once.
    ++hra2.umisteno;
    hra2.obsazeno[p.slot] = true;
    // The slots follow the strip of the 8-letter pipe.
    const bool pas = hra2.sloty.size() == size_t(kNejdelsiSlovo);
    // Slot index 3 is child number 4, or 5 behind the strip. The highest result is 7 + 2 = 9, so
    // it cannot be mistaken for 10.
    return int(p.slot) + (pas ? 2 : 1);
}

void hra2OKSlovo() {
    hra2ZmizSlova();
    auto cela = plat::newImage(hra2Potrubi, "hra2TrubkaCela.png", 731, 146);
    cela->x = 127;
    cela->y = 88;
    auto text = plat::newText(hra2Potrubi, hra2.slovo(), 0, 0, plat::Font::Bold, 60);
    text->setReferencePoint(plat::RefPoint::TopCenter);
    text->x = 492.5;
    text->y = 118;
    pripravFiguru(hra2.trubkaLeft);
    hrajFiguru(hra2.trubkaRight);
    hra2.timer = hra2Game.life().timer(kBodyMs, hra2PrictiBody);
    spustPochvalu(hra2Game.life().sound(hra2ZopakujSlovo));
    spustVolnyZvuk("hra2_slozeno.mp3");
    budova(hrajFiguru);
}

void hra2ZopakujSlovo(const plat::AudioEvent& e) {
    if (e.completed) rekniSlovo(hra2.slovo());
}

void hra2PrictiBody() {
    pripravFiguru(hra2.vyroba);
    hra2.velkaPlechovka = plat::newImage(g.hryHorni, "hra2PlechovkaVelka.png", 226, 311);
    hra2.velkaPlechovka->setReferencePoint(plat::RefPoint::Center);
    hra2.velkaPlechovka->xScale = hra2.velkaPlechovka->yScale = hra_konst;
    hra2.velkaPlechovka->x = 516;
    hra2.velkaPlechovka->y = 407;
    // transitionFrom names the start values: the can grows from scale 0.2 to the hra_konst set
    // above and moves from x 517 to 516.
    hra2.rust = hra2Game.life().transitionFrom(hra2.velkaPlechovka, sMeritkem(naPolohu(517, 407), 0.2), kRustMs,
                                               plat::Easing::InOutQuad, hra2ZmizPlechovka);
    hra2.body.pricti(hra2Game.life(), hra2Game.frame(), hra2PresunMulti);
}

void hra2ZmizPlechovka(const plat::ObjPtr& can) {
    can->removeSelf();
    if (hra2.velkaPlechovka == can) hra2.velkaPlechovka.reset();
}

void hra2PresunMulti(const plat::ObjPtr& badge) {
    BodyHry::presun(hra2Game.life(), hra2Game.frame(), badge, hra2ZmizMulti);
}

void hra2ZmizMulti(const plat::ObjPtr& badge) {
    BodyHry::zmiz(badge);
    hra2AktualizujSkore();
    // The can is switched before the counter moves on: word 3 shows frame 2 of plechovky[2].
    if (hra2.cisloSlova >= 1 && size_t(hra2.cisloSlova) <= hra2.plechovky.size())
        hra2.plechovky[size_t(hra2.cisloSlova - 1)]->showFrame(2);
    ++hra2.cisloSlova;
    if (hra2.cisloSlova <= kSlov) {
        hra2ZmizSlova();
        hra2VyberSlovo();
        return;
    }
    zapisSkore(hra2Game.frame(), hra2.body.skore());
    hra2UklidWin();
    hra2VytvorWin();
}

// The lists go with the display objects they refer to. obsazeno and umisteno keep their old values
// until hra2VytvorTrubky resets them.
void hra2ZmizSlova() {
    vyprazdni(hra2Pismena);
    vyprazdni(hra2Potrubi);
    hra2.dily.clear();
    hra2.sloty.clear();
}

void hra2UklidWin() {
    vypniHudbu();
    vypniMluvenyZvuk();
    vypniEfektZvuk();
    vypniVolnyKanal();
    plat::timerCancel(hra2.timer);
    plat::timerCancel(hra2.pesTimer);
    // The repeat button and the dog; the back button stays.
    while (hra2Horni->numChildren() > 1) hra2Horni->remove(hra2Horni->child(hra2Horni->numChildren() - 1));
    hra2.opakButton.reset();
    hra2.pes.reset();
}

void hra2VytvorWin() {
    hra2.win = plat::newImage(hra2Horni, "hra2Win.png", sirka, vyska);
    // At index 0 the picture lies beneath the back button, which stays visible.
    hra2Horni->insertAt(0, hra2.win);
    hra2.vyjezd = hra2Game.life().transitionFrom(hra2.win, naY(kVyjezdY), kVyjezdMs, plat::Easing::InOutQuad);
    hra2.win->setTouchListener(hra2Game.life().guard(hra2WinTouch));
    spustMluveni(souborWinPochvaly(), hra2Game.life().sound(hra3WinPotlesk), true);
    // The timer and a tap on the picture both leave through hra2Game.back().
    hra2.timer = hra2Game.life().timer(kWinMs, hra2WinOpak);
}

bool hra2WinTouch(plat::TouchEvent& e) {
    return oznaceniTouch(e, hra2.oznaceni, [] {
        spustVolnyZvuk("button.mp3");
        hra2Game.back();
    });
}

void hra2WinOpak() { hra2Game.back(); }

}  // namespace wordnauts
