#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "manifest.h"

namespace soundgen {

struct GeneratorPaths {
    std::filesystem::path out;       // the flat asset folder
    std::filesystem::path stamps;    // one stamp per file, and scratch space
    std::filesystem::path override;  // an artist's file of the same name wins; may be empty
};

struct GenerationReport {
    int made = 0;
    int upToDate = 0;
    std::vector<std::string> failures;
};

// Makes every entry whose stamp (a hash of its manifest line and the generator version)
// differs or whose file is missing, `workers` at a time.
GenerationReport generate(const std::vector<SoundEntry>& entries, const GeneratorPaths& paths,
                          unsigned workers);

// Hex FNV-1a of everything that decides an entry's content.
std::string entryStamp(const SoundEntry& entry, const GeneratorPaths& paths);

}  // namespace soundgen
