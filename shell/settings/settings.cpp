/*
 * Builds the settings screen in the display groups of g and turns touches on it into changes of
 * nastaveni and aktivniFlags. spustSett opens a run of settLife and fills the groups in an order
 * that matters, since later steps read what earlier ones made; uklidSett ends the run and empties
 * the groups again. Touches come in through listeners guarded by settLife, which update the stored
 * value and the shown frame together. settKategorie ties tabs, picture and checkboxes to one
 * category and survives closing, while o and tahy hold the state of a single opening.
 */
#include "shell/settings/settings.h"

#include <algorithm>
#include <functional>
#include <string>

#include "shell/rekordy.h"
#include "shell/screen.h"
#include "shell/screens.h"
#include "shell/settings/settings_grid.h"
#include "shell/settings/settings_layout.h"
#include "shell/slova.h"
#include "shell/sound.h"
#include "shell/state.h"

namespace wordnauts {

int settKategorie = 1;
std::array<plat::TransitionRef, 2> settKolaTrans;

void nastavStavSett() { settKategorie = 1; }

namespace {

using namespace sett;

constexpr size_t kEfektyIndex = 0, kHudbaIndex = 1;

// Never deleted, so no destructor runs on it at program exit, whatever order the other globals go
// in.
ScreenLife& settLife = *new ScreenLife;
BackKey& settKlavesa = *new BackKey;

// The objects of the open screen; empty while it is closed.
struct SettObjekty {
    std::shared_ptr<plat::FrameAnim> efekty, hudba;
    plat::ObjPtr pismena, cas;  // the knobs
    plat::ObjPtr alert;
};
SettObjekty& o = *new SettObjekty;

std::array<SnapSlider, 2> tahy;  // letters, time

// Grows the list when the index is not there yet: writing index 3 into a list of two makes it four
// long, with index 2 left at the type's default.
void nastavHodnotu(size_t i, HodnotaRadku h) {
    if (nastaveni.hodnoty.size() <= i) nastaveni.hodnoty.resize(i + 1);
    nastaveni.hodnoty[i] = h;
}

// A flag that holds no bool is neither false nor true: its checkbox shows frame 1, yet
// settTestMinSlova does not count it.
bool jeFalse(const HodnotaRadku& h) { return std::holds_alternative<bool>(h) && !std::get<bool>(h); }
bool jeTrue(const HodnotaRadku& h) { return std::holds_alternative<bool>(h) && std::get<bool>(h); }

std::shared_ptr<plat::FrameAnim> prepinac(const Prepinac& p) {
    auto t = plat::newFrameAnim(g.settOvladani, {p.zapnuto.snimek(), p.vypnuto.snimek()});
    t->xScale = t->yScale = sett_konst;
    t->x = p.at.x;
    t->y = p.at.y;
    return t;
}

// A control that acts on a release over it after a press on it, without a pressed frame.
plat::TouchListener naUvolneni(std::function<void(plat::TouchEvent&)> action) {
    // The press marks must last from one touch phase to the next, and guard calls the closure as
    // const, so they sit behind a shared pointer that copies of the listener share.
    auto marks = std::make_shared<Oznaceni>();
    return settLife.guard([marks, action = std::move(action)](plat::TouchEvent& e) {
        return oznaceniTouch(e, *marks, [&] { action(e); });
    });
}

void settKoloKonec(const plat::ObjPtr& kolo);

void otocKolo(size_t i, const plat::ObjPtr& kolo) {
    plat::TweenProps cil;
    cil.rotation = 360;
    settKolaTrans[i] = settLife.transitionTo(kolo, cil, kOtocka, plat::Easing::Linear, settKoloKonec);
}

void settKoloKonec(const plat::ObjPtr& kolo) {
    // Back to 0 first: the next turn also aims at 360, so a wheel left there would have no way to
    // go. The tag is the wheel's index plus one, which finds its slot in settKolaTrans.
    kolo->rotation = 0;
    otocKolo(size_t(kolo->tag - 1), kolo);
}

void vytvorKola() {
    for (size_t i = 0; i < kKola.size(); ++i) {
        const auto& k = kKola[i];
        auto kolo = plat::newImage(g.scena, k.obrazek.file, k.obrazek.w, k.obrazek.h);
        kolo->setReferencePoint(plat::RefPoint::Center);
        kolo->xScale = kolo->yScale = sett_konst;
        kolo->x = k.stred.x;
        kolo->y = k.stred.y;
        kolo->tag = int(i + 1);
        otocKolo(i, kolo);
    }
}

bool tahloTouch(plat::TouchEvent& e, const Tahlo& t, SnapSlider& tah) {
    auto knob = e.target;
    if (!knob) return false;
    // The value is stored at the drop, while the knob still glides. Letters knob let go at 700: a
    // third of the track is 41, (700 - 637) / 41 is about 1.5, so the second stop puts 2 into
    // hodnoty[2].
    tah.touch(e, knob, t.draha, [&] { nastavHodnotu(t.hodnota, double(tah.snap(knob, t.draha, settLife).value)); });
    return true;
}

plat::ObjPtr tahlo(const Tahlo& t, SnapSlider& tah) {
    auto knob = plat::newImage(g.settOvladani, t.obrazek.file, t.obrazek.w, t.obrazek.h);
    knob->xScale = knob->yScale = sett_konst;
    knob->y = t.y;
    // Captured by reference, so both must outlive the listener; the callers pass the
    // namespace-level constants and elements of tahy.
    knob->setTouchListener(settLife.guard([&t, &tah](plat::TouchEvent& e) { return tahloTouch(e, t, tah); }));
    return knob;
}

// A value the slider has no stop for stands at its last stop.
double mistoTahla(const Tahlo& t, int hodnota) {
    const auto& stops = t.draha.stops;
    // The last stop needs no test, being the fallback: on the time track 30 gives 174, while 10
    // and an unlisted 20 both give 248.
    for (size_t i = 0; i + 1 < stops.size(); ++i)
        if (stops[i].value == hodnota) return stops[i].x;
    return stops.back().x;
}

void vytvorOvladani() {
    newBackButton(g.settOvladani, std::function<void()>(settLife.guard([] {
        // uklidSett ends the run this callback belongs to, but the guard tests the run only on
        // entry, so spustMain is still reached.
        ulozNastaveni();
        uklidSett();
        spustMain();
    })));
    o.efekty = prepinac(kEfekty);
    o.efekty->setTouchListener(naUvolneni([](plat::TouchEvent&) {
        spustVolnyZvuk(kKlik);
        zmenNastaveniEfektu();
    }));
    o.hudba = prepinac(kHudbaPrepinac);
    o.hudba->setTouchListener(naUvolneni([](plat::TouchEvent&) {
        spustVolnyZvuk(kKlik);
        zmenNastaveniHudby();
    }));
    o.pismena = tahlo(kPismena, tahy[0]);
    o.cas = tahlo(kCas, tahy[1]);
}

void vytvorObrazek() {
    vyprazdni(g.settObrazek);
    auto pic = plat::newImage(g.settObrazek,
                              std::string(kObrazekKategorie.file) + std::to_string(settKategorie) + ".png",
                              kObrazekKategorie.w, kObrazekKategorie.h);
    pic->xScale = pic->yScale = sett_konst;
    pic->x = kObrazekMisto.x;
    pic->y = kObrazekMisto.y;
}

std::shared_ptr<plat::FrameAnim> zalozka(int i) {
    // Finds a tab by its place in the group, so g.settZalozky must hold nothing but the tabs, in
    // category order. A child of another type gives null, which zmenNastaveniSlov tests for.
    return std::dynamic_pointer_cast<plat::FrameAnim>(g.settZalozky->child(size_t(i - 1)));
}

void vytvorZalozky() {
    for (int i = 1; i <= 6; ++i) {
        const std::string jmeno = "settKat" + std::to_string(i);
        auto tab = plat::newFrameAnim(g.settZalozky, {{jmeno + "_1.png", kZalozkaW, kZalozkaH},
                                                      {jmeno + "_2.png", kZalozkaW, kZalozkaH}});
        tab->xScale = tab->yScale = sett_konst;
        // Category 3 stands at 124 + 2 * 125 = 374.
        tab->x = kPrvniZalozka.x + (i - 1) * kZalozkaKrok;
        tab->y = kPrvniZalozka.y;
        tab->showFrame(i == settKategorie ? 2 : 1);
        tab->setTouchListener(naUvolneni([i](plat::TouchEvent&) {
            if (i == settKategorie) return;
            spustVolnyZvuk(kKlik);
            zmenNastaveniSlov(i);
        }));
    }
}

// The shown category's flags: one per word, so every checkbox has its flag.
void nactiSlova() {
    zjistiSlova(settKategorie);
    const size_t slov = seznamSlov.pridejKategorii(settKategorie).size();
    // Only ever lengthens the list; words without a stored flag start as active.
    if (aktivniFlags.size() < slov) aktivniFlags.resize(slov, true);
}

void settAlertTouch(plat::TouchEvent& e) {
    if (e.phase != plat::Phase::Ended) return;
    if (o.alert) o.alert->removeSelf();
    // An empty o.alert is what lets ukazAlert show the next one.
    o.alert.reset();
}

void ukazAlert() {
    if (o.alert) return;
    auto alert = plat::newImage(g.settOvladani, kAlert, sirka, vyska);
    alert->setTouchListener(settLife.guard([](plat::TouchEvent& e) {
        settAlertTouch(e);
        return true;  // the alert takes every touch while it is shown
    }));
    o.alert = alert;
    spustVolnyZvuk(kVarovani);
}

}  // namespace

// Uses the toggles and knobs without a null test, so vytvorOvladani must have run.
void settZjistiNastaveni() {
    o.efekty->showFrame(nastaveni.efekty() ? 1 : 2);
    o.hudba->showFrame(nastaveni.hudba() ? 1 : 2);
    o.pismena->x = mistoTahla(kPismena, nastaveni.pismena());
    o.cas->x = mistoTahla(kCas, nastaveni.cas());
}

// Checkbox n becomes child n - 1 of the group, the place where zmenNastaveniSlova looks for it.
// Needs the flags from nactiSlova to pick the frames.
void settVytvorCudliky() {
    vyprazdni(g.settCudliky);
    const size_t slov = seznamSlov.pridejKategorii(settKategorie).size();
    for (size_t i = 0; i < slov; ++i) {
        const int n = int(i + 1);
        const SettMisto m = settMistoCudliku(settKategorie, n);
        auto box = plat::newFrameAnim(g.settCudliky, {kCudlikAktivni.snimek(), kCudlikNeaktivni.snimek()});
        box->xScale = box->yScale = m.meritko;
        box->x = m.x;
        box->y = m.y;
        box->showFrame(i < aktivniFlags.size() && jeFalse(aktivniFlags[i]) ? 2 : 1);
        box->setTouchListener(naUvolneni([n](plat::TouchEvent&) {
            spustVolnyZvuk(kKlik);
            zmenNastaveniSlova(n);
        }));
    }
}

int settTestMinSlova() {
    return int(std::count_if(aktivniFlags.begin(), aktivniFlags.end(), jeTrue));
}

void zmenNastaveniHudby() {
    if (nastaveni.hudba()) {
        o.hudba->showFrame(2);
        nastavHodnotu(kHudbaIndex, false);
        vypniHudbu();
    } else {
        o.hudba->showFrame(1);
        nastavHodnotu(kHudbaIndex, true);
        spustHudbuBezTestu(kHudba);
    }
}

void zmenNastaveniEfektu() {
    const bool zapnout = !nastaveni.efekty();
    nastavHodnotu(kEfektyIndex, zapnout);
    o.efekty->showFrame(zapnout ? 1 : 2);
}

void zmenNastaveniSlov(int k) {
    // The old tab is found through settKategorie, so it is reset before the new category is
    // stored; the picture, flags and checkboxes below then read the new one. The old flags need no
    // saving here, as each toggle has already written them.
    if (auto stara = zalozka(settKategorie)) stara->showFrame(1);
    settKategorie = k;
    if (auto nova = zalozka(k)) nova->showFrame(2);
    vytvorObrazek();
    nactiSlova();
    settVytvorCudliky();
}

void zmenNastaveniSlova(int n) {
    const size_t i = size_t(n - 1);
    // Also stops n = 0, which wraps round to a huge index.
    if (i >= aktivniFlags.size()) return;
    auto box = std::dynamic_pointer_cast<plat::FrameAnim>(g.settCudliky->child(i));
    if (jeFalse(aktivniFlags[i])) {
        aktivniFlags[i] = true;
        if (box) box->showFrame(1);
    } else if (settTestMinSlova() > kMinSlov) {
        // The count was taken with this word still on: from 19 active words one may go, leaving
        // 18, but at 18 the alert comes up instead and the flag stays.
        aktivniFlags[i] = false;
        if (box) box->showFrame(2);
    } else {
        ukazAlert();
    }
    ulozSlova(settKategorie);
}

void settAddKeyBack() { settKlavesa.arm(settKeyBackTouch); }

void settKeyBackTouch() {
    uklidSett();
    spustMain();
}

void spustSett() {
    // Must come first: callbacks guarded before begin() would belong to an earlier run and do
    // nothing.
    settLife.begin();
    plat::newImage(g.scena, kPozadi, sirka, vyska);
    vytvorKola();
    vytvorOvladani();
    settZjistiNastaveni();
    vytvorObrazek();
    vytvorZalozky();
    nactiSlova();
    settVytvorCudliky();
    settAddKeyBack();
}

void uklidSett() {
    settKlavesa.disarm();
    ulozSlova(settKategorie);
    // Ends the run before the objects go, so no wheel turn or knob glide is left to act on them
    // and settKoloKonec cannot start another turn.
    settLife.end();
    settKolaTrans = {};
    // Forgets a drag in progress, so the next opening does not start with a knob held.
    for (auto& t : tahy) t.reset();
    if (o.alert) o.alert->removeSelf();
    o = {};
    vyprazdni(g.settObrazek);
    vyprazdni(g.settZalozky);
    vyprazdni(g.settCudliky);
    vyprazdni(g.settOvladani);
    vyprazdni(g.scena);
}

}  // namespace wordnauts
