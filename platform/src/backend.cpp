// The two back ends behind one loop: an SDL window with real input and time, or headless
// with a virtual clock and an offscreen software surface.
#include <SDL.h>
#include <SDL_image.h>

#include <malloc.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "core.h"
#include "platform/harness.h"
#include "script.h"

namespace plat::internal {

namespace {

struct Backend {
    SDL_Window* window = nullptr;
    Renderer windowRenderer;
    SDL_Surface* surface = nullptr;  // headless target, kept for the whole process
    Renderer offscreen;
    bool videoInit = false;
    bool surfacePresent = false;  // software drawing on the window's surface: damaged rects go out
    bool vsync = false;
    PresentStats stats;
};

Backend& backend() {
    static Backend b;
    return b;
}

bool openHeadless() {
    Backend& b = backend();
    const int w = int(layoutWidth()), h = int(layoutHeight());
    if (b.offscreen.sdl && b.surface && (b.surface->w != w || b.surface->h != h)) {
        // Another layout size than the last engine's: a new surface, textures and all.
        resetTextures();
        rendererDestroyed(b.offscreen);
        SDL_DestroyRenderer(b.offscreen.sdl);
        b.offscreen = Renderer{};
        SDL_FreeSurface(b.surface);
        b.surface = nullptr;
    }
    if (b.offscreen.sdl) return true;
    if (!b.surface) b.surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!b.surface) return false;
    b.offscreen.sdl = SDL_CreateSoftwareRenderer(b.surface);
    if (!b.offscreen.sdl) {
        std::fprintf(stderr, "wordnauts: cannot draw offscreen: %s\n", SDL_GetError());
        return false;
    }
    rendererCreated(b.offscreen);
    b.offscreen.keepsPixels = true;
    b.offscreen.softwareSurface = b.surface;
    return true;
}

// The GL driver's renderer string; empty when r does not draw through GL.
std::string glRendererName(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0 || !info.name) return {};
    if (std::strncmp(info.name, "opengl", 6) != 0) return {};
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// Without a GPU device node GL can only be a software rasteriser, and starting one costs a few
// hundred ms and tens of MB: skip it. A renderer the user names through SDL is tried as asked.
bool mayHaveGpu() {
#ifndef __linux__
    return true;
#endif
    if (const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER); hint && *hint) return true;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
        if (e.path().filename().string().rfind("renderD", 0) == 0 || e.path().filename().string().rfind("card", 0) == 0)
            return true;
    return false;
}

// Mesa's software rasterisers: every GL pixel costs CPU, more than SDL's own 2D drawing.
bool softwareGl(const std::string& name) {
    std::string lower = name;
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (const char* s : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (lower.find(s) != std::string::npos) return true;
    return false;
}

bool openWindow(const Options& o) {
    Backend& b = backend();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "wordnauts: cannot start video: %s (try --headless)\n", SDL_GetError());
        return false;
    }
    b.videoInit = true;
#ifdef __GLIBC__
    // Picture buffers are large and short-lived, and decoded on other threads: a fixed mmap
    // threshold gives each one back to the system when it is freed, instead of leaving it
    // in a thread's heap (the threshold otherwise grows past the size of the pictures).
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#endif
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    b.window = SDL_CreateWindow("Wordnauts", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.windowW, o.windowH, flags);
    if (!b.window) {
        std::fprintf(stderr, "wordnauts: cannot open a window: %s (try --headless)\n", SDL_GetError());
        return false;
    }
    Renderer& r = b.windowRenderer;
    if (mayHaveGpu()) r.sdl = SDL_CreateRenderer(b.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (r.sdl && softwareGl(glRendererName(r.sdl))) {
        SDL_DestroyRenderer(r.sdl);
        r.sdl = nullptr;
    }
    SDL_RendererInfo info{};
    if (r.sdl && SDL_GetRendererInfo(r.sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
        SDL_DestroyRenderer(r.sdl);
        r.sdl = nullptr;
    }
    b.surfacePresent = !r.sdl;
    if (!r.sdl) {
        // The window's own surface, not a GL texture behind it: damaged rects go straight out.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        r.sdl = SDL_CreateRenderer(b.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r.sdl) {
        std::fprintf(stderr, "wordnauts: cannot create a renderer: %s\n", SDL_GetError());
        return false;
    }
    // Only a present of the renderer's own waits for the display; the window surface does not.
    b.vsync = !b.surfacePresent && SDL_GetRendererInfo(r.sdl, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    b.stats.softwareWindow = b.surfacePresent;
    r.asyncDecode = true;
    if (b.surfacePresent) {
        r.softwareWindow = b.window;
        const SDL_Surface* out = SDL_GetWindowSurface(b.window);
        const Uint32 f = out ? out->format->format : Uint32(SDL_PIXELFORMAT_UNKNOWN);
        if (f == SDL_PIXELFORMAT_RGB888 || f == SDL_PIXELFORMAT_ARGB8888) r.pictureFormat = SDL_PIXELFORMAT_ARGB8888;
        if (f == SDL_PIXELFORMAT_RGB888) r.opaqueFormat = SDL_PIXELFORMAT_RGB888;
    }
    r.keepsPixels = b.surfacePresent;
    rendererCreated(r);
    resetTextures();  // cached textures belong to the offscreen renderer
    return true;
}

void closeWindow() {
    Backend& b = backend();
    if (b.windowRenderer.sdl) {
        resetTextures();
        rendererDestroyed(b.windowRenderer);
        SDL_DestroyRenderer(b.windowRenderer.sdl);
        b.windowRenderer = Renderer{};
    }
    if (b.window) SDL_DestroyWindow(b.window);
    b.window = nullptr;
    if (b.videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    b.videoInit = false;
}

void updateOutputScale() {
    Backend& b = backend();
    if (!b.window) return;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(b.windowRenderer.sdl, &w, &h);
    b.windowRenderer.scaleX = w > 0 ? w / layoutWidth() : 1;
    b.windowRenderer.scaleY = h > 0 ? h / layoutHeight() : 1;
}

std::string keyName(SDL_Keycode k) {
    if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) return "back";
    std::string n = SDL_GetKeyName(k);
    for (char& c : n) c = char(std::tolower(static_cast<unsigned char>(c)));
    return n;
}

void pollWindowEvents() {
    Backend& b = backend();
    SDL_Event ev;
    int winW = 0, winH = 0;
    SDL_GetWindowSize(b.window, &winW, &winH);
    auto mapped = [&](int px, int py, double& lx, double& ly) { windowToLayout(px, py, winW, winH, lx, ly); };
    while (SDL_PollEvent(&ev)) {
        bool claimed = false;
        guarded([&] { claimed = claimSdlEvent(ev); });
        if (claimed) continue;
        double lx = 0, ly = 0;
        switch (ev.type) {
            case SDL_QUIT: requestExit(0); break;
            case SDL_MOUSEBUTTONDOWN:
                if (ev.button.button != SDL_BUTTON_LEFT) break;
                mapped(ev.button.x, ev.button.y, lx, ly);
                dispatchTouch(Phase::Began, lx, ly);
                break;
            case SDL_MOUSEMOTION:
                if (!(ev.motion.state & SDL_BUTTON_LMASK)) break;
                mapped(ev.motion.x, ev.motion.y, lx, ly);
                dispatchTouch(Phase::Moved, lx, ly);
                break;
            case SDL_MOUSEBUTTONUP:
                if (ev.button.button != SDL_BUTTON_LEFT) break;
                mapped(ev.button.x, ev.button.y, lx, ly);
                dispatchTouch(Phase::Ended, lx, ly);
                break;
            case SDL_KEYDOWN:
                if (!ev.key.repeat) dispatchKey(keyName(ev.key.keysym.sym), "down");
                break;
            case SDL_KEYUP: dispatchKey(keyName(ev.key.keysym.sym), "up"); break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_EXPOSED || ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    ev.window.event == SDL_WINDOWEVENT_RESTORED || ev.window.event == SDL_WINDOWEVENT_SHOWN)
                    b.windowRenderer.invalid = true;
                break;
            default: break;
        }
        if (exitRequested()) return;
    }
}

std::int64_t monotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Puts what the last drawStage changed on the window.
void present() {
    Backend& b = backend();
    Renderer& r = b.windowRenderer;
    if (b.surfacePresent) {
        SDL_RenderFlush(r.sdl);
        SDL_UpdateWindowSurfaceRects(b.window, r.damage.data(), int(r.damage.size()));
    } else {
        SDL_RenderPresent(r.sdl);
    }
    b.stats.lastPresentNs = monotonicNs();
    if (b.stats.presented++ == 0) b.stats.firstPresentNs = b.stats.lastPresentNs;
}

// Keeps the loop at 60 frames a second: a vsync present has waited already; anything else
// (software drawing, or a frame with nothing to present) sleeps out the rest of the 1/60 s.
void pace(bool presentedWithVsync) {
    using Clock = std::chrono::steady_clock;
    static Clock::time_point next{};
    const Clock::time_point now = Clock::now();
    const auto frame = std::chrono::nanoseconds(std::int64_t(kFrameMs * 1e6));
    if (presentedWithVsync || next == Clock::time_point{} || now > next + 4 * frame) {
        next = now + frame;
        return;
    }
    std::this_thread::sleep_until(next);
    next += frame;
}

}  // namespace

Renderer& activeRenderer() {
    Backend& b = backend();
    if (b.windowRenderer.sdl) return b.windowRenderer;
    openHeadless();
    return b.offscreen;
}

bool saveScreenshot(const std::string& pngPath) {
    Backend& b = backend();
    Renderer& r = activeRenderer();
    if (!r.sdl) return false;
    updateOutputScale();
    drawStage(r, !r.keepsPixels);  // a GPU back buffer holds nothing once presented
    SDL_RenderFlush(r.sdl);
    SDL_Surface* shot = nullptr;
    if (b.window) {  // read the window back and bring it to the layout size
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(r.sdl, &w, &h);
        SDL_Surface* full = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (full && SDL_RenderReadPixels(r.sdl, nullptr, SDL_PIXELFORMAT_RGBA32, full->pixels, full->pitch) == 0) {
            shot = SDL_CreateRGBSurfaceWithFormat(0, int(layoutWidth()), int(layoutHeight()), 32,
                                                  SDL_PIXELFORMAT_RGBA32);
            if (shot) SDL_BlitScaled(full, nullptr, shot, nullptr);
        }
        if (full) SDL_FreeSurface(full);
    } else {
        shot = SDL_DuplicateSurface(b.surface);
    }
    if (!shot) {
        print("Screenshot \"" + pngPath + "\" failed: " + SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(shot, pngPath.c_str()) == 0;
    if (!ok) print("Screenshot \"" + pngPath + "\" could not be written: " + IMG_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

void stepVirtualFrame() {
    static_assert(kFrameMs > 16 && kFrameMs < 17);
    waitBeforeVirtualFrame();
    stepFrame(nextVirtualFrameTime());
}

}  // namespace plat::internal

namespace plat {

PresentStats presentStats() { return internal::backend().stats; }

void windowToLayout(double px, double py, int winW, int winH, double& lx, double& ly) {
    lx = winW > 0 ? px * layoutWidth() / winW : px;
    ly = winH > 0 ? py * layoutHeight() / winH : py;
}

constexpr double kFirstFrameWaitMs = 100, kFrameWaitMs = 400;

int run(const Options& opts, std::function<void()> appMain) {
    using namespace internal;
    resetAll();
    // Flags that name what cannot serve are refused before anything starts.
    std::error_code ec;
    if (!opts.assetsDir.empty() && !std::filesystem::is_directory(opts.assetsDir, ec)) {
        std::cerr << "wordnauts: the assets folder \"" << opts.assetsDir << "\" "
                  << (std::filesystem::exists(opts.assetsDir, ec) ? "is no folder" : "does not exist") << "\n";
        return 2;
    }
    ScriptRunner script;
    if (!opts.scriptFile.empty() && !script.load(opts.scriptFile)) return 2;
    setOptions(opts);
    if (!traceProblem().empty()) {
        std::cerr << "wordnauts: the trace file \"" << opts.traceFile << "\" " << traceProblem() << "\n";
        resetAll();
        return 2;
    }
    if (opts.headless ? !openHeadless() : !openWindow(opts)) {
        closeWindow();
        return 1;
    }
    guarded(appMain);
    const Uint64 startTicks = opts.headless ? 0 : SDL_GetTicks64();
    unsigned softwareFrame = 0;
    int code = 0;
    while (!exitRequested()) {
        if (!opts.scriptFile.empty()) {
            const auto state = script.poll();
            if (state == ScriptRunner::State::Failed) {
                code = 1;
                break;
            }
            if (state == ScriptRunner::State::Done) break;
        }
        if (opts.headless) {
            stepVirtualFrame();
        } else {
            pollWindowEvents();
            if (exitRequested()) break;
            stepFrame(double(SDL_GetTicks64() - startTicks));
            updateOutputScale();
            // Software drawing shows every second frame: half the cost, and 30 a second
            // still moves smoothly. The scene itself goes on at 60.
            const bool drawFrame = !backend().surfacePresent || (softwareFrame++ & 1) == 0;
            // Pictures asked for are decoded meanwhile: a frame waits for them a while, but the
            // run's first frame only for its first picture; the rest comes in as it is ready.
            if (backend().stats.presented == 0)
                uploadFirstPicture(kFirstFrameWaitMs);
            else
                uploadDecodedPictures(drawFrame ? kFrameWaitMs : 0);
            const bool drawn = drawFrame && drawStage(activeRenderer());
            if (drawn) present();
            pace(drawn && backend().vsync);
        }
        if (opts.runForMs && nowMs() >= *opts.runForMs) break;
    }
    if (exitRequested()) code = exitCode();
    resetAll();
    closeWindow();
    return code;
}

}  // namespace plat
