// Small PNGs written by the tests themselves, and pixel reads from screenshots.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "platform/harness.h"

namespace coretest {

struct Rgba {
    int r, g, b, a;
};

// Writes a w x h PNG; the left `opaqueCols` columns (all when negative) get colour c,
// the rest are fully transparent.
inline bool writePng(const std::string& path, int w, int h, Rgba c, int opaqueCols = -1) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    SDL_Rect r{0, 0, opaqueCols < 0 ? w : opaqueCols, h};
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, Uint8(c.r), Uint8(c.g), Uint8(c.b), Uint8(c.a)));
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// A temporary assets folder that the harness looks in.
struct TempAssets {
    std::filesystem::path dir;
    TempAssets() {
        std::string pattern = (std::filesystem::temp_directory_path() / "wordnauts-assets-XXXXXX").string();
        dir = mkdtemp(pattern.data());
    }
    ~TempAssets() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string path(const std::string& name) const { return (dir / name).string(); }
    plat::Options options() const {
        plat::Options o;
        o.assetsDir = dir.string();
        return o;
    }
};

// Pixels of a saved PNG.
class Picture {
public:
    explicit Picture(const std::string& path) {
        if (SDL_Surface* raw = IMG_Load(path.c_str())) {
            s_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Picture() {
        if (s_) SDL_FreeSurface(s_);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    bool ok() const { return s_ != nullptr; }
    int width() const { return s_ ? s_->w : 0; }
    int height() const { return s_ ? s_->h : 0; }
    Rgba at(int x, int y) const {
        const Uint8* p = static_cast<const Uint8*>(s_->pixels) + y * s_->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

private:
    SDL_Surface* s_ = nullptr;
};

inline bool near(const Rgba& a, const Rgba& b, int tol = 8) {
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return d(a.r, b.r) <= tol && d(a.g, b.g) <= tol && d(a.b, b.b) <= tol;
}

}  // namespace coretest
