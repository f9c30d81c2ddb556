/*
 * Walks the title's login paths against the scripted server: guest, social, binding, new versions,
 * failing steps and the back key. Most tests store an identity or tap through the dialogs, wait
 * with reachHome or waitForDialog, and then compare the server's recorded actions with the exact
 * list expected, so a request that is missing, repeated or out of order fails the test. Tests with
 * several cases call TearDown and SetUp for each one, which gives a new server with an empty
 * record; identities and outcomes of the simulated social service must be set after that, because
 * SetUp resets them.
 */
#include "TitleFixture.h"
#include "app/LocalSettings.h"
#include "config/TextLoader.h"
#include "engine/base/Log.h"
#include "menu/EnergyBarLayer.h"
#include "menu/NickInputDialog.h"
#include "menu/TopBarLayer.h"
#include "menu/WeiboLoginDialog.h"

namespace {

using engine::SimulatedSocial;

// Up to the login choice, then the guest's way: the choice, the warning, OK.
class GuestLoginTest : public TitleTest {
 protected:
  void chooseGuest() {
    auto* choice = waitForDialog<WeiboLoginDialog>();
    ASSERT_NE(choice, nullptr);
    tapWidget(choice, "tourist_button");
    auto* warning = waitForDialog<ConfirmDialog>();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->getMessage(), TextLoader::shareTextLoader()->getString("visit_login_warnning"));
    tapWidget(warning, "ok_btn");
  }
};

TEST_F(GuestLoginTest, FirstRunRegistersTheGuestAndWalksTheChainIntoTheMenuWithTheServersNumbers) {
  showTitle();
  EXPECT_FALSE(title()->getStartMenu()->isVisible());  // the way in is the choice
  chooseGuest();
  ASSERT_TRUE(reachHome());
  // The whole entry is seven requests in a fixed order: login, heartList, goldList, diamondList,
  // share, rankWorld and then the ranking's refresh.
  EXPECT_EQ(server->actions(), homeEntry());
  const LoginRequest login = server->last<LoginRequest>("login");
  // A first run has no id of its own yet, so "visit" goes out as both id and platform name; the
  // server's answer supplies the real id.
  EXPECT_EQ(login.platformid(), "visit");
  EXPECT_EQ(login.platformname(), "visit");
  // The server named the guest; the next run logs in as that guest.
  EXPECT_EQ(LocalSettings::getPlatformId(), ScriptedGameServer::kGuestId);
  EXPECT_EQ(LocalSettings::getPlatformType(), "visit");
  EXPECT_EQ(NetData::shareNetData()->rankLoaded, 1);
  EXPECT_FALSE(waiting());
  // Once the menu is entered the title still exists but its start menu is gone, so getStartMenu()
  // can return null.
  EXPECT_EQ(title()->getStartMenu(), nullptr);

  ASSERT_NE(MenuController::shareData()->getCurrentLayer(), nullptr);
  EXPECT_EQ(MenuController::shareData()->getCurrentLayer()->typeName, "GameRankLayer");
  host.advance(1.0f);  // the bars count to the account's values
  auto* top = dynamic_cast<TopBarLayer*>(MenuScene::shareGameScene()->getTopLayer());
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(textOf(top, "TopGoldNumTxt"), "1234");
  EXPECT_EQ(textOf(top, "TopCrystalNumTxt"), "25");
  EXPECT_EQ(textOf(top, "TopLevelFont"), "7");
  EXPECT_EQ(textOf(top, "TopExpBarNum"), "50%");
  // The heart bar counts down from the server's 65 s.
  EnergyBarLayer* hearts = EnergyBarLayer::shareEnergyBarLayer(false);
  EXPECT_TRUE(hearts->isRunning());
  EXPECT_EQ(hearts->getParent(), widget(MenuController::shareData()->getCurrentLayer(), "ui_Energy_bar"));
  const int remain = UserData::shareUserData()->HeartRemain;
  // Together the two bounds allow 61 to 64: the countdown has started, and entering the menu has
  // used up less than 5 s of it.
  EXPECT_LT(remain, 65);
  EXPECT_GT(remain, 60);
  host.advance(1.0f);
  // Compared with the current HeartRemain and not with a fixed text, because the value goes on
  // falling while frames run.
  EXPECT_EQ(textOf(hearts, "ui_heart_extra"),
            EnergyBarLayer::parseTime(UserData::shareUserData()->HeartRemain));
}

TEST_F(GuestLoginTest, ReturningGuestLogsInAtOnceWithTheStoredIdentity) {
  LocalSettings::setPlatformType("visit");
  LocalSettings::setPlatformId(ScriptedGameServer::kGuestId);
  showTitle();
  // Checked right after the first frame: a stored identity skips the login choice altogether.
  EXPECT_EQ(dialog<WeiboLoginDialog>(), nullptr);
  ASSERT_TRUE(reachHome());
  EXPECT_EQ(server->actions(), homeEntry());
  EXPECT_EQ(server->last<LoginRequest>("login").platformid(), ScriptedGameServer::kGuestId);
  EXPECT_EQ(UserData::shareUserData()->platformId, ScriptedGameServer::kGuestId);
  EXPECT_EQ(UserData::shareUserData()->Gold, 1234);
}

TEST_F(GuestLoginTest, DecliningTheGuestWarningOffersTheChoiceAgain) {
  showTitle();
  auto* choice = waitForDialog<WeiboLoginDialog>();
  ASSERT_NE(choice, nullptr);
  tapWidget(choice, "tourist_button");
  auto* warning = waitForDialog<ConfirmDialog>();
  ASSERT_NE(warning, nullptr);
  tapWidget(warning, "close_btn");
  EXPECT_NE(waitForDialog<WeiboLoginDialog>(), nullptr);
  // Going as far as the warning must not register anyone; the server hears nothing until the
  // player accepts.
  EXPECT_TRUE(server->actions().empty());
}

TEST_F(GuestLoginTest, ClosingTheChoiceLeavesTheStartButtonWhichRegistersAndNamesTheGuest) {
  showTitle();
  ASSERT_NE(waitForDialog<WeiboLoginDialog>(), nullptr);
  host.pressBack();
  host.advance(0.5f);
  EXPECT_FALSE(DialogController::shareData()->isDialogShowing());
  ASSERT_TRUE(title()->getStartMenu()->isVisible());
  tapStart();
  auto* nick = waitForDialog<NickInputDialog>();
  ASSERT_NE(nick, nullptr);
  // The guest is registered before the nickname dialog opens, which is how the dialog can show the
  // server's proposal and the id is already stored.
  EXPECT_EQ(server->actions(), std::vector<std::string>{"doRegist"});
  EXPECT_EQ(textOf(nick, "nickLabel"), "Hexer 1001");  // the server's proposal
  EXPECT_EQ(LocalSettings::getPlatformId(), ScriptedGameServer::kGuestId);

  tapWidget(nick, "nickBG");
  engine::ui::TextEntryBox* box = nick->getInputBox();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->isEditing());
  EXPECT_EQ(box->getMaxLength(), 11);
  // The box takes 11 characters: "Ann the " is 8 and "Bol" makes 11, so the rest is dropped before
  // the name is sent.
  box->insertText("Ann the Bold and Brave");  // longer than a name may be
  EXPECT_EQ(textOf(nick, "nickLabel"), "Ann the Bol");
  tapWidget(nick, "btn_cofirm");
  ASSERT_TRUE(reachHome());
  EXPECT_EQ(server->last<ModifyNicknameRequest>("modifyNickname").nickname(), "Ann the Bol");
  EXPECT_EQ(server->last<LoginRequest>("login").platformname(), "visit");
  EXPECT_EQ(server->last<LoginRequest>("login").platformid(), ScriptedGameServer::kGuestId);
  EXPECT_EQ(UserData::shareUserData()->Nickname, "Ann the Bol");
  // Registering does not replace the login: the rename is followed by the full entry, so nine
  // requests are expected in all.
  std::vector<std::string> expected = {"doRegist", "modifyNickname"};
  expected.insert(expected.end(), homeEntry().begin(), homeEntry().end());
  EXPECT_EQ(server->actions(), expected);
}

TEST_F(GuestLoginTest, ClosingTheNicknameDialogKeepsTheProposedName) {
  showTitle();
  ASSERT_NE(waitForDialog<WeiboLoginDialog>(), nullptr);
  host.pressBack();
  host.advance(0.5f);
  tapStart();
  auto* nick = waitForDialog<NickInputDialog>();
  ASSERT_NE(nick, nullptr);
  // Closing is not cancelling: the title goes on into the menu with the registered guest, and no
  // modifyNickname is sent.
  tapWidget(nick, "btn_close");
  ASSERT_TRUE(reachHome());
  // Nothing of the dialogs waits on the title while the menu runs.
  for (engine::Node* child : title()->getOwnerScene()->getChildren())
    EXPECT_EQ(dynamic_cast<BaseDialogLayer*>(child), nullptr);
  EXPECT_EQ(server->count("modifyNickname"), 0u);
  EXPECT_EQ(server->last<LoginRequest>("login").platformid(), ScriptedGameServer::kGuestId);
}

// ---- social login ----

struct SocialCase {
  // The login choice's button to tap; empty in the binding test, which calls the title directly.
  const char* button;
  // Selects the bind call in the binding test: 1 takes BindSinaWeibo, any other value
  // BindTencentWeibo.
  int platform;
  // The name expected as the stored platform type after a login and as the platform name in the
  // requests.
  const char* network;
};

TEST_F(TitleTest, SocialLoginStoresTheNetworksIdentityAndLogsInWithIt) {
  for (const SocialCase& c :
       {SocialCase{"weibo_button", 1, "sinaweibo"}, SocialCase{"QQ_button", 2, "qqweibo"}}) {
    SCOPED_TRACE(c.network);
    // Starts each network from a clean client and server. Without it the stored identity of the
    // first case would log in at once and the choice would not appear.
    TearDown();
    SetUp();
    SimulatedSocial::setIdentity(std::string("fan-of-") + c.network);
    showTitle();
    auto* choice = waitForDialog<WeiboLoginDialog>();
    ASSERT_NE(choice, nullptr);
    tapWidget(choice, c.button);
    ASSERT_TRUE(reachHome());
    EXPECT_EQ(LocalSettings::getPlatformId(), std::string("fan-of-") + c.network);
    EXPECT_EQ(LocalSettings::getPlatformType(), c.network);
    const LoginRequest login = server->last<LoginRequest>("login");
    EXPECT_EQ(login.platformid(), std::string("fan-of-") + c.network);
    EXPECT_EQ(login.platformname(), c.network);
    EXPECT_EQ(server->actions(), homeEntry());
  }
}

TEST_F(TitleTest, FailedOrCancelledSocialStepsSayGetWeiboInfoFailAndOfferTheChoiceAgain) {
  struct Case {
    SimulatedSocial::Step step;
    SimulatedSocial::Outcome outcome;
  };
  for (const Case& c : {Case{SimulatedSocial::Step::Authorize, SimulatedSocial::Outcome::Failure},
                        Case{SimulatedSocial::Step::Authorize, SimulatedSocial::Outcome::Cancel},
                        Case{SimulatedSocial::Step::UserInfo, SimulatedSocial::Outcome::Failure},
                        Case{SimulatedSocial::Step::UserInfo, SimulatedSocial::Outcome::Cancel}}) {
    // Puts both enum values into one number for the failure output: step 1 with outcome 2 would
    // read 12.
    SCOPED_TRACE(static_cast<int>(c.step) * 10 + static_cast<int>(c.outcome));
    TearDown();
    SetUp();
    SimulatedSocial::setOutcome(c.step, c.outcome);
    showTitle();
    auto* choice = waitForDialog<WeiboLoginDialog>();
    ASSERT_NE(choice, nullptr);
    tapWidget(choice, "weibo_button");
    auto* failed = waitForDialog<ConfirmDialog>();
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->getMessage(), "Get Weibo Info Fail!");
    EXPECT_FALSE(waiting());
    // The failed attempt must leave the state idle and no waiting layer behind, since the player
    // is sent back to the choice to try again.
    EXPECT_EQ(title()->getWeiBoState(), MainMenuScene::kWeiboIdle);
    tapWidget(failed, "ok_btn");
    EXPECT_NE(waitForDialog<WeiboLoginDialog>(), nullptr);
    EXPECT_TRUE(server->actions().empty());
    // An identity stored by a failed attempt would make the next start log in with it without
    // asking.
    EXPECT_TRUE(LocalSettings::getPlatformId().empty());
  }
}

// ---- binding ----

TEST_F(TitleTest, BindingKeepsTheSocialIdentityForTheBindRequestThenGoesBackIntoTheMenu) {
  for (const SocialCase& c : {SocialCase{"", 1, "sinaweibo"}, SocialCase{"", 2, "qqweibo"}}) {
    SCOPED_TRACE(c.network);
    TearDown();
    SetUp();
    LocalSettings::setPlatformType("visit");
    LocalSettings::setPlatformId(ScriptedGameServer::kGuestId);
    // No login has run in this test, so the user id that the bind request carries is set by hand.
    UserData::shareUserData()->userId = 1001;
    SimulatedSocial::setIdentity("bound-fan");
    if (c.platform == 1)
      title()->BindSinaWeibo();
    else
      title()->BindTencentWeibo();
    showTitle();  // the settings show the title again
    ASSERT_TRUE(reachHome());
    const BindRequest bind = server->last<BindRequest>("bind");
    EXPECT_EQ(bind.userid(), 1001);
    EXPECT_EQ(bind.platformid(), "bound-fan");
    EXPECT_EQ(bind.platformname(), c.network);
    EXPECT_EQ(UserData::shareUserData()->bindPlatformId, "bound-fan");
    // The guest's own identity is what logs in afterwards.
    EXPECT_EQ(server->last<LoginRequest>("login").platformid(), ScriptedGameServer::kGuestId);
    // One bind goes first, then the complete entry from login on, eight requests in all.
    std::vector<std::string> expected = {"bind"};
    expected.insert(expected.end(), homeEntry().begin(), homeEntry().end());
    EXPECT_EQ(server->actions(), expected);
  }
}

TEST_F(TitleTest, ARefusedBindShowsTheServersTextAndFallsBackToTheGuestLogin) {
  LocalSettings::setPlatformType("visit");
  LocalSettings::setPlatformId(ScriptedGameServer::kGuestId);
  // failWith makes the server answer with an error text, which is shown as it is; makeUnreachable
  // in the tests below leads to the connection text instead.
  server->failWith("bind", "This account is bound already");
  title()->BindSinaWeibo();
  showTitle();
  auto* refused = waitForDialog<ConfirmDialog>();
  ASSERT_NE(refused, nullptr);
  EXPECT_EQ(refused->getMessage(), "This account is bound already");
  EXPECT_EQ(LocalSettings::getPlatformType(), "visit");
  EXPECT_FALSE(waiting());
  EXPECT_TRUE(title()->getStartMenu()->isVisible());
  // After a refused bind the chain does not start by itself; the visible start button is the
  // player's way on.
  EXPECT_EQ(server->actions(), std::vector<std::string>{"bind"});
  title()->WeiboLogout();
  EXPECT_EQ(title()->getBindMode(), 0);
}

// ---- new versions and failing steps ----

TEST_F(TitleTest, AForcedNewVersionLeavesThePlayerOnTheTitleWithNothingApplied) {
  LocalSettings::setPlatformId(ScriptedGameServer::kGuestId);
  // The argument 1 makes the new version compulsory, 0 in the optional case below leaves it to the
  // player.
  server->offerNewVersion(1);
  showTitle();
  auto* notice = waitForDialog<ConfirmDialog>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->getMessage(), "Version 2 is out");
  // The scripted account holds 1234 gold, so any other value shows that the login answer was not
  // applied.
  EXPECT_NE(UserData::shareUserData()->Gold, 1234);
  tapWidget(notice, "close_btn");
  // Gives a wrongly continued chain the time to send its next step, so that a record of just the
  // login means something.
  settle();
  EXPECT_EQ(server->actions(), std::vector<std::string>{"login"});
  EXPECT_FALSE(menuIsRunning());
  EXPECT_TRUE(title()->getStartMenu()->isVisible());
  EXPECT_TRUE(opened.empty());
}

TEST_F(TitleTest, TheNoticesOkOpensTheDownloadAndEndsTheGame) {
  LocalSettings::setPlatformId(ScriptedGameServer::kGuestId);
  server->offerNewVersion(1);
  showTitle();
  auto* notice = waitForDialog<ConfirmDialog>();
  ASSERT_NE(notice, nullptr);
  tapWidget(notice, "ok_btn");
  // The fixture's handler collects opened addresses, so the download is checked without starting a
  // browser.
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.invalid/hex.apk"});
  host.step();
  EXPECT_TRUE(engine::Director::getInstance()->isEnded());
}

TEST_F(TitleTest, AnOptionalNewVersionClosedGoesOnWithTheChain) {
  LocalSettings::setPlatformId(ScriptedGameServer::kGuestId);
  server->offerNewVersion(0);
  showTitle();
  auto* notice = waitForDialog<ConfirmDialog>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(UserData::shareUserData()->Gold, 1234);  // this version may go on: the account is in
  tapWidget(notice, "close_btn");
  ASSERT_TRUE(reachHome());
  // The chain is held after the login while the notice is open and goes on from there: login
  // appears once, not again after closing.
  EXPECT_EQ(server->actions(), homeEntry());
}

TEST_F(TitleTest, AFailingStepStopsTheChainWithTheConnectionTextAndTheStartButtonTriesAgain) {
  const std::string connectError = TextLoader::shareTextLoader()->getString("connect_error");
  ASSERT_FALSE(connectError.empty());
  // Each step of the chain is made to fail in turn, with a fresh title and server for every round.
  for (size_t failing = 0; failing < chain().size(); ++failing) {
    SCOPED_TRACE(chain()[failing]);
    TearDown();
    SetUp();
    LocalSettings::setPlatformId(ScriptedGameServer::kGuestId);
    server->makeUnreachable(chain()[failing]);
    showTitle();
    auto* failed = waitForDialog<ConfirmDialog>();
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->getMessage(), connectError);
    settle();
    // The failing request is recorded too. With failing = 2 the range covers three entries: login,
    // heartList and goldList, and nothing after them.
    const std::vector<std::string> sent(chain().begin(), chain().begin() + failing + 1);
    EXPECT_EQ(server->actions(), sent);
    EXPECT_FALSE(menuIsRunning());
    EXPECT_FALSE(waiting());
    EXPECT_EQ(NetData::shareNetData()->rankLoaded, 0);
    // No menu layer may be left from the broken attempt, whichever step failed.
    EXPECT_EQ(MenuController::shareData()->getLayerCount(), 0u);

    // Back on its feet, the start button walks the whole chain again.
    server->heal();
    tapWidget(failed, "ok_btn");
    ASSERT_TRUE(title()->getStartMenu()->isVisible());
    tapStart();
    ASSERT_TRUE(reachHome());
    // The retry starts from login and does not resume at the failed step: for failing = 2 that
    // makes 3 + 7 = 10 requests on the server's record.
    std::vector<std::string> again = sent;
    again.insert(again.end(), homeEntry().begin(), homeEntry().end());
    EXPECT_EQ(server->actions(), again);
  }
}

TEST_F(TitleTest, AServerErrorOnLoginIsShownAsItsText) {
  LocalSettings::setPlatformId(ScriptedGameServer::kGuestId);
  // A server that answers with an error differs from one that can't be reached: its own words are
  // shown, and the chain stops after the login.
  server->failWith("login", "Server under maintenance");
  showTitle();
  auto* failed = waitForDialog<ConfirmDialog>();
  ASSERT_NE(failed, nullptr);
  EXPECT_EQ(failed->getMessage(), "Server under maintenance");
  EXPECT_EQ(server->actions(), std::vector<std::string>{"login"});
}

// ---- keys ----

TEST_F(TitleTest, BackKeyAsksToLeaveAndIsIgnoredWhileWaiting) {
  LocalSettings::setPlatformId(ScriptedGameServer::kGuestId);
  // The failing login serves two ends: a waiting phase in which to press the key, and a player who
  // then stays on the title.
  server->makeUnreachable("login");
  showTitle();
  EXPECT_TRUE(waiting());
  host.pressBack();  // during the login
  // The key press during the wait must be dropped, not kept for later; otherwise the exit question
  // would come up with the failure notice.
  EXPECT_EQ(DialogController::shareData()->getDialogCount(), 0u);
  auto* failed = waitForDialog<ConfirmDialog>();
  ASSERT_NE(failed, nullptr);
  tapWidget(failed, "ok_btn");
  host.advance(0.5f);

  host.pressBack();
  auto* exit = waitForDialog<ConfirmDialog>();
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->confirmType, ConfirmDialog::kTypeExit);
  EXPECT_EQ(exit->getMessage(), TextLoader::shareTextLoader()->getString("menu_exit"));
  // The start button is disabled under the exit question, so a tap can't start the login behind
  // it. Closing the question must enable it again, or the player would be stuck on the title.
  EXPECT_FALSE(title()->getStartMenu()->isEnabled());
  tapWidget(exit, "close_btn");
  host.advance(0.5f);
  EXPECT_TRUE(title()->getStartMenu()->isEnabled());
  EXPECT_TRUE(title()->isKeypadEnabled());
  EXPECT_FALSE(engine::Director::getInstance()->isEnded());
}

}  // namespace
