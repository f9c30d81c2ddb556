/*
 * Builds a node tree from a registered armature description and drives its animation. init makes a
 * skeleton_ child, hangs the bones under it, then poses them once to find the content size and
 * anchor. After that the scheduler's update calls only pass dt on to animation_.
 */
#include "engine/armature/Armature.h"

#include <algorithm>
#include <limits>

#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"

namespace engine {

Armature* Armature::create(const std::string& name) { return createAndInit<Armature>(name); }

bool Armature::init(const std::string& name) {
  if (!Node::init()) return false;
  armatureName_ = name;
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  skeleton_ = Node::create();
  skeleton_->setCascadeOpacityEnabled(true);
  skeleton_->setCascadeColorEnabled(true);
  addChild(skeleton_);
  data_ = ArmatureDataManager::getInstance()->getArmatureData(name);
  if (!data_) {
    engine::log("Armature: no armature named \"%s\" is registered", name.c_str());
    static const ArmatureData empty;
    // The empty description is static, so the shared_ptr gets a deleter that does nothing. data_
    // is thus set for the code below.
    data_ = std::shared_ptr<const ArmatureData>(&empty, [](const ArmatureData*) {});
  }
  for (const auto& b : data_->bones) {
    Bone* bone = Bone::create(b.name, this);
    // Only bones already created can be found, so a parent must be listed before its children;
    // otherwise the bone lands directly under skeleton_.
    auto parent = boneByName_.find(b.parent);
    Node* holder = parent == boneByName_.end() ? skeleton_ : parent->second;
    holder->addChild(bone, b.z);
    bones_.push_back(bone);
    boneByName_[b.name] = bone;
  }
  animation_ = ArmatureAnimation::create(this);
  // The first movement's first pose decides the size; nothing plays yet.
  if (!data_->movements.empty()) {
    // Needs data_ and the bone map filled in above. Stopping afterwards also cancels the pending
    // Start event, so this pose is never announced.
    animation_->play(data_->movements.front().name, 0);
    animation_->applyPose(0);
    animation_->stop();
  }
  fitContentToPose();
  scheduleUpdate();
  return true;
}

// Takes the union of the visible displays' boxes, then shifts the skeleton so the box begins at
// 0,0. A box spanning x -30 to 50 and y 0 to 100 gives size 80 by 100, skeleton position (30, 0)
// and anchor (0.375, 0).
void Armature::fitContentToPose() {
  float minX = std::numeric_limits<float>::max(), minY = minX;
  float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
  AffineTransform toSkeleton;
  for (Bone* bone : bones_) {
    Sprite* display = bone->getDisplay();
    if (!display->isVisible() || !display->getTexture()) continue;
    // The display's box in skeleton space.
    AffineTransform t = display->nodeToParentTransform();
    // Stops below skeleton_, whose own position is what this method is about to set.
    for (Node* n = bone; n && n != skeleton_; n = n->getParent()) t = n->nodeToParentTransform().concat(t);
    Rect box = t.applyToRect(Rect(0, 0, display->getContentSize().width, display->getContentSize().height));
    minX = std::min(minX, box.getMinX());
    minY = std::min(minY, box.getMinY());
    maxX = std::max(maxX, box.getMaxX());
    maxY = std::max(maxY, box.getMaxY());
  }
  // Still at the starting extremes: no display counted, so the size is zero and the anchor
  // central.
  if (minX > maxX) {
    setContentSize(Size());
    setAnchorPoint(Vec2(0.5f, 0.5f));
    skeleton_->setPosition(Vec2());
    return;
  }
  Size size(maxX - minX, maxY - minY);
  setContentSize(size);
  skeleton_->setPosition(Vec2(-minX, -minY));
  setAnchorPoint(Vec2(size.width > 0 ? -minX / size.width : 0, size.height > 0 ? -minY / size.height : 0));
}

Bone* Armature::getBone(const std::string& name) const {
  auto it = boneByName_.find(name);
  return it == boneByName_.end() ? nullptr : it->second;
}

void Armature::cleanup() {
  if (animation_) animation_->clearEventCallbacks();
  Node::cleanup();
}

void Armature::onEnter() {
  Node::onEnter();
  // init has already scheduled updates, so this adds them only when they are no longer registered.
  if (!getScheduler()->hasUpdate(this)) scheduleUpdate();
}

void Armature::update(float dt) {
  RefPtr<Armature> keep(this);  // a callback may remove us
  animation_->update(dt);
}

}  // namespace engine
