// A turn: the face wakes and speaks the target, the lids open and show their words, the child
// taps a lid; the judging, the word said again, and what follows a right answer's badge.
#include <cctype>

#include "games/frame/ramec.h"
#include "games/hra3/hra3.h"
#include "shell/bursts.h"
#include "shell/sound.h"
#include "shell/state.h"

namespace wordnauts {

using namespace hra3hodnoty;

namespace {

ScreenLife& zivot() { return hra3Game.life(); }

// Lids count from 1; a number outside 1 to 5 makes at() throw instead of reading past the array.
Hra3Vicko& vicko(int i) { return hra3.vicka.at(size_t(i - 1)); }

// Works only while the five words are the first children of hra3Popisky, in lid order. Gives null
// when the child is not a text, so callers test the result.
std::shared_ptr<plat::Text> slovoVicka(int i) {
    return std::dynamic_pointer_cast<plat::Text>(hra3Popisky->child(size_t(i - 1)));
}

const std::string& ciloveSlovo() { return hra3.slovo(hra3.cil); }

// Mluvi and MluviStoji share one clip, which either loops or rests. KO leaves the switch and takes
// the last clip.
std::shared_ptr<plat::FrameAnim>& klip(StavOblicej s) {
    switch (s) {
        case StavOblicej::Probuzeni: return hra3.oblicej[0];
        case StavOblicej::Mluvi:
        case StavOblicej::MluviStoji: return hra3.oblicej[1];
        case StavOblicej::OK: return hra3.oblicej[2];
        case StavOblicej::KO: break;
    }
    return hra3.oblicej[3];
}

// Compares byte by byte without regard to case: "Two" and "two" match, "To" and "Too" differ in
// length already. The casts matter, since tolower is undefined for a negative char.
bool ctouSeStejne(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Rests the talking clip on frame 1 without changing which clip is visible, so a sound that ends
// while another face is shown leaves that face on the screen.
void mluviStoji() {
    if (hra3.oblicej[1]) hra3.oblicej[1]->showFrame(1);
}

}  // namespace

void hra3UkazOblicej(StavOblicej stav) {
    for (auto& c : hra3.oblicej)
        if (c) c->isVisible = false;
    auto& c = klip(stav);
    if (!c) return;
    c->isVisible = true;
    switch (stav) {
        case StavOblicej::Probuzeni: c->playForward(); break;
        case StavOblicej::Mluvi: c->loop(); break;
        case StavOblicej::MluviStoji: c->showFrame(1); break;
        case StavOblicej::OK:
        // Here the frames are alternative pictures, not a movement: one of the three is picked at
        // random and held.
        case StavOblicej::KO: c->showFrame(plat::randomInt(1, int(c->numFrames()))); break;
    }
}

void hra3VyberSlovo() {
    const TahHry3 tah = vylosujTah(hra3.poradi, hra3.pouzite, hra3.level);
    hra3.cil = tah.cil;
    // A lid shut by a wrong answer in the last turn must count again, or hra3NastavButt would give
    // it no listener and hra3ZavriPoklice would leave it open.
    for (auto& v : hra3.vicka) v.zavreno = false;
    hra3PostavSlovaVicek(tah);
    hra3ZacniSlovo();
}

// Starts a chain that ends in hra3UkazSlova: 1000 ms of waking, the spoken word, 1000 ms for the
// lids to open, and only then do words and touches come on.
void hra3ZacniSlovo() {
    hra3UkazOblicej(StavOblicej::Probuzeni);
    hra3.krokTimer = zivot().timer(kProbuzeniMs, hra3SpustSlovo);
}

void hra3SpustSlovo() {
    hra3UkazOblicej(StavOblicej::Mluvi);
    rekniSlovo(ciloveSlovo(), zivot().sound(hra3OtevriPoklice));
}

void hra3OtevriPoklice(const plat::AudioEvent& e) {
    // A word that was cut off does not open the lids; the turn goes on only from a completed one.
    if (!e.completed) return;
    mluviStoji();
    hra3.krokTimer = zivot().timer(kOtevreniMs, hra3UkazSlova);
    for (int i : vickaLevelu(hra3.level)) vicko(i).obrazek->playForward();
    spustVolnyZvuk("hra3_pokliceUp.mp3");
    plat::timerCancel(hra3.opakTimer);
    // The 5000 ms run from the opening of the lids, so the first repeat comes about 4000 ms after
    // the words appear.
    hra3.opakTimer = zivot().timer(kOpakMs, hra3OpakSlovo);
}

void hra3UkazSlova() {
    for (int i : vickaLevelu(hra3.level))
        if (auto t = slovoVicka(i)) t->isVisible = true;
    hra3NastavButt(true);
}

// Says the target again and books its own next call, so the word returns every 5000 ms until a tap
// on a lid cancels opakTimer. The time counts from the start of the speech, not from its end.
void hra3OpakSlovo() {
    hra3UkazOblicej(StavOblicej::Mluvi);
    rekniSlovo(ciloveSlovo(), zivot().sound(hra3ZastavOpak));
    plat::timerCancel(hra3.opakTimer);
    hra3.opakTimer = zivot().timer(kOpakMs, hra3OpakSlovo);
}

void hra3ZastavOpak(const plat::AudioEvent& e) {
    if (e.completed) mluviStoji();
}

// Switches the lids, the repeat button and the talking face together. A lid listens only if the
// level opens it and no wrong answer has shut it this turn, so level and zavreno must be up to
// date before the call.
void hra3NastavButt(bool on) {
    hra3.ovladani = on;
    for (auto& v : hra3.vicka) {
        if (!v.obrazek) continue;
        // The number is copied into the listener, which outlives this pass of the loop.
        const int id = v.ID;
        if (on && vickoVLevelu(id, hra3.level) && !v.zavreno)
            v.obrazek->setTouchListener(
                zivot().guard([id](plat::TouchEvent& e) { return hra3PokliceTouch(e, id); }));
        else
            v.obrazek->setTouchListener({});
    }
    if (hra3.opakButton)
        hra3.opakButton->setTouchListener(on ? plat::TouchListener(zivot().guard(hra3OpakTouch)) : nullptr);
    if (hra3.oblicej[1])
        hra3.oblicej[1]->setTouchListener(on ? plat::TouchListener(zivot().guard(hra3OblicejTouch)) : nullptr);
    if (!on) {
        hra3.znacky.vymaz();
        // Switched off under a finger: the repeat button lets its touch go and looks unpressed.
        if (hra3.opakButton) letGo(hra3.opakButton, hra3.znacky);
    }
}

bool hra3PokliceTouch(plat::TouchEvent& e, int id) {
    if (e.phase == plat::Phase::Began) nastavEfekt(e.x, e.y);
    return holdFocusTouch(e, [&e, id] {
        // The repeat is stopped before judging, because on a wrong answer hra3KO starts it anew.
        plat::timerCancel(hra3.opakTimer);
        hra3Vyhodnoceni(id, e.x, e.y);
        spustVolnyZvuk("hra3_pokliceKlik" + std::to_string(plat::randomInt(1, kKliku)) + ".mp3");
    });
}

void hra3Vyhodnoceni(int id, double x, double y) {
    // Touches go off first, so a second tap cannot be judged while the answer is still being
    // played out.
    hra3NastavButt(false);
    plat::timerCancel(hra3.krokTimer);
    // Positions decide; a pool topped up with repeats of too few words can show the target's
    // word on another lid as well, and that lid is right too.
    const int pozice = vicko(id).indSlovo;
    if (pozice == hra3.cil || ctouSeStejne(hra3.slovo(pozice), ciloveSlovo())) {
        nastavEfekt(x, y);
        hra3UkazOblicej(StavOblicej::OK);
        spustPochvalu(zivot().sound(hra3PrectiSlovoZnovu));
        // Marks the target's position, not the tapped one: when the tapped lid holds a repeat of
        // the word, pozice differs from hra3.cil.
        hra3.pouzite[size_t(hra3.cil - 1)] = true;
        hra3PrictiBody();
        // Must come before zbyva drops, because chlivekOdpovedi expects the number of words still
        // to find including this one.
        hra3PresunSlovo();
        --hra3.zbyva;
        hra3VlozRamecek(id, true);
        return;
    }
    hra3UkazOblicej(StavOblicej::KO);
    spustMluveni("globalKO.mp3", zivot().sound(hra3KO));
    // hra3KO receives only the sound event, so the lid's number travels to it through the state.
    hra3.wrongLid = id;
    hra3.body.chyba();
    hra3VlozRamecek(id, false);
}

// Does not ask whether the sound completed: even a cut-off one has to shut the lid and give the
// touches back, or the turn would stand still.
void hra3KO(const plat::AudioEvent&) {
    const int id = hra3.wrongLid;
    if (id < 1 || id > kVicek) return;
    if (auto t = slovoVicka(id)) t->isVisible = false;
    // More than five children means that a frame lies on top of the words. The test keeps the
    // words themselves from being removed, which would shift the indices slovoVicka uses.
    if (hra3Popisky->numChildren() > size_t(kVicek))
        hra3Popisky->remove(hra3Popisky->child(hra3Popisky->numChildren() - 1));
    vicko(id).obrazek->playBackward();
    // Set before hra3NastavButt(true), so that the shut lid gets no listener.
    vicko(id).zavreno = true;
    hra3UkazOblicej(StavOblicej::MluviStoji);
    hra3NastavButt(true);
    hra3PrectiSlovoZnovu2();
    plat::timerCancel(hra3.opakTimer);
    hra3.opakTimer = zivot().timer(kOpakMs, hra3OpakSlovo);
}

void hra3PrectiSlovoZnovu(const plat::AudioEvent& e) {
    if (e.completed) hra3PrectiSlovoZnovu2();
}

void hra3PrectiSlovoZnovu2() {
    hra3UkazOblicej(StavOblicej::Mluvi);
    rekniSlovo(ciloveSlovo(), zivot().sound(hra3ZavriPusu));
}

void hra3ZavriPusu(const plat::AudioEvent& e) {
    if (e.completed) mluviStoji();
}

void hra3PresunSlovo() { hra3NapisNalezene(chlivekOdpovedi(hra3.zbyva), ciloveSlovo()); }

void hra3ZmizSlova() { vyprazdni(hra3Popisky); }

// Without a level change the next turn comes after 2000 ms. With one, no timer is set and the end
// of the applause starts it in hra3NextLevelEnd.
void hra3ZavriPoklice(bool levelChange) {
    // A lid closed after a wrong answer is closed already; playing it backward again would
    // flash it open first.
    for (int i : vickaLevelu(hra3.level))
        if (!vicko(i).zavreno) vicko(i).obrazek->playBackward();
    if (!levelChange) {
        hra3.krokTimer = zivot().timer(kZavreniMs, hra3VyberSlovo);
        return;
    }
    hra3.levelBadge->playForward();
    spustVolnyZvuk("nextLevel" + std::to_string(plat::randomInt(1, kNextLevelZvuku)) + ".mp3");
    spustMluveni("potlesk.mp3", zivot().sound(hra3NextLevelEnd));
    // Changed only after the loop above, which must close the lids of the old level: 1, 3 and 5,
    // not all five.
    hra3.level = 2;
    hra3AktualizujLevel();
    hra3.zbyva = kSlovNaLevel;
}

void hra3NextLevelEnd(const plat::AudioEvent& e) {
    // Only applause played to its end starts the first turn of the new level.
    if (!e.completed) return;
    hra3VyberSlovo();
    hra3.levelBadge->playBackward();
}

}  // namespace wordnauts
