/*
 * Finds an owned pet by a linear search over userPets, where the first match wins, and a skill's
 * text through TextLoader.
 */
#include "config/PetParam.h"

#include "config/TextLoader.h"
#include "engine/base/Singleton.h"

PetParam* PetParam::shareGameParam() {
  return engine::Singleton<PetParam>::get([] {
    auto* param = new PetParam();
    param->init();
    return param;
  });
}

UserPetInfo* PetParam::getUserPetInfo(int petId) const {
  for (const auto& pet : userPets)
    if (pet && pet->petId == petId) return pet.get();
  return nullptr;
}

std::string PetParam::getPetSkillName(int typeId) const {
  // Checked before negating, so the number in the key stays within 1 to 12.
  if (typeId > -2 || typeId < -13) return std::string();
  // -2 is "pet_skill_name_1", -13 is "pet_skill_name_12".
  return TextLoader::shareTextLoader()->getString("pet_skill_name_" + std::to_string(-typeId - 1));
}
