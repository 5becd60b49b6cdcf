#pragma once
#include <string>

#include "pcm.h"

namespace soundgen {

// Composes a cheerful loop of whole bars from settings such as
// "bpm=120 bars=12 key=60 chords=pop lead=bell seed=3". It is one period of a tune that
// never stops: played again from its start, it runs on with no pause and no click.
// Returns false with `error` set for unknown settings.
bool composeLoop(const std::string& recipe, Pcm& out, std::string& error);

}  // namespace soundgen
