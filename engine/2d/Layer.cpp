#include "engine/2d/Layer.h"

#include "engine/base/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"

namespace engine {

Layer* Layer::create() { return createAndInit<Layer>(); }

bool Layer::init() {
  ignoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setContentSize(Director::getInstance()->getWinSize());
  return true;
}

void Layer::onEnter() {
  if (touchEnabled_) registerWithTouchDispatcher();
  if (keypadEnabled_) Director::getInstance()->getKeypadDispatcher()->addDelegate(this);
  Node::onEnter();
}

void Layer::onExit() {
  if (touchEnabled_) unregisterWithTouchDispatcher();
  if (keypadEnabled_) Director::getInstance()->getKeypadDispatcher()->removeDelegate(this);
  Node::onExit();
}

void Layer::registerWithTouchDispatcher() {
  Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, touchPriority_, swallowsTouches_);
}

void Layer::unregisterWithTouchDispatcher() { Director::getInstance()->getTouchDispatcher()->removeDelegate(this); }

void Layer::setTouchEnabled(bool enabled) {
  if (touchEnabled_ == enabled) return;
  touchEnabled_ = enabled;
  if (isRunning()) {
    if (enabled)
      registerWithTouchDispatcher();
    else
      unregisterWithTouchDispatcher();
  }
}

void Layer::setTouchPriority(int priority) {
  if (touchPriority_ == priority) return;
  touchPriority_ = priority;
  if (touchEnabled_ && isRunning()) {
    unregisterWithTouchDispatcher();
    registerWithTouchDispatcher();
  }
}

void Layer::setSwallowsTouches(bool swallows) {
  if (swallowsTouches_ == swallows) return;
  swallowsTouches_ = swallows;
  if (touchEnabled_ && isRunning()) {
    unregisterWithTouchDispatcher();
    registerWithTouchDispatcher();
  }
}

void Layer::setKeypadEnabled(bool enabled) {
  if (keypadEnabled_ == enabled) return;
  keypadEnabled_ = enabled;
  if (isRunning()) {
    auto* keypad = Director::getInstance()->getKeypadDispatcher();
    if (enabled)
      keypad->addDelegate(this);
    else
      keypad->removeDelegate(this);
  }
}

bool Layer::ccTouchBegan(Touch* touch, Event* event) {
  (void)touch;
  (void)event;
  return false;
}

LayerColor* LayerColor::create() { return createAndInit<LayerColor>(); }

LayerColor* LayerColor::create(const Color4B& color) {
  auto* layer = new LayerColor();
  if (layer->initWithColor(color)) return static_cast<LayerColor*>(layer->autorelease());
  delete layer;
  return nullptr;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
  auto* layer = new LayerColor();
  if (layer->initWithColor(color, width, height)) return static_cast<LayerColor*>(layer->autorelease());
  delete layer;
  return nullptr;
}

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
  Size win = Director::getInstance()->getWinSize();
  return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
  if (!Layer::init()) return false;
  setColor(Color3B(color.r, color.g, color.b));
  setOpacity(color.a);
  setContentSize(Size(width, height));
  return true;
}

void LayerColor::draw(Renderer* renderer, const AffineTransform& transform) {
  const Size& s = getContentSize();
  Quad q;
  q.bl = transform.apply(Vec2(0, 0));
  q.br = transform.apply(Vec2(s.width, 0));
  q.tl = transform.apply(Vec2(0, s.height));
  q.tr = transform.apply(Vec2(s.width, s.height));
  const Color3B& c = getDisplayedColor();
  q.color = Color4B(c.r, c.g, c.b, getDisplayedOpacity());
  renderer->drawQuad(q);
}

}  // namespace engine
