#pragma once

#include <cstdint>
#include <vector>

#include "account/Friend.h"

// The signed-in player's account as the server last described it.
class UserData {
 public:
  static UserData* shareUserData();

  // The low 32 bits of the user id read as a signed number: the form the client
  // sends in headers and request fields and uses in setting keys.
  int getUserId32() const {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(userId)));
  }

  // All 64 bits as the server sent them.
  int64_t userId = 0;

  // The friends shown in the ranking, in list order.
  std::vector<engine::RefPtr<Friend>> friendList;

 private:
  UserData() = default;
  bool init() { return true; }
};
