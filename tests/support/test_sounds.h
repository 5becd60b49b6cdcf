// Sound files of known lengths for tests: the engine reads a sound's length from its header,
// so silent WAVs stand in for the real sounds.
#pragma once

#include <span>
#include <string>

namespace wordnauts::testing {

// A mono PCM WAV of silence lasting ms, at the given rate and 8 or 16 bits a sample.
void writeSilentWav(const std::string& path, double ms, int rate = 8000, int bits = 8);

struct TestSound {
    const char* file;
    double ms;
};

// A folder of this process named after tag, holding the sounds; removed when the process ends.
// Sounds not listed are missing, so they end at once by themselves.
std::string soundsFolder(const std::string& tag, std::span<const TestSound> sounds);

}  // namespace wordnauts::testing
