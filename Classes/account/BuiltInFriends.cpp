/*
 * Turns a constant table into fresh Friend entries, and derives a two-digit number from a platform
 * id for building text keys and picture names. The list takes its texts and the shared picture
 * address when it is created, so later changes to either do not reach existing entries. The name
 * and picture lookups both go through the id mapping and therefore share its fallback.
 */
#include "account/BuiltInFriends.h"

#include "config/TextLoader.h"
#include "net/DeploySettings.h"

namespace {

struct Row {
  const char* platformId;
  const char* nameKey;  // nullptr: the literal name below
  const char* aliasKey;
  const char* avatar;  // nullptr: the deployment's picture address
  int score;
  bool invited;
  int waitSeconds;
  bool readyAfterWait;  // readyTime = now + waitSeconds, else 0
};

constexpr const char* kLiteralName = "test2";

// Row order becomes list order, since create() appends without sorting.
const Row kRows[] = {
    {"111111116", nullptr, "user_alias_03", nullptr, 455689, true, 68, false},
    {"100", "user_name_17", "user_alias_17", "head17.png", 0, false, 0, false},
    {"99", "user_name_18", "user_alias_18", "head18.png", 0, false, 0, false},
    {"98", "user_name_19", "user_alias_19", "head19.png", 0, false, 0, false},
    {"97", "user_name_20", "user_alias_20", "head20.png", 0, true, 0, false},
    {"101", "user_name_01", "user_alias_01", "head01.png", 364565, true, 80000, true},
    {"102", "user_name_02", "user_alias_02", nullptr, 136125, true, 55000, true},
    {"103", "user_name_03", "user_alias_03", "head03.png", 455689, true, 68, true},
    {"104", "user_name_04", "user_alias_04", "head04.png", 458231, true, 200, true},
    {"106", "user_name_06", "user_alias_06", "head06.png", 1000, false, 0, true},
    {"108", "user_name_08", "user_alias_08", "head08.png", 232563, true, 20, true},
    {"109", "user_name_09", "user_alias_09", "head09.png", 232358, true, 66, true},
    {"112", "user_name_12", "user_alias_12", "head12.png", 0, true, 0, false},
    {"114", "user_name_14", "user_alias_14", "head14.png", 0, true, 0, false},
    {"115", "user_name_15", "user_alias_15", "head15.png", 0, true, 0, false},
    {"200", "user_name_16", "user_alias_16", "head16.png", 0, true, 0, false},
};

}  // namespace

std::vector<engine::RefPtr<Friend>> BuiltInFriends::create(int now) {
  TextLoader* texts = TextLoader::shareTextLoader();
  const std::string webAvatar = DeploySettings::shareDeploySettings()->getString(kAvatarUrlKey);
  std::vector<engine::RefPtr<Friend>> friends;
  for (const Row& row : kRows) {
    Friend* entry = Friend::create();
    entry->platformId = row.platformId;
    entry->name = row.nameKey ? texts->getString(row.nameKey) : kLiteralName;
    entry->alias = texts->getString(row.aliasKey);
    entry->avatar = row.avatar ? row.avatar : webAvatar;
    entry->score = row.score;
    entry->invited = row.invited;
    entry->waitSeconds = row.waitSeconds;
    // With now = 1000, row 104 becomes ready at 1200 and row 106, which waits 0 seconds, at 1000;
    // a row without the flag gets 0 whatever its wait, as the first one does with 68.
    entry->readyTime = row.readyAfterWait ? now + row.waitSeconds : 0;
    friends.emplace_back(entry);
  }
  return friends;
}

std::string BuiltInFriends::getIDByPlatformID(const std::string& platformId) {
  // These ids count down while their numbers count up, so they are listed rather than computed.
  static const char* const kLowIds[][2] = {{"100", "17"}, {"99", "18"}, {"98", "19"}, {"97", "20"}};
  for (const auto& pair : kLowIds) {
    if (platformId == pair[0]) return pair[1];
  }
  // The number is the id minus 100, padded to two digits: "109" gives "09" and "112" gives "12".
  // Whole texts are compared, so "0109" does not match.
  for (int n = 1; n <= 16; ++n) {
    if (platformId == std::to_string(100 + n)) return (n < 10 ? "0" : "") + std::to_string(n);
  }
  return "01";
}

// An id outside the mapping looks up user_name_01.
std::string BuiltInFriends::getUserNameByPlatformID(const std::string& platformId) {
  return TextLoader::shareTextLoader()->getString("user_name_" + getIDByPlatformID(platformId));
}

std::string BuiltInFriends::getUserAvatorByPlatformID(const std::string& platformId) {
  return "head" + getIDByPlatformID(platformId) + ".png";
}
