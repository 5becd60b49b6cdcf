// Sprite sheets, sets, sequences, sprite groups and the sprite factory.
#include "platform/sprites.h"

#include <cmath>

#include "internal.h"
#include "platform/app.h"
#include "render.h"

namespace plat {

// Reached through SpriteSet::sheet, so the texture, the check result and the disposed flag are
// common to all sets and groups that show frames of this sheet.
class SpriteSheet {
public:
    std::string picture;
    std::vector<FrameRecord> frames;
    bool disposed = false;
    internal::TextureRef texture;  // taken on first draw; shared with the texture cache
    std::uint64_t checkedTexture = 0;  // the texture its frames were last checked against
    bool outsidePicture = false;       // a frame's region lies outside it: never drawn
};

namespace {

// Tolerance for frame boundaries: elapsed time is a sum of display-frame lengths.
constexpr double kFrameEpsilon = 1e-9;

// Built on the first call, so a lookup registered while another file's statics are being set up
// still finds it ready. It stays empty until registerSheetCatalogue runs, which is why callers
// test it before calling it.
std::function<SheetDescription*(const std::string&)>& catalogue() {
    static std::function<SheetDescription*(const std::string&)> lookup;
    return lookup;
}

std::vector<std::weak_ptr<SpriteGroup>>& liveGroups() {
    static std::vector<std::weak_ptr<SpriteGroup>> groups;
    return groups;
}

// The list holds weak pointers, so it never keeps a group alive: expired ones are dropped here,
// and a removed group that someone still holds is passed over.
void advanceAll(double elapsedMs) {
    auto& groups = liveGroups();
    std::erase_if(groups, [](const std::weak_ptr<SpriteGroup>& w) { return w.expired(); });
    auto snapshot = groups;  // a group's advance never changes the list, but be safe
    for (auto& w : snapshot)
        if (auto g = w.lock(); g && !g->isRemoved()) g->advance(elapsedMs);
}

// Every frame's region must lie inside the picture: one that does not is a damaged sheet, and
// drawing any of its frames could read outside the pixels.
bool framesFitPicture(SpriteSheet& sheet) {
    const internal::Texture& t = *sheet.texture;
    // The verdict is kept per texture id, so the frames are walked, and a bad one reported, once
    // for each texture rather than on every draw. The caller must have set sheet.texture.
    if (t.id == sheet.checkedTexture) return !sheet.outsidePicture;
    sheet.checkedTexture = t.id;
    sheet.outsidePicture = false;
    for (const FrameRecord& f : sheet.frames) {
        // With a picture 256 wide, a region at x 200 and 64 wide ends at 264 and fails. A region
        // with no width or height fails too.
        if (internal::regionInside(SDL_Rect{f.regionX, f.regionY, f.regionW, f.regionH}, t.w, t.h)) continue;
        sheet.outsidePicture = true;
        print("sprite sheet \"" + sheet.picture + "\": frame \"" + f.name + "\" (" + std::to_string(f.regionX) +
              ", " + std::to_string(f.regionY) + ", " + std::to_string(f.regionW) + " x " + std::to_string(f.regionH) +
              ") lies outside its " + std::to_string(t.w) + " x " + std::to_string(t.h) +
              " picture; the sheet is not drawn");
        break;
    }
    return !sheet.outsidePicture;
}

// The cast is unchecked: it relies on ready() registering this drawer for the kind "sprite" alone.
void drawSprite(internal::Renderer& r, const DisplayObject& obj, const internal::DrawContext& ctx) {
    const auto& sprite = static_cast<const SpriteGroup&>(obj);
    const SetInfo* info = sprite.currentSet();
    const FrameRecord* rec = sprite.currentRecord();
    if (!info || !rec || !info->set || !info->set->sheet) return;
    SpriteSheet& sheet = *info->set->sheet;
    // Must come before the texture is fetched, or a draw would take back the reference that
    // disposeSheet let go.
    if (sheet.disposed) return;  // the figure disappears once its sheet is gone
    sheet.texture = r.picture(sheet.picture);  // the cache hands back the live texture
    if (!sheet.texture || !sheet.texture->ready() || !framesFitPicture(sheet)) return;
    double w = rec->sourceW, h = rec->sourceH;
    using internal::Affine;
    // The object's position is the reference point: the frame's centre moved by the offsets.
    Affine frame = ctx.anchor * Affine::translate(-(w / 2 + info->xReference), -(h / 2 + info->yReference));
    // Offsets and regions are sheet pixels; a sheet drawn below one pixel per unit still
    // covers the frame's layout size.
    const double d = rec->density > 0 ? rec->density : 1;
    // Read from the right: the unit square grows to the region's size, moves to its place in the
    // frame, then the frame moves under the anchor. With density 2, a region 200 pixels wide at
    // offset 20 in a frame 120 units wide spans 10 to 110 of the frame. With no x reference that
    // is -50 to 50 around the object's position.
    Affine m = frame * Affine::translate(rec->offsetX / d, rec->offsetY / d) *
               Affine::scale(rec->regionW / d, rec->regionH / d);
    SDL_Rect src{rec->regionX, rec->regionY, rec->regionW, rec->regionH};
    r.drawPicture(sheet.texture, src, m, ctx.alpha);
}

// Registers the hooks once per process; a second frame hook would advance each group twice per
// display frame.
void ready() {
    static bool once = false;
    if (once) return;
    once = true;
    internal::addFrameHook([](double, double elapsed) { advanceAll(elapsed); });
    internal::addResetHook([] { liveGroups().clear(); });
    internal::setKindDrawer("sprite", drawSprite);
}

}  // namespace

// ---- sheets and sets ----

SheetRef newSpriteSheet(const std::string& picture, std::vector<FrameRecord> frames) {
    auto s = std::make_shared<SpriteSheet>();
    s->picture = picture;
    s->frames = std::move(frames);
    if (internal::assetPath(picture).empty()) print("sprite sheet picture missing: " + picture);
    return s;
}

// Only the sheet's own hold on the texture ends here. The frame records stay, so groups keep their
// size and go on advancing while drawSprite shows nothing. A null or already disposed sheet is
// ignored.
void disposeSheet(const SheetRef& sheet) {
    if (!sheet || sheet->disposed) return;
    sheet->disposed = true;
    sheet->texture.reset();
}

const std::vector<FrameRecord>& sheetFrames(const SheetRef& sheet) {
    // Returned by reference for a null sheet, so it has to outlive the call.
    static const std::vector<FrameRecord> none;
    return sheet ? sheet->frames : none;
}

bool sheetDisposed(const SheetRef& sheet) { return !sheet || sheet->disposed; }

SetRef newSpriteSet(const SheetRef& sheet, int startFrame, int frameCount) {
    auto s = std::make_shared<SpriteSet>();
    s->sheet = sheet;
    s->startFrame = startFrame;
    s->frameCount = frameCount;
    return s;
}

void registerSheetCatalogue(std::function<SheetDescription*(const std::string&)> lookup) {
    catalogue() = std::move(lookup);
}

// ---- sprite groups ----

SpriteGroup::SpriteGroup(std::vector<Entry> sets) : sets_(std::move(sets)) {
    setReferencePoint(RefPoint::Center);
    for (auto& e : sets_) {
        if (e.info.set && !e.info.set->sequences.empty()) {
            // prepare searches from the first set again, but the sets before this one have no
            // sequences, so it settles on this set.
            prepare(e.info.set->sequences.front().name);
            break;
        }
    }
}

// Takes the first match in set order, so a name used by two sets always finds the earlier one. The
// sequence is left stopped at frame 1 until play() is called. An unknown name changes nothing: the
// current sequence carries on.
void SpriteGroup::prepare(const std::string& sequence) {
    for (size_t i = 0; i < sets_.size(); ++i) {
        const SetRef& set = sets_[i].info.set;
        if (!set) continue;
        for (const auto& seq : set->sequences) {
            if (seq.name != sequence) continue;
            setIndex_ = int(i);
            seq_ = seq;
            seqName_ = sequence;
            frame_ = 1;
            elapsed_ = 0;
            loopsDone_ = 0;
            playing_ = false;
            return;
        }
    }
    print("sprite: no sequence named " + sequence);
}

// Starts over from frame 1, also after pause(). Without a prepared sequence it does nothing.
void SpriteGroup::play() {
    if (setIndex_ < 0) return;
    frame_ = 1;
    elapsed_ = 0;
    loopsDone_ = 0;
    playing_ = true;
}

void SpriteGroup::pause() { playing_ = false; }

// Adds the time passed, takes off whole loops, then derives the frame from what is left, so a long
// display frame skips sprite frames instead of slowing the animation. With 4 frames in 400 ms, 250
// ms gives floor(2.5) + 1 = frame 3. The tolerance lets a sum just short of 300 ms count as 300
// and show frame 4.
void SpriteGroup::advance(double elapsedMs) {
    if (!playing_ || setIndex_ < 0) return;
    int count = std::max(seq_.frameCount, 1);
    double duration = seq_.durationMs;
    elapsed_ += elapsedMs;
    // Handled apart because the loop below would never end, and the frame formula would divide by
    // zero. The last frame shows at once.
    if (duration <= 0) {
        frame_ = count;
        playing_ = seq_.loopCount == 0;
        return;
    }
    while (elapsed_ + kFrameEpsilon >= duration) {
        // loopCount 0 repeats without end. With loopCount 2, the first pass ends with loopsDone_ 0
        // and goes on; the second ends with loopsDone_ 1 and stops.
        if (seq_.loopCount != 0 && loopsDone_ + 1 >= seq_.loopCount) {
            frame_ = count;  // a sequence that ends holds its last frame
            playing_ = false;
            return;
        }
        elapsed_ -= duration;
        ++loopsDone_;
    }
    // Frame i shows from (i-1) * duration / count on.
    frame_ = std::min(count, int(std::floor(elapsed_ * count / duration + kFrameEpsilon)) + 1);
}

const SetInfo* SpriteGroup::currentSet() const {
    return setIndex_ < 0 ? nullptr : &sets_[size_t(setIndex_)].info;
}

const FrameRecord* SpriteGroup::currentRecord() const {
    const SetInfo* info = currentSet();
    if (!info || !info->set || !info->set->sheet) return nullptr;
    // Frames count from 1 at both levels. With the sequence starting at 3 and frame_ at 2, the
    // frame is number 4 of the set; in a set starting at sheet frame 5 that is sheet frame 8, kept
    // at index 7. Numbers outside the sheet give null.
    int inSet = seq_.startFrame + frame_ - 1;
    int inSheet = info->set->startFrame + inSet - 1;
    const auto& frames = info->set->sheet->frames;
    if (inSet < 1 || inSheet < 1 || inSheet > int(frames.size())) return nullptr;
    return &frames[size_t(inSheet - 1)];
}

// Follows the frame on show, so it can change as the sequence plays; the set's own size stands in
// when the sheet has no such frame.
double SpriteGroup::width() const {
    const FrameRecord* rec = currentRecord();
    if (rec) return rec->sourceW;
    const SetInfo* info = currentSet();
    return info ? info->sourceW : 0;
}

double SpriteGroup::height() const {
    const FrameRecord* rec = currentRecord();
    if (rec) return rec->sourceH;
    const SetInfo* info = currentSet();
    return info ? info->sourceH : 0;
}

// ---- factory ----

SpriteFactory::SpriteFactory(const std::vector<std::string>& descriptions) {
    ready();
    for (const auto& name : descriptions) {
        SheetDescription* d = catalogue() ? catalogue()(name) : nullptr;
        // An unknown name is reported and skipped; the factory still serves the sheets that did
        // load.
        if (!d) {
            print("sprite factory: unknown sheet description " + name);
            continue;
        }
        loaded_.push_back({name, d->load()});
    }
}

// Does not call dispose(), so letting a factory go does not call destroy() on its sheet
// descriptions.
SpriteFactory::~SpriteFactory() = default;

std::vector<std::string> SpriteFactory::setNames() const {
    std::vector<std::string> names;
    for (const auto& l : loaded_)
        for (const auto& [setName, info] : l.result.setInfo) names.push_back(setName);
    return names;
}

namespace {
// Registering the group in liveGroups is what makes it animate: advanceAll reaches no others. The
// parent is optional.
SpritePtr makeGroup(const GroupPtr& parent, std::vector<SpriteGroup::Entry> entries) {
    auto g = std::make_shared<SpriteGroup>(std::move(entries));
    liveGroups().push_back(g);
    if (parent) parent->insert(g);
    return g;
}
}  // namespace

SpritePtr SpriteFactory::newSpriteGroup(const GroupPtr& parent, const std::string& setName) {
    ready();
    for (const auto& l : loaded_) {
        auto it = l.result.setInfo.find(setName);
        // Sheets are searched in the order they were given to the constructor, so the first one
        // holding the name wins.
        if (it != l.result.setInfo.end()) return makeGroup(parent, {{setName, it->second}});
    }
    print("sprite factory: no set named " + setName);
    // The caller still gets a group, one without sets, and need not test for null.
    return makeGroup(parent, {});
}

SpritePtr SpriteFactory::newSpriteGroupAll(const GroupPtr& parent) {
    ready();
    std::vector<SpriteGroup::Entry> entries;
    for (const auto& l : loaded_)
        for (const auto& [setName, info] : l.result.setInfo) entries.push_back({setName, info});
    return makeGroup(parent, std::move(entries));
}

void SpriteFactory::dispose() {
    if (disposed_) return;
    disposed_ = true;
    // Descriptions are looked up again by name, as loaded_ keeps the name and the load result but
    // no pointer to the description.
    for (const auto& l : loaded_) {
        SheetDescription* d = catalogue() ? catalogue()(l.description) : nullptr;
        if (d) d->destroy();
    }
}

FactoryRef newSpriteFactory(const std::vector<std::string>& descriptions) {
    return std::make_shared<SpriteFactory>(descriptions);
}

namespace internal {

// Must agree with the shift drawSprite applies: half the frame's size plus the set's reference
// offset. A frame 120 wide with xReference 10 gives rx 70. Objects that are not sprites return
// false and leave rx and ry untouched.
bool customReferencePoint(const DisplayObject& obj, double& rx, double& ry) {
    const auto* sprite = dynamic_cast<const SpriteGroup*>(&obj);
    if (!sprite) return false;
    const SetInfo* info = sprite->currentSet();
    rx = sprite->width() / 2 + (info ? info->xReference : 0);
    ry = sprite->height() / 2 + (info ? info->yReference : 0);
    return true;
}

}  // namespace internal

}  // namespace plat
