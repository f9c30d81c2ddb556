#pragma once

#include "engine/2d/Layer.h"

// A full-screen handler that claims every touch while it is on. Menu layers,
// dialogs and the top bar each own one to freeze themselves during slides and
// button presses; it sits just below the confirmation dialog so that one
// stays usable.
class TouchBlocker : public engine::Layer {
 public:
  static constexpr int kPriority = -129;

  static TouchBlocker* create() { return engine::createAndInit<TouchBlocker>(); }
  bool init() override;

  void setBlocking(bool blocking) { setTouchEnabled(blocking); }
  bool isBlocking() const { return isTouchEnabled(); }

  bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
};
