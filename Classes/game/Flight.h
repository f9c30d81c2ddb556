#pragma once

#include "engine/base/Types.h"

namespace engine {
class FiniteTimeAction;
}

// The arc shared by bullets and gold pieces: a cubic curve that first dips,
// then swings out to a random side, at a fixed speed.
class Flight {
 public:
  // Seconds the flight from `from` to `to` takes.
  static float duration(const engine::Vec2& from, const engine::Vec2& to);
  static engine::FiniteTimeAction* createPath(const engine::Vec2& from, const engine::Vec2& to,
                                              float duration);
  // The spin that goes with it, easing in.
  static engine::FiniteTimeAction* createSpin(float duration);
};
