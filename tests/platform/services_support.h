// Helpers for the engine services' tests: a temporary assets folder with sound files of known
// length, console and trace queries.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/harness.h"
#include "support/test_sounds.h"
#include "support/trace_queries.h"

namespace svc {

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "wordnauts-svc-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// 16-bit PCM mono WAV of silence lasting ms.
inline void writeWav(const std::string& path, double ms, int rate = 22050) {
    wordnauts::testing::writeSilentWav(path, ms, rate, 16);
}

inline std::vector<std::string> traceLinesStarting(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& e : plat::traceEntries())
        if (e.text.rfind(prefix, 0) == 0) out.push_back(e.text);
    return out;
}

inline bool consoleMentions(const std::string& part) {
    return !wordnauts::testing::consoleLinesWith(part).empty();
}

inline plat::Options optionsWithAssets(const std::string& dir) {
    plat::Options o;
    o.assetsDir = dir;
    return o;
}

}  // namespace svc
