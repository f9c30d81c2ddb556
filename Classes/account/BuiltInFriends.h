#pragma once

#include <string>
#include <vector>

#include "account/Friend.h"

// The friend list the game ships with, and the names and pictures that go with
// the platform ids of that list.
class BuiltInFriends {
 public:
  // Deployment setting naming the picture address of the friends without a
  // packaged picture.
  static constexpr const char* kAvatarUrlKey = "builtin_friend_avatar_url";

  // The list in display order; waiting friends become ready `waitSeconds`
  // after `now` (a time() value).
  static std::vector<engine::RefPtr<Friend>> create(int now);

  // "17" … "20" for "100" … "97", "01" … "16" for "101" … "116", else "01".
  static std::string getIDByPlatformID(const std::string& platformId);
  static std::string getUserNameByPlatformID(const std::string& platformId);
  static std::string getUserAvatorByPlatformID(const std::string& platformId);
};
