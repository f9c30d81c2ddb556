#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class ActionManager;
class KeypadDispatcher;
class Renderer;
class Scene;
class Scheduler;
class TouchDispatcher;

enum class ResolutionPolicy { ExactFit, NoBorder, ShowAll };

// Owns the frame loop: scenes, the scheduler, actions, input dispatch and the
// renderer. A host (window or headless) calls mainLoop once per frame.
class Director {
 public:
  static Director* getInstance();

  Scheduler* getScheduler() const { return scheduler_.get(); }
  ActionManager* getActionManager() const { return actionManager_.get(); }
  TouchDispatcher* getTouchDispatcher() const { return touchDispatcher_.get(); }
  KeypadDispatcher* getKeypadDispatcher() const { return keypadDispatcher_.get(); }

  // ---- view ----
  void setFrameSize(float width, float height);
  Size getFrameSize() const { return frameSize_; }
  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  Size getWinSize() const { return designSize_; }
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  // Window pixels (origin top-left) to design coordinates (origin bottom-left).
  Vec2 convertScreenToDesign(const Vec2& pixel) const;
  bool hasView() const { return hasView_; }

  // ---- frame loop ----
  void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
  double getAnimationInterval() const { return animationInterval_; }
  void startAnimation() { animating_ = true; }
  void stopAnimation() { animating_ = false; }
  bool isAnimating() const { return animating_; }
  void pause();
  void resume();
  bool isPaused() const { return paused_; }
  void setDisplayStats(bool on) { displayStats_ = on; }
  bool isDisplayStats() const { return displayStats_; }

  // One frame: actions, scheduled callbacks, network answers, scene switch,
  // drawing (unless switched off), autorelease pool. Does nothing while the
  // animation is stopped.
  void mainLoop(float dt);
  // Off-screen hosts draw only the frames they save: the frame loop then
  // skips drawing, and drawScene() draws the running scene as it stands.
  void setDrawsEveryFrame(bool on) { drawsEveryFrame_ = on; }
  bool drawsEveryFrame() const { return drawsEveryFrame_; }
  void drawScene();
  void mainLoop() { mainLoop(static_cast<float>(animationInterval_)); }
  unsigned long getTotalFrames() const { return totalFrames_; }

  // Runs every frame after the scheduled callbacks (the HTTP client delivers
  // its answers from here, on the main thread).
  int addPostUpdateHook(std::function<void()> hook) {
    postUpdateHooks_.emplace_back(nextHookId_, std::move(hook));
    return nextHookId_++;
  }
  void removePostUpdateHook(int id);

  void setRenderer(std::unique_ptr<Renderer> renderer);
  Renderer* getRenderer() const { return renderer_.get(); }
  void setClearColor(const Color4B& c) { clearColor_ = c; }

  // ---- scenes ----
  void runWithScene(Scene* scene);
  void replaceScene(Scene* scene);
  void pushScene(Scene* scene);
  void popScene();
  void popToRootScene();
  Scene* getRunningScene() const { return runningScene_.get(); }
  size_t getSceneCount() const { return sceneStack_.size(); }

  // Ends at the end of the current frame: scenes exit and are released.
  void end() { purgePending_ = true; }
  bool isEnded() const { return ended_; }
  // Drops every scene, action, callback and touch handler at once, and makes
  // the director usable again (tests start from here).
  void reset();

 private:
  Director();
  void setNextScene();
  void purge();
  void updateScale();

  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<ActionManager> actionManager_;
  std::unique_ptr<TouchDispatcher> touchDispatcher_;
  std::unique_ptr<KeypadDispatcher> keypadDispatcher_;
  std::unique_ptr<Renderer> renderer_;
  std::vector<std::pair<int, std::function<void()>>> postUpdateHooks_;
  int nextHookId_ = 1;

  std::vector<RefPtr<Scene>> sceneStack_;
  RefPtr<Scene> runningScene_;
  RefPtr<Scene> nextScene_;
  bool sendCleanupToScene_ = false;

  Size frameSize_{720, 1280};
  Size designSize_{720, 1280};
  ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
  float scaleX_ = 1, scaleY_ = 1;
  bool hasView_ = false;

  double animationInterval_ = 1.0 / 60;
  bool animating_ = true;
  bool paused_ = false;
  bool displayStats_ = false;
  bool drawsEveryFrame_ = true;
  bool purgePending_ = false;
  bool ended_ = false;
  unsigned long totalFrames_ = 0;
  Color4B clearColor_{0, 0, 0, 255};
};

}  // namespace engine
