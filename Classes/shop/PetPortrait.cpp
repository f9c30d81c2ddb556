/*
 * Turns an actor record into an animated figure that fits a given box; an id is first looked up
 * and then takes the same path. The armature files are loaded before the Player is created from
 * the record. Position and parent are left to the caller.
 */
#include "shop/PetPortrait.h"

#include <algorithm>

#include "app/Utils.h"
#include "config/PlayerInfo.h"
#include "config/PlayerLoader.h"
#include "engine/armature/Armature.h"
#include "engine/base/Log.h"
#include "game/ProgressBar.h"

Player* PetPortrait::create(int petId, const engine::Size& frame, const std::string& movement) {
  PlayerInfo* actor = PlayerLoader::sharePlayerLoader()->getActorById(petId);
  // Only logged here; the overload below turns the null record into a null result, which callers
  // must check.
  if (!actor) engine::log("PetPortrait: no actor with id %d", petId);
  return create(actor, frame, movement);
}

Player* PetPortrait::create(PlayerInfo* actor, const engine::Size& frame, const std::string& movement) {
  if (!actor) return nullptr;
  const std::string folder = "enemys/";
  Utils::loadArmature((folder + actor->png).c_str(), (folder + actor->plist).c_str(),
                      (folder + actor->json).c_str());
  // Every actor carries the hit flash, which the menus otherwise never load.
  Utils::loadArmature("gameeffect/flash0.png", "gameeffect/flash0.plist", "gameeffect/flash.ExportJson");
  Player* pet = Player::create(actor);
  if (!pet) return nullptr;
  // A portrait, not a fighter: no life bar even for a record the lessons mark as an enemy.
  if (ProgressBar* life = pet->getLifeBar()) life->setVisible(false);
  pet->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  const engine::Size size = pet->getContentSize();
  // The smaller ratio keeps the whole pet inside the box without distortion: 50 by 200 in a box of
  // 100 by 100 gives 0.5, not 2. A side of zero leaves the scale alone and avoids a division by
  // zero.
  if (size.width > 0 && size.height > 0 && frame.width > 0 && frame.height > 0)
    pet->setScale(std::min(frame.width / size.width, frame.height / size.height));
  if (engine::Armature* body = pet->getBody()) {
    const bool playing = !movement.empty() && body->getAnimation()->play(movement, 1);
    // Also the fallback when the armature does not have the named movement, so the portrait still
    // moves.
    if (!playing) body->getAnimation()->playByIndex(0, 1);
  }
  return pet;
}
