/*
 * Shows a window onto a larger inner panel and scrolls by moving that panel; children added to the
 * view go into the panel. Dragging moves it directly and measures a velocity, with which update
 * lets it coast after release. Timed scrolls are also advanced by update. A press, drag, jump or
 * new timed scroll first stops both kinds of motion. Time is read from clock_, which advances in
 * update, so the view needs its per-frame tick.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Scheduler.h"
#include "engine/render/Renderer.h"

namespace engine::ui {

namespace {
// Coasting speed falls by this factor every second.
constexpr float kDeceleration = 0.05f;
// Used at both ends: a release must be faster than this to coast, and coasting stops below it.
constexpr float kStopSpeed = 15;    // points per second
constexpr double kStaleDrag = 0.1;  // a finger resting longer than this throws nothing
}  // namespace

ScrollView* ScrollView::create() { return createAndInit<ScrollView>(); }

bool ScrollView::init() {
  if (!Widget::init()) return false;
  setAnchorPoint(Vec2(0, 0));
  setTouchEnabled(true);
  inner_ = Panel::create();
  // Uses the Node version because this class's addChild would by now pass the panel to itself.
  Node::addChild(inner_.get(), 0, kInvalidTag);
  scheduleUpdate();
  return true;
}

void ScrollView::onEnter() {
  Widget::onEnter();
  // A cleanup on an earlier removal dropped the per-frame tick.
  if (!getScheduler()->hasUpdate(this)) scheduleUpdate();
}

void ScrollView::addChild(Node* child, int zOrder, int tag) {
  if (!inner_) {
    Widget::addChild(child, zOrder, tag);
    return;
  }
  inner_->addChild(child, zOrder, tag);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
  // The panel cannot be removed here; the other methods rely on it.
  if (child && child == inner_.get()) return;
  inner_->removeChild(child, cleanup);
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) { inner_->removeAllChildrenWithCleanup(cleanup); }

void ScrollView::setContentSize(const Size& size) {
  Widget::setContentSize(size);
  if (!inner_) return;
  const Size& inner = inner_->getContentSize();
  setInnerContainerSize(inner);
}

void ScrollView::setInnerContainerSize(const Size& size) {
  const Size& view = getContentSize();
  // The panel is at least as large as the view: asking for 200 in a view 300 high gives 300.
  Size s(std::max(size.width, view.width), std::max(size.height, view.height));
  inner_->setSize(s);
  // Keeps x where it still fits but returns y to the top: a view of 300 and a panel of 1000 give y
  // = -700.
  inner_->setPosition(clamp(Vec2(inner_->getPositionX(), view.height - s.height)));
}

Vec2 ScrollView::clamp(const Vec2& p) const {
  const Size& view = getContentSize();
  const Size& inner = inner_->getContentSize();
  // For that same view and panel, y may run from -700 (top) to 0 (bottom). Capping the minimum at
  // 0 keeps it from passing the upper bound, as std::clamp requires.
  float minX = std::min(0.0f, view.width - inner.width), minY = std::min(0.0f, view.height - inner.height);
  return Vec2(std::clamp(p.x, minX, 0.0f), std::clamp(p.y, minY, 0.0f));
}

Vec2 ScrollView::axisFiltered(const Vec2& d) const {
  switch (direction_) {
    case Direction::Vertical:
      return Vec2(0, d.y);
    case Direction::Horizontal:
      return Vec2(d.x, 0);
    case Direction::Both:
      return d;
    default:
      return Vec2();
  }
}

void ScrollView::jumpToTop() {
  stopScrolling();
  inner_->setPosition(
      clamp(Vec2(inner_->getPositionX(), getContentSize().height - getInnerContainerSize().height)));
}
void ScrollView::jumpToBottom() {
  stopScrolling();
  inner_->setPosition(clamp(Vec2(inner_->getPositionX(), 0)));
}
void ScrollView::jumpToLeft() {
  stopScrolling();
  inner_->setPosition(clamp(Vec2(0, inner_->getPositionY())));
}
void ScrollView::jumpToRight() {
  stopScrolling();
  inner_->setPosition(
      clamp(Vec2(getContentSize().width - getInnerContainerSize().width, inner_->getPositionY())));
}

void ScrollView::scrollToTop(float time, bool attenuated) {
  startAutoScroll(Vec2(inner_->getPositionX(), getContentSize().height - getInnerContainerSize().height),
                  time, attenuated);
}
void ScrollView::scrollToBottom(float time, bool attenuated) {
  startAutoScroll(Vec2(inner_->getPositionX(), 0), time, attenuated);
}
void ScrollView::scrollToLeft(float time, bool attenuated) {
  startAutoScroll(Vec2(0, inner_->getPositionY()), time, attenuated);
}
void ScrollView::scrollToRight(float time, bool attenuated) {
  startAutoScroll(Vec2(getContentSize().width - getInnerContainerSize().width, inner_->getPositionY()), time,
                  attenuated);
}

void ScrollView::startAutoScroll(const Vec2& target, float time, bool attenuated) {
  stopScrolling();
  autoFrom_ = inner_->getPosition();
  autoTo_ = clamp(target);
  // A time of zero or less jumps at once, which also keeps update from dividing by it.
  if (time <= 0) {
    inner_->setPosition(autoTo_);
    return;
  }
  autoTime_ = time;
  autoElapsed_ = 0;
  autoAttenuated_ = attenuated;
  autoScrolling_ = true;
}

void ScrollView::stopScrolling() {
  coasting_ = false;
  autoScrolling_ = false;
  velocity_ = Vec2();
}

void ScrollView::onPressBegan(const Vec2& point) {
  stopScrolling();
  Widget::onPressBegan(point);
}

void ScrollView::onDragBegan(const Vec2& point) {
  stopScrolling();
  lastDragPoint_ = point;
  lastMoveTime_ = clock_;
}

void ScrollView::onDragMoved(const Vec2& point) {
  // Movement is measured in the view's space so a scaled view scrolls with the finger.
  Vec2 from = convertToNodeSpace(lastDragPoint_), to = convertToNodeSpace(point);
  Vec2 delta = axisFiltered(to - from);
  lastDragPoint_ = point;
  inner_->setPosition(clamp(inner_->getPosition() + delta));
  double dt = clock_ - lastMoveTime_;
  if (dt > 0) {
    Vec2 measured = delta * static_cast<float>(1.0 / dt);
    // Speeds are in points per second: 10 points in 0.02 s measure 500, and an earlier 100 then
    // becomes 100 * 0.3 + 500 * 0.7 = 380.
    velocity_ = velocity_ * 0.3f + measured * 0.7f;  // smooths uneven frame times
  } else {
    // The clock has not advanced, so the move is counted as a sixtieth of a second's travel and
    // added: 2 points add 120.
    velocity_ += delta * 60.0f;  // several moves within one frame
  }
  lastMoveTime_ = clock_;
}

void ScrollView::onDragEnded(const Vec2& point) {
  (void)point;
  if (clock_ - lastMoveTime_ > kStaleDrag) velocity_ = Vec2();
  coasting_ = velocity_.length() > kStopSpeed;
}

void ScrollView::update(float dt) {
  clock_ += dt;
  if (autoScrolling_) {
    autoElapsed_ += dt;
    // Capped at 1, so a long last frame lands exactly on the target.
    float t = std::min(1.0f, autoElapsed_ / autoTime_);
    // Starts fast and slows towards the end: halfway through the time, 0.5 becomes 0.75.
    if (autoAttenuated_) t = 1 - (1 - t) * (1 - t);
    inner_->setPosition(autoFrom_ + (autoTo_ - autoFrom_) * t);
    if (autoElapsed_ >= autoTime_) autoScrolling_ = false;
  }
  if (coasting_) {
    Vec2 before = inner_->getPosition();
    Vec2 after = clamp(before + velocity_ * dt);
    inner_->setPosition(after);
    // Raising the factor to dt makes the slowing independent of the frame rate: after one second
    // 1000 falls to 50, however many frames that took.
    velocity_ = velocity_ * std::pow(kDeceleration, dt);
    // Stopped by an edge on the moving axis, or slow enough.
    if (velocity_.length() < kStopSpeed || (after - before).length() < 1e-4f) stopScrolling();
  }
}

void ScrollView::visit(Renderer* renderer, const AffineTransform& parentTransform) {
  if (!isVisible()) return;
  AffineTransform t = parentTransform.concat(nodeToParentTransform());
  // Copied for the clip callback, which captures it by value.
  Size size = getContentSize();
  renderer->beginClip(
      [renderer, t, size]() {
        Quad q;
        q.bl = t.apply(Vec2(0, 0));
        q.br = t.apply(Vec2(size.width, 0));
        q.tl = t.apply(Vec2(0, size.height));
        q.tr = t.apply(Vec2(size.width, size.height));
        renderer->drawQuad(q);
      },
      0, false);
  Widget::visit(renderer, parentTransform);
  renderer->endClip();
}

}  // namespace engine::ui
