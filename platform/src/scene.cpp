// The retained scene: groups and their children, sizes, transforms, bounds and hit tests.
#include <algorithm>
#include <cmath>
#include <limits>

#include "core.h"
#include "platform/app.h"

namespace plat {

const char* phaseName(Phase p) {
    switch (p) {
        case Phase::Began: return "began";
        case Phase::Moved: return "moved";
        case Phase::Ended: return "ended";
        case Phase::Cancelled: return "cancelled";
    }
    // Reached only when p holds a value outside the four cases above.
    return "?";
}

namespace {

GroupPtr& stageRef() {
    static auto& s = *new GroupPtr(std::make_shared<Group>());  // outlives every other module
    return s;
}

// Held weakly, so focus never keeps an object alive; focus() checks on reading that it is still on
// stage.
std::weak_ptr<DisplayObject>& focusRef() {
    static std::weak_ptr<DisplayObject> f;
    return f;
}

// Bounds accumulator; empty until the first point.
struct Extent {
    // Starts inside out, with the minimum at +infinity and the maximum at -infinity, so the first
    // point sets both. A single point gives x0 == x1, which counts as not empty but has zero size.
    double x0 = std::numeric_limits<double>::infinity(), y0 = x0;
    double x1 = -x0, y1 = -x0;
    bool empty() const { return x0 > x1; }
    void add(double x, double y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    void add(const Extent& e) {
        // The corners of an empty extent are infinite, and adding them would stretch this one to
        // infinity.
        if (e.empty()) return;
        add(e.x0, e.y0);
        add(e.x1, e.y1);
    }
};

// Maps all four corners, since after a turn any of them can be the outermost. A 10 x 4 box turned
// 90 degrees about its origin covers x from -4 to 0 and y from 0 to 10.
void addBox(Extent& e, const internal::Affine& m, double x0, double y0, double x1, double y1) {
    const double xs[2] = {x0, x1}, ys[2] = {y0, y1};
    for (double bx : xs)
        for (double by : ys) {
            double ox, oy;
            m.apply(bx, by, ox, oy);
            e.add(ox, oy);
        }
}

// Extent of obj's visible drawing, in the space that m maps obj's parent space to.
Extent extentIn(const DisplayObject& obj, const internal::Affine& parentToSpace, bool visibleOnly) {
    Extent e;
    if (visibleOnly && !obj.isVisible) return e;
    internal::Affine m = parentToSpace * internal::localTransform(obj);
    if (auto* g = dynamic_cast<const Group*>(&obj)) {
        // Children get the full map to the target space, so each leaf's own corners are measured
        // there. Mapping a finished group box instead would give too large an extent once
        // something is turned.
        for (const auto& c : g->children()) e.add(extentIn(*c, m, visibleOnly));
        if (e.empty()) {  // an empty group sits at its origin
            double ox, oy;
            m.apply(0, 0, ox, oy);
            // With visibleOnly, a group that has nothing visible in it adds nothing at all, not
            // even its origin.
            if (!visibleOnly) e.add(ox, oy);
        }
        return e;
    }
    addBox(e, m, 0, 0, obj.width(), obj.height());
    return e;
}

// Children's extent in the group's own space.
Extent childExtent(const Group& g) {
    // The identity map leaves out g's own position, scale and rotation. Hidden children count too,
    // so hiding a child does not change the group's size or its centre.
    Extent e;
    for (const auto& c : g.children()) e.add(extentIn(*c, {}, false));
    return e;
}

bool maskLetsThrough(const Group& g, double lx, double ly) {
    if (g.maskPicture().empty()) return true;
    // The mask is centred on (maskX, maskY) in the group's space; mx and my count from its
    // top-left corner. For a 100 x 50 mask centred on (0, 0), the point (-50, -25) gives (0, 0)
    // and is inside, while x = 50 gives mx = 100 and is outside.
    double mx = lx - (g.maskX - g.maskW() / 2), my = ly - (g.maskY - g.maskH() / 2);
    if (mx < 0 || my < 0 || mx >= g.maskW() || my >= g.maskH()) return false;
    auto tex = internal::activeRenderer().picture(g.maskPicture());
    const internal::AlphaMap* a = internal::alphaMap(tex);
    if (!a || a->w == 0 || a->h == 0) return true;  // missing mask: its rectangle
    // Scales from mask units to picture pixels: with a mask 100 wide and a picture of 200 pixels,
    // mx = 25 reads column 50. The test above has already turned away a mask of zero size, so the
    // division is sound; the clamp keeps rounding inside the bitmap, as at() checks no range.
    const int px = std::clamp(int(mx / g.maskW() * a->w), 0, a->w - 1);
    const int py = std::clamp(int(my / g.maskH() * a->h), 0, a->h - 1);
    return a->at(px, py);
}

bool hitsOwnContent(const DisplayObject& obj, const internal::Affine& world, double x, double y) {
    double lx, ly;
    // The point is taken back into the object's own space, where its box is upright and starts at
    // (0, 0), whatever its rotation and scale.
    world.inverse().apply(x, y, lx, ly);
    double w = obj.width(), h = obj.height();
    // The right and bottom edges are outside, so objects side by side do not both claim their
    // shared edge, and an object of zero width or height is never hit.
    if (lx < 0 || ly < 0 || lx >= w || ly >= h) return false;
    if (auto* s = dynamic_cast<const Shape*>(&obj); s && s->form() == Shape::Form::Circle) {
        // Offsets from the centre in units of the half sizes, so the edge lies at distance 1. In a
        // 20 x 20 circle the point (1, 1) gives (-0.9, -0.9), a sum of 1.62, and misses. w and h
        // are above zero here, or the box test would have failed.
        double dx = (lx - w / 2) / (w / 2), dy = (ly - h / 2) / (h / 2);
        return dx * dx + dy * dy <= 1;
    }
    return true;
}

// Appends hit objects under obj, topmost first; returns whether anything was hit.
bool collectHits(const ObjPtr& obj, const internal::Affine& parentWorld, double x, double y,
                 std::vector<ObjPtr>& out) {
    if (!obj->isVisible) return false;
    internal::Affine world = parentWorld * internal::localTransform(*obj);
    if (auto g = std::dynamic_pointer_cast<Group>(obj)) {
        double lx, ly;
        world.inverse().apply(x, y, lx, ly);
        // A point the mask blocks rules out the whole subtree, even children that lie under it.
        if (!maskLetsThrough(*g, lx, ly)) return false;
        bool any = false;
        auto kids = g->children();  // a copy: listeners are not called here, but be safe
        // Later children are drawn on top, so the walk goes backwards. The recursive call stands
        // before "|| any" so that it still runs after a first hit; the other way round, the
        // objects underneath would be left out.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            any = collectHits(*it, world, x, y, out) || any;
        // A group has no area of its own: it is hit only through a child, and follows its children
        // in the list.
        if (any) out.push_back(obj);
        return any;
    }
    if (!hitsOwnContent(*obj, world, x, y)) return false;
    out.push_back(obj);
    return true;
}

// Children come before their group, as in collectHits, but a visible group is listed even when it
// holds nothing visible. Masks and alpha play no part.
void collectVisible(const ObjPtr& obj, std::vector<ObjPtr>& out) {
    if (!obj->isVisible) return;
    if (auto g = std::dynamic_pointer_cast<Group>(obj)) {
        const auto& kids = g->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) collectVisible(*it, out);
    }
    out.push_back(obj);
}

}  // namespace

// Marks the whole subtree. Descendants stay in their groups' lists with their parents set, but
// insertAt refuses anything marked, so a removed object cannot return to a scene.
void SceneAccess::markRemoved(DisplayObject& o) {
    o.removed_ = true;
    o.touch_ = nullptr;  // breaks cycles through listeners that capture the object
    o.held_.clear();
    if (auto* g = dynamic_cast<Group*>(&o))
        for (auto& c : g->children_) markRemoved(*c);
}

// ---- DisplayObject ----

DisplayObject::~DisplayObject() = default;

double DisplayObject::width() const { return 0; }
double DisplayObject::height() const { return 0; }
// Counts only the object's own scale, not its rotation or its parents' scale. A mirrored object
// still has a positive size: width 40 at xScale -0.5 gives 20.
double DisplayObject::contentWidth() const { return width() * std::fabs(xScale); }
double DisplayObject::contentHeight() const { return height() * std::fabs(yScale); }

Bounds DisplayObject::contentBounds() const {
    internal::Affine parentWorld;
    // Only the parents' transform goes in, because extentIn applies the object's own; using the
    // object's world transform would apply it twice.
    if (parent_) parentWorld = internal::worldTransform(*parent_);
    Extent e = extentIn(*this, parentWorld, false);
    if (e.empty()) return {};
    return {e.x0, e.y0, e.x1, e.y1};
}

void DisplayObject::removeSelf() {
    if (removed_) return;
    if (parent_) {
        // The temporary pointer keeps this object alive during the call. Once it is gone the
        // object may be destroyed, so nothing may touch a member afterwards.
        parent_->remove(shared_from_this());
        return;
    }
    SceneAccess::markRemoved(*this);
}

// ---- Group ----

void Group::insert(const ObjPtr& child) { insertAt(children_.size(), child); }

// Also moves a child from another group, or within this one, without marking it removed. index
// counts positions before the move. Null, the group itself, and anything already removed are
// ignored without a message.
void Group::insertAt(size_t index, const ObjPtr& child) {
    if (!child || child.get() == this || child->removed_ || removed_) return;
    // A loop of parents would make the recursive walks over children, and the climbs to the root,
    // run forever.
    for (Group* p = parent_; p; p = p->parent_)
        if (p == child.get()) return;  // a group cannot go inside itself
    // child may refer to the very element of the old list that is erased below, so an own pointer
    // is needed from here on.
    ObjPtr keep = child;
    if (Group* old = keep->parent_) {
        auto& v = old->children_;
        auto it = std::find(v.begin(), v.end(), keep);
        if (it != v.end()) {
            // Erasing shifts later places down by one. In A, B, C, insertAt(2, A) becomes index 1
            // and gives B, A, C: A still lands just before C, which stood at 2.
            if (old == this && size_t(it - v.begin()) < index) --index;
            v.erase(it);
        }
    }
    // An index past the end appends.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + std::ptrdiff_t(index), keep);
    keep->parent_ = this;
}

ObjPtr Group::child(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }

void Group::remove(const ObjPtr& child) {
    if (!child) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    ObjPtr keep = child;  // valid until the caller returns, even from its own handler
    children_.erase(it);
    keep->parent_ = nullptr;
    SceneAccess::markRemoved(*keep);
}

// back() hands remove() a reference into the list it erases from; remove() copies the pointer
// first, so this works.
void Group::removeAll() {
    while (!children_.empty()) remove(children_.back());
}

// The mask is set even when its file is missing; hit tests then accept its whole rectangle.
void Group::setMask(const std::string& picture, double w, double h) {
    maskPicture_ = picture;
    maskW_ = w;
    maskH_ = h;
    if (!internal::assetPath(picture).size())
        print("Mask picture \"" + picture + "\" not found in " + internal::assetPath(""));
}

void Group::clearMask() {
    maskPicture_.clear();
    maskW_ = maskH_ = 0;
}

// Worked out anew by walking the children on each call, so it is not free for deep groups. It is
// the span between the outer edges, not the distance from the origin: children over 10 to 30 and
// 50 to 60 give 50.
double Group::width() const {
    Extent e = childExtent(*this);
    return e.empty() ? 0 : e.x1 - e.x0;
}

double Group::height() const {
    Extent e = childExtent(*this);
    return e.empty() ? 0 : e.y1 - e.y0;
}

// ---- Text ----

Text::Text(std::string text, Font font, double size, Color c)
    : color(c), text_(std::move(text)), font_(font), size_(size) {
    measure();
}

void Text::setText(std::string t) {
    text_ = std::move(t);
    measure();
}

void Text::setSize(double s) {
    size_ = s;
    measure();
}

// w_ and h_ are kept results, so whatever changes text_, font_ or size_ must call this afterwards.
void Text::measure() { internal::measureText(text_, font_, size_, w_, h_); }

// ---- FrameAnim ----

FrameAnim::FrameAnim(std::vector<FramePicture> frames) : frames_(std::move(frames)) {}

// current_ counts from 1, hence the - 1 here and below; it must stay within 1 to the number of
// frames.
double FrameAnim::width() const { return frames_.empty() ? 0 : frames_[size_t(current_ - 1)].w; }
double FrameAnim::height() const { return frames_.empty() ? 0 : frames_[size_t(current_ - 1)].h; }
std::string FrameAnim::label() const { return frames_.empty() ? std::string() : frames_[size_t(current_ - 1)].picture; }

void FrameAnim::showFrame(int n) {
    if (frames_.empty()) return;
    // Out of range numbers show the nearest end: with 8 frames, 0 shows frame 1 and 20 shows frame
    // 8.
    current_ = std::clamp(n, 1, int(frames_.size()));
    mode_ = Mode::Stopped;
}

namespace {
void startPlaying(FrameAnim& a) {
    // Registration needs a shared owner; for an object not held by a shared_ptr, lock() gives null
    // and nothing is registered.
    if (auto self = std::dynamic_pointer_cast<FrameAnim>(a.weak_from_this().lock()))
        internal::registerFrameAnim(self);
}
}  // namespace

// Goes on from the frame now showing, while playForward and playBackward jump to their first or
// last frame.
void FrameAnim::loop() {
    if (frames_.empty()) return;
    mode_ = Mode::Loop;
    tick_ = 0;
    startPlaying(*this);
}

void FrameAnim::playForward() {
    if (frames_.empty()) return;
    current_ = 1;
    mode_ = Mode::Forward;
    tick_ = 0;
    startPlaying(*this);
}

void FrameAnim::playBackward() {
    if (frames_.empty()) return;
    current_ = int(frames_.size());
    mode_ = Mode::Backward;
    tick_ = 0;
    startPlaying(*this);
}

void FrameAnim::stop() { mode_ = Mode::Stopped; }

void FrameAnim::advanceDisplayFrame() {
    if (mode_ == Mode::Stopped || frames_.empty()) return;
    // The picture changes on every third call. The play methods zero tick_, so the starting frame
    // gets its full three calls.
    if (++tick_ < 3) return;
    tick_ = 0;
    const int last = int(frames_.size());
    switch (mode_) {
        // current_ counts from 1, so with 4 frames 3 % 4 + 1 gives 4, and 4 % 4 + 1 wraps to 1.
        case Mode::Loop: current_ = current_ % last + 1; break;
        case Mode::Forward:
            if (current_ < last) ++current_;
            // Stops in the same step that reaches the last frame, which stays showing. With 4
            // frames that is the ninth call; a single frame stops at the third.
            if (current_ == last) mode_ = Mode::Stopped;
            break;
        case Mode::Backward:
            if (current_ > 1) --current_;
            if (current_ == 1) mode_ = Mode::Stopped;
            break;
        case Mode::Stopped: break;
    }
}

// ---- factories ----

GroupPtr newGroup(const GroupPtr& parent) {
    auto g = std::make_shared<Group>();
    if (parent) parent->insert(g);
    return g;
}

std::shared_ptr<Image> newImage(const GroupPtr& parent, const std::string& picture, double w, double h) {
    auto img = std::make_shared<Image>(picture, w, h);
    internal::holdPicture(*img, picture);
    if (parent) parent->insert(img);
    return img;
}

std::shared_ptr<Shape> newRect(const GroupPtr& parent, double x, double y, double w, double h) {
    auto r = std::make_shared<Shape>(Shape::Form::Rect, w, h);
    r->x = x;
    r->y = y;
    if (parent) parent->insert(r);
    return r;
}

std::shared_ptr<Shape> newCircle(const GroupPtr& parent, double cx, double cy, double radius) {
    auto c = std::make_shared<Shape>(Shape::Form::Circle, radius * 2, radius * 2);
    // Makes x and y the circle's centre; with the default top-left point they would place the
    // corner of its box.
    c->setReferencePoint(RefPoint::Center);
    c->x = cx;
    c->y = cy;
    if (parent) parent->insert(c);
    return c;
}

std::shared_ptr<Text> newText(const GroupPtr& parent, const std::string& text, double x, double y, Font font,
                              double size, Color color) {
    auto t = std::make_shared<Text>(text, font, size, color);
    t->x = x;
    t->y = y;
    if (parent) parent->insert(t);
    return t;
}

std::shared_ptr<FrameAnim> newFrameAnim(const GroupPtr& parent, std::vector<FramePicture> frames) {
    auto a = std::make_shared<FrameAnim>(std::move(frames));
    for (size_t i = 1; i <= a->numFrames(); ++i) internal::holdPicture(*a, a->frame(int(i)).picture);
    if (parent) parent->insert(a);
    return a;
}

GroupPtr stage() { return stageRef(); }

namespace {
Extent stageExtent() {
    Extent e;
    // Starting from the layout rectangle means the result is never smaller than the layout.
    // Visible children that stick out widen it: in a layout 1000 wide, one reaching from -50 to
    // 100 gives 1050.
    e.add(0, 0);
    e.add(layoutWidth(), layoutHeight());
    for (const auto& c : stageRef()->children()) e.add(extentIn(*c, {}, true));
    return e;
}
}  // namespace

double stageContentWidth() {
    Extent e = stageExtent();
    return e.x1 - e.x0;
}

double stageContentHeight() {
    Extent e = stageExtent();
    return e.y1 - e.y0;
}

double layoutWidth() { return options().layoutW > 0 ? options().layoutW : kLayoutWidth; }
double layoutHeight() { return options().layoutH > 0 ? options().layoutH : kLayoutHeight; }

// Null clears the focus. Whether obj is on stage is not checked here but in focus().
void setFocus(const ObjPtr& obj) { focusRef() = obj; }

ObjPtr focus() {
    ObjPtr f = focusRef().lock();
    if (f && !internal::onStage(*f)) {
        // Forgotten for good: putting the object back on stage later does not return the focus to
        // it.
        focusRef().reset();
        return nullptr;
    }
    return f;
}

namespace internal {

// A leaf's box starts at (0, 0), but a group's starts wherever its children do, which may be
// negative. An empty group gives a point at its origin.
void contentBox(const DisplayObject& obj, double& x0, double& y0, double& x1, double& y1) {
    if (auto* g = dynamic_cast<const Group*>(&obj)) {
        Extent e = childExtent(*g);
        if (e.empty()) e.add(0, 0);
        x0 = e.x0, y0 = e.y0, x1 = e.x1, y1 = e.y1;
        return;
    }
    x0 = 0, y0 = 0, x1 = obj.width(), y1 = obj.height();
}

Affine localTransform(const DisplayObject& obj) {
    double rx = 0, ry = 0;
    if (customReferencePoint(obj, rx, ry)) {
        // the kind places itself (sprite groups)
    } else if (obj.referencePoint() != RefPoint::TopLeft) {
        double x0, y0, x1, y1;
        // For a group this measures its children, so adding or moving a child shifts the centre
        // and with it the place of the whole group.
        contentBox(obj, x0, y0, x1, y1);
        rx = (x0 + x1) / 2;
        // Any reference point other than TopLeft and Center means the middle of the top edge.
        ry = obj.referencePoint() == RefPoint::Center ? (y0 + y1) / 2 : y0;
    }
    // A group's top-left reference point is its own origin, so children keep their places.
    return Affine::translate(obj.x, obj.y) * Affine::rotateDegrees(obj.rotation) *
           Affine::scale(obj.xScale, obj.yScale) * Affine::translate(-rx, -ry);
}

Affine worldTransform(const DisplayObject& obj) {
    Affine m = localTransform(obj);
    // Each parent multiplies on the left, so the object's own transform acts first and the
    // outermost group's last.
    for (const Group* p = obj.parent(); p; p = p->parent()) m = localTransform(*p) * m;
    return m;
}

bool onStage(const DisplayObject& obj) {
    if (obj.isRemoved()) return false;
    const DisplayObject* o = &obj;
    while (o->parent()) o = o->parent();
    // The stage itself counts as on stage; a tree whose root is any other object does not.
    return o == stageRef().get();
}

// Gives the objects under the point, topmost first, each group after its hit children. The stage
// itself is never in the list.
std::vector<ObjPtr> hitTest(double x, double y) {
    std::vector<ObjPtr> out;
    const auto kids = stageRef()->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) collectHits(*it, {}, x, y, out);
    return out;
}

std::vector<ObjPtr> visibleObjects() {
    std::vector<ObjPtr> out;
    const auto& kids = stageRef()->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) collectVisible(*it, out);
    return out;
}

// Empties and resets the stage in place instead of making a new one, so pointers got from stage()
// stay valid. Objects that were on it are marked removed and cannot be inserted again.
void resetScene() {
    stageRef()->removeAll();
    SceneAccess::children(*stageRef()).clear();
    stageRef()->x = stageRef()->y = stageRef()->rotation = 0;
    stageRef()->xScale = stageRef()->yScale = stageRef()->alpha = 1;
    stageRef()->isVisible = true;
    stageRef()->setTouchListener(nullptr);
    stageRef()->clearMask();
    focusRef().reset();
}

}  // namespace internal
}  // namespace plat
