// The pegs with their speakers and glows, the wheels on the strip, their drags, the drop
// judgement and the mount.
#include "games/frame/ramec.h"
#include "games/frame/slova_hry.h"
#include "games/hra5/hra5.h"
#include "games/hra5/hra5_hodnoty.h"
#include "shell/prechody.h"
#include "shell/sound.h"

namespace wordnauts {

using namespace hra5hodnoty;

namespace {

std::vector<plat::FramePicture> snimky(const char* prefix, int pocet, double w, double h) {
    std::vector<plat::FramePicture> out;
    for (int n = 1; n <= pocet; ++n) out.push_back({prefix + std::to_string(n) + ".png", w, h});
    return out;
}

std::string nazevKola(const char* prefix, int typ) { return prefix + std::to_string(typ) + ".png"; }

// The reference point is set to the centre before the place, so x and y name the object's middle
// whatever its size or scale.
template <class T>
void naStred(const std::shared_ptr<T>& obj, double x, double y) {
    obj->setReferencePoint(plat::RefPoint::Center);
    obj->x = x;
    obj->y = y;
}

// The label sits at 0, 0 of its group, the point the wheel pictures are centred on too, so moving
// the group moves both together.
std::shared_ptr<plat::Text> popisek(const plat::GroupPtr& group, const std::string& slovo, double velikost,
                                    double maxW) {
    auto text = plat::newText(group, slovo, 0, 0, plat::Font::Bold, velikost);
    naStred(text, 0, 0);
    zmensiNaSirku(*text, maxW);
    return text;
}

// Turns a wheel number, from 1, into its record, or null when out of range. The pointer lasts only
// until hra5.wheels is refilled.
Hra5Wheel* kolo(int id) {
    if (id < 1 || id > int(hra5.wheels.size())) return nullptr;
    return &hra5.wheels[size_t(id - 1)];
}

std::string nahodny(const char* prefix) { return prefix + std::to_string(plat::randomInt(1, 2)) + ".mp3"; }

}  // namespace

void hra5VytvorListu() {
    auto lista = plat::newImage(hra5Lista, kLista.nazev, kLista.w, kLista.h);
    lista->x = kListaX;
    lista->y = kListaY;
    hra5.poziceKol.clear();
    // Homes are stored in layout order, so wheel n finds its own at n - 1. A record with sY1 664
    // waits at 504, the mid-height of the strip (471 + 66 / 2).
    for (const auto& k : hra5.schema) hra5.poziceKol.push_back({k.sX1, k.sY1 + kDomovDY});
}

// Pegs and layout records stay parallel: peg n, its word and its place all sit at index n - 1. The
// wheel lookups and the drop judgement rely on this.
void hra5VylosujSlova() {
    const auto indexy = vylosujIndexy(hra5.schema.size());
    hra5.pegs.clear();
    for (size_t i = 0; i < hra5.schema.size(); ++i) {
        auto& k = hra5.schema[i];
        k.index = int(i) + 1;
        k.slovo = pismenaHry(aktivniSlova[size_t(indexy[i] - 1)], hra5Game.frame());
        Hra5Peg peg;
        peg.osa = plat::newImage(hra5Osy, kOsa.nazev, kOsa.w, kOsa.h);
        peg.osa->xScale = peg.osa->yScale = hra_konst;
        naStred(peg.osa, k.sX, k.sY);
        peg.osa->tag = k.index;
        peg.repro = plat::newFrameAnim(hra5Reproduktory, snimky(kReproPrefix, kReproSnimku, kReproW, kReproH));
        peg.repro->xScale = peg.repro->yScale = hra_konst;
        peg.repro->x = k.sX + kReproDX;
        peg.repro->y = k.sY + kReproDY;
        peg.repro->tag = k.index;
        peg.zhaveni = plat::newFrameAnim(hra5Zhaveni, snimky(kZhaveniPrefix, kZhaveniSnimku, kZhaveniW, kZhaveniH));
        peg.zhaveni->xScale = peg.zhaveni->yScale = hra_konst;
        naStred(peg.zhaveni, k.sX, k.sY);
        // The glow starts hidden; the first tap on a speaker lights one.
        peg.zhaveni->isVisible = false;
        peg.zhaveni->tag = k.index;
        hra5.pegs.push_back(std::move(peg));
    }
}

Rozmer hra5ZjistiMaleKolo(int typ) {
    return typ <= kPosledniMaleTyp ? Rozmer{kMaleKoloMalyW, kMaleKoloMalyH} : Rozmer{kMaleKoloVelkyW, kMaleKoloVelkyH};
}

// Big wheels are square: type 3 gives 156 by 156 and type 4 gives 239 by 239.
Rozmer hra5ZjistiVelkeKolo(int typ) {
    const double s = typ <= kPosledniMaleTyp ? kVelkeKoloMalyW : kVelkeKoloVelkyW;
    return {s, s};
}

void hra5VytvorSlovoMale(Hra5Wheel& w) {
    const auto r = hra5ZjistiMaleKolo(w.typ);
    auto obrazek = plat::newImage(w.male, nazevKola(kMaleKoloPrefix, w.typ), r.w, r.h);
    obrazek->xScale = obrazek->yScale = hra_konst;
    naStred(obrazek, 0, 0);
    popisek(w.male, w.slovo, kMalyTextVelikost, kMalyTextSirka);
}

void hra5VytvorSlovo(Hra5Wheel& w) {
    const auto r = hra5ZjistiVelkeKolo(w.typ);
    auto obrazek = plat::newImage(w.velke, nazevKola(kVelkeKoloPrefix, w.typ), r.w, r.h);
    obrazek->xScale = obrazek->yScale = hra_konst;
    naStred(obrazek, 0, 0);
    auto deska = plat::newImage(w.velke, kDeska.nazev, kDeska.w, kDeska.h);
    deska->xScale = deska->yScale = hra_konst;
    naStred(deska, 0, 0);
    // The label is fitted to the plate as drawn, less a margin: with hra_konst at 0.8 that is 134
    // * 0.8 - 15 = 92.2.
    popisek(w.velke, w.slovo, kVelkyTextVelikost, kDeska.w * hra_konst - kVelkyTextOkraj);
}

void hra5VytvorSlova() {
    hra5.wheels.clear();
    for (size_t i = 0; i < hra5.schema.size(); ++i) {
        const auto& k = hra5.schema[i];
        Hra5Wheel w;
        w.ID = k.index;
        w.slovo = k.slovo;
        w.typ = k.typ;
        // The small wheels are added to hra5MalaKola in this same order below, so sedi is both the
        // child index, from 1, and the key to the home place.
        w.sedi = k.index;
        w.velke = plat::newGroup(hra5VelkaKola);
        w.velke->x = hra5.poziceKol[i].sX;
        w.velke->y = hra5.poziceKol[i].sY;
        w.velke->isVisible = false;
        w.velke->tag = w.ID;
        hra5VytvorSlovo(w);
        hra5.wheels.push_back(std::move(w));
    }
    for (size_t i = 0; i < hra5.wheels.size(); ++i) {
        auto& w = hra5.wheels[i];
        w.male = plat::newGroup(hra5MalaKola);
        w.male->x = hra5.poziceKol[i].sX;
        w.male->y = hra5.poziceKol[i].sY;
        w.male->tag = w.ID;
        hra5VytvorSlovoMale(w);
    }
    // Listeners come last, since hra5NastavButt reads the small group of every wheel.
    hra5NastavButt(true);
}

void hra5NastavButt(bool on) {
    for (const auto& w : hra5.wheels) {
        const int id = w.ID;
        // A hidden small wheel is a mounted one, so switching the touches on again does not make
        // it draggable.
        if (on && w.male->isVisible)
            w.male->setTouchListener(hra5Game.life().guard([id](plat::TouchEvent& e) { return hra5KoloTouch(e, id); }));
        else
            w.male->setTouchListener({});
    }
    for (const auto& p : hra5.pegs) {
        const int peg = p.repro->tag;
        if (on)
            p.repro->setTouchListener(
                hra5Game.life().guard([peg](plat::TouchEvent& e) { return hra5PrehrajSlovoTouch(e, peg); }));
        else
            p.repro->setTouchListener({});
    }
}

bool hra5PrehrajSlovoTouch(plat::TouchEvent& e, int peg) {
    return oznaceniTouch(e, hra5.znacky, [peg] {
        // The peg number indexes two lists below and goes on to hra5AktivujZhaveni, which does not
        // check it, so the range is tested here.
        if (peg < 1 || peg > int(hra5.pegs.size())) return;
        hra5.pegs[size_t(peg - 1)].repro->playForward();
        rekniSlovo(hra5.schema[size_t(peg - 1)].slovo);
        hra5AktivujZhaveni(peg);
    });
}

// Moves the glow to the given peg, so at most one is lit. The old one is put out first; a second
// tap on the same peg therefore hides it and starts it again from frame 1. peg must be a valid
// number.
void hra5AktivujZhaveni(int peg) {
    if (hra5.aktivniRepro >= 1 && hra5.aktivniRepro <= int(hra5.pegs.size())) {
        auto& stara = hra5.pegs[size_t(hra5.aktivniRepro - 1)].zhaveni;
        stara->showFrame(1);
        stara->isVisible = false;
    }
    hra5.aktivniRepro = peg;
    auto& nova = hra5.pegs[size_t(peg - 1)].zhaveni;
    nova->isVisible = true;
    nova->showFrame(1);
    nova->loop();
}

bool hra5KoloTouch(plat::TouchEvent& e, int id) {
    Hra5Wheel* w = kolo(id);
    if (!w) return true;
    const bool drzi = plat::focus() == e.target;
    switch (e.phase) {
        case plat::Phase::Began:
            // Inserting the wheel again puts it last in its group, so it is drawn over the other
            // small wheels; the release undoes this.
            hra5MalaKola->insert(w->male);
            plat::setFocus(e.target);
            // The offset keeps the wheel from jumping to the finger: taken at 310 with its centre
            // at 300, dx is -10, and a finger at 350 puts the wheel at 340.
            w->dx = w->male->x - e.x;
            w->dy = w->male->y - e.y;
            spustVolnyZvuk(nahodny("hra5_uchop"));
            hra5ChytKolo(*w);
            break;
        case plat::Phase::Moved:
            // Moves and releases count only while this wheel holds the focus, that is, after its
            // own Began.
            if (!drzi) break;
            w->male->x = e.x + w->dx;
            w->male->y = e.y + w->dy;
            hra5HybejKolo(*w);
            break;
        case plat::Phase::Ended:
        case plat::Phase::Cancelled: {
            if (!drzi) break;
            // Back to its old child index, from 0 here, whatever the outcome. Mounted wheels stay
            // in the group, merely hidden, so the other wheels' indices remain right.
            hra5MalaKola->insertAt(size_t(w->sedi - 1), w->male);
            plat::setFocus(nullptr);
            // A cancelled drag is not judged: the wheel goes home with no sound and no mistake
            // counted.
            if (e.phase == plat::Phase::Cancelled) {
                hra5VratKoloZpet(*w);
                break;
            }
            const int vysledek = hra5Vyhodnceni(*w);
            // kJineSlovo is tested before the positive results, so the next branch sees only peg
            // numbers. What remains, a drop that is neither, just sends the wheel home.
            if (vysledek == kJineSlovo) {
                hra5VratKoloZpet(*w);
                spustVolnyZvuk("hra5_KO.mp3");
                hra5.body.chyba();
            } else if (vysledek > 0) {
                hra5SpravneKolo(*w, vysledek);
                spustVolnyZvuk(nahodny("hra5_OK"));
                spustPochvalu();
            } else {
                hra5VratKoloZpet(*w);
            }
            break;
        }
    }
    return true;
}

void hra5ChytKolo(Hra5Wheel& w) {
    // The small wheel is faded rather than hidden, because it still carries the drag and isVisible
    // marks a wheel as not yet mounted.
    w.male->alpha = kDrzeneAlpha;
    w.velke->isVisible = true;
    hra5HybejKolo(w);
}

// The small wheel is the one that moves; the big picture only copies its place.
void hra5HybejKolo(Hra5Wheel& w) {
    w.velke->x = w.male->x;
    w.velke->y = w.male->y;
}

void hra5VratKoloZpet(Hra5Wheel& w) {
    const auto& doma = hra5.poziceKol[size_t(w.sedi - 1)];
    w.male->x = doma.sX;
    w.male->y = doma.sY;
    w.male->alpha = 1;
    w.velke->x = doma.sX;
    w.velke->y = doma.sY;
    w.velke->isVisible = false;
}

// Judges by the small wheel's centre, not by the finger, and by word rather than by wheel number.
// It also adds the points for a right drop, so it must run once per release.
int hra5Vyhodnceni(Hra5Wheel& w) {
    std::vector<CilPadu> cile;
    for (size_t i = 0; i < hra5.pegs.size(); ++i) {
        const auto& repro = hra5.pegs[i].repro;
        // Each target keeps its peg's position in the list, and its visibility tells a free peg
        // from one already filled.
        cile.push_back({repro->contentBounds(), repro->isVisible, hra5.schema[i].slovo});
    }
    const int vysledek = vyhodnotPad(cile, w.male->x, w.male->y, w.slovo);
    if (vysledek > 0 && vysledek != kJineSlovo) hra5PrictiBody();
    return vysledek;
}

void hra5SpravneKolo(Hra5Wheel& w, int peg) {
    w.male->isVisible = false;
    w.velke->isVisible = false;
    // The listener is taken off here as well, since hra5NastavButt is not called again after a
    // mount.
    w.male->setTouchListener({});
    auto& p = hra5.pegs[size_t(peg - 1)];
    p.repro->isVisible = false;
    // Another peg may be the one glowing, because a wheel can be dropped without tapping its
    // speaker; that glow is left alone.
    if (peg == hra5.aktivniRepro) {
        p.zhaveni->showFrame(1);
        p.zhaveni->isVisible = false;
    }
    // The place comes from the peg, but the win's direction and speed come from the wheel's own
    // record. If wheels 2 and 5 show the same word, wheel 2 may land on peg 5 and still turn by
    // record 2.
    const auto& vlastni = hra5.schema[size_t(w.ID - 1)];
    const auto& misto = hra5.schema[size_t(peg - 1)];
    const auto r = hra5ZjistiVelkeKolo(w.typ);
    auto nasazene = plat::newImage(hra5NasazenaKola, nazevKola(kVelkeKoloPrefix, w.typ), r.w, r.h);
    nasazene->xScale = nasazene->yScale = hra_konst;
    naStred(nasazene, misto.sX, misto.sY);
    nasazene->tag = w.ID;
    hra5.mounted.push_back({nasazene, vlastni.smer, vlastni.rychlost});
    auto spin = hra5Game.life().transitionTo(nasazene, naRotaci(360), kNasazeniMs, plat::Easing::Linear,
                                             hra5SpravneKoloEnd);
    hra5.mountSpins.push_back(spin);
    spustEfekt("hra5_cvrcek.mp3");
}

void hra5SpravneKoloEnd(const plat::ObjPtr& picture) {
    // A full turn looks the same as none, so the reset is not seen and a later spin can start from
    // 0.
    picture->rotation = 0;
    // Wheels are counted when their spin ends, not when dropped. The win step thus waits for the
    // last 2000 ms spin and a further 2000 ms, about four seconds after the final drop.
    if (--hra5.zbyva == 0) hra5.preWinTimer = hra5Game.life().timer(kPredVyhrouMs, hra5OKSlovo);
}

}  // namespace wordnauts
