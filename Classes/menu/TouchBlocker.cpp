/*
 * Claims and swallows each touch that reaches it, once setBlocking(true) has enabled touches.
 */
#include "menu/TouchBlocker.h"

bool TouchBlocker::init() {
  if (!engine::Layer::init()) return false;
  setTouchPriority(kPriority);
  setSwallowsTouches(true);
  return true;
}

bool TouchBlocker::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
  (void)touch;
  (void)event;
  return true;
}
