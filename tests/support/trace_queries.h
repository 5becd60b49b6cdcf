// Questions about the engine's trace that many tests ask.
#pragma once

#include <string>

namespace wordnauts::testing {

// "sound start" lines since sinceMs for exactly this channel and file.
int soundStarts(int channel, const std::string& file, double sinceMs = 0);

}  // namespace wordnauts::testing
