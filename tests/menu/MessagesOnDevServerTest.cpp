// The inbox, the sign-in calendar and the luck wheel against the real
// development game server: a new guest signs in, and everything after that
// goes through touches on the screens, with the server's database as the
// judge of what reached the account.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "DevServer.h"
#include "MenuFixture.h"
#include "NodeOnScreen.h"
#include "account/NetData.h"
#include "account/UserData.h"
#include "account/UserMessageData.h"
#include "config/TextLoader.h"
#include "engine/base/Director.h"
#include "engine/network/HttpClient.h"
#include "engine/ui/BitmapTextLabel.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/TouchGroup.h"
#include "game/GameData.h"
#include "game/GameScene.h"
#include "game/UserGameItem.h"
#include "menu/BaseListItem.h"
#include "menu/ConfirmDialog.h"
#include "menu/DailySignInLayer.h"
#include "menu/DialogController.h"
#include "menu/GameLuckDrawLayer.h"
#include "menu/GameRankLayer.h"
#include "menu/MessageListAdapter.h"
#include "menu/MessageListItem.h"
#include "menu/SysMessageLayer.h"
#include "net/HttpNewRequireHeartRequest.h"
#include "net/HttpSignInRequest.h"
#include "tests/support/ColourFrames.h"

namespace {

class MessagesOnDevServerTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    UserData::shareUserData()->init();
    UserData::shareUserData()->setTopBarRefresher(nullptr);
    UserData::shareUserData()->setEnergyBarRefresher(nullptr);
    NetData::shareNetData()->init();
    UserMessageData::destroyInstance();
    GameData::shareData()->init();
    MenuController::shareData()->resetLayerMakers();
    server = std::make_unique<DevServer>();
    ASSERT_TRUE(server->running());
    ASSERT_TRUE(server->loginAsNewGuest());
    userId = server->userId();
  }

  void TearDown() override {
    DialogController::shareData()->clear();
    MenuScene::purge();
    server.reset();  // restores the shipped settings and key
    UserMessageData::destroyInstance();
    NetData::shareNetData()->init();
    UserData::shareUserData()->init();
    GameData::shareData()->init();
    UserGameItem::shareUserGameItem()->clearUserGameItem();
    MenuTest::TearDown();
  }

  // The ranking home as the login leaves it, slid in, its refresh answered.
  void enterHome() {
    home = GameRankLayer::create();
    ASSERT_NE(home, nullptr);
    MenuController::shareData()->pushAndClean(home);
    host.advance(0.7f);
    ASSERT_TRUE(waitForAnswer());
  }

  // Frames until `done` holds; the server answers on its own threads, so the
  // wait has a generous wall-clock bound.
  bool stepUntil(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      host.step();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }
  bool waitForAnswer() {
    // One frame first, so a request sent by a press has raised its indicator.
    host.step();
    return stepUntil([] { return !MenuScene::shareGameScene()->isWaitNetLayer(); });
  }
  template <class Layer>
  Layer* waitForScreen() {
    Layer* layer = nullptr;
    stepUntil([&] {
      layer = dynamic_cast<Layer*>(MenuController::shareData()->getCurrentLayer());
      return layer != nullptr;
    });
    if (layer) host.advance(0.7f);  // slid in
    return layer;
  }

  // A finger on the widget, and time for its press animation and its action.
  void press(engine::Node* widget) {
    ASSERT_NE(widget, nullptr);
    host.tap(centreOf(widget));
    host.advance(0.6f);
  }
  static engine::ui::Widget* find(engine::ui::TouchGroup* group, const std::string& name) {
    engine::ui::Widget* widget = group ? group->getWidgetByName(name) : nullptr;
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  engine::ui::Widget* homeButton(const char* name) { return find(home->getWidgets(), name); }
  static std::string textOf(engine::ui::Widget* widget) {
    if (auto* bitmap = dynamic_cast<engine::ui::BitmapTextLabel*>(widget)) return bitmap->getText();
    if (auto* label = dynamic_cast<engine::ui::TextLabel*>(widget)) return label->getText();
    return "?";
  }

  static ConfirmDialog* confirm() {
    return dynamic_cast<ConfirmDialog*>(DialogController::shareData()->getCurrentDialog());
  }
  // Presses a button of the confirmation on top once its show is over.
  void pressInConfirm(const char* name) {
    host.advance(0.4f);
    ConfirmDialog* dialog = confirm();
    ASSERT_NE(dialog, nullptr);
    engine::ui::TouchGroup* widgets = nullptr;
    for (engine::Node* child : dialog->getContent()->getChildren())
      if (auto* group = dynamic_cast<engine::ui::TouchGroup*>(child)) widgets = group;
    press(find(widgets, name));
    host.advance(0.7f);  // the dialog has left
  }

  int64_t account(const char* column) {
    return server->value(std::string("SELECT ") + column + " FROM accounts WHERE id = ?", {userId});
  }

  std::unique_ptr<DevServer> server;
  int64_t userId = 0;
  GameRankLayer* home = nullptr;
};

TEST_F(MessagesOnDevServerTest, AHeartFromASeededFriendArrivesInTheInboxAndAcceptingItAddsTheHeart) {
  // The player asks the friends for hearts; a seeded friend answers with one.
  engine::RefPtr<HttpNewRequireHeartRequest> ask(HttpNewRequireHeartRequest::create());
  ASSERT_TRUE(server->exchange(
      [&](engine::Ref* target, HttpRequestBase::HttpHandler handler) {
        ask->onHttpRequireHeartRequest(target, handler);
      },
      [&](engine::HttpClient* client, engine::HttpResponse* response) {
        ask->onHttpRequireHeartResponse(client, response);
      }));
  ASSERT_TRUE(ask->result);
  // Every heart waiting comes from a seeded friend (a new player is welcomed with one too).
  const SqlRows gifts = server->query(
      "SELECT m.id, m.from_platform_id FROM messages m WHERE m.user_id = ? AND m.kind = 1 AND m.heart = 1"
      " AND m.from_platform_id IN (SELECT platform_id FROM accounts WHERE seeded = 1) ORDER BY m.id",
      {userId});
  ASSERT_EQ(gifts.size(), 2u);
  const int64_t heartsBefore = account("hearts");

  enterHome();
  press(homeButton("ui_button_xinxi"));
  SysMessageLayer* inbox = waitForScreen<SysMessageLayer>();
  ASSERT_NE(inbox, nullptr);
  engine::ui::TouchGroup* w = inbox->getWidgets();
  EXPECT_TRUE(find(w, "ui_friend_msg_count")->isVisible()) << "new friend messages";
  EXPECT_EQ(textOf(find(w, "ui_friend_msg_num")), "2");

  press(find(w, "ui_tab_normal_2"));  // the friend tab
  ASSERT_EQ(inbox->getAdapter()->getCount(), 2);
  auto rowAt = [&](int i) {
    return dynamic_cast<MessageListItem*>(inbox->getAdapter()->getItem(i)->getRowData());
  };
  MessageListItem* row = rowAt(1);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->ui_icon_heart->isVisible());
  EXPECT_TRUE(row->ui_text_riceive->isVisible());
  const Friend* sender = UserData::shareUserData()->getFriendData(gifts[1].text(1));
  ASSERT_NE(sender, nullptr) << "the game knows the seeded friend";
  EXPECT_EQ(textOf(row->ui_friend_name), sender->name);

  // The gift that was asked for, on its own row.
  press(row->ui_message_btn);
  ASSERT_TRUE(waitForAnswer());
  EXPECT_EQ(confirm(), nullptr) << (confirm() ? confirm()->getMessage() : "");
  EXPECT_EQ(account("hearts"), heartsBefore + 1);
  EXPECT_EQ(UserData::shareUserData()->Heart, heartsBefore + 1);
  EXPECT_NE(server->value("SELECT accepted FROM messages WHERE id = ?", {gifts[1].integer(0)}), 0);
  EXPECT_EQ(server->value("SELECT accepted FROM messages WHERE id = ?", {gifts[0].integer(0)}), 0);
  ASSERT_EQ(inbox->getAdapter()->getCount(), 1);

  // The rest of the tab at once.
  press(find(w, "ui_receive_btn"));
  ASSERT_TRUE(waitForAnswer());
  EXPECT_EQ(account("hearts"), heartsBefore + 2);
  EXPECT_EQ(UserData::shareUserData()->Heart, heartsBefore + 2);
  EXPECT_EQ(inbox->getAdapter()->getCount(), 0);

  // Opened again, the inbox no longer holds the gifts: each was taken once.
  press(find(w, "ui_close_btn"));
  host.advance(0.7f);
  press(homeButton("ui_button_xinxi"));
  inbox = waitForScreen<SysMessageLayer>();
  ASSERT_NE(inbox, nullptr);
  EXPECT_FALSE(find(inbox->getWidgets(), "ui_friend_msg_count")->isVisible());
  press(find(inbox->getWidgets(), "ui_tab_normal_2"));
  EXPECT_EQ(inbox->getAdapter()->getCount(), 0);
  EXPECT_EQ(account("hearts"), heartsBefore + 2);
}

TEST_F(MessagesOnDevServerTest, TodaysGiftIsCollectedOnceAServerDayAndAgainTheNextDay) {
  const int64_t goldBefore = account("gold");
  enterHome();
  press(homeButton("ui_button_chengjiu"));
  DailySignInLayer* calendar = waitForScreen<DailySignInLayer>();
  ASSERT_NE(calendar, nullptr);
  ASSERT_EQ(calendar->selectedDay, 0);
  engine::ui::TouchGroup* w = calendar->getWidgets();
  ASSERT_TRUE(find(w, "btn_get")->isVisible());

  press(find(w, "btn_get"));
  ASSERT_TRUE(waitForAnswer());
  ASSERT_NE(confirm(), nullptr);
  EXPECT_EQ(confirm()->getMessage(), TextLoader::shareTextLoader()->getString("signinsuccess"));
  const int64_t dayOneGold = server->value("SELECT gold FROM checkin_awards WHERE day = 1");
  EXPECT_EQ(account("gold"), goldBefore + dayOneGold);
  EXPECT_EQ(UserData::shareUserData()->Gold, goldBefore + dayOneGold);
  EXPECT_TRUE(find(w, "btn_gotten")->isVisible());
  EXPECT_TRUE(calendar->getCell(0)->findByName("checked")->isVisible());
  pressInConfirm("ok_btn");

  // Opened again the same day, nothing is left to collect; and a second
  // collection, sent as a stale screen would, is refused by the server.
  press(find(w, "btn_close"));
  host.advance(0.7f);
  press(homeButton("ui_button_chengjiu"));
  calendar = waitForScreen<DailySignInLayer>();
  ASSERT_NE(calendar, nullptr);
  w = calendar->getWidgets();
  EXPECT_EQ(calendar->selectedDay, 1) << "the day after the one collected";
  EXPECT_TRUE(find(w, "btn_get_disabled")->isVisible());
  EXPECT_FALSE(find(w, "btn_get")->isVisible());
  calendar->sendSignInRequest(1);
  ASSERT_TRUE(stepUntil([] { return confirm() != nullptr; })) << "the refusal is shown";
  EXPECT_NE(confirm()->getMessage(), TextLoader::shareTextLoader()->getString("signinsuccess"));
  EXPECT_EQ(account("gold"), goldBefore + dayOneGold);
  EXPECT_FALSE(NetData::shareNetData()->signInDays[1]->signedIn);
  pressInConfirm("ok_btn");

  // The next server day, the second gift can be collected.
  server->clock().advanceSeconds(24 * 3600);
  press(find(w, "btn_close"));
  host.advance(0.7f);
  press(homeButton("ui_button_chengjiu"));
  calendar = waitForScreen<DailySignInLayer>();
  ASSERT_NE(calendar, nullptr);
  EXPECT_EQ(calendar->selectedDay, 1);
  press(find(calendar->getWidgets(), "btn_get"));
  ASSERT_TRUE(waitForAnswer());
  EXPECT_EQ(confirm()->getMessage(), TextLoader::shareTextLoader()->getString("signinsuccess"));
  EXPECT_EQ(account("checkin_days"), 2);
}

TEST_F(MessagesOnDevServerTest, TheSpecialGameEndsInTheWheelAndItsGoldReachesTheAccountOnce) {
  testing_support::addColourFrames();
  // The server has opened the special game; the next login tells the game.
  server->execute("UPDATE accounts SET special_open = 1 WHERE id = ?", {userId});
  ASSERT_TRUE(server->login());
  ASSERT_TRUE(UserData::shareUserData()->OpenSpecial);
  const int64_t goldBefore = account("gold");
  const int64_t diamondsBefore = account("diamond");

  enterHome();
  ASSERT_TRUE(stepUntil([] { return confirm() != nullptr; })) << "the home offers the special game";
  pressInConfirm("ok_btn");
  ASSERT_TRUE(
      stepUntil([] { return engine::Director::getInstance()->getRunningScene() != MenuScene::scene(); }));
  ASSERT_TRUE(GameData::shareData()->isSpecialFlag());
  const int64_t gameId = GameData::shareData()->getNewGameId();
  EXPECT_EQ(server->value("SELECT special FROM games WHERE id = ?", {gameId}), 1);
  GameScene* game = GameScene::shareGameScene();
  host.advance(2.0f);

  // The countdown ran out with 320 gold gathered; the result goes to the server.
  constexpr int kGameGold = 320;
  GameData::shareData()->setGold(kGameGold);
  server->clock().advanceSeconds(40);
  game->GameResultRequest(1);
  GameLuckDrawLayer* wheel = nullptr;
  ASSERT_TRUE(stepUntil([&] {
    wheel = dynamic_cast<GameLuckDrawLayer*>(MenuController::shareData()->getCurrentLayer());
    return wheel != nullptr;
  })) << "the special game ends in the wheel";
  host.advance(0.7f);
  EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), MenuScene::scene());
  EXPECT_EQ(wheel->goldBase, kGameGold);
  EXPECT_EQ(account("gold"), goldBefore + kGameGold) << "the result paid the game's gold";

  engine::ui::TouchGroup* w = wheel->getWidgets();
  press(find(w, "select"));
  ASSERT_TRUE(stepUntil([&] { return wheel->getState() == GameLuckDrawLayer::State::ShowingResult; }));
  const int multiple = wheel->multiple;
  EXPECT_GE(multiple, 2);
  EXPECT_EQ(wheel->goldBase, kGameGold * multiple);
  EXPECT_EQ(textOf(find(w, "total_1")), std::to_string(kGameGold * multiple));
  EXPECT_EQ(account("gold"), goldBefore + kGameGold * multiple) << "multiplied, not paid twice";
  EXPECT_EQ(UserData::shareUserData()->Gold, goldBefore + kGameGold * multiple);
  EXPECT_EQ(account("diamond"), diamondsBefore) << "the first spin is free";

  // The second wheel offers a paid spin, and then the last one.
  int64_t gold = kGameGold * multiple;
  int64_t diamonds = diamondsBefore;
  for (int spin = 2; spin <= 3; ++spin) {
    host.advance(4.1f);
    EXPECT_EQ(wheel->wheelMax, GameLuckDrawLayer::kSecondWheelMax);
    ASSERT_TRUE(find(w, "select")->isTouchEnabled()) << spin;
    ASSERT_TRUE(find(w, "diam")->isVisible()) << spin;
    const int price = wheel->nextCost;
    EXPECT_EQ(textOf(find(w, "diam_num")), std::to_string(price));
    press(find(w, "select"));
    ASSERT_TRUE(stepUntil([&] { return wheel->getState() == GameLuckDrawLayer::State::ShowingResult; }));
    gold *= wheel->multiple;
    diamonds -= price;
    EXPECT_EQ(wheel->goldBase, gold) << spin;
    EXPECT_EQ(account("gold"), goldBefore + gold) << spin;
    EXPECT_EQ(account("diamond"), diamonds) << spin;
    EXPECT_EQ(UserData::shareUserData()->Diamond, diamonds) << spin;
  }
  host.advance(4.1f);
  EXPECT_FALSE(find(w, "select")->isTouchEnabled()) << "the server allows no more spins";
  EXPECT_TRUE(find(w, "unselect")->isVisible());
  EXPECT_FALSE(find(w, "diam")->isVisible()) << "no price left to show";

  press(find(w, "close"));
  host.advance(0.7f);
  ASSERT_EQ(MenuController::shareData()->getLayerCount(), 1u);
  EXPECT_NE(dynamic_cast<GameRankLayer*>(MenuController::shareData()->getCurrentLayer()), nullptr);
  EXPECT_EQ(account("gold"), goldBefore + gold);
  EXPECT_EQ(server->value("SELECT COUNT(*) FROM ledger WHERE user_id = ? AND reason = 'result'", {userId}),
            1);
}

}  // namespace
