/*
 * Drives the title through taps against a DevServer in the same process and compares what the
 * screen and the client hold with the rows in the server's database. The fixture can keep that
 * server while the client is torn down and built again, which is how a test plays a returning
 * player; calling TearDown and SetUp directly gives a new server instead. Some tests change the
 * database with SQL behind the client's back, so the client learns of the change from a later
 * answer. Waiting is split between frames stepped by the host and the server's own clock.
 */
#include <memory>
#include <string>

#include "DevServer.h"
#include "GameRules.h"
#include "ServerText.h"
#include "TitleFixture.h"
#include "app/LocalSettings.h"
#include "config/TextLoader.h"
#include "engine/ui/ImageView.h"
#include "menu/EnergyBarLayer.h"
#include "menu/GameRankLayer.h"
#include "menu/HeartShopDialog.h"
#include "menu/NickInputDialog.h"
#include "menu/TopBarLayer.h"
#include "menu/WeiboLoginDialog.h"
#include "net/CIdea.h"
#include "net/DeploySettings.h"

namespace {

using engine::SimulatedSocial;

// The title against the real development server, in this process, with a
// fresh seeded world and a clock that moves only when told.
class TitleOnDevServerTest : public TitleScreenTest {
 protected:
  // SetUp calls this during runAgain too, when dev still holds the kept server. Building another
  // one there would lose the accounts of the earlier run.
  void startServer() override {
    if (!dev) dev = std::make_unique<DevServer>();
  }
  // With keepServer set, TearDown leaves the server and its database alive for the next SetUp.
  void stopServer() override {
    if (!keepServer) dev.reset();
  }

  // The menu entered: the home ranking shows and nothing is in flight any more.
  bool reachHome() {
    // The running menu scene alone is not enough: home() stays null until the current layer is the
    // ranking, and a request still in flight could change the account after a test has read it.
    return stepUntil([this] {
      return menuIsRunning() && home() && engine::HttpClient::getInstance()->pendingCount() == 0;
    });
  }
  static GameRankLayer* home() {
    return dynamic_cast<GameRankLayer*>(MenuController::shareData()->getCurrentLayer());
  }
  static TopBarLayer* topBar() {
    return dynamic_cast<TopBarLayer*>(MenuScene::shareGameScene()->getTopLayer());
  }
  static EnergyBarLayer* heartBar() { return EnergyBarLayer::shareEnergyBarLayer(false); }

  // The server's account for a login identity (0 when it has none).
  int64_t accountFor(const std::string& platform, const std::string& id) {
    return dev->value("SELECT id FROM accounts WHERE platform_name = ? AND platform_id = ?", {platform, id});
  }
  int64_t column(const std::string& name, int64_t userId) {
    // A column name can't be bound as a parameter, so it is joined into the statement, while the
    // id is bound. Callers pass literal column names.
    return dev->value("SELECT " + name + " FROM accounts WHERE id = ?", {userId});
  }
  // Leaves out the rows the world was seeded with, so the count is that of accounts made by the
  // test's own logins.
  int64_t accounts() { return dev->value("SELECT COUNT(*) FROM accounts WHERE seeded = 0"); }

  // A failed ASSERT leaves just this helper, not the calling test; registerGuest still notices,
  // because reachHome then times out.
  void chooseGuest() {
    auto* choice = waitForDialog<WeiboLoginDialog>();
    ASSERT_NE(choice, nullptr);
    tapWidget(choice, "tourist_button");
    auto* warning = waitForDialog<ConfirmDialog>();
    ASSERT_NE(warning, nullptr);
    tapWidget(warning, "ok_btn");
  }
  // The guest's first run, from the title to the menu.
  void registerGuest() {
    showTitle();
    chooseGuest();
    ASSERT_TRUE(reachHome());
  }
  // The game run again: nothing of the last run is left but the stored
  // identity and the lessons taken (the server lives on).
  void runAgain() {
    // The identity is copied first because the new SetUp starts with fresh stored settings. It is
    // written back after SetUp, and the title then finds it as a second start of the game would.
    const std::string type = LocalSettings::getPlatformType(), id = LocalSettings::getPlatformId();
    keepServer = true;
    TitleScreenTest::TearDown();
    TitleScreenTest::SetUp();
    keepServer = false;
    // startServer builds nothing when the server was kept, so the client is pointed at it here,
    // before any request goes out.
    dev->pointClient();
    LocalSettings::setPlatformType(type);
    LocalSettings::setPlatformId(id);
  }

  // Both bars show the server's numbers for the account, once they counted there.
  void expectBarsShowTheServersAccount(int64_t userId) {
    host.advance(1.0f);
    TopBarLayer* top = topBar();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(textOf(top, "TopGoldNumTxt"), std::to_string(column("gold", userId)));
    EXPECT_EQ(textOf(top, "TopCrystalNumTxt"), std::to_string(column("diamond", userId)));
    EXPECT_EQ(textOf(top, "TopLevelFont"), std::to_string(column("level", userId)));
    EnergyBarLayer* hearts = heartBar();
    ASSERT_NE(hearts, nullptr);
    // The heart bar is a shared layer that can be moved between screens, so its parent is checked
    // too: it must sit in the home ranking's slot.
    EXPECT_EQ(hearts->getParent(), widget(home(), "ui_Energy_bar"));
    // An account may hold more hearts than the bar has icons, so the expected number is capped at
    // kShownHearts.
    EXPECT_EQ(heartsShown(), std::min<int64_t>(column("hearts", userId), EnergyBarLayer::kShownHearts));
  }
  // Reads the icons rather than UserData, so it tells what the player sees. Icons are named from
  // heart_1 upwards; one that is missing or has another texture counts as not full.
  int heartsShown() {
    int full = 0;
    for (int i = 1; i <= EnergyBarLayer::kShownHearts; ++i) {
      auto* heart = dynamic_cast<engine::ui::ImageView*>(widget(heartBar(), "heart_" + std::to_string(i)));
      full += heart && heart->getTextureName() == "menuscene/ui_peach.png";
    }
    return full;
  }
  // Taps away whatever the home shows on its own (the day's notice).
  void closeDialogs() {
    host.advance(1.2f);
    // Dialogs can follow one another, hence the loop. If the same dialog is still current after
    // the back key and 0.6 s, the loop ends instead of running forever.
    while (auto* shown = dialog<BaseDialogLayer>()) {
      host.pressBack();
      host.advance(0.6f);
      if (dialog<BaseDialogLayer>() == shown) break;
    }
  }

  std::unique_ptr<DevServer> dev;
  bool keepServer = false;
};

// The second run must find the stored guest id and reach the same row. One unseeded account at the
// end shows that it logged in and did not register again.
TEST_F(TitleOnDevServerTest, AGuestsFirstRunRegistersAndASecondRunLogsTheSameGuestInAgain) {
  ASSERT_TRUE(dev->running());
  registerGuest();
  const std::string guestId = LocalSettings::getPlatformId();
  EXPECT_NE(guestId, "visit");  // the server named the guest
  EXPECT_EQ(LocalSettings::getPlatformType(), "visit");
  const int64_t userId = accountFor("visit", guestId);
  ASSERT_NE(userId, 0);
  EXPECT_EQ(UserData::shareUserData()->getUserId32(), userId);
  EXPECT_EQ(NetData::shareNetData()->rankLoaded, 1);
  EXPECT_FALSE(waiting());
  expectBarsShowTheServersAccount(userId);

  runAgain();
  showTitle();
  EXPECT_EQ(dialog<WeiboLoginDialog>(), nullptr);  // no choice: straight in
  ASSERT_TRUE(reachHome());
  EXPECT_EQ(UserData::shareUserData()->getUserId32(), userId);
  EXPECT_EQ(LocalSettings::getPlatformId(), guestId);
  EXPECT_EQ(accounts(), 1);
  expectBarsShowTheServersAccount(userId);
}

TEST_F(TitleOnDevServerTest, TheStartButtonRegistersAGuestWhoChoosesANickname) {
  showTitle();
  ASSERT_NE(waitForDialog<WeiboLoginDialog>(), nullptr);
  // The back key closes the login choice without picking anything, which leaves the start button
  // as the way in.
  host.pressBack();
  host.advance(0.5f);
  tapStart();
  auto* nick = waitForDialog<NickInputDialog>();
  ASSERT_NE(nick, nullptr);
  // The account exists before the nickname is confirmed: the dialog opens on the name the server
  // has already stored, and confirming updates that same row.
  const int64_t userId = accountFor("visit", LocalSettings::getPlatformId());
  ASSERT_NE(userId, 0);
  EXPECT_EQ(textOf(nick, "nickLabel"),
            dev->query("SELECT nickname FROM accounts WHERE id = ?", {userId}).at(0).text(0));
  tapWidget(nick, "nickBG");
  ASSERT_NE(nick->getInputBox(), nullptr);
  nick->getInputBox()->insertText("Ann");
  tapWidget(nick, "btn_cofirm");
  ASSERT_TRUE(reachHome());
  EXPECT_EQ(dev->query("SELECT nickname FROM accounts WHERE id = ?", {userId}).at(0).text(0), "Ann");
  EXPECT_EQ(UserData::shareUserData()->getUserId32(), userId);
  EXPECT_EQ(accounts(), 1);
}

TEST_F(TitleOnDevServerTest, ASocialLoginSignsInWithTheNetworksIdentityAndAFailedOneSendsNothing) {
  struct Case {
    const char* button;
    const char* network;
    SimulatedSocial::Step step;
    SimulatedSocial::Outcome outcome;
  };
  const auto ok = SimulatedSocial::Outcome::Success;
  for (const Case& c :
       {Case{"weibo_button", "sinaweibo", SimulatedSocial::Step::Authorize, ok},
        Case{"QQ_button", "qqweibo", SimulatedSocial::Step::Authorize, ok},
        Case{"weibo_button", "sinaweibo", SimulatedSocial::Step::Authorize,
             SimulatedSocial::Outcome::Failure},
        Case{"QQ_button", "qqweibo", SimulatedSocial::Step::UserInfo, SimulatedSocial::Outcome::Cancel}}) {
    SCOPED_TRACE(std::string(c.network) + " " + std::to_string(static_cast<int>(c.outcome)));
    // Each case needs a title and a database of its own. keepServer is false here, so the server
    // is replaced as well; otherwise the accounts of the successful cases would spoil the zero
    // count of the failing ones.
    TearDown();
    SetUp();
    // Must follow SetUp, which resets the simulated service's choices and would wipe the identity
    // and the outcome.
    SimulatedSocial::setIdentity("fan-1");
    SimulatedSocial::setOutcome(c.step, c.outcome);
    showTitle();
    auto* choice = waitForDialog<WeiboLoginDialog>();
    ASSERT_NE(choice, nullptr);
    tapWidget(choice, c.button);
    if (c.outcome != ok) {
      auto* failed = waitForDialog<ConfirmDialog>();
      ASSERT_NE(failed, nullptr);
      EXPECT_EQ(failed->getMessage(), "Get Weibo Info Fail!");
      // Lets a request that was wrongly sent finish before the accounts are counted; without the
      // wait the zero could merely be early.
      settle();
      EXPECT_EQ(accounts(), 0);
      EXPECT_FALSE(menuIsRunning());
      continue;
    }
    ASSERT_TRUE(reachHome());
    const int64_t userId = accountFor(c.network, "fan-1");
    ASSERT_NE(userId, 0);
    EXPECT_EQ(UserData::shareUserData()->getUserId32(), userId);
    EXPECT_EQ(LocalSettings::getPlatformType(), c.network);
    expectBarsShowTheServersAccount(userId);
  }
}

// Binding must move the guest's existing row to the social identity: the same user id is found
// under the new platform name, and the next run logs in with it without adding an account.
TEST_F(TitleOnDevServerTest, AGuestBindsASocialAccountAndLogsInWithItFromThenOn) {
  registerGuest();
  const int64_t userId = UserData::shareUserData()->getUserId32();
  SimulatedSocial::setIdentity("bound-fan");
  // The bind is started before the title is shown again, and the title then carries it through to
  // the menu.
  title()->BindTencentWeibo();
  showTitle();  // as the settings dialog does
  ASSERT_TRUE(reachHome());
  EXPECT_EQ(accountFor("qqweibo", "bound-fan"), userId);
  EXPECT_EQ(LocalSettings::getPlatformType(), "qqweibo");
  EXPECT_EQ(LocalSettings::getPlatformId(), "bound-fan");
  EXPECT_EQ(UserData::shareUserData()->getUserId32(), userId);
  title()->WeiboLogout();

  runAgain();
  showTitle();
  ASSERT_TRUE(reachHome());
  EXPECT_EQ(UserData::shareUserData()->getUserId32(), userId);
  EXPECT_EQ(accounts(), 1);
}

TEST_F(TitleOnDevServerTest, BindingAnIdentityThatIsTakenShowsTheServersTextAndKeepsTheGuest) {
  // Someone signed in with the identity before.
  SimulatedSocial::setIdentity("taken-fan");
  showTitle();
  ASSERT_NE(waitForDialog<WeiboLoginDialog>(), nullptr);
  tapWidget(dialog<WeiboLoginDialog>(), "weibo_button");
  ASSERT_TRUE(reachHome());
  // Another player, on another phone, starts as a guest.
  runAgain();
  // runAgain restores the identity of the first player. Blanking both values makes the title offer
  // the login choice, as on a phone that has never run the game.
  LocalSettings::setPlatformType("");
  LocalSettings::setPlatformId("");
  registerGuest();
  const int64_t guest = UserData::shareUserData()->getUserId32();
  const std::string guestId = LocalSettings::getPlatformId();

  // Set a second time because runAgain went through TearDown and SetUp, which reset the simulated
  // service.
  SimulatedSocial::setIdentity("taken-fan");
  title()->BindSinaWeibo();
  showTitle();
  auto* refused = waitForDialog<ConfirmDialog>();
  ASSERT_NE(refused, nullptr);
  EXPECT_FALSE(refused->getMessage().empty());
  EXPECT_EQ(refused->getMessage(), ServerText::get("platform_taken"));
  EXPECT_EQ(LocalSettings::getPlatformType(), "visit");
  // The refused bind must leave the guest's row under its old identity, so the guest can still log
  // in.
  EXPECT_EQ(accountFor("visit", guestId), guest);
  EXPECT_FALSE(waiting());
  EXPECT_TRUE(title()->getStartMenu()->isVisible());
  title()->WeiboLogout();
}

TEST_F(TitleOnDevServerTest, AChainStepThatFailsStopsTheChainWithNothingEnteredAndTheStartButtonTriesAgain) {
  registerGuest();
  // The second run logs in from the stored identity, so the chain starts with no dialog in the way
  // and the first ConfirmDialog is the failure.
  runAgain();
  // The world has no heart offer: the second step fails with the server's text.
  dev->execute("CREATE TABLE kept_offers AS SELECT * FROM heart_offers");
  // The offers are copied to a side table first, so the same rows can be put back for the retry
  // below.
  dev->execute("DELETE FROM heart_offers");
  showTitle();
  auto* failed = waitForDialog<ConfirmDialog>();
  ASSERT_NE(failed, nullptr);
  EXPECT_EQ(failed->getMessage(), ServerText::get("unknown_offer"));
  settle();
  EXPECT_FALSE(menuIsRunning());
  EXPECT_FALSE(waiting());
  // SetUp cleared rankLoaded in runAgain. Still 0 here, it shows that the chain stopped before the
  // ranking was loaded.
  EXPECT_EQ(NetData::shareNetData()->rankLoaded, 0);
  EXPECT_EQ(MenuController::shareData()->getLayerCount(), 0u);

  dev->execute("INSERT INTO heart_offers SELECT * FROM kept_offers");
  tapWidget(failed, "ok_btn");
  ASSERT_TRUE(title()->getStartMenu()->isVisible());
  tapStart();
  ASSERT_TRUE(reachHome());
  EXPECT_EQ(NetData::shareNetData()->rankLoaded, 1);
}

TEST_F(TitleOnDevServerTest, AServerThatCannotBeReachedGivesTheConnectionText) {
  registerGuest();
  runAgain();
  // Read while the server is still there, so the settings loaded below can name an address where
  // nothing answers.
  const std::string address = DeploySettings::shareDeploySettings()->getString("server_base_url");
  dev.reset();  // the server is gone; the settings still name its address
  // The arguments are evaluated before the call, so the key is taken from the current settings
  // before the new text is loaded.
  DeploySettings::shareDeploySettings()->loadFromText(
      "{\"server_base_url\":\"" + address + "\",\"idea_default_key\":\"" +
          DeploySettings::shareDeploySettings()->getString(CIdea::kDefaultKeySetting) + "\"}",
      "test");
  showTitle();
  auto* failed = waitForDialog<ConfirmDialog>();
  ASSERT_NE(failed, nullptr);
  EXPECT_EQ(failed->getMessage(), TextLoader::shareTextLoader()->getString("connect_error"));
  EXPECT_FALSE(menuIsRunning());
  EXPECT_FALSE(waiting());
  EXPECT_TRUE(title()->getStartMenu()->isVisible());
}

// ---- hearts ----

TEST_F(TitleOnDevServerTest, TheHeartCountdownReachesANewHeartOnTheServersClock) {
  registerGuest();
  const int64_t userId = UserData::shareUserData()->getUserId32();
  // Two hearts, the next one due in 3 s.
  const int64_t now = dev->clock().nowMs();
  // A heart is due one period after heart_time. Setting it to now - period + 3000 puts the next
  // one at now + 3000 ms.
  dev->execute("UPDATE accounts SET hearts = 2, heart_time = ? WHERE id = ?",
               {now - GameRules::kHeartPeriodMs + 3000, userId});
  // The row was changed directly in the database, so the client has to log in again to take in the
  // two hearts and the new countdown.
  runAgain();
  showTitle();
  ASSERT_TRUE(reachHome());
  closeDialogs();
  EXPECT_EQ(heartsShown(), 2);
  EXPECT_LE(UserData::shareUserData()->HeartRemain, 3);

  // The game's seconds and the server's pass together.
  for (int second = 0; second < 4; ++second) {
    host.advance(1.0f);
    dev->clock().advanceSeconds(1);
  }
  // The third heart comes with a server answer, which arrives in wall time, so frames are stepped
  // until it is there.
  ASSERT_TRUE(stepUntil([] { return UserData::shareUserData()->Heart == 3; }));
  host.advance(1.05f);
  EXPECT_EQ(heartsShown(), 3);
  EXPECT_EQ(column("hearts", userId), 3);
  const int remain = UserData::shareUserData()->HeartRemain;
  // After the new heart the countdown starts on a full period. Up to 10 s may have run off it, and
  // the period is in milliseconds while remain is in seconds.
  EXPECT_GT(remain, GameRules::kHeartPeriodMs / 1000 - 10);
  EXPECT_EQ(textOf(heartBar(), "ui_heart_extra"), EnergyBarLayer::parseTime(remain));
}

TEST_F(TitleOnDevServerTest, BuyingAHeartWithTooFewDiamondsOnTheServerShowsTheServersText) {
  registerGuest();
  closeDialogs();
  const int64_t userId = UserData::shareUserData()->getUserId32();
  const int hearts = UserData::shareUserData()->Heart;
  // The screen still counts the diamonds the player spent elsewhere.
  ASSERT_GE(UserData::shareUserData()->Diamond, NetData::shareNetData()->heartOffer.HeartPrice);
  dev->execute("UPDATE accounts SET diamond = 1 WHERE id = ?", {userId});
  tapWidget(heartBar(), "ui_heart_add_btn");
  auto* shop = waitForDialog<HeartShopDialog>();
  ASSERT_NE(shop, nullptr);
  tapWidget(shop, "buy_heart_btn");
  auto* refused = waitForDialog<ConfirmDialog>();
  ASSERT_NE(refused, nullptr);
  EXPECT_EQ(refused->getMessage(), ServerText::get("no_diamond"));
  EXPECT_FALSE(waiting());
  EXPECT_EQ(UserData::shareUserData()->Diamond, 1);  // the answer's account is applied
  EXPECT_EQ(UserData::shareUserData()->Heart, hearts);
  EXPECT_EQ(column("hearts", userId), hearts);
  tapWidget(refused, "ok_btn");
  // Closing the refusal brings back the very same shop dialog, not a new one.
  EXPECT_EQ(dialog<HeartShopDialog>(), shop);
  host.advance(1.0f);
  EXPECT_EQ(textOf(topBar(), "TopCrystalNumTxt"), "1");
}

}  // namespace
