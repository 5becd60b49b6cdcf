// The factory scene, the counters, the dog with the repeat button, and the word draw with
// its progress cans.
#include "games/frame/slova_hry.h"
#include "games/hra2/hra2.h"
#include "games/frame/ramec.h"
#include "shell/sound.h"
#include "shell/state.h"

namespace wordnauts {

namespace {

// The word cycle counts to a kSlov of its own. The two must agree: with fewer words drawn here,
// hra2VyberSlovo would return at the first missing word and the win would not be reached.
constexpr int kSlov = 10;
constexpr int kPesZakladMs = 3000, kPesNahodaMs = 2000;

plat::FactoryRef& trubky() { return hra2Game.factory(0); }
plat::FactoryRef& budova() { return hra2Game.factory(1); }
plat::FactoryRef& pes() { return hra2Game.factory(2); }

// A figure of one set, resting on its first frame, with its top-left corner or its centre
// at the point.
plat::SpritePtr figura(plat::FactoryRef& f, const std::string& sada, double meritko, double x, double y,
                       bool stred) {
    auto s = f->newSpriteGroup(hra2Tovarna, sada);
    s->xScale = s->yScale = meritko;
    s->prepare(sada);
    // x and y place the figure's centre, so a corner point gets half the drawn size added. The
    // size is read after the scale and the sequence are set: a figure drawn 100 wide with its
    // corner at 390 stands at x 440.
    s->x = stred ? x : x + s->contentWidth() / 2;
    s->y = stred ? y : y + s->contentHeight() / 2;
    return s;
}

// A wait of 3001 to 5000 ms. The timer fires once and hra2AnimPes arms the next, so cancelling
// pesTimer ends the chain.
void armujPsa() {
    hra2.pesTimer = hra2Game.life().timer(kPesZakladMs + plat::randomInt(1, kPesNahodaMs), hra2AnimPes);
}

}  // namespace

void hra2VytvorAnimace() {
    hra2.vyroba = figura(budova(), "hra2Vyroba", hra_konst, 390, 270, false);
    auto b = plat::newImage(hra2Tovarna, "hra2Budova.png", 896, 371);
    b->xScale = b->yScale = hra_konst;
    b->x = 105;
    b->y = 178;
    hra2.budovaLeft = figura(budova(), "hra2BudovaLeft", hra_konst, 200, 224, false);
    hra2.budovaRight = figura(budova(), "hra2BudovaRight", hra_konst, 648, 255, false);
    hra2.sipka = figura(budova(), "hra2BudovaSipka", hra_konst, 365, 298, false);
    hra2.trubkaLeft = figura(trubky(), "hra2TrubkaLeft", 1, 10, 134.4, true);
    hra2.trubkaRight = figura(trubky(), "hra2TrubkaRight", 1, 974, 134.4, true);
}

void hra2VytvorStats() {
    hra2.citace.postav(hra2Citace, {{{170, 20}, {220, 20}, {270, 20}}}, 1, 35, hra2.body.skore());
}

void hra2AktualizujSkore() { hra2.citace.aktualizuj(hra2.body.skore()); }

void hra2VytvorPsa() {
    hra2.pes = pes()->newSpriteGroupAll(hra2Horni);
    hra2.pes->xScale = hra2.pes->yScale = hra_konst;
    hra2.pes->prepare("hra6PesMrkani");
    hra2.pes->x = 910;
    hra2.pes->y = 387;
    // The button starts without a listener; hra2VytvorTrubky turns it on once the pieces lie in
    // place.
    hra2.opakButton = newButton(hra2Horni,
                                {{"hra3Opak1.png", 118, 96}, {"hra3Opak2.png", 118, 96}, {860, 215}, hra_konst},
                                plat::TouchListener{});
    armujPsa();
}

void hra2AnimPes() {
    switch (plat::randomInt(1, 3)) {
        case 1:
            hra2.pes->prepare("hra6PesJazyk");
            spustEfekt("hra2_pesVrci.mp3");
            break;
        case 2:
            hra2.pes->prepare("hra6PesStek");
            spustEfekt("hra2_steknuti.mp3");
            break;
        default:
            hra2.pes->prepare("hra6PesMrkani");
            break;
    }
    hra2.pes->play();
    armujPsa();
}

void hra2NastavButt(bool on) {
    // The button is null once hra2UklidWin has dropped it.
    if (!hra2.opakButton) return;
    hra2.opakButton->setTouchListener(on ? plat::TouchListener(hra2Game.life().guard(hra2OpakTouch))
                                         : plat::TouchListener{});
    if (!on) {
        // Switched off under a finger: the repeat button lets its touch go and looks unpressed.
        letGo(hra2.opakButton, hra2.oznaceni);
    }
}

bool hra2OpakTouch(plat::TouchEvent& e) {
    return heldButtonTouch(e, hra2.oznaceni, nullptr, [] {
        // cisloSlova 0 would make slovo() index with size_t(-1) and throw, as would 11 after the
        // tenth word.
        if (hra2.cisloSlova >= 1 && hra2.cisloSlova <= int(hra2.slova.size())) rekniSlovo(hra2.slovo());
    });
}

void hra2VylosujSlova() {
    // The drawn indices count from 1. Words are appended, so slova must be empty here.
    for (int index : vylosujIndexy(kSlov))
        hra2.slova.push_back(pismenaHry(aktivniSlova[size_t(index - 1)], hra2Game.frame()));
    for (int i = 1; i <= kSlov; ++i) {
        auto can = plat::newFrameAnim(hra2Plechovky, {{"hra2Plechovka1.png", 41, 52}, {"hra2Plechovka2.png", 41, 52}});
        can->xScale = can->yScale = hra_konst;
        // Can i stands for word i: x runs from 478 to 784 in steps of 34. Frame 1 stays until
        // hra2ZmizMulti shows frame 2 for the finished word.
        can->x = 478 + 34 * (i - 1);
        can->y = 20;
        can->showFrame(1);
        hra2.plechovky.push_back(can);
    }
}

}  // namespace wordnauts
