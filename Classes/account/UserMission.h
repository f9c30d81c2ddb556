#pragma once

#include <string>

#include "engine/base/Ref.h"

// The account's current mission as the server describes it.
class UserMission : public engine::Ref {
 public:
  static UserMission* create() { return engine::createAndInit<UserMission>(); }
  bool init() { return true; }

  std::string Content;
  std::string Help;
  int Percent = 0;
};
