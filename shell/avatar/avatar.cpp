/*
 * Runs the avatar builder on a working copy of the player: spustAvatary fills avatarHrac from
 * udajeHrace, the touch handlers change the copy, and ulozHrace writes it back through zapisHrace.
 * The figure is drawn from the numbers in avatarHrac, so a handler changes a number first and
 * redraws after. The two buttons and the back key each save, call uklidAvatary and only then start
 * the next screen. The marks in avatarOznaceni are shared by all controls of the screen.
 */
#include "shell/avatar/avatar.h"

#include <algorithm>
#include <array>

#include "shell/avatar/avatar_casti.h"
#include "shell/avatar/avatar_jmeno.h"
#include "shell/avatar/avatar_layout.h"
#include "shell/bursts.h"
#include "shell/rekordy.h"
#include "shell/screen.h"
#include "shell/screens.h"
#include "shell/sound.h"
#include "shell/button.h"
#include "shell/button.h"

namespace wordnauts {

AvatarHrac avatarHrac;
int avatarKategorie = 1;
plat::TextFieldRef avatarJmeno;

namespace {

// Allocated once and never deleted, so no destructor runs for it at exit.
ScreenLife& avatarLife = *new ScreenLife;
BackKey avatarKlavesa;
Oznaceni avatarOznaceni;
plat::SpritePtr avatarPavouk;

// One part of the figure: its name in the arrows' calls, its number, its group and picture.
struct Cast {
    const char* nazev;
    // Pointers to members let one table row serve both globals: the head row reaches
    // avatarHrac.hlava and g.avatarHlava.
    int AvatarHrac::*cislo;
    plat::GroupPtr Skupiny::*skupina;
    std::string (*obrazek)(int);
};
// In the order of the arrow rows: head, body, legs.
const std::array<Cast, 3> kCasti = {{
    {"hlava", &AvatarHrac::hlava, &Skupiny::avatarHlava, avatarObrazekHlavy},
    {"telo", &AvatarHrac::telo, &Skupiny::avatarTelo, avatarObrazekTela},
    {"nohy", &AvatarHrac::nohy, &Skupiny::avatarNohy, avatarObrazekNohou},
}};

// Null for a name that is not in the table; posun then does nothing.
const Cast* najdiCast(const std::string& nazev) {
    for (const auto& c : kCasti)
        if (nazev == c.nazev) return &c;
    return nullptr;
}

// Redraws one part from its current number. The group is emptied first, or the old picture would
// remain along with the new one.
void nakresliCast(const Cast& c) {
    const auto& skupina = g.*c.skupina;
    vyprazdni(skupina);
    auto obrazek = plat::newImage(skupina, c.obrazek(avatarHrac.*c.cislo), avatar::kCastW,
                                  avatar::kCastH);
    obrazek->xScale = obrazek->yScale = sett_konst;
    obrazek->x = avatar::kMistoCasti.x;
    obrazek->y = avatar::kMistoCasti.y;
}

// Finds the button by its place in the group: category k is child kIndexKategorie + k - 1. This
// depends on the order in which vytvorOvladani adds its children, so a control added before the
// category buttons shifts the index.
std::shared_ptr<plat::FrameAnim> tlacitkoKategorie(int k) {
    return std::dynamic_pointer_cast<plat::FrameAnim>(
        g.ovladani->child(avatar::kIndexKategorie + size_t(k - 1)));
}

// Steps one part and redraws only that part. In category 1, whose numbers are 1 to 5, a step right
// from 5 wraps to 1.
void posun(const std::string& part, int k, int smer) {
    const Cast* c = najdiCast(part);
    if (!c) return;
    avatarHrac.*c->cislo = avatarKrok(avatarHrac.*c->cislo, smer, k);
    nakresliCast(*c);
}

// The arrows of one row carry their step in their tag: -1 left, 1 right.
bool sipkaTouch(plat::TouchEvent& e, const char* part) {
    const int smer = e.target ? e.target->tag : 0;
    // The action keeps part as a bare pointer, so callers must pass text that outlives the touch,
    // as the string literals below do.
    return tlacitkoTouch(e, avatarOznaceni, avatar::kListovani, [part, smer] {
        if (smer < 0) avatarPosunLeft(part, avatarKategorie);
        else avatarPosunRight(part, avatarKategorie);
    });
}

// A player never dressed starts with the first figure; a stored figure is kept to the
// numbers that have pictures.
AvatarHrac oblekHrace(const ZaznamHrace& h) {
    // The head alone decides: at 0 or less the whole figure becomes 1, 1, 1, whatever body and
    // legs hold. Otherwise each number is clamped by itself, so 20 becomes 16 and a body of 0
    // becomes 1.
    if (h.hlava <= 0) return {h.jmeno, 1, 1, 1};
    const auto platne = [](int n) { return std::clamp(n, avatarNejmensiCast, avatarNejvetsiCast); };
    return {h.jmeno, platne(h.hlava), platne(h.telo), platne(h.nohy)};
}

// What Return does with the field: the keyboard goes and the name is taken as typed so far.
// Every way out of the screen does the same, so a name typed and not yet ended is kept.
void potvrdJmeno() {
    // The field is null once uklidAvatary has removed it. A save after the clean-up then keeps the
    // name that the clean-up took.
    if (!avatarJmeno) return;
    plat::dismissKeyboard();
    avatarHrac.jmeno = avatarUpravJmeno(avatarJmeno->text());
}

void ulozHrace() {
    // Must come before zapisHrace, which is given avatarHrac.jmeno.
    potvrdJmeno();
    udajeHrace = zapisHrace(aktualniHrac, avatarHrac.jmeno, avatarHrac.hlava, avatarHrac.telo,
                            avatarHrac.nohy);
}

// The builder's controls stand by their top left corners.
std::shared_ptr<plat::FrameAnim> tlacitkoOvladani(const Obrazek& f1, const Obrazek& f2, double x,
                                                  double y, double meritko,
                                                  plat::TouchListener touch) {
    return newButton(g.ovladani, {f1.snimek(), f2.snimek(), {x, y}, meritko}, std::move(touch));
}

void vytvorScenu() {
    auto pozadi = plat::newImage(g.scena, avatar::kPozadi, sirka, vyska);
    pozadi->setTouchListener(spustParticles);

    // Needs the factory that spustAvatary creates just before. Without a spider the rest of the
    // screen still works, as avatarPavouk stays null.
    avatarPavouk = menuSprity ? menuSprity->newSpriteGroupAll(g.scena) : nullptr;
    if (!avatarPavouk) {
        plat::print(std::string("sheet ") + avatar::kListPavouka + " did not load; no spider");
        return;
    }
    avatarPavouk->xScale = avatarPavouk->yScale = avatar::kMeritkoPavouka;
    avatarPavouk->x = avatar::kPavouk.x;
    avatarPavouk->y = avatar::kPavouk.y;
    avatarPavouk->prepare(avatar::kSadaPavouka);
    avatarPavouk->setTouchListener(avatarPavukTouch);
}

void vytvorOvladani() {
    using namespace avatar;
    tlacitkoOvladani(kStart1, kStart2, kStart.x, kStart.y, sett_konst, avatarStartTouch);
    newBackButton(g.ovladani, avatarBackTouch);

    // The category follows the head only: head 7 lies in 6 to 10, so category 2 opens as the
    // chosen one.
    avatarKategorie = avatarKategorieHlavy(avatarHrac.hlava);
    for (size_t i = 0; i < kKategorie.size(); ++i) {
        const auto& k = kKategorie[i];
        auto button = tlacitkoOvladani({k.frame1, k.w, k.h}, {k.frame2, k.w, k.h}, k.misto.x,
                                       k.misto.y, sett_konst, avatarKatTouch);
        // The tag is the category number, counted from 1; avatarKatTouch reads it back.
        button->tag = int(i + 1);
        if (button->tag == avatarKategorie) button->showFrame(2);
    }

    const std::array<plat::TouchListener, 3> kSipky = {avatarHlavaTouch, avatarTeloTouch,
                                                       avatarNohyTouch};
    // The direction becomes the arrow's tag, so both arrows of a row can share one listener.
    for (int smer : {-1, 1})
        for (size_t row = 0; row < kRadkySipek.size(); ++row) {
            auto arrow = smer < 0 ? tlacitkoOvladani(kLeft1, kLeft2, kLeftX, kRadkySipek[row],
                                                     sett_konst, kSipky[row])
                                  : tlacitkoOvladani(kRight1, kRight2, kRightX,
                                                     kRadkySipek[row], sett_konst, kSipky[row]);
            arrow->tag = smer;
        }

    auto mriz = plat::newImage(g.ovladani, kMriz.file, kMriz.w, kMriz.h);
    mriz->xScale = mriz->yScale = kMeritkoMrize;
    mriz->x = kMistoMrize.x;
    mriz->y = kMistoMrize.y;
}

void vytvorPoleJmena() {
    const auto& p = avatar::kPoleJmena;
    avatarJmeno = plat::newTextField(p.x, p.y, p.w, p.h);
    avatarJmeno->setFont(plat::Font::Bold);
    avatarJmeno->setFontSize(p.pismo);
    avatarJmeno->setText(avatarHrac.jmeno);
    avatarJmeno->setListener(avatarLife.guard([](const plat::TextFieldEvent& e) { fieldHandler(e); }));
}

}  // namespace

void avatarInicCasti() {
    for (const auto& c : kCasti) nakresliCast(c);
}

void avatarZmenKategorii(int k) {
    // Also keeps avatarRozsahy[k - 1] inside the array.
    if (k < 1 || k > avatarPocetKategorii) return;
    // Has to run before avatarKategorie changes, while it still points to the button shown as
    // chosen.
    if (auto old = tlacitkoKategorie(avatarKategorie)) old->showFrame(1);
    avatarKategorie = k;
    // Head, body and legs all go to the first number of the new range, so category 3 sets each to
    // 11. Earlier choices are not remembered.
    const int prvni = avatarRozsahy[k - 1].od;
    avatarHrac.hlava = avatarHrac.telo = avatarHrac.nohy = prvni;
    if (auto button = tlacitkoKategorie(k)) button->showFrame(2);
    avatarInicCasti();
}

void avatarPosunLeft(const std::string& part, int k) { posun(part, k, -1); }
void avatarPosunRight(const std::string& part, int k) { posun(part, k, 1); }

void fieldHandler(const plat::TextFieldEvent& e) {
    if (!avatarJmeno) return;
    if (e.phase == "editing") {
        const std::string text = avatarJmeno->text();
        const std::string kept = avatarUpravJmeno(text);
        // Written back only when the rules removed something: "a;b" becomes "ab", while a name
        // already in order is left alone.
        if (kept != text) avatarJmeno->setText(kept);
    } else if (e.phase == "ended" || e.phase == "submitted") {
        potvrdJmeno();
    }
}

bool avatarHlavaTouch(plat::TouchEvent& e) { return sipkaTouch(e, "hlava"); }
bool avatarTeloTouch(plat::TouchEvent& e) { return sipkaTouch(e, "telo"); }
bool avatarNohyTouch(plat::TouchEvent& e) { return sipkaTouch(e, "nohy"); }

bool avatarKatTouch(plat::TouchEvent& e) {
    const int id = e.target ? e.target->tag : 0;
    // Uses oznaceniTouch because frame 2 here means the chosen category. tlacitkoTouch would put
    // frame 1 back on release and lose that sign.
    return oznaceniTouch(e, avatarOznaceni, [id] {
        // Without this, tapping the category already chosen would reset the figure to the first
        // number of its range.
        if (id == avatarKategorie) return;
        spustVolnyZvuk("button.mp3");
        avatarZmenKategorii(id);
    });
}

bool avatarPavukTouch(plat::TouchEvent& e) {
    return oznaceniTouch(e, avatarOznaceni, [] {
        spustEfekt(avatar::kZvukPavouka);
        if (avatarPavouk) avatarPavouk->play();
    });
}

bool avatarStartTouch(plat::TouchEvent& e) {
    return tlacitkoTouch(e, avatarOznaceni, "button.mp3", [] {
        // The save reads the name field, so it comes before the clean-up that removes it. The next
        // screen starts last.
        ulozHrace();
        uklidAvatary();
        spustVyberHry();
    });
}

bool avatarBackTouch(plat::TouchEvent& e) {
    return heldButtonTouch(e, avatarOznaceni, "button.mp3", [] {
        ulozHrace();
        uklidAvatary();
        spustHru();
    });
}

void avatarAddKeyBack() { avatarKlavesa.arm(avatarKeyBackTouch); }

// The key cleans up first and saves after; the buttons save first.
void avatarKeyBackTouch() {
    uklidAvatary();
    ulozHrace();
    spustHru();
}

void spustAvatary() {
    avatarLife.begin();
    avatarOznaceni.vymaz();
    // Comes before the building steps, since the controls, the figure and the name field all read
    // avatarHrac.
    avatarHrac = oblekHrace(udajeHrace);

    // Must exist before vytvorScenu, which takes the spider from it.
    menuSprity = plat::newSpriteFactory({avatar::kListPavouka});
    vytvorScenu();
    vytvorOvladani();
    avatarInicCasti();
    vytvorPoleJmena();

    plat::print("Texture memory used: " + std::to_string(plat::textureMemoryBytes()) + " bytes");
    avatarAddKeyBack();

    // The first visit speaks kUvod and clears the flag, so later visits get kNavrat until the
    // module is loaded again.
    if (prvniNavsteva[2]) {
        spustMluveni(avatar::kUvod);
        prvniNavsteva[2] = false;
    } else {
        spustMluveni(avatar::kNavrat);
    }
}

void uklidAvatary() {
    avatarKlavesa.disarm();
    nulujPocitadlo();
    potvrdJmeno();  // the back key saves after the clean-up
    if (avatarJmeno) {
        avatarJmeno->setVisible(false);
        avatarJmeno->removeSelf();
        avatarJmeno.reset();
    }
    if (menuSprity) menuSprity->dispose();
    menuSprity.reset();
    // A separate reference to the spider; it is dropped here so that later code sees null instead
    // of a sprite from a disposed factory.
    avatarPavouk.reset();
    vypniEfektZvuk();
    vypniMluvenyZvuk();
    avatarLife.end();
    avatarOznaceni.vymaz();
    vyprazdni(g.avatarHlava);
    vyprazdni(g.avatarTelo);
    vyprazdni(g.avatarNohy);
    vyprazdni(g.ovladani);
    vyprazdni(g.scena);
}

}  // namespace wordnauts
