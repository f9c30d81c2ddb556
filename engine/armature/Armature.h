#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/2d/Node.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureData.h"
#include "engine/armature/Bone.h"

namespace engine {

// A skeleton built from a registered description. Its content size is the
// box around its pictures in the first pose, and its anchor marks the
// skeleton's origin, so the position is where the origin goes. It advances
// its animation every frame while running; other nodes may be added as
// children like to any node.
class Armature : public Node {
 public:
  // An unknown name is logged and gives an empty armature (no bones, no
  // movements), so a missing asset cannot take the game down.
  static Armature* create(const std::string& name);
  bool init(const std::string& name);

  const std::string& getArmatureName() const { return armatureName_; }
  ArmatureAnimation* getAnimation() const { return animation_.get(); }
  Bone* getBone(const std::string& name) const;
  const ArmatureData* getArmatureData() const { return data_.get(); }
  // Bones by name, parents before children.
  const std::vector<Bone*>& getBones() const { return bones_; }
  Node* getSkeleton() const { return skeleton_; }

  void onEnter() override;
  // Event listeners usually target the armature's owner, which keeps the
  // armature: cleaning up lets that loop go.
  void cleanup() override;
  void update(float dt) override;

 private:
  void fitContentToPose();

  std::string armatureName_;
  std::shared_ptr<const ArmatureData> data_;
  RefPtr<ArmatureAnimation> animation_;
  Node* skeleton_ = nullptr;  // a child holding the root bones
  std::vector<Bone*> bones_;
  std::unordered_map<std::string, Bone*> boneByName_;
};

}  // namespace engine
