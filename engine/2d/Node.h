/*
 * Declares the scene graph's base class, which combines a child tree, a 2D transform, displayed
 * opacity and colour, and access to the action manager and scheduler. A node usually passes
 * through init, addChild, onEnter, repeated visit and update calls, onExit and cleanup, with the
 * parent driving most of these for its children. Subclasses hook in through the virtual methods;
 * an override of a life cycle method must call the base version, or the children and timers are
 * not switched along. Ownership runs downwards: parents retain children, and children point back
 * without retaining.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Types.h"

namespace engine {

class Action;
class ActionManager;
class Renderer;
class Touch;

// Base of the scene graph. Children are kept ordered by z-order, then by
// insertion; the parent retains its children.
class Node : public Ref {
 public:
  // Marks a node without a tag; getChildByTag finds nothing for it.
  static constexpr int kInvalidTag = -1;

  Node();
  static Node* create();
  // Second construction step, returning false on failure. Overrides call the base version first
  // and stop if it fails.
  virtual bool init();
  ~Node() override;

  // ---- tree ----
  virtual void addChild(Node* child);
  virtual void addChild(Node* child, int zOrder);
  // Ignores null and the node itself, and refuses a child that already has a parent.
  virtual void addChild(Node* child, int zOrder, int tag);
  Node* getChildByTag(int tag) const;
  Node* getChildByName(const std::string& name) const;
  // Sorts if needed and returns the live list, not a copy. Adding or removing children while
  // looping over it invalidates the iterators, so copy it first in such a loop.
  const std::vector<Node*>& getChildren() const;
  // Needs no sort, as the count does not depend on the order.
  size_t getChildrenCount() const { return children_.size(); }
  Node* getParent() const { return parent_; }

  void removeFromParent() { removeFromParentAndCleanup(true); }
  // Does nothing without a parent. With cleanup false, actions and timers stay registered but
  // paused, which suits a node that is to be added again.
  virtual void removeFromParentAndCleanup(bool cleanup);
  virtual void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeAllChildren() { removeAllChildrenWithCleanup(true); }
  virtual void removeAllChildrenWithCleanup(bool cleanup);
  // Ignores nodes that are not direct children of this one.
  virtual void reorderChild(Node* child, int zOrder);
  void sortAllChildren() const;

  int getZOrder() const { return zOrder_; }
  void setZOrder(int zOrder);
  int getTag() const { return tag_; }
  // Tags need not be unique; nothing here checks for duplicates.
  void setTag(int tag) { tag_ = tag; }
  const std::string& getName() const { return name_; }
  void setName(const std::string& name) { name_ = name; }

  // ---- geometry ----
  virtual void setPosition(const Vec2& position);
  // This and the per-axis setters pass through the virtual overload, so a subclass has one place
  // to watch position changes.
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  const Vec2& getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
  void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }

  // A fraction of the content size, (0, 0) being the lower-left corner and (1, 1) the upper-right.
  virtual void setAnchorPoint(const Vec2& anchor);
  const Vec2& getAnchorPoint() const { return anchorPoint_; }
  // Depends on the current size: anchor (0.5, 0.5) gives (50, 20) at 100 x 40. It disregards
  // ignoreAnchor_, which only nodeToParentTransform takes into account.
  Vec2 getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
  }
  // Scenes and layers are positioned by their lower-left corner whatever the anchor.
  void ignoreAnchorPointForPosition(bool ignore);
  bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

  virtual void setContentSize(const Size& size);
  const Size& getContentSize() const { return contentSize_; }

  virtual void setScale(float scale);
  void setScale(float sx, float sy);
  virtual void setScaleX(float sx);
  virtual void setScaleY(float sy);
  // Returns the horizontal factor, which speaks for both axes only while they are equal.
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }

  // Degrees, clockwise as seen on screen.
  virtual void setRotation(float degrees);
  float getRotation() const { return rotation_; }
  // Rotation about the vertical axis (180 mirrors the node).
  void setRotationY(float degrees);
  float getRotationY() const { return rotationY_; }

  virtual void setVisible(bool visible) { visible_ = visible; }
  bool isVisible() const { return visible_; }

  virtual void setOpacity(uint8_t opacity);
  uint8_t getOpacity() const { return opacity_; }
  // The own opacity after the factor from a cascading parent; use this one for drawing.
  uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
  virtual void setColor(const Color3B& color);
  const Color3B& getColor() const { return color_; }
  const Color3B& getDisplayedColor() const { return displayedColor_; }
  // When on, children's displayed opacity/colour are multiplied by this node's.
  void setCascadeOpacityEnabled(bool on);
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
  void setCascadeColorEnabled(bool on);
  bool isCascadeColorEnabled() const { return cascadeColor_; }

  void setUserObject(Ref* object);
  // Borrowed: the node keeps its reference.
  Ref* getUserObject() const { return userObject_.get(); }
  // A plain pointer that the node neither retains nor frees, so the caller must keep the target
  // alive.
  void setUserData(void* data) { userData_ = data; }
  void* getUserData() const { return userData_; }

  // Bounding box in the parent's space.
  Rect boundingBox() const;
  Rect getBoundingBox() const { return boundingBox(); }

  AffineTransform nodeToParentTransform() const;
  AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverse(); }
  AffineTransform nodeToWorldTransform() const;
  // Walks up to the root and inverts at each call, so keep the result when converting many points.
  AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
  Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
  // The AR variants take or give points relative to the anchor.
  Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
  Vec2 convertTouchToNodeSpace(const Touch* touch) const;
  Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;

  // ---- life cycle ----
  virtual void onEnter();
  // Reaches the children first-drawn first, like onEnter, and comes straight after it when a child
  // joins a running parent.
  virtual void onEnterTransitionDidFinish();
  // Comes before onExit, while the node is still running.
  virtual void onExitTransitionDidStart();
  virtual void onExit();
  // Stops actions and scheduled callbacks of this node and its children.
  virtual void cleanup();
  bool isRunning() const { return running_; }

  // ---- actions ----
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  unsigned getNumberOfRunningActions() const;

  // ---- scheduling ----
  void scheduleUpdate() { scheduleUpdateWithPriority(0); }
  void scheduleUpdateWithPriority(int priority);
  void unscheduleUpdate();
  // Called with the elapsed time once scheduleUpdate is in effect; the base version does nothing.
  virtual void update(float dt);

  // The templates accept a member function of a subclass and convert it with toSchedule, so
  // callers need no cast. The same function must be passed to unschedule it.
  template <class T>
  void schedule(void (T::*selector)(float), float interval = 0, unsigned repeat = kRepeatForever, float delay = 0) {
    scheduleSelector(toSchedule(selector), interval, repeat, delay);
  }
  template <class T>
  void scheduleOnce(void (T::*selector)(float), float delay) {
    // Zero repeats after the first call, so the selector fires once after the delay.
    scheduleSelector(toSchedule(selector), 0, 0, delay);
  }
  template <class T>
  void unschedule(void (T::*selector)(float)) {
    unscheduleSelector(toSchedule(selector));
  }
  template <class T>
  bool isScheduled(void (T::*selector)(float)) const {
    return isSelectorScheduled(toSchedule(selector));
  }
  void scheduleSelector(SelSchedule selector, float interval, unsigned repeat, float delay);
  void unscheduleSelector(SelSchedule selector);
  bool isSelectorScheduled(SelSchedule selector) const;
  void unscheduleAllSelectors();

  void pauseSchedulerAndActions();
  void resumeSchedulerAndActions();

  Scheduler* getScheduler() const;
  ActionManager* getActionManager() const;

  // ---- drawing ----
  // Walks the tree in drawing order: children with z < 0, this node, the rest.
  virtual void visit(Renderer* renderer, const AffineTransform& parentTransform);
  // Draws this node alone; visit passes the transform already combined with its ancestors'.
  virtual void draw(Renderer* renderer, const AffineTransform& transform);

 protected:
  // Takes the factor from above, stores the product and passes it on to the children if cascading
  // is on. It leaves opacity_ untouched.
  void updateDisplayedOpacity(uint8_t parentOpacity);
  void updateDisplayedColor(const Color3B& parentColor);
  void insertChild(Node* child, int zOrder);

 private:
  void detachChild(Node* child, bool cleanup);

  // Not retained, since parent and child would otherwise keep each other alive. Cleared when the
  // child is detached or the parent dies.
  Node* parent_ = nullptr;
  // Holds one reference per entry. Mutable so that the const getters can sort on demand.
  mutable std::vector<Node*> children_;
  // True while the list may be out of order; set by insertion and reordering, cleared by the sort.
  // Removal keeps the order and does not set it.
  mutable bool reorderDirty_ = false;
  unsigned long orderOfArrival_ = 0;
  int zOrder_ = 0;
  int tag_ = kInvalidTag;
  std::string name_;

  Vec2 position_;
  Vec2 anchorPoint_;
  Size contentSize_;
  // A factor of 1 keeps the size; a negative one mirrors along that axis.
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0, rotationY_ = 0;
  bool ignoreAnchor_ = false;
  bool visible_ = true;
  // True between onEnter and onExit.
  bool running_ = false;

  // The first is what the user set, the second the result after cascading. Keeping them apart lets
  // a parent's fade be undone without loss.
  uint8_t opacity_ = 255, displayedOpacity_ = 255;
  Color3B color_, displayedColor_;
  bool cascadeOpacity_ = false, cascadeColor_ = false;

  // Keeps the object alive for as long as it is set here.
  RefPtr<Ref> userObject_;
  void* userData_ = nullptr;
};

}  // namespace engine
