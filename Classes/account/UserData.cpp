/*
 * Keeps the player's account in one shared object that starts with offline defaults and is then
 * updated by server snapshots. notifyChanged merges a snapshot and afterwards calls the bar hooks,
 * so the bars redraw from finished values. Rankings, friends and equipped pets are kept beside it
 * as lists that other methods search. The inbox attaches a reader, and comparing its number with
 * SystemMessage tells whether something new has arrived.
 */
#include "account/UserData.h"

#include <algorithm>
#include <ctime>

#include "Protocol.pb.h"
#include "account/BuiltInFriends.h"
#include "app/LocalSettings.h"
#include "config/GameItem.h"
#include "config/PlayerInfo.h"
#include "config/PlayerLoader.h"
#include "engine/base/Singleton.h"

namespace {

// The signature shown before any login: a GBK-encoded line, as the server
// would send it.
constexpr const char* kOfflineSign = "\xB5\xA5\xBB\xFA\xB0\xE6\xC7\xA9\xC3\xFB";
// This id is also a row of the built-in friend list, so getFriendData finds an entry for the
// offline player.
constexpr const char* kOfflinePlatformId = "103";
constexpr int kMaxPetSlots = 3;

// These are the type codes that BulletUpgradeMoneyType holds and isMoneyEnough receives as plain
// ints, so they must not be renumbered.
enum Currency { kGold = 0, kDiamond = 1, kFriendPoint = 2 };

}  // namespace

UserData* UserData::shareUserData() {
  return engine::Singleton<UserData>::get([] {
    auto* data = new UserData();
    data->init();
    return data;
  });
}

// Does not touch the bar hooks or the inbox reader, so they stay attached through a reset, and the
// bars are not redrawn from here.
void UserData::init() {
  mission = UserMission::create();
  platformId = kOfflinePlatformId;
  userId = 0;
  Nickname.clear();
  Sign = kOfflineSign;
  HighScore = 15000;
  WeekScore = 10000;
  LoginTime = 123456789;
  Diamond = 30;
  Gold = 1000;
  FriendPoint = 15;
  BulletLevel = 0;
  BulletUpgradeMoney = 300;
  BulletUpgradeMoneyType = kGold;
  Experience = 70;
  ExperienceMax = 100;
  Level = 5;
  Heart = 3;
  AddHeartTime = 35000;
  SystemMessage = 0;
  HeartRemain = 0;
  OpenSpecial = false;
  OpenSpecialDesc = "mission";
  itemCounts.clear();
  pendingSign.clear();
  BLastWeekRank = false;
  BCheckInAward = false;
  NextRankCleanTime = 0;
  bindPlatformName.clear();
  bindPlatformId.clear();
  shareText.clear();
  shareLink.clear();

  initRankData();
  pkUsers.clear();
  initFriends();
  initMyPets();
  initNewRank();
}

void UserData::initRankData() { weekRanking.clear(); }

// Assigning replaces the content, not the vector object, so the friendList reference still sees
// the new list. Wait times count from this moment.
void UserData::initFriends() { friends = BuiltInFriends::create(static_cast<int>(std::time(nullptr))); }

void UserData::initNewRank() {
  weekRanking.clear();
  top10Ranking.clear();
  lastWeekRanking.clear();
}

void UserData::notifyChanged(const UserInfo& info) {
  if (info.has_blastweekrank()) BLastWeekRank = info.blastweekrank();
  if (info.has_bcheckinaward()) BCheckInAward = info.bcheckinaward();
  if (info.has_nextrankcleantime()) NextRankCleanTime = WireInt::low32(info.nextrankcleantime());
  if (info.has_nickname()) Nickname = info.nickname();
  if (info.has_sign()) Sign = info.sign();
  if (info.has_diamond()) Diamond = info.diamond();
  if (info.has_gold()) Gold = info.gold();
  if (info.has_level()) Level = info.level();
  if (info.has_friendpoint()) FriendPoint = info.friendpoint();
  if (info.has_highscore()) HighScore = info.highscore();
  if (info.has_weekscore()) WeekScore = info.weekscore();
  if (info.has_logintime()) LoginTime = info.logintime();
  if (info.has_heart()) Heart = info.heart();
  if (info.has_userid()) userId = info.userid();
  if (info.has_experience()) Experience = info.experience();
  if (info.has_experiencemax()) ExperienceMax = info.experiencemax();
  if (info.has_bulletlevel()) BulletLevel = info.bulletlevel();
  if (info.has_bulletupgrademoney()) BulletUpgradeMoney = info.bulletupgrademoney();
  if (info.has_bulletupgrademoneytype()) BulletUpgradeMoneyType = info.bulletupgrademoneytype();
  if (info.has_addhearttime()) AddHeartTime = info.addhearttime();
  if (info.has_heartremain()) HeartRemain = info.heartremain();
  // A snapshot without it means no system message is waiting.
  SystemMessage = info.has_systemmessage() ? WireInt::low32(info.systemmessage()) : 0;
  if (info.has_openspecial()) OpenSpecial = info.openspecial();
  if (info.has_openspecialdesc()) OpenSpecialDesc = info.openspecialdesc();
  // The existing mission object is updated in place, so holders of it see the new text; it must
  // already exist, which init() takes care of.
  if (info.has_mission()) {
    mission->Content = info.mission().content();
    mission->Help = info.mission().help();
    mission->Percent = info.mission().percent();
  }
  if (info.has_newplatformname()) LocalSettings::setPlatformType(info.newplatformname());
  // The new id is handed to the local settings as well as kept in memory, so both name the same
  // account.
  if (info.has_newweiboid()) {
    LocalSettings::setPlatformId(info.newweiboid());
    platformId = info.newweiboid();
  }
  // Counts are overwritten per item type, not added; a type the snapshot does not list keeps its
  // old count.
  for (const UserItem& item : info.useritems()) itemCounts[item.itemid()] = item.itemcount();

  // Last, because the hooks may read any field merged above.
  topBarRefresh();
  energyBarRefresh(true);
}

void UserData::topBarRefresh() {
  if (topBarRefresher_) topBarRefresher_();
}

void UserData::energyBarRefresh(bool flag) {
  if (energyBarRefresher_) energyBarRefresher_(flag);
}

bool UserData::isMoneyEnough(int type, int amount) const {
  switch (type) {
    case kGold:
      return Gold >= amount;
    case kDiamond:
      return Diamond >= amount;
    case kFriendPoint:
      return FriendPoint >= amount;
    default:
      return false;
  }
}

// With 7 shown and SystemMessage at 9 this is true; once both are 9 it is false.
bool UserData::hasNewSystemMessage() const { return inboxReader_ && inboxReader_() < SystemMessage; }

int UserData::getUserItemByCount(int type) const {
  const auto found = itemCounts.find(type);
  return found == itemCounts.end() ? 0 : found->second;
}

int UserData::getUserItemByCount(const GameItem* item) const {
  return item ? getUserItemByCount(item->type) : 0;
}

// The pointer is lent: the list holds the entry, and rebuilding the list may release it.
Friend* UserData::getFriendData(const std::string& id) const {
  for (const auto& entry : friends) {
    if (entry && entry->platformId == id) return entry.get();
  }
  return nullptr;
}

std::string UserData::getIDByPlatformID(const std::string& id) {
  return BuiltInFriends::getIDByPlatformID(id);
}

std::string UserData::getUserNameByPlatformID(const std::string& id) {
  return BuiltInFriends::getUserNameByPlatformID(id);
}

std::string UserData::getUserAvatorByPlatformID(const std::string& id) {
  return BuiltInFriends::getUserAvatorByPlatformID(id);
}

RankPlayer* UserData::getARankData(int id, const RankList& list) const {
  for (const auto& entry : list) {
    if (entry && entry->UserId == id) return entry.get();
  }
  return nullptr;
}

// A caller that must tell first place from not listed has to ask getARankData, which returns null
// for a missing player.
int UserData::getUserRankPos(int id) const {
  for (size_t i = 0; i < weekRanking.size(); ++i) {
    if (weekRanking[i] && weekRanking[i]->UserId == id) return static_cast<int>(i);
  }
  return 0;
}

void UserData::addRankPlayerInfo(const RankPlayerInfo& info, RankList& list) {
  list.emplace_back(RankPlayer::create(info));
}

void UserData::sortRankScore(RankList& list) {
  // Stable, so players with equal scores keep their earlier order; an empty entry counts as score
  // 0.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    const int scoreA = a ? a->Score : 0;
    const int scoreB = b ? b->Score : 0;
    return scoreA > scoreB;
  });
}

void UserData::addPetNum() {
  if (IndexUnlock < kMaxPetSlots) ++IndexUnlock;
}

// Bounded by the unlocked slots. Only the count rises: equippedPets is left alone, so the two can
// differ.
void UserData::addEqPetNum() {
  if (equippedCount < IndexUnlock) ++equippedCount;
}

bool UserData::hasEqPet(int petId) const {
  return std::find(equippedPets.begin(), equippedPets.end(), petId) != equippedPets.end();
}

void UserData::setEquippedPets(const Equip& slots) {
  equippedPets.clear();
  equippedCount = 0;
  const int perSlot[kMaxPetSlots] = {slots.equipt1(), slots.equipt2(), slots.equipt3()};
  // Slots 12, 0, 7 give equippedPets {12, 7} and equippedCount 3, so the count can exceed the
  // list's size and is no bound for indexing it.
  for (int slot = 0; slot < kMaxPetSlots; ++slot) {
    if (perSlot[slot] <= 0) continue;
    equippedPets.push_back(perSlot[slot]);
    equippedCount = slot + 1;
  }
}

// The index goes into the packed list and is not a slot number: with slots 12, 0, 7, index 1 is
// pet 7.
PlayerInfo* UserData::getPetInfo(int i) const {
  if (i < 0 || i >= static_cast<int>(equippedPets.size())) return nullptr;
  PlayerInfo* actor = PlayerLoader::sharePlayerLoader()->getActorById(equippedPets[i]);
  // The tutorial marks some actor records as enemies; an equipped pet fights for the player.
  if (actor) PlayerLoader::sharePlayerLoader()->applyActorLook(actor, false);
  return actor;
}

void UserData::initMyPets() {
  IndexUnlock = 1;
  equippedCount = 0;
  equippedPets.clear();
}
