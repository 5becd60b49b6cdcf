// The layers of the tree point down: every #include of the program's sources is checked
// against what its folder may use, and only platform/ reaches SDL and libcurl.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What each folder of the program may include, itself among it. promo/ is a program of its
// own beside the game and shares nothing with it but the platform.
const std::map<std::string, std::set<std::string>> kMayInclude = {
    {"platform", {"platform"}},
    {"sheets", {"platform", "sheets"}},
    {"shell", {"platform", "sheets", "shell"}},
    {"games", {"platform", "sheets", "shell", "games"}},
    {"promo", {"platform", "promo"}},
    {"app", {"platform", "sheets", "shell", "games", "promo", "app"}},
};

struct Include {
    std::string path;
    bool angled = false;
};

// The include of one source line, if it is one (a commented-out include is none).
std::optional<Include> includeOf(const std::string& line) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::smatch m;
    if (!std::regex_search(line, m, kInclude)) return std::nullopt;
    return Include{m[2].str(), m[1].str() == "<"};
}

// The top folder of the tree that a quoted include names: the path as written from the top
// ("games/registry.h"), or resolved from the including file's folder ("../games/x.h");
// none for a header beside the file or outside the tree.
std::optional<std::string> folderOf(const std::string& file, const Include& inc) {
    if (inc.angled) return std::nullopt;
    fs::path written(inc.path);
    std::string first = written.begin()->string();
    if (kMayInclude.count(first)) return first;
    const fs::path resolved = (fs::path(file).parent_path() / written).lexically_normal();
    first = resolved.begin()->string();
    if (first != ".." && kMayInclude.count(first) && resolved.begin() != resolved.end() &&
        fs::path(file).begin()->string() != first)
        return first;
    return std::nullopt;
}

bool isSdlOrCurl(const Include& inc) {
    static const std::regex kLibrary(R"(^(SDL2?/|SDL[_.A-Za-z0-9]*\.h$|curl/))");
    return std::regex_search(inc.path, kLibrary);
}

// What is wrong with one line of a file at `file` (relative to the top of the tree), or
// nothing.
std::optional<std::string> violation(const std::string& file, const std::string& line) {
    const auto inc = includeOf(line);
    if (!inc) return std::nullopt;
    const std::string layer = fs::path(file).begin()->string();
    const auto rule = kMayInclude.find(layer);
    if (rule == kMayInclude.end()) return std::nullopt;
    if (layer != "platform" && isSdlOrCurl(*inc))
        return file + " includes " + inc->path + ": only platform/ uses SDL and libcurl";
    if (const auto folder = folderOf(file, *inc); folder && !rule->second.count(*folder))
        return file + " includes " + inc->path + ": " + layer + "/ may not use " + *folder + "/";
    return std::nullopt;
}

bool isSource(const fs::path& p) {
    static const std::set<std::string> kExt = {".h", ".hpp", ".cpp", ".cc", ".inc"};
    return kExt.count(p.extension().string()) > 0;
}

struct Scan {
    std::map<std::string, int> files;  // per layer
    int includes = 0;
    std::vector<std::string> violations;
};

Scan scanTree() {
    Scan scan;
    const fs::path top(WORDNAUTS_SOURCE_DIR);
    for (const auto& [layer, allowed] : kMayInclude) {
        if (!fs::is_directory(top / layer)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(top / layer)) {
            if (!entry.is_regular_file() || !isSource(entry.path())) continue;
            const std::string file = fs::relative(entry.path(), top).generic_string();
            ++scan.files[layer];
            std::ifstream in(entry.path());
            std::string line;
            while (std::getline(in, line)) {
                if (includeOf(line)) ++scan.includes;
                if (auto v = violation(file, line)) scan.violations.push_back(*v);
            }
        }
    }
    return scan;
}

TEST(Layers, EveryIncludeOfTheTreePointsDownAndOnlyThePlatformUsesSdlOrCurl) {
    const Scan scan = scanTree();
    // The scan saw the tree: each layer's sources and their includes.
    for (const char* layer : {"platform", "sheets", "shell", "games", "promo", "app"})
        EXPECT_GT(scan.files.count(layer) ? scan.files.at(layer) : 0, 0) << layer << "/ not scanned";
    EXPECT_GT(scan.includes, 500);
    for (const auto& v : scan.violations) ADD_FAILURE() << v;
}

TEST(Layers, TheRuleTellsEachKindOfIncludeApart) {
    struct Case {
        const char* file;
        const char* line;
        bool wrong;
    };
    const Case cases[] = {
        // upward and sideways includes
        {"shell/records/records.cpp", R"(#include "games/registry.h")", true},
        {"shell/state.h", R"(  #  include "promo/reklama.h")", true},
        {"shell/app_main.cpp", R"(#include "app/build_info.h")", true},
        {"platform/src/scene.cpp", R"(#include "shell/state.h")", true},
        {"platform/include/platform/platform.h", R"(#include "games/registry.h")", true},
        {"games/hra1/hra1.cpp", R"(#include "promo/reklama.h")", true},
        {"promo/reklama.cpp", R"(#include "shell/sound.h")", true},
        {"shell/records/records.cpp", R"(#include "../../games/registry.h")", true},
        // SDL and libcurl outside the platform
        {"shell/sound.cpp", "#include <SDL.h>", true},
        {"games/hra2/hra2.cpp", "#include <SDL2/SDL_mixer.h>", true},
        {"promo/stahovani.cpp", "#include <curl/curl.h>", true},
        {"app/main.cpp", R"(#include "SDL_image.h")", true},
        // what each layer may use
        {"platform/src/audio.cpp", "#include <SDL_mixer.h>", false},
        {"platform/src/net.cpp", "#include <curl/curl.h>", false},
        {"shell/state.h", R"(#include "platform/platform.h")", false},
        {"shell/app_main.cpp", R"(#include "sheets/catalogue.h")", false},
        {"games/hra1/hra1.cpp", R"(#include "shell/state.h")", false},
        {"games/hra1/hra1.cpp", R"(#include "hra1.h")", false},
        {"app/main.cpp", R"(#include "games/registry.h")", false},
        {"shell/sound.cpp", "#include <string>", false},
        {"shell/state.h", R"(// #include "games/registry.h")", false},
    };
    for (const auto& c : cases) EXPECT_EQ(violation(c.file, c.line).has_value(), c.wrong) << c.file << ": " << c.line;
}

}  // namespace
