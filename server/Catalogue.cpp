#include "Catalogue.h"

#include <algorithm>

#include "Protocol.pb.h"
#include "Storage.h"

namespace {

Catalogue::Pet petFromRow(const SqlRow& row) {
  Catalogue::Pet pet;
  pet.id = row.number(0);
  pet.name = row.text(1);
  pet.star = row.number(2);
  pet.description = row.text(3);
  pet.atk = row.number(4);
  pet.hp = row.number(5);
  pet.specialAtk = row.number(6);
  pet.specialDef = row.number(7);
  pet.weight = row.number(8);
  return pet;
}

const char* const kPetColumns = "id, name, star, description, atk, hp, special_atk, special_def, weight";

}  // namespace

std::optional<Catalogue::Price> Catalogue::itemPrice(int itemId) {
  SqlRows rows = tx_.query("SELECT price, price_type FROM items WHERE id = ?", {int64_t{itemId}});
  if (rows.empty()) return std::nullopt;
  return Price{rows[0].number(0), rows[0].number(1)};
}

std::optional<Catalogue::Price> Catalogue::namedPrice(const std::string& name) {
  SqlRows rows = tx_.query("SELECT amount, currency FROM prices WHERE name = ?", {name});
  if (rows.empty()) return std::nullopt;
  return Price{rows[0].number(0), rows[0].number(1)};
}

std::optional<Catalogue::Price> Catalogue::petSlotPrice(int unlockedSlots) {
  if (unlockedSlots >= 3) return std::nullopt;
  return namedPrice("pet_slot_" + std::to_string(unlockedSlots + 1));
}

std::vector<Catalogue::Pet> Catalogue::pets() {
  std::vector<Pet> list;
  for (const SqlRow& row : tx_.query(std::string("SELECT ") + kPetColumns + " FROM pets ORDER BY id"))
    list.push_back(petFromRow(row));
  return list;
}

std::vector<Catalogue::Pet> Catalogue::petsByStrength(int first, int count) {
  static const std::string sql =
      std::string("SELECT ") + kPetColumns + " FROM pets ORDER BY star, id LIMIT ? OFFSET ?";
  std::vector<Pet> list;
  for (const SqlRow& row : tx_.query(sql, {int64_t{count}, int64_t{first}})) list.push_back(petFromRow(row));
  return list;
}

std::vector<Catalogue::Pet> Catalogue::strongestPets(int count) {
  static const std::string sql =
      std::string("SELECT ") + kPetColumns + " FROM pets ORDER BY star DESC, id DESC LIMIT ?";
  std::vector<Pet> list;
  for (const SqlRow& row : tx_.query(sql, {int64_t{count}})) list.push_back(petFromRow(row));
  std::reverse(list.begin(), list.end());
  return list;
}

std::optional<Catalogue::Pet> Catalogue::pet(int petId) {
  static const std::string sql = std::string("SELECT ") + kPetColumns + " FROM pets WHERE id = ?";
  SqlRows rows = tx_.query(sql, {int64_t{petId}});
  if (rows.empty()) return std::nullopt;
  return petFromRow(rows[0]);
}

void Catalogue::fillPetInfo(const Pet& pet, PetInfo& info) {
  info.set_petid(pet.id);
  info.set_name(pet.name);
  info.set_petstar(pet.star);
  info.set_petdesc(pet.description);
  info.set_petatk(pet.atk);
  info.set_hp(pet.hp);
  info.set_specialatk(pet.specialAtk);
  info.set_specialdef(pet.specialDef);
  info.set_weight(pet.weight);
}

void Catalogue::fillOwnedPets(int64_t userId, google::protobuf::RepeatedPtrField<UserPet>& list) {
  for (const SqlRow& row : tx_.query(
           "SELECT p.id, p.name, p.star, p.description, p.atk, p.hp, p.special_atk, p.special_def, p.weight,"
           " COALESCE(ap.count, 0) FROM pets p LEFT JOIN account_pets ap ON ap.pet_id = p.id AND ap.user_id "
           "= ?"
           " ORDER BY p.id",
           {userId})) {
    UserPet* entry = list.Add();
    fillPetInfo(petFromRow(row), *entry->mutable_petinfo());
    entry->set_count(row.number(9));
    entry->mutable_petinfo()->set_count(row.number(9));
  }
}
