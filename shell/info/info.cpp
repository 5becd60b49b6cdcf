/*
 * Shows the info pages one at a time, rebuilding the whole scene for each page instead of altering
 * it. infoStrana holds the current page, and the two page buttons change it before calling
 * infoVytvorStranu. Button actions are bound to infoLife, which uklidInfo ends before the main
 * menu opens.
 */
#include "shell/info/info.h"

#include <functional>
#include <string>

#include "shell/info/info_layout.h"
#include "shell/screen.h"
#include "shell/screens.h"
#include "shell/sound.h"
#include "shell/state.h"

namespace wordnauts {

std::optional<int> infoStrana;

void nastavStavInfo() { infoStrana.reset(); }

namespace {

ScreenLife& infoLife = *new ScreenLife;
BackKey& infoKlavesa = *new BackKey;

// The page buttons click only when the page changes, so they carry no click of their own.
void infoZpetTouch() {
    // An unset page counts as page 1, so this returns before infoStrana is dereferenced;
    // infoDalsiTouch does the same with the last page.
    if (infoStrana.value_or(1) <= 1) return;
    spustVolnyZvuk("button.mp3");
    infoStrana = *infoStrana - 1;
    infoVytvorStranu(*infoStrana);
}

void infoDalsiTouch() {
    if (infoStrana.value_or(info::kStran) >= info::kStran) return;
    spustVolnyZvuk("button.mp3");
    infoStrana = *infoStrana + 1;
    infoVytvorStranu(*infoStrana);
}

void infoBackTouch() {
    uklidInfo();
    spustMain();
}

// An action of this run of the pages.
std::function<void()> akce(void (*f)()) { return infoLife.guard([f] { f(); }); }

}  // namespace

// Does not set infoStrana itself, so callers store n first. Page 1 gets no previous button and
// page 3 no next one.
void infoVytvorStranu(int n) {
    vyprazdni(g.scena);
    plat::newImage(g.scena, "infoPozadi" + std::to_string(n) + ".jpg", info::kPozadiW,
                   info::kPozadiH);
    newButton(g.scena, info::zpetLook(), akce(infoBackTouch), {.holdsTouch = true});
    if (n > 1) newButton(g.scena, info::predchoziLook(), akce(infoZpetTouch), {.click = nullptr});
    if (n < info::kStran)
        newButton(g.scena, info::dalsiLook(), akce(infoDalsiTouch), {.click = nullptr});
}

void infoAddKeyBack() { infoKlavesa.arm(infoKeyBackTouch); }

void infoKeyBackTouch() {
    uklidInfo();
    spustMain();
}

void spustInfo() {
    infoLife.begin();
    infoStrana = 1;
    infoVytvorStranu(1);
    infoAddKeyBack();
}

void uklidInfo() {
    infoKlavesa.disarm();
    infoLife.end();
    vyprazdni(g.scena);
    infoStrana.reset();
}

}  // namespace wordnauts
