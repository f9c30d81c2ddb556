/*
 * Builds a bone as a node with one sprite child, hidden at first, and swaps that sprite's picture
 * by frame name.
 */
#include "engine/armature/Bone.h"

#include "engine/2d/SpriteFrameCache.h"

namespace engine {

Bone* Bone::create(const std::string& name, Armature* armature) {
  return createAndInit<Bone>(name, armature);
}

bool Bone::init(const std::string& name, Armature* armature) {
  if (!Node::init()) return false;
  setName(name);
  armature_ = armature;
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  display_ = Sprite::create();
  display_->setVisible(false);  // until a keyframe names a picture
  addChild(display_, 0);
  return true;
}

void Bone::setDisplay(const std::string& frameName) {
  // Repeating the current name skips the cache lookup. The initial empty name matches the sprite
  // that init() hid.
  if (frameName == displayName_) return;
  displayName_ = frameName;
  auto* frames = SpriteFrameCache::getInstance();
  display_->setDisplayFrame(frameName.empty() ? nullptr : frames->getSpriteFrameByName(frameName));
  display_->setVisible(!frameName.empty());
}

}  // namespace engine
