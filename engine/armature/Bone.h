#pragma once

#include <string>

#include "engine/2d/Node.h"
#include "engine/2d/Sprite.h"

namespace engine {

class Armature;

// One bone of an armature: a pivot node carrying its display picture and its
// child bones; keyframes move, scale, turn and fade it.
class Bone : public Node {
 public:
  static Bone* create(const std::string& name, Armature* armature);
  bool init(const std::string& name, Armature* armature);

  const std::string& getBoneName() const { return getName(); }
  Armature* getArmature() const { return armature_; }
  // A sprite-frame name; empty (or unknown, logged by the cache) shows nothing.
  void setDisplay(const std::string& frameName);
  const std::string& getDisplayName() const { return displayName_; }
  Sprite* getDisplay() const { return display_; }

 private:
  Armature* armature_ = nullptr;  // the owner; bones live inside it
  Sprite* display_ = nullptr;     // a child
  std::string displayName_;
};

}  // namespace engine
