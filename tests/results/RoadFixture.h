#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "../menu/MenuFixture.h"
#include "DevServer.h"
#include "NodeOnScreen.h"
#include "account/NetData.h"
#include "account/UserData.h"
#include "account/UserMessageData.h"
#include "app/Utils.h"
#include "board/BlockPan.h"
#include "config/TextLoader.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Director.h"
#include "engine/network/HttpClient.h"
#include "engine/ui/TouchGroup.h"
#include "game/DemoBot.h"
#include "game/GameData.h"
#include "game/GameScene.h"
#include "game/UserGameItem.h"
#include "menu/BaseDialogLayer.h"
#include "menu/ConfirmDialog.h"
#include "menu/DialogController.h"
#include "menu/GameRankLayer.h"
#include "menu/GameResultLayer.h"
#include "net/HttpRankRequest.h"
#include "shop/MenuShopLayer.h"
#include "shop/ShopItemLayer.h"

// The menu scene after the title's guest login against the real development
// server, with the game's pictures loaded as the loading scene loads them.
// Screens are driven through real touches on widgets found by name; a game
// is played by the demo bot through real drags.
class RoadTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    // Past the shop's own lessons too (the bullet upgrade is taught at 17).
    LocalSettings::setTutorialIndex(18);
    UserData::shareUserData()->init();
    NetData::shareNetData()->init();
    UserMessageData::destroyInstance();
    UserGameItem::shareUserGameItem()->clearUserGameItem();
    GameData::shareData()->init();
    GameData::shareData()->clearFriendPet();
    loadGameArt();
    server = std::make_unique<DevServer>();
    ASSERT_TRUE(server->running());
    ASSERT_TRUE(server->loginAsNewGuest());
    auto ranking = server->roundTrip(HttpRankRequest::create());
    ASSERT_TRUE(ranking && ranking->getErrorText().empty());
  }
  void TearDown() override {
    DialogController::shareData()->clear();
    MenuTest::TearDown();
    server.reset();
    UserGameItem::shareUserGameItem()->clearUserGameItem();
    UserMessageData::destroyInstance();
    UserData::shareUserData()->init();
    NetData::shareNetData()->init();
  }

  static void loadGameArt() {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("crystrals/crystrals.plist", "crystrals/crystrals.pvr.ccz");
    frames->addSpriteFramesWithFile("crystrals/game_rainbow_sugar_pad.plist",
                                    "crystrals/game_rainbow_sugar_pad.pvr.ccz");
    frames->addSpriteFramesWithFile("enemys/pethead.plist", "enemys/pethead.pvr.ccz");
    Utils::loadArmature("gameeffect/game_remove_effect0.png", "gameeffect/game_remove_effect0.plist",
                        "gameeffect/game_remove_effect.ExportJson");
    Utils::loadArmature("misc/radiate_action0.png", "misc/radiate_action0.plist",
                        "misc/radiate_action.ExportJson");
    BlockPan::loadGameEffect();
  }

  // Steps frames until the condition holds; the server answers on its own
  // threads, so the wait has a generous wall-clock bound.
  bool stepUntil(const std::function<bool()>& done, int seconds = 20) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      host.step();
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
  }
  bool waitForAnswer() {
    return stepUntil([] { return !MenuScene::shareGameScene()->isWaitNetLayer(); });
  }

  // Until every request sent so far was answered (the home layer and the
  // heart bar refresh the account as they show, which would replace values
  // a test sets afterwards).
  bool settle() {
    return stepUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; });
  }
  GameRankLayer* enterHome() {
    MenuController::shareData()->BackToRankLayer();
    host.advance(0.7f);
    settle();
    return dynamic_cast<GameRankLayer*>(MenuController::shareData()->getCurrentLayer());
  }
  // From the ranking's play button into the item shop, fully slid in.
  MenuShopLayer* openShop(GameRankLayer* home) {
    press(home->getWidgets()->getWidgetByName("ui_button_next"));
    host.advance(0.7f);
    settle();
    return dynamic_cast<MenuShopLayer*>(MenuController::shareData()->getCurrentLayer());
  }

  // Presses a widget and lets its press animation run out, so its action happens.
  void press(engine::Node* widget) {
    ASSERT_NE(widget, nullptr);
    host.tap(centreOf(widget));
    host.advance(0.55f);
  }
  // The slot of the shop whose item has this type.
  static ShopItemLayer* slotOf(MenuShopLayer* shop, int type) {
    for (int i = 0; i < MenuShopLayer::kSlotCount; ++i)
      if (ShopItemLayer* slot = shop->getSlot(i))
        if (slot->getItem() && slot->getItem()->type == type && slot->getButton()->isVisible()) return slot;
    return nullptr;
  }
  void pressSlot(MenuShopLayer* shop, int type) {
    ShopItemLayer* slot = slotOf(shop, type);
    ASSERT_NE(slot, nullptr) << "no slot for item " << type;
    press(slot->getButton());
  }

  static ConfirmDialog* currentConfirm() {
    return dynamic_cast<ConfirmDialog*>(DialogController::shareData()->getCurrentDialog());
  }
  static engine::ui::TouchGroup* dialogWidgets(BaseDialogLayer* dialog) {
    if (!dialog) return nullptr;
    for (engine::Node* child : dialog->getContent()->getChildren())
      if (auto* group = dynamic_cast<engine::ui::TouchGroup*>(child)) return group;
    return nullptr;
  }
  // Presses a named button of the current dialog once its show is over.
  void pressInDialog(const std::string& name) {
    host.advance(0.4f);
    engine::ui::TouchGroup* widgets = dialogWidgets(DialogController::shareData()->getCurrentDialog());
    ASSERT_NE(widgets, nullptr);
    press(widgets->getWidgetByName(name));
    host.advance(0.4f);
  }

  bool inGame() const {
    return engine::Director::getInstance()->getRunningScene() ==
               GameScene::shareGameScene()->getOwnerScene() &&
           GameScene::shareGameScene()->getOwnerScene() != nullptr;
  }
  // The bot plays the running game up to its result request; the server's
  // clock moves on by the game's length, as a real game takes it.
  bool playGame() {
    if (!stepUntil([this] { return inGame(); })) return false;
    DemoBot bot(host, 1.0f);
    const long limit = 60 * 240;
    while (bot.getFrames() < limit && !GameScene::shareGameScene()->isResultRequested()) {
      declineOffer();
      bot.tick();
    }
    server->clock().advanceSeconds(GameScene::shareGameScene()->getGameTime() + 20);
    return GameScene::shareGameScene()->isResultRequested();
  }
  // The game's item offers (at the start, and the continue at the end) are
  // declined once shown: the game goes on either way.
  void declineOffer() {
    BaseDialogLayer* dialog = DialogController::shareData()->getCurrentDialog();
    if (!dialog || dialog->getParent() != GameScene::shareGameScene()->getOwnerScene()) return;
    engine::ui::TouchGroup* widgets = dialogWidgets(dialog);
    engine::ui::Widget* close = widgets ? widgets->getWidgetByName("close_btn") : nullptr;
    if (!close || !close->isVisible()) return;
    pressInDialog("close_btn");
  }
  bool waitForResultAnswer() {
    return stepUntil([] { return GameScene::shareGameScene()->isResultAnswered(); }) && waitForAnswer();
  }

  int64_t serverValue(const std::string& column) {
    return server->value("SELECT " + column + " FROM accounts WHERE id = ?", {server->userId()});
  }

  std::unique_ptr<DevServer> server;
};
