/*
 * Carries one game from its start to its exit, with the per-game differences read from its frame
 * row and from parts_. The back button and the back key both end in back(), which hands over to
 * the game's own path or releases the factories, cleans up and opens the selection. Callbacks are
 * bound to life_, so ending it silences them before anything they use is emptied.
 */
#include "games/frame/skeleton.h"

#include "games/frame/body.h"
#include "games/frame/ramec.h"
#include "games/frame/slova_hry.h"
#include "shell/bursts.h"
#include "shell/screens.h"
#include "shell/slova.h"
#include "shell/sound.h"

namespace wordnauts {

namespace {
constexpr const char* kWarning = "players_warning.mp3";
// An unset zakaz counts as unlocked.
bool locked() { return zakaz.value_or(false); }
}  // namespace

GameSkeleton::GameSkeleton(Parts parts) : parts_(std::move(parts)) {
    factories_.resize(parts_.factories.size());
}

const HraRamec& GameSkeleton::frame() const { return ramecHry(parts_.number); }

void GameSkeleton::begin() {
    life_.begin();
    if (frame().maBody) multiTrans.clear();
}

// After false the clean-up has already run and the selection is opening, so the caller must not go
// on building the game.
bool GameSkeleton::takePool(size_t draws) {
    globalPridejSlova();
    if (doplnZasobnik(aktivniSlova, draws, frame().pravidloTrojice)) return true;
    plat::print("game " + std::to_string(parts_.number) + ": no active words to play with");
    cleanUp();
    openGameSelectionAfterWarning(kWarning);
    return false;
}

void GameSkeleton::createFactories() {
    // Only empty holders are filled, so a repeated call keeps living factories and one after
    // releaseFactories makes them anew.
    for (size_t i = 0; i < factories_.size(); ++i)
        if (!factories_[i]) factories_[i] = plat::newSpriteFactory(parts_.factories[i]);
}

std::shared_ptr<plat::Image> GameSkeleton::background(const std::string& picture) {
    return vlozPozadi(frame(), picture.empty() ? frame().pozadi : picture);
}

std::shared_ptr<plat::FrameAnim> GameSkeleton::backButton(const plat::GroupPtr& group) {
    return newBackButton(group, life_.guard([this] { back(); }), locked);
}

void GameSkeleton::introduction(std::function<void(const plat::AudioEvent&)> onEnd) {
    spustMluveni(frame().uvod, life_.sound(std::move(onEnd)));
}

void GameSkeleton::afterIntroduction(const plat::AudioEvent& e,
                                     const std::function<void()>& play) const {
    poUvodu(e, frame(), play);
}

void GameSkeleton::armBackKey() {
    std::function<bool()> wait;
    // Without this flag wait stays empty and the key ignores the lock, while the back button is
    // given it in every game.
    if (frame().klicCekaNaZakaz) wait = locked;
    backKey_.arm(life_.guard([this] { back(); }), std::move(wait));
}

void GameSkeleton::back() {
    // A game with its own path must do the release, the clean-up and the exit itself, as nothing
    // below runs.
    if (parts_.backPath) {
        parts_.backPath();
        return;
    }
    releaseFactories();
    cleanUp();
    exitToSelection();
}

void GameSkeleton::releaseFactories() {
    for (auto& f : factories_) uvolniTovarnu(f);
}

void GameSkeleton::cleanUp() {
    // Dead first, so that the callbacks raised by the stops below do nothing.
    life_.end();
    plat::print("uklid hru " + std::to_string(parts_.number));
    backKey_.disarm();
    nulujTimerParticles();
    plat::particles::cleanUp();
    nulujPocitadlo();
    vypniHudbu();
    vypniMluvenyZvuk();
    vypniEfektZvuk();
    if (frame().vypinaVolnyKanal) vypniVolnyKanal();
    if (parts_.ownCleanUp) parts_.ownCleanUp();
    // Badge transitions are cancelled newest first, before the groups holding their pictures are
    // emptied.
    for (auto it = multiTrans.rbegin(); it != multiTrans.rend(); ++it) plat::transitionCancel(*it);
    multiTrans.clear();
    vyprazdni(g.hryHorni);
    for (const auto& group : parts_.groups) vyprazdni(*group.group);
    vyprazdni(g.scena);
}

void GameSkeleton::exitToSelection() { spustVyberHry(); }

// Drops the handles without cancelling transitions, stopping sounds or emptying groups; cleanUp
// does that work.
void GameSkeleton::reset() {
    life_.end();
    backKey_ = BackKey{};
    for (auto& f : factories_) f.reset();
    multiTrans.clear();
}

}  // namespace wordnauts
