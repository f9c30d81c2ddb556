#pragma once

#include <string>

#include "engine/base/Ref.h"

// What every inbox message has.
class MessageBase : public engine::Ref {
 public:
  int messageId = 0;
  std::string text;
  bool received = false;  // marked by the player for acceptance

 protected:
  MessageBase() = default;
};
