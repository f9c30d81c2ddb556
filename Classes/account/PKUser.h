#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

class PKPlayerInfo;

// A PK opponent as the server lists it.
class PKUser : public engine::Ref {
 public:
  static PKUser* create(const PKPlayerInfo& info) { return engine::createAndInit<PKUser>(info); }
  bool init(const PKPlayerInfo& info);

  int userId = 0;  // low 32 bits
  std::string platformId;
  int rank = 0;  // low 32 bits
  bool canPK = false;
  std::vector<int> petIds;
};
