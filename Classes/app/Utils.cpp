/*
 * Gives the game stateless helpers for random draws, geometry, button animations, number text and
 * screen scaling. The random helpers share randomUnit, and their upper bounds rest on its result
 * staying below 1. The two button animations look for the same action tag on the widget, so
 * neither is handed out while a press is running, and their callers must cope with a null action.
 */
#include "app/Utils.h"

#include <cmath>
#include <cstdlib>

#include "engine/2d/LabelBMFont.h"
#include "engine/2d/Node.h"
#include "engine/actions/ActionInterval.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Director.h"

float Utils::randomUnit() {
  // A float keeps 24 significant bits, so draws just under 2^31 round up to it and the quotient
  // becomes exactly 1.
  const float r = static_cast<float>(lrand48()) / 2147483648.0f;
  return r >= 1.0f ? 0.0f : r;
}

engine::Rect Utils::getRect(engine::Node* node) {
  if (!node) return engine::Rect();
  const engine::Vec2& p = node->getPosition();
  const engine::Size& s = node->getContentSize();
  return engine::Rect(p.x - s.width / 2, p.y - s.height / 2, s.width, s.height);
}

engine::Rect Utils::getRect(engine::Node* node, engine::Node*) { return getRect(node); }

int Utils::randomBetweenInt(int a, int b) {
  const float r = randomUnit();
  // The difference is taken in double so that distant bounds cannot overflow an int. With (5, 0)
  // and r = 0.5 the sum 2.5 becomes 2.
  return static_cast<int>(b + static_cast<double>(r) * (static_cast<double>(a) - b));
}

int Utils::randomBetweenIntWithMinus(int a, int b) {
  double r = randomUnit();
  // The factor runs from -1 up to just under 1: with (5, 0), r = 0 gives -5 and r = 0.25 gives
  // -2.5, cut to -2.
  return static_cast<int>((2 * r - 1) * (static_cast<double>(a) - b) + b);
}

float Utils::randomBetweenFloat(float a, float b) { return a + randomUnit() * (b - a); }

// Zero needs its own test, because a draw of exactly 0 would satisfy 0 >= 0.
bool Utils::getRandomProbability(int percent) { return percent != 0 && percent >= 100 * randomUnit(); }

float Utils::getAngel(const engine::Vec2& p1, const engine::Vec2& p2) {
  // The factor is 180 / pi; a point straight above p1 gives 90.
  return static_cast<float>(std::atan2(p2.y - p1.y, p2.x - p1.x) * 57.29577951308232);
}

engine::Action* Utils::getMenuButtonTouchAction(engine::Node* widget) {
  if (widget && widget->getActionByTag(kButtonActionTag)) return nullptr;
  const float sx = widget ? widget->getScaleX() : 1;
  const float sy = widget ? widget->getScaleY() : 1;
  using engine::MoveBy;
  using engine::ScaleTo;
  using engine::Spawn;
  // The moves of -20, +26 and -6 add up to 0 and the last scale is the starting one, so the widget
  // ends where it began after half a second.
  auto* press = engine::Sequence::create({
      Spawn::create(
          {ScaleTo::create(1.0f / 12, 1.15f * sx, 0.85f * sy), MoveBy::create(1.0f / 12, {0, -20})}),
      Spawn::create({ScaleTo::create(0.25f, sx, 1.1f * sy), MoveBy::create(0.25f, {0, 26})}),
      Spawn::create({ScaleTo::create(1.0f / 6, sx, sy), MoveBy::create(1.0f / 6, {0, -6})}),
  });
  press->setTag(kButtonActionTag);
  return press;
}

engine::Action* Utils::getMenuButtonActiveAction(engine::Node* widget) {
  if (widget && widget->getActionByTag(kButtonActionTag)) return nullptr;
  const float sx = widget ? widget->getScaleX() : 1;
  const float sy = widget ? widget->getScaleY() : 1;
  using engine::ScaleTo;
  // One cycle takes a second and ends on the starting scale, so repeats join without a jump.
  return engine::RepeatForever::create(engine::Sequence::create({
      ScaleTo::create(0.25f, 1.02f * sx, 0.97f * sy),
      ScaleTo::create(5.0f / 12, 0.97f * sx, 1.02f * sy),
      ScaleTo::create(1.0f / 3, sx, sy),
  }));
}

std::string Utils::formatInt(int n) { return std::to_string(n); }

void Utils::setNumber(engine::LabelBMFont* label, int n) {
  if (label) label->setString(formatInt(n));
}

std::string Utils::formatNumGroup(int n) {
  // Widened first: the magnitude of INT_MIN does not fit an int.
  long long value = n;
  std::string digits = std::to_string(value < 0 ? -value : value);
  std::string grouped;
  const int length = static_cast<int>(digits.size());
  for (int i = 0; i < length; ++i) {
    // A comma goes in where the digits left are a multiple of three: 1234567 gets one at i = 1
    // (six left) and at i = 4 (three left).
    if (i > 0 && (length - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return value < 0 ? "-" + grouped : grouped;
}

double Utils::round(double x) { return x > 0 ? std::floor(x + 0.5) : std::ceil(x - 0.5); }

engine::Size Utils::getScaleSize() {
  const engine::Size frame = engine::Director::getInstance()->getFrameSize();
  return getScaleSize(static_cast<int>(frame.width), static_cast<int>(frame.height));
}

engine::Size Utils::getScaleSize(int w, int h) {
  if (w <= 0 || h <= 0) return engine::Size(1, 1);  // no screen yet: nothing to undo
  const double width = w, height = h;
  // 0.5625 is 720 / 1280. A 768 x 1024 frame is wider than that, and its width scale is 1024 * 720
  // / (768 * 1280) = 0.75.
  if (width / height > 0.5625) return engine::Size(static_cast<float>((height * 720) / (width * 1280)), 1);
  return engine::Size(1, static_cast<float>((width * 1280) / (height * 720)));
}

void Utils::loadArmature(const char* picture, const char* plist, const char* description) {
  if (!picture || !plist || !description) return;
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(picture, plist, description);
}

engine::Armature* Utils::getArmature(const char* name, bool play) {
  engine::Armature* armature = engine::Armature::create(name ? name : "");
  // Played once, with the description's own timing.
  if (armature && play) armature->getAnimation()->playByIndex(0, 0);
  return armature;
}
