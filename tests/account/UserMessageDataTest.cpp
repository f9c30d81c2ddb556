#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AccountFixture.h"
#include "Protocol.pb.h"
#include "account/SysMessage.h"
#include "account/SysMessageEvent.h"
#include "account/SysMessageFriend.h"
#include "app/LocalSettings.h"
#include "engine/base/Log.h"

namespace {

using UserMessageDataTest = AccountTest;

void signIn(int64_t userId, int64_t systemMessage = 0) {
  UserInfo info;
  info.set_userid(userId);
  if (systemMessage) info.set_systemmessage(systemMessage);
  UserData::shareUserData()->notifyChanged(info);
}

MessageInfo* addMessage(PrivateMessageResponse& answer, int id, int type) {
  MessageInfo* info = answer.add_messageinfo();
  info->set_messageid(id);
  info->set_messagetype(type);
  info->set_messagedesc("message " + std::to_string(id));
  return info;
}

// Two of each kind, ids 10 + 10 × type + n, and one of an unknown kind.
PrivateMessageResponse fullInbox() {
  PrivateMessageResponse answer;
  for (int type : {1, 2, 3, 4}) {
    for (int n = 0; n < 2; ++n) addMessage(answer, 10 + 10 * type + n, type);
  }
  addMessage(answer, 99, 5);
  return answer;
}

std::vector<int> seenCounts(const UserMessageData& inbox) {
  return {inbox.pkSeen, inbox.friendSeen, inbox.eventSeen, inbox.systemSeen, inbox.lastSystemMessage};
}

}  // namespace

TEST_F(UserMessageDataTest, TheInboxIsRebuiltFromTheMessageList) {
  signIn(7, 3);
  UserMessageData* inbox = UserMessageData::shareMessageData();
  PrivateMessageResponse answer = fullInbox();
  MessageInfo* gift = answer.mutable_messageinfo(0);  // friend message 20
  gift->set_fromid("101");
  gift->set_subtype(2);
  gift->set_heart(1);
  gift->set_diamond(3);
  gift->set_gold(50);
  MessageInfo* system = answer.mutable_messageinfo(2);  // system message 30
  system->set_subtype(4);
  system->set_gold(70);

  for (int answers = 0; answers < 2; ++answers) inbox->readMessageList(answer);  // rebuilt, not appended

  EXPECT_EQ(inbox->messages.size(), 8u);  // the unknown kind is skipped
  EXPECT_EQ(inbox->getMessage(99), nullptr);
  EXPECT_EQ(inbox->friendIds, (std::vector<std::string>{"20", "21"}));
  EXPECT_EQ(inbox->systemIds, (std::vector<std::string>{"30", "31"}));
  EXPECT_EQ(inbox->eventIds, (std::vector<std::string>{"40", "41"}));
  EXPECT_EQ(inbox->pkIds, (std::vector<std::string>{"50", "51"}));
  EXPECT_EQ(inbox->lastSystemMessage, 3);
  EXPECT_EQ(LocalSettings::getMessageData(7), "0,0,0,0,3");

  auto* fromFriend = dynamic_cast<SysMessageFriend*>(inbox->getMessage(20));
  ASSERT_NE(fromFriend, nullptr);
  EXPECT_EQ(fromFriend->fromPlatformId, "101");
  EXPECT_EQ(fromFriend->text, "message 20");
  EXPECT_EQ(fromFriend->kind, 2);
  EXPECT_EQ(fromFriend->heart, 1);
  EXPECT_EQ(fromFriend->diamond, 3);
  EXPECT_EQ(fromFriend->gold, 50);
  EXPECT_FALSE(fromFriend->received);
  auto* fromSystem = dynamic_cast<SysMessage*>(inbox->getMessage(30));
  ASSERT_NE(fromSystem, nullptr);
  EXPECT_EQ(fromSystem->kind, 4);
  EXPECT_EQ(fromSystem->gold, 70);
  EXPECT_NE(dynamic_cast<SysMessage*>(inbox->getMessage(51)), nullptr);
  auto* event = dynamic_cast<SysMessageEvent*>(inbox->getMessage(40));
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(event->text, "message 40");
  EXPECT_EQ(event->title, "");
}

TEST_F(UserMessageDataTest, DeletingAMessageLowersItsTabsSeenCount) {
  signIn(7);
  UserMessageData* inbox = UserMessageData::shareMessageData();
  inbox->readMessageList(fullInbox());
  inbox->friendSeen = 2;
  inbox->systemSeen = 1;
  inbox->pkSeen = 0;

  inbox->delMessage(20);
  EXPECT_EQ(inbox->friendIds, std::vector<std::string>{"21"});
  EXPECT_EQ(inbox->friendSeen, 1);
  EXPECT_EQ(inbox->getMessage(20), nullptr);
  EXPECT_EQ(inbox->messages.size(), 7u);

  inbox->delMessage(12345);  // in no list
  EXPECT_EQ(inbox->messages.size(), 7u);
  EXPECT_EQ(seenCounts(*inbox), (std::vector<int>{0, 1, 0, 1, 0}));

  inbox->delSysMessage(30);
  EXPECT_EQ(inbox->systemIds, std::vector<std::string>{"31"});
  EXPECT_EQ(inbox->systemSeen, 0);
  EXPECT_NE(inbox->getMessage(30), nullptr);  // only the tab's id list

  // A count never goes below 0: that would show more unread than the tab holds.
  inbox->delMessage(50);
  EXPECT_EQ(inbox->pkIds, std::vector<std::string>{"51"});
  EXPECT_EQ(inbox->pkSeen, 0);
}

TEST_F(UserMessageDataTest, SeenCountsSurviveARunUnderTheAccountsKey) {
  signIn((int64_t{1} << 32) + 5);  // kept as 5
  UserMessageData* inbox = UserMessageData::shareMessageData();
  inbox->pkSeen = 1;
  inbox->friendSeen = 2;
  inbox->eventSeen = 3;
  inbox->systemSeen = 4;
  inbox->lastSystemMessage = -6;
  inbox->saveUserMessageInfo();
  EXPECT_EQ(LocalSettings::getMessageData(5), "1,2,3,4,-6");

  inbox->pkSeen = 9;
  newRun();  // the store saves what it has when it goes
  EXPECT_EQ(LocalSettings::getMessageData(5), "9,2,3,4,-6");
  EXPECT_EQ(seenCounts(*UserMessageData::shareMessageData()), (std::vector<int>{9, 2, 3, 4, -6}));
}

TEST_F(UserMessageDataTest, SavedValuesAreReadAsFarAsTheyGoAndDamagedOnesAreIgnored) {
  const struct {
    const char* saved;
    std::vector<int> counts;
    bool damaged;
  } cases[] = {
      {"", {0, 0, 0, 0, 0}, false},
      {"3,1", {3, 1, 0, 0, 0}, false},
      {"1,2,3,4,5", {1, 2, 3, 4, 5}, false},
      {"0,0,0,0,-2147483648", {0, 0, 0, 0, -2147483648}, false},
      {"3,x,1", {0, 0, 0, 0, 0}, true},
      {"1,2,3,4,5,6", {0, 0, 0, 0, 0}, true},
      {"1,,2", {0, 0, 0, 0, 0}, true},
      {"1,2,", {0, 0, 0, 0, 0}, true},
      {"99999999999,1", {0, 0, 0, 0, 0}, true},
      {"garbage", {0, 0, 0, 0, 0}, true},
  };
  signIn(-5);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    LocalSettings::setMessageData(-5, c.saved);
    engine::LogCapture log;
    UserMessageData* inbox = UserMessageData::shareMessageData();
    EXPECT_EQ(seenCounts(*inbox), c.counts);
    EXPECT_EQ(log.contains("damaged setting \"MessageData.-5\""), c.damaged);
    // Loading alone never rewrites what is stored.
    EXPECT_EQ(LocalSettings::getMessageData(-5), c.saved);
    engine::UserDefault::destroyInstance();
    EXPECT_EQ(LocalSettings::getMessageData(-5), c.saved);
    UserMessageData::destroyInstance();
  }
}

TEST_F(UserMessageDataTest, CountsFollowTheAccountThatSignedIn) {
  LocalSettings::setMessageData(11, "4,4,4,4,4");
  LocalSettings::setMessageData(22, "2,2,2,2,2");
  // Created before the login answer: the offline account's (empty) counts.
  UserMessageData* inbox = UserMessageData::shareMessageData();
  EXPECT_EQ(seenCounts(*inbox), (std::vector<int>{0, 0, 0, 0, 0}));

  signIn(11, 8);
  inbox->readMessageList(fullInbox());
  EXPECT_EQ(seenCounts(*inbox), (std::vector<int>{4, 4, 4, 4, 8}));
  EXPECT_EQ(LocalSettings::getMessageData(11), "4,4,4,4,8");

  signIn(22, 1);  // another account in the same run
  inbox->readMessageList(fullInbox());
  EXPECT_EQ(seenCounts(*inbox), (std::vector<int>{2, 2, 2, 2, 1}));
  EXPECT_EQ(LocalSettings::getMessageData(22), "2,2,2,2,1");
  EXPECT_EQ(LocalSettings::getMessageData(11), "4,4,4,4,8");  // untouched
}

TEST_F(UserMessageDataTest, DailyNoticesAreShownInOrderOnce) {
  UserMessageData* inbox = UserMessageData::shareMessageData();
  EXPECT_EQ(inbox->getUnReadDailyNotices(), nullptr);
  inbox->addDailyNotice("first");
  inbox->addDailyNotice("second");
  DailyNotice* notice = inbox->getUnReadDailyNotices();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->text, "first");
  notice->shown = true;
  ASSERT_NE(inbox->getUnReadDailyNotices(), nullptr);
  EXPECT_EQ(inbox->getUnReadDailyNotices()->text, "second");
  inbox->getUnReadDailyNotices()->shown = true;
  EXPECT_EQ(inbox->getUnReadDailyNotices(), nullptr);
}
