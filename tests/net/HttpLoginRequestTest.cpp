#include <gtest/gtest.h>

#include "HttpRequestTestPeer.h"
#include "Protocol.pb.h"
#include "account/UserData.h"
#include "account/UserMessageData.h"
#include "app/LocalSettings.h"
#include "config/GameItem.h"
#include "config/GameItemLoader.h"
#include "config/TextLoader.h"
#include "engine/base/Log.h"
#include "net/HttpLoginRequest.h"
#include "net/HttpRefreshRequest.h"

namespace {

class HttpLoginRequestTest : public HttpRequestTestPeer {
 protected:
  void SetUp() override {
    HttpRequestTestPeer::SetUp();
    UserData::shareUserData()->init();
    UserData::shareUserData()->Gold = 1;
    UserMessageData::shareMessageData()->notices.clear();
    GameItemLoader::reload();
    LocalSettings::setPlatformId("guest-42");
    LocalSettings::setPlatformType("visit");
  }
  void TearDown() override {
    LocalSettings::clearLogin();
    HttpRequestTestPeer::TearDown();
  }

  // The key both sides build from the client half the request carried.
  void sessionKeyOf(const LoginRequest& sent, int64_t serverHalf, unsigned char key[16]) {
    unsigned char client[8], server[8];
    for (int i = 0; i < 8; ++i) {
      client[i] = static_cast<unsigned char>(static_cast<uint64_t>(sent.clientkey()) >> (8 * i));
      server[i] = static_cast<unsigned char>(static_cast<uint64_t>(serverHalf) >> (8 * i));
    }
    CIdea::generateFinalKey(client, 8, server, 8, key);
  }

  LoginRequest lastLogin() {
    LoginRequest sent;
    EXPECT_TRUE(sent.ParseFromString(lastReceived().plain));
    return sent;
  }

  static LoginResponse fullAnswer() {
    LoginResponse answer;
    answer.mutable_userinfo()->set_gold(500);
    Item* item = answer.add_itemspve();
    item->set_itemid(3);
    item->set_itemprice(40);
    Equip* slots = answer.mutable_userpetequip();
    slots->set_equipt1(4);
    slots->set_equipt3(7);
    answer.add_content("today's notice");
    return answer;
  }
};

TEST_F(HttpLoginRequestTest, AcceptedLoginAppliesTheAccountAndSwitchesToTheSessionKey) {
  peer_->setServerHalf(0x0102030405060708LL);
  answerWith(fullAnswer());
  engine::RefPtr<HttpLoginRequest> reader = roundTrip(HttpLoginRequest::create());
  ASSERT_TRUE(reader);
  EXPECT_EQ(reader->getErrorText(), "");
  EXPECT_FALSE(reader->isNewVersion());

  // The peer reads logins under the default key only, so parsing proves the key.
  const LoginRequest sent = lastLogin();
  EXPECT_EQ(sent.platformid(), "guest-42");
  EXPECT_EQ(sent.platformname(), "visit");
  EXPECT_EQ(sent.version(), TextLoader::shareTextLoader()->getString("game_version"));
  EXPECT_EQ(sent.clientkey(), CIdea::getInstance()->getClientKeyLong());
  unsigned char session[16];
  sessionKeyOf(sent, 0x0102030405060708LL, session);
  EXPECT_TRUE(keyInForce(session));

  UserData* user = UserData::shareUserData();
  EXPECT_EQ(user->Gold, 500);
  EXPECT_EQ(user->equippedPets, (std::vector<int>{4, 7}));
  EXPECT_EQ(user->equippedCount, 3);
  GameItem* item = GameItemLoader::shareGameItemLoader()->getGameItemByType(0, 3);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->price, 40);
  ASSERT_EQ(UserMessageData::shareMessageData()->notices.size(), 1u);

  // Both sides now speak the session key: the next exchange reads through.
  RefreshResponse refreshed;
  refreshed.mutable_userinfo()->set_gold(650);
  answerWith(refreshed);
  engine::RefPtr<HttpRefreshRequest> refresh = roundTrip(HttpRefreshRequest::create());
  RefreshRequest asked;
  EXPECT_TRUE(asked.ParseFromString(lastReceived().plain));
  EXPECT_EQ(asked.userid(), user->getUserId32());
  EXPECT_EQ(user->Gold, 650);

  // A second login starts again from the default key with a fresh client half.
  answerWith(LoginResponse());
  roundTrip(HttpLoginRequest::create());
  const LoginRequest again = lastLogin();
  EXPECT_EQ(again.platformid(), "guest-42");
  EXPECT_NE(again.clientkey(), sent.clientkey());
  sessionKeyOf(again, 0x0102030405060708LL, session);
  EXPECT_TRUE(keyInForce(session));
}

// Refused logins keep the default key; a newer version only blocks the login
// when the server forces it.
TEST_F(HttpLoginRequestTest, RefusalsKeepTheDefaultKeyUnlessTheNewVersionIsOptional) {
  struct Case {
    const char* what;
    bool download;
    int isForce;
    bool applied;
  };
  const Case cases[] = {
      {"plain refusal", false, 0, false},
      {"forced new version", true, 1, false},
      {"optional new version", true, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CIdea::getInstance()->setDefaultKey();
    UserData::shareUserData()->Gold = 1;
    LoginResponse answer = fullAnswer();
    answer.set_error("login refused");
    if (c.download) {
      answer.set_newversion("2.0");
      answer.set_download("http://example.invalid/app");
      answer.set_desc("what is new");
      answer.set_isforce(c.isForce);
    }
    answerWith(answer);
    engine::LogCapture log;
    engine::RefPtr<HttpLoginRequest> reader = roundTrip(HttpLoginRequest::create());
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->getErrorText(), "login refused");
    EXPECT_TRUE(log.contains("login refused"));
    EXPECT_EQ(reader->isNewVersion(), c.download);
    if (c.download) {
      EXPECT_EQ(reader->getNewVersion(), "2.0");
      EXPECT_EQ(reader->getDownload(), "http://example.invalid/app");
      EXPECT_EQ(reader->getDesc(), "what is new");
      EXPECT_EQ(reader->getIsForce(), c.isForce);
    }
    EXPECT_EQ(UserData::shareUserData()->Gold, c.applied ? 500 : 1);
    EXPECT_EQ(keyInForce(defaultKey_), !c.applied);
  }
}

// A body the client cannot read (another key, a broken proxy) parses as an
// empty answer; it must not count as a login with a made-up session key.
TEST_F(HttpLoginRequestTest, UnreadableAnswerIsNoLogin) {
  CIdea::getInstance()->setDefaultKey();
  UserData::shareUserData()->Gold = 1;
  peer_->setResponder([](const GameServerPeer::Received&) {
    GameServerPeer::Reply reply;
    reply.rawBody = std::string(16, '\x5a');  // not enciphered with any key in use
    reply.sendPaddingHeader = false;
    return reply;
  });
  engine::LogCapture log;
  engine::RefPtr<HttpLoginRequest> reader = roundTrip(HttpLoginRequest::create());
  ASSERT_TRUE(reader);
  EXPECT_EQ(reader->getErrorText(), TextLoader::shareTextLoader()->getString("connect_error"));
  EXPECT_TRUE(log.contains("no server key"));
  EXPECT_EQ(UserData::shareUserData()->Gold, 1);
  EXPECT_TRUE(keyInForce(defaultKey_));
}

}  // namespace
