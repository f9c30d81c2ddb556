// The currency shop and the pet screens against the development game server:
// every press goes through the game's own requests to the real server, and
// the server's database tells what really changed.
#include <httplib.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>

#include "DevServer.h"
#include "PaymentOrders.h"
#include "ServerLog.h"
#include "ShopFixture.h"
#include "config/PlayerInfo.h"
#include "config/TextLoader.h"
#include "engine/plugin/PluginManager.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "game/GameData.h"
#include "menu/BaseListItem.h"
#include "menu/GameRankLayer.h"
#include "menu/SysMessageLayer.h"
#include "net/HttpGetDiamondListRequest.h"
#include "net/HttpGetGoldListRequest.h"
#include "net/HttpNewGameRequest.h"
#include "net/HttpRefreshRequest.h"
#include "shop/GoldShopLayer.h"
#include "shop/LotteryMorePetDialogLayer.h"
#include "shop/LotteryPetDialogLayer.h"
#include "shop/PetInfoDialogLayer.h"
#include "shop/PetShopLayer.h"

namespace {

std::string label(engine::ui::Widget* widget) {
  auto* text = dynamic_cast<engine::ui::TextLabel*>(widget);
  return text ? text->getText() : "<no label>";
}

// The secret DevServer shares with the payment provider.
constexpr const char* kPaymentSecret = "dev-server-payment-secret";

class ShopDevServerTest : public ShopScreenTest {
 protected:
  void SetUp() override {
    ShopScreenTest::SetUp();
    ServerLog::setQuiet(true);
    engine::HttpClient::destroyInstance();
    UserData::shareUserData()->init();
    NetData::shareNetData()->init();
    PlayerLoader::reload();
    PetParam::shareGameParam()->userPets.clear();
    engine::SimulatedIAP::setOutcome(engine::SimulatedIAP::Outcome::Success);
    server = std::make_unique<DevServer>();
    ASSERT_TRUE(server->running());
    // The simulated payment service confirms successful payments to this server.
    setenv("GAME_PAY_NOTIFY_URL", (server->baseUrl() + "payNotify").c_str(), 1);
    setenv("GAME_PAY_NOTIFY_SECRET", kPaymentSecret, 1);
    ASSERT_TRUE(server->loginAsNewGuest());
    me = server->userId();
    // The pack lists, as the title loads them after the login.
    server->roundTrip(HttpGetGoldListRequest::create());
    server->roundTrip(HttpGetDiamondListRequest::create());
    ASSERT_FALSE(NetData::shareNetData()->getGoldList().empty());
    ASSERT_FALSE(NetData::shareNetData()->getDiamondList().empty());
    enterWithRankLayer();
  }
  void TearDown() override {
    host.advance(1.0f);
    MyPurchase::purgePurchase();
    ChannelName::shareChannelName()->overrideChannel(0);
    unsetenv("GAME_PAY_NOTIFY_URL");
    unsetenv("GAME_PAY_NOTIFY_SECRET");
    server.reset();
    ServerLog::setQuiet(false);
    ShopScreenTest::TearDown();
  }

  int64_t column(const std::string& name) {
    return server->value("SELECT " + name + " FROM accounts WHERE id = ?", {me});
  }
  // Gives the account these balances on the server; the game learns them
  // from the account refresh.
  void setBalances(int64_t gold, int64_t diamond) {
    server->execute("UPDATE accounts SET gold = ?, diamond = ? WHERE id = ?", {gold, diamond, me});
    server->roundTrip(HttpRefreshRequest::create());
    ASSERT_EQ(UserData::shareUserData()->Gold, gold);
    ASSERT_EQ(UserData::shareUserData()->Diamond, diamond);
  }
  std::map<int, int64_t> petsOnServer() {
    std::map<int, int64_t> pets;
    for (const SqlRow& row :
         server->query("SELECT pet_id, count FROM account_pets WHERE user_id = ? AND count > 0", {me}))
      pets[static_cast<int>(row.integer(0))] = row.integer(1);
    return pets;
  }
  static std::map<int, int64_t> petsInGame() {
    std::map<int, int64_t> pets;
    for (const auto& pet : PetParam::shareGameParam()->userPets)
      if (pet->count > 0) pets[pet->petId] = pet->count;
    return pets;
  }
  // The payment provider's signed notice that an order was paid.
  int notifyPaid(const std::string& bookId, const std::string& receipt) {
    httplib::Client provider("127.0.0.1", server->port());
    httplib::Params form{{"book_id", bookId},
                         {"receipt", receipt},
                         {"sign", PaymentOrders::sign(kPaymentSecret, bookId, receipt)}};
    auto answer = provider.Post("/VorraServer/payNotify", form);
    return answer ? answer->status : -1;
  }
  // The account's orders, oldest first.
  std::vector<std::string> orders() {
    std::vector<std::string> ids;
    for (const SqlRow& row :
         server->query("SELECT book_id FROM orders WHERE user_id = ? ORDER BY rowid", {me}))
      ids.push_back(row.text(0));
    return ids;
  }
  std::string orderState(const std::string& bookId) {
    SqlRows rows = server->query("SELECT state FROM orders WHERE book_id = ?", {bookId});
    return rows.empty() ? std::string() : rows[0].text(0);
  }

  GoldShopLayer* openShop(int tab) {
    MenuController::shareData()->push(MenuController::shareData()->createCurrencyShop(tab));
    arrive();
    auto* shop = dynamic_cast<GoldShopLayer*>(MenuController::shareData()->getCurrentLayer());
    EXPECT_NE(shop, nullptr);
    return shop;
  }
  static engine::ui::Widget* buyButton(GoldShopLayer* shop, int row) {
    BaseListItem* item = shop->getAdapter()->getItem(row);
    return item ? item->findByName("button_buy") : nullptr;
  }

  // The home layer's pet button: the pet page comes from the server, then
  // the pet screen opens.
  PetShopLayer* openPets() {
    LocalSettings::setTutorialIndex(17);
    auto* home = GameRankLayer::create();
    MenuController::shareData()->pushAndClean(home);
    arrive();
    EXPECT_TRUE(settle());
    press(home->getWidgets()->getWidgetByName("ui_button_shangdian"));
    EXPECT_TRUE(stepUntil([] {
      return dynamic_cast<PetShopLayer*>(MenuController::shareData()->getCurrentLayer()) != nullptr;
    }));
    arrive();
    return dynamic_cast<PetShopLayer*>(MenuController::shareData()->getCurrentLayer());
  }
  static engine::ui::Widget* petCard(PetShopLayer* shop, int petId) {
    auto* list = dynamic_cast<engine::ui::ScrollView*>(shop->widget("ui_pet_list"));
    for (engine::Node* child : list->getChildren())
      if (child->getTag() == petId) return dynamic_cast<engine::ui::Widget*>(child);
    return nullptr;
  }
  // Drags the pet list as a finger does until the card is inside the view.
  void scrollTo(PetShopLayer* shop, engine::ui::Widget* card) {
    ASSERT_NE(card, nullptr);
    auto* list = dynamic_cast<engine::ui::ScrollView*>(shop->widget("ui_pet_list"));
    const engine::Vec2 bottom = list->convertToWorldSpace(engine::Vec2(0, 0));
    const float height = list->getContentSize().height;
    const float margin = card->getContentSize().height / 2;
    for (int tries = 0; tries < 5; ++tries) {
      const float y = centreOf(card).y;
      if (y >= bottom.y + margin && y <= bottom.y + height - margin) return;
      const engine::Vec2 from(bottom.x + list->getContentSize().width / 2, bottom.y + height / 2);
      const float by = bottom.y + height / 2 - y;  // the card to the middle of the view
      std::vector<engine::Vec2> path;
      for (int k = 1; k <= 10; ++k) path.emplace_back(from.x, from.y + by * k / 10);
      host.drag(from, path);
      host.advance(1.0f);
    }
    ADD_FAILURE() << "the card never came into view";
  }
  // Presses a draw button and waits for the server's draw and the card's drop.
  template <class Dialog>
  Dialog* draw(PetShopLayer* shop, const char* button) {
    press(shop->widget(button));
    auto* dialog = dynamic_cast<Dialog*>(currentDialog());
    EXPECT_NE(dialog, nullptr);
    host.advance(2.1f);
    EXPECT_TRUE(settle());
    host.advance(0.6f);
    return dialog;
  }

  std::unique_ptr<DevServer> server;
  int64_t me = 0;
};

TEST_F(ShopDevServerTest, GoldForDiamondsMovesBothBalancesInOneAnswer) {
  const GoldListData& pack = *NetData::shareNetData()->getGoldList().at(2);  // 12000 gold for 100 diamonds
  setBalances(7, pack.Price);
  GoldShopLayer* shop = openShop(GoldShopLayer::kGoldTab);
  press(buyButton(shop, 2));
  ASSERT_TRUE(settle());
  EXPECT_EQ(currentDialog(), nullptr);
  EXPECT_EQ(column("gold"), 7 + pack.Count);
  EXPECT_EQ(column("diamond"), 0);
  EXPECT_EQ(UserData::shareUserData()->Gold, 7 + pack.Count);
  EXPECT_EQ(UserData::shareUserData()->Diamond, 0);
  // Spending and receiving are one entry each of the same purchase.
  EXPECT_EQ(
      server->value("SELECT COUNT(DISTINCT at) FROM ledger WHERE user_id = ? AND reason = 'gold'", {me}), 1);

  // Now too few: nothing goes to the server and the diamond tab is offered.
  press(buyButton(shop, 2));
  ASSERT_NE(currentConfirm(), nullptr);
  EXPECT_EQ(currentConfirm()->getMessage(), TextLoader::shareTextLoader()->getString("buy_more_diamond"));
  EXPECT_EQ(column("gold"), 7 + pack.Count);
}

TEST_F(ShopDevServerTest, PaidDiamondsAreCreditedOnceAndACancelledPaymentCreditsNothing) {
  runAs(2);
  setBalances(0, 5);
  const GoldListData& pack = *NetData::shareNetData()->getDiamondList().at(1);

  // Cancelled: the order stays booked and unpaid; the shop is as it was.
  engine::SimulatedIAP::setOutcome(engine::SimulatedIAP::Outcome::Cancel);
  GoldShopLayer* shop = openShop(GoldShopLayer::kDiamondTab);
  press(buyButton(shop, 1));
  ASSERT_TRUE(settle());
  host.step(2);
  EXPECT_FALSE(MenuScene::shareGameScene()->isWaitNetLayer());
  EXPECT_EQ(currentDialog(), nullptr);
  ASSERT_EQ(orders().size(), 1u);
  const std::string cancelled = orders()[0];
  EXPECT_EQ(orderState(cancelled), "booked");
  EXPECT_EQ(column("diamond"), 5);

  // Paid: the plug-in reports success and confirms the payment to the server.
  engine::SimulatedIAP::setOutcome(engine::SimulatedIAP::Outcome::Success);
  press(buyButton(shop, 1));
  ASSERT_TRUE(settle());
  ASSERT_EQ(orders().size(), 2u);
  const std::string paid = orders()[1];
  EXPECT_EQ(server->value("SELECT pack_id FROM orders WHERE book_id = ?", {paid}), pack.UId);
  ASSERT_TRUE(stepUntil([&] { return orderState(paid) == "paid"; }));
  ConfirmDialog* done = currentConfirm();
  ASSERT_NE(done, nullptr);
  EXPECT_EQ(done->getMessage(), TextLoader::shareTextLoader()->getString("purchase_ok"));
  EXPECT_EQ(column("diamond"), 5 + pack.Count);
  EXPECT_EQ(orderState(cancelled), "booked");

  // The provider repeats its notice, or sends another receipt for the order:
  // nothing more is credited.
  const std::string receipt =
      server->query("SELECT receipt FROM receipts WHERE book_id = ?", {paid}).at(0).text(0);
  EXPECT_EQ(notifyPaid(paid, receipt), 200);
  EXPECT_EQ(notifyPaid(paid, receipt + "-again"), 403);
  // The plug-in repeats its success report: no second dialog, no new order.
  engine::PluginManager::getInstance()->postResult("IAPMMBilling", 102, "again", {});
  host.step();
  EXPECT_EQ(DialogController::shareData()->getDialogCount(), 1u);
  EXPECT_EQ(orders().size(), 2u);
  EXPECT_EQ(column("diamond"), 5 + pack.Count);

  // OK: the message list comes from the server and the inbox replaces the shop.
  arrive();
  press(inDialog(done, "ok_btn"));
  ASSERT_TRUE(settle());
  arrive();
  EXPECT_EQ(MenuController::shareData()->getLayerCount(), 2u);
  EXPECT_NE(dynamic_cast<SysMessageLayer*>(MenuController::shareData()->getCurrentLayer()), nullptr);
  server->roundTrip(HttpRefreshRequest::create());
  EXPECT_EQ(UserData::shareUserData()->Diamond, 5 + pack.Count);
  EXPECT_EQ(server->value("SELECT SUM(delta) FROM ledger WHERE user_id = ? AND reason = 'payment'", {me}),
            pack.Count);
}

TEST_F(ShopDevServerTest, DrawsAddThePetsTheServerDrewAndEquippingPutsOneInTheNextGame) {
  setBalances(5000, 100);
  PetShopLayer* shop = openPets();
  ASSERT_NE(shop, nullptr);
  const int64_t oncePrice = PetParam::shareGameParam()->lotteryOncePrice;
  const int64_t tenPrice = PetParam::shareGameParam()->lotteryTenPrice;
  ASSERT_GT(oncePrice, 0);

  // One draw.
  auto* once = draw<LotteryPetDialogLayer>(shop, "ui_lottery_btn");
  ASSERT_NE(once, nullptr);
  const int first = once->getDrawnPetId();
  EXPECT_EQ(petsOnServer(), (std::map<int, int64_t>{{first, 1}}));
  EXPECT_EQ(petsInGame(), petsOnServer());
  EXPECT_EQ(column("gold"), 5000 - oncePrice);
  EXPECT_EQ(UserData::shareUserData()->Gold, 5000 - oncePrice);
  press(once->widget("ui_ok_btn"));
  arrive();
  ASSERT_NE(petCard(shop, first), nullptr);
  EXPECT_EQ(label(petCard(shop, first)->findByName("ui_yellow_number")), "1");

  // Ten draws, every card looked at.
  auto* ten = draw<LotteryMorePetDialogLayer>(shop, "ui_lottery_ten_btn");
  ASSERT_NE(ten, nullptr);
  ASSERT_EQ(ten->getDrawnIds().size(), 10u);
  for (int k = 1; k <= 10; ++k) {
    press(ten->widget("ui_ok_btn"));
    if (k < 10) {
      press(ten->widget("ui_continue_btn"));
      host.advance(0.6f);
    }
  }
  ASSERT_TRUE(ten->isDrawFinished());
  std::map<int, int64_t> expected{{first, 1}};
  for (int id : ten->getDrawnIds()) ++expected[id];
  EXPECT_EQ(petsOnServer(), expected);
  EXPECT_EQ(petsInGame(), expected);
  EXPECT_EQ(column("diamond"), 100 - tenPrice);
  press(ten->widget("ui_ok_btn"));
  arrive();
  for (const auto& [id, count] : expected) {
    ASSERT_NE(petCard(shop, id), nullptr) << id;
    EXPECT_EQ(label(petCard(shop, id)->findByName("ui_yellow_number")), std::to_string(count));
  }

  // Equipping the first pet into the only slot.
  scrollTo(shop, petCard(shop, first));
  press(petCard(shop, first));
  arrive();
  auto* info = dynamic_cast<PetInfoDialogLayer*>(currentDialog());
  ASSERT_NE(info, nullptr);
  press(info->getWidgets()->getWidgetByName("ui_use_pet"));
  ASSERT_TRUE(settle());
  arrive();
  EXPECT_EQ(column("equip1"), first);
  EXPECT_EQ(UserData::shareUserData()->equippedPets, std::vector<int>{first});
  EXPECT_TRUE(shop->widget("ui_first_pet_at")->isVisible());

  // The next game's heroes come from the server's new-game answer.
  auto game = server->roundTrip(HttpNewGameRequest::create());
  ASSERT_TRUE(game->getErrorText().empty()) << game->getErrorText();
  ASSERT_EQ(GameData::shareData()->getMyPets().size(), 1u);
  EXPECT_EQ(GameData::shareData()->getMyPets()[0]->id, first);
}

}  // namespace
