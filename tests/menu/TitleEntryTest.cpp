/*
 * Covers the title's login through a payment service and the sharing of a screenshot, both against
 * the scripted server. For the login, a reported id releases the waiting title into the usual
 * request chain, whether the report comes before or after the title is shown. For sharing, the
 * simulated social service records what it was given or fails on demand, and the tests compare
 * that with the texts the player should see.
 */
#include <filesystem>

#include "TitleFixture.h"
#include "app/ChannelName.h"
#include "app/LocalSettings.h"
#include "app/MyPurchaseResult.h"
#include "config/TextLoader.h"
#include "engine/platform/FileUtils.h"
#include "game/GameData.h"
#include "menu/ShareToWeibo.h"

namespace {

using engine::SimulatedSocial;

// Distribution 7 logs in through its payment service.
class PaymentLoginTest : public TitleTest {
 protected:
  // The channel is overridden after the base SetUp and before any title is shown, because
  // showTitle is where the login path of that channel is expected to start. The login flag is
  // cleared so that an earlier test's report can't count here.
  void SetUp() override {
    TitleTest::SetUp();
    ChannelName::shareChannelName()->overrideChannel(MainMenuScene::kPaymentLoginVersion);
    GameData::shareData()->setPaymentLogin(false);
    MainMenuScene::attachPaymentLogin();
  }
  // The flag and the channel live in shared objects that outlast the test, so both are put back
  // before the base class takes the rest down.
  void TearDown() override {
    GameData::shareData()->setPaymentLogin(false);
    ChannelName::shareChannelName()->overrideChannel(0);
    TitleTest::TearDown();
  }
  // As the payment plug-in reports it.
  void reportLogin(const std::string& id) {
    // This object is gone when the call returns, so a login reported early has to be kept
    // elsewhere until the title asks for it.
    MyPurchaseResult result;
    result.onPayResult(998, id, {});
  }
};

TEST_F(PaymentLoginTest, TheTitleWaitsForThePaymentServicesLoginThenLogsInWithItsId) {
  showTitle();
  EXPECT_EQ(LocalSettings::getPlatformType(), "CM_GameBase");
  ASSERT_TRUE(waiting());
  EXPECT_EQ(dialog<BaseDialogLayer>(), nullptr);  // no login choice here
  reportLogin("");  // a result without an id does nothing: the title keeps waiting
  host.step();
  EXPECT_TRUE(waiting());
  EXPECT_TRUE(server->actions().empty());

  reportLogin("cm-player");
  EXPECT_TRUE(GameData::shareData()->isPaymentLogin());
  ASSERT_TRUE(reachHome());
  const LoginRequest login = server->last<LoginRequest>("login");
  EXPECT_EQ(login.platformid(), "cm-player");
  EXPECT_EQ(login.platformname(), "CM_GameBase");
  EXPECT_EQ(server->actions(), homeEntry());
}

TEST_F(PaymentLoginTest, ALoginReportedBeforeTheTitleExistsIsKeptForIt) {
  reportLogin("cm-early");  // the plug-in reports on the first frame, the title comes later
  // hasMainMenuScene is asked first, so title() isn't called when no title exists yet.
  EXPECT_FALSE(MainMenuScene::hasMainMenuScene() && title()->isRunning());
  showTitle();
  ASSERT_TRUE(reachHome());
  EXPECT_EQ(server->last<LoginRequest>("login").platformid(), "cm-early");
}

// ---- the share menu ----

TEST_F(TitleTest, TheShareMenuOffersAPictureOfTheScreenWithTheAccountsShareText) {
  UserData::shareUserData()->shareText = "Play with me! https://example.invalid/play";
  UserData::shareUserData()->shareLink = "https://example.invalid/play";
  // The cast gives access to the simulated service's record of the last share.
  auto* service = dynamic_cast<SimulatedSocial*>(engine::SocialManager::getInstance()->getService());
  ASSERT_NE(service, nullptr);
  showTitle();
  ASSERT_TRUE(ShareToWeibo::share(title()));
  // The picture must be a real file in the writable path, and the same path must be handed to the
  // service below.
  const std::string picture = engine::FileUtils::getInstance()->getWritablePath() + "share.png";
  EXPECT_TRUE(std::filesystem::exists(picture));
  EXPECT_EQ(service->lastSharePlatforms(), (std::vector<int>{23, 22, 2, 1}));
  const engine::StringMap& content = service->lastShareContent();
  EXPECT_EQ(content.at("title"), TextLoader::shareTextLoader()->getString("share_title"));
  EXPECT_EQ(content.at("content"), "Play with me! https://example.invalid/play");
  EXPECT_EQ(content.at("url"), "https://example.invalid/play");
  EXPECT_EQ(content.at("image"), picture);
  EXPECT_EQ(content.at("type"), "2");
  host.step();
  EXPECT_EQ(dialog<ConfirmDialog>(), nullptr);  // shared: nothing to say
}

TEST_F(TitleTest, AFailedShareSaysSoWithTheServicesReason) {
  // Set after SetUp, which resets all outcomes, and limited to the share step.
  SimulatedSocial::setOutcome(SimulatedSocial::Step::Share, SimulatedSocial::Outcome::Failure);
  showTitle();
  ASSERT_NE(waitForDialog<BaseDialogLayer>(), nullptr);  // the login choice
  ASSERT_TRUE(ShareToWeibo::share(title()));
  host.step(2);
  auto* told = dialog<ConfirmDialog>();
  ASSERT_NE(told, nullptr);
  const std::string failed = TextLoader::shareTextLoader()->getString("share_failed");
  // The message joins the game's own text and the service's reason with a line break.
  EXPECT_EQ(told->getMessage(), failed + "\nsimulated share failure");
}

}  // namespace
