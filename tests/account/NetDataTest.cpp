/*
 * Checks how NetData turns server answers into the lists the game reads: packs, the heart offer,
 * the sign-in cycle and invited friends. The tests build protobuf answers in memory, hand them to
 * NetData and compare its public fields. NetData and UserData are shared instances, so the tests
 * rely on the AccountTest fixture to reset them first; otherwise lists from one test would show up
 * in the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AccountFixture.h"
#include "Protocol.pb.h"

namespace {

using NetDataTest = AccountTest;

// Award ids run from 100 and gift types cycle through 1 to 4, so index 3 has id 103 and type 4,
// and index 4 has type 1 again.
CheckInListResponse signInAnswer(int days, int signedDays, bool checkedInToday) {
  CheckInListResponse answer;
  for (int i = 0; i < days; ++i) {
    CheckInAward* award = answer.add_checkinawards();
    award->set_checkinawardid(100 + i);
    award->set_awardpictype(1 + i % 4);
  }
  answer.set_checkindays(signedDays);
  answer.set_bcheckin(checkedInToday);
  return answer;
}

std::vector<bool> signedDays(const NetData& data) {
  std::vector<bool> days;
  for (const auto& day : data.signInDays) days.push_back(day->signedIn);
  return days;
}

// Kept apart from signedDays() so that a test can show which single day is open, not just which
// are done.
std::vector<bool> signableDays(const NetData& data) {
  std::vector<bool> days;
  for (const auto& day : data.signInDays) days.push_back(day->signableToday);
  return days;
}

}  // namespace

TEST_F(NetDataTest, FirstStateOfTheLists) {
  NetData* data = NetData::shareNetData();
  EXPECT_EQ(data->rankLoaded, 0);
  EXPECT_EQ(data->pkMode, 0);
  EXPECT_EQ(data->newGameReady, 0);
  EXPECT_EQ(data->heartOffer.HeartId, 0);
  EXPECT_EQ(data->helpText, "Here is help text!");
  EXPECT_EQ(data->getGoldListCount(), 0);
  EXPECT_EQ(data->getDiamondListCount(), 0);
  // ASSERT ends the test here if the pointer is null, before the next lines follow it.
  ASSERT_TRUE(data->invitedData);
  EXPECT_EQ(data->invitedData->reward, 0);
  EXPECT_TRUE(data->invitedData->invitedIds.empty());
  EXPECT_EQ(data->findCurrentSignInIndex(), 0);
}

TEST_F(NetDataTest, PackListsAreRebuiltFromTheirAnswers) {
  NetData* data = NetData::shareNetData();
  GoldListResponse gold;
  for (int i = 0; i < 2; ++i) {
    GoldList* pack = gold.add_goldlist();
    pack->set_uid(10 + i);
    pack->set_isdiscount(i);
    pack->set_count(500 * (i + 1));
    pack->set_price(5 * (i + 1));
    pack->set_extra(i ? "+10%" : "");
  }
  for (int answer = 0; answer < 2; ++answer) {  // a second answer replaces, not adds
    // The init call empties the list. Without it the second round would leave four packs instead
    // of two.
    data->initGoldList();
    for (const GoldList& pack : gold.goldlist()) data->addGoldList(pack);
  }
  ASSERT_EQ(data->getGoldListCount(), 2);
  // The second pack is the one compared because its discount flag and extra text are not the
  // defaults.
  const GoldListData& second = *data->getGoldList()[1];
  EXPECT_EQ(second.UId, 11);
  EXPECT_EQ(second.IsDiscount, 1);
  EXPECT_EQ(second.Count, 1000);
  EXPECT_EQ(second.Price, 10);
  EXPECT_EQ(second.Extra, "+10%");
  EXPECT_EQ(second.ConsumeCode, "");

  // Two message types feed the same diamond list. Only the second carries a consume code, and the
  // order of the calls is the order of the entries.
  DiamondList diamonds;
  diamonds.set_uid(3);
  diamonds.set_count(60);
  AppleDiamondList store;
  store.set_uid(4);
  store.set_price(12);
  store.set_consumecode("pack.60");
  data->initDiamondList();
  data->addDiamondList(diamonds);
  data->addAppleDiamondList(store);
  ASSERT_EQ(data->getDiamondListCount(), 2);
  EXPECT_EQ(data->getDiamondList()[0]->Count, 60);
  EXPECT_EQ(data->getDiamondList()[1]->Price, 12);
  EXPECT_EQ(data->getDiamondList()[1]->ConsumeCode, "pack.60");
  EXPECT_EQ(data->getGoldListCount(), 2);  // the lists are apart
}

TEST_F(NetDataTest, HeartOfferIsCopied) {
  HeartList offer;
  offer.set_heartid(2);
  offer.set_heartcount(5);
  offer.set_heartprice(9);
  NetData::shareNetData()->setHeartOffer(offer);
  const HeartOffer& kept = NetData::shareNetData()->heartOffer;
  EXPECT_EQ(kept.HeartId, 2);
  EXPECT_EQ(kept.HeartCount, 5);
  EXPECT_EQ(kept.HeartPrice, 9);
}

TEST_F(NetDataTest, SignInDaysCarryTheirGiftsAndState) {
  NetData* data = NetData::shareNetData();
  CheckInListResponse answer = signInAnswer(7, 2, false);
  // Only the gifts of this day are filled in; its id and type still come from signInAnswer(). The
  // values 11 to 16 all differ, so two swapped fields would fail the test.
  CheckInAward* pet = answer.mutable_checkinawards(3);
  pet->set_gold(11);
  pet->set_diamond(12);
  pet->set_itemid(13);
  pet->set_itemnum(14);
  pet->set_petid(15);
  pet->set_petnum(16);
  pet->set_petname("Owl");
  data->readSignInList(answer);

  ASSERT_EQ(data->signInDays.size(), 7u);
  const DailySignInData& day = *data->signInDays[3];
  EXPECT_EQ(day.awardId, 103);
  EXPECT_EQ(day.giftType, 4);
  EXPECT_EQ(day.giftGold, 11);
  EXPECT_EQ(day.giftDiamond, 12);
  EXPECT_EQ(day.itemId, 13);
  EXPECT_EQ(day.itemCount, 14);
  EXPECT_EQ(day.petId, 15);
  EXPECT_EQ(day.petCount, 16);
  EXPECT_EQ(day.petName, "Owl");
  // Day numbers count from 1, so index 3 is day 4.
  EXPECT_EQ(day.dayNumber, 4);
  // The answer carries just a count of signed days: 2 marks the first two, and the third becomes
  // signable because today is not collected yet.
  EXPECT_EQ(signedDays(*data), (std::vector<bool>{true, true, false, false, false, false, false}));
  EXPECT_EQ(signableDays(*data), (std::vector<bool>{false, false, true, false, false, false, false}));

  data->readSignInList(signInAnswer(3, 0, false));  // replaces the cycle
  EXPECT_EQ(data->signInDays.size(), 3u);
}

// In these cases the index is the smaller of the signed days and the last index: 2 of 7 gives 2, 7
// of 7 gives 6. Today's flag does not change it, and an empty cycle gives 0.
TEST_F(NetDataTest, CurrentSignInDay) {
  const struct {
    int days, signedDays;
    bool checkedInToday;
    int index;
  } cases[] = {
      {0, 0, false, 0},  // empty cycle
      {7, 2, false, 2},  // today's day
      {7, 2, true, 2},   // collected today: the day after the last signed one
      {7, 0, false, 0}, {7, 0, true, 0}, {7, 7, true, 6}, {7, 7, false, 6}, {7, 6, true, 6},
  };
  NetData* data = NetData::shareNetData();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.days << " days, " << c.signedDays << " signed, today "
                                    << c.checkedInToday);
    // Each answer replaces the whole cycle, so the cases do not depend on their order.
    data->readSignInList(signInAnswer(c.days, c.signedDays, c.checkedInToday));
    EXPECT_EQ(data->findCurrentSignInIndex(), c.index);
  }
}

TEST_F(NetDataTest, PreInviteStoresTheRewardAndMarksInvitedFriends) {
  NetData* data = NetData::shareNetData();
  UserData* account = UserData::shareUserData();
  // The friend has to start unmarked, or the later check would pass without readPreInvite() doing
  // anything.
  ASSERT_FALSE(account->getFriendData("100")->invited);

  PreInviteResponse answer;
  answer.set_reward(25);
  answer.add_invitedfriendplatformid("100");
  answer.add_invitedfriendplatformid("nobody");
  data->readPreInvite(answer);
  EXPECT_EQ(data->invitedData->reward, 25);
  // The ids are kept exactly as sent and in the same order.
  EXPECT_EQ(data->invitedData->invitedIds, (std::vector<std::string>{"100", "nobody"}));
  EXPECT_TRUE(account->getFriendData("100")->invited);
  EXPECT_FALSE(account->getFriendData("99")->invited);

  // An answer without ids or reward keeps both.
  data->readPreInvite(PreInviteResponse());
  EXPECT_EQ(data->invitedData->reward, 25);
  EXPECT_EQ(data->invitedData->invitedIds.size(), 2u);

  // This answer has ids but no reward: the ids replace the earlier two while the reward stays 25,
  // so each part is taken over on its own.
  PreInviteResponse other;
  other.add_invitedfriendplatformid("99");
  data->readPreInvite(other);
  EXPECT_EQ(data->invitedData->reward, 25);
  EXPECT_EQ(data->invitedData->invitedIds, std::vector<std::string>{"99"});
  EXPECT_TRUE(account->getFriendData("99")->invited);
  EXPECT_TRUE(account->getFriendData("100")->invited);  // marks are never taken back
}
