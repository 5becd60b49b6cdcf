// Drawing over SDL2's renderer: affine pictures, shapes and text, the texture cache and the
// stage walk.
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <png.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>

#include "core.h"
#include "picture_file.h"
#include "soft_blit.h"
#include "platform/app.h"
#include "platform/files.h"

namespace plat::internal {

// ---- Affine ----

Affine Affine::rotateDegrees(double deg) {
    const double r = deg * M_PI / 180.0, c = std::cos(r), s = std::sin(r);
    return {c, s, -s, c, 0, 0};  // y down: positive angles turn clockwise on screen
}

// The product applies o first and then this transform: in parent * child, a child's point goes
// through the child before the parent. The tree walk and the chained scale and translate calls
// below rely on that order.
Affine Affine::operator*(const Affine& o) const {
    return {a * o.a + c * o.b,  b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d,  a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

// The input point is passed by value, so ox and oy may be the same variables as x and y.
void Affine::apply(double x, double y, double& ox, double& oy) const {
    ox = a * x + c * y + tx;
    oy = b * x + d * y + ty;
}

Affine Affine::inverse() const {
    const double det = a * d - b * c;
    // A transform that squashes everything onto a line or a point has no inverse. The identity is
    // returned in its place, so callers get finite numbers and no division by zero.
    if (std::fabs(det) < 1e-12) return {1, 0, 0, 1, 0, 0};
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// ---- textures ----

namespace {

// The caches live for the whole process (never destroyed at exit, when SDL may be gone).
std::set<int>& liveRenderers() {
    static auto& live = *new std::set<int>;
    return live;
}

// Key of one rendered string. The size is the rounded point size, and colour is left out because
// drawText renders in white and tints when it draws. The defaulted comparison gives std::map its
// ordering.
struct TextKey {
    std::string text;
    int font, size;
    auto operator<=>(const TextKey&) const = default;
};

std::map<TextKey, TextureRef>& textTextures() {
    static auto& t = *new std::map<TextKey, TextureRef>;
    return t;
}

struct CachedPicture {
    TextureRef texture;
    double lastUse = 0;  // engine time of the last lookup
};

struct TextureCache {
    std::map<std::string, CachedPicture> pictures;
    std::set<std::string> missing;  // reported once, looked up again after a reset
    std::map<std::string, Rect> opaque;  // masks' opaque boxes
};

TextureCache& cache() {
    static auto& c = *new TextureCache;
    return c;
}

// Ids start at 1, which leaves 0 to mean "no texture" in stateOf. Each upload takes a new id, so a
// command's state changes with its pixels even if a new Texture lands at an old address.
std::uint64_t nextTextureId() {
    static std::uint64_t next = 0;
    return ++next;
}

// Frames drawn before this count was last raised are not what the output shows any more.
std::uint64_t& invalidations() {
    static std::uint64_t n = 1;
    return n;
}

// Decoded into a 32-bit format with alpha in the fourth byte (RGBA32 or ARGB8888).
SDL_Surface* decodeRgba(const std::string& path, Uint32 format = SDL_PIXELFORMAT_RGBA32) {
    std::string why;
    SDL_Surface* raw = decodePictureFile(path, why);
    if (!raw) {
        print("Picture \"" + path + "\" could not be read: " + why);
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, format, 0);
    SDL_FreeSurface(raw);
    return rgba;
}

PixelFacts factsOf(const SDL_Surface* s) {
    return pixelFactsOf(PixelView{s->pixels, s->w, s->h, s->pitch, s->format->format});
}

// A decoded picture as drawing will keep it: its pixels in format (a surface, or only those
// of its visible runs), with what drawing needs to know of them.
struct Prepared {
    SDL_Surface* pixels = nullptr;  // its memory only: the bytes are in format
    std::vector<std::uint32_t> packed;
    Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
    int w = 0, h = 0;
    PixelFacts facts;
    bool ok() const { return pixels || !packed.empty(); }
    void release() {
        if (pixels) SDL_FreeSurface(pixels);
        pixels = nullptr;
        packed = {};
    }
};

// The two orders of a 32-bit pixel with alpha that swap red and blue between them.
bool redBlueSwapped(Uint32 a, Uint32 b) {
    return (a == SDL_PIXELFORMAT_ARGB8888 && b == SDL_PIXELFORMAT_ABGR8888) ||
           (a == SDL_PIXELFORMAT_ABGR8888 && b == SDL_PIXELFORMAT_ARGB8888);
}

// A large picture held packed when most of it is transparent: a software output blends only
// its visible runs anyway.
bool worthPacking(const PixelFacts& f, int w, int h) {
    constexpr std::size_t kLeastBytes = 256 * 1024;
    const std::size_t all = std::size_t(w) * std::size_t(h);
    if (f.opaque || f.runs.runs.empty() || all * 4 < kLeastBytes) return false;
    std::size_t kept = 0;
    for (const PixelRuns::Run& run : f.runs.runs) kept += std::size_t(run.x1 - run.x0);
    return kept * 4 <= all * 3;
}

// A large 8-bit RGBA picture that a software output will read in place is read a row at a
// time straight into its packed form: its full pixels, often tens of MB, are never held.
// False (and nothing kept) when the file is of another kind, small, or not worth packing: the
// whole picture is then decoded as any other.
bool streamPacked(const std::string& path, Uint32 format, Prepared& out) {
    constexpr std::size_t kLeastBytes = 4 * 1024 * 1024;
    constexpr png_uint_32 kMostSide = 16384;
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_ABGR8888) return false;
    // The same header check as every decode: a refused file goes to the one decoder, which says so.
    if (!pictureFileRefusal(path).empty()) return false;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    png_byte sig[8];
    if (std::fread(sig, 1, 8, f) != 8 || png_sig_cmp(sig, 0, 8) != 0) {
        std::fclose(f);
        return false;
    }
    png_structp png = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, nullptr, [](png_structp p, png_const_charp) { png_longjmp(p, 1); },
        [](png_structp, png_const_charp) {});
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        std::fclose(f);
        return false;
    }
    // Held outside the jump's reach: a damaged file ends here, and the caller reads it again.
    auto* row = new std::vector<std::uint32_t>;
    auto* facts = new std::unique_ptr<RowFacts>;
    bool done = false;
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, f);
        png_set_sig_bytes(png, 8);
        png_read_info(png, info);
        const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
        const bool plain = png_get_color_type(png, info) == PNG_COLOR_TYPE_RGBA && png_get_bit_depth(png, info) == 8 &&
                           png_get_interlace_type(png, info) == PNG_INTERLACE_NONE;
        if (plain && w > 0 && h > 0 && w <= kMostSide && h <= kMostSide && std::size_t(w) * h * 4 >= kLeastBytes) {
            if (format == SDL_PIXELFORMAT_ARGB8888) png_set_bgr(png);  // B, G, R, A in memory
            png_read_update_info(png, info);
            row->resize(w);
            *facts = std::make_unique<RowFacts>(int(w), int(h), true);
            const std::size_t most = std::size_t(w) * h * 3 / 4;
            bool worth = true;
            for (png_uint_32 y = 0; y < h && worth; ++y) {
                png_read_row(png, reinterpret_cast<png_bytep>(row->data()), nullptr);
                worth = (*facts)->add(row->data()) && (*facts)->packed().size() <= most;
            }
            if (worth) {
                out.packed = std::move((*facts)->packed());
                out.facts = (*facts)->finish();
                out.format = format;
                out.w = int(w);
                out.h = int(h);
                done = !out.facts.runs.runs.empty() && !out.packed.empty();
                if (!done) out = Prepared{};
            }
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    delete row;
    delete facts;
    return done;
}

// raw's pixels into format. own: drawing will read them in place (a software output), so the
// two orders of red and blue trade places in raw's own memory, with no second copy of a large
// picture, and a mostly transparent picture keeps only its visible runs. Takes raw.
Prepared prepare(SDL_Surface* raw, Uint32 format, bool own) {
    Prepared p;
    if (!raw) return p;
    SDL_Surface* s = raw;
    if (own && redBlueSwapped(raw->format->format, format) && !SDL_MUSTLOCK(raw)) {
        for (int y = 0; y < raw->h; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(raw->pixels) + y * raw->pitch);
            for (int x = 0; x < raw->w; ++x) row[x] = (row[x] & 0xFF00FF00u) | ((row[x] >> 16) & 0xFFu) | ((row[x] & 0xFFu) << 16);
        }
    } else if (raw->format->format != format) {
        s = SDL_ConvertSurfaceFormat(raw, format, 0);
        SDL_FreeSurface(raw);
        if (!s) return p;
    }
    p.format = format;
    p.w = s->w;
    p.h = s->h;
    const PixelView v{s->pixels, s->w, s->h, s->pitch, format};
    p.facts = pixelFactsOf(v);
    if (own && worthPacking(p.facts, s->w, s->h)) p.packed = packRuns(v, p.facts.runs);
    if (p.packed.empty()) {
        p.pixels = s;
    } else {
        SDL_FreeSurface(s);
    }
    return p;
}

// The decoded pixels become the picture's one copy: its own on a software output, else SDL's
// texture (and the decoded ones are freed).
void upload(const Renderer& r, Texture& t, Prepared&& p) {
    t.w = p.w;
    t.h = p.h;
    t.bytes = std::size_t(p.w) * std::size_t(p.h) * 4;
    t.generation = r.serial;
    t.id = nextTextureId();
    t.opaque = p.facts.opaque;
    // Opaque pixels in ARGB8888 are the same bytes as in RGB888: no conversion needed.
    const bool sameBytes = p.format == SDL_PIXELFORMAT_ARGB8888 && r.opaqueFormat == SDL_PIXELFORMAT_RGB888;
    const Uint32 format = p.facts.opaque && sameBytes ? r.opaqueFormat : p.format;
    if (r.softwareDrawing() && softBlitFormat(format)) {
        t.format = format;
        t.readable = true;
        t.contentRadius = p.facts.contentRadius;
        t.runs = std::move(p.facts.runs);
        t.pixels = p.pixels;
        t.packed = std::move(p.packed);
        if (t.pixels) t.bytes = std::size_t(t.pixels->h) * std::size_t(t.pixels->pitch);
        else t.bytes = t.packed.size() * 4;
        p.pixels = nullptr;
        return;
    }
    if (r.sdl && p.pixels) t.tex = r.makeTexture(p.pixels, format, t, std::move(p.facts));
    p.release();
}

TextureRef loadTexture(const Renderer& r, const std::string& path) {
    Prepared p;
    if (!r.softwareDrawing() || !streamPacked(path, r.pictureFormat, p)) {
        std::string why;
        SDL_Surface* raw = decodePictureFile(path, why);
        if (!raw) {
            print("Picture \"" + path + "\" could not be read: " + why);
            return nullptr;
        }
        p = prepare(raw, r.pictureFormat, r.softwareDrawing());
    }
    if (!p.ok()) return nullptr;
    auto t = std::make_shared<Texture>();
    t->path = path;
    upload(r, *t, std::move(p));
    return t;
}

// ---- decoding on worker threads ----
// In a window, pictures are decoded by a few worker threads while the main thread goes on;
// the decoded pixels come back to the main thread, which alone talks to the renderer, and
// become the texture of the picture's (until then empty) Texture.

struct Decoded {
    std::weak_ptr<Texture> texture;
    std::string name;
    Prepared picture;  // made here, off the main thread; not ok: the file could not be read
};

struct DecodePool {
    std::mutex lock;
    std::condition_variable work, done;
    struct Job {
        std::weak_ptr<Texture> texture;
        std::string name, path;
        Uint32 format = SDL_PIXELFORMAT_RGBA32;
        bool own = false;  // read in place by a software output
    };
    std::deque<Job> jobs;
    std::deque<Decoded> finished;
    int pending = 0;  // asked for and not yet uploaded
    int threads = 0;
    std::weak_ptr<Texture> first;  // the first picture ever asked for (the first screen's bottom one)
    bool firstDone = false;
};

DecodePool& pool() {
    static auto& p = *new DecodePool;  // its threads live for the whole process
    return p;
}

void decodeWorker() {
    DecodePool& p = pool();
    for (;;) {
        DecodePool::Job job;
        {
            std::unique_lock<std::mutex> l(p.lock);
            p.work.wait(l, [&] { return !p.jobs.empty(); });
            job = std::move(p.jobs.front());
            p.jobs.pop_front();
        }
        Decoded d;
        d.texture = job.texture;  // never locked here: a texture is let go on the main thread only
        d.name = job.name;
        if (!job.own || !streamPacked(job.path, job.format, d.picture)) {
            std::string why;
            SDL_Surface* raw = decodePictureFile(job.path, why);
            d.picture = prepare(raw, job.format, job.own);
        }
        {
            std::lock_guard<std::mutex> l(p.lock);
            p.finished.push_back(std::move(d));
        }
        p.done.notify_all();
    }
}

void queueDecode(const TextureRef& t, const std::string& name, Uint32 format, bool own) {
    DecodePool& p = pool();
    {
        std::lock_guard<std::mutex> l(p.lock);
        if (p.threads == 0) {
            // SDL finds out what the processor can do the first time it is asked, and not safely
            // from two threads at once: a worker's pixel conversion racing the main thread's
            // start of audio could leave SDL with no audio converter at all, and every sound of
            // the run "Unrecognized audio format". Asked here, before any worker exists.
            SDL_HasSSE2();
            const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
            p.threads = int(std::min(4u, cores - 1));
            for (int i = 0; i < p.threads; ++i) std::thread(decodeWorker).detach();
        }
        p.jobs.push_back({t, name, t->path, format, own});
        if (p.threads > 0 && !p.firstDone && p.first.expired()) p.first = t;
        ++p.pending;
    }
    p.work.notify_one();
}


constexpr std::string_view kCachesPrefix = "caches:";

bool inCaches(const std::string& name) { return name.starts_with(kCachesPrefix); }

// Where a picture is read from; empty when there is no such file.
std::string picturePath(const std::string& name) {
    if (!inCaches(name)) return assetPath(name);
    const std::string file = name.substr(kCachesPrefix.size());
    // An empty path for an unacceptable name or an absent file sends Renderer::picture to
    // reportMissing before anything is decoded.
    if (!isPlainFileName(file) || !fileExists(file, Dir::Caches)) return {};
    return filePath(file, Dir::Caches);
}

void reportMissing(const std::string& name) {
    // insert tells whether the name is new. A name already in the set has been reported, so a
    // picture looked up in every frame prints one line and not one per frame.
    if (!cache().missing.insert(name).second) return;
    const std::string dir = inCaches(name) ? dirPath(Dir::Caches) : assetPath("");
    print("Missing picture \"" + name + "\" (looked in " + (dir.empty() ? std::string("?") : dir) + ")");
}

}  // namespace

Texture::~Texture() {
    if (pixels) SDL_FreeSurface(pixels);
    if (!liveRenderers().count(generation)) return;
    if (tex) SDL_DestroyTexture(tex);
}

// Asked for anew at each use and not stored, because SDL replaces a window's surface when the
// window is resized.
SDL_Surface* Renderer::softwareOutput() const {
    return softwareWindow ? SDL_GetWindowSurface(softwareWindow) : softwareSurface;
}

// Builds the SDL texture and records in t how it can be read. The surface stays the caller's to
// free. The streaming path copies the bytes unconverted, so format must have the same byte layout
// as s; upload keeps to this when it picks the opaque format.
SDL_Texture* Renderer::makeTexture(SDL_Surface* s, Uint32 format, Texture& t, PixelFacts facts) const {
    SDL_Texture* tex = nullptr;
    if (softwareDrawing() && softBlitFormat(format)) {
        // Streaming: in software its pixels are the texture's own surface, read in place.
        tex = SDL_CreateTexture(sdl, format, SDL_TEXTUREACCESS_STREAMING, s->w, s->h);
        // A texture whose pixels could not be filled is dropped, and the general path below makes
        // another from the same surface.
        if (tex && SDL_UpdateTexture(tex, nullptr, s->pixels, s->pitch) != 0) {
            SDL_DestroyTexture(tex);
            tex = nullptr;
        }
        // readable is what lets drawPicture choose the direct blit. The radius and the runs
        // describe the pixels for that blit, so they are stored only along with it.
        t.readable = tex != nullptr;
        if (t.readable) {
            t.contentRadius = facts.contentRadius;
            t.runs = std::move(facts.runs);
        }
    }
    if (!tex) {
        tex = SDL_CreateTextureFromSurface(sdl, s);
        t.readable = false;
    }
    if (tex) {
        // SDL_CreateTextureFromSurface may choose a format other than the surface's, so the real
        // one is read back.
        SDL_QueryTexture(tex, &t.format, nullptr, nullptr, nullptr);
        // Blending is the resting state of every texture made here. execute changes it for a draw
        // and puts it back.
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    }
    return tex;
}

bool Texture::view(PixelView& out) const {
    if (pixels) {
        out = PixelView{pixels->pixels, w, h, pixels->pitch, format, &runs};
        return true;
    }
    if (packed.empty()) return false;
    out = PixelView{const_cast<std::uint32_t*>(packed.data()), w, h, 0, format, &runs, true};
    return true;
}

namespace {

// A packed picture in full, for the draws that only full pixels can serve (scaled, turned).
void unpack(Texture& t) {
    if (t.packed.empty()) return;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, t.w, t.h, 32, t.format);  // zeroed: transparent
    if (!s) return;
    unpackRuns(t.packed.data(), t.runs, PixelView{s->pixels, t.w, t.h, s->pitch, t.format});
    t.pixels = s;
    t.packed = {};
    t.bytes = std::size_t(s->h) * std::size_t(s->pitch);
}

}  // namespace

SDL_Texture* Renderer::sdlTexture(Texture& t) const {
    if (t.tex || !sdl) return t.tex;
    PixelView v;
    if (!t.view(v)) return nullptr;
    SDL_Texture* tex = SDL_CreateTexture(sdl, t.format, SDL_TEXTUREACCESS_STATIC, t.w, t.h);
    if (!tex) return nullptr;
    if (v.packed) {
        std::vector<std::uint32_t> full(std::size_t(t.w) * std::size_t(t.h), 0);
        unpackRuns(t.packed.data(), t.runs, PixelView{full.data(), t.w, t.h, t.w * 4, t.format});
        SDL_UpdateTexture(tex, nullptr, full.data(), t.w * 4);
    } else {
        SDL_UpdateTexture(tex, nullptr, v.pixels, v.pitch);
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    t.tex = tex;
    return tex;
}

// One bit a pixel, set where the picture has any opacity at all. It is built on the first request
// by decoding the file again, since upload frees the pixels, and this works even while the picture
// itself is still being decoded. The Texture owns the map, so the pointer is good only as long as
// the Texture and its map live.
const AlphaMap* alphaMap(const TextureRef& t) {
    if (!t) return nullptr;
    // Rendered text has no path and so no map to build.
    if (t->alpha || t->path.empty()) return t->alpha.get();
    SDL_Surface* s = decodeRgba(t->path);
    if (!s) return nullptr;
    auto map = std::make_shared<AlphaMap>();
    map->w = s->w;
    map->h = s->h;
    // Rounded up to whole bytes: a 10 x 3 picture has 30 bits and needs (30 + 7) / 8 = 4 bytes.
    map->bits.assign((std::size_t(s->w) * std::size_t(s->h) + 7) / 8, 0);
    for (int y = 0; y < s->h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x)
            if (row[x * 4 + 3] > 0) {
                // Bits run on from row to row without padding. In a picture 10 wide, pixel (2, 1)
                // has index 12, which is bit 4 of byte 1.
                const std::size_t i = std::size_t(y) * std::size_t(s->w) + std::size_t(x);
                map->bits[i >> 3] = Uint8(map->bits[i >> 3] | (1u << (i & 7)));
            }
    }
    SDL_FreeSurface(s);
    t->alpha = std::move(map);
    return t->alpha.get();
}

void invalidateFrames() { ++invalidations(); }

// Serials count up and are not reused, so textures of a destroyed renderer cannot be taken for
// those of a later one.
void rendererCreated(Renderer& r) {
    static int next = 0;
    r.serial = ++next;
    liveRenderers().insert(r.serial);
}

// From this call on, textures of this renderer that are let go no longer call SDL.
void rendererDestroyed(const Renderer& r) { liveRenderers().erase(r.serial); }

TextureRef Renderer::picture(const std::string& name) {
    auto& c = cache();
    if (auto it = c.pictures.find(name); it != c.pictures.end()) {
        it->second.lastUse = nowMs();
        return it->second.texture;
    }
    if (c.missing.count(name)) return nullptr;
    const std::string path = picturePath(name);
    if (path.empty()) {
        reportMissing(name);
        return nullptr;
    }
    // Measured before anything is decoded: a huge picture never reaches a decoder.
    if (const std::string why = pictureFileRefusal(path); !why.empty()) {
        print("Picture \"" + name + "\" refused (" + why + "); shown as missing");
        c.missing.insert(name);
        return nullptr;
    }
    if (asyncDecode && !isHeadless()) {  // an empty texture now, its pixels when decoded
        auto t = std::make_shared<Texture>();
        t->path = path;
        t->decoding = true;
        c.pictures[name] = {t, nowMs()};
        queueDecode(t, name, pictureFormat, softwareDrawing());
        return t;
    }
    TextureRef t = loadTexture(*this, path);
    if (!t) {
        c.missing.insert(name);
        return nullptr;
    }
    c.pictures[name] = {t, nowMs()};
    return t;
}

// Waits up to waitMs for the first requested picture, uploading whatever else finishes on the way.
// The result is that of uploadDecodedPictures: true when nothing is pending, which is not the same
// as the first picture being ready.
bool uploadFirstPicture(double waitMs) {
    DecodePool& p = pool();
    // Converted through microseconds to keep fractions of a millisecond: 1.5 ms becomes 1500.
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(std::int64_t(waitMs * 1000));
    for (;;) {
        TextureRef t = p.first.lock();
        // The workers do not touch first, so it is read without the lock. The loop also ends when
        // the picture has been released or its decoding flag has been cleared, which happens on
        // failure too.
        if (!t || !t->decoding || std::chrono::steady_clock::now() >= until) break;
        {
            std::unique_lock<std::mutex> l(p.lock);
            p.done.wait_until(l, until, [&] { return !p.finished.empty(); });
        }
        uploadDecodedPictures(0);
    }
    // From now on queueDecode no longer names a first picture.
    p.firstDone = true;
    return uploadDecodedPictures(0);
}

bool uploadDecodedPictures(double waitMs) {
    DecodePool& p = pool();
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(std::int64_t(waitMs * 1000));
    for (;;) {
        std::deque<Decoded> ready;
        {
            std::unique_lock<std::mutex> l(p.lock);
            if (p.finished.empty() && p.pending > 0 && waitMs > 0) p.done.wait_until(l, until);
            ready.swap(p.finished);
            p.pending -= int(ready.size());
        }
        Renderer& r = activeRenderer();
        for (Decoded& d : ready) {
            TextureRef t = d.texture.lock();
            if (t) t->decoding = false;
            auto& pics = cache().pictures;
            auto it = pics.find(d.name);
            const bool current = t && it != pics.end() && it->second.texture == t;
            if (!d.picture.ok()) {
                if (current) {
                    print("Picture \"" + t->path + "\" could not be read");
                    pics.erase(it);
                    cache().missing.insert(d.name);
                }
                continue;
            }
            if (!t || t->ready()) {
                d.picture.release();
                continue;
            }
            upload(r, *t, std::move(d.picture));
        }
        std::lock_guard<std::mutex> l(p.lock);
        if (p.pending == 0 || waitMs <= 0 || std::chrono::steady_clock::now() >= until) return p.pending == 0;
    }
}

// Adds a reference to the object's own list. That lifts the use count above the cache's single
// one, so releaseUnusedPictures spares the picture for as long as the object holds it.
void holdPicture(DisplayObject& obj, const std::string& picture) {
    if (picture.empty()) return;
    if (TextureRef t = activeRenderer().picture(picture)) SceneAccess::held(obj).push_back(t);
}

// Drops pictures that only the cache refers to and that have not been looked up for idleMs. This
// may include one still being decoded: its result then finds an expired pointer and is freed.
void releaseUnusedPictures(double idleMs) {
    const double now = nowMs();
    auto& pics = cache().pictures;
    for (auto it = pics.begin(); it != pics.end();) {
        if (it->second.texture.use_count() == 1 && now - it->second.lastUse >= idleMs)
            it = pics.erase(it);
        else
            ++it;
    }
}

// Empties the caches, including the failed names, so files are looked for again. Textures held
// elsewhere live on until their holders let go. The next drawStage is forced to draw the whole
// output.
void resetTextures() {
    invalidateFrames();
    cache().pictures.clear();
    cache().missing.clear();
    cache().opaque.clear();
    textTextures().clear();
}

// ---- fonts and text ----

namespace {

const char* fontFile(Font f) {
    return f == Font::Bold ? "/usr/share/fonts/truetype/andika/Andika-Bold.ttf"
                           : "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";
}

// Returns the font at a point size, opened once and kept. SDL_ttf is started on first need; if
// that fails nothing is stored, so a later call tries again.
TTF_Font* fontAt(Font f, int size) {
    static auto& fonts = *new std::map<std::pair<int, int>, TTF_Font*>;  // open for the whole run
    static bool warned = false;
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    auto key = std::make_pair(int(f), size);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontFile(f), size);
    if (!font && !warned) {
        warned = true;
        print(std::string("Font \"") + fontFile(f) + "\" could not be opened (install fonts-sil-andika): " +
              TTF_GetError());
    }
    // A null font is stored too, so a missing file is not opened again for each string.
    fonts[key] = font;
    return font;
}

int pointSize(double size) { return std::max(1, int(std::lround(size))); }

}  // namespace

void measureText(const std::string& text, Font font, double size, double& w, double& h) {
    TTF_Font* f = fontAt(font, pointSize(size));
    if (!f) {  // no font: a rough estimate keeps layouts usable
        // "Hello" at size 20 is estimated as 50 x 24. The count is in bytes, so letters that take
        // several bytes in UTF-8 widen the estimate.
        w = 0.5 * size * double(text.size());
        h = 1.2 * size;
        return;
    }
    int iw = 0, ih = 0;
    // An empty text has no width but keeps the height of a line.
    if (text.empty()) {
        ih = TTF_FontHeight(f);
    } else {
        TTF_SizeUTF8(f, text.c_str(), &iw, &ih);
    }
    w = iw;
    h = ih;
}

// ---- drawing ----

namespace {

// Channels are limited to 0..1 and rounded to the nearest byte: 0.5 becomes 128. The object's
// alpha multiplies the colour's own.
SDL_Color vertexColor(Color c, double alpha) {
    auto ch = [](double v) { return Uint8(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a * alpha)};
}

// A layout point taken through m to output pixels.
SDL_Vertex vertexAt(const Affine& m, double x, double y, double scaleX, double scaleY, SDL_Color col,
                    SDL_FPoint tex) {
    double ox, oy;
    m.apply(x, y, ox, oy);
    return {{float(ox * scaleX), float(oy * scaleY)}, col, tex};
}

// The two triangles of a quad whose corners go round in order.
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

struct Hasher {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    void u(std::uint64_t v) {
        h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 33;
    }
    void d(double v) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        u(bits);
    }
    void f(float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        u(bits);
    }
    void rect(const SDL_Rect& r) {
        // The cast to 32 bits without sign comes first, so a negative coordinate cannot spread
        // into the other half of the word.
        u(std::uint64_t(std::uint32_t(r.x)) << 32 | std::uint32_t(r.y));
        u(std::uint64_t(std::uint32_t(r.w)) << 32 | std::uint32_t(r.h));
    }
    void color(SDL_Color c) { u(std::uint64_t(c.r) << 24 | std::uint64_t(c.g) << 16 | std::uint64_t(c.b) << 8 | c.a); }
};

// Names a command by who draws it and by its place among that owner's calls. The name stays the
// same from frame to frame while the owner draws in the same order, which lets changedRects pair
// old and new commands.
std::uint64_t keyOf(std::uint64_t owner, int seq) {
    Hasher k;
    k.u(owner);
    k.u(std::uint64_t(seq));
    return k.h;
}

// Pixels of the output a box of points may touch, with a margin for SDL's rounding.
SDL_Rect pixelBox(double x0, double y0, double x1, double y1, int margin) {
    const double lo = -1e6, hi = 1e6;  // far off screen, but still an int
    // Outward rounding, then the margin: a span from 10.2 to 20.7 with margin 2 becomes 8 to 23.
    const int ix0 = int(std::floor(std::clamp(x0, lo, hi))) - margin, iy0 = int(std::floor(std::clamp(y0, lo, hi))) - margin;
    const int ix1 = int(std::ceil(std::clamp(x1, lo, hi))) + margin, iy1 = int(std::ceil(std::clamp(y1, lo, hi))) + margin;
    return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}

SDL_Rect vertexBox(const SDL_Vertex* v, std::size_t n) {
    double x0 = 1e18, y0 = 1e18, x1 = -1e18, y1 = -1e18;
    for (std::size_t i = 0; i < n; ++i) {
        x0 = std::min(x0, double(v[i].position.x)), x1 = std::max(x1, double(v[i].position.x));
        y0 = std::min(y0, double(v[i].position.y)), y1 = std::max(y1, double(v[i].position.y));
    }
    return pixelBox(x0, y0, x1, y1, 2);
}

// Hashes what decides the pixels of a plain command. A new DrawCommand field that affects drawing
// must be added here, or a change in it would go unnoticed and leave old pixels on the output.
// Masked commands bring a state of their own from recordMasked.
std::uint64_t stateOf(const DrawCommand& c, const DisplayList& list) {
    Hasher h;
    h.u(std::uint64_t(c.op));
    h.u(c.texture ? c.texture->id : 0);
    h.rect(c.src);
    h.f(c.dst.x), h.f(c.dst.y), h.f(c.dst.w), h.f(c.dst.h);
    h.d(c.angle);
    h.u(std::uint64_t(c.flip));
    h.color(c.mod);
    h.u(std::uint64_t(c.blend));
    if (c.op == DrawCommand::Op::Warp)
        for (double v : c.m) h.d(v);
    // The vertices and indices go in by value and not by their offsets in the list, which shift
    // whenever an earlier command records more or fewer of them.
    for (std::size_t i = 0; i < c.vertexCount; ++i) {
        const SDL_Vertex& v = list.vertices[c.firstVertex + i];
        h.f(v.position.x), h.f(v.position.y), h.f(v.tex_coord.x), h.f(v.tex_coord.y);
        h.color(v.color);
    }
    for (std::size_t i = 0; i < c.indexCount; ++i) h.u(std::uint64_t(list.indices[c.firstIndex + i]));
    h.rect(c.bounds);
    return h.h;
}

}  // namespace

void Renderer::submit(DrawCommand& c, const SDL_Vertex* v, std::size_t nv, const int* idx, std::size_t ni,
                      bool stateSet) {
    if (!recording) {
        if (c.op == DrawCommand::Op::Geometry) {
            SDL_RenderGeometry(sdl, c.texture ? sdlTexture(*c.texture) : nullptr, v, int(nv), idx, int(ni));
            return;
        }
        DisplayList none;
        execute(c, none);
        return;
    }
    DisplayList& list = *recording;
    if (c.op == DrawCommand::Op::Geometry) {
        c.firstVertex = list.vertices.size();
        c.vertexCount = nv;
        c.firstIndex = list.indices.size();
        c.indexCount = ni;
        list.vertices.insert(list.vertices.end(), v, v + nv);
        list.indices.insert(list.indices.end(), idx, idx + ni);
        c.bounds = vertexBox(v, nv);
        c.clipExact = !c.texture;  // SDL's software triangles sample a texture by the clip
    }
    c.key = keyOf(recordKey, recordSeq++);
    if (!stateSet) c.state = stateOf(c, list);
    list.commands.push_back(std::move(c));
}

void Renderer::drawPicture(const TextureRef& t, const SDL_Rect& src, const Affine& m, double alpha, Color tint) {
    if (!t || !t->ready() || alpha <= 0) return;
    if (!regionInside(src, t->w, t->h)) return;  // nothing outside the picture is ever read
    DrawCommand c;
    c.texture = t;
    c.src = src;
    c.mod = vertexColor(tint, alpha);
    c.blend = t->opaque && c.mod.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    // Without skew the plain copy is much cheaper than triangles, above all in software. The
    // test is on the output transform: a stretched window can skew a turned picture.
    const Affine out = Affine::scale(scaleX, scaleY) * m;
    const double det = out.a * out.d - out.b * out.c;
    if (std::fabs(out.a * out.c + out.b * out.d) < 1e-9 * (1 + std::fabs(det)) && std::fabs(det) > 1e-12) {
        double w = std::hypot(out.a, out.b), h = std::hypot(out.c, out.d);
        // A size within half a pixel of the picture's own is drawn at its own: scaling it
        // would only blur it, at a cost.
        if (std::lround(w) == src.w) w = src.w;
        if (std::lround(h) == src.h) h = src.h;
        double cx, cy;
        out.apply(0.5, 0.5, cx, cy);
        c.dst = SDL_FRect{float(cx - w / 2), float(cy - h / 2), float(w), float(h)};
        const bool flip = det < 0;  // a mirrored picture: flipped, then turned
        const double angle = std::atan2(flip ? -out.b : out.b, flip ? -out.a : out.a) * 180.0 / M_PI;
        if (t->readable && softwareDrawing()) {
            // A software output: drawn straight onto its pixels.
            c.op = DrawCommand::Op::Warp;
            c.angle = angle;
            c.flip = flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
            // The unit square to output pixels, with the size snapped as above.
            const Affine unit = out * Affine::translate(0.5, 0.5) *
                                Affine::scale(w / std::hypot(out.a, out.b), h / std::hypot(out.c, out.d)) *
                                Affine::translate(-0.5, -0.5);
            const double mm[6] = {unit.a, unit.b, unit.c, unit.d, unit.tx, unit.ty};
            std::copy(mm, mm + 6, c.m);
            double x0 = 1e18, y0 = 1e18, x1 = -1e18, y1 = -1e18;
            for (int k = 0; k < 4; ++k) {
                double ox, oy;
                unit.apply(k & 1, k >> 1, ox, oy);
                x0 = std::min(x0, ox), x1 = std::max(x1, ox), y0 = std::min(y0, oy), y1 = std::max(y1, oy);
            }
            if (t->contentRadius >= 0 && src.x == 0 && src.y == 0 && src.w == t->w && src.h == t->h) {
                // A turned wheel covers only its circle, whatever its angle.
                double cx0, cy0;
                unit.apply(0.5, 0.5, cx0, cy0);
                const double perTexel =
                    std::max(std::hypot(unit.a, unit.b) / src.w, std::hypot(unit.c, unit.d) / src.h);
                const double r = t->contentRadius * perTexel + 1;
                x0 = std::max(x0, cx0 - r), x1 = std::min(x1, cx0 + r);
                y0 = std::max(y0, cy0 - r), y1 = std::min(y1, cy0 + r);
            }
            c.bounds = pixelBox(x0, y0, x1, y1, 2);
        } else if (std::fabs(angle) < 1e-9 && !flip) {
            c.op = DrawCommand::Op::Copy;
            c.bounds = pixelBox(c.dst.x, c.dst.y, double(c.dst.x) + c.dst.w, double(c.dst.y) + c.dst.h, 1);
            c.clipExact = int(c.dst.w) == src.w && int(c.dst.h) == src.h;
        } else {
            c.op = DrawCommand::Op::CopyEx;
            c.angle = angle;
            c.flip = flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
            // The turned box, with room for the rounding of SDL's turned copy.
            const double r = std::hypot(w, h) / 2;
            const double th = angle * M_PI / 180.0;
            const double ex = std::fabs(w / 2 * std::cos(th)) + std::fabs(h / 2 * std::sin(th));
            const double ey = std::fabs(w / 2 * std::sin(th)) + std::fabs(h / 2 * std::cos(th));
            c.bounds = pixelBox(cx - std::min(ex, r), cy - std::min(ey, r), cx + std::min(ex, r), cy + std::min(ey, r), 3);
        }
        submit(c);
        return;
    }
    c.op = DrawCommand::Op::Geometry;
    c.blend = SDL_BLENDMODE_BLEND;
    const float u0 = float(src.x) / float(t->w), v0 = float(src.y) / float(t->h);
    const float u1 = float(src.x + src.w) / float(t->w), v1 = float(src.y + src.h) / float(t->h);
    SDL_Vertex v[4];
    const double cx[4] = {0, 1, 1, 0}, cy[4] = {0, 0, 1, 1};
    const float tu[4] = {u0, u1, u1, u0}, tv[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i) v[i] = vertexAt(m, cx[i], cy[i], scaleX, scaleY, c.mod, {tu[i], tv[i]});
    submit(c, v, 4, kQuadIndices, 6);
}

bool Renderer::warp(const DrawCommand& c) {
    if (SDL_GetRenderTarget(sdl)) return false;  // a mask's layer
    SDL_Surface* out = softwareOutput();
    if (!out || SDL_MUSTLOCK(out)) return false;
    SDL_RenderFlush(sdl);  // what SDL still holds is drawn first
    Texture& t = *c.texture;
    PixelView src;
    const bool own = t.view(src);
    if (!own) {  // a text: its pixels are its texture's
        void* pixels = nullptr;
        int pitch = 0;
        if (!t.tex || SDL_LockTexture(t.tex, nullptr, &pixels, &pitch) != 0) return false;
        src = PixelView{pixels, t.w, t.h, pitch, t.format, &t.runs};
    }
    SDL_Rect clip{0, 0, out->w, out->h};
    if (SDL_RenderIsClipEnabled(sdl)) SDL_RenderGetClipRect(sdl, &clip);
    const PixelView dst{out->pixels, out->w, out->h, out->pitch, out->format->format};
    const bool whole = c.src.x == 0 && c.src.y == 0 && c.src.w == t.w && c.src.h == t.h;
    const bool blend = c.blend != SDL_BLENDMODE_NONE;
    // A scaled or turned copy: the later copies at their own size, upright and untinted, whose
    // opaque runs will overwrite part of it (softBlit keeps those that are).
    std::vector<Cover> covers;
    const bool ownSize = std::fabs(c.angle) < 1e-9 && c.flip == SDL_FLIP_NONE && c.dst.w == float(c.src.w) &&
                         c.dst.h == float(c.src.h);
    if (drawing && !ownSize && drawingIndex < drawing->commands.size() && &drawing->commands[drawingIndex] == &c)
        for (std::size_t j = drawingIndex + 1; j < drawing->commands.size(); ++j) {
            const DrawCommand& o = drawing->commands[j];
            if (o.op != DrawCommand::Op::Warp || !o.texture || o.texture->runs.runs.empty() ||
                o.blend == SDL_BLENDMODE_NONE || o.mod.r != 255 || o.mod.g != 255 || o.mod.b != 255 || o.mod.a != 255 ||
                std::fabs(o.angle) >= 1e-9 || o.flip != SDL_FLIP_NONE || !SDL_HasIntersection(&o.bounds, &c.bounds))
                continue;
            Cover cover;
            if (!o.texture->view(cover.src)) continue;
            cover.srcRect = o.src;
            std::copy(o.m, o.m + 6, cover.map);
            const Texture& ot = *o.texture;
            if (o.src.x == 0 && o.src.y == 0 && o.src.w == ot.w && o.src.h == ot.h) cover.contentRadius = ot.contentRadius;
            covers.push_back(cover);
        }
    bool drawn = softBlit(dst, src, c.src, c.m, c.mod, blend, clip, whole ? t.contentRadius : -1, &covers);
    if (!drawn && src.packed) {  // scaled or turned: it needs all its pixels from now on
        unpack(t);
        if (t.view(src)) drawn = softBlit(dst, src, c.src, c.m, c.mod, blend, clip, whole ? t.contentRadius : -1, &covers);
    }
    if (!own) SDL_UnlockTexture(t.tex);
    return drawn;
}

void Renderer::execute(const DrawCommand& c, const DisplayList& list) {
    switch (c.op) {
        case DrawCommand::Op::Warp:
            if (c.texture && c.texture->ready() && warp(c)) return;
            [[fallthrough]];  // a layer being drawn: SDL's own turned copy
        case DrawCommand::Op::Copy:
        case DrawCommand::Op::CopyEx: {
            SDL_Texture* tex = c.texture ? sdlTexture(*c.texture) : nullptr;
            if (!tex) return;
            const SDL_Rect src = c.src;
            SDL_SetTextureColorMod(tex, c.mod.r, c.mod.g, c.mod.b);
            SDL_SetTextureAlphaMod(tex, c.mod.a);
            SDL_SetTextureBlendMode(tex, c.blend);
            if (c.op == DrawCommand::Op::Copy)
                SDL_RenderCopyF(sdl, tex, &c.src, &c.dst);
            else
                SDL_RenderCopyExF(sdl, tex, &src, &c.dst, c.angle, nullptr, c.flip);
            SDL_SetTextureColorMod(tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex, 255);
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            return;
        }
        case DrawCommand::Op::Geometry:
            SDL_RenderGeometry(sdl, c.texture ? sdlTexture(*c.texture) : nullptr, list.vertices.data() + c.firstVertex,
                               int(c.vertexCount), list.indices.data() + c.firstIndex, int(c.indexCount));
            return;
        case DrawCommand::Op::Masked:
            if (c.group) drawMaskedGroup(*this, *c.group, Affine{c.m[0], c.m[1], c.m[2], c.m[3], c.m[4], c.m[5]}, c.alpha);
            return;
    }
}

void Renderer::drawNamed(const std::string& name, double w, double h, const Affine& m, double alpha) {
    TextureRef t = picture(name);
    if (!t) {
        placeholder(w, h, m, alpha);
        return;
    }
    // Scaling the unit square by w and h gives the box that the picture fills, whatever the
    // picture's own size.
    drawPicture(t, SDL_Rect{0, 0, t->w, t->h}, m * Affine::scale(w, h), alpha);
}

void Renderer::placeholder(double w, double h, const Affine& m, double alpha) {
    fillRect(0, 0, w, h, m, {1, 0, 1, 1}, alpha);
    // Black checks, at most 16 a side, so a missing picture cannot pass for a real one.
    const int nx = std::clamp(int(w / 16), 2, 16), ny = std::clamp(int(h / 16), 2, 16);
    const double cw = w / nx, ch = h / ny;
    for (int j = 0; j < ny; ++j)
        for (int i = (j % 2); i < nx; i += 2) fillRect(i * cw, j * ch, cw, ch, m, {0, 0, 0, 1}, alpha);
}

// Untextured triangles take the renderer's draw blend mode, so whoever executes commands must have
// set it to blending for a translucent fill to work.
void Renderer::fillRect(double x, double y, double w, double h, const Affine& m, Color c, double alpha) {
    if (alpha <= 0 || c.a <= 0) return;
    const SDL_Color col = vertexColor(c, alpha);
    SDL_Vertex v[4];
    const double cx[4] = {x, x + w, x + w, x}, cy[4] = {y, y, y + h, y + h};
    for (int i = 0; i < 4; ++i) v[i] = vertexAt(m, cx[i], cy[i], scaleX, scaleY, col, {0, 0});
    DrawCommand cmd;
    cmd.op = DrawCommand::Op::Geometry;
    submit(cmd, v, 4, kQuadIndices, 6);
}

// A fan of 48 triangles around the centre, which is vertex 0; the rim is vertices 1 to 48.
void Renderer::fillEllipse(double x, double y, double w, double h, const Affine& m, Color c, double alpha) {
    if (alpha <= 0 || c.a <= 0) return;
    constexpr int kSegments = 48;
    const SDL_Color col = vertexColor(c, alpha);
    SDL_Vertex v[kSegments + 1];
    int idx[kSegments * 3];
    auto put = [&](int i, double lx, double ly) { v[i] = vertexAt(m, lx, ly, scaleX, scaleY, col, {0, 0}); };
    put(0, x + w / 2, y + h / 2);
    for (int i = 0; i < kSegments; ++i) {
        const double a = 2 * M_PI * i / kSegments;
        put(i + 1, x + w / 2 + w / 2 * std::cos(a), y + h / 2 + h / 2 * std::sin(a));
        idx[i * 3] = 0;
        idx[i * 3 + 1] = i + 1;
        // The remainder closes the ring: the last segment, i = 47, ends at vertex 1 again.
        idx[i * 3 + 2] = (i + 1) % kSegments + 1;
    }
    DrawCommand cmd;
    cmd.op = DrawCommand::Op::Geometry;
    submit(cmd, v, kSegments + 1, idx, kSegments * 3);
}

void Renderer::drawText(const std::string& text, Font font, double size, Color c, const Affine& m,
                        double alpha) {
    if (text.empty() || alpha <= 0) return;
    auto& cacheOfText = textTextures();
    TextKey key{text, int(font), pointSize(size)};
    TextureRef t;
    if (auto it = cacheOfText.find(key); it != cacheOfText.end()) {
        t = it->second;
    } else {
        TTF_Font* f = fontAt(font, key.size);
        if (!f) return;
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) return;
        auto gt = std::make_shared<Texture>();
        gt->w = s->w;
        gt->h = s->h;
        gt->generation = serial;
        gt->id = nextTextureId();
        gt->tex = makeTexture(s, s->format->format, *gt, softwareDrawing() ? factsOf(s) : PixelFacts{});
        SDL_FreeSurface(s);
        if (cacheOfText.size() > 512) cacheOfText.clear();
        cacheOfText[key] = gt;
        t = gt;
    }
    if (!t->ready()) return;
    drawPicture(t, SDL_Rect{0, 0, t->w, t->h}, m * Affine::scale(t->w, t->h), alpha, c);
}

// ---- custom drawers and overlays ----

namespace {

using KindDrawer = std::function<void(Renderer&, const DisplayObject&, const DrawContext&)>;

std::map<std::string, KindDrawer>& kindDrawers() {
    static std::map<std::string, KindDrawer> d;
    return d;
}

std::vector<std::function<void(Renderer&)>>& overlays() {
    static std::vector<std::function<void(Renderer&)>> o;
    return o;
}

// The clip of a masked group (layout units), within the damaged rectangle being redrawn.
void setClip(Renderer& r, const Rect& clip) {
    // The damaged rectangle is in output pixels. Inside a mask layer the origin is another, so it
    // must not be applied there.
    const bool damaged = r.layerDepth == 0 && r.damageClip.w >= 0;
    // A negative width stands for "no clip", here and in damageClip.
    if (clip.w < 0) {
        SDL_RenderSetClipRect(r.sdl, damaged ? &r.damageClip : nullptr);
        return;
    }
    SDL_Rect px{int(std::floor(clip.x * r.scaleX)), int(std::floor(clip.y * r.scaleY)),
                int(std::ceil(clip.w * r.scaleX)), int(std::ceil(clip.h * r.scaleY))};
    if (damaged) {
        SDL_Rect both;
        px = SDL_IntersectRect(&px, &r.damageClip, &both) ? both : SDL_Rect{0, 0, 0, 0};
    }
    if (px.w <= 0 || px.h <= 0) px = {-2, -2, 1, 1};  // nothing shows; SDL treats 0 x 0 as no clip
    SDL_RenderSetClipRect(r.sdl, &px);
}

// The part of a picture with any opacity, as fractions of its size; all of it when missing.
Rect opaqueBox(Renderer& r, const std::string& picture) {
    // Measured once per mask name, until resetTextures. When there is no alpha map the full box is
    // returned without being stored, so a later call measures again.
    auto& boxes = cache().opaque;
    if (auto it = boxes.find(picture); it != boxes.end()) return it->second;
    TextureRef t = r.picture(picture);
    const AlphaMap* a = alphaMap(t);
    if (!a || a->w == 0 || a->h == 0) return {0, 0, 1, 1};
    int x0 = a->w, y0 = a->h, x1 = -1, y1 = -1;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x)
            if (a->at(x, y)) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    // A fully transparent mask gives an empty box, and maskLayerBox then reports nothing to draw.
    // Otherwise the last pixel is counted in: columns 10 to 19 of 40 give x = 0.25 and width 0.25.
    Rect box = x1 < 0 ? Rect{0, 0, 0, 0}
                      : Rect{double(x0) / a->w, double(y0) / a->h, double(x1 - x0 + 1) / a->w, double(y1 - y0 + 1) / a->h};
    boxes[picture] = box;
    return box;
}

void drawObject(Renderer& r, const DisplayObject& obj, const Affine& parentM, double parentAlpha);

// Size of what is being drawn into (the window, the offscreen surface or a mask layer), in pixels.
void targetSize(Renderer& r, int& w, int& h) {
    w = h = 0;
    if (SDL_Texture* t = SDL_GetRenderTarget(r.sdl))
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    else
        SDL_GetRendererOutputSize(r.sdl, &w, &h);
}

// The pixels of the target a masked group's layer covers: the mask's opaque box, turned with
// the group. False when nothing of it is on the target.
bool maskLayerBox(Renderer& r, const Group& g, const Affine& m, SDL_Rect& box) {
    const Rect o = opaqueBox(r, g.maskPicture());
    // maskX and maskY are the mask's centre. With maskX = 100, a width of 80 and an opaque part
    // starting at 0.25, the box starts at 100 - 40 + 20 = 80.
    const double mx = g.maskX - g.maskW() / 2 + o.x * g.maskW(), my = g.maskY - g.maskH() / 2 + o.y * g.maskH();
    const double mw = o.w * g.maskW(), mh = o.h * g.maskH();
    double x0 = 1e18, y0 = 1e18, x1 = -1e18, y1 = -1e18;
    const double cx[4] = {mx, mx + mw, mx + mw, mx}, cy[4] = {my, my, my + mh, my + mh};
    for (int i = 0; i < 4; ++i) {
        double ox, oy;
        m.apply(cx[i], cy[i], ox, oy);
        x0 = std::min(x0, ox), y0 = std::min(y0, oy), x1 = std::max(x1, ox), y1 = std::max(y1, oy);
    }
    int tw = 0, th = 0;
    targetSize(r, tw, th);
    // Limited to the target so that the layer is no larger than what can show. A group entirely to
    // one side ends with both edges equal, hence the empty box.
    const int px0 = std::clamp(int(std::floor(x0 * r.scaleX)), 0, tw), py0 = std::clamp(int(std::floor(y0 * r.scaleY)), 0, th);
    const int px1 = std::clamp(int(std::ceil(x1 * r.scaleX)), 0, tw), py1 = std::clamp(int(std::ceil(y1 * r.scaleY)), 0, th);
    box = {px0, py0, px1 - px0, py1 - py0};
    return box.w > 0 && box.h > 0;
}

// Records a masked group as one command: what its content draws decides its state, and it is
// drawn again whole through its layer.
void recordMasked(Renderer& r, const Group& g, const Affine& m, double alpha) {
    // The recorder's list and key are saved because walking the children overwrites both.
    DisplayList* outer = r.recording;
    const std::uint64_t key = r.recordKey;
    DisplayList inner;
    // The children record into a list of their own, which serves only to work out the state and is
    // dropped at the end.
    r.recording = &inner;
    for (const auto& c : g.children()) drawObject(r, *c, m, alpha);
    // Restored before any return below; otherwise later objects would record into a list that no
    // longer exists.
    r.recording = outer;
    r.recordKey = key;
    r.recordSeq = 0;
    DrawCommand c;
    c.op = DrawCommand::Op::Masked;
    c.group = &g;
    const double mm[6] = {m.a, m.b, m.c, m.d, m.tx, m.ty};
    std::copy(mm, mm + 6, c.m);
    c.alpha = alpha;
    SDL_Rect box{};
    if (!maskLayerBox(r, g, m, box)) return;
    c.bounds = {box.x - 1, box.y - 1, box.w + 2, box.h + 2};
    TextureRef mask = r.picture(g.maskPicture());
    c.clipExact = mask && alphaMap(mask);  // without a layer the content is drawn through the clip
    // A change in the mask, its placement, the group's transform or alpha, or in any command
    // inside changes this hash. A nested masked group is included through its own state.
    Hasher h;
    h.u(mask ? mask->id : 0);
    h.d(g.maskX), h.d(g.maskY), h.d(g.maskW()), h.d(g.maskH());
    for (double v : mm) h.d(v);
    h.d(alpha);
    h.rect(c.bounds);
    for (const auto& ic : inner.commands) {
        h.u(ic.state);
        h.rect(ic.bounds);
    }
    c.state = h.h;
    // The last argument keeps submit from replacing this state with the one from stateOf, which
    // knows nothing of the group's content.
    r.submit(c, nullptr, 0, nullptr, 0, true);
}

// Walks the tree in drawing order, handing down the transform and the alpha. With a recording open
// it only collects commands; inside drawMaskedGroup during execution it draws directly.
void drawObject(Renderer& r, const DisplayObject& obj, const Affine& parentM, double parentAlpha) {
    if (!obj.isVisible) return;
    const double alpha = parentAlpha * std::clamp(obj.alpha, 0.0, 1.0);
    const Affine m = parentM * localTransform(obj);
    // The object's address names its commands, and the count starts again for each object, so one
    // object that draws more or less does not rename the commands of the others.
    r.recordKey = reinterpret_cast<std::uintptr_t>(&obj);
    r.recordSeq = 0;
    // Groups return before the kind drawers are consulted, so a drawer registered for a group's
    // kind would not be called.
    if (auto* g = dynamic_cast<const Group*>(&obj)) {
        if (!g->maskPicture().empty()) {
            if (r.recording)
                recordMasked(r, *g, m, alpha);
            else
                drawMaskedGroup(r, *g, m, alpha);
            return;
        }
        for (const auto& c : g->children()) drawObject(r, *c, m, alpha);
        return;
    }
    // Registered drawers come before the built-in types and can replace them for a kind. They get
    // two transforms: the one from localTransform, and one made of position, rotation and scale
    // alone.
    if (auto it = kindDrawers().find(obj.kind()); it != kindDrawers().end()) {
        it->second(r, obj, DrawContext{m, parentM * Affine::translate(obj.x, obj.y) *
                                                 Affine::rotateDegrees(obj.rotation) *
                                                 Affine::scale(obj.xScale, obj.yScale),
                                       alpha});
        return;
    }
    if (auto* img = dynamic_cast<const Image*>(&obj)) {
        r.drawNamed(img->picture(), img->width(), img->height(), m, alpha);
    } else if (auto* s = dynamic_cast<const Shape*>(&obj)) {
        if (s->form() == Shape::Form::Rect)
            r.fillRect(0, 0, s->width(), s->height(), m, s->fill, alpha);
        else
            r.fillEllipse(0, 0, s->width(), s->height(), m, s->fill, alpha);
    } else if (auto* t = dynamic_cast<const Text*>(&obj)) {
        r.drawText(t->text(), t->font(), t->size(), t->color, m, alpha);
    } else if (auto* a = dynamic_cast<const FrameAnim*>(&obj)) {
        if (a->numFrames() > 0) {
            const FramePicture& f = a->frame(a->currentFrame());
            r.drawNamed(f.picture, f.w, f.h, m, alpha);
        }
    }
}

// ---- damage ----

long long area(const SDL_Rect& r) { return (long long)r.w * r.h; }

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Rectangles closer than this waste less drawing as one than as two.
constexpr long long kMergeSlack = 48 * 48;
constexpr std::size_t kMaxRects = 8;

// Joins overlapping rectangles, rectangles whose union wastes little, and then the cheapest
// pairs until few are left: each one costs a pass over the commands.
void mergeRects(std::vector<SDL_Rect>& rects) {
    // The pairwise pass below starts over after each join, which gets slow with hundreds of
    // rectangles. This pass compares each one only with those already kept.
    if (rects.size() > 64) {  // many small ones (particles): a first pass in order
        std::vector<SDL_Rect> joined;
        for (const SDL_Rect& r : rects) {
            bool done = false;
            for (SDL_Rect& j : joined)
                if (area(unite(j, r)) <= area(j) + area(r) + kMergeSlack) {
                    j = unite(j, r);
                    done = true;
                    break;
                }
            if (!done) joined.push_back(r);
        }
        rects.swap(joined);
    }
    // A grown rectangle may now reach one that was already compared, so the search starts over
    // until a full round joins nothing.
    for (bool again = true; again;) {
        again = false;
        for (std::size_t i = 0; i < rects.size() && !again; ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const SDL_Rect u = unite(rects[i], rects[j]);
                if (SDL_HasIntersection(&rects[i], &rects[j]) || area(u) <= area(rects[i]) + area(rects[j]) + kMergeSlack) {
                    rects[i] = u;
                    rects.erase(rects.begin() + std::ptrdiff_t(j));
                    again = true;
                    break;
                }
            }
    }
    // Most of the output damaged: one rectangle, so nothing is drawn twice.
    long long sum = 0;
    SDL_Rect all = rects.empty() ? SDL_Rect{} : rects[0];
    for (const SDL_Rect& r : rects) sum += area(r), all = unite(all, r);
    // Up to half as much again is accepted: rectangles adding up to 10000 pixels are replaced by a
    // common box of at most 15000.
    if (rects.size() > 1 && area(all) <= sum * 3 / 2) rects.assign(1, all);
    while (rects.size() > kMaxRects) {
        std::size_t bi = 0, bj = 1;
        long long best = -1;
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const long long waste = area(unite(rects[i], rects[j])) - area(rects[i]) - area(rects[j]);
                if (best < 0 || waste < best) best = waste, bi = i, bj = j;
            }
        rects[bi] = unite(rects[bi], rects[bj]);
        rects.erase(rects.begin() + std::ptrdiff_t(bj));
    }
}

// Where the new frame can differ from the last: the old and new bounds of every command that
// appeared, went, changed or moved in the drawing order.
std::vector<SDL_Rect> changedRects(const std::vector<DrawnCommand>& last, const std::vector<DrawCommand>& now,
                                   const SDL_Rect& screen) {
    // Pairs commands by key and compares their states. Boxes are cut to the screen, and those
    // entirely outside add nothing.
    std::vector<SDL_Rect> out;
    auto add = [&](const SDL_Rect& b) {
        SDL_Rect clipped;
        if (SDL_IntersectRect(&b, &screen, &clipped)) out.push_back(clipped);
    };
    std::unordered_map<std::uint64_t, std::size_t> lastIndex;
    lastIndex.reserve(last.size() * 2);
    for (std::size_t i = 0; i < last.size(); ++i) lastIndex[last[i].key] = i;
    std::vector<char> matched(last.size(), 0);
    long long lastOrder = -1;  // the unchanged commands must keep their order
    for (const DrawCommand& c : now) {
        auto it = lastIndex.find(c.key);
        // A key that is new, or one already paired in this frame, counts as a command that has
        // just appeared.
        if (it == lastIndex.end() || matched[it->second]) {
            add(c.bounds);
            continue;
        }
        const DrawnCommand& o = last[it->second];
        matched[it->second] = 1;
        // Last frame A, B, C and now B, A, C: B matches at place 1, A at place 0 fails the order
        // test and is redrawn, and C at place 2 is kept. Redrawing A is enough, since the overlap
        // with B lies inside A's bounds.
        if (o.state == c.state && sameRect(o.bounds, c.bounds) && (long long)it->second > lastOrder) {
            lastOrder = (long long)it->second;
            continue;
        }
        add(o.bounds);
        add(c.bounds);
    }
    for (std::size_t i = 0; i < last.size(); ++i)
        if (!matched[i]) add(last[i].bounds);
    return out;
}

// Whether c, drawn by the engine's own copy, writes every pixel of d with an opaque one: an
// opaque picture copied at its own size, upright, on whole pixels, over all of d.
bool coversWithOpaquePixels(const DrawCommand& c, const SDL_Rect& d) {
    if (c.op != DrawCommand::Op::Warp || !c.texture || !c.texture->readable || c.blend != SDL_BLENDMODE_NONE ||
        std::fabs(c.angle) >= 1e-9 || c.flip != SDL_FLIP_NONE || c.dst.w != float(c.src.w) || c.dst.h != float(c.src.h) ||
        c.dst.x != std::floor(c.dst.x) || c.dst.y != std::floor(c.dst.y))
        return false;
    const SDL_Rect at{int(c.dst.x), int(c.dst.y), c.src.w, c.src.h};
    return contains(at, d);
}

// A rectangle that cuts a command whose pixels depend on the clip grows to hold all of it.
void holdInexact(std::vector<SDL_Rect>& rects, const std::vector<DrawCommand>& commands, const SDL_Rect& screen) {
    // Growing one rectangle may make it cut another command, and joining may do the same, so this
    // repeats until nothing changes. It ends because the rectangles only grow, and not beyond the
    // screen.
    for (bool again = true; again;) {
        again = false;
        for (SDL_Rect& r : rects)
            for (const DrawCommand& c : commands) {
                if (c.clipExact) continue;
                SDL_Rect b;
                if (!SDL_IntersectRect(&c.bounds, &screen, &b) || !SDL_HasIntersection(&b, &r) || contains(r, b)) continue;
                r = unite(r, b);
                again = true;
            }
        if (again) mergeRects(rects);
    }
}

}  // namespace

// A masked group: its content is drawn into a layer of the size of the mask's opaque box, the
// layer's alpha is multiplied by the mask's, and the layer is drawn in place.
void drawMaskedGroup(Renderer& r, const Group& g, const Affine& m, double alpha) {
    // Works in pixels of the current target, which may itself be the layer of an outer masked
    // group.
    SDL_Rect box{};
    if (!maskLayerBox(r, g, m, box)) return;
    const int px0 = box.x, py0 = box.y, w = box.w, h = box.h;

    TextureRef mask = r.picture(g.maskPicture());
    const AlphaMap* ma = alphaMap(mask);
    SDL_Texture* prev = SDL_GetRenderTarget(r.sdl);
    SDL_Texture* layer = ma ? SDL_CreateTexture(r.sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h) : nullptr;
    const Rect savedClip = r.clip;
    if (!layer || SDL_SetRenderTarget(r.sdl, layer) != 0) {  // no layer: clip to the box only
        if (layer) SDL_DestroyTexture(layer);
        // r.clip is kept in layout units, so the pixel box is divided by the output scale; setClip
        // multiplies it back.
        r.clip = {px0 / r.scaleX, py0 / r.scaleY, w / r.scaleX, h / r.scaleY};
        setClip(r, r.clip);
        for (const auto& c : g.children()) drawObject(r, *c, m, alpha);
        r.clip = savedClip;
        setClip(r, r.clip);
        return;
    }
    // Tells setClip that the damaged rectangle does not apply while the layer is the target.
    ++r.layerDepth;
    SDL_RenderSetClipRect(r.sdl, nullptr);
    SDL_SetRenderDrawBlendMode(r.sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r.sdl, 0, 0, 0, 0);
    SDL_RenderClear(r.sdl);
    // Needed for the children: untextured shapes take this mode and would otherwise overwrite what
    // lies beneath them.
    SDL_SetRenderDrawBlendMode(r.sdl, SDL_BLENDMODE_BLEND);
    r.clip = {0, 0, -1, -1};
    // Moves the content so that the pixel (px0, py0) of the target falls on the layer's corner (0,
    // 0).
    const Affine shifted = Affine::translate(-px0 / r.scaleX, -py0 / r.scaleY) * m;
    for (const auto& c : g.children()) drawObject(r, *c, shifted, alpha);
    std::vector<Uint8> px(std::size_t(w) * std::size_t(h) * 4);
    // Must be read while the layer is still the render target; after the next line this would read
    // the outer target.
    const bool read = SDL_RenderReadPixels(r.sdl, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4) == 0;
    SDL_SetRenderTarget(r.sdl, prev);
    SDL_DestroyTexture(layer);
    // The depth goes down before setClip, so that at the outermost level the damaged rectangle is
    // applied again for the final copy.
    --r.layerDepth;
    r.clip = savedClip;
    setClip(r, r.clip);
    if (!read) return;

    // Layer pixels were blended onto transparent black: their colour is premultiplied.
    const Affine toGroup = m.inverse();
    const double left = g.maskX - g.maskW() / 2, top = g.maskY - g.maskH() / 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Uint8* p = &px[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
            // Transparent pixels have nothing to mask, and skipping them also avoids a division by
            // zero in the colour step.
            if (p[3] == 0) continue;
            double lx, ly;
            // The centre of the pixel is taken back through the group's transform to find which
            // point of the mask covers it.
            toGroup.apply((px0 + x + 0.5) / r.scaleX, (py0 + y + 0.5) / r.scaleY, lx, ly);
            const double u = (lx - left) / g.maskW(), v = (ly - top) / g.maskH();
            bool through = false;
            if (u >= 0 && v >= 0 && u < 1 && v < 1)
                through = ma->at(std::min(ma->w - 1, int(u * ma->w)), std::min(ma->h - 1, int(v * ma->h)));
            // Divides the alpha back out because the final copy multiplies by it again. A channel
            // of 64 at alpha 128 becomes 127; left as it was, soft edges would turn dark.
            for (int k = 0; k < 3; ++k) p[k] = Uint8(std::min(255, p[k] * 255 / p[3]));
            // The mask works as yes or no: a mask pixel with any opacity lets the layer pixel
            // through with its own alpha, and a clear one, or a point off the mask, removes it.
            if (!through) p[3] = 0;
        }
    SDL_Texture* out = SDL_CreateTexture(r.sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!out) return;
    SDL_UpdateTexture(out, nullptr, px.data(), w * 4);
    SDL_SetTextureBlendMode(out, SDL_BLENDMODE_BLEND);
    const SDL_Rect dst{px0, py0, w, h};
    SDL_RenderCopy(r.sdl, out, nullptr, &dst);
    SDL_DestroyTexture(out);
}

// A second drawer for the same kind replaces the first.
void setKindDrawer(const std::string& kind, std::function<void(Renderer&, const DisplayObject&, const DrawContext&)> fn) {
    kindDrawers()[kind] = std::move(fn);
}

void addOverlayDrawer(std::function<void(Renderer&)> fn) { overlays().push_back(std::move(fn)); }

// Fills the list with the stage and then the overlays, which therefore lie on top. Nothing is
// drawn yet.
void recordStage(Renderer& r, DisplayList& list) {
    r.recording = &list;
    r.clip = {0, 0, -1, -1};
    drawObject(r, *stage(), {}, 1.0);
    for (std::size_t i = 0; i < overlays().size(); ++i) {
        // Overlays have no scene object to name them, so a fixed number combined with their index
        // takes the place of the address.
        r.recordKey = keyOf(0x6F7665726C6179ull, int(i));  // the overlay's own calls
        r.recordSeq = 0;
        guarded([&] { overlays()[i](r); });
    }
    // Cleared so that masked groups, when executed, draw their children to SDL and do not record
    // them again.
    r.recording = nullptr;
}

bool drawStage(Renderer& r, bool whole) {
    DisplayList list;
    recordStage(r, list);
    int tw = 0, th = 0;
    SDL_GetRendererOutputSize(r.sdl, &tw, &th);
    const SDL_Rect screen{0, 0, tw, th};
    const bool full = whole || r.invalid || tw != r.lastW || th != r.lastH || r.seenInvalidations != invalidations();
    std::vector<SDL_Rect> rects;
    if (full) {
        rects.push_back(screen);
    } else {
        rects = changedRects(r.lastFrame, list.commands, screen);
        if (!rects.empty() && !r.keepsPixels) rects.assign(1, screen);
        if (rects.size() > 1 || (rects.size() == 1 && !sameRect(rects[0], screen))) {
            mergeRects(rects);
            holdInexact(rects, list.commands, screen);
        }
    }
    for (const SDL_Rect& d : rects) {
        const bool all = sameRect(d, screen);
        r.damageClip = all ? SDL_Rect{0, 0, -1, -1} : d;
        SDL_RenderSetClipRect(r.sdl, all ? nullptr : &d);
        // The black ground, unless the first picture drawn there (a background) covers it all.
        const DrawCommand* first = nullptr;
        for (const DrawCommand& c : list.commands)
            if (all || SDL_HasIntersection(&c.bounds, &d)) {
                first = &c;
                break;
            }
        if (!first || !coversWithOpaquePixels(*first, d)) {
            SDL_SetRenderDrawBlendMode(r.sdl, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(r.sdl, 0, 0, 0, 255);
            if (all)
                SDL_RenderClear(r.sdl);
            else
                SDL_RenderFillRect(r.sdl, &d);
        }
        SDL_SetRenderDrawBlendMode(r.sdl, SDL_BLENDMODE_BLEND);
        r.drawing = &list;
        for (std::size_t i = 0; i < list.commands.size(); ++i) {
            const DrawCommand& c = list.commands[i];
            r.drawingIndex = i;
            if (all || SDL_HasIntersection(&c.bounds, &d)) r.execute(c, list);
        }
        r.drawing = nullptr;
    }
    r.damageClip = {0, 0, -1, -1};
    SDL_RenderSetClipRect(r.sdl, nullptr);
    r.lastFrame.clear();
    r.lastFrame.reserve(list.commands.size());
    for (const DrawCommand& c : list.commands) r.lastFrame.push_back({c.key, c.state, c.bounds});
    r.lastW = tw;
    r.lastH = th;
    r.invalid = false;
    r.seenInvalidations = invalidations();
    r.damage = std::move(rects);
    return !r.damage.empty();
}

}  // namespace plat::internal

namespace plat {

// Counts cached pictures only; rendered text is not included, and a picture still being decoded
// has no uploaded size to add yet.
std::size_t textureMemoryBytes() {
    std::size_t sum = 0;
    for (const auto& [name, p] : internal::cache().pictures) sum += p.texture->bytes;
    return sum;
}

// A limit of -1 is met even by a picture looked up this very moment, so everything that only the
// cache holds is released.
void collectGarbage() {
    internal::releaseUnusedPictures(-1);
    internal::textTextures().clear();
}

std::string cachesPicture(const std::string& fileName) { return std::string(internal::kCachesPrefix) + fileName; }

std::string pictureOversize(const std::string& picture) {
    const std::string path = internal::picturePath(picture);
    bool oversize = false;
    const std::string why = path.empty() ? std::string() : internal::pictureFileRefusal(path, &oversize);
    return oversize ? why : std::string();
}

// Waits for a background decode to finish, in rounds of up to a second, because until then a
// broken file looks like a good one.
bool pictureReadable(const std::string& picture) {
    internal::TextureRef t = internal::activeRenderer().picture(picture);
    while (t && t->decoding && !internal::uploadDecodedPictures(1000)) {
    }
    // Looked up a second time because a failed decode moves the name from the cache to the missing
    // set, while the reference held above would still be non-null.
    return internal::activeRenderer().picture(picture) != nullptr;
}

}  // namespace plat
