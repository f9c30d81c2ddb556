/*
 * Provides the state, lookup, hit testing and decoration drawing shared by widgets. Press handlers
 * record the point, update the highlight and then fire the listener, so a listener sees the
 * current state. State setters call their change hook when the value really changes, which lets
 * subclasses swap pictures without repeated work.
 */
#include "engine/ui/Widget.h"

#include "engine/2d/Sprite.h"

namespace engine::ui {

namespace {
// Callers pass either a name or a tag and leave the other null. A child is tested before its own
// descendants, and the starting node itself is not tested.
Widget* findIn(const Node* node, const std::string* name, const int* tag) {
  for (Node* child : node->getChildren()) {
    auto* widget = dynamic_cast<Widget*>(child);
    if (widget && ((name && widget->getName() == *name) || (tag && widget->getTag() == *tag))) return widget;
    if (Widget* found = findIn(child, name, tag)) return found;
  }
  return nullptr;
}
}  // namespace

Widget* Widget::create() { return createAndInit<Widget>(); }

bool Widget::init() {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setCascadeColorEnabled(true);
  setCascadeOpacityEnabled(true);
  return true;
}

void Widget::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Cleared directly, without onHighlightChanged; the hook below covers the change of look.
  if (!enabled) highlighted_ = false;
  onBrightOrEnabledChanged();
}

void Widget::setBright(bool bright) {
  if (bright_ == bright) return;
  bright_ = bright;
  onBrightOrEnabledChanged();
}

void Widget::setHighlighted(bool highlighted) {
  if (highlighted_ == highlighted) return;
  highlighted_ = highlighted;
  onHighlightChanged();
}

Widget* Widget::findByName(const std::string& name) const { return findIn(this, &name, nullptr); }
Widget* Widget::findByTag(int tag) const { return findIn(this, nullptr, &tag); }

bool Widget::hitTest(const Vec2& worldPoint) const {
  // Testing in the widget's own space takes its position, scale and rotation into account. Points
  // exactly on an edge count as hits.
  Vec2 p = convertToNodeSpace(worldPoint);
  const Size& s = getContentSize();
  return p.x >= 0 && p.y >= 0 && p.x <= s.width && p.y <= s.height;
}

Sprite* Widget::makePicture(const std::string& name, TextureSource source) {
  if (name.empty()) return Sprite::create();
  return source == TextureSource::Frame ? Sprite::createWithSpriteFrameName(name) : Sprite::create(name);
}

void Widget::drawDecoration(Node* decoration, Renderer* renderer, const AffineTransform& transform) const {
  if (!decoration) return;
  Color3B c = getDisplayedColor();
  // Halves each channel by integer division, so 255 becomes 127; opacity is unaffected.
  if (!bright_ && greysWhenNotBright()) c = Color3B(c.r / 2, c.g / 2, c.b / 2);
  decoration->setColor(c);
  decoration->setOpacity(getDisplayedOpacity());
  decoration->visit(renderer, transform);
}

void Widget::fire(TouchEventType type) {
  // A copy: the listener may replace itself or drop the last reference to us.
  RefPtr<Widget> keep(this);
  TouchEventListener listener = listener_;
  listener(this, type);
}

void Widget::onPressBegan(const Vec2& point) {
  touchStart_ = touchMove_ = point;
  setHighlighted(true);
  fire(TouchEventType::Began);
}

void Widget::onPressMoved(const Vec2& point) {
  touchMove_ = point;
  // The highlight follows the finger: it goes out when the touch slides off the widget and returns
  // when it slides back.
  setHighlighted(hitTest(point));
  fire(TouchEventType::Moved);
}

void Widget::onPressEnded(const Vec2& point) {
  // No hit test here: the caller decides whether a release counts as an end or a cancel.
  touchEnd_ = point;
  setHighlighted(false);
  fire(TouchEventType::Ended);
}

void Widget::onPressCanceled(const Vec2& point) {
  touchEnd_ = point;
  setHighlighted(false);
  fire(TouchEventType::Canceled);
}

}  // namespace engine::ui
