// The doors and loudspeakers: the draw, the memory phase, the choices and their judging.
#include <algorithm>

#include "games/frame/ramec.h"
#include "games/frame/slova_hry.h"
#include "games/hra4/hra4.h"
#include "games/hra4/hra4_hodnoty.h"
#include "games/hra4/hra4_pravidla.h"
#include "shell/sound.h"
#include "shell/state.h"

namespace wordnauts {

using namespace hra4hodnoty;

namespace {

constexpr const char* kDvereZvuk = "hra4_open.mp3";
constexpr const char* kChybaZvuk = "hra5_KO.mp3";

std::vector<plat::FramePicture> snimky(const std::string& zaklad, int pocet, double w, double h) {
    std::vector<plat::FramePicture> f;
    for (int n = 1; n <= pocet; ++n) f.push_back({zaklad + std::to_string(n) + ".png", w, h});
    return f;
}

}  // namespace

// The children go in as back, word, clip, so the shut clip covers the word and the open one lets
// it show through its doorway. The returned door keeps its number both in ID and as the group's
// tag, which is how a touch finds it again.
Hra4Dvere buildDoor(int id, const std::string& slovo) {
    Hra4Dvere d;
    d.skupina = plat::newGroup(hra4Dvere);
    auto back = plat::newImage(d.skupina, "hra4DvereBack.png", kDvereBackW, kDvereBackH);
    back->xScale = back->yScale = hra_konst;
    d.text = plat::newText(d.skupina, slovo, 0, 0, plat::Font::Bold, kSlovoVelikost);
    d.text->setReferencePoint(plat::RefPoint::Center);
    const double stred = back->contentWidth() / 2;
    const double pruchodL = kDvereAnimX + kPruchodX0 * hra_konst, pruchodP = kDvereAnimX + kPruchodX1 * hra_konst;
    // The word is centred on the back, not on the doorway, so the narrower side sets the limit and
    // is doubled. If hra_konst is 0.8, the middle is 79.2 and the doorway runs from 21.2 to 135.6;
    // the right side leaves 56.4, less 2 is 54.4, so the word gets 108.8, which is tighter than
    // the back's 138.4.
    const double pruchod = 2 * (std::min(stred - pruchodL, pruchodP - stred) - kPruchodOkraj);
    zmensiNaSirku(*d.text, std::min(back->contentWidth() - kSlovoOkraj, pruchod));
    d.text->x = back->contentWidth() / 2;
    d.text->y = back->contentHeight() / 2;
    d.dvere = plat::newFrameAnim(d.skupina, snimky("hra4DvereAnim", kDvereSnimku, kDvereAnimW, kDvereAnimH));
    d.dvere->xScale = d.dvere->yScale = hra_konst;
    d.dvere->x = kDvereAnimX;
    d.dvere->y = kDvereAnimY;
    d.dvere->showFrame(1);
    d.ID = id;
    d.slovo = slovo;
    d.skupina->tag = id;
    // Numbers start at 1, so door 3 stands at 120 + 156 * 2 = 432.
    d.skupina->x = kDvereX + kDvereKrok * (id - 1);
    d.skupina->y = kDvereY;
    return d;
}

namespace {

// A loudspeaker carries two numbers: poradi is its place in the row and its touch tag, while ID is
// the door its word was taken from. The two differ whenever the shuffle puts door 5's word at
// place 2, for example, so they must not be swapped.
Hra4Repro vytvorRepro(int poradi, const Hra4Dvere& dvere) {
    Hra4Repro r;
    r.skupina = plat::newGroup(hra4Repra);
    auto back = plat::newImage(r.skupina, "hra4ReproBack.png", kReproBackW, kReproBackH);
    back->xScale = back->yScale = hra_konst;
    r.anim = plat::newFrameAnim(r.skupina, snimky("hra4ReproAnim", kReproSnimku, kReproAnimW, kReproAnimH));
    r.stat = plat::newImage(r.skupina, "hra4ReproStat.png", kReproAnimW, kReproAnimH);
    for (const plat::ObjPtr& o : {plat::ObjPtr(r.anim), plat::ObjPtr(r.stat)}) {
        o->xScale = o->yScale = hra_konst;
        o->x = kReproAnimX;
        o->y = kReproAnimY;
    }
    // The clip and the still share one place and only one of them shows: the still at rest, the
    // clip once the loudspeaker is chosen.
    r.anim->showFrame(1);
    r.anim->isVisible = false;
    r.ID = dvere.ID;
    r.poradi = poradi;
    r.slovo = dvere.slovo;
    r.skupina->tag = poradi;
    r.skupina->x = kReproX + kReproKrok * (poradi - 1);
    r.skupina->y = kReproY;
    return r;
}

// A mark of the given size centred over a door, into hra4Znacky.
void znackaNadDvere(const Hra4Dvere& d, const char* obrazek) {
    auto z = plat::newImage(hra4Znacky, obrazek, kDvereZnackaW, kDvereZnackaH);
    z->xScale = z->yScale = hra_konst;
    const auto b = d.skupina->contentBounds();
    // The middle of the door's bounds less half the mark's scaled size gives the mark's top-left
    // corner, so the scale has to be set first.
    z->x = (b.xMin + b.xMax - z->contentWidth()) / 2;
    z->y = (b.yMin + b.yMax - z->contentHeight()) / 2;
}

void znackaNadRepro(const Hra4Repro& r, const char* obrazek) {
    auto z = plat::newImage(hra4Znacky, obrazek, kReproZnackaW, kReproZnackaH);
    z->xScale = z->yScale = hra_konst;
    z->x = r.skupina->x + kReproZnackaPosun;
    z->y = r.skupina->y + kReproZnackaPosun;
}

// Doors and places are numbered from 1, so 0 stands for no choice.
void zrusVyber() {
    hra4.reproDvere = 0;
    hra4.reproPoradi = 0;
    hra4.zvoleneDvere = 0;
}

void rekniRepro(Hra4Repro& r) {
    rekniSlovo(r.slovo);
    r.anim->playForward();
}

void vyberRepro(Hra4Repro& r) {
    // hra4NastavButtRepro switches the choosing on for matched loudspeakers too, so they are
    // turned away here.
    if (r.zmizeno) return;
    rekniSlovo(r.slovo);
    r.stat->isVisible = false;
    r.anim->isVisible = true;
    r.anim->playForward();
    hra4.reproDvere = r.ID;
    hra4.reproPoradi = r.poradi;
    hra4NastavAktivni(kAktivniDvere);
    hra4NastavButtDvere(true);
    hra4NastavButtRepro(false);
    // This has to follow hra4NastavButtRepro(false), which clears the flag on the whole row. Set
    // earlier it would be lost, and the chosen loudspeaker could not repeat its word while the
    // child looks for the door.
    r.opakovani = true;
}

void vyberDvere(Hra4Dvere& d) {
    if (d.zmizeno) return;
    // The doors stop listening before the sound starts, so a second door cannot replace the choice
    // while the judgement is pending.
    hra4NastavButtDvere(false);
    hra4.zvoleneDvere = d.ID;
    zakaz = true;
    // The judgement is handed to the door's sound as its callback and reads the choice from hra4,
    // so zvoleneDvere must be set by then. zakaz stays on until hra4Vyhodnoceni clears it.
    spustEfekt(kDvereZvuk, hra4Game.life().sound(hra4Vyhodnoceni));
    d.dvere->playForward();
}

}  // namespace

void hra4VylosujSlova() {
    for (int index : vylosujIndexy(kDveri)) {
        const std::string slovo = pismenaHry(aktivniSlova[size_t(index - 1)], hra4Game.frame());
        hra4.slova.push_back(slovo);
        // The word is pushed first, so the list's new size is the door's number, 1 to 5.
        hra4.dvere.push_back(buildDoor(int(hra4.slova.size()), slovo));
    }
    const auto poradi = nahodnePoradi(kDveri);
    // poradi holds door numbers: if it begins 3, 1, loudspeaker 1 says door 3's word and
    // loudspeaker 2 says door 1's. The doors must all be built before this loop.
    for (int p = 1; p <= kDveri; ++p)
        hra4.repra.push_back(vytvorRepro(p, hra4.dvere[size_t(poradi[size_t(p - 1)] - 1)]));
    // Every loudspeaker has its listener from the start; it answers only while one of its two
    // uses is on.
    for (auto& r : hra4.repra) r.skupina->setTouchListener(hra4Game.life().guard(hra4ReproTouch));
}

void hra4OtevriDvere() {
    for (auto& d : hra4.dvere) d.dvere->playForward();
    spustEfekt(kDvereZvuk);
}

// Ends the memory phase: the doors run back to the shut frame and the loudspeakers become the row
// to choose from.
void hra4ZavriDvere() {
    hra4NastavButtRepro(true);
    hra4NastavButtDvere(false);
    hra4NastavAktivni(kAktivniRepra);
    for (auto& d : hra4.dvere) d.dvere->playBackward();
    spustEfekt(kDvereZvuk);
}

// Matched doors get the listener as well; vyberDvere ignores their taps by zmizeno.
void hra4NastavButtDvere(bool on) {
    for (auto& d : hra4.dvere)
        d.skupina->setTouchListener(on ? plat::TouchListener(hra4Game.life().guard(hra4DvereTouch)) : nullptr);
}

// Sets the choosing for the whole row and clears every repeat flag, then gives the repeat back to
// the one at poradi, and only when on is true.
void hra4NastavButtRepro(bool on, int poradi) {
    for (auto& r : hra4.repra) {
        r.vyber = on;
        r.opakovani = false;
    }
    if (!on) return;
    if (auto* r = hra4.reproNa(poradi)) r->opakovani = true;
}

// A row other than the two, such as kAktivniNic, leaves both strips on frame 1. Without the strips
// the call does nothing.
void hra4NastavAktivni(int row) {
    if (!hra4.listaHorni || !hra4.listaDolni) return;
    hra4.listaHorni->showFrame(row == kAktivniRepra ? 2 : 1);
    hra4.listaDolni->showFrame(row == kAktivniDvere ? 2 : 1);
}

bool hra4ReproTouch(plat::TouchEvent& e) {
    const int poradi = e.target ? e.target->tag : 0;
    auto* r = hra4.reproNa(poradi);
    // With neither use on, the loudspeaker has no listener: the touch goes on to what lies below.
    if (!r || (!r->vyber && !r->opakovani)) return false;
    // The action captures the place number and looks the loudspeaker up again when it runs, so it
    // holds no pointer into hra4.repra across the touch. Choosing goes before repeating when both
    // flags are set.
    return holdFocusTouch(e, [poradi] {
        auto* repro = hra4.reproNa(poradi);
        if (!repro) return;
        if (repro->vyber)
            vyberRepro(*repro);
        else if (repro->opakovani)
            hra4ReproTouch2(*repro);
    });
}

void hra4ReproTouch2(Hra4Repro& repro) {
    // Only the loudspeaker now chosen may repeat, and the choice is left as it was.
    if (repro.poradi != hra4.reproPoradi) return;
    rekniRepro(repro);
}

bool hra4DvereTouch(plat::TouchEvent& e) {
    const int id = e.target ? e.target->tag : 0;
    return holdFocusTouch(e, [id] {
        if (auto* d = hra4.dvereId(id)) vyberDvere(*d);
    });
}

void hra4Vyhodnoceni(const plat::AudioEvent&) {
    auto* d = hra4.dvereId(hra4.zvoleneDvere);
    auto* r = hra4.reproNa(hra4.reproPoradi);
    if (!d || !r) return;
    // Judged by what the door shows: with a small pool two doors may show the spoken word,
    // and either is right.
    if (d->slovo == r->slovo) {
        znackaNadDvere(*d, "hra4DvereAno.png");
        znackaNadRepro(*r, "hra4ReproAno.png");
        spustPochvalu();
        ++hra4.pokusy;
        hra4AktualizujPokusy();
        --hra4.zbyva;
        hra4AktualizujZbyva();
        hra4PrictiBody();
        d->zmizeno = true;
        r->zmizeno = true;
        // Both flags go off for the whole row, so a matched pair leaves no loudspeaker that can
        // still repeat.
        hra4NastavButtRepro(false);
        zrusVyber();
    } else {
        znackaNadDvere(*d, "hra4DvereNe.png");
        znackaNadRepro(*r, "hra4ReproNe.png");
        spustMluveni(kChybaZvuk);
        // The choice is kept on this branch, because hra4Opakuj needs reproPoradi to find the
        // loudspeaker whose still picture must come back.
        hra4.opakujTimer = hra4Game.life().timer(kChybaMs, hra4Opakuj);
        d->dvere->showFrame(1);
        ++hra4.pokusy;
        hra4AktualizujPokusy();
    }
    zakaz = false;
}

void hra4Opakuj() {
    hra4.body.chyba();
    hra4NastavButtRepro(false);
    hra4NastavButtRepro(true);
    if (auto* r = hra4.reproNa(hra4.reproPoradi)) {
        r->stat->isVisible = true;
        r->anim->isVisible = false;
    }
    hra4NastavAktivni(kAktivniRepra);
    // A wrong try adds two marks, the door's and the loudspeaker's, and they are the last
    // children. Taking two from the end leaves the marks of earlier right pairs in place.
    for (int i = 0; i < 2 && hra4Znacky->numChildren() > 0; ++i)
        hra4Znacky->remove(hra4Znacky->child(hra4Znacky->numChildren() - 1));
    // The choice is cleared last, since the lookup above still reads it.
    zrusVyber();
}

}  // namespace wordnauts
