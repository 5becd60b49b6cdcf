/*
 * Writes silent WAV files with a hand-made 44-byte header and gathers them in a temporary folder
 * for the caller. The header sizes are worked out from the length, rate and sample width before
 * anything is written.
 */
#include "test_sounds.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace wordnauts::testing {

void writeSilentWav(const std::string& path, double ms, int rate, int bits) {
    const std::uint32_t bytesPerSample = std::uint32_t(bits / 8);
    // Adding 0.5 rounds to the nearest sample: 100 ms at 8000 Hz gives 800, and 0.1 ms gives 1.
    const auto samples = std::uint32_t(ms * rate / 1000.0 + 0.5);
    const std::uint32_t dataBytes = samples * bytesPerSample;
    std::ofstream f(path, std::ios::binary);
    // Writes the host's byte order, which must be little-endian as RIFF asks.
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    // The size leaves out the first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
    // data chunk's header make 36.
    u32(36 + dataBytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(std::uint32_t(rate));
    u32(std::uint32_t(rate) * bytesPerSample);  // byte rate
    u16(std::uint16_t(bytesPerSample));         // block align
    u16(std::uint16_t(bits));
    f.write("data", 4);
    u32(dataBytes);
    // Silence is the middle value for 8-bit samples, which are unsigned, and zero for 16-bit.
    const std::string silence(dataBytes, bits == 8 ? char(128) : '\0');
    f.write(silence.data(), std::streamsize(silence.size()));
}

namespace {

std::vector<fs::path>& foldersToRemove() {
    static std::vector<fs::path> folders;
    return folders;
}

void removeFolders() {
    std::error_code ec;
    for (const auto& d : foldersToRemove()) fs::remove_all(d, ec);
}

}  // namespace

// The process id keeps test programs that run side by side apart. A tag used again in the same
// process shares its folder, with the earlier files still in it.
std::string soundsFolder(const std::string& tag, std::span<const TestSound> sounds) {
    const fs::path d = fs::temp_directory_path() / ("wordnauts-" + tag + "-" + std::to_string(::getpid()));
    fs::create_directories(d);
    for (const auto& s : sounds) writeSilentWav((d / s.file).string(), s.ms);
    static std::once_flag registered;
    std::call_once(registered, [] { std::atexit(removeFolders); });
    foldersToRemove().push_back(d);
    return d.string();
}

}  // namespace wordnauts::testing
