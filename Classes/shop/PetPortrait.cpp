#include "shop/PetPortrait.h"

#include <algorithm>

#include "app/Utils.h"
#include "config/PlayerInfo.h"
#include "config/PlayerLoader.h"
#include "engine/base/Log.h"

engine::Armature* PetPortrait::create(int petId, const engine::Size& frame, const std::string& movement) {
  PlayerInfo* actor = PlayerLoader::sharePlayerLoader()->getActorById(petId);
  if (!actor) engine::log("PetPortrait: no actor with id %d", petId);
  return create(actor, frame, movement);
}

engine::Armature* PetPortrait::create(PlayerInfo* actor, const engine::Size& frame,
                                      const std::string& movement) {
  if (!actor) return nullptr;
  const std::string folder = "enemys/";
  Utils::loadArmature((folder + actor->png).c_str(), (folder + actor->plist).c_str(),
                      (folder + actor->json).c_str());
  engine::Armature* armature = engine::Armature::create(actor->armatureName);
  if (!armature) return nullptr;
  armature->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  const engine::Size size = armature->getContentSize();
  if (size.width > 0 && size.height > 0 && frame.width > 0 && frame.height > 0)
    armature->setScale(std::min(frame.width / size.width, frame.height / size.height));
  bool playing = !movement.empty() && armature->getAnimation()->play(movement, 1);
  if (!playing) armature->getAnimation()->playByIndex(0, 1);
  return armature;
}
