/*
 * Keeps one small file per asset holding the stamp it was last recorded with. upToDate compares a
 * caller's stamp with it, record replaces it and forget deletes it.
 */
#include "stamps.h"

#include "manifest.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace assetgen {

std::uint64_t fnv1a(const std::string& data, std::uint64_t seed) {
    std::uint64_t h = seed;
    for (unsigned char c : data) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// Zero-padded to 16 digits, so 255 ends in "ff" after 14 zeros. The buffer's last byte is for the
// terminator.
std::string hexOf(std::uint64_t value) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(value));
    return buf;
}

std::string generatorVersion() {
    static const std::string version = [] {
        // The executable is read and hashed once per run.
        auto self = readWholeFile("/proc/self/exe");
        return self ? hexOf(fnv1a(*self)) : std::string("unknown");
    }();
    return version;
}

StampBook::StampBook(std::string folder) : folder_(std::move(folder)) {
    std::error_code ec;
    // The error code form keeps a failure from throwing.
    std::filesystem::create_directories(folder_, ec);
}

bool StampBook::upToDate(const std::string& asset, const std::string& stamp) const {
    auto stored = readWholeFile(folder_ + "/" + asset + ".stamp");
    // A missing stamp counts as out of date.
    return stored && *stored == stamp;
}

void StampBook::record(const std::string& asset, const std::string& stamp) const {
    std::ofstream(folder_ + "/" + asset + ".stamp", std::ios::binary) << stamp;
}

void StampBook::forget(const std::string& asset) const {
    std::error_code ec;
    std::filesystem::remove(folder_ + "/" + asset + ".stamp", ec);
}

}  // namespace assetgen
