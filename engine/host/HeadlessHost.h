#pragma once

#include <vector>

#include "engine/base/Types.h"

namespace engine {

// Drives the director without a window: fixed-interval frames, synthetic
// touches and keys, background and foreground. Deterministic, so tests can
// play a whole game in milliseconds.
class HeadlessHost {
 public:
  // 0 takes the director's animation interval.
  explicit HeadlessHost(float frameInterval = 0);

  void step(int frames = 1);
  // Steps whole frames until at least `seconds` of game time have passed.
  void advance(float seconds);
  float getFrameInterval() const;

  // Touches in design coordinates; each call dispatches at once.
  void touchDown(const Vec2& location, int id = 0);
  void touchMove(const Vec2& location, int id = 0);
  void touchUp(const Vec2& location, int id = 0);
  void touchCancel(const Vec2& location, int id = 0);
  void tap(const Vec2& location, int id = 0);
  // Down at `from`, moves through `points`, up at the last one, one frame apart.
  void drag(const Vec2& from, const std::vector<Vec2>& points, int id = 0);

  void pressBack();
  void pressMenu();

  // As the platform does: the application is told, the director keeps state.
  void enterBackground();
  void enterForeground();

 private:
  float interval_;
};

}  // namespace engine
