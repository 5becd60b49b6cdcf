// Shared helpers of the sheet tests: a scratch assets folder and well-formed frames files.
#pragma once

#include <memory>
#include <string>

#include "platform/harness.h"
#include "sheets/sheet_values.h"

namespace wordnauts::testing {

inline constexpr const char* kFramesHeader =
    "name\toffsetX\toffsetY\tregionX\tregionY\tregionW\tregionH\tsourceW\tsourceH\ttrimmed";

// A folder under the system's temporary directory, removed with its contents.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& path() const { return path_; }
    void write(const std::string& name, const std::string& text) const;

private:
    std::string path_;
};

// One full, untrimmed frame after another in a row of the sheet picture.
std::string untrimmedFramesFile(const SheetValues& values);

// A headless engine whose assets are a scratch folder.
struct ScratchEngine {
    ScratchDir assets;
    std::unique_ptr<plat::Harness> harness;
    ScratchEngine();
};

}  // namespace wordnauts::testing
