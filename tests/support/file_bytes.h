// A file read whole, byte for byte.
#pragma once

#include <filesystem>
#include <string>

namespace wordnauts::testing {

// Empty when the file cannot be read.
std::string fileBytes(const std::filesystem::path& path);

}  // namespace wordnauts::testing
