/*
 * Stands in for a platform by calling the director directly: frames go through mainLoop, touches
 * and keys through its dispatchers, and background changes to the current application, if there is
 * one. Input is delivered inside the call, without waiting for a frame, so a caller that wants the
 * game to react over time must step between calls, as drag does.
 */
#include "engine/host/HeadlessHost.h"

#include "engine/base/Director.h"
#include "engine/host/Application.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {

HeadlessHost::HeadlessHost(float frameInterval) : interval_(frameInterval) {}

float HeadlessHost::getFrameInterval() const {
  return interval_ > 0 ? interval_ : static_cast<float>(Director::getInstance()->getAnimationInterval());
}

void HeadlessHost::step(int frames) {
  const float dt = getFrameInterval();
  for (int i = 0; i < frames; ++i) Director::getInstance()->mainLoop(dt);
}

void HeadlessHost::advance(float seconds) {
  const float dt = getFrameInterval();
  // Half a frame of slack rounds to the nearest whole frame and absorbs the error of summing `dt`.
  // With a 0.25 s interval, 1.0 and 1.1 seconds both run four frames, 1.2 runs five.
  for (double t = 0; t + dt * 0.5 < seconds; t += dt) Director::getInstance()->mainLoop(dt);
}

void HeadlessHost::touchDown(const Vec2& location, int id) {
  Director::getInstance()->getTouchDispatcher()->touchBegan(id, location);
}
void HeadlessHost::touchMove(const Vec2& location, int id) {
  Director::getInstance()->getTouchDispatcher()->touchMoved(id, location);
}
void HeadlessHost::touchUp(const Vec2& location, int id) {
  Director::getInstance()->getTouchDispatcher()->touchEnded(id, location);
}
void HeadlessHost::touchCancel(const Vec2& location, int id) {
  Director::getInstance()->getTouchDispatcher()->touchCancelled(id, location);
}

void HeadlessHost::tap(const Vec2& location, int id) {
  touchDown(location, id);
  touchUp(location, id);
}

void HeadlessHost::drag(const Vec2& from, const std::vector<Vec2>& points, int id) {
  touchDown(from, id);
  step();
  Vec2 last = from;
  for (const Vec2& p : points) {
    touchMove(p, id);
    step();
    last = p;
  }
  // With no points, `last` is still `from`, so the touch ends where it began.
  touchUp(last, id);
}

void HeadlessHost::pressBack() { Director::getInstance()->getKeypadDispatcher()->backClicked(); }
void HeadlessHost::pressMenu() { Director::getInstance()->getKeypadDispatcher()->menuClicked(); }

void HeadlessHost::enterBackground() {
  if (Application* app = Application::getInstance()) app->applicationDidEnterBackground();
}

void HeadlessHost::enterForeground() {
  if (Application* app = Application::getInstance()) app->applicationWillEnterForeground();
}

}  // namespace engine
