#pragma once

#include <cstdint>
#include <string>

class StorageTransaction;

// Who is whose friend (the seeded players are everyone's).
class Friendships {
 public:
  // The user id of the friend of `userId` known by `platformId`, or 0.
  static int64_t findFriend(StorageTransaction& tx, int64_t userId, const std::string& platformId);
};
