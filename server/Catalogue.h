#pragma once

#include <optional>
#include <string>
#include <vector>

class StorageTransaction;
class PetInfo;
class UserPet;
namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}

// Read access to the tables the world seeder lays out: item prices, named
// prices (draws and pet slots), pets and their draw weights.
class Catalogue {
 public:
  struct Price {
    int amount = 0;
    int currency = 0;  // 0 gold, 1 diamonds, 2 friend points
  };
  struct Pet {
    int id = 0;
    std::string name;
    int star = 0;
    std::string description;
    int atk = 0, hp = 0, specialAtk = 0, specialDef = 0, weight = 0;
  };

  explicit Catalogue(StorageTransaction& tx) : tx_(tx) {}

  std::optional<Price> itemPrice(int itemId);
  std::optional<Price> namedPrice(const std::string& name);
  // The price of unlocking the slot after `unlockedSlots` (none past the third).
  std::optional<Price> petSlotPrice(int unlockedSlots);
  std::vector<Pet> pets();
  // `count` pets from the `first` (0-based) in order of strength: by star,
  // then id, weakest first.
  std::vector<Pet> petsByStrength(int first, int count);
  // The `count` strongest pets, in the same order (weakest of them first).
  std::vector<Pet> strongestPets(int count);
  std::optional<Pet> pet(int petId);

  static void fillPetInfo(const Pet& pet, PetInfo& info);
  // Every pet of the catalogue with how many of it the player holds (0 for none).
  void fillOwnedPets(int64_t userId, google::protobuf::RepeatedPtrField<UserPet>& list);

 private:
  StorageTransaction& tx_;
};
