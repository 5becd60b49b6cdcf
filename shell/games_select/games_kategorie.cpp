// The seven category buttons: six word categories and "all"; at least one stays selected.
#include "shell/games_select/games_layout.h"
#include "shell/games_select/games_select.h"
#include "shell/sound.h"

namespace wordnauts {

using namespace games;

namespace {

// Frame numbers for showFrame, which counts from 1.
constexpr int kVolna = 1, kVybrana = 2;

// Meant for the six categories only; callers rule out kTlacitkoVse first.
bool vybrana(int n) { return levely[size_t(n - 1)] == 1; }

const std::shared_ptr<plat::FrameAnim>& tlacitko(int n) {
    return gamesObjekty.kategorie[size_t(n - 1)];
}

void ukaz(int n, int frame) {
    if (tlacitko(n)) tlacitko(n)->showFrame(frame);
}

}  // namespace

void gamesVytvorLevely() {
    for (int n = 1; n <= kTlacitkoVse; ++n) {
        auto button = plat::newFrameAnim(g.gamesKategorie,
                                         {{kKatVolna, kKatW, kKatH}, {kKatVybrana, kKatW, kKatH}});
        button->setReferencePoint(plat::RefPoint::TopLeft);
        button->xScale = button->yScale = sett_konst;
        button->x = kKategorie[size_t(n - 1)].sX;
        button->y = kKategorie[size_t(n - 1)].sY;
        button->tag = n;
        // "All" starts unselected even when all six are: it shows its own press only.
        button->showFrame(n != kTlacitkoVse && vybrana(n) ? kVybrana : kVolna);
        button->setTouchListener(gamesLevelTouch);
        gamesObjekty.kategorie[size_t(n - 1)] = button;
    }
}

bool gamesLevelTouch(plat::TouchEvent& e) {
    // A target that is not a frame button yields 0 here and is ignored by the range check.
    auto button = std::dynamic_pointer_cast<plat::FrameAnim>(e.target);
    const int n = button ? button->tag : 0;
    if (n < 1 || n > kTlacitkoVse) return true;
    bool& stisk = gamesObjekty.kategorieStisk[size_t(n - 1)];
    if (e.phase == plat::Phase::Began) {
        stisk = true;
    } else if ((e.phase == plat::Phase::Ended || e.phase == plat::Phase::Cancelled) && stisk) {
        // Cleared for a cancelled touch too, which then changes no category.
        stisk = false;
        if (e.phase == plat::Phase::Ended) {
            spustVolnyZvuk("button.mp3");
            gamesZmenKategorii(n, button);
        }
    }
    return true;
}

// A press has three outcomes: it selects a free category, frees a selected one, or is refused
// because nothing would remain selected. "All" only ever selects; pressing it again changes
// nothing.
void gamesZmenKategorii(int n, const std::shared_ptr<plat::FrameAnim>& button) {
    if (n == kTlacitkoVse) {
        levely.fill(1);
        // Runs to 7, so the "all" button lights up together with the six categories.
        for (int k = 1; k <= kTlacitkoVse; ++k) ukaz(k, kVybrana);
        return;
    }
    if (!vybrana(n)) {
        levely[size_t(n - 1)] = 1;
        // Only this button changes: choosing the sixth category by hand does not light "all".
        if (button) button->showFrame(kVybrana);
    } else if (gamesZajistiJedenLevel(n)) {
        levely[size_t(n - 1)] = 0;
        if (button) button->showFrame(kVolna);
        // One category has just been freed, so "all" can no longer be shown as selected.
        ukaz(kTlacitkoVse, kVolna);
    } else {
        // The last selected category stays as it was, in levely and on screen; only the warning is
        // heard.
        spustVolnyZvuk(kVarovani);
    }
}

// With only category 3 selected, n = 3 gives false and the release is refused; with 3 and 5
// selected it gives true.
bool gamesZajistiJedenLevel(int n) {
    for (int k = 1; k <= kKategorii; ++k)
        if (k != n && vybrana(k)) return true;
    return false;
}

void gamesZjistiLevel() {
    // Counting down makes the highest selected category win: with 2 and 5 selected, the records of
    // 5 are used. If none were selected, the old value would stay, which gamesZmenKategorii
    // prevents by never freeing the last one.
    for (int k = kKategorii; k >= 1; --k) {
        if (vybrana(k)) {
            kategorieRekordu = k;
            return;
        }
    }
}

}  // namespace wordnauts
