// Engine internals shared between the platform's own modules (not for app code).
#pragma once

#include <functional>
#include <string>

#include "platform/app.h"

union SDL_Event;

namespace plat::internal {

// Called once per display frame, before the app's enter-frame listeners, with the frame's
// time. Audio (virtual mixer), sprite animation and the like hook in here.
void addFrameHook(std::function<void(double nowMs, double elapsedMs)> fn);
// Called when a harness resets the engine, so each module drops its state.
void addResetHook(std::function<void()> fn);
// Runs every reset hook (the harness calls it).
void resetAll();
// Resolves a picture or sound name in the assets folder (--assets, else the build's generated
// assets); empty when the file is missing.
std::string assetPath(const std::string& name);
bool isHeadless();

// Drawing hooks for services that draw themselves: called after the stage is drawn, in
// registration order (particles above every group, then text fields).
struct Renderer;  // backend-specific; see render.h
void addOverlayDrawer(std::function<void(Renderer&)> fn);

// Input taken by services before the scene sees it (text fields); defined by the text field
// module. Core: call claimTouch first in dispatchTouch (true: deliver the touch to nothing
// else) and claimSdlEvent for every SDL event of the pump (true: the event is used up).
bool claimTouch(Phase phase, double x, double y);
bool claimSdlEvent(const SDL_Event& ev);

// An object's reference point inside its content box when its kind has a rule of its own
// (sprite groups: the untrimmed frame's centre moved by the set's reference offsets); false
// for every other object. Defined by the sprites module. Core: please use it in
// localTransform ahead of the RefPoint rule, so hit tests and bounds match what is drawn.
bool customReferencePoint(const DisplayObject& obj, double& rx, double& ry);

// Headless: called before each virtual frame, so the clock stands still while work on other
// threads (downloads, network checks) is yet to post its result. The network library, which
// the game does not link, adds its wait here when it is first used.
void addVirtualFrameWait(std::function<void()> fn);

}  // namespace plat::internal
