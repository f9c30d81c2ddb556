#pragma once

#include <string>

#include "engine/base/Ref.h"

// One entry of the account's friend list. A new entry is all zero or empty.
class Friend : public engine::Ref {
 public:
  static Friend* create() { return engine::createAndInit<Friend>(); }
  bool init() { return true; }

  std::string avatar;  // picture file name in "menuscene/", or a web address
  std::string platformId;
  std::string name;
  int score = 0;
  std::string alias;
  int waitSeconds = 0;
  int readyTime = 0;  // a time() value
  bool invited = false;
  bool asked = false;
};
