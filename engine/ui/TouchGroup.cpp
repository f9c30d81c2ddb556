/*
 * Turns one touch at a time into press or drag calls on the widgets below a root widget. The began
 * handler picks the target and the nearest ancestor able to take a drag; moves go to the target
 * until the threshold is passed, then to the dragger. Ending or cancelling resets the state before
 * calling widgets. Handlers may remove widgets at any point, so references keep them alive and
 * stillInTree is checked before later calls.
 */
#include "engine/ui/TouchGroup.h"

#include "engine/base/Director.h"
#include "engine/input/Touch.h"

namespace engine::ui {

TouchGroup* TouchGroup::create() { return createAndInit<TouchGroup>(); }

bool TouchGroup::init() {
  if (!Layer::init()) return false;
  root_ = Widget::create();
  root_->setAnchorPoint(Vec2(0, 0));
  // The root covers the window from its lower left corner, so once it takes touches it can catch
  // those that hit nothing else.
  root_->setSize(Director::getInstance()->getWinSize());
  addChild(root_.get());
  setSwallowsTouches(true);
  setTouchEnabled(true);
  return true;
}

void TouchGroup::addWidget(Widget* widget) { root_->addChild(widget); }
void TouchGroup::removeWidget(Widget* widget) { root_->removeChild(widget, true); }
void TouchGroup::clear() { root_->removeAllChildren(); }
Widget* TouchGroup::getWidgetByName(const std::string& name) const { return root_->findByName(name); }
Widget* TouchGroup::getWidgetByTag(int tag) const { return root_->findByTag(tag); }

Widget* TouchGroup::findTarget(Node* node, const Vec2& point) const {
  if (!node->isVisible()) return nullptr;
  auto* widget = dynamic_cast<Widget*>(node);
  // A touch outside a clipping widget skips its whole subtree, since the parts there are not
  // drawn.
  if (widget && widget->clipsChildren() && !widget->hitTest(point)) return nullptr;
  // Drawn last is on top: children above us first, then us, then those below.
  const auto& children = node->getChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if ((*it)->getZOrder() < 0) break;
    if (Widget* found = findTarget(*it, point)) return found;
  }
  // A widget that fails these tests does not block the touch; the search goes on to whatever lies
  // beneath it.
  if (widget && widget->isTouchEnabled() && widget->isEnabled() && widget->hitTest(point)) return widget;
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if ((*it)->getZOrder() >= 0) continue;
    if (Widget* found = findTarget(*it, point)) return found;
  }
  return nullptr;
}

Widget* TouchGroup::widgetAt(const Vec2& worldPoint) const {
  // findTarget checks visibility from the root downwards, so the group and its ancestors are
  // checked here.
  for (const Node* n = this; n; n = n->getParent())
    if (!n->isVisible()) return nullptr;
  return findTarget(root_.get(), worldPoint);
}

bool TouchGroup::stillInTree(const Widget* widget) const {
  // A null widget skips the loop and gives false, which lets callers pass an empty dragger.
  for (const Node* n = widget; n; n = n->getParent())
    if (n == this) return true;
  return false;
}

// Leaving the scene drops a touch in progress; the dispatcher forgets us too.
void TouchGroup::onExit() {
  finish();
  Layer::onExit();
}

bool TouchGroup::ccTouchBegan(Touch* touch, Event* event) {
  (void)event;
  if (pressed_) return false;  // single touch: a second finger is left to others
  Widget* target = widgetAt(touch->getLocation());
  if (!target) return false;
  pressed_ = target;
  dragger_.reset();
  // Starts at the target itself, so a scroll view touched on its bare area is both pressed and
  // dragger.
  for (Node* n = target; n && n != this; n = n->getParent()) {
    auto* w = dynamic_cast<Widget*>(n);
    // Only a scroll view that takes touches itself can be dragged.
    if (w && w->interceptsDrags() && w->isTouchEnabled() && w->isEnabled()) {
      dragger_ = w;
      break;
    }
  }
  dragging_ = false;
  touchId_ = touch->getID();
  // The root claims the touch but gets no press calls.
  if (target != root_.get()) target->onPressBegan(touch->getLocation());
  return true;
}

void TouchGroup::ccTouchMoved(Touch* touch, Event* event) {
  (void)event;
  if (!pressed_ || touch->getID() != touchId_) return;
  const Vec2 p = touch->getLocation();
  // The distance is measured from the start of the touch and must exceed the threshold: with 10, a
  // move by (6, 8) is exactly 10 and stays a press, while (6, 9) starts the drag.
  if (dragger_ && !dragging_ && p.distance(touch->getStartLocation()) > kDragThreshold &&
      stillInTree(dragger_.get())) {
    dragging_ = true;
    if (pressed_.get() != dragger_.get() && stillInTree(pressed_.get())) pressed_->onPressCanceled(p);
    // The drag begins at the original touch point and the current point follows below, so the
    // distance covered before the threshold is not lost.
    dragger_->onDragBegan(touch->getStartLocation());
  }
  if (dragging_) {
    if (stillInTree(dragger_.get())) dragger_->onDragMoved(p);
    return;
  }
  if (pressed_.get() != root_.get() && stillInTree(pressed_.get())) pressed_->onPressMoved(p);
}

void TouchGroup::ccTouchEnded(Touch* touch, Event* event) {
  (void)event;
  if (!pressed_ || touch->getID() != touchId_) return;
  const Vec2 p = touch->getLocation();
  // Local references outlive finish(), which clears the members so that handlers find the group
  // ready for a new touch.
  RefPtr<Widget> pressed = pressed_, dragger = dragger_;
  bool dragging = dragging_;
  finish();
  if (dragging) {
    if (stillInTree(dragger.get())) dragger->onDragEnded(p);
    // A different pressed widget was already cancelled when the drag began; a dragger that was
    // pressed itself still needs its press ended.
    if (pressed.get() == dragger.get() && stillInTree(pressed.get())) pressed->onPressEnded(p);
    return;
  }
  if (pressed.get() == root_.get() || !stillInTree(pressed.get())) return;
  // Released off the widget: no press.
  if (pressed->hitTest(p))
    pressed->onPressEnded(p);
  else
    pressed->onPressCanceled(p);
}

void TouchGroup::ccTouchCancelled(Touch* touch, Event* event) {
  (void)event;
  if (!pressed_ || touch->getID() != touchId_) return;
  const Vec2 p = touch->getLocation();
  RefPtr<Widget> pressed = pressed_, dragger = dragger_;
  bool dragging = dragging_;
  finish();
  if (dragging && stillInTree(dragger.get())) dragger->onDragEnded(p);
  // Leaves out the widget whose press was cancelled at the start of the drag, so it does not hear
  // it twice.
  if (pressed.get() != root_.get() && stillInTree(pressed.get()) &&
      !(dragging && pressed.get() != dragger.get()))
    pressed->onPressCanceled(p);
}

void TouchGroup::finish() {
  pressed_.reset();
  dragger_.reset();
  dragging_ = false;
  touchId_ = -1;
}

}  // namespace engine::ui
