/*
 * Builds the instant actions and gives each its single effect on the node. The create functions
 * return autoreleased objects, so whoever keeps one must retain it. The execute functions use the
 * target unchecked because update() calls them only while there is one.
 */
#include "engine/actions/ActionInstant.h"

#include "engine/2d/Node.h"

namespace engine {

namespace {
template <class T>
T* autoreleased(T* a) {
  a->autorelease();
  return a;
}
}  // namespace

Show* Show::create() { return autoreleased(new Show()); }
void Show::execute() { target_->setVisible(true); }
// Show and Hide undo each other whatever the visibility was before.
ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return autoreleased(new Hide()); }
void Hide::execute() { target_->setVisible(false); }
ActionInstant* Hide::reverse() const { return Show::create(); }

ToggleVisibility* ToggleVisibility::create() { return autoreleased(new ToggleVisibility()); }
// Has no reverse of its own, so a reversed Sequence runs a clone, which flips the visibility back.
void ToggleVisibility::execute() { target_->setVisible(!target_->isVisible()); }

Place* Place::create(const Vec2& position) {
  auto* a = new Place();
  a->position_ = position;
  return autoreleased(a);
}
void Place::execute() { target_->setPosition(position_); }

RemoveSelf* RemoveSelf::create(bool cleanup) {
  auto* a = new RemoveSelf();
  a->cleanup_ = cleanup;
  return autoreleased(a);
}
void RemoveSelf::execute() { target_->removeFromParentAndCleanup(cleanup_); }

CallFunc* CallFunc::create(Callback<> callback) {
  auto* a = new CallFunc();
  a->callback_ = std::move(callback);
  return autoreleased(a);
}

CallFuncN* CallFuncN::create(Callback<Node*> callback) {
  auto* a = new CallFuncN();
  a->callback_ = std::move(callback);
  return autoreleased(a);
}

CallFuncND* CallFuncND::create(Callback<Node*, void*> callback, void* data) {
  auto* a = new CallFuncND();
  a->callback_ = std::move(callback);
  a->data_ = data;
  return autoreleased(a);
}

CallFuncO* CallFuncO::create(Callback<Node*, Ref*> callback, Ref* object) {
  auto* a = new CallFuncO();
  a->callback_ = std::move(callback);
  // Held through a RefPtr, so the object lives at least as long as this action.
  a->object_ = object;
  return autoreleased(a);
}

}  // namespace engine
