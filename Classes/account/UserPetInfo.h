#pragma once

#include "engine/base/Ref.h"

// One kind of pet the player owns and how many of it.
class UserPetInfo : public engine::Ref {
 public:
  static UserPetInfo* create(int petId, int count) {
    return engine::createAndInit<UserPetInfo>(petId, count);
  }
  bool init(int id, int owned) {
    petId = id;
    count = owned;
    return true;
  }

  int petId = 0;
  int count = 0;
};
