/*
 * Checks how a client learns of a newer release, from comparing version numbers, through reading
 * the release from the server's settings, to the answer of a real login. The settings end up in
 * ServerConfig's newestClient, which the login tests fill in directly when they build a DevServer.
 * An optional release adds a notice to a login that succeeds, while a forced one stops the login
 * before anything is stored. UserData, LocalSettings and the key are shared by the process and are
 * therefore reset around the logins.
 */
#include <gtest/gtest.h>

#include <string>

#include "ClientVersion.h"
#include "DevServer.h"
#include "ServerConfigLoader.h"
#include "ServerText.h"
#include "account/UserData.h"
#include "app/LocalSettings.h"
#include "config/TextLoader.h"
#include "net/CIdea.h"
#include "net/HttpLoginRequest.h"
#include "net/HttpRefreshRequest.h"

namespace {

TEST(ClientVersionTest, ComparesDottedNumbersPartByPart) {
  struct Case {
    const char* reported;
    const char* newest;
    bool older;
  };
  // Parts are compared as numbers, so 1.0.9 is older than 1.0.10 although "9" sorts after "1" as
  // text. A missing part counts as 0: 1.1 equals 1.1.0, but 1.0.0 is older than 1.0.0.1.
  for (const Case& c :
       {Case{"1.0.9", "1.0.10", true}, Case{"1.0.10", "1.0.9", false}, Case{"1.1", "1.1.0", false},
        Case{"1.1.0", "1.1", false}, Case{"1.0.0", "1.0.0.1", true}, Case{"2", "1.9.9", false},
        Case{"0.9.12", "1.0", true}}) {
    SCOPED_TRACE(std::string(c.reported) + " against " + c.newest);
    std::optional<ClientVersion> newest = ClientVersion::parse(c.newest);
    ASSERT_TRUE(newest);
    EXPECT_EQ(ClientVersion::isOlder(c.reported, *newest), c.older);
  }
  // Refused are empty parts, letters, a sign, a trailing space and a number of ten digits.
  for (const char* unreadable : {"", "1..0", "1.a", ".1", "1.", "-1", "1.0 ", "1234567890"}) {
    SCOPED_TRACE(unreadable);
    EXPECT_FALSE(ClientVersion::parse(unreadable));
    // A client that cannot say which version it is gets told of the release.
    EXPECT_TRUE(ClientVersion::isOlder(unreadable, *ClientVersion::parse("1.0")));
  }
}

// Takes the entry as raw JSON, so that a test can also put something there that is not an object.
std::string settingsWith(const std::string& newestClient) {
  return R"({"idea_default_key":"252f5d66baa14beff80b05df6b495b8a","newest_client":)" + newestClient + "}";
}

TEST(ClientReleaseSettingsTest, TheNewestClientIsReadAndAMalformedEntryRefusesTheSettings) {
  ServerConfig config;
  std::string error;
  ASSERT_TRUE(ServerConfigLoader::fromText(
      settingsWith(R"({"version":"1.1.0","download":"https://example.invalid/hex.apk","notice":"1.1 is out",)"
                   R"("forced":true})"),
      config, error))
      << error;
  EXPECT_EQ(config.newestClient.version, "1.1.0");
  EXPECT_EQ(config.newestClient.download, "https://example.invalid/hex.apk");
  EXPECT_EQ(config.newestClient.notice, "1.1 is out");
  EXPECT_TRUE(config.newestClient.forced);

  ServerConfig optional;
  ASSERT_TRUE(ServerConfigLoader::fromText(
      settingsWith(R"({"version":"2","download":"http://127.0.0.1/hex.apk","notice":"2 is out"})"), optional,
      error));
  // "forced" may be left out and then means an optional release.
  EXPECT_FALSE(optional.newestClient.forced);
  ServerConfig none;
  // An empty version stands for no release at all, and then neither download nor notice is asked
  // for.
  ASSERT_TRUE(ServerConfigLoader::fromText(settingsWith(R"({"version":""})"), none, error));
  EXPECT_TRUE(none.newestClient.version.empty());

  // Each entry breaks one rule: it must be an object, the version a readable string, the download
  // present and of an accepted scheme, the notice present and not empty, and "forced" a boolean.
  for (const char* malformed : {
           R"("1.1.0")",
           R"({"download":"https://example.invalid/a","notice":"n"})",
           R"({"version":110,"download":"https://example.invalid/a","notice":"n"})",
           R"({"version":"1.x","download":"https://example.invalid/a","notice":"n"})",
           R"({"version":"1.1","notice":"n"})",
           R"({"version":"1.1","download":"file:///etc/passwd","notice":"n"})",
           R"({"version":"1.1","download":"https://example.invalid/a"})",
           R"({"version":"1.1","download":"https://example.invalid/a","notice":""})",
           R"({"version":"1.1","download":"https://example.invalid/a","notice":"n","forced":"yes"})",
       }) {
    SCOPED_TRACE(malformed);
    ServerConfig refused;
    // Cleared so that the text checked below belongs to this case and not to the one before.
    error.clear();
    EXPECT_FALSE(ServerConfigLoader::fromText(settingsWith(malformed), refused, error));
    EXPECT_NE(error.find("\"newest_client\""), std::string::npos) << error;
  }
}

// The game's own login (reporting the shipped "game_version") against a
// server that knows of a newer, equal or older release.
class NewClientReleaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The releases used below are chosen around 1.0.0. With another shipped version, the
    // expectations about older and newer would no longer hold.
    ASSERT_EQ(TextLoader::shareTextLoader()->getString("game_version"), "1.0.0");
    UserData::shareUserData()->init();
  }
  void TearDown() override { UserData::shareUserData()->init(); }

  static DevServer::Configure release(const std::string& version, bool forced) {
    // Captured by value, because the function is called later, when a DevServer is being built,
    // and the parameters are gone by then.
    return [version, forced](ServerConfig& config) {
      config.newestClient = {version, "https://example.invalid/hex-" + version + ".apk", "Get " + version,
                             forced};
    };
  }
  // A first login as a new guest ("visit").
  static engine::RefPtr<HttpLoginRequest> loginAsVisitor(DevServer& server) {
    LocalSettings::setPlatformType("visit");
    LocalSettings::setPlatformId("visit");
    CIdea::getInstance()->setDefaultKey();
    return server.roundTrip(HttpLoginRequest::create());
  }
};

TEST_F(NewClientReleaseTest, AnOlderClientIsToldOfTheReleaseAndAForcedOneIsNotLetIn) {
  struct Case {
    const char* newest;
    bool forced;
    bool notice;
  };
  // Only 1.0.1 is newer than the client. The equal, older and empty versions are all marked as
  // forced, to show that the mark alone keeps nobody out.
  for (const Case& c : {Case{"1.0.1", true, true}, Case{"1.0.1", false, true}, Case{"1.0.0", true, false},
                        Case{"1.0", true, false}, Case{"0.9.12", true, false}, Case{"", true, false}}) {
    SCOPED_TRACE(std::string(c.newest) + (c.forced ? " forced" : " optional"));
    // An earlier round may have signed in, and the check for userId 0 after a forced refusal needs
    // a clean start.
    UserData::shareUserData()->init();
    DevServer server(release(c.newest, c.forced));
    ASSERT_TRUE(server.running());
    engine::RefPtr<HttpLoginRequest> reader = loginAsVisitor(server);
    ASSERT_TRUE(reader);
    // The login fails only if a notice is due and the release is forced.
    const bool signedIn = !c.notice || !c.forced;
    EXPECT_EQ(reader->isNewVersion(), c.notice);
    // The text is set for an optional release as well, although that login succeeds, so a text
    // alone does not mean that the login was refused.
    EXPECT_EQ(reader->getErrorText(), c.notice ? ServerText::get("new_version") : "");
    if (c.notice) {
      EXPECT_EQ(reader->getNewVersion(), c.newest);
      EXPECT_EQ(reader->getDownload(), "https://example.invalid/hex-" + std::string(c.newest) + ".apk");
      EXPECT_EQ(reader->getDesc(), "Get " + std::string(c.newest));
      EXPECT_EQ(reader->getIsForce(), c.forced ? 1 : 0);
    }
    // Forced: the new guest, its session and its login never happened.
    EXPECT_EQ(server.value("SELECT COUNT(*) FROM accounts WHERE seeded = 0"), signedIn ? 1 : 0);
    EXPECT_EQ(server.value("SELECT COUNT(*) FROM sessions"), signedIn ? 1 : 0);
    // A refused client keeps "visit" and can ask for a guest again after updating; a signed-in one
    // holds the issued id.
    EXPECT_EQ(LocalSettings::getPlatformId() != "visit", signedIn);
    if (!signedIn) {
      EXPECT_EQ(UserData::shareUserData()->userId, 0);
      // Without an account and a session there is nothing for the remaining checks to look at.
      continue;
    }
    // Signed in: the account is applied and the session key is in force.
    const int64_t userId = UserData::shareUserData()->userId;
    EXPECT_EQ(server.value("SELECT id FROM accounts WHERE platform_id = ?", {LocalSettings::getPlatformId()}),
              userId);
    EXPECT_EQ(UserData::shareUserData()->Gold,
              server.value("SELECT gold FROM accounts WHERE id = ?", {userId}));
    engine::RefPtr<HttpRefreshRequest> refresh = server.roundTrip(HttpRefreshRequest::create());
    ASSERT_TRUE(refresh);
    EXPECT_EQ(refresh->getErrorText(), "");
  }
}

TEST_F(NewClientReleaseTest, ALoginRefusedForItsOwnReasonCarriesNoOptionalNotice) {
  // 1.0.1 is newer than the client, so the notice would be due here if the login were not refused
  // for its unknown platform. The refusal keeps its own text, and the client is not pointed to an
  // update that would not help.
  DevServer server(release("1.0.1", false));
  LocalSettings::setPlatformType("myspace");
  LocalSettings::setPlatformId("someone");
  CIdea::getInstance()->setDefaultKey();
  engine::RefPtr<HttpLoginRequest> reader = server.roundTrip(HttpLoginRequest::create());
  ASSERT_TRUE(reader);
  EXPECT_EQ(reader->getErrorText(), ServerText::get("unknown_platform"));
  EXPECT_FALSE(reader->isNewVersion());
  EXPECT_EQ(server.value("SELECT COUNT(*) FROM sessions"), 0);
}

}  // namespace
