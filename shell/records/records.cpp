/*
 * Shows the record tables as a row of cards, one per category, with the current category in the
 * middle. A swipe on the background turns the row, and a drag on the middle card scrolls its list.
 * At the end of a turn the cards are thrown away and built anew around rekordyKategorie, so what
 * must outlast them, the category and the rest position of each list, is kept outside them.
 * Listeners and movements go through rekordyLife, which uklidRekordy ends before it empties the
 * groups. The reset dialog lies over this and also ends in a rebuild.
 */
#include "shell/records/records.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "shell/game_hooks.h"
#include "shell/prechody.h"
#include "shell/records/records_layout.h"
#include "shell/rekordy.h"
#include "shell/screen.h"
#include "shell/screens.h"
#include "shell/sound.h"
#include "shell/state.h"
#include "shell/swipe.h"

namespace wordnauts {

using namespace records;

// Runs from 1 and is not reset on opening, so the screen comes back to the category last shown.
int rekordyKategorie = 1;
// The rest y of each category's list, at category - 1. Rebuilds read it; opening the screen sets
// it to zero.
std::array<double, 6> rekordyPosuny{};

namespace {

ScreenLife& rekordyLife = *new ScreenLife;
BackKey& rekordyKlavesa = *new BackKey;
Oznaceni& rekordyOznaceni = *new Oznaceni;

// What one opening of the screen works with; it is replaced whole on opening and on closing, so no
// drag, turn or handle carries over.
struct RekordyStav {
    plat::FactoryRef sipky;
    plat::GroupPtr seznam;  // the middle card's list
    Swipe swipe;            // the background's swipe
    bool posun = false;     // the middle list's drag is under way
    double dragStartY = 0, dragDelta = 0;
    plat::TransitionRef klouzani;  // the middle list's glide to its rest
    int otoceni = 0;        // turns running; each rebuilds at its end
    std::vector<plat::TransitionRef> pohyby;
};
RekordyStav& stav = *new RekordyStav;

// Wraps a category into 1 to kKategorii. The added multiple keeps the remainder from going
// negative: with six categories, 0 gives 35 % 6 + 1 = 6, and 7 gives 42 % 6 + 1 = 1.
int zabal(int k) { return (k - 1 + 6 * kKategorii) % kKategorii + 1; }

// Gives null for a place that has no card, which the callers take as nothing to move.
plat::ObjPtr karta(size_t misto) {
    if (misto >= g.rekordySloupce->numChildren()) return nullptr;
    return g.rekordySloupce->child(misto);
}

// Keeps the handle in stav.pohyby so that zrusPohyby can stop the move. If the place has no card,
// onEnd is never called.
void pohni(size_t misto, double x, double ms, std::function<void(const plat::ObjPtr&)> onEnd = {}) {
    auto k = karta(misto);
    if (!k) return;
    stav.pohyby.push_back(rekordyLife.transitionTo(k, naX(x), ms, plat::Easing::InOutQuad, std::move(onEnd)));
}

void zrusPohyby() {
    for (const auto& t : stav.pohyby) plat::transitionCancel(t);
    stav.pohyby.clear();
}

// A turn still running ends at once, rebuilt around the current category, so a new touch
// always finds every card on its rest place.
void dokonciOtoceni() {
    if (stav.otoceni == 0) return;
    // Cleared before the moves are cancelled, so that the end callback of the turn, should it
    // still come, does nothing.
    stav.otoceni = 0;
    zrusPohyby();
    rekordyVymazVyber();
}

void navrat() {
    for (size_t i = 0; i < kMista.size(); ++i) pohni(i, kMista[i].sX, kNavratMs);
}

// The category changes at once, not when the cards arrive, so a turn that is cut short can be
// rebuilt around the right one. Four cards move one place each; the fifth would leave the row and
// stays put until the rebuild replaces it.
void otoc(int smer) {
    rekordyKategorie = zabal(rekordyKategorie + smer);
    ++stav.otoceni;
    // Hung on the longest move, so the others have arrived when the row is rebuilt. A count of 0
    // means that dokonciOtoceni has already done the work.
    auto konec = [](const plat::ObjPtr&) {
        if (stav.otoceni == 0) return;
        stav.otoceni = 0;
        stav.pohyby.clear();
        rekordyVymazVyber();
    };
    if (smer < 0) {  // previous: the row moves right
        pohni(kStred, kMista[kVpravo].sX, kTahMs);
        pohni(kVlevo, kMista[kStred].sX, kTahMs);
        pohni(kDalekoVlevo, kMista[kVlevo].sX, kTahMs);
        pohni(kVpravo, kMista[kDalekoVpravo].sX, kTahDlouhyMs, konec);
    } else {  // next: the row moves left
        pohni(kStred, kMista[kVlevo].sX, kTahMs);
        pohni(kVlevo, kMista[kDalekoVlevo].sX, kTahDlouhyMs, konec);
        pohni(kVpravo, kMista[kStred].sX, kTahMs);
        pohni(kDalekoVpravo, kMista[kVpravo].sX, kTahMs);
    }
}

std::shared_ptr<plat::FrameAnim> tlacitko(const plat::GroupPtr& parent, const Obrazek& f1,
                                          const Obrazek& f2, Misto misto, plat::TouchListener touch) {
    return newButton(parent, {f1.snimek(), f2.snimek(), misto}, rekordyLife.guard(std::move(touch)));
}

}  // namespace

// The life begins first, because the listeners made below are guarded by it. The lists all start
// at their top position, while the category is kept.
void spustRekordy() {
    rekordyLife.begin();
    stav = {};
    rekordyOznaceni.vymaz();
    stav.sipky = plat::newSpriteFactory({kSipky});
    rekordyPosuny = {};
    auto pozadi = plat::newImage(g.scena, kPozadi, sirka, vyska);
    if (auto hint = stav.sipky->newSpriteGroup(g.scena, kSipky)) {
        hint->prepare(kSipky);
        // Scaled before it is placed, as the half width and height below must be those of the
        // drawn figure.
        hint->xScale = hint->yScale = kSipkyMeritko;
        // The figure stands by its centre; its top-left corner goes to the place.
        hint->x = kSipkyMisto.x + hint->contentWidth() / 2;
        hint->y = kSipkyMisto.y + hint->contentHeight() / 2;
        hint->play();
    }
    plat::newImage(g.rekordyHorni, kHorni, sirka, vyska);
    newBackButton(g.rekordyHorni, rekordyLife.guard(rekordyBackTouch));
    tlacitko(g.rekordyHorni, kReset1, kReset2, kReset, rekordyResetTouch);
    rekordyVytvorKategorie();
    // Attached after the cards are built, since a swipe moves them.
    pozadi->setTouchListener(rekordyLife.guard(rekordyVyberTouch));
    rekordyAddKeyBack();
}

void uklidRekordy() {
    rekordyKlavesa.disarm();
    rekordyLife.end();  // a turn still running ends here, without its rebuild
    stav.pohyby.clear();
    vyprazdni(g.rekordySloupce);
    if (stav.sipky) stav.sipky->dispose();
    rekordyUklidReset();
    rekordyOznaceni.vymaz();
    vyprazdni(g.rekordyHorni);
    vyprazdni(g.scena);
    // Emptied last, because the sprite factory in it was still needed for dispose above.
    stav = {};
}

void rekordyAddKeyBack() { rekordyKlavesa.arm(rekordyKeyBackTouch); }

// Closes this screen before the menu opens; both draw into g.scena, so the other order would wipe
// the menu.
void rekordyKeyBackTouch() {
    uklidRekordy();
    spustMain();
}

// Expects an empty group: karta finds a card by its index, so card i must be child i. The old list
// is dropped first, and rekordyVytvorKategorii sets the new one when it meets the current
// category.
void rekordyVytvorKategorie() {
    stav.seznam.reset();
    for (size_t i = 0; i < kMista.size(); ++i) {
        auto card = plat::newGroup(g.rekordySloupce);
        card->x = kMista[i].sX;
        card->y = kMista[i].sY;
        rekordyVytvorKategorii(card, zabal(rekordyKategorie + kKrok[i]));
    }
}

void rekordyVytvorKategorii(const plat::GroupPtr& card, int k) {
    card->tag = k;
    plat::newImage(card, kKarta.file + std::to_string(k) + ".png", kKarta.w, kKarta.h);
    auto okno = plat::newGroup(card);
    // The mask sits on the window and not on the list, so it stays in place while the list slides
    // behind it.
    okno->setMask("rekordyMask.png", kMaskaW, kMaskaH);
    okno->maskX = kMaskaX;
    okno->maskY = kMaskaY;
    auto seznam = plat::newGroup(okno);
    // Puts the list where it last rested, so a rebuild doesn't scroll it back.
    seznam->y = rekordyPosuny[size_t(k - 1)];
    auto obr = plat::newImage(seznam, kSeznam.file, kSeznam.w, kSeznam.h);
    obr->x = kSeznamMisto.x;
    obr->y = kSeznamMisto.y;
    rekordyVypisUdaje(seznam, k);
    // Only the current category's list can be dragged, and stav.seznam has to point to that one.
    if (k == rekordyKategorie) {
        seznam->setTouchListener(rekordyLife.guard(rekordyAktivniSloupecTouch));
        stav.seznam = seznam;
    }
}

// A head outside the table gets the size of head 0.
void rekordyZjistiRozmeryAvatar(int head, double& w, double& h) {
    const auto& r = kHlavy[size_t(head >= 0 && head < int(kHlavy.size()) ? head : 0)];
    w = r.w;
    h = r.h;
}

// Each installed game that keeps records gets a block of rows at its place on the card. Row r lies
// (r - 1) * kRadekKrok below the block's start, and a table shorter than kRadku simply ends
// sooner.
void rekordyVypisUdaje(const plat::GroupPtr& list, int k) {
    for (const auto& game : installedGames()) {
        if (!game.keepsRecords) continue;
        const MistoHry* misto = nullptr;
        for (const auto& m : kMistaHer)
            if (m.hra == game.number) misto = &m;
        // Such a game is reported and left out; the others are still drawn.
        if (!misto) {
            plat::print("records: game " + std::to_string(game.number) + " has no place on the card");
            continue;
        }
        const TabulkaRekordu tab = nactiTabulku(k, game.number);
        for (int r = 1; r <= kRadku && r <= int(tab.size()); ++r) {
            const auto& radek = tab[size_t(r - 1)];
            const double t = misto->y + (r - 1) * kRadekKrok;
            // The records reader holds a head to the numbers that have pictures.
            int head = std::atoi(radek.postava.c_str());
            // atoi gives 0 for text that is not a number, so such a row shows head 0 too. The
            // check also keeps the picture's file name within the known heads.
            if (head < 0 || head >= int(kHlavy.size())) head = 0;
            double w = 0, h = 0;
            rekordyZjistiRozmeryAvatar(head, w, h);
            auto obr = plat::newImage(list, "rekordyAvatar" + std::to_string(head) + ".png", w, h);
            obr->xScale = obr->yScale = kHlavaMeritko;
            obr->x = kHlava.x;
            obr->y = kHlava.y + t;
            plat::newText(list, radek.jmeno, kJmeno.x, kJmeno.y + t, plat::Font::Regular, kPismo);
            plat::newText(list, std::to_string(radek.cas), kSkore.x, kSkore.y + t, plat::Font::Bold, kPismo);
        }
    }
}

void rekordyVymazVyber() {
    vyprazdni(g.rekordySloupce);
    rekordyVytvorKategorie();
}

bool rekordyVyberTouch(plat::TouchEvent& e) {
    static const SwipeRules rules{
        .turnBeyond = kSwipe,
        .follow =
            [](double d) {
                // Each card is placed from its rest place plus the drag, not from where it stands,
                // so repeated moves don't add up.
                for (size_t i = 0; i < kMista.size(); ++i)
                    if (auto k = karta(i)) k->x = kMista[i].sX + d;
            },
        .previous = [] { otoc(-1); },
        .next = [] { otoc(+1); },
        .settle = navrat,
    };
    if (e.phase == plat::Phase::Began) {
        dokonciOtoceni();
        zrusPohyby();  // a return still running would fight the finger
    }
    // Every release slides, a turn or a return alike; a cancelled touch is silent.
    if (e.phase == plat::Phase::Ended && stav.swipe.held()) spustVolnyZvuk(kZvukPosunu);
    // Comes after held() is asked above, since handling the release may itself end the hold.
    return stav.swipe.touch(e, rules);
}

bool rekordyAktivniSloupecTouch(plat::TouchEvent& e) {
    const auto& list = stav.seznam;
    if (!list) return true;
    // A reference into the saved positions: writing it on release both sets the glide's target and
    // stores the place for later rebuilds. During the drag it stays unchanged and serves as the
    // base.
    double& klid = rekordyPosuny[size_t(rekordyKategorie - 1)];
    switch (e.phase) {
        case plat::Phase::Began:
            // The list of a card that is turning away is not dragged; its turn ends in a
            // rebuild with the lists at their rest.
            if (stav.otoceni > 0) break;
            stav.posun = true;
            stav.dragStartY = e.y;
            stav.dragDelta = 0;
            // The list holds the touch: lifted anywhere, above or below the card's window, the
            // list still glides to its rest.
            plat::setFocus(e.target);
            plat::transitionCancel(stav.klouzani);  // a glide still running would fight it
            break;
        case plat::Phase::Moved:
            if (!stav.posun) break;
            stav.dragDelta = e.y - stav.dragStartY;
            list->y = klid + stav.dragDelta;
            break;
        case plat::Phase::Ended:
        case plat::Phase::Cancelled: {
            // Also ends here for a touch that began during a turn, since that one never started a
            // drag.
            if (!stav.posun) break;
            stav.posun = false;
            if (plat::focus() == e.target) plat::setFocus(nullptr);
            // Past either limit the list returns to that limit. Inside them, a drag longer than
            // kDlouhyTah runs on a little in its direction, and a shorter one leaves klid alone,
            // so the list glides back to where it was.
            const double y = list->y;
            if (y > kHorniMez) {
                klid = kHorniMez;
            } else if (y < kDolniMez) {
                klid = kDolniMez;
            } else if (std::abs(stav.dragDelta) > kDlouhyTah) {
                // The extra run stops at the limits. Say they are 0 and -300 and kDoplnek is 80: a
                // long drag up to -100 rests at -180, while one to -250 would reach -330 and rests
                // at -300.
                if (stav.dragDelta < 0)
                    klid = y - kDoplnek > kDolniMez ? y - kDoplnek : kDolniMez;
                else
                    klid = y + kDoplnek < kHorniMez ? y + kDoplnek : kHorniMez;
            }
            stav.klouzani = rekordyLife.transitionTo(list, naY(klid), kKlouzaniMs, plat::Easing::InOutQuad);
            break;
        }
    }
    return true;
}

bool rekordyBackTouch(plat::TouchEvent& e) {
    return heldButtonTouch(e, rekordyOznaceni, "button.mp3", [] {
        uklidRekordy();
        spustMain();
    });
}

bool rekordyResetTouch(plat::TouchEvent& e) {
    return tlacitkoTouch(e, rekordyOznaceni, "button.mp3", rekordySpustReset);
}

// The backdrop is made first and the two buttons after it, in a group of their own, so closing the
// dialog is a matter of emptying that group.
void rekordySpustReset() {
    auto backdrop = plat::newImage(g.dialog, kResetBack.file, kResetBack.w, kResetBack.h);
    backdrop->setTouchListener(rekordyLife.guard(rekordyResetBackTouch));
    tlacitko(g.dialog, kYes1, kYes2, kYes, rekordyResetYesTouch);
    tlacitko(g.dialog, kNo1, kNo2, kNo, rekordyResetNoTouch);
}

// Takes touches that land beside Yes and No without acting on them.
bool rekordyResetBackTouch(plat::TouchEvent&) { return true; }

bool rekordyResetYesTouch(plat::TouchEvent& e) {
    return tlacitkoTouch(e, rekordyOznaceni, "button.mp3", [] {
        resetRekordy();
        rekordyUklidReset();
        // Ends a running turn so that its callback can't rebuild again later. With no turn running
        // it does nothing, so the rebuild below is needed to show the tables as they are after the
        // reset.
        dokonciOtoceni();
        rekordyVymazVyber();
    });
}

bool rekordyResetNoTouch(plat::TouchEvent& e) {
    return tlacitkoTouch(e, rekordyOznaceni, "button.mp3", rekordyUklidReset);
}

// Also called by uklidRekordy when no dialog may be open, so it must not count on one being there.
void rekordyUklidReset() { vyprazdni(g.dialog); }

}  // namespace wordnauts
