// The two back ends behind one loop: an SDL window with real input and time, or headless
// with a virtual clock and an offscreen software surface.
#include <SDL.h>
#include <SDL_image.h>

#include <cctype>
#include <cstdio>

#include "core.h"
#include "script.h"

namespace plat::internal {

namespace {

struct Backend {
    SDL_Window* window = nullptr;
    Renderer windowRenderer;
    SDL_Surface* surface = nullptr;  // headless target, kept for the whole process
    Renderer offscreen;
    bool videoInit = false;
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
    return true;
}

bool openWindow(const Options& o) {
    Backend& b = backend();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "wordnauts: cannot start video: %s (try --headless)\n", SDL_GetError());
        return false;
    }
    b.videoInit = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    b.window = SDL_CreateWindow("Wordnauts", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.windowW, o.windowH, flags);
    if (!b.window) {
        std::fprintf(stderr, "wordnauts: cannot open a window: %s (try --headless)\n", SDL_GetError());
        return false;
    }
    Renderer& r = b.windowRenderer;
    r.sdl = SDL_CreateRenderer(b.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r.sdl) r.sdl = SDL_CreateRenderer(b.window, -1, SDL_RENDERER_SOFTWARE);
    if (!r.sdl) {
        std::fprintf(stderr, "wordnauts: cannot create a renderer: %s\n", SDL_GetError());
        return false;
    }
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
            default: break;
        }
        if (exitRequested()) return;
    }
}

}  // namespace

// Without vsync (a software renderer) the loop sleeps out the rest of the 1/60 s itself.
static void paceWithoutVsync() {
    static Uint64 last = SDL_GetTicks64();
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(activeRenderer().sdl, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC)) return;
    const Uint64 now = SDL_GetTicks64();
    const Uint64 spent = now - last;
    if (spent < Uint64(kFrameMs)) SDL_Delay(Uint32(Uint64(kFrameMs) - spent));
    last = SDL_GetTicks64();
}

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
    drawStage(r);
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
    waitForNetwork();
    stepFrame(nextVirtualFrameTime());
}

}  // namespace plat::internal

namespace plat {

void windowToLayout(double px, double py, int winW, int winH, double& lx, double& ly) {
    lx = winW > 0 ? px * layoutWidth() / winW : px;
    ly = winH > 0 ? py * layoutHeight() / winH : py;
}

int run(const Options& opts, std::function<void()> appMain) {
    using namespace internal;
    resetAll();
    setOptions(opts);
    ScriptRunner script;
    if (!opts.scriptFile.empty() && !script.load(opts.scriptFile)) return 2;
    if (opts.headless ? !openHeadless() : !openWindow(opts)) {
        closeWindow();
        return 1;
    }
    guarded(appMain);
    const Uint64 startTicks = opts.headless ? 0 : SDL_GetTicks64();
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
            drawStage(activeRenderer());
            SDL_RenderPresent(activeRenderer().sdl);
            paceWithoutVsync();
        }
        if (opts.runForMs && nowMs() >= *opts.runForMs) break;
    }
    if (exitRequested()) code = exitCode();
    resetAll();
    closeWindow();
    return code;
}

}  // namespace plat
