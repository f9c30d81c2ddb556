/*
 * Builds the timing, curve and spin of a flying piece. A caller takes the seconds from duration
 * and passes them to both createPath and createSpin, so that the spin ends on landing.
 */
#include "game/Flight.h"

#include "board/BlockController.h"
#include "config/GameParam.h"
#include "engine/actions/Actions.h"

float Flight::duration(const engine::Vec2& from, const engine::Vec2& to) {
  const float speed = GameParam::shareGameParam()->bullet_move_speed;
  // A missing speed would make the flight endless; land at once instead.
  return speed > 0 ? from.distance(to) / speed : 0;
}

engine::FiniteTimeAction* Flight::createPath(const engine::Vec2& from, const engine::Vec2& to,
                                             float duration) {
  // The bulge points away from the target. From (300, 200) to (100, 600) with swing 120 and lift
  // 80, the control points are (300, 100) and (420, 280).
  const float side = from.x > to.x ? 1.0f : -1.0f;
  const int swing = BlockController::randomInt(0, 200);
  const int lift = BlockController::randomInt(50, 150);
  engine::BezierConfig config;
  config.controlPoint1 = engine::Vec2(from.x, from.y - 100);
  config.controlPoint2 = engine::Vec2(from.x + side * swing, from.y + lift);
  config.endPosition = to;
  return engine::BezierTo::create(duration, config);
}

engine::FiniteTimeAction* Flight::createSpin(float duration) {
  // 1800 is a multiple of 360, so the piece lands upright.
  return engine::EaseSineIn::create(engine::RotateTo::create(duration, 1800));
}
