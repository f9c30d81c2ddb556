#pragma once

#include "engine/2d/Sprite.h"

// A gold piece dropped by a long chain; it waits until the chain is accepted
// and then flies to the gold counter.
class Gold : public engine::Sprite {
 public:
  static Gold* create(engine::Node* counter, bool ingot);
  bool init(engine::Node* counter, bool ingot);

  int getValue() const { return value_; }
  bool isFlying() const { return flying_; }
  // Once only: a piece already on its way is not sent again (it would pay twice).
  void runToTarget();
  // Pays the piece and takes it off the scene.
  void hitTarget();
  void hideGoldImg();

 private:
  engine::RefPtr<engine::Node> counter_;
  engine::Sprite* picture_ = nullptr;  // a child, kept by the tree
  int value_ = 1;
  bool flying_ = false;
};
