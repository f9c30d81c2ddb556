#pragma once

#include <string>

#include "engine/2d/LabelTTF.h"
#include "engine/2d/Layer.h"

// The full-screen indicator shown while a server request is under way: it
// takes every touch until a response handler removes it, and has no time-out
// of its own.
class WaittingNetLayer : public engine::LayerColor {
 public:
  static constexpr int kTouchPriority = -130;

  static WaittingNetLayer* create(const std::string& text) {
    return engine::createAndInit<WaittingNetLayer>(text);
  }
  bool init(const std::string& text);

  void setText(const std::string& text);
  const std::string& getText() const { return label_->getString(); }

  bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

 private:
  void addCloud(engine::Node* parent, const char* file, const engine::Vec2& start, float time);

  engine::LabelTTF* label_ = nullptr;  // a child
};
