/*
 * Reads and writes files in the engine's documents folder in binary mode, so line ends stay
 * unchanged.
 */
#include "documents.h"

#include <filesystem>
#include <fstream>

#include "file_bytes.h"

namespace wordnauts::testing {

std::string readDocument(const plat::Harness& h, const std::string& name) {
    const auto path = std::filesystem::path(h.documentsDir()) / name;
    if (!std::ifstream(path, std::ios::binary)) return "<missing>";
    return fileBytes(path);
}

void writeDocument(const plat::Harness& h, const std::string& name, const std::string& content) {
    // Opening empties an existing file; leaving the function closes it, so a read straight
    // afterwards sees everything.
    std::ofstream f(std::filesystem::path(h.documentsDir()) / name, std::ios::binary);
    f << content;
}

}  // namespace wordnauts::testing
