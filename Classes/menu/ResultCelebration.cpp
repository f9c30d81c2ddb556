/*
 * Small helpers for the result dialogs; without a widget or a particle system, addConfetti()
 * simply adds nothing.
 */
#include "menu/ResultCelebration.h"

#include <cstdio>

#include "engine/2d/ParticleSystem.h"
#include "engine/base/Log.h"
#include "engine/ui/Widget.h"
#include "menu/ShareToWeibo.h"

void ResultCelebration::addConfetti(engine::ui::Widget* widget) {
  if (!widget) return;
  engine::ParticleSystem* confetti = engine::ParticleSystem::create("particles/celebration.plist");
  if (!confetti) return;
  confetti->setPositionType(engine::ParticleSystem::PositionType::Grouped);
  confetti->setScale(1.5f);
  const engine::Size size = widget->getContentSize();
  // A widget of 600 by 400 gets the burst at (300, 320).
  confetti->setPosition(size.width * 0.5f, size.height - 80);
  widget->addChild(confetti);
}

void ResultCelebration::share(engine::Node* screen) {
  if (!ShareToWeibo::share(screen)) engine::log("ResultCelebration: the screen could not be shared");
}

std::string ResultCelebration::printed(const char* format, int value) {
  char text[32];
  // At most 31 characters fit and a longer result is cut short. The format has to take exactly one
  // int.
  std::snprintf(text, sizeof text, format, value);
  return text;
}
