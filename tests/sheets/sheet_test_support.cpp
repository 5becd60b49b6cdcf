/*
 * Gives the sheet tests a private assets folder, frames files to put in it and a headless engine
 * that reads from it. The engine helper creates the folder first, then starts the harness on its
 * path; tests write their files before loading a sheet.
 */
#include "sheet_test_support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace wordnauts::testing {

ScratchDir::ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wordnauts-sheets-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so the pattern has to be a writable string.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
    path_ = pattern;
}

ScratchDir::~ScratchDir() {
    // The error_code form reports a failure without throwing, which a destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void ScratchDir::write(const std::string& name, const std::string& text) const {
    std::ofstream(std::filesystem::path(path_) / name, std::ios::binary) << text;
}

std::string untrimmedFramesFile(const SheetValues& v) {
    std::string text = kFramesHeader;
    for (int i = 1; i <= v.frameCount; ++i) {
        // Frame i starts at (i - 1) * sourceW: with a width of 50, frame 3 starts at x = 100.
        // Region and source sizes are equal and the offsets zero, which is what makes the frame
        // untrimmed.
        text += "\n" + std::string(v.set) + "-" + std::to_string(i) + "\t0\t0\t" +
                std::to_string((i - 1) * v.sourceW) + "\t0\t" + std::to_string(v.sourceW) + "\t" +
                std::to_string(v.sourceH) + "\t" + std::to_string(v.sourceW) + "\t" +
                std::to_string(v.sourceH) + "\t0";
    }
    return text;
}

ScratchEngine::ScratchEngine() {
    plat::Options options;
    options.headless = true;
    // assets is declared before harness, so the folder exists by now and is removed after the
    // harness has gone.
    options.assetsDir = assets.path();
    harness = std::make_unique<plat::Harness>(options);
}

}  // namespace wordnauts::testing
