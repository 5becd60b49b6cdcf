// Retained 2D scene: groups, pictures, shapes, text and frame-by-frame picture animation.
//
// Coordinates are layout units (1024 x 600 unless the options say otherwise, origin top-left,
// y down). Objects are held by
// shared_ptr; a removed object stays valid while anyone holds it and every call on it is
// harmless. Positions, scale and rotation refer to the object's reference point.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat {

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
};

struct Bounds {  // content bounds in stage units
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

struct Color {
    double r = 0, g = 0, b = 0, a = 1;  // 0..1
};

enum class RefPoint { TopLeft, Center, TopCenter };

enum class Font { Regular, Bold };  // Andika, Andika Bold

enum class Phase { Began, Moved, Ended, Cancelled };
const char* phaseName(Phase p);

class DisplayObject;
class Group;
using ObjPtr = std::shared_ptr<DisplayObject>;
using GroupPtr = std::shared_ptr<Group>;

struct TouchEvent {
    Phase phase = Phase::Began;
    double x = 0, y = 0;            // layout units
    double xStart = 0, yStart = 0;  // where this touch began
    ObjPtr target;                  // the object whose listener is being called
    int id = 0;                     // one id per finger-down..up
};

// Return true to end delivery; false lets the touch go on to the objects beneath.
using TouchListener = std::function<bool(TouchEvent&)>;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    virtual ~DisplayObject();

    // Plain properties; transitions animate them too.
    double x = 0, y = 0;
    double xScale = 1, yScale = 1;
    double rotation = 0;  // degrees, clockwise on screen
    double alpha = 1;
    bool isVisible = true;

    void setReferencePoint(RefPoint r) { ref_ = r; }
    RefPoint referencePoint() const { return ref_; }

    // Unscaled size of the object's own content (a group: the union of its children).
    virtual double width() const;
    virtual double height() const;
    double contentWidth() const;   // width() * |xScale|
    double contentHeight() const;  // height() * |yScale|
    Bounds contentBounds() const;  // in stage units, after every parent's transform

    // Touch listener for this object; an empty function removes it.
    void setTouchListener(TouchListener l) { touch_ = std::move(l); }
    bool hasTouchListener() const { return bool(touch_); }
    const TouchListener& touchListener() const { return touch_; }

    Group* parent() const { return parent_; }
    void removeSelf();  // safe from inside its own handler; repeat calls do nothing
    bool isRemoved() const { return removed_; }

    // What the object is and shows, for dumps, scripts and tests.
    virtual const char* kind() const = 0;   // "group", "image", "rect", "circle", "text", "frames", "sprite"
    virtual std::string label() const { return {}; }  // picture name or text

    // Free-form tag the app may use (sprite ID, card index and the like).
    int tag = 0;
    std::string name;

protected:
    DisplayObject() = default;

private:
    friend class Group;
    friend struct SceneAccess;
    Group* parent_ = nullptr;
    bool removed_ = false;
    RefPoint ref_ = RefPoint::TopLeft;
    TouchListener touch_;
    std::vector<std::shared_ptr<void>> held_;  // textures in use while the object lives
};

class Group : public DisplayObject {
public:
    // Inserting a child that already has a parent moves it; inserting again puts it on top.
    void insert(const ObjPtr& child);
    void insertAt(size_t index, const ObjPtr& child);  // 0-based, clamped
    size_t numChildren() const { return children_.size(); }
    ObjPtr child(size_t index) const;  // 0-based; null out of range
    const std::vector<ObjPtr>& children() const { return children_; }
    void remove(const ObjPtr& child);
    void removeAll();  // last child to first

    // A picture mask clips drawing and hit tests of the group's content; the picture's
    // opaque pixels let through. maskX/maskY place the mask's centre in the group's space.
    void setMask(const std::string& picture, double w, double h);
    void clearMask();
    double maskX = 0, maskY = 0;
    const std::string& maskPicture() const { return maskPicture_; }
    double maskW() const { return maskW_; }
    double maskH() const { return maskH_; }

    double width() const override;
    double height() const override;
    const char* kind() const override { return "group"; }

private:
    friend struct SceneAccess;
    std::vector<ObjPtr> children_;
    std::string maskPicture_;
    double maskW_ = 0, maskH_ = 0;
};

class Image : public DisplayObject {
public:
    Image(std::string picture, double w, double h) : picture_(std::move(picture)), w_(w), h_(h) {}
    const std::string& picture() const { return picture_; }
    double width() const override { return w_; }
    double height() const override { return h_; }
    const char* kind() const override { return "image"; }
    std::string label() const override { return picture_; }

private:
    std::string picture_;
    double w_, h_;
};

class Shape : public DisplayObject {
public:
    enum class Form { Rect, Circle };
    Shape(Form f, double w, double h) : form_(f), w_(w), h_(h) {}
    Color fill{1, 1, 1, 1};
    Form form() const { return form_; }
    double width() const override { return w_; }
    double height() const override { return h_; }
    const char* kind() const override { return form_ == Form::Rect ? "rect" : "circle"; }

private:
    Form form_;
    double w_, h_;
};

class Text : public DisplayObject {
public:
    Text(std::string text, Font font, double size, Color color);
    const std::string& text() const { return text_; }
    void setText(std::string t);
    double size() const { return size_; }
    void setSize(double s);
    Font font() const { return font_; }
    Color color;
    double width() const override { return w_; }   // measured at once
    double height() const override { return h_; }
    const char* kind() const override { return "text"; }
    std::string label() const override { return text_; }

private:
    void measure();
    std::string text_;
    Font font_;
    double size_;
    double w_ = 0, h_ = 0;
};

struct FramePicture {
    std::string picture;
    double w, h;
};

// Frame-by-frame picture animation: one picture shown at a time. Frames count from 1.
// While playing it moves on to the next picture every third display frame.
class FrameAnim : public DisplayObject {
public:
    explicit FrameAnim(std::vector<FramePicture> frames);
    size_t numFrames() const { return frames_.size(); }
    int currentFrame() const { return current_; }
    void showFrame(int n);   // shows frame n and stops
    void loop();             // forward without end
    void playForward();      // from frame 1 to the last, then holds it
    void playBackward();     // from the last frame to frame 1, then holds it
    void stop();
    bool isPlaying() const { return mode_ != Mode::Stopped; }
    const FramePicture& frame(int n) const { return frames_.at(size_t(n - 1)); }
    double width() const override;
    double height() const override;
    const char* kind() const override { return "frames"; }
    std::string label() const override;

    void advanceDisplayFrame();  // called once per display frame by the engine

private:
    enum class Mode { Stopped, Loop, Forward, Backward };
    std::vector<FramePicture> frames_;
    int current_ = 1;
    Mode mode_ = Mode::Stopped;
    int tick_ = 0;
};

// Factories: create, insert into parent (when given) and return.
GroupPtr newGroup(const GroupPtr& parent = nullptr);
std::shared_ptr<Image> newImage(const GroupPtr& parent, const std::string& picture, double w, double h);
std::shared_ptr<Shape> newRect(const GroupPtr& parent, double x, double y, double w, double h);
std::shared_ptr<Shape> newCircle(const GroupPtr& parent, double cx, double cy, double radius);
std::shared_ptr<Text> newText(const GroupPtr& parent, const std::string& text, double x, double y,
                              Font font, double size, Color color = {0, 0, 0, 1});
std::shared_ptr<FrameAnim> newFrameAnim(const GroupPtr& parent, std::vector<FramePicture> frames);

// The stage: the root group everything is drawn in.
GroupPtr stage();
// Extent of everything drawn on the stage, at least the layout area.
double stageContentWidth();
double stageContentHeight();
// The layout area of this run (Options::layoutW x layoutH; the game's is 1024 x 600).
double layoutWidth();
double layoutHeight();

// Pictures are read from the assets; this names a picture file of the caches directory
// instead (a plain file name only: anything else is never read). It draws, fails and is
// reported like any other picture: one found missing or unreadable stays so until a reset.
std::string cachesPicture(const std::string& fileName);
// Whether the picture can be read and drawn (loads it when it was not loaded yet).
bool pictureReadable(const std::string& picture);

// Pictures are PNG, JPEG or BMP files. Each one's pixel size is read from its header before
// it is decoded, and one wider or higher than the largest side is never decoded: it is named
// on the console once and drawn as missing. The default is above every picture of the game;
// a program may set its own (until the engine is reset).
constexpr int kLargestPictureSide = 4096;
void setLargestPictureSide(int pixels);
int largestPictureSide();
// When the picture's header states a side over the largest, what it states ("30000 x 30000
// pixels, more than 4096 a side"); empty for every other picture, missing ones included.
std::string pictureOversize(const std::string& picture);

// Per-stage touch focus: every later phase of touches goes to obj until released with null.
void setFocus(const ObjPtr& obj);
ObjPtr focus();

// The game's layout area, the default of the options.
constexpr double kLayoutWidth = 1024;
constexpr double kLayoutHeight = 600;

}  // namespace plat
