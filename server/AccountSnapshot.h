#pragma once

#include <cstdint>

#include "Account.h"

class StorageTransaction;
class UserInfo;
struct ActionContext;

// The account as the client is told about it in every answer that carries a
// `UserInfo`: balances, hearts and their timing, items, pets, mission, the
// special-game offer and the weekly reset.
class AccountSnapshot {
 public:
  static void fill(StorageTransaction& tx, const Account& account, int64_t nowMs, UserInfo& info);
  // Loads the account first; false when there is none.
  static bool fillFor(StorageTransaction& tx, int64_t userId, int64_t nowMs, UserInfo& info);
  // The account as it stands once the request's changes are committed (the
  // last thing an action does with its answer).
  static void fillAfterCommit(ActionContext& context, int64_t userId, UserInfo& info);
};
