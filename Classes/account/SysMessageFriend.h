#pragma once

#include <string>

#include "account/MessageBase.h"

// A message from a friend, with what the friend sends.
class SysMessageFriend : public MessageBase {
 public:
  static SysMessageFriend* create() { return engine::createAndInit<SysMessageFriend>(); }
  bool init() { return true; }

  std::string fromPlatformId;
  int kind = 0;
  int heart = 0;
  int diamond = 0;
  int gold = 0;
};
