#pragma once
#include <string>

#include "pcm.h"

namespace soundgen {

// Composes a cheerful loop of whole bars from settings such as
// "bpm=120 bars=12 key=60 chords=pop lead=bell seed=3". It starts and ends in silence
// (the last bar lets every note die away), so restarting it does not click.
// Returns false with `error` set for unknown settings.
bool composeLoop(const std::string& recipe, Pcm& out, std::string& error);

}  // namespace soundgen
