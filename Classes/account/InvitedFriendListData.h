#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

// What inviting friends pays and whom the player has invited already.
class InvitedFriendListData : public engine::Ref {
 public:
  static InvitedFriendListData* create() { return engine::createAndInit<InvitedFriendListData>(); }
  bool init() { return true; }

  int reward = 0;
  std::vector<std::string> invitedIds;  // platform ids
};
