/*
 * Drives the heart bar, the heart shop dialog and the top bar through taps and back presses, and
 * checks the texts shown against the requests a scripted server receives. The fixture copies the
 * server's account into the client before entering the home layer, so both sides start equal; a
 * test then changes one side or both to make its case. The client's side lives in shared
 * singletons that the tests write directly, and the bars show a change after a refresh or a tick.
 * Answers arrive while the host steps, so checks that depend on one wait with stepUntil or
 * waitForDialog first.
 */
#include "TitleFixture.h"
#include "config/TextLoader.h"
#include "engine/ui/ImageView.h"
#include "game/ProgressBar.h"
#include "menu/EnergyBarLayer.h"
#include "menu/HeartShopDialog.h"
#include "menu/TopBarLayer.h"
#include "shop/GoldShopLayer.h"

namespace {

// The menu entered with the home layer and its heart bar, the account and
// the heart offer as the scripted server describes them.
class HeartsTest : public TitleTest {
 protected:
  void SetUp() override {
    TitleTest::SetUp();
    MenuController::LayerMakers makers;
    // Records which tab was asked for and gives back a stub: tab 0 becomes the gold shop, any
    // other number the diamond shop. The true marks it as a shop layer, so a second shop takes the
    // place of the first on the stack.
    makers.currencyShop = [this](int tab) -> BaseMenuLayer* {
      shopTabs.push_back(tab);
      return StubMenuLayer::create(tab == 0 ? "GoldLayer" : "DiamondLayer", true);
    };
    MenuController::shareData()->setLayerMakers(makers);
    // The account as the server has it, so the home ranking's refresh on
    // showing changes nothing; its answer is in before the tests go on.
    UserData* account = UserData::shareUserData();
    account->Heart = server->account().heart;
    account->HeartRemain = server->account().heartRemain;
    account->Diamond = server->account().diamond;
    account->Gold = server->account().gold;
    // The shop dialog shows this offer: count 1 and price 10 are the texts the tests expect.
    NetData::shareNetData()->heartOffer = HeartOffer{
        ScriptedGameServer::kHeartCount, ScriptedGameServer::kHeartPrice, ScriptedGameServer::kHeartId};
    MenuController::shareData()->BackToRankLayer();
    host.advance(0.7f);
    // The count alone only says that the server got the question. The second condition waits until
    // the client has no request open, so that a late answer can't overwrite values a test has just
    // set.
    EXPECT_TRUE(stepUntil([this] {
      return server->count("refresh") == 1 && engine::HttpClient::getInstance()->pendingCount() == 0;
    }));
    bar = EnergyBarLayer::shareEnergyBarLayer(false);
  }

  // Reads heart_1 to heart_5 in order, true for a full heart. A widget that is missing or not an
  // image reads as false, just like an empty heart.
  std::vector<bool> heartsShown() const {
    std::vector<bool> full;
    for (int i = 1; i <= 5; ++i) {
      auto* heart = dynamic_cast<engine::ui::ImageView*>(widget(bar, "heart_" + std::to_string(i)));
      full.push_back(heart && heart->getTextureName() == "menuscene/ui_peach.png");
    }
    return full;
  }
  // Gives null when no dialog came, so callers assert on the result before using it.
  HeartShopDialog* openShop() {
    tapWidget(bar, "ui_heart_add_btn");
    return waitForDialog<HeartShopDialog>();
  }

  EnergyBarLayer* bar = nullptr;
  std::vector<int> shopTabs;
};

TEST_F(HeartsTest, TheBarShowsFiveHeartsAtMostAndTheWaitOrTheHeartsAboveFive) {
  struct Case {
    int heart, remain;
    std::vector<bool> full;
    const char* extra;
  };
  const bool F = false, T = true;
  // Below five hearts the extra text is the wait as minutes and seconds: 65 is 1 * 60 + 5, so
  // "01:05". From five on it is the number above five: 7 - 5 gives "+2", and exactly five gives
  // "+0" instead of a time.
  for (const Case& c : {Case{0, 65, {F, F, F, F, F}, "01:05"}, Case{3, 600, {T, T, T, F, F}, "10:00"},
                        Case{5, 0, {T, T, T, T, T}, "+0"}, Case{7, 0, {T, T, T, T, T}, "+2"}}) {
    SCOPED_TRACE(c.heart);
    UserData::shareUserData()->Heart = c.heart;
    UserData::shareUserData()->HeartRemain = c.remain;
    // Called by hand, so the new values show at once and no tick has to pass.
    bar->refreshHeart(0);
    EXPECT_EQ(heartsShown(), c.full);
    EXPECT_EQ(textOf(bar, "ui_heart_extra"), c.extra);
  }
}

TEST_F(HeartsTest, TheCountdownReachingZeroAsksTheServerUntilANewHeartComes) {
  UserData::shareUserData()->HeartRemain = 2;
  // Set before the countdown ends: an answer with no heart gained and 0 seconds left is what keeps
  // the bar asking.
  server->heartsAfterRefresh(3, 0);  // the server's clock is not there yet
  // Enough for two one-second ticks, 2 to 1 to 0, and too short for a third, which would already
  // send a question.
  host.advance(2.1f);
  EXPECT_EQ(textOf(bar, "ui_heart_extra"), "00:00");
  EXPECT_EQ(server->count("refresh"), 1u);  // only the home ranking's, on showing
  // One request is the home ranking's, so three means that the bar has asked at least twice.
  ASSERT_TRUE(stepUntil([this] { return server->count("refresh") >= 3; }));  // asked again each second
  EXPECT_EQ(server->last<RefreshRequest>("refresh").userid(), UserData::shareUserData()->getUserId32());

  server->heartsAfterRefresh(4, 300);
  ASSERT_TRUE(stepUntil([] { return UserData::shareUserData()->Heart == 4; }));
  // Room for one tick but not two: 300 - 1 = 299 seconds, which is 4 * 60 + 59.
  host.advance(1.05f);
  EXPECT_EQ(heartsShown(), (std::vector<bool>{true, true, true, true, false}));
  EXPECT_EQ(textOf(bar, "ui_heart_extra"), "04:59");
  const size_t asked = server->count("refresh");
  // At one question a second, a bar still asking would add about three in this time.
  host.advance(3);
  settle(0);
  EXPECT_EQ(server->count("refresh"), asked);  // counting down again, no more questions
}

TEST_F(HeartsTest, TheShopOpensOnceAtATimeAndAnyWayOfClosingLetsItOpenAgain) {
  HeartShopDialog* shop = openShop();
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(bar->isHeartShopOpen());
  EXPECT_EQ(textOf(shop, "heart_num"), "1");
  EXPECT_EQ(textOf(shop, "buy_heart_price"), "10");
  // The handler is called directly while the dialog is open. The bar's open flag has to hold it
  // back, or a second shop would lie on the first.
  bar->onBtnAnimEnd(dynamic_cast<engine::ui::Widget*>(widget(bar, "ui_heart_add_btn")));  // a second press
  EXPECT_EQ(DialogController::shareData()->getDialogCount(), 1u);

  tapWidget(shop, "close_btn");
  // The flag falls with the tap itself, before the dialog has had time to go away.
  EXPECT_FALSE(bar->isHeartShopOpen());
  host.advance(0.5f);
  ASSERT_NE(openShop(), nullptr);
  // The back key closes the dialog without its close button, so this way has to clear the flag
  // too; left set, it would make the bar ignore later presses.
  host.pressBack();
  EXPECT_FALSE(bar->isHeartShopOpen());
  EXPECT_EQ(DialogController::shareData()->getDialogCount(), 0u);
}

TEST_F(HeartsTest, BuyingAHeartUpdatesBothBarsAndKeepsTheShopOpen) {
  // Exactly the price is enough.
  UserData::shareUserData()->Diamond = ScriptedGameServer::kHeartPrice;
  // Both sides need the price: the client checks its own diamonds before sending, and the server
  // counts from its own account.
  server->account().diamond = ScriptedGameServer::kHeartPrice;
  HeartShopDialog* shop = openShop();
  ASSERT_NE(shop, nullptr);
  tapWidget(shop, "buy_heart_btn");
  // The request being counted is not enough; the waiting indicator goes when the answer has been
  // handled, and the account is read only after that.
  ASSERT_TRUE(stepUntil([this] { return server->count("heart") == 1 && !waiting(); }));
  EXPECT_EQ(server->last<BuyHeartRequest>("heart").heartid(), ScriptedGameServer::kHeartId);
  // Three hearts and the one bought make 4, and 10 diamonds less the price of 10 leave 0.
  EXPECT_EQ(UserData::shareUserData()->Heart, 4);
  EXPECT_EQ(UserData::shareUserData()->Diamond, 0);
  EXPECT_EQ(heartsShown(), (std::vector<bool>{true, true, true, true, false}));
  // The top bar counts towards a new number over several frames, so it gets time to arrive at 0.
  host.advance(1.0f);
  auto* top = dynamic_cast<TopBarLayer*>(MenuScene::shareGameScene()->getTopLayer());
  EXPECT_EQ(textOf(top, "TopCrystalNumTxt"), "0");
  // The same pointer as before, so the dialog stayed open and was not closed and made anew.
  EXPECT_EQ(dialog<HeartShopDialog>(), shop);
}

TEST_F(HeartsTest, TooFewDiamondsSendsNothingAndLeadsToTheDiamondShop) {
  // One below the price, 9 against 10, the nearest case that must be turned down. The server's
  // account is left alone because no request should reach it.
  UserData::shareUserData()->Diamond = ScriptedGameServer::kHeartPrice - 1;
  HeartShopDialog* shop = openShop();
  ASSERT_NE(shop, nullptr);
  tapWidget(shop, "buy_heart_btn");
  // The shop closes first and the question takes its place, so the two are not open together.
  EXPECT_FALSE(bar->isHeartShopOpen());
  auto* question = waitForDialog<ConfirmDialog>();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->getMessage(), TextLoader::shareTextLoader()->getString("buy_more_diamond"));
  EXPECT_EQ(question->confirmType, HeartShopDialog::kMoreDiamondsType);
  tapWidget(question, "ok_btn");
  // Exactly one entry, so the currency shop was asked for once, on tab 1, which the fixture's
  // maker turns into the diamond layer.
  EXPECT_EQ(shopTabs, std::vector<int>{1});
  EXPECT_EQ(MenuController::shareData()->getCurrentLayer()->typeName, "DiamondLayer");
  EXPECT_EQ(server->count("heart"), 0u);
}

TEST_F(HeartsTest, TheServersRefusalToSellIsShownAndTheShopStays) {
  // The account on screen is out of date: the server counts fewer diamonds.
  UserData::shareUserData()->Diamond = 99;
  server->account().diamond = 3;
  HeartShopDialog* shop = openShop();
  ASSERT_NE(shop, nullptr);
  // 99 passes the client's own check, so the request goes out and it is the server that refuses.
  tapWidget(shop, "buy_heart_btn");
  auto* refused = waitForDialog<ConfirmDialog>();
  ASSERT_NE(refused, nullptr);
  EXPECT_EQ(refused->getMessage(), "The server counts too few diamonds");
  EXPECT_FALSE(waiting());
  EXPECT_EQ(UserData::shareUserData()->Diamond, 3);  // its account snapshot is applied all the same
  tapWidget(refused, "ok_btn");
  EXPECT_EQ(dialog<HeartShopDialog>(), shop);
  EXPECT_TRUE(bar->isHeartShopOpen());
}

TEST_F(HeartsTest, AskingFriendsForAHeartSaysWhetherItWentOrWhenToAskAgain) {
  struct Case {
    bool result;
    int64_t askTime;
    const char* error;
    std::string expected;
  };
  const std::string sent = TextLoader::shareTextLoader()->getString("require_heart_success");
  const std::string wait = TextLoader::shareTextLoader()->getString("require_heart_cd");
  std::string wait42 = wait;
  // Puts 42 in place of the two characters "%d". A text without the placeholder would make replace
  // throw, because find then returns npos.
  wait42.replace(wait42.find("%d"), 2, "42");
  // The time to wait is in seconds and shown in whole minutes, rounded down: 42 * 60 + 59 = 2579
  // seconds still reads 42. The third case is an error from the server, whose own text is shown.
  for (const Case& c : {Case{true, 0, nullptr, sent}, Case{false, 42 * 60 + 59, nullptr, wait42},
                        Case{false, 0, "Asked too often", "Asked too often"}}) {
    SCOPED_TRACE(c.expected);
    server->heal();
    server->setAskAnswer(c.result, c.askTime);
    if (c.error) server->failWith("askHeart", c.error);
    HeartShopDialog* shop = openShop();
    ASSERT_NE(shop, nullptr);
    tapWidget(shop, "free_heart_btn");
    auto* answer = waitForDialog<ConfirmDialog>();
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->getMessage(), c.expected);
    // The answer lies over the shop, so it is closed first and the shop after it. Both must be
    // gone before the next round, which opens a shop of its own.
    tapWidget(answer, "ok_btn");
    host.pressBack();  // the shop
    host.advance(0.5f);
  }
}

TEST_F(HeartsTest, TheTopBarCountsToTheAccountAndItsButtonsOpenTheShopTabs) {
  auto* top = dynamic_cast<TopBarLayer*>(MenuScene::shareGameScene()->getTopLayer());
  ASSERT_NE(top, nullptr);
  UserData* account = UserData::shareUserData();
  // Lets counting left over from entering the menu finish, so that the shown number equals the
  // account's before the first change.
  host.advance(1.0f);
  const int start = account->Gold;
  account->Gold = start + 1;
  UserData::shareUserData()->topBarRefresh();
  host.step();
  EXPECT_EQ(textOf(top, "TopGoldNumTxt"), std::to_string(start + 1));  // one step

  account->Gold = start + 1001;
  account->topBarRefresh();
  // The way is now 1000 gold long. After a quarter of a second the number must lie strictly
  // between the ends, and after 0.65 seconds in total it must be exactly at the target, not past
  // it.
  host.advance(0.25f);
  const int halfway = top->getShownGold();
  EXPECT_GT(halfway, start + 1);
  EXPECT_LT(halfway, start + 1001);
  host.advance(0.4f);
  EXPECT_EQ(textOf(top, "TopGoldNumTxt"), std::to_string(start + 1001));
  EXPECT_EQ(top->getShownGold(), start + 1001);

  account->Experience = 30;
  // With a maximum of 0 there is nothing to divide by, and the bar shows 0% whatever the
  // experience is.
  account->ExperienceMax = 0;
  account->topBarRefresh();
  EXPECT_EQ(textOf(top, "TopExpBarNum"), "0%");
  account->Experience = 2;
  account->ExperienceMax = 3;
  account->topBarRefresh();
  // 2 of 3 is 66.67 percent, cut down to 66 and not rounded up. The bar takes the same whole
  // number as the text, and both change without a step, unlike the gold.
  EXPECT_EQ(textOf(top, "TopExpBarNum"), "66%");
  EXPECT_FLOAT_EQ(top->getExperienceBar()->getValue(), 66);

  tapWidget(top, "TopAddGoldBtn");
  // The gold shop needs this time to slide in before the next button is pressed.
  host.advance(0.7f);
  tapWidget(top, "TopAddCrystalBtn");
  EXPECT_EQ(shopTabs, (std::vector<int>{0, 1}));
}

}  // namespace

namespace {

TEST_F(HeartsTest, AScreenOverTheHomeKeepsItsHeartBarFromTakingPresses) {
  engine::ui::Widget* add = widget(bar, "ui_heart_add_btn");
  ASSERT_NE(add, nullptr);
  // Taken before the other screen covers the bar, so the tap later lands exactly where the button
  // was.
  const engine::Vec2 where = centreOf(add);
  // The currency shop lets touches through where it has no widget.
  MenuController::shareData()->push(GoldShopLayer::create(0));
  host.advance(0.7f);
  host.tap(where);
  // A dialog opened by mistake would have appeared by now, so finding none means something.
  host.advance(0.7f);
  EXPECT_FALSE(bar->isHeartShopOpen());
  EXPECT_EQ(DialogController::shareData()->getDialogCount(), 0u);

  // Back on the home, the bar answers again.
  MenuController::shareData()->pop();
  host.advance(0.7f);
  host.tap(centreOf(widget(bar, "ui_heart_add_btn")));
  host.advance(0.7f);
  EXPECT_TRUE(bar->isHeartShopOpen());
}

}  // namespace
