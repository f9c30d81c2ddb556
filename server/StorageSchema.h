#pragma once

class StorageTransaction;

// The tables of the server's data. Balances carry CHECK constraints, so no
// statement can leave one below zero even if an action forgot to test it.
class StorageSchema {
 public:
  static constexpr int kVersion = 1;
  // Creates whatever is missing; leaves existing data alone.
  static void create(StorageTransaction& tx);
};
