/*
 * Copies the raw bytes of a file through a stream buffer, so line endings survive.
 */
#include "file_bytes.h"

#include <fstream>
#include <sstream>

namespace wordnauts::testing {

std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace wordnauts::testing
