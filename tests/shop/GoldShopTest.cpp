/*
 * Drives the gold and diamond shop through button presses against prepared server answers and a
 * simulated payment plug-in, then checks balances, dialogs, sent requests and the layer stack. The
 * fixture fills the shared NetData with two packs per tab before a shop is opened, and answers are
 * registered before the press that asks for them. A purchase runs from the press to settle, after
 * which the request and the resulting dialog can be read. Since balances, layers and dialogs live
 * in shared singletons, tests that loop over cases clear the screen before the next round. The
 * last test needs no screen and checks only how a payment is described.
 */
#include "ShopFixture.h"
#include "config/TextLoader.h"
#include "engine/plugin/PluginManager.h"
#include "engine/ui/TextLabel.h"
#include "menu/BaseListItem.h"
#include "menu/SysMessageLayer.h"
#include "menu/TopBarLayer.h"
#include "shop/DiamondPayment.h"
#include "shop/GoldShopLayer.h"

namespace {

// Expected messages are looked up by key, so the checks hold whatever wording the text table has.
std::string text(const char* key) { return TextLoader::shareTextLoader()->getString(key); }

// Appends one pack to the gold or the diamond list in NetData; the branches differ only in the
// message type. Rows follow the order of these calls within a tab, so the second gold pack, uid
// 12, is row 1.
void addPack(bool gold, int uid, int count, int price, const std::string& extra, int discount = 0) {
  if (gold) {
    GoldList pack;
    pack.set_uid(uid), pack.set_count(count), pack.set_price(price), pack.set_extra(extra);
    pack.set_isdiscount(discount);
    NetData::shareNetData()->addGoldList(pack);
  } else {
    DiamondList pack;
    pack.set_uid(uid), pack.set_count(count), pack.set_price(price), pack.set_extra(extra);
    pack.set_isdiscount(discount);
    NetData::shareNetData()->addDiamondList(pack);
  }
}

class GoldShopTest : public ShopTest {
 protected:
  // Gives each tab one plain pack and one marked as discounted with an extra text. The four uids
  // differ across both tabs, so the uid in a request is enough to tell which tab and row were
  // pressed.
  void SetUp() override {
    ShopTest::SetUp();
    addPack(true, 11, 1000, 10, "", 0);
    addPack(true, 12, 12000, 100, "+20%", 1);
    addPack(false, 21, 60, 6, "");
    addPack(false, 22, 700, 60, "gift inside", 1);
  }

  // Pushes a new shop and lets it arrive before handing it out. The null check is an EXPECT
  // because ASSERT macros return without a value and so cannot be used in a function that returns
  // a pointer.
  GoldShopLayer* open(int tab) {
    auto* shop = GoldShopLayer::create(tab);
    EXPECT_NE(shop, nullptr);
    MenuController::shareData()->push(shop);
    arrive();
    return shop;
  }
  // Searches inside one list item, because the same widget names repeat in each row. Gives null
  // when the adapter has no item for the row.
  static engine::ui::Widget* rowWidget(GoldShopLayer* shop, int row, const std::string& name) {
    BaseListItem* item = shop->getAdapter()->getItem(row);
    return item ? item->findByName(name) : nullptr;
  }
  // Casting null gives null, so a missing widget and one that is no label both end up as "<no
  // label>". The comparison then fails with readable text instead of a crash.
  static std::string label(engine::ui::Widget* widget) {
    auto* text = dynamic_cast<engine::ui::TextLabel*>(widget);
    return text ? text->getText() : "<no label>";
  }
  // A booked order. The result must be true: with false the shop is expected to report
  // pay_order_failed and start no payment.
  static BuyDiamondResponse order(const std::string& bookId, const std::string& chargeCode) {
    BuyDiamondResponse answer;
    answer.set_result(true);
    answer.set_bookid(bookId);
    answer.set_chargecode(chargeCode);
    return answer;
  }
  // Books pack `row` of the diamond tab and lets the payment answer.
  void buyDiamonds(GoldShopLayer* shop, int row) {
    press(rowWidget(shop, row, "button_buy"));
    // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
    ASSERT_TRUE(settle());
  }
};

// The large icon names what is sold and the small one what it is paid with: gold for diamonds on
// one tab, diamonds for rmb on the other. Both tabs are checked for the icon that must be hidden
// as well.
TEST_F(GoldShopTest, RowsShowEachPackOfTheTab) {
  GoldShopLayer* gold = open(GoldShopLayer::kGoldTab);
  EXPECT_EQ(gold->typeName, "GoldLayer");
  EXPECT_TRUE(gold->getWidgets()->getWidgetByName("ImageView_goldshop")->isVisible());
  EXPECT_FALSE(gold->getWidgets()->getWidgetByName("ImageView_diamondshop")->isVisible());
  ASSERT_EQ(gold->getAdapter()->getCount(), 2);
  struct Expect {
    int row;
    const char* count;
    const char* price;
    bool discount, song;
  };
  // The two rows expect opposite flags, so a mark that is shown on each row, or on none, fails one
  // of them.
  for (const Expect& e : {Expect{0, "1000", "10", false, false}, Expect{1, "12000", "100", true, true}}) {
    EXPECT_EQ(label(rowWidget(gold, e.row, "text_count")), e.count);
    EXPECT_EQ(label(rowWidget(gold, e.row, "text_price")), e.price);
    EXPECT_EQ(rowWidget(gold, e.row, "ImageView_discount")->isVisible(), e.discount) << e.row;
    EXPECT_EQ(rowWidget(gold, e.row, "text_song")->isVisible(), e.song) << e.row;
    EXPECT_TRUE(rowWidget(gold, e.row, "icon_gold")->isVisible());
    EXPECT_FALSE(rowWidget(gold, e.row, "icon_diamond")->isVisible());
    EXPECT_TRUE(rowWidget(gold, e.row, "smallicon_diamond")->isVisible());
    EXPECT_FALSE(rowWidget(gold, e.row, "smallicon_rmb")->isVisible());
    // The buy button carries its row as tag, which ties a press to the pack of that row.
    EXPECT_EQ(rowWidget(gold, e.row, "button_buy")->getTag(), e.row);
  }
  EXPECT_EQ(label(rowWidget(gold, 1, "text_extra")), "+20%");

  // The diamond tab replaces the gold one: the stack does not grow.
  gold->goToBuyDiamondLayer(nullptr);
  arrive();
  auto* diamond = dynamic_cast<GoldShopLayer*>(MenuController::shareData()->getCurrentLayer());
  ASSERT_NE(diamond, nullptr);
  // Two layers are the home layer and one shop; a shop stacked on the other would make three.
  EXPECT_EQ(MenuController::shareData()->getLayerCount(), 2u);
  EXPECT_EQ(diamond->typeName, "DiamondLayer");
  EXPECT_TRUE(diamond->getWidgets()->getWidgetByName("ImageView_diamondshop")->isVisible());
  EXPECT_TRUE(rowWidget(diamond, 0, "icon_diamond")->isVisible());
  EXPECT_TRUE(rowWidget(diamond, 0, "smallicon_rmb")->isVisible());
  EXPECT_FALSE(rowWidget(diamond, 0, "smallicon_diamond")->isVisible());

  // The same tab on top again is refused.
  diamond->goToBuyDiamondLayer(nullptr);
  // Comparing the pointer, not just the tab, shows that the open shop itself stayed.
  EXPECT_EQ(MenuController::shareData()->getCurrentLayer(), diamond);
}

// The second button is pressed while the gold shop from the first round is still open. That round
// therefore also covers a switch of tabs from the top bar, with the count staying at two.
TEST_F(GoldShopTest, TheTopBarsPlusButtonsOpenTheShopOnTheirTab) {
  auto* top = dynamic_cast<TopBarLayer*>(MenuScene::shareGameScene()->getTopLayer());
  ASSERT_NE(top, nullptr);
  struct Case {
    const char* button;
    int tab;
  };
  for (const Case& c : {Case{"TopAddGoldBtn", GoldShopLayer::kGoldTab},
                        Case{"TopAddCrystalBtn", GoldShopLayer::kDiamondTab}}) {
    SCOPED_TRACE(c.button);
    press(top->getWidgets()->getWidgetByName(c.button));
    arrive();
    auto* shop = dynamic_cast<GoldShopLayer*>(MenuController::shareData()->getCurrentLayer());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getShopTab(), c.tab);
    EXPECT_EQ(MenuController::shareData()->getLayerCount(), 2u);  // one shop replaces the other
  }
}

// Pack 12 costs 100 diamonds and the player has exactly 100, so an equal balance must count as
// enough. The answer carries both results: 5 + 12000 = 12005 gold and 100 - 100 = 0 diamonds.
TEST_F(GoldShopTest, GoldForExactlyEnoughDiamondsMovesBothBalancesInOneAnswer) {
  UserData::shareUserData()->Diamond = 100;
  UserData::shareUserData()->Gold = 5;
  answer("gold", [] {
    BuyGoldResponse reply;
    reply.set_result(true);
    *reply.mutable_userinfo() = balances(12005, 0);
    return reply;
  }());
  GoldShopLayer* shop = open(GoldShopLayer::kGoldTab);
  // Keeps the request unanswered until releaseAnswers, so that the wait indicator can be checked
  // while the purchase is under way.
  holdAnswers();
  press(rowWidget(shop, 1, "button_buy"));
  EXPECT_TRUE(MenuScene::shareGameScene()->isWaitNetLayer());
  releaseAnswers();
  ASSERT_TRUE(settle());
  EXPECT_EQ(requests("gold"), 1);
  const auto sent = lastRequest<BuyGoldRequest>("gold");
  EXPECT_EQ(sent.uid(), 12);
  EXPECT_EQ(shop->getChosenPackId(), 12);
  EXPECT_EQ(UserData::shareUserData()->Gold, 12005);
  EXPECT_EQ(UserData::shareUserData()->Diamond, 0);
  EXPECT_EQ(currentDialog(), nullptr);
}

// With 99 diamonds the player is one short of the price of 100, the other side of the limit. The
// shortage is found on the client, which is why no gold request may be counted at the end.
TEST_F(GoldShopTest, TooFewDiamondsForGoldAsksNothingAndLeadsToTheDiamondTab) {
  UserData::shareUserData()->Diamond = 99;
  GoldShopLayer* shop = open(GoldShopLayer::kGoldTab);
  press(rowWidget(shop, 1, "button_buy"));
  ConfirmDialog* shortage = currentConfirm();
  ASSERT_NE(shortage, nullptr);
  EXPECT_EQ(shortage->getMessage(), text("buy_more_diamond"));
  EXPECT_EQ(shortage->confirmType, 2);
  arrive();
  press(inDialog(shortage, "ok_btn"));
  arrive();
  auto* diamond = dynamic_cast<GoldShopLayer*>(MenuController::shareData()->getCurrentLayer());
  ASSERT_NE(diamond, nullptr);
  EXPECT_EQ(diamond->getShopTab(), GoldShopLayer::kDiamondTab);
  EXPECT_EQ(MenuController::shareData()->getLayerCount(), 2u);
  EXPECT_EQ(requests("gold"), 0);
}

// Row 0 costs 10 and the player holds 100, so the client's own check passes and the refusal has to
// come from the server. Its text is shown as sent, and without new balances in the reply the old
// ones stay.
TEST_F(GoldShopTest, GoldServerErrorIsShownAndBalancesStay) {
  UserData::shareUserData()->Diamond = 100;
  BuyGoldResponse refusal;
  refusal.set_error("Not enough diamonds on the server");
  answer("gold", refusal);
  GoldShopLayer* shop = open(GoldShopLayer::kGoldTab);
  press(rowWidget(shop, 0, "button_buy"));
  ASSERT_TRUE(settle());
  ASSERT_NE(currentConfirm(), nullptr);
  EXPECT_EQ(currentConfirm()->getMessage(), "Not enough diamonds on the server");
  EXPECT_EQ(UserData::shareUserData()->Diamond, 100);
}

TEST_F(GoldShopTest, CompletedPaymentLeadsToTheInboxOnceAndARepeatedReportDoesNothing) {
  runAs(2);
  answer("diamond", order("book-1", "charge-1"));
  answer("message", PrivateMessageResponse());
  GoldShopLayer* shop = open(GoldShopLayer::kDiamondTab);
  buyDiamonds(shop, 1);
  EXPECT_EQ(lastRequest<BuyDiamondRequest>("diamond").uid(), 22);
  ConfirmDialog* done = currentConfirm();
  ASSERT_NE(done, nullptr);
  EXPECT_EQ(done->getMessage(), text("purchase_ok"));
  EXPECT_EQ(done->confirmType, ConfirmDialog::kTypeGetDiamond);

  // The platform repeats its success report: the purchase was already told.
  engine::PluginManager::getInstance()->postResult("IAPMMBilling", 102, "again", {});
  host.step();
  // A second purchase message would raise the count to 2.
  EXPECT_EQ(DialogController::shareData()->getDialogCount(), 1u);

  arrive();
  press(inDialog(done, "ok_btn"));
  ASSERT_TRUE(settle());
  EXPECT_EQ(requests("message"), 1);
  arrive();
  // The shop made way for the inbox.
  EXPECT_NE(dynamic_cast<SysMessageLayer*>(MenuController::shareData()->getCurrentLayer()), nullptr);
  // Home and inbox. Had the shop stayed below the inbox, there would be three layers.
  EXPECT_EQ(MenuController::shareData()->getLayerCount(), 2u);
}

// Both outcomes run in one test, and the request counter runs across them: two orders are booked,
// one per outcome, and the inbox is not asked for.
TEST_F(GoldShopTest, FailedOrCancelledPaymentOnlyTakesTheIndicatorAway) {
  runAs(2);
  answer("diamond", order("book-2", "charge-2"));
  for (auto outcome : {engine::SimulatedIAP::Outcome::Failure, engine::SimulatedIAP::Outcome::Cancel}) {
    engine::SimulatedIAP::setOutcome(outcome);
    GoldShopLayer* shop = open(GoldShopLayer::kDiamondTab);
    buyDiamonds(shop, 0);
    // Gives a payment result that is still queued the chance to be delivered before the indicator
    // is checked.
    host.step(2);
    EXPECT_FALSE(MenuScene::shareGameScene()->isWaitNetLayer());
    EXPECT_EQ(currentDialog(), nullptr);
    EXPECT_EQ(MenuController::shareData()->getCurrentLayer(), shop);
    // Takes the shop off again, so that the next outcome starts from the home layer.
    MenuController::shareData()->pop();
    arrive();
  }
  EXPECT_EQ(requests("diamond"), 2);
  EXPECT_EQ(requests("message"), 0);
}

// The success report comes when the shop that started the payment is gone, so the message and the
// way to the inbox must work without it. The Cancel outcome keeps the simulated payment from
// succeeding by itself; the report posted below is the first success.
TEST_F(GoldShopTest, ShopClosedBeforeThePaymentAnswersLeavesTheOtherScreensAlone) {
  runAs(2);
  engine::SimulatedIAP::setOutcome(engine::SimulatedIAP::Outcome::Cancel);
  answer("diamond", order("book-3", "charge-3"));
  answer("message", PrivateMessageResponse());
  GoldShopLayer* shop = open(GoldShopLayer::kDiamondTab);
  buyDiamonds(shop, 0);
  press(shop->getWidgets()->getWidgetByName("ImageView_close"));
  arrive();
  ASSERT_EQ(MenuController::shareData()->getLayerCount(), 1u);
  // Kept for the end of the test, where the bottom layer must still be this very object.
  BaseMenuLayer* home = MenuController::shareData()->getCurrentLayer();

  // The platform reports the payment as completed after all.
  engine::PluginManager::getInstance()->postResult("IAPMMBilling", 102, "late", {});
  host.step();
  ConfirmDialog* done = currentConfirm();
  ASSERT_NE(done, nullptr);
  EXPECT_EQ(done->getMessage(), text("purchase_ok"));
  arrive();
  press(inDialog(done, "ok_btn"));
  ASSERT_TRUE(settle());
  EXPECT_EQ(requests("message"), 1);
  // Nothing else was popped: the inbox opens above the home layer.
  arrive();
  ASSERT_EQ(MenuController::shareData()->getLayerCount(), 2u);
  EXPECT_EQ(MenuController::shareData()->getLayers()[0].get(), home);
  EXPECT_NE(dynamic_cast<SysMessageLayer*>(MenuController::shareData()->getCurrentLayer()), nullptr);
}

// Each case ends before a payment, with a message of its own. The third one has a good order as
// reply, so its message can only come from version 0 having no payment service.
TEST_F(GoldShopTest, OrdersThatCannotBePaidStartNoPayment) {
  struct Case {
    const char* name;
    int version;
    BuyDiamondResponse reply;
    std::string shown;
  };
  BuyDiamondResponse error;
  error.set_error("Shop closed for maintenance");
  BuyDiamondResponse refused;
  // No error text is set here, so the shop has to supply the message itself, unlike in the case
  // before.
  refused.set_result(false);
  const Case cases[] = {
      {"server error", 2, error, "Shop closed for maintenance"},
      {"order not booked", 2, refused, text("pay_order_failed")},
      {"no payment service", 0, order("book-4", "charge-4"), text("pay_unavailable")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Dropped before the version changes, so that no purchase state from the previous case carries
    // over.
    MyPurchase::purgePurchase();
    runAs(c.version);
    answer("diamond", c.reply);
    GoldShopLayer* shop = open(GoldShopLayer::kDiamondTab);
    buyDiamonds(shop, 0);
    host.step(2);
    EXPECT_FALSE(MenuScene::shareGameScene()->isWaitNetLayer());
    ASSERT_NE(currentConfirm(), nullptr);
    EXPECT_EQ(currentConfirm()->getMessage(), c.shown);
    DialogController::shareData()->removeDialog();
    MenuController::shareData()->pop();
    arrive();
  }
}

// Version 6 books through cudiamond and version 8 through ctdiamond. Both answers are registered
// in each round, so the choice of request is left to the shop and shows in the counters.
TEST_F(GoldShopTest, CarrierDistributionsBookThroughTheirOwnRequests) {
  for (int version : {6, 8}) {
    SCOPED_TRACE(version);
    MyPurchase::purgePurchase();
    runAs(version);
    answer("cudiamond", order("cu-book", "cu-charge"));
    BuyCTDiamondResponse ct;
    ct.set_result(true), ct.set_bookid("ct-book"), ct.set_rmb(600);
    answer("ctdiamond", ct);
    answer("message", PrivateMessageResponse());
    GoldShopLayer* shop = open(GoldShopLayer::kDiamondTab);
    buyDiamonds(shop, 1);
    const char* action = version == 6 ? "cudiamond" : "ctdiamond";
    EXPECT_EQ(requests(action), 1);
    // Both carrier requests carry the pack and the device information the
    // carrier's plug-in reported when it loaded.
    auto fields = [](const auto& request) {
      // The two request types are separate classes with equal getters; the generic lambda turns
      // either into the same list of strings for one comparison.
      return std::vector<std::string>{std::to_string(request.vgid()), request.mac(), request.imei(),
                                      request.ip()};
    };
    const std::vector<std::string> sent = version == 6 ? fields(lastRequest<BuyCUDiamondRequest>(action))
                                                       : fields(lastRequest<BuyCTDiamondRequest>(action));
    EXPECT_EQ(sent, (std::vector<std::string>{"22", "02:00:00:00:00:00", "000000000000000", "127.0.0.1"}));
    ASSERT_NE(currentConfirm(), nullptr);  // the simulated carrier payment went through
    EXPECT_EQ(currentConfirm()->getMessage(), text("purchase_ok"));
    DialogController::shareData()->removeDialog();
    MenuController::shareData()->pop();
    arrive();
  }
  // A carrier order must not be booked through the general request as well.
  EXPECT_EQ(requests("diamond"), 0);
}

// The arguments are short markers, so the maps show where each one lands. Version 6 has "C" as
// payCode and "B" as data, while version 8 has "B" as payCode and the 600 as data.
TEST(DiamondPaymentTest, EachDistributionGetsItsMapAndMode) {
  using Map = engine::StringMap;
  struct Case {
    int version;
    Map info;
    int mode;
  };
  // Version 0 gets an empty map but the same mode 4 as version 2, so the mode alone does not tell
  // whether an order can be paid.
  const Case cases[] = {
      {2, Map{{"payCode", "C"}, {"count", "1"}, {"data", "B"}}, 4},
      {6, Map{{"payCode", "C"}, {"count", "1"}, {"data", "B"}}, 5},
      {7,
       Map{{"type", "pay"},
           {"billingIndex", "C"},
           {"isRepeated", "true"},
           {"propsType", "2"},
           {"cpParam", "B"}},
       3},
      {8, Map{{"payCode", "B"}, {"data", "600"}}, 6},
      {0, Map{}, 4},
  };
  for (const Case& c : cases) {
    const DiamondPayment payment = DiamondPayment::forOrder(c.version, "B", "C", 600);
    EXPECT_EQ(payment.info, c.info) << c.version;
    EXPECT_EQ(payment.mode, c.mode) << c.version;
  }
}

}  // namespace
