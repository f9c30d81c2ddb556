#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "AccountFixture.h"
#include "Protocol.pb.h"
#include "account/BuiltInFriends.h"
#include "app/LocalSettings.h"
#include "config/GameItem.h"
#include "config/PlayerInfo.h"
#include "config/PlayerLoader.h"
#include "config/TextLoader.h"
#include "net/DeploySettings.h"

namespace {

using UserDataTest = AccountTest;

RankPlayerInfo rankEntry(int64_t userId, int64_t score) {
  RankPlayerInfo info;
  info.set_userid(userId);
  info.set_score(score);
  return info;
}

std::vector<int> userIds(const RankList& list) {
  std::vector<int> ids;
  for (const auto& entry : list) ids.push_back(entry->UserId);
  return ids;
}

}  // namespace

TEST_F(UserDataTest, OfflineDefaultsBeforeAnyLogin) {
  UserData* account = UserData::shareUserData();
  EXPECT_EQ(account->platformId, "103");
  EXPECT_EQ(account->userId, 0);
  EXPECT_EQ(account->Nickname, "");
  // The offline signature is GBK text, byte for byte.
  EXPECT_EQ(account->Sign, std::string("\xB5\xA5\xBB\xFA\xB0\xE6\xC7\xA9\xC3\xFB"));
  EXPECT_EQ(account->Sign.size(), 10u);
  EXPECT_EQ(account->HighScore, 15000);
  EXPECT_EQ(account->WeekScore, 10000);
  EXPECT_EQ(account->LoginTime, 123456789);
  EXPECT_EQ(account->Diamond, 30);
  EXPECT_EQ(account->Gold, 1000);
  EXPECT_EQ(account->FriendPoint, 15);
  EXPECT_EQ(account->BulletUpgradeMoney, 300);
  EXPECT_EQ(account->BulletUpgradeMoneyType, 0);
  EXPECT_EQ(account->Experience, 70);
  EXPECT_EQ(account->ExperienceMax, 100);
  EXPECT_EQ(account->Level, 5);
  EXPECT_EQ(account->Heart, 3);
  EXPECT_EQ(account->AddHeartTime, 35000);
  EXPECT_EQ(account->OpenSpecialDesc, "mission");
  EXPECT_FALSE(account->OpenSpecial);
  EXPECT_EQ(account->IndexUnlock, 1);
  EXPECT_EQ(account->equippedCount, 0);
  ASSERT_TRUE(account->mission);
  EXPECT_EQ(account->mission->Content, "");
  EXPECT_TRUE(account->itemCounts.empty());
  EXPECT_TRUE(account->weekRanking.empty());
  EXPECT_EQ(account->friends.size(), 16u);
  EXPECT_EQ(&account->friendList, &account->friends);
}

TEST_F(UserDataTest, BuiltInFriendsInOrderWithTheirTextsAndTimes) {
  ASSERT_TRUE(DeploySettings::shareDeploySettings()->loadFromText(
      R"({"builtin_friend_avatar_url": "https://pictures.example/friend.png"})", "test"));
  const auto friends = BuiltInFriends::create(1000);
  DeploySettings::shareDeploySettings()->reload();
  ASSERT_EQ(friends.size(), 16u);
  TextLoader* texts = TextLoader::shareTextLoader();

  struct Row {
    size_t index;
    const char* platformId;
    std::string name;
    const char* aliasKey;
    const char* avatar;
    int score;
    bool invited;
    int waitSeconds;
    int readyTime;
  };
  const Row rows[] = {
      {0, "111111116", "test2", "user_alias_03", "https://pictures.example/friend.png", 455689, true, 68, 0},
      {1, "100", texts->getString("user_name_17"), "user_alias_17", "head17.png", 0, false, 0, 0},
      {4, "97", texts->getString("user_name_20"), "user_alias_20", "head20.png", 0, true, 0, 0},
      {5, "101", texts->getString("user_name_01"), "user_alias_01", "head01.png", 364565, true, 80000, 81000},
      {6, "102", texts->getString("user_name_02"), "user_alias_02", "https://pictures.example/friend.png",
       136125, true, 55000, 56000},
      {9, "106", texts->getString("user_name_06"), "user_alias_06", "head06.png", 1000, false, 0, 1000},
      {12, "112", texts->getString("user_name_12"), "user_alias_12", "head12.png", 0, true, 0, 0},
      {15, "200", texts->getString("user_name_16"), "user_alias_16", "head16.png", 0, true, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.platformId);
    const Friend& entry = *friends[row.index];
    EXPECT_EQ(entry.platformId, row.platformId);
    EXPECT_FALSE(entry.name.empty());
    EXPECT_EQ(entry.name, row.name);
    EXPECT_EQ(entry.alias, texts->getString(row.aliasKey));
    EXPECT_FALSE(entry.alias.empty());
    EXPECT_EQ(entry.avatar, row.avatar);
    EXPECT_EQ(entry.score, row.score);
    EXPECT_EQ(entry.invited, row.invited);
    EXPECT_EQ(entry.waitSeconds, row.waitSeconds);
    EXPECT_EQ(entry.readyTime, row.readyTime);
    EXPECT_FALSE(entry.asked);
  }
}

TEST_F(UserDataTest, PlatformIdsOfTheBuiltInListNameTheirPictures) {
  const std::pair<const char*, const char*> cases[] = {
      {"100", "17"}, {"99", "18"},  {"98", "19"},  {"97", "20"},  {"101", "01"},
      {"109", "09"}, {"116", "16"}, {"117", "01"}, {"200", "01"}, {"", "01"},
  };
  for (const auto& [platformId, number] : cases) {
    SCOPED_TRACE(platformId);
    EXPECT_EQ(UserData::getIDByPlatformID(platformId), number);
    EXPECT_EQ(UserData::getUserAvatorByPlatformID(platformId), std::string("head") + number + ".png");
    EXPECT_EQ(UserData::getUserNameByPlatformID(platformId),
              TextLoader::shareTextLoader()->getString(std::string("user_name_") + number));
  }
}

TEST_F(UserDataTest, SnapshotsMergeFieldByFieldAndAbsentFieldsKeepTheirValues) {
  UserData* account = UserData::shareUserData();
  int topBarRefreshes = 0;
  std::vector<bool> heartBarRefreshes;
  account->setTopBarRefresher([&] { ++topBarRefreshes; });
  account->setEnergyBarRefresher([&](bool flag) { heartBarRefreshes.push_back(flag); });

  UserInfo full;
  full.set_nickname("Ann");
  full.set_sign("hello");
  full.set_diamond(7);
  full.set_gold(2500);
  full.set_level(9);
  full.set_friendpoint(40);
  full.set_highscore(90000);
  full.set_weekscore(42000);
  full.set_logintime(int64_t{1} << 40);
  full.set_heart(5);
  full.set_userid(77);
  full.set_experience(12);
  full.set_experiencemax(300);
  full.set_bulletlevel(2);
  full.set_bulletupgrademoney(800);
  full.set_bulletupgrademoneytype(1);
  full.set_addhearttime(int64_t{1} << 35);
  full.set_systemmessage((int64_t{1} << 32) + 9);
  full.set_heartremain(240);
  full.set_openspecial(true);
  full.set_openspecialdesc("gold rush");
  full.mutable_mission()->set_content("Clear 10 chains");
  full.mutable_mission()->set_help("Long chains count");
  full.mutable_mission()->set_percent(40);
  full.set_blastweekrank(true);
  full.set_bcheckinaward(true);
  full.set_nextrankcleantime((int64_t{1} << 32) + 86400000);
  UserItem* bombs = full.add_useritems();
  bombs->set_itemid(3);
  bombs->set_itemcount(2);
  UserItem* time = full.add_useritems();
  time->set_itemid(5);
  time->set_itemcount(1);
  account->notifyChanged(full);

  EXPECT_EQ(account->Nickname, "Ann");
  EXPECT_EQ(account->Sign, "hello");
  EXPECT_EQ(account->Diamond, 7);
  EXPECT_EQ(account->Gold, 2500);
  EXPECT_EQ(account->Level, 9);
  EXPECT_EQ(account->FriendPoint, 40);
  EXPECT_EQ(account->HighScore, 90000);
  EXPECT_EQ(account->WeekScore, 42000);
  EXPECT_EQ(account->LoginTime, int64_t{1} << 40);
  EXPECT_EQ(account->Heart, 5);
  EXPECT_EQ(account->userId, 77);
  EXPECT_EQ(account->Experience, 12);
  EXPECT_EQ(account->ExperienceMax, 300);
  EXPECT_EQ(account->BulletLevel, 2);
  EXPECT_EQ(account->BulletUpgradeMoney, 800);
  EXPECT_EQ(account->BulletUpgradeMoneyType, 1);
  EXPECT_EQ(account->AddHeartTime, int64_t{1} << 35);
  EXPECT_EQ(account->SystemMessage, 9);  // low 32 bits
  EXPECT_EQ(account->HeartRemain, 240);
  EXPECT_TRUE(account->OpenSpecial);
  EXPECT_EQ(account->OpenSpecialDesc, "gold rush");
  EXPECT_EQ(account->mission->Content, "Clear 10 chains");
  EXPECT_EQ(account->mission->Help, "Long chains count");
  EXPECT_EQ(account->mission->Percent, 40);
  EXPECT_TRUE(account->BLastWeekRank);
  EXPECT_TRUE(account->BCheckInAward);
  EXPECT_EQ(account->NextRankCleanTime, 86400000);
  EXPECT_EQ(account->getUserItemByCount(3), 2);
  EXPECT_EQ(account->getUserItemByCount(5), 1);
  EXPECT_EQ(topBarRefreshes, 1);
  EXPECT_EQ(heartBarRefreshes, std::vector<bool>{true});

  // A later answer carries only what changed.
  UserInfo partial;
  partial.set_gold(0);
  partial.set_openspecial(false);
  UserItem* moreBombs = partial.add_useritems();
  moreBombs->set_itemid(3);
  moreBombs->set_itemcount(4);
  account->notifyChanged(partial);

  EXPECT_EQ(account->Gold, 0);  // present even when 0
  EXPECT_FALSE(account->OpenSpecial);
  EXPECT_EQ(account->getUserItemByCount(3), 4);
  EXPECT_EQ(account->getUserItemByCount(5), 1);  // not listed: kept
  EXPECT_EQ(account->getUserItemByCount(8), 0);
  EXPECT_EQ(account->Nickname, "Ann");
  EXPECT_EQ(account->Sign, "hello");
  EXPECT_EQ(account->Diamond, 7);
  EXPECT_EQ(account->userId, 77);
  EXPECT_EQ(account->HeartRemain, 240);
  EXPECT_EQ(account->OpenSpecialDesc, "gold rush");
  EXPECT_EQ(account->mission->Content, "Clear 10 chains");
  EXPECT_EQ(account->NextRankCleanTime, 86400000);
  EXPECT_TRUE(account->BCheckInAward);
  EXPECT_EQ(account->WeekScore, 42000);
  // The one field an absent value resets.
  EXPECT_EQ(account->SystemMessage, 0);
  EXPECT_EQ(topBarRefreshes, 2);
  EXPECT_EQ(heartBarRefreshes.size(), 2u);
}

TEST_F(UserDataTest, ANewLoginIdentityFromTheServerIsStored) {
  LocalSettings::setPlatformType("visit");
  LocalSettings::setPlatformId("visit");
  UserInfo unchanged;
  UserData::shareUserData()->notifyChanged(unchanged);
  EXPECT_EQ(LocalSettings::getPlatformType(), "visit");
  EXPECT_EQ(UserData::shareUserData()->platformId, "103");

  UserInfo moved;
  moved.set_newplatformname("sinaweibo");
  moved.set_newweiboid("5566");
  UserData::shareUserData()->notifyChanged(moved);
  EXPECT_EQ(LocalSettings::getPlatformType(), "sinaweibo");
  EXPECT_EQ(LocalSettings::getPlatformId(), "5566");
  EXPECT_EQ(UserData::shareUserData()->platformId, "5566");
}

TEST_F(UserDataTest, UserIdKeepsAll64BitsAndIsUsedAsItsLowSigned32Bits) {
  struct Case {
    int64_t wire;
    int expected32;
  };
  const Case cases[] = {
      {-5, -5},
      {0, 0},
      {(int64_t{1} << 31) - 1, 2147483647},
      {(int64_t{1} << 31) + 7, -2147483641},
      {(int64_t{1} << 32) + 5, 5},
      {(int64_t{1} << 32) - 1, -1},
  };
  UserData* account = UserData::shareUserData();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wire);
    UserInfo info;
    info.set_userid(c.wire);
    account->notifyChanged(info);
    EXPECT_EQ(account->userId, c.wire);
    EXPECT_EQ(account->getUserId32(), c.expected32);
  }
}

TEST_F(UserDataTest, MoneyIsEnoughOnlyInAKnownCurrency) {
  UserData* account = UserData::shareUserData();  // 1000 gold, 30 diamonds, 15 friend points
  const struct {
    int type, amount;
    bool enough;
  } cases[] = {
      {0, 1000, true}, {0, 1001, false}, {1, 30, true}, {1, 31, false},
      {2, 15, true},   {2, 16, false},   {3, 0, false}, {-1, 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(account->isMoneyEnough(c.type, c.amount), c.enough) << c.type << " " << c.amount;
  }
}

TEST_F(UserDataTest, ItemCountsByTypeOrByItemRecord) {
  UserData* account = UserData::shareUserData();
  account->itemCounts[4] = 6;
  GameItem* item = GameItem::create();
  item->type = 4;
  EXPECT_EQ(account->getUserItemByCount(item), 6);
  item->type = 9;
  EXPECT_EQ(account->getUserItemByCount(item), 0);
  EXPECT_EQ(account->getUserItemByCount(static_cast<const GameItem*>(nullptr)), 0);
}

TEST_F(UserDataTest, FriendsAreFoundByPlatformId) {
  UserData* account = UserData::shareUserData();
  Friend* found = account->getFriendData("103");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found, account->friends[7].get());
  EXPECT_EQ(account->getFriendData("999"), nullptr);
}

TEST_F(UserDataTest, RankEntriesCutTheServerNumbersAndAreLookedUpByUserId) {
  UserData* account = UserData::shareUserData();
  RankPlayerInfo info;
  info.set_userid((int64_t{1} << 32) + 12);
  info.set_ranknumber((int64_t{1} << 32) + 3);
  info.set_nickname("Bea");
  info.set_score((int64_t{1} << 33) + 5000);
  info.set_monsterlevel(4);
  info.set_monsterid(6);
  info.set_monstername("Slime");
  info.set_atkmaxpetid(21);
  info.set_atkmaxpetname("Fox");
  info.set_atkmaxpetstar(3);
  account->addRankPlayerInfo(rankEntry(40, 100), account->weekRanking);
  account->addRankPlayerInfo(info, account->weekRanking);
  account->addRankPlayerInfo(rankEntry(12, 1), account->weekRanking);  // same low bits, later

  ASSERT_EQ(account->weekRanking.size(), 3u);
  const RankPlayer& entry = *account->weekRanking[1];
  EXPECT_EQ(entry.UserId, 12);
  EXPECT_EQ(entry.RankNumber, 3);
  EXPECT_EQ(entry.Nickname, "Bea");
  EXPECT_EQ(entry.Score, 5000);
  EXPECT_EQ(entry.MonsterLevel, 4);
  EXPECT_EQ(entry.MonsterId, 6);
  EXPECT_EQ(entry.MonsterName, "Slime");
  EXPECT_EQ(entry.AtkMaxPetId, 21);
  EXPECT_EQ(entry.AtkMaxPetName, "Fox");
  EXPECT_EQ(entry.AtkMaxPetStar, 3);

  EXPECT_EQ(account->getARankData(12, account->weekRanking), &entry);  // the first one
  EXPECT_EQ(account->getRankDataFromList(12, account->weekRanking), &entry);
  EXPECT_EQ(account->getARankData(12, account->top10Ranking), nullptr);
  EXPECT_EQ(account->getUserRankPos(40), 0);
  EXPECT_EQ(account->getUserRankPos(12), 1);
  EXPECT_EQ(account->getUserRankPos(99), 0);  // not listed reads as the head
  account->weekRanking.clear();
  EXPECT_EQ(account->getUserRankPos(12), 0);
}

TEST_F(UserDataTest, RankListsSortByScoreHighestFirst) {
  UserData* account = UserData::shareUserData();
  RankList list;
  for (const auto& [id, score] : std::vector<std::pair<int, int64_t>>{{1, 50}, {2, 900}, {3, -4}, {4, 300}}) {
    account->addRankPlayerInfo(rankEntry(id, score), list);
  }
  UserData::sortRankScore(list);
  EXPECT_EQ(userIds(list), (std::vector<int>{2, 4, 1, 3}));
}

TEST_F(UserDataTest, PetSlotsAndEquippedPets) {
  UserData* account = UserData::shareUserData();
  account->addEqPetNum();
  account->addEqPetNum();
  EXPECT_EQ(account->equippedCount, 1);  // capped by the unlocked slots
  for (int i = 0; i < 3; ++i) account->addPetNum();
  EXPECT_EQ(account->IndexUnlock, 3);
  account->addEqPetNum();
  account->addEqPetNum();
  account->addEqPetNum();
  EXPECT_EQ(account->equippedCount, 3);

  Equip slots;
  slots.set_equipt1(0);
  slots.set_equipt2(2);
  slots.set_equipt3(-1);
  account->setEquippedPets(slots);
  EXPECT_EQ(account->equippedPets, std::vector<int>{2});
  EXPECT_EQ(account->equippedCount, 2);  // the slot it sits in
  EXPECT_TRUE(account->hasEqPet(2));
  EXPECT_FALSE(account->hasEqPet(0));

  slots.set_equipt1(1);
  slots.set_equipt3(999999);  // not an actor
  account->setEquippedPets(slots);
  EXPECT_EQ(account->equippedPets, (std::vector<int>{1, 2, 999999}));
  EXPECT_EQ(account->equippedCount, 3);

  PlayerInfo* actor = PlayerLoader::sharePlayerLoader()->getActorById(2);
  ASSERT_NE(actor, nullptr);
  actor->isEnemy = true;  // as the tutorial leaves it
  PlayerInfo* second = account->getPetInfo(1);
  EXPECT_EQ(second, actor);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->id, 2);
  EXPECT_FALSE(second->isEnemy);
  EXPECT_EQ(account->getPetInfo(2), nullptr);
  EXPECT_EQ(account->getPetInfo(3), nullptr);
  EXPECT_EQ(account->getPetInfo(-1), nullptr);

  account->initMyPets();
  EXPECT_EQ(account->IndexUnlock, 1);
  EXPECT_EQ(account->equippedCount, 0);
  EXPECT_TRUE(account->equippedPets.empty());
  EXPECT_EQ(account->getPetInfo(0), nullptr);
}

TEST_F(UserDataTest, ANewSystemMessageIsOneNewerThanTheLastRead) {
  UserData* account = UserData::shareUserData();
  UserMessageData* inbox = UserMessageData::shareMessageData();
  inbox->lastSystemMessage = 4;
  UserInfo info;
  info.set_systemmessage(5);
  account->notifyChanged(info);
  EXPECT_TRUE(account->hasNewSystemMessage());
  info.set_systemmessage(4);
  account->notifyChanged(info);
  EXPECT_FALSE(account->hasNewSystemMessage());
  info.set_systemmessage(6);
  account->notifyChanged(info);
  account->notifyChanged(UserInfo());  // without it: nothing waiting
  EXPECT_FALSE(account->hasNewSystemMessage());
}
