#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "account/Friend.h"
#include "account/PKUser.h"
#include "account/RankPlayer.h"
#include "account/UserMission.h"
#include "account/WireInt.h"

class Equip;
class GameItem;
class PlayerInfo;
class RankPlayerInfo;
class UserInfo;

// The signed-in player's account as the server last described it. Before the
// first login it holds offline defaults; every answer carrying an account
// snapshot is merged in through notifyChanged.
class UserData {
 public:
  static UserData* shareUserData();

  // Offline defaults, the built-in friend list and empty lists.
  void init();

  // Merges a snapshot field by field: what the snapshot lacks keeps its value,
  // except the newest system message id, which falls back to 0. Then the bars redraw.
  void notifyChanged(const UserInfo& info);

  // ---- the bars that show the account ----
  // The menu scene's top bar and the heart bar hook in here while they exist.
  // The hooks should look the bar up when called rather than capture it, so
  // the account never keeps a screen alive.
  void setTopBarRefresher(std::function<void()> refresh) { topBarRefresher_ = std::move(refresh); }
  void setEnergyBarRefresher(std::function<void(bool)> refresh) { energyBarRefresher_ = std::move(refresh); }
  void topBarRefresh();
  void energyBarRefresh() { energyBarRefresh(true); }
  void energyBarRefresh(bool flag);

  // ---- identity ----
  // The low 32 bits of the user id read as a signed number: the form the client
  // sends in headers and request fields and uses in setting keys and list lookups.
  int getUserId32() const { return WireInt::low32(userId); }

  // ---- money, items, messages ----
  // Currency 0 gold, 1 diamonds, 2 friend points; no other currency is ever enough.
  bool isMoneyEnough(int type, int amount) const;
  // Whether the newest system message is past the last one the inbox has
  // shown; false while no inbox is attached.
  bool hasNewSystemMessage() const;
  // The inbox attaches here the newest system message it has shown
  // (UserMessageData::attachToAccount).
  void setInboxReader(std::function<int()> lastShown) { inboxReader_ = std::move(lastShown); }
  int getUserItemByCount(int type) const;
  int getUserItemByCount(const GameItem* item) const;

  // ---- friends ----
  Friend* getFriendData(const std::string& platformId) const;
  static std::string getIDByPlatformID(const std::string& platformId);
  static std::string getUserNameByPlatformID(const std::string& platformId);
  static std::string getUserAvatorByPlatformID(const std::string& platformId);

  // ---- rankings ----
  RankPlayer* getARankData(int userId, const RankList& list) const;
  RankPlayer* getRankDataFromList(int userId, const RankList& list) const {
    return getARankData(userId, list);
  }
  // 0-based place in the week ranking; 0 also when the player is not listed.
  int getUserRankPos(int userId) const;
  void addRankPlayerInfo(const RankPlayerInfo& info, RankList& list);
  // Highest score first.
  static void sortRankScore(RankList& list);

  // ---- pets ----
  void addPetNum();
  void addEqPetNum();
  bool hasEqPet(int petId) const;
  // The equipped pets from an answer's slot list: slots holding no pet (0 or
  // less) are skipped, and the equipped count is the last filled slot's number.
  void setEquippedPets(const Equip& slots);
  // The actor record of the i-th equipped pet, set to fight on the player's
  // side; none past the end or for an id the actor table lacks.
  PlayerInfo* getPetInfo(int i) const;
  void initMyPets();

  // ---- the account, in the server's terms ----
  engine::RefPtr<UserMission> mission;
  std::string platformId;
  int64_t userId = 0;  // all 64 bits as the server sent them
  std::string Nickname;
  std::string Sign;
  int HighScore = 0;
  int WeekScore = 0;
  int64_t LoginTime = 0;
  int Diamond = 0;
  int Gold = 0;
  int FriendPoint = 0;
  int BulletLevel = 0;
  int BulletUpgradeMoney = 0;
  int BulletUpgradeMoneyType = 0;
  int Experience = 0;
  int ExperienceMax = 0;
  int Level = 0;
  int Heart = 0;
  int64_t AddHeartTime = 0;
  int SystemMessage = 0;
  int HeartRemain = 0;  // counted down by the heart bar
  bool OpenSpecial = false;
  std::string OpenSpecialDesc;
  int IndexUnlock = 1;
  int equippedCount = 0;
  std::vector<int> equippedPets;  // pet ids in slot order
  std::map<int, int> itemCounts;  // item type → count
  RankList weekRanking;           // server order
  std::vector<engine::RefPtr<Friend>> friends;
  // Older name of the friend list, kept for the screens that use it.
  std::vector<engine::RefPtr<Friend>>& friendList = friends;
  std::vector<engine::RefPtr<PKUser>> pkUsers;
  RankList top10Ranking;
  RankList lastWeekRanking;
  std::string pendingSign;
  bool BLastWeekRank = false;
  bool BCheckInAward = false;
  int NextRankCleanTime = 0;
  std::string bindPlatformName;
  std::string bindPlatformId;
  std::string shareText;
  std::string shareLink;

 private:
  UserData() = default;
  UserData(const UserData&) = delete;
  UserData& operator=(const UserData&) = delete;

  void initRankData();
  void initFriends();
  void initNewRank();

  std::function<void()> topBarRefresher_;
  std::function<void(bool)> energyBarRefresher_;
  std::function<int()> inboxReader_;
};
