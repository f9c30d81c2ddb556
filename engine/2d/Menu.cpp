#include "engine/2d/Menu.h"

#include "engine/input/Touch.h"

namespace engine {

bool Menu::init(std::initializer_list<MenuItem*> items) {
  if (!Layer::init()) return false;
  // Its items are placed around its position, like any node's children.
  ignoreAnchorPointForPosition(true);
  setTouchPriority(kDefaultPriority);
  setSwallowsTouches(true);
  setTouchEnabled(true);
  for (MenuItem* item : items) addItem(item);
  return true;
}

void Menu::addItem(MenuItem* item) {
  if (item) addChild(item);
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
  float width = -padding;
  for (Node* child : getChildren()) width += child->getContentSize().width * child->getScaleX() + padding;
  float x = -width / 2;
  for (Node* child : getChildren()) {
    const float w = child->getContentSize().width * child->getScaleX();
    child->setPosition(x + w / 2, 0);
    x += w + padding;
  }
}

void Menu::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (enabled) return;
  tracking_ = false;
  if (selected_) selected_->unselected();
  selected_.reset();
}

bool Menu::isShown() const {
  for (const Node* node = this; node; node = node->getParent())
    if (!node->isVisible()) return false;
  return true;
}

MenuItem* Menu::itemAt(Touch* touch) const {
  const Vec2 point = convertToNodeSpace(touch->getLocation());
  const auto& children = getChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(*it);
    if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(point)) return item;
  }
  return nullptr;
}

bool Menu::ccTouchBegan(Touch* touch, Event* event) {
  (void)event;
  if (!enabled_ || tracking_ || !isShown()) return false;
  MenuItem* item = itemAt(touch);
  if (!item) return false;
  tracking_ = true;
  selected_ = item;
  item->selected();
  return true;
}

void Menu::ccTouchMoved(Touch* touch, Event* event) {
  (void)event;
  if (!tracking_) return;
  MenuItem* item = itemAt(touch);
  if (item == selected_.get()) return;
  if (selected_) selected_->unselected();
  selected_ = item;
  if (item) item->selected();
}

void Menu::ccTouchEnded(Touch* touch, Event* event) {
  (void)event;
  tracking_ = false;
  RefPtr<MenuItem> item = std::move(selected_);
  if (!item) return;
  if (itemAt(touch) == item.get() && enabled_) {
    item->activate();
  } else {
    item->unselected();
  }
}

void Menu::ccTouchCancelled(Touch* touch, Event* event) {
  (void)touch;
  (void)event;
  tracking_ = false;
  if (selected_) selected_->unselected();
  selected_.reset();
}

void Menu::onExit() {
  tracking_ = false;
  if (selected_) selected_->unselected();
  selected_.reset();
  Layer::onExit();
}

}  // namespace engine
