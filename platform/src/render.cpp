// Drawing over SDL2's renderer: affine pictures, shapes and text, the texture cache and the
// stage walk.
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string_view>
#include <utility>

#include "core.h"
#include "platform/app.h"
#include "platform/files.h"

namespace plat::internal {

// ---- Affine ----

Affine Affine::rotateDegrees(double deg) {
    const double r = deg * M_PI / 180.0, c = std::cos(r), s = std::sin(r);
    return {c, s, -s, c, 0, 0};  // y down: positive angles turn clockwise on screen
}

Affine Affine::operator*(const Affine& o) const {
    return {a * o.a + c * o.b,  b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d,  a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

void Affine::apply(double x, double y, double& ox, double& oy) const {
    ox = a * x + c * y + tx;
    oy = b * x + d * y + ty;
}

Affine Affine::inverse() const {
    const double det = a * d - b * c;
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

struct TextKey {
    std::string text;
    int font, size;
    auto operator<=>(const TextKey&) const = default;
};

std::map<TextKey, TextureRef>& textTextures() {
    static auto& t = *new std::map<TextKey, TextureRef>;
    return t;
}

struct TextureCache {
    std::map<std::string, TextureRef> pictures;
    std::set<std::string> missing;  // reported once, looked up again after a reset
    std::map<std::string, Rect> opaque;  // masks' opaque boxes
};

TextureCache& cache() {
    static auto& c = *new TextureCache;
    return c;
}

TextureRef loadTexture(const Renderer& r, const std::string& path) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) {
        print("Picture \"" + path + "\" could not be read: " + IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!rgba) return nullptr;
    auto t = std::make_shared<Texture>();
    t->pixels = rgba;
    t->w = rgba->w;
    t->h = rgba->h;
    t->bytes = std::size_t(rgba->w) * std::size_t(rgba->h) * 4;
    t->generation = r.serial;
    if (r.sdl) {
        t->tex = SDL_CreateTextureFromSurface(r.sdl, rgba);
        if (t->tex) SDL_SetTextureBlendMode(t->tex, SDL_BLENDMODE_BLEND);
    }
    return t;
}

constexpr std::string_view kCachesPrefix = "caches:";

bool inCaches(const std::string& name) { return name.starts_with(kCachesPrefix); }

// Where a picture is read from; empty when there is no such file.
std::string picturePath(const std::string& name) {
    if (!inCaches(name)) return assetPath(name);
    const std::string file = name.substr(kCachesPrefix.size());
    if (!isPlainFileName(file) || !fileExists(file, Dir::Caches)) return {};
    return filePath(file, Dir::Caches);
}

void reportMissing(const std::string& name) {
    if (!cache().missing.insert(name).second) return;
    const std::string dir = inCaches(name) ? dirPath(Dir::Caches) : assetPath("");
    print("Missing picture \"" + name + "\" (looked in " + (dir.empty() ? std::string("?") : dir) + ")");
}

}  // namespace

Texture::~Texture() {
    if (tex && liveRenderers().count(generation)) SDL_DestroyTexture(tex);
    if (pixels) SDL_FreeSurface(pixels);
}

void rendererCreated(Renderer& r) {
    static int next = 0;
    r.serial = ++next;
    liveRenderers().insert(r.serial);
}

void rendererDestroyed(const Renderer& r) { liveRenderers().erase(r.serial); }

TextureRef Renderer::picture(const std::string& name) {
    auto& c = cache();
    if (auto it = c.pictures.find(name); it != c.pictures.end()) return it->second;
    if (c.missing.count(name)) return nullptr;
    const std::string path = picturePath(name);
    if (path.empty()) {
        reportMissing(name);
        return nullptr;
    }
    TextureRef t = loadTexture(*this, path);
    if (!t) {
        c.missing.insert(name);
        return nullptr;
    }
    c.pictures[name] = t;
    return t;
}

void holdPicture(DisplayObject& obj, const std::string& picture) {
    if (picture.empty()) return;
    if (TextureRef t = activeRenderer().picture(picture)) SceneAccess::held(obj).push_back(t);
}

void resetTextures() {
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
    fonts[key] = font;
    return font;
}

int pointSize(double size) { return std::max(1, int(std::lround(size))); }

}  // namespace

void measureText(const std::string& text, Font font, double size, double& w, double& h) {
    TTF_Font* f = fontAt(font, pointSize(size));
    if (!f) {  // no font: a rough estimate keeps layouts usable
        w = 0.5 * size * double(text.size());
        h = 1.2 * size;
        return;
    }
    int iw = 0, ih = 0;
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

}  // namespace

void Renderer::drawPicture(const TextureRef& t, const SDL_Rect& src, const Affine& m, double alpha, Color tint) {
    if (!t || !t->tex || alpha <= 0) return;
    // Without skew the plain copy is much cheaper than triangles, above all in software. The
    // test is on the output transform: a stretched window can skew a turned picture.
    const Affine out = Affine::scale(scaleX, scaleY) * m;
    const double det = out.a * out.d - out.b * out.c;
    if (std::fabs(out.a * out.c + out.b * out.d) < 1e-9 * (1 + std::fabs(det)) && std::fabs(det) > 1e-12) {
        const SDL_Color col = vertexColor(tint, alpha);
        SDL_SetTextureColorMod(t->tex, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(t->tex, col.a);
        const double w = std::hypot(out.a, out.b), h = std::hypot(out.c, out.d);
        double cx, cy;
        out.apply(0.5, 0.5, cx, cy);
        const SDL_FRect dst{float(cx - w / 2), float(cy - h / 2), float(w), float(h)};
        const bool flip = det < 0;  // a mirrored picture: flipped, then turned
        const double angle = std::atan2(flip ? -out.b : out.b, flip ? -out.a : out.a) * 180.0 / M_PI;
        if (std::fabs(angle) < 1e-9 && !flip)
            SDL_RenderCopyF(sdl, t->tex, &src, &dst);
        else
            SDL_RenderCopyExF(sdl, t->tex, &src, &dst, angle, nullptr, flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        SDL_SetTextureColorMod(t->tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(t->tex, 255);
        return;
    }
    const float u0 = float(src.x) / float(t->w), v0 = float(src.y) / float(t->h);
    const float u1 = float(src.x + src.w) / float(t->w), v1 = float(src.y + src.h) / float(t->h);
    const SDL_Color col = vertexColor(tint, alpha);
    SDL_Vertex v[4];
    const double cx[4] = {0, 1, 1, 0}, cy[4] = {0, 0, 1, 1};
    const float tu[4] = {u0, u1, u1, u0}, tv[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i) v[i] = vertexAt(m, cx[i], cy[i], scaleX, scaleY, col, {tu[i], tv[i]});
    SDL_RenderGeometry(sdl, t->tex, v, 4, kQuadIndices, 6);
}

void Renderer::drawNamed(const std::string& name, double w, double h, const Affine& m, double alpha) {
    TextureRef t = picture(name);
    if (!t) {
        placeholder(w, h, m, alpha);
        return;
    }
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

void Renderer::fillRect(double x, double y, double w, double h, const Affine& m, Color c, double alpha) {
    if (alpha <= 0 || c.a <= 0) return;
    const SDL_Color col = vertexColor(c, alpha);
    SDL_Vertex v[4];
    const double cx[4] = {x, x + w, x + w, x}, cy[4] = {y, y, y + h, y + h};
    for (int i = 0; i < 4; ++i) v[i] = vertexAt(m, cx[i], cy[i], scaleX, scaleY, col, {0, 0});
    SDL_RenderGeometry(sdl, nullptr, v, 4, kQuadIndices, 6);
}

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
        idx[i * 3 + 2] = (i + 1) % kSegments + 1;
    }
    SDL_RenderGeometry(sdl, nullptr, v, kSegments + 1, idx, kSegments * 3);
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
        gt->tex = SDL_CreateTextureFromSurface(sdl, s);
        SDL_FreeSurface(s);
        if (gt->tex) SDL_SetTextureBlendMode(gt->tex, SDL_BLENDMODE_BLEND);
        if (cacheOfText.size() > 512) cacheOfText.clear();
        cacheOfText[key] = gt;
        t = gt;
    }
    if (!t->tex) return;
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

void setClip(Renderer& r, const Rect& clip) {
    if (clip.w < 0) {
        SDL_RenderSetClipRect(r.sdl, nullptr);
        return;
    }
    SDL_Rect px{int(std::floor(clip.x * r.scaleX)), int(std::floor(clip.y * r.scaleY)),
                int(std::ceil(clip.w * r.scaleX)), int(std::ceil(clip.h * r.scaleY))};
    if (px.w <= 0 || px.h <= 0) px = {-2, -2, 1, 1};  // nothing shows; SDL treats 0 x 0 as no clip
    SDL_RenderSetClipRect(r.sdl, &px);
}

// The part of a picture with any opacity, as fractions of its size; all of it when missing.
Rect opaqueBox(Renderer& r, const std::string& picture) {
    auto& boxes = cache().opaque;
    if (auto it = boxes.find(picture); it != boxes.end()) return it->second;
    TextureRef t = r.picture(picture);
    if (!t || !t->pixels || t->w == 0 || t->h == 0) return {0, 0, 1, 1};
    int x0 = t->w, y0 = t->h, x1 = -1, y1 = -1;
    SDL_LockSurface(t->pixels);
    for (int y = 0; y < t->h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(t->pixels->pixels) + y * t->pixels->pitch;
        for (int x = 0; x < t->w; ++x)
            if (row[x * 4 + 3] > 0) {  // RGBA32: alpha is the fourth byte
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    }
    SDL_UnlockSurface(t->pixels);
    Rect box = x1 < 0 ? Rect{0, 0, 0, 0}
                      : Rect{double(x0) / t->w, double(y0) / t->h, double(x1 - x0 + 1) / t->w, double(y1 - y0 + 1) / t->h};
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

// A masked group: its content is drawn into a layer of the size of the mask's opaque box, the
// layer's alpha is multiplied by the mask's, and the layer is drawn in place.
void drawMasked(Renderer& r, const Group& g, const Affine& m, double alpha) {
    const Rect o = opaqueBox(r, g.maskPicture());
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
    const int px0 = std::clamp(int(std::floor(x0 * r.scaleX)), 0, tw), py0 = std::clamp(int(std::floor(y0 * r.scaleY)), 0, th);
    const int px1 = std::clamp(int(std::ceil(x1 * r.scaleX)), 0, tw), py1 = std::clamp(int(std::ceil(y1 * r.scaleY)), 0, th);
    const int w = px1 - px0, h = py1 - py0;
    if (w <= 0 || h <= 0) return;

    TextureRef mask = r.picture(g.maskPicture());
    SDL_Texture* prev = SDL_GetRenderTarget(r.sdl);
    SDL_Texture* layer = mask && mask->pixels ? SDL_CreateTexture(r.sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h)
                                              : nullptr;
    const Rect savedClip = r.clip;
    if (!layer || SDL_SetRenderTarget(r.sdl, layer) != 0) {  // no layer: clip to the box only
        if (layer) SDL_DestroyTexture(layer);
        r.clip = {px0 / r.scaleX, py0 / r.scaleY, w / r.scaleX, h / r.scaleY};
        setClip(r, r.clip);
        for (const auto& c : g.children()) drawObject(r, *c, m, alpha);
        r.clip = savedClip;
        setClip(r, r.clip);
        return;
    }
    SDL_RenderSetClipRect(r.sdl, nullptr);
    SDL_SetRenderDrawBlendMode(r.sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r.sdl, 0, 0, 0, 0);
    SDL_RenderClear(r.sdl);
    SDL_SetRenderDrawBlendMode(r.sdl, SDL_BLENDMODE_BLEND);
    r.clip = {0, 0, -1, -1};
    const Affine shifted = Affine::translate(-px0 / r.scaleX, -py0 / r.scaleY) * m;
    for (const auto& c : g.children()) drawObject(r, *c, shifted, alpha);
    std::vector<Uint8> px(std::size_t(w) * std::size_t(h) * 4);
    const bool read = SDL_RenderReadPixels(r.sdl, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4) == 0;
    SDL_SetRenderTarget(r.sdl, prev);
    SDL_DestroyTexture(layer);
    r.clip = savedClip;
    setClip(r, r.clip);
    if (!read) return;

    // Layer pixels were blended onto transparent black: their colour is premultiplied.
    SDL_Surface* ms = mask->pixels;
    const Affine toGroup = m.inverse();
    const double left = g.maskX - g.maskW() / 2, top = g.maskY - g.maskH() / 2;
    SDL_LockSurface(ms);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Uint8* p = &px[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
            if (p[3] == 0) continue;
            double lx, ly;
            toGroup.apply((px0 + x + 0.5) / r.scaleX, (py0 + y + 0.5) / r.scaleY, lx, ly);
            const double u = (lx - left) / g.maskW(), v = (ly - top) / g.maskH();
            int maskA = 0;
            if (u >= 0 && v >= 0 && u < 1 && v < 1) {
                const int sx = std::min(ms->w - 1, int(u * ms->w)), sy = std::min(ms->h - 1, int(v * ms->h));
                maskA = static_cast<const Uint8*>(ms->pixels)[sy * ms->pitch + sx * 4 + 3];
            }
            for (int k = 0; k < 3; ++k) p[k] = Uint8(std::min(255, p[k] * 255 / p[3]));
            p[3] = Uint8(p[3] * maskA / 255);
        }
    SDL_UnlockSurface(ms);
    SDL_Texture* out = SDL_CreateTexture(r.sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!out) return;
    SDL_UpdateTexture(out, nullptr, px.data(), w * 4);
    SDL_SetTextureBlendMode(out, SDL_BLENDMODE_BLEND);
    const SDL_Rect dst{px0, py0, w, h};
    SDL_RenderCopy(r.sdl, out, nullptr, &dst);
    SDL_DestroyTexture(out);
}

void drawObject(Renderer& r, const DisplayObject& obj, const Affine& parentM, double parentAlpha) {
    if (!obj.isVisible) return;
    const double alpha = parentAlpha * std::clamp(obj.alpha, 0.0, 1.0);
    const Affine m = parentM * localTransform(obj);
    if (auto* g = dynamic_cast<const Group*>(&obj)) {
        if (!g->maskPicture().empty()) {
            drawMasked(r, *g, m, alpha);
            return;
        }
        for (const auto& c : g->children()) drawObject(r, *c, m, alpha);
        return;
    }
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

}  // namespace

void setKindDrawer(const std::string& kind, std::function<void(Renderer&, const DisplayObject&, const DrawContext&)> fn) {
    kindDrawers()[kind] = std::move(fn);
}

void addOverlayDrawer(std::function<void(Renderer&)> fn) { overlays().push_back(std::move(fn)); }

void drawStage(Renderer& r) {
    SDL_RenderSetClipRect(r.sdl, nullptr);
    SDL_SetRenderDrawBlendMode(r.sdl, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r.sdl, 0, 0, 0, 255);
    SDL_RenderClear(r.sdl);
    r.clip = {0, 0, -1, -1};
    drawObject(r, *stage(), {}, 1.0);
    SDL_RenderSetClipRect(r.sdl, nullptr);
    for (const auto& o : overlays()) guarded([&] { o(r); });
}

}  // namespace plat::internal

namespace plat {

std::size_t textureMemoryBytes() {
    std::size_t sum = 0;
    for (const auto& [name, t] : internal::cache().pictures) sum += t->bytes;
    return sum;
}

void collectGarbage() {
    auto& pics = internal::cache().pictures;
    for (auto it = pics.begin(); it != pics.end();) {
        if (it->second.use_count() == 1)
            it = pics.erase(it);
        else
            ++it;
    }
    internal::textTextures().clear();
}

std::string cachesPicture(const std::string& fileName) { return std::string(internal::kCachesPrefix) + fileName; }

bool pictureReadable(const std::string& picture) { return internal::activeRenderer().picture(picture) != nullptr; }

}  // namespace plat
