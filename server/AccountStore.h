#pragma once

#include <optional>
#include <string>

#include "Account.h"
#include "SqlValue.h"

class StorageTransaction;

// Reads and creates accounts. Loading brings an account up to the present:
// the hearts grown since it was last read and the weekly score of a week that
// has ended move on, and the row is written back when they did.
class AccountStore {
 public:
  AccountStore(StorageTransaction& tx, int64_t nowMs) : tx_(tx), now_(nowMs) {}

  std::optional<Account> load(int64_t userId);
  // The same without the texts (platform, nickname, sign stay empty) and the
  // last login: for the rules of play, which read numbers only.
  std::optional<Account> loadProgress(int64_t userId);
  // The same account brought up to the present without writing it back (for
  // a read-only transaction).
  std::optional<Account> peek(int64_t userId);
  // The id of the account with this identity, reading nothing else.
  std::optional<int64_t> idByPlatform(const std::string& platformName, const std::string& platformId);
  std::optional<Account> findByPlatform(const std::string& platformName, const std::string& platformId);
  // A new account with the starting balances; its id is returned.
  int64_t create(const std::string& platformName, const std::string& platformId, const std::string& nickname,
                 bool seeded = false);

  // Seconds until the next heart (0 with a full bar).
  static int heartRemainSeconds(const Account& account, int64_t nowMs);

  // Plain field updates (never balances: those go through the Wallet).
  void setNickname(int64_t userId, const std::string& nickname);
  void setPlatform(int64_t userId, const std::string& platformName, const std::string& platformId);

 private:
  // Loads the account a fixed condition (never text from a request) finds.
  std::optional<Account> loadWhere(const char* condition, const SqlArgs& args);
  // Catches the account up and writes the row back when that changed it.
  void bringUp(Account& account);
  bool catchUp(Account& account) const;

  StorageTransaction& tx_;
  int64_t now_;
};
