#pragma once

#include <string>

#include "account/MessageBase.h"

// An event announcement; nothing to accept.
class SysMessageEvent : public MessageBase {
 public:
  static SysMessageEvent* create() { return engine::createAndInit<SysMessageEvent>(); }
  bool init() { return true; }

  std::string title;
};
