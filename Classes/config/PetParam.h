#pragma once

#include <string>
#include <vector>

#include "account/UserPetInfo.h"
#include "engine/base/Ref.h"

// What the pet screens show beside the actors: the prices of a pet slot and
// of the two draws (each with its currency: 0 gold, 1 diamonds), the pets
// the player owns, and the names of the pet skills. The server's pet replies
// fill the values; nothing is built in.
class PetParam : public engine::Ref {
 public:
  static PetParam* shareGameParam();
  bool init() { return true; }

  // The owned-pet entry of that pet id, or none.
  UserPetInfo* getUserPetInfo(int petId) const;
  // The text of the skill that leaves the special block of this (negative)
  // type id, -2 to -13; the empty text for any other value.
  std::string getPetSkillName(int typeId) const;

  int equipPrice = 0;
  int equipPriceType = 0;
  int lotteryOncePrice = 0;
  int lotteryOnceType = 0;
  int lotteryTenPrice = 0;
  int lotteryTenType = 0;
  std::vector<engine::RefPtr<UserPetInfo>> userPets;
};
