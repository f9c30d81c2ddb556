#pragma once

#include "account/MessageBase.h"

// A system or PK message, with the hearts, diamonds and gold it brings.
class SysMessage : public MessageBase {
 public:
  static SysMessage* create() { return engine::createAndInit<SysMessage>(); }
  bool init() { return true; }

  int kind = 0;
  int heart = 0;
  int diamond = 0;
  int gold = 0;
};
