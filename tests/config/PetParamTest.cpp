/*
 * Checks the two lookups of the shared PetParam. Skill names are found by a negative type id and
 * come from the text table, while owned pets are found by pet id in the public userPets list.
 */
#include <gtest/gtest.h>

#include "config/PetParam.h"
#include "config/TextLoader.h"

TEST(PetParam, SkillNamesComeFromTheTextTableForTypeIdsTwoToThirteen) {
  const PetParam* param = PetParam::shareGameParam();
  TextLoader* texts = TextLoader::shareTextLoader();
  // Every skill a pet can have has a name in the shipped table.
  for (int typeId = -2; typeId >= -13; --typeId)
    EXPECT_FALSE(param->getPetSkillName(typeId).empty()) << typeId;
  // The number in the key is the negated type id minus one: -2 gives 1, -5 gives 4 and -13 gives
  // 12.
  EXPECT_EQ(param->getPetSkillName(-2), texts->getString("pet_skill_name_1"));
  EXPECT_EQ(param->getPetSkillName(-5), texts->getString("pet_skill_name_4"));
  EXPECT_EQ(param->getPetSkillName(-13), texts->getString("pet_skill_name_12"));
  EXPECT_NE(param->getPetSkillName(-2), param->getPetSkillName(-13));
  for (int outside : {-1, 0, 5, -14, -100}) EXPECT_EQ(param->getPetSkillName(outside), "") << outside;
}

TEST(PetParam, OwnedPetsAreFoundByPetId) {
  PetParam* param = PetParam::shareGameParam();
  EXPECT_EQ(PetParam::shareGameParam(), param);
  param->userPets = {UserPetInfo::create(3, 2), UserPetInfo::create(7, 1)};
  ASSERT_NE(param->getUserPetInfo(7), nullptr);
  EXPECT_EQ(param->getUserPetInfo(7)->count, 1);
  EXPECT_EQ(param->getUserPetInfo(3)->count, 2);
  EXPECT_EQ(param->getUserPetInfo(4), nullptr);
  // The object is shared by the whole process, so the list is emptied again for later tests.
  param->userPets.clear();
  EXPECT_EQ(param->getUserPetInfo(3), nullptr);
}
