// Per-asset stamps: an asset is remade only when its manifest line or the generator changed.
#pragma once

#include <cstdint>
#include <string>

namespace assetgen {

std::uint64_t fnv1a(const std::string& data, std::uint64_t seed = 1469598103934665603ull);
std::string hexOf(std::uint64_t value);

// A hash of the running generator's own executable: any change to the drawing code
// changes it, so every stamp goes stale with it.
std::string generatorVersion();

class StampBook {
public:
    explicit StampBook(std::string folder);
    bool upToDate(const std::string& asset, const std::string& stamp) const;
    void record(const std::string& asset, const std::string& stamp) const;
    void forget(const std::string& asset) const;

private:
    std::string folder_;
};

}  // namespace assetgen
