// Runs the promotion component headless against a test server on 127.0.0.1, and reads what
// it shows, opens and leaves in its folders.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/harness.h"
#include "promo/entry.h"
#include "promo/reklama.h"
#include "support/file_bytes.h"
#include "support/http_server.h"

namespace promotest {

using wordnauts::testing::TinyServer;

inline const std::string kUnique = "/infoapps/apembrix3001/config.dat";
inline const std::string kDefault = "/infoapps/config.dat";

// A w x h PNG of one colour with two darker boxes where the featured areas are, as bytes.
inline std::string pngBytes(int w, int h, SDL_Color c) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, 255));
    if (w == 1024 && h == 768) {
        SDL_Rect store{760, 620, 240, 130}, next{612, 672, 124, 62};
        SDL_FillRect(s, &store, SDL_MapRGBA(s->format, 20, 120, 20, 255));
        SDL_FillRect(s, &next, SDL_MapRGBA(s->format, 20, 20, 120, 255));
    }
    const auto path = std::filesystem::temp_directory_path() / ("promo-png-" + std::to_string(::getpid()) + ".png");
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    std::string bytes = wordnauts::testing::fileBytes(path.string());
    std::filesystem::remove(path);
    return bytes;
}

struct Rgb {
    int r, g, b;
};
// One pixel of a PNG file (and its size), or none when it cannot be read.
inline std::optional<Rgb> pixel(const std::string& png, int x, int y, int* w = nullptr, int* h = nullptr) {
    SDL_Surface* raw = IMG_Load(png.c_str());
    if (!raw) return std::nullopt;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (w) *w = s->w;
    if (h) *h = s->h;
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    Rgb c{p[0], p[1], p[2]};
    SDL_FreeSurface(s);
    return c;
}

// Every file under dir (relative path -> bytes).
inline std::map<std::string, std::string> filesUnder(const std::filesystem::path& dir) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec); !ec && it != std::filesystem::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file()) out[std::filesystem::relative(it->path(), dir).string()] = wordnauts::testing::fileBytes(it->path().string());
    return out;
}

// How the component is started.
struct Launch {
    std::string model = "iPad";
    std::string url;
    bool noWifi = false;
    bool noNetworkStatus = false;
    std::string server;  // empty: the test server
};

class PromoTest : public ::testing::Test {
protected:
    TinyServer server;  // paths without an answer get a 404 page
    std::filesystem::path root;
    std::optional<plat::Harness> h;
    wordnauts::promo::NetworkSettings savedSettings;
    std::int64_t now = 2'000'000'000;  // the wall clock of every run

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "promo-run-XXXXXX").string();
        root = mkdtemp(pattern.data());
        std::filesystem::create_directories(root / "documents");
        std::filesystem::create_directories(root / "caches");
        std::filesystem::create_directories(root / "outside");
        std::ofstream(root / "outside" / "keep.png") << "not to be touched";
        outsideBefore = filesUnder(root / "outside");
        savedSettings = wordnauts::promo::networkSettings();
        // Short limits, so a server that never answers costs little time.
        wordnauts::promo::networkSettings().connectTimeoutMs = 400;
        wordnauts::promo::networkSettings().transferTimeoutMs = 400;
        // The desktop's handler query is ours: the machine's own desktop decides nothing.
        std::filesystem::create_directories(root / "bin");
        const char* path = std::getenv("PATH");
        savedPath = path ? path : "";
        ::setenv("PATH", ((root / "bin").string() + ":" + savedPath).c_str(), 1);
        fakeDesktop({"hotapp"});
    }
    void TearDown() override {
        h.reset();
        ::setenv("PATH", savedPath.c_str(), 1);
        wordnauts::promo::networkSettings() = savedSettings;
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    std::string savedPath;
    std::map<std::string, std::string> outsideBefore;

    // The names now in a folder of the run.
    std::vector<std::string> names(const char* folder) const {
        std::vector<std::string> out;
        for (const auto& [name, bytes] : filesUnder(root / folder)) out.push_back(name);
        return out;
    }
    void expectOutsideUntouched() const { EXPECT_EQ(outsideBefore, filesUnder(root / "outside")); }
    // The console lines so far that hold part.
    std::vector<std::string> consoleWith(const std::string& part) const {
        std::vector<std::string> out;
        for (const auto& e : plat::traceEntries())
            if (e.text.rfind("console ", 0) == 0 && e.text.find(part) != std::string::npos) out.push_back(e.text);
        return out;
    }

    // A desktop whose handler query (xdg-mime, first on PATH) names an app for each of these
    // schemes and logs the arguments of every call.
    void fakeDesktop(const std::vector<std::string>& handlers) {
        std::ofstream list(root / "bin" / "handlers");
        for (const auto& h : handlers) list << h << "\n";
        desktopQuery("[ \"$1\" = query ] && [ \"$2\" = default ] || exit 1\n"
                     "scheme=${3#x-scheme-handler/}\n"
                     "if grep -qxF -- \"$scheme\" \"$dir/handlers\"; then echo \"$scheme-app.desktop\"; fi\n"
                     "exit 0\n");
    }
    // The query's script after the line that logs its call; empty: no query on PATH at all.
    void desktopQuery(const std::string& body) {
        const auto script = root / "bin" / "xdg-mime";
        std::filesystem::remove(script);
        if (body.empty()) return;
        std::ofstream(script) << "#!/bin/sh\ndir=$(dirname \"$0\")\n"
                              << "{ for a in \"$@\"; do printf '%s\\n' \"$a\"; done; echo --; } >> \"$dir/calls\"\n"
                              << body;
        ::chmod(script.c_str(), 0755);
    }
    // The arguments of each call of the desktop's query so far.
    std::vector<std::vector<std::string>> desktopCalls() const {
        std::vector<std::vector<std::string>> calls(1);
        std::ifstream in(root / "bin" / "calls");
        for (std::string line; std::getline(in, line);) {
            if (line == "--")
                calls.emplace_back();
            else
                calls.back().push_back(line);
        }
        calls.pop_back();
        return calls;
    }

    std::string docs() const { return (root / "documents").string(); }
    std::string caches() const { return (root / "caches").string(); }

    void serve(const std::string& path, const std::string& body) { server.answer(path, {TinyServer::Mode::Full, body, 200}); }
    void serve(const std::string& path, TinyServer::Mode mode, const std::string& body = "x") {
        server.answer(path, {mode, body, 200});
    }
    void servePicture(const std::string& address, SDL_Color c = {200, 120, 40, 255}, int w = 64, int h_ = 64) {
        serve("/infoapps/" + address, pngBytes(w, h_, c));
    }
    void writeDocument(const std::string& name, const std::string& content) {
        std::ofstream(root / "documents" / name, std::ios::binary) << content;
    }
    std::optional<std::string> document(const std::string& name) const { return fileIn(root / "documents" / name); }
    std::optional<std::string> cached(const std::string& name) const { return fileIn(root / "caches" / name); }
    static std::optional<std::string> fileIn(const std::filesystem::path& p) {
        if (!std::filesystem::exists(p)) return std::nullopt;
        return wordnauts::testing::fileBytes(p.string());
    }

    plat::Options options(const Launch& l) const {
        plat::Options o;
        o.documentsDir = docs();
        o.cachesDir = caches();
        o.layoutW = 1024;
        o.layoutH = 768;
        o.deviceModel = l.model;
        o.launchUrl = l.url;
        o.noWifi = l.noWifi;
        o.noNetworkStatus = l.noNetworkStatus;
        o.serverHost = l.server.empty() ? server.hostPort() : l.server;
        return o;
    }

    // What headless opens report (unset: every URL opens).
    std::optional<std::function<bool(const std::string&)>> installedApps;

    // Starts the component and runs until it shows a screen or ends.
    void launch(const Launch& l = {}) {
        h.reset();
        h.emplace(options(l));
        plat::fixWallClock(now);
        if (installedApps) plat::setHeadlessOpenResult(*installedApps);
        h->start(wordnauts::promo::main);
        ASSERT_TRUE(h->advanceUntil([this] { return ended() || screen() != "none"; }, 120000))
            << "the run reached neither a screen nor its end";
    }

    bool ended() const { return h->exitRequested(); }
    // "featured", "tablet grid", "phone grid" or "none", by what is visible.
    std::string screen() const {
        if (!h->findPicture("i_background.png").empty()) return "phone grid";
        if (!h->findPicture("moreStart1.png").empty() || !h->findPicture("moreStart2.png").empty()) return "tablet grid";
        if (!h->findPicture("moreBack.png").empty()) return "featured";
        return "none";
    }
    std::vector<std::string> opened() const { return plat::openedURLs(); }
    int requests(const std::string& path) const { return server.requestsFor(path); }
};

// A configuration: display type, the featured entry and item entries, joined by line feeds.
inline std::string config(int type, const std::string& hot, const std::vector<std::string>& items = {}) {
    std::string s = std::to_string(type) + "\n0\n" + hot;
    for (const auto& i : items) s += "\n" + i;
    return s;
}

}  // namespace promotest
