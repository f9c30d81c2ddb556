#include "EnemyLineUp.h"

#include <algorithm>

#include "Protocol.pb.h"

std::vector<Catalogue::Pet> EnemyLineUp::forLevel(std::vector<Catalogue::Pet> pets, int level) {
  std::stable_sort(pets.begin(), pets.end(), [](const Catalogue::Pet& a, const Catalogue::Pet& b) {
    return a.star != b.star ? a.star < b.star : a.id < b.id;
  });
  const int count = std::min<int>(kEnemiesPerGame, static_cast<int>(pets.size()));
  // One step up the list every five levels, never past the strongest window.
  const int first = std::clamp((std::max(level, 1) - 1) / 5, 0, static_cast<int>(pets.size()) - count);
  return {pets.begin() + first, pets.begin() + first + count};
}

int EnemyLineUp::boardSkillOf(int specialDef) {
  constexpr int kFrozen = 14;
  const int code = ((std::max(specialDef, 1) - 1) % 3);
  return kFrozen + code;
}

void EnemyLineUp::fillEnemyInfo(const Catalogue::Pet& pet, PetInfo& info) {
  Catalogue::fillPetInfo(pet, info);
  info.set_hp(std::max(1, pet.hp / kLifeShare));
  info.set_specialdef(boardSkillOf(pet.specialDef));
  info.set_count(1);
  info.set_score(kScorePerEnemy);
}
