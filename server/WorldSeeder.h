#pragma once

#include <cstdint>

class StorageTransaction;

// The world a fresh database starts with: the item, pet, pack, sign-in,
// bullet and heart tables, the prices of draws and slots, and a handful of
// players with scores of this and last week, whom every new player finds
// among their friends.
class WorldSeeder {
 public:
  // Whether the catalogue has been laid out.
  static bool isSeeded(StorageTransaction& tx);
  // Writes the catalogue (replacing earlier values of the same rows) and adds
  // the seeded players that are missing. Accounts of real players stay.
  static void seed(StorageTransaction& tx, int64_t nowMs);
};
