#include "shell/sound.h"

#include <algorithm>
#include <vector>

#include "platform/app.h"
#include "shell/state.h"

namespace wordnauts {

namespace {

plat::SoundRef nacti(const std::string& file, bool stream) {
    return stream ? plat::loadStream(file) : plat::loadSound(file);
}

// One-off sounds overlap, so a handle that spustVolnyZvuk replaces may still be playing; it is
// released once it has ended, and at once when it has ended already.
std::vector<plat::SoundRef> hrajiciVolne;

bool hraje(const plat::SoundRef& s) {
    return std::find(hrajiciVolne.begin(), hrajiciVolne.end(), s) != hrajiciVolne.end();
}

void dohralVolny(const plat::SoundRef& s) {
    std::erase(hrajiciVolne, s);
    if (s && s != volnyZvuk) {
        auto kopie = s;
        plat::releaseSound(kopie);
    }
}

// Speech and effects: the sound in the channel is stopped before its handle is replaced.
void spustNaKanalu(int channel, plat::SoundRef& handle, const std::string& file,
                   plat::AudioCallback onEnd, bool stream) {
    if (plat::isChannelPlaying(channel)) plat::stopChannel(channel);
    if (handle) plat::releaseSound(handle);
    handle = nacti(file, stream);
    plat::playSound(handle, channel, std::move(onEnd));
}

void vypniKanal(int channel, plat::SoundRef& handle) {
    if (!plat::isChannelPlaying(channel)) return;
    plat::stopChannel(channel);
    if (handle) plat::releaseSound(handle);
    handle.reset();
}

}  // namespace

void nastavZvukovyStav() {
    hudbaPlaying.reset();
    hudbaPozadi.reset();
    zvukMluveni.reset();
    zvukEfekt.reset();
    volnyZvuk.reset();
    volnyKanal = 0;
    hrajiciVolne.clear();
}

void spustMluveni(const std::string& file, plat::AudioCallback onEnd, bool stream) {
    spustNaKanalu(zvukMluveniChannel, zvukMluveni, file, std::move(onEnd), stream);
}

void spustEfekt(const std::string& file, plat::AudioCallback onEnd, bool stream) {
    spustNaKanalu(zvukEfektChannel, zvukEfekt, file, std::move(onEnd), stream);
}

void spustVolnyZvuk(const std::string& file, plat::AudioCallback onEnd, bool stream) {
    auto predchozi = volnyZvuk;
    volnyZvuk = nacti(file, stream);
    if (predchozi && !hraje(predchozi)) plat::releaseSound(predchozi);
    auto zvuk = volnyZvuk;
    if (najdiVolnyKanal() == 0) {
        plat::print("no free channel for " + file);
        dohralVolny(zvuk);
        return;
    }
    hrajiciVolne.push_back(zvuk);
    plat::playSound(zvuk, volnyKanal, [zvuk, onEnd = std::move(onEnd)](const plat::AudioEvent& e) {
        if (onEnd) onEnd(e);
        dohralVolny(zvuk);
    });
}

int najdiVolnyKanal() {
    volnyKanal = plat::findFreeChannel();
    return volnyKanal;
}

void vypniHudbu() {
    if (!hudbaPozadi) return;
    plat::stopChannel(hudbaPozadiChannel);
    plat::releaseSound(hudbaPozadi);
    hudbaPlaying = false;
}

void vypniMluvenyZvuk() { vypniKanal(zvukMluveniChannel, zvukMluveni); }

void vypniEfektZvuk() { vypniKanal(zvukEfektChannel, zvukEfekt); }

void vypniVolnyKanal() {
    if (volnyKanal == 0 || !plat::isChannelPlaying(volnyKanal)) return;
    plat::stopChannel(volnyKanal);
    std::erase(hrajiciVolne, volnyZvuk);
    if (volnyZvuk) plat::releaseSound(volnyZvuk);
}

void opakujHudbu(const plat::AudioEvent& e) {
    // Only the music still held may loop: a released or replaced one has ended for good.
    if (!e.completed || !hudbaPozadi || e.handle != hudbaPozadi) return;
    plat::playSound(hudbaPozadi, hudbaPozadiChannel, opakujHudbu);
}

void spustHudbu(const std::string& file) {
    // Unset is not false: before main() has run no music starts.
    if (!nastaveni.hudba() || hudbaPlaying != std::optional<bool>(false)) return;
    spustHudbuBezTestu(file);
}

void spustHudbuBezTestu(const std::string& file) {
    hudbaPlaying = true;
    if (hudbaPozadi) {
        plat::stopChannel(hudbaPozadiChannel);
        plat::releaseSound(hudbaPozadi);
    }
    hudbaPozadi = plat::loadStream(file);
    plat::playSound(hudbaPozadi, hudbaPozadiChannel, opakujHudbu);
}

}  // namespace wordnauts
