// The app's sound routines over the three fixed channels and the free ones.
#pragma once

#include <string>

#include "platform/audio.h"

namespace wordnauts {

// stream: false loads the file whole, true as a stream.
void spustMluveni(const std::string& file, plat::AudioCallback onEnd = {}, bool stream = false);
void spustEfekt(const std::string& file, plat::AudioCallback onEnd = {}, bool stream = false);
void spustVolnyZvuk(const std::string& file, plat::AudioCallback onEnd = {}, bool stream = false);
int najdiVolnyKanal();
void vypniHudbu();
void vypniMluvenyZvuk();
void vypniEfektZvuk();
void vypniVolnyKanal();
void opakujHudbu(const plat::AudioEvent& e);
// The music start rule: only with music on in the settings and no music playing.
void spustHudbu(const std::string& file);
// The settings toggle's start: skips the test.
void spustHudbuBezTestu(const std::string& file);

}  // namespace wordnauts
