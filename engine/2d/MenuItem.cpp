#include "engine/2d/MenuItem.h"

namespace engine {

bool MenuItem::init(Activation callback) {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  callback_ = std::move(callback);
  return true;
}

void MenuItem::activate() {
  if (!enabled_) return;
  RefPtr<MenuItem> keep(this);
  Activation callback = callback_;  // the callback may replace the item's own
  callback(this);
}

void MenuItem::cleanup() {
  callback_.reset();
  Node::cleanup();
}

bool MenuItemLabel::init(Node* label, Activation callback) {
  if (!MenuItem::init(std::move(callback)) || !label) return false;
  label_ = label;
  label->setAnchorPoint(Vec2(0, 0));
  label->setPosition(0, 0);
  setContentSize(label->getContentSize());
  addChild(label);
  return true;
}

void MenuItemLabel::selected() {
  if (!isSelected()) originalScale_ = getScale();
  MenuItem::selected();
  setScale(originalScale_ * kPressedZoom);
}

void MenuItemLabel::unselected() {
  if (isSelected()) setScale(originalScale_);
  MenuItem::unselected();
}

void MenuItemLabel::activate() {
  if (isSelected()) unselected();
  MenuItem::activate();
}

}  // namespace engine
