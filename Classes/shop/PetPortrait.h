#pragma once

#include <string>

#include "engine/2d/Node.h"
#include "engine/armature/Armature.h"

class PlayerInfo;

// A pet as the pet screens show it: its animated armature from "enemys/",
// scaled to fit a frame and anchored at the middle of its pictures.
class PetPortrait {
 public:
  // None when the actor is unknown. An empty movement plays the first one.
  static engine::Armature* create(PlayerInfo* actor, const engine::Size& frame, const std::string& movement);
  static engine::Armature* create(int petId, const engine::Size& frame, const std::string& movement);
};
