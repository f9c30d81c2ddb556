#pragma once

#include "engine/2d/Node.h"
#include "engine/input/TouchDelegate.h"

namespace engine {

// A full-screen node that can take single touches and the back/menu keys.
// Override registerWithTouchDispatcher to change how it registers.
class Layer : public Node, public TouchDelegate, public KeypadDelegate {
 public:
  static Layer* create();
  bool init() override;

  void onEnter() override;
  void onExit() override;

  virtual void registerWithTouchDispatcher();
  virtual void unregisterWithTouchDispatcher();

  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  void setTouchPriority(int priority);
  int getTouchPriority() const { return touchPriority_; }
  void setSwallowsTouches(bool swallows);
  bool isSwallowsTouches() const { return swallowsTouches_; }
  void setKeypadEnabled(bool enabled);
  bool isKeypadEnabled() const { return keypadEnabled_; }

  bool ccTouchBegan(Touch* touch, Event* event) override;

 private:
  bool touchEnabled_ = false;
  bool keypadEnabled_ = false;
  bool swallowsTouches_ = false;
  int touchPriority_ = 0;
};

// A layer filled with one colour.
class LayerColor : public Layer {
 public:
  static LayerColor* create();
  static LayerColor* create(const Color4B& color);
  static LayerColor* create(const Color4B& color, float width, float height);
  bool init() override;
  virtual bool initWithColor(const Color4B& color);
  virtual bool initWithColor(const Color4B& color, float width, float height);

  void changeWidth(float w) { setContentSize(Size(w, getContentSize().height)); }
  void changeHeight(float h) { setContentSize(Size(getContentSize().width, h)); }
  void changeWidthAndHeight(float w, float h) { setContentSize(Size(w, h)); }

  void draw(Renderer* renderer, const AffineTransform& transform) override;
};

}  // namespace engine
