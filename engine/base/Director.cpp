/*
 * Runs the frame loop and owns the scene stack, scheduler, dispatchers and renderer. Scene changes
 * are mostly requests: they edit the stack and set nextScene_, and mainLoop performs the switch
 * after updates and before drawing. The same class maps between screen pixels and design
 * coordinates, using scales recomputed whenever the frame size, design size or policy changes.
 */
#include "engine/base/Director.h"

#include <algorithm>

#include "engine/2d/Scene.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Singleton.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"

namespace engine {

Director* Director::getInstance() {
  return Singleton<Director>::get([] { return new Director(); });
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      touchDispatcher_(std::make_unique<TouchDispatcher>()),
      keypadDispatcher_(std::make_unique<KeypadDispatcher>()),
      renderer_(std::make_unique<HeadlessRenderer>()) {}

void Director::setFrameSize(float width, float height) {
  frameSize_ = Size(width, height);
  hasView_ = true;
  updateScale();
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
  designSize_ = Size(width, height);
  policy_ = policy;
  updateScale();
}

// For a 1920x1080 frame and a 960x640 design the raw scales are 2 and 1.6875. NoBorder takes 2 for
// both and crops the height, ShowAll takes 1.6875 and leaves side bars, other policies keep the
// two apart. A design size without area leaves the scales as they were, avoiding a division by
// zero.
void Director::updateScale() {
  if (designSize_.width <= 0 || designSize_.height <= 0) return;
  scaleX_ = frameSize_.width / designSize_.width;
  scaleY_ = frameSize_.height / designSize_.height;
  if (policy_ == ResolutionPolicy::NoBorder) scaleX_ = scaleY_ = std::max(scaleX_, scaleY_);
  if (policy_ == ResolutionPolicy::ShowAll) scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
}

Size Director::getVisibleSize() const {
  if (policy_ == ResolutionPolicy::NoBorder)
    return Size(frameSize_.width / scaleX_, frameSize_.height / scaleY_);
  return designSize_;
}

// In the NoBorder example above the visible size is 960x540, so the origin is (0, 50): 50 design
// units are cut off at the bottom and at the top.
Vec2 Director::getVisibleOrigin() const {
  if (policy_ == ResolutionPolicy::NoBorder) {
    Size visible = getVisibleSize();
    return Vec2((designSize_.width - visible.width) / 2, (designSize_.height - visible.height) / 2);
  }
  return Vec2();
}

// Screen y grows downwards and design y upwards, hence the subtraction. With the same NoBorder
// numbers the view is 1920x1280 and top is -100, so pixel (0, 0) becomes (0, 590).
Vec2 Director::convertScreenToDesign(const Vec2& pixel) const {
  float viewW = designSize_.width * scaleX_, viewH = designSize_.height * scaleY_;
  float left = (frameSize_.width - viewW) / 2, top = (frameSize_.height - viewH) / 2;
  return Vec2((pixel.x - left) / scaleX_, designSize_.height - (pixel.y - top) / scaleY_);
}

void Director::removePostUpdateHook(int id) {
  postUpdateHooks_.erase(std::remove_if(postUpdateHooks_.begin(), postUpdateHooks_.end(),
                                        [id](const auto& h) { return h.first == id; }),
                         postUpdateHooks_.end());
}

void Director::pause() { paused_ = true; }
void Director::resume() { paused_ = false; }

void Director::setRenderer(std::unique_ptr<Renderer> renderer) {
  renderer_ = renderer ? std::move(renderer) : std::make_unique<HeadlessRenderer>();
}

void Director::mainLoop(float dt) {
  if (purgePending_) {
    purge();
    return;
  }
  if (!animating_) return;
  // Pausing stops only actions and scheduled updates; hooks, scene switches, drawing and the pool
  // drain go on.
  if (!paused_) {
    actionManager_->update(dt);
    scheduler_->update(dt);
  }
  for (size_t i = 0; i < postUpdateHooks_.size(); ++i) postUpdateHooks_[i].second();
  if (nextScene_) setNextScene();
  if (drawsEveryFrame_) drawScene();
  ++totalFrames_;
  AutoreleasePool::current().drain();
  // Handles an end requested during this frame at once, instead of waiting for the next call.
  if (purgePending_) purge();
}

void Director::drawScene() {
  if (!renderer_) return;
  renderer_->beginFrame(designSize_, clearColor_);
  if (runningScene_) runningScene_->visit(renderer_.get(), AffineTransform());
  renderer_->endFrame();
}

void Director::runWithScene(Scene* scene) {
  if (!scene) return;
  // Only the first scene starts immediately; with one running, this becomes a replacement at the
  // next switch.
  if (runningScene_) {
    replaceScene(scene);
    return;
  }
  sceneStack_.emplace_back(scene);
  nextScene_ = scene;
  setNextScene();
  animating_ = true;
}

void Director::replaceScene(Scene* scene) {
  if (!scene) return;
  if (sceneStack_.empty()) {
    runWithScene(scene);
    return;
  }
  sendCleanupToScene_ = true;
  sceneStack_.back() = scene;
  nextScene_ = scene;
}

void Director::pushScene(Scene* scene) {
  if (!scene) return;
  // The covered scene stays on the stack and will return, so it exits without cleanup.
  sendCleanupToScene_ = false;
  sceneStack_.emplace_back(scene);
  nextScene_ = scene;
}

void Director::popScene() {
  if (sceneStack_.empty()) return;
  sceneStack_.pop_back();
  // Popping the last scene ends the director, as nothing is left to show.
  if (sceneStack_.empty()) {
    end();
    return;
  }
  sendCleanupToScene_ = true;
  nextScene_ = sceneStack_.back();
}

void Director::popToRootScene() {
  if (sceneStack_.size() <= 1) return;
  sceneStack_.resize(1);
  sendCleanupToScene_ = true;
  nextScene_ = sceneStack_.front();
}

void Director::setNextScene() {
  RefPtr<Scene> next = nextScene_;
  // Cleared before the callbacks run, so that a scene requested from one of them is kept for the
  // next frame.
  nextScene_.reset();
  // Requesting the scene that already runs triggers no exit or enter calls.
  if (next == runningScene_.get()) return;
  if (runningScene_) {
    runningScene_->onExitTransitionDidStart();
    runningScene_->onExit();
    if (sendCleanupToScene_) runningScene_->cleanup();
  }
  runningScene_ = next;
  if (runningScene_) {
    runningScene_->onEnter();
    runningScene_->onEnterTransitionDidFinish();
  }
}

void Director::purge() {
  purgePending_ = false;
  // The scene leaves while the dispatchers and managers still hold their entries; those are
  // emptied afterwards, and the pool is drained last.
  if (runningScene_) {
    runningScene_->onExitTransitionDidStart();
    runningScene_->onExit();
    runningScene_->cleanup();
  }
  runningScene_.reset();
  nextScene_.reset();
  sceneStack_.clear();
  touchDispatcher_->removeAllDelegates();
  keypadDispatcher_->removeAllDelegates();
  actionManager_->removeAllActions();
  scheduler_->unscheduleAll();
  AutoreleasePool::current().drain();
  ended_ = true;
  animating_ = false;
}

void Director::reset() {
  purge();
  AutoreleasePool::current().drain();
  ended_ = false;
  // Must follow purge(), which sets ended_ and stops the loop.
  animating_ = true;
  paused_ = false;
  totalFrames_ = 0;
  scheduler_->setTimeScale(1.0f);
}

}  // namespace engine
