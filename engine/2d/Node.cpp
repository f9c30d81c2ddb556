/*
 * Implements the scene graph node: a tree of retained children, the affine transforms that place
 * them, and the enter and exit calls that switch their actions and timers on and off. Adding or
 * reordering a child marks the list dirty, and the sort is put off until getChildren is next
 * called, as visit does on each pass. Opacity and colour are pushed down the tree when they
 * change, while transforms are computed afresh from position, scale and rotation at each request.
 * The running_ flag ties the parts together: it decides whether a new child is entered at once and
 * whether new actions and timers start paused.
 */
#include "engine/2d/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionManager.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"

namespace engine {

namespace {
// Increasing numbers shared by all parents, used to break ties between siblings of equal z-order.
// The first caller gets 1, so 0 marks a node that was not inserted yet.
unsigned long nextOrderOfArrival() {
  static unsigned long counter = 0;
  return ++counter;
}
}  // namespace

Node::Node() = default;

Node* Node::create() { return createAndInit<Node>(); }

bool Node::init() { return true; }

Node::~Node() {
  // The scheduler and action manager retain their targets, so nothing of ours
  // can be pending here; children only lose their parent link.
  for (Node* child : children_) {
    // Cleared before the release, because a child retained elsewhere outlives this node and would
    // be left with a dangling parent pointer.
    child->parent_ = nullptr;
    child->release();
  }
}

// ---- tree ----

void Node::addChild(Node* child) { addChild(child, child ? child->zOrder_ : 0, child ? child->tag_ : kInvalidTag); }

// The null test is needed here because the tag is read before the three-argument overload can
// reject a null child.
void Node::addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->tag_ : kInvalidTag); }

// The other overloads end up here, so an override of this one sees their calls too.
void Node::addChild(Node* child, int zOrder, int tag) {
  if (!child || child == this) return;
  // A child has to leave its old parent first; a refused call changes neither tree.
  if (child->parent_) {
    engine::log("Node::addChild: child already has a parent");
    return;
  }
  child->tag_ = tag;
  insertChild(child, zOrder);
  child->parent_ = this;
  // Displayed values depend on the parent, so they are refreshed before onEnter can read them. 255
  // and white are the neutral factors used when this node does not cascade.
  child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
  child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::WHITE);
  // Under a running parent the child has missed the tree-wide calls, so it gets both now.
  // Otherwise they reach it when this node itself enters.
  if (running_) {
    child->onEnter();
    child->onEnterTransitionDidFinish();
  }
}

// Takes the reference that detachChild or the destructor gives back. The parent link and the
// checks are left to addChild.
void Node::insertChild(Node* child, int zOrder) {
  child->retain();
  child->zOrder_ = zOrder;
  child->orderOfArrival_ = nextOrderOfArrival();
  children_.push_back(child);
  reorderDirty_ = true;
}

// Const because it touches only the mutable list and flag. Children with (z, arrival) of (1, 4),
// (0, 6) and (1, 2) come out as (0, 6), (1, 2), (1, 4).
void Node::sortAllChildren() const {
  if (!reorderDirty_) return;
  std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
    return a->zOrder_ != b->zOrder_ ? a->zOrder_ < b->zOrder_ : a->orderOfArrival_ < b->orderOfArrival_;
  });
  reorderDirty_ = false;
}

const std::vector<Node*>& Node::getChildren() const {
  sortAllChildren();
  return children_;
}

// Looks at direct children only. With duplicate tags the one drawn first wins, since getChildren
// sorts before the search.
Node* Node::getChildByTag(int tag) const {
  // Untagged nodes carry kInvalidTag, so a search for it would return an arbitrary untagged child.
  if (tag == kInvalidTag) return nullptr;
  for (Node* child : getChildren())
    if (child->tag_ == tag) return child;
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  for (Node* child : getChildren())
    if (child->name_ == name) return child;
  return nullptr;
}

// The parent may hold the last reference, so a caller that still needs this node afterwards must
// retain it first.
void Node::removeFromParentAndCleanup(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child) return;
  // The pointer is looked up before it is used, so a node that is not a direct child is ignored.
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  detachChild(child, cleanup);
}

// The exit calls run while the child still has its parent and its place in the list, so its
// handlers can reach both. Cleanup follows them, and the link is cut after that.
void Node::detachChild(Node* child, bool cleanup) {
  if (running_) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  if (cleanup) child->cleanup();
  child->parent_ = nullptr;
  // Found again: onExit may have changed the list.
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it != children_.end()) children_.erase(it);
  // Last, because giving up the parent's reference may destroy the child.
  child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

// Reads the list anew on each turn, so children added or removed by an exit handler are taken into
// account. Working from the back spares the vector from shifting elements.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
  while (!children_.empty()) detachChild(children_.back(), cleanup);
}

void Node::reorderChild(Node* child, int zOrder) {
  if (!child || child->parent_ != this) return;
  child->zOrder_ = zOrder;
  // A fresh arrival number puts the child after siblings of the same z-order, even when its
  // z-order did not change.
  child->orderOfArrival_ = nextOrderOfArrival();
  reorderDirty_ = true;
}

// With a parent the change has to go through reorderChild so that the list is marked for sorting.
// Without one the value is just stored, and addChild(child) uses it later.
void Node::setZOrder(int zOrder) {
  if (parent_)
    parent_->reorderChild(this, zOrder);
  else
    zOrder_ = zOrder;
}

// ---- geometry ----

void Node::setPosition(const Vec2& position) { position_ = position; }
void Node::setAnchorPoint(const Vec2& anchor) { anchorPoint_ = anchor; }
void Node::ignoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
void Node::setContentSize(const Size& size) { contentSize_ = size; }
void Node::setScale(float scale) { scaleX_ = scaleY_ = scale; }
// Goes through the per-axis setters, which are virtual, so their overrides take part.
void Node::setScale(float sx, float sy) {
  setScaleX(sx);
  setScaleY(sy);
}
void Node::setScaleX(float sx) { scaleX_ = sx; }
void Node::setScaleY(float sy) { scaleY_ = sy; }
void Node::setRotation(float degrees) { rotation_ = degrees; }
void Node::setRotationY(float degrees) { rotationY_ = degrees; }

void Node::setOpacity(uint8_t opacity) {
  opacity_ = opacity;
  // Mirrors the choice in addChild: the parent's displayed value counts only if the parent
  // cascades.
  uint8_t parentOpacity = (parent_ && parent_->cascadeOpacity_) ? parent_->displayedOpacity_ : 255;
  updateDisplayedOpacity(parentOpacity);
}

// Multiplies as fractions of 255 and rounds down: 128 under a parent factor of 128 gives 128 * 128
// / 255 = 64. The product is computed as int, so it does not overflow a byte.
void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
  displayedOpacity_ = static_cast<uint8_t>(opacity_ * parentOpacity / 255);
  if (cascadeOpacity_)
    for (Node* child : children_) child->updateDisplayedOpacity(displayedOpacity_);
}

void Node::setColor(const Color3B& color) {
  color_ = color;
  Color3B parentColor = (parent_ && parent_->cascadeColor_) ? parent_->displayedColor_ : Color3B::WHITE;
  updateDisplayedColor(parentColor);
}

// Same scheme as the opacity, channel by channel; a white parent leaves the colour as it is.
void Node::updateDisplayedColor(const Color3B& parent) {
  displayedColor_ = Color3B(static_cast<uint8_t>(color_.r * parent.r / 255), static_cast<uint8_t>(color_.g * parent.g / 255),
                            static_cast<uint8_t>(color_.b * parent.b / 255));
  if (cascadeColor_)
    for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
}

// Switching off must push 255 to the children, or they would keep the factor they got while it was
// on.
void Node::setCascadeOpacityEnabled(bool on) {
  cascadeOpacity_ = on;
  for (Node* child : children_) child->updateDisplayedOpacity(on ? displayedOpacity_ : 255);
}

void Node::setCascadeColorEnabled(bool on) {
  cascadeColor_ = on;
  for (Node* child : children_) child->updateDisplayedColor(on ? displayedColor_ : Color3B::WHITE);
}

void Node::setUserObject(Ref* object) { userObject_ = object; }

// The transformed content rectangle of this node alone; children that stick out are not counted.
Rect Node::boundingBox() const {
  return nodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// Scales, then rotates, then translates. A point maps to x' = a*x + c*y + tx and y' = b*x + d*y +
// ty.
AffineTransform Node::nodeToParentTransform() const {
  // Ignoring the anchor makes the lower-left corner both the point placed at the position and the
  // pivot of scale and rotation.
  Vec2 anchor = ignoreAnchor_ ? Vec2() : getAnchorPointInPoints();
  // The matrix turns counter-clockwise for positive angles, hence the minus. At 90 degrees c is 0
  // and s is -1, so the point (1, 0) goes to (0, -1).
  float radians = -degreesToRadians(rotation_);  // clockwise on screen
  float c = std::cos(radians), s = std::sin(radians);
  // Rotation about Y flips the horizontal axis by cos(angle).
  float sx = scaleX_ * std::cos(degreesToRadians(rotationY_));
  float sy = scaleY_;
  AffineTransform t;
  t.a = c * sx;
  t.b = s * sx;
  t.c = -s * sy;
  t.d = c * sy;
  // Translate so that the anchor lands on the position.
  t.tx = position_.x - (t.a * anchor.x + t.c * anchor.y);
  t.ty = position_.y - (t.b * anchor.x + t.d * anchor.y);
  return t;
}

AffineTransform Node::nodeToWorldTransform() const {
  AffineTransform t = nodeToParentTransform();
  // Climbs to the root. The ancestor is on the left of concat because its transform applies after
  // the ones gathered so far.
  for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform().concat(t);
  return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return worldToNodeTransform().apply(worldPoint); }
Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }
// Measures from the anchor instead of the lower-left corner. With size 100 x 40 and anchor (0.5,
// 0.5), the node-space point (60, 20) becomes (10, 0).
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
  return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}
Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
  return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}
Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }
Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const { return convertToNodeSpaceAR(touch->getLocation()); }

// ---- life cycle ----

void Node::onEnter() {
  // Set before the children are visited, so that a child added during the loop is entered by
  // addChild.
  running_ = true;
  // A copy: a child's onEnter may add or remove siblings.
  std::vector<RefPtr<Node>> children(getChildren().begin(), getChildren().end());
  // The copies hold references, so a sibling removed on the way stays valid; the parent test then
  // skips it.
  for (auto& child : children)
    if (child->parent_ == this) child->onEnter();
  // Starts what was registered as paused while the node was not running.
  resumeSchedulerAndActions();
}

void Node::onEnterTransitionDidFinish() {
  std::vector<RefPtr<Node>> children(getChildren().begin(), getChildren().end());
  for (auto& child : children)
    if (child->parent_ == this) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
  std::vector<RefPtr<Node>> children(getChildren().begin(), getChildren().end());
  for (auto& child : children)
    if (child->parent_ == this) child->onExitTransitionDidStart();
}

void Node::onExit() {
  // Work is paused, not dropped, so a node removed without cleanup picks it up again on its next
  // onEnter.
  pauseSchedulerAndActions();
  running_ = false;
  std::vector<RefPtr<Node>> children(getChildren().begin(), getChildren().end());
  for (auto& child : children)
    if (child->parent_ == this) child->onExit();
}

// Drops actions and timers for the whole subtree. The child list itself stays intact, and sorting
// is skipped because the order does not matter here.
void Node::cleanup() {
  stopAllActions();
  unscheduleAllSelectors();
  std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
  for (auto& child : children) child->cleanup();
}

// ---- actions ----

Scheduler* Node::getScheduler() const { return Director::getInstance()->getScheduler(); }
ActionManager* Node::getActionManager() const { return Director::getInstance()->getActionManager(); }

Action* Node::runAction(Action* action) {
  if (!action) return nullptr;
  // The last argument is the paused flag: an action given to a node outside the running tree waits
  // for onEnter.
  getActionManager()->addAction(action, this, !running_);
  return action;
}

void Node::stopAllActions() { getActionManager()->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { getActionManager()->removeAction(action); }
void Node::stopActionByTag(int tag) { getActionManager()->removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) const {
  // The cast is needed because the manager takes a non-const target; the node serves as a lookup
  // key.
  return getActionManager()->getActionByTag(tag, const_cast<Node*>(this));
}
unsigned Node::getNumberOfRunningActions() const {
  return getActionManager()->getNumberOfRunningActionsInTarget(const_cast<Node*>(this));
}

// ---- scheduling ----

void Node::scheduleUpdateWithPriority(int priority) {
  getScheduler()->scheduleUpdate(this, toSchedule(&Node::update), priority, !running_);
}
void Node::unscheduleUpdate() { getScheduler()->unscheduleUpdate(this); }
void Node::update(float dt) { (void)dt; }

void Node::scheduleSelector(SelSchedule selector, float interval, unsigned repeat, float delay) {
  // Timers start paused under the same rule as actions.
  getScheduler()->schedule(selector, this, interval, repeat, delay, !running_);
}
void Node::unscheduleSelector(SelSchedule selector) { getScheduler()->unschedule(selector, this); }
bool Node::isSelectorScheduled(SelSchedule selector) const {
  return getScheduler()->isScheduled(selector, const_cast<Node*>(this));
}
void Node::unscheduleAllSelectors() { getScheduler()->unscheduleAllForTarget(this); }

void Node::pauseSchedulerAndActions() {
  getScheduler()->pauseTarget(this);
  getActionManager()->pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
  getScheduler()->resumeTarget(this);
  getActionManager()->resumeTarget(this);
}

// ---- drawing ----

void Node::visit(Renderer* renderer, const AffineTransform& parentTransform) {
  // Hides the whole subtree, since the children are reached only from here.
  if (!visible_) return;
  AffineTransform transform = parentTransform.concat(nodeToParentTransform());
  const auto& children = getChildren();
  size_t i = 0;
  // Relies on the sort by z-order: with children at -1, 0 and 2 this loop stops at the second, the
  // node draws itself, and the next loop goes on from there.
  for (; i < children.size() && children[i]->zOrder_ < 0; ++i) children[i]->visit(renderer, transform);
  draw(renderer, transform);
  for (; i < children.size(); ++i) children[i]->visit(renderer, transform);
}

void Node::draw(Renderer* renderer, const AffineTransform& transform) {
  (void)renderer;
  (void)transform;
}

}  // namespace engine
