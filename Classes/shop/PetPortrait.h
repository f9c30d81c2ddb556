#pragma once

#include <string>

#include "engine/2d/Node.h"
#include "game/Player.h"

class PlayerInfo;

// A pet as the pet screens show it: an animated Player of its actor record,
// its armature loaded from "enemys/", scaled to fit a frame and anchored at
// its middle.
class PetPortrait {
 public:
  // None when the actor is unknown. An empty movement plays the first one.
  static Player* create(PlayerInfo* actor, const engine::Size& frame, const std::string& movement);
  static Player* create(int petId, const engine::Size& frame, const std::string& movement);
};
