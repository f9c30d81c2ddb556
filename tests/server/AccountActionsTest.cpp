/*
 * Exercises the life of a guest account against a running DevServer: registration, login, refused
 * logins and nicknames. Requests are built by the client's own classes, and each outcome is
 * checked twice, in the rows of the database and in what the answer left on the client.
 * LocalSettings, UserData and CIdea are shared by the whole process, so a test that does not use
 * loginAsNewGuest first sets the platform type or id and the default key itself.
 */
#include <gtest/gtest.h>

#include "DevServer.h"
#include "account/UserData.h"
#include "app/LocalSettings.h"
#include "net/CIdea.h"
#include "net/HttpChangeNameRequest.h"
#include "net/HttpLoginRequest.h"
#include "net/HttpRefreshRequest.h"
#include "net/HttpRegistRequest.h"

namespace {

class AccountActionsTest : public ::testing::Test {
 protected:
  // gtest builds a new fixture for each test, so each one has its own server. The exact counts of
  // unseeded accounts below depend on that.
  DevServer server;
};

TEST_F(AccountActionsTest, GuestRegistersWithAnUnguessableIdAndLogsInUnderItsSessionKey) {
  ASSERT_TRUE(server.running());
  ASSERT_TRUE(server.loginAsNewGuest());
  UserData* user = UserData::shareUserData();
  const std::string platformId = LocalSettings::getPlatformId();
  EXPECT_EQ(platformId.rfind("guest-", 0), 0u);
  // 6 characters for the prefix "guest-" and 32 for the rest, the form of the stale id used
  // further down.
  EXPECT_EQ(platformId.size(), 6u + 32u);
  SqlRows rows =
      server.query("SELECT id, gold, hearts, nickname FROM accounts WHERE platform_id = ?", {platformId});
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].integer(0), user->userId);
  EXPECT_EQ(user->Gold, rows[0].number(1));
  EXPECT_EQ(user->Heart, rows[0].number(2));
  EXPECT_EQ(user->Nickname, rows[0].text(3));
  EXPECT_EQ(server.query("SELECT COUNT(*) FROM sessions WHERE user_id = ?", {user->userId})[0].integer(0), 1);
  // The seeded players are the new guest's friends.
  EXPECT_GE(server.query("SELECT COUNT(*) FROM friends WHERE user_id = ?", {user->userId})[0].integer(0), 6);

  // Later requests go under the session key and are answered.
  auto* refresh = HttpRefreshRequest::create();
  engine::RefPtr<HttpRefreshRequest> reader = server.roundTrip(refresh);
  ASSERT_TRUE(reader);
  EXPECT_EQ(reader->getErrorText(), "");
}

TEST_F(AccountActionsTest, LoginAsVisitCreatesAGuestAndHandsOverItsIdentity) {
  LocalSettings::setPlatformType("visit");
  LocalSettings::setPlatformId("visit");
  // The key is process-wide, so the session key of an earlier test could still be in force; a
  // first login goes out under the default key.
  CIdea::getInstance()->setDefaultKey();
  ASSERT_TRUE(server.login());
  const std::string issued = LocalSettings::getPlatformId();
  EXPECT_NE(issued, "visit");
  EXPECT_EQ(UserData::shareUserData()->platformId, issued);
  // Logging in again with the issued id reaches the same account.
  const int64_t id = UserData::shareUserData()->userId;
  // The first login replaced "visit" by the issued id in LocalSettings, so this one names an
  // existing account and the count of guests stays at 1.
  ASSERT_TRUE(server.login());
  EXPECT_EQ(UserData::shareUserData()->userId, id);
  EXPECT_EQ(server.query("SELECT COUNT(*) FROM accounts WHERE seeded = 0")[0].integer(0), 1);
}

TEST_F(AccountActionsTest, UnknownGuestIdGetsANewGuestOfTheServersChoosing) {
  // Well formed but without an account. The server must neither adopt an id chosen by the client
  // nor refuse the login: it issues another one.
  const std::string stale = "guest-0123456789abcdef0123456789abcdef";
  LocalSettings::setPlatformType("visit");
  LocalSettings::setPlatformId(stale);
  CIdea::getInstance()->setDefaultKey();
  ASSERT_TRUE(server.login());
  EXPECT_NE(LocalSettings::getPlatformId(), stale);
  EXPECT_EQ(server.value("SELECT COUNT(*) FROM accounts WHERE platform_id = ?", {stale}), 0);
  EXPECT_EQ(server.value("SELECT COUNT(*) FROM accounts WHERE seeded = 0"), 1);
}

TEST_F(AccountActionsTest, UnknownLoginKindIsRefusedWithAText) {
  LocalSettings::setPlatformType("myspace");
  LocalSettings::setPlatformId("someone");
  CIdea::getInstance()->setDefaultKey();
  engine::RefPtr<HttpLoginRequest> reader = server.roundTrip(HttpLoginRequest::create());
  // The refusal is still an answer the client can read, not a failed exchange.
  ASSERT_TRUE(reader);
  EXPECT_NE(reader->getErrorText(), "");
  EXPECT_EQ(server.value("SELECT COUNT(*) FROM accounts WHERE seeded = 0"), 0);
}

TEST_F(AccountActionsTest, NicknameIsCheckedAndStored) {
  ASSERT_TRUE(server.loginAsNewGuest());
  struct Case {
    const char* name;
    bool accepted;
  } cases[] = {
      {"Hexa_Master", true},
      {"\xE5\xB0\x8F\xE6\x98\x8E", true},  // two CJK characters
      {"", false},
      {"   ", false},
      {"TwelveLetter", false},
      {"bad<script>", false},
      {"\xC3", false},  // cut UTF-8
  };
  // The cases run in order on one account, so after a refusal the row still holds some earlier
  // name, which is why only inequality is asked for.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* request = HttpChangeNameRequest::create();
    request->setNickname(c.name);
    engine::RefPtr<HttpChangeNameRequest> reader = server.roundTrip(request);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->getErrorText().empty(), c.accepted) << reader->getErrorText();
    const std::string stored =
        server.query("SELECT nickname FROM accounts WHERE id = ?", {server.userId()})[0].text(0);
    if (c.accepted) {
      EXPECT_EQ(stored, c.name);
      EXPECT_EQ(UserData::shareUserData()->Nickname, c.name);
    } else {
      EXPECT_NE(stored, c.name);
    }
  }
}

TEST_F(AccountActionsTest, RegisteredGuestMayNameItselfOnceBeforeTheFirstLogin) {
  // Empty id and user 0 put the client in the state before any registration.
  LocalSettings::setPlatformId("");
  UserData::shareUserData()->userId = 0;
  CIdea::getInstance()->setDefaultKey();
  engine::RefPtr<HttpRegistRequest> registered = server.roundTrip(HttpRegistRequest::create());
  ASSERT_TRUE(registered);
  ASSERT_EQ(registered->getErrorText(), "");
  auto name = [&](const char* text) {
    auto* request = HttpChangeNameRequest::create();
    request->setNickname(text);
    return server.roundTrip(request)->getErrorText();
  };
  EXPECT_EQ(name("FirstName"), "");
  EXPECT_NE(name("SecondName"), "");  // chosen already; a second change needs a session
  LocalSettings::setPlatformType("visit");
  ASSERT_TRUE(server.login());
  // The name given before the login is still there, so the login reached the registered account
  // and not a new guest.
  EXPECT_EQ(UserData::shareUserData()->Nickname, "FirstName");
  EXPECT_EQ(name("SecondName"), "");
}

}  // namespace
