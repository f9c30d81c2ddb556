#pragma once

#include <cstdint>
#include <optional>

#include "net/IdeaKey.h"

class StorageTransaction;

// Session keys, kept in the database so that any server process can read a
// request of any logged-in player. A new login replaces the account's session.
class SessionStore {
 public:
  SessionStore(StorageTransaction& tx, int64_t nowMs) : tx_(tx), now_(nowMs) {}

  // Draws the server half, stores the session key of both halves and returns
  // the server half for the login answer.
  int64_t open(int64_t userId, int64_t clientHalf);
  std::optional<IdeaKey> find(int64_t userId);

 private:
  StorageTransaction& tx_;
  int64_t now_;
};
