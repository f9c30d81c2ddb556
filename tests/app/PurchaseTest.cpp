#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/AudioPlayer.h"
#include "app/ChannelName.h"
#include "app/LocalSettings.h"
#include "app/MyPurchase.h"
#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"
#include "engine/plugin/PluginManager.h"
#include "engine/plugin/SimulatedIAP.h"
#include "net/DeploySettings.h"
#include "tests/support/ScratchFolder.h"

namespace {

const char* const kSecret = "do-not-log-this-app-key";

// Runs the payment wrapper as distribution `version`, records what reaches
// the screens' handlers, and puts everything back afterwards.
class PurchaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::UserDefault::destroyInstance();
    DeploySettings::shareDeploySettings()->loadFromText(
        std::string(R"({"payment": {"IAPMMBilling": {"APPID": "300001", "APPKEY": ")") + kSecret +
            R"("}, "CTEgameFee": {"APPID": "ct", "APPKEY": ")" + kSecret + R"("}}})",
        "test");
    auto& h = MyPurchaseResult::hooks();
    saved = h;
    h.removeWaitNet = [this] { events.push_back("removeWaitNet"); };
    h.doBuySuccess = [this] { events.push_back("doBuySuccess"); };
    h.receciveMessage = [this](int code, const std::string& text) {
      events.push_back("message " + std::to_string(code) + " " + text);
    };
    h.paymentLogin = [this](const std::string& id) { events.push_back("login " + id); };
    h.exitGame = [this] { events.push_back("exit"); };
  }
  void TearDown() override {
    MyPurchase::purgePurchase();
    MyPurchaseResult::hooks() = saved;
    engine::SimulatedIAP::setOutcome(engine::SimulatedIAP::Outcome::Success);
    ChannelName::shareChannelName()->overrideChannel(0);
    DeploySettings::shareDeploySettings()->reload();
    engine::UserDefault::destroyInstance();
  }
  MyPurchase* startAs(int version) {
    ChannelName::shareChannelName()->overrideChannel(version);
    MyPurchase* purchase = MyPurchase::sharedPurchase();
    purchase->loadIAPPlugin();
    deliver();
    return purchase;
  }
  void deliver() { engine::PluginManager::getInstance()->dispatchResults(); }
  int count(const std::string& event) const {
    int n = 0;
    for (const auto& e : events) n += e == event;
    return n;
  }

  ScratchFolder folder;
  MyPurchaseResult::Hooks saved;
  std::vector<std::string> events;
};

}  // namespace

TEST_F(PurchaseTest, EachDistributionLoadsItsOwnPluginOrNone) {
  const std::pair<int, int> cases[] = {{7, 3}, {2, 4}, {6, 5}, {8, 6}, {0, 0}, {1, 0}, {3, 0}};
  for (const auto& [version, mode] : cases) {
    MyPurchase* purchase = startAs(version);
    for (int m = 1; m <= MyPurchase::kSlotCount; ++m) {
      EXPECT_EQ(purchase->getPlugin(m) != nullptr, m == mode) << "version " << version << " mode " << m;
    }
    if (mode) {
      EXPECT_TRUE(purchase->getPlugin(mode)->isDebugMode());
      EXPECT_EQ(purchase->getPlugin(mode)->getResultListener(), purchase->getResultListener());
    }
    MyPurchase::purgePurchase();
    for (const char* name : {"IAPCMGame", "IAPMMBilling", "IAPUnipay", "CTEgameFee"}) {
      EXPECT_FALSE(engine::PluginManager::getInstance()->isLoaded(name)) << name;
    }
  }
}

TEST_F(PurchaseTest, APaymentOfDistributionTwoReportsTheBuyWithoutLoggingTheAppKey) {
  engine::LogCapture log;
  MyPurchase* purchase = startAs(2);
  purchase->payByMode({{"payCode", "30000100"}, {"count", "1"}, {"data", "book-1"}}, 4);
  EXPECT_TRUE(log.contains("send plugin message:4"));
  EXPECT_TRUE(log.contains("send info"));
  EXPECT_TRUE(events.empty());  // the result comes with the next frame, like a platform callback
  deliver();
  EXPECT_EQ(events, (std::vector<std::string>{"removeWaitNet", "doBuySuccess"}));
  EXPECT_TRUE(log.contains("PayResultCode: 102"));
  for (const auto& line : log.lines()) EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
}

TEST_F(PurchaseTest, FailedOrCancelledPaymentsOnlyRemoveTheWaitingIndicator) {
  for (auto outcome : {engine::SimulatedIAP::Outcome::Failure, engine::SimulatedIAP::Outcome::Cancel}) {
    events.clear();
    engine::SimulatedIAP::setOutcome(outcome);
    MyPurchase* purchase = startAs(2);
    purchase->payByMode({}, 4);
    deliver();
    EXPECT_EQ(events, (std::vector<std::string>{"removeWaitNet"}));
    MyPurchase::purgePurchase();
  }
}

TEST_F(PurchaseTest, ModesWithoutAPluginDoNothing) {
  engine::LogCapture log;
  MyPurchase* purchase = startAs(0);
  for (int mode : {0, 4, 7, -1}) purchase->payByMode({}, mode);
  deliver();
  EXPECT_TRUE(log.contains("send plugin message:4"));
  EXPECT_FALSE(log.contains("send info"));
  EXPECT_TRUE(events.empty());
}

TEST_F(PurchaseTest, CarrierDistributionsPassDeviceInformationAndTheirSuccessCode) {
  MyPurchase* purchase = startAs(8);
  EXPECT_EQ(count("message 1000 02:00:00:00:00:00"), 1);
  EXPECT_EQ(count("message 1001 000000000000000"), 1);
  EXPECT_EQ(count("message 1002 127.0.0.1"), 1);
  purchase->payByMode({{"payCode", "book"}, {"data", "600"}}, 6);
  deliver();
  EXPECT_EQ(count("doBuySuccess"), 1);
  MyPurchase::purgePurchase();
  events.clear();
  purchase = startAs(6);
  EXPECT_EQ(count("message 1001 000000000000000"), 1);
  purchase->payByMode({}, 5);
  deliver();
  EXPECT_EQ(count("doBuySuccess"), 1);
}

TEST_F(PurchaseTest, GameBaseDistributionLogsInChoosesSoundAndExits) {
  MyPurchase* purchase = startAs(7);
  EXPECT_EQ(count("login desktop_player"), 1);
  purchase->payByMode({{"type", "pay"}, {"billingIndex", "001"}}, 3);
  deliver();
  EXPECT_EQ(count("doBuySuccess"), 0);  // no code of this distribution reports a purchase
  purchase->payByMode({{"type", "exit"}}, 3);
  deliver();
  EXPECT_EQ(count("exit"), 1);

  MyPurchaseResult* result = purchase->getResultListener();
  result->onPayResult(999, "Off", {});
  EXPECT_FALSE(AudioPlayer::sharePlayer()->isMusicOn());
  EXPECT_FALSE(AudioPlayer::sharePlayer()->isEffectOn());
  EXPECT_FALSE(LocalSettings::isMusicOn());
  EXPECT_FALSE(LocalSettings::isEffectOn());
  result->onPayResult(999, "On", {});
  EXPECT_TRUE(AudioPlayer::sharePlayer()->isMusicOn());
  EXPECT_TRUE(LocalSettings::isEffectOn());
  result->onPayResult(1800, "x", {});
  EXPECT_EQ(count("message 1800 x"), 1);
  result->onPayResult(102, "", {});
  EXPECT_EQ(count("doBuySuccess"), 0);
}

TEST_F(PurchaseTest, ReportsOfAnUnloadedPluginAreDropped) {
  MyPurchase* purchase = startAs(2);
  purchase->payByMode({}, 4);
  purchase->unloadIAPPlugin();
  EXPECT_EQ(purchase->getPlugin(4), nullptr);
  deliver();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(engine::PluginManager::getInstance()->pendingResults(), 0u);
}

TEST(PluginManager, UnknownNamesLoadNothingAndTheSixSimulatedPluginsExist) {
  engine::LogCapture log;
  auto* manager = engine::PluginManager::getInstance();
  EXPECT_EQ(manager->loadPlugin("IAPNoSuch"), nullptr);
  EXPECT_TRUE(log.contains("IAPNoSuch"));
  for (int mode = 1; mode <= MyPurchase::kSlotCount; ++mode) {
    EXPECT_TRUE(manager->isRegistered(MyPurchase::pluginName(mode))) << mode;
  }
  engine::ProtocolIAP* first = manager->loadPlugin("IAPAlipay");
  EXPECT_EQ(manager->loadPlugin("IAPAlipay"), first);
  manager->unloadPlugin("IAPAlipay");
  EXPECT_FALSE(manager->isLoaded("IAPAlipay"));
  engine::SimulatedIAP::Outcome outcome;
  EXPECT_TRUE(engine::SimulatedIAP::parseOutcome("cancel", outcome));
  EXPECT_EQ(outcome, engine::SimulatedIAP::Outcome::Cancel);
  EXPECT_FALSE(engine::SimulatedIAP::parseOutcome("maybe", outcome));
}
