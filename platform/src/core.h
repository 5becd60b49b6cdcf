// Engine state shared by the core's own modules (scene, clock, input, rendering, scripts).
#pragma once

#include <functional>
#include <string>

#include "internal.h"
#include "platform/app.h"
#include "platform/display.h"
#include "render.h"

namespace plat {

// Lets the core set what the public scene classes keep private.
struct SceneAccess {
    static void setParent(DisplayObject& o, Group* p) { o.parent_ = p; }
    static void markRemoved(DisplayObject& o);  // and every descendant
    static std::vector<ObjPtr>& children(Group& g) { return g.children_; }
    static std::vector<std::shared_ptr<void>>& held(DisplayObject& o) { return o.held_; }
};

namespace internal {

constexpr double kFrameMs = 1000.0 / 60.0;

// Runs fn; an exception escaping it goes to the unhandled-error hook.
void guarded(const std::function<void()>& fn);
void reportError(const std::string& message);

// One display frame: clock, posted work, timers, transitions, animations, hooks, listeners.
void stepFrame(double elapsedMs);
void setClock(double ms);
// Headless: the time of the next virtual frame (frame n at n * 1000 / 60 ms), then one frame.
double nextVirtualFrameTime();
void stepVirtualFrame();
// Runs the waits added with addVirtualFrameWait.
void waitBeforeVirtualFrame();
void setOptions(const Options& o);
// Why the --trace file of the options could not be opened; empty when it was (or none).
const std::string& traceProblem();
void closeTrace();
// Every visible object, topmost first: kind, label and content bounds, one per line.
std::vector<std::string> dumpLines();
// The centre of the topmost visible text showing exactly text.
bool textCentre(const std::string& text, double& x, double& y);

// Input, in layout units.
void dispatchTouch(Phase phase, double x, double y);
void dispatchKey(const std::string& name, const std::string& phase);

bool exitRequested();
int exitCode();
void clearExit();


// Local content box of obj to layout units (its whole chain of parents included).
Affine worldTransform(const DisplayObject& obj);
// The object's own transform within its parent.
Affine localTransform(const DisplayObject& obj);
// Offset of the reference point within the content box (and the box itself).
void contentBox(const DisplayObject& obj, double& x0, double& y0, double& x1, double& y1);
bool onStage(const DisplayObject& obj);
// Topmost first; a group follows the hit descendants it holds.
std::vector<ObjPtr> hitTest(double x, double y);
// Visible objects, topmost first.
std::vector<ObjPtr> visibleObjects();

// Draws the stage into r: only the rectangles where it differs from the last frame drawn into
// r (their list is left in r.damage), or all of it when whole or r cannot keep its pixels.
// False when nothing changed and nothing was drawn.
bool drawStage(Renderer& r, bool whole = false);
// Records what the stage and the overlays draw, without drawing.
void recordStage(Renderer& r, DisplayList& list);
// The renderer of the active back end (headless: an offscreen 1024 x 600 surface).
Renderer& activeRenderer();
bool saveScreenshot(const std::string& pngPath);
// Textures of a destroyed renderer must not be destroyed again.
void rendererCreated(Renderer& r);
void rendererDestroyed(const Renderer& r);
// Timers and transitions due at the current time.
void runTimers();
void runTransitions();
void advanceFrameAnims();
void runPosted();
void runFrameListeners(const FrameEvent& ev);

// Holds the texture of a picture for as long as obj lives (texture use count).
void holdPicture(DisplayObject& obj, const std::string& picture);

// Frame animations that may need advancing.
void registerFrameAnim(const std::shared_ptr<FrameAnim>& a);

void resetScene();
void resetTime();
void resetEvents();
void resetTextures();
// Releases cached pictures no object holds that were not looked up for idleMs.
void releaseUnusedPictures(double idleMs);

void appendTrace(const std::string& text);

}  // namespace internal
}  // namespace plat
