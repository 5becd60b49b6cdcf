// Playing length of a sound file, read from its headers (no audio device needed).
#pragma once

#include <optional>
#include <string>

namespace plat::internal {

// Length in ms of a WAV, Ogg Vorbis or MP3 file, recognised by its content (the name's
// extension does not matter); nullopt when the file is missing or none of these.
std::optional<double> soundFileLengthMs(const std::string& path);

}  // namespace plat::internal
