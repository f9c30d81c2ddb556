#pragma once

#include <string>

#include "engine/base/Types.h"

namespace engine {
class Action;
class Armature;
class LabelBMFont;
class Node;
}  // namespace engine

// Small shared helpers: random draws, geometry, the two menu button
// animations, armature loading, number formatting and the scale that keeps
// dialogs undistorted under the stretched design resolution.
//
// Random draws use r = randomUnit(), lrand48() / 2^31 as a float in [0, 1).
class Utils {
 public:
  // The node's box for a centred anchor: position minus half its size.
  static engine::Rect getRect(engine::Node* node);
  static engine::Rect getRect(engine::Node* node, engine::Node* other);

  // b + r × (a − b), truncated: randomBetweenInt(5, 0) gives 0 to 4.
  static int randomBetweenInt(int a, int b);
  // (2r − 1) × (a − b) + b, truncated.
  static int randomBetweenIntWithMinus(int a, int b);
  // a + r × (b − a); note the order differs from the int version.
  static float randomBetweenFloat(float a, float b);
  // A chance of p percent: 0 never fires, 100 always does.
  static bool getRandomProbability(int percent);

  // Direction from p1 to p2 in degrees, −180 to 180.
  static float getAngel(const engine::Vec2& p1, const engine::Vec2& p2);

  // The press bounce (tag 0) for a widget at its current scale, or none while
  // its previous press is still running, so fast double taps do not stack.
  static engine::Action* getMenuButtonTouchAction(engine::Node* widget);
  // The endless "breathing" that draws attention, or none during a press.
  static engine::Action* getMenuButtonActiveAction(engine::Node* widget);

  // Registers an armature's picture, atlas and description with the engine.
  static void loadArmature(const char* picture, const char* plist, const char* description);
  // A new armature of that name; with `play`, its first movement runs once.
  static engine::Armature* getArmature(const char* name, bool play);

  // 1234567 → "1234567", the counters' plain digits.
  static std::string formatInt(int n);
  // Shows `n` in plain digits on `label`, when there is one.
  static void setNumber(engine::LabelBMFont* label, int n);
  // 1234567 → "1,234,567".
  static std::string formatNumGroup(int n);
  // Halves round away from zero.
  static double round(double x);

  // Scale pair (width: x, height: y) that undoes the exact-fit stretching on
  // the current screen.
  static engine::Size getScaleSize();
  static engine::Size getScaleSize(int frameWidth, int frameHeight);

  // The one draw of the game: lrand48() / 2^31 as a float, taken as 0 in
  // the rare case that the conversion rounds it to exactly 1.
  static float randomUnit();

  static constexpr int kButtonActionTag = 0;
};
