#include "documents.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace wordnauts::testing {

std::string readDocument(const plat::Harness& h, const std::string& name) {
    std::ifstream f(std::filesystem::path(h.documentsDir()) / name, std::ios::binary);
    if (!f) return "<missing>";
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void writeDocument(const plat::Harness& h, const std::string& name, const std::string& content) {
    std::ofstream f(std::filesystem::path(h.documentsDir()) / name, std::ios::binary);
    f << content;
}

}  // namespace wordnauts::testing
