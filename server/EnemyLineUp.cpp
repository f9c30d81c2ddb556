#include "EnemyLineUp.h"

#include <algorithm>

#include "Protocol.pb.h"

std::vector<Catalogue::Pet> EnemyLineUp::forLevel(std::vector<Catalogue::Pet> pets, int level) {
  std::stable_sort(pets.begin(), pets.end(), [](const Catalogue::Pet& a, const Catalogue::Pet& b) {
    return a.star != b.star ? a.star < b.star : a.id < b.id;
  });
  const int count = std::min<int>(kEnemiesPerGame, static_cast<int>(pets.size()));
  const int first = std::clamp(firstOfWindow(level), 0, static_cast<int>(pets.size()) - count);
  return {pets.begin() + first, pets.begin() + first + count};
}

std::vector<Catalogue::Pet> EnemyLineUp::forLevel(Catalogue& catalogue, int level) {
  const int first = firstOfWindow(level);
  std::vector<Catalogue::Pet> window = catalogue.petsByStrength(first, kEnemiesPerGame);
  // A short window past the start means the level is beyond the strongest
  // window, which is then the line-up.
  if (first > 0 && static_cast<int>(window.size()) < kEnemiesPerGame)
    window = catalogue.strongestPets(kEnemiesPerGame);
  return window;
}

int EnemyLineUp::firstOfWindow(int level) {
  // One step up the list every five levels.
  return (std::max(level, 1) - 1) / 5;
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
