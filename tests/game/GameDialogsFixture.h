#pragma once

// A game scene with the item catalogue, the account's money and its bars
// under the test's control, and the game's dialogs answered through taps.
#include <string>
#include <vector>

#include "Protocol.pb.h"
#include "config/GameItemLoader.h"
#include "engine/ui/TouchGroup.h"
#include "game/PauseMenuDialogLayer.h"
#include "menu/ConfirmDialog.h"
#include "tests/game/GameFixture.h"

namespace game_dialogs {

inline engine::Vec2 centreOf(engine::Node* node) {
  const engine::Size size = node->getContentSize();
  return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

inline void sell(int type, int price, int currency) {
  Item item;
  item.set_itemid(type);
  item.set_itemprice(price);
  item.set_itemtype(currency);
  item.set_itemdesc("desc of " + std::to_string(type));
  GameItemLoader::shareGameItemLoader()->loadGameItem(0, item);
}

inline engine::ui::TouchGroup* confirmWidgets(ConfirmDialog* message) {
  for (engine::Node* child : message->getContent()->getChildren())
    if (auto* group = dynamic_cast<engine::ui::TouchGroup*>(child)) return group;
  return nullptr;
}

class GameDialogsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    GameItemLoader::reload();
    UserData* account = UserData::shareUserData();
    saved = {account->Gold, account->Diamond, account->FriendPoint};
    // The menu scene, made by the first dialog, hooks its own bars in: it
    // comes first, so the counters below are the ones the account calls.
    MenuScene::shareGameScene();
    account->setTopBarRefresher([this] { ++topBarRefreshes; });
    account->setEnergyBarRefresher([this](bool) { ++energyBarRefreshes; });
  }
  void TearDown() override {
    UserData* account = UserData::shareUserData();
    account->Gold = saved[0];
    account->Diamond = saved[1];
    account->FriendPoint = saved[2];
    account->setTopBarRefresher(nullptr);
    account->setEnergyBarRefresher(nullptr);
    GameItemLoader::reload();
    GameData::shareData()->init();
    UserGameItem::shareUserGameItem()->clearUserGameItem();
    GameTest::TearDown();
  }

  template <class Dialog>
  Dialog* current() const {
    return dynamic_cast<Dialog*>(DialogController::shareData()->getCurrentDialog());
  }

  // Waits for the dialog to slide in, then presses `name` and lets its press animation end.
  void press(BaseDialogLayer* dialog, engine::ui::TouchGroup* widgets, const std::string& name) {
    ASSERT_GT(stepUntil([dialog] { return dialog->isKeypadEnabled(); }, 60), 0) << name;
    // Held while pressed: the answer may take the dialog away at once.
    engine::RefPtr<engine::ui::Widget> button(widgets->getWidgetByName(name));
    ASSERT_TRUE(button) << name;
    host.tap(centreOf(button.get()));
    // The button acts once its press animation is over.
    ASSERT_GT(stepUntil([&button] { return button->isTouchEnabled(); }, 60), 0) << name;
  }

  // A game at its start offer, a tenth of a second in.
  void startOffer() {
    startGame(false, kSeed, true);
    stepUntil([this] { return current<SpecialItemDialogLayer>() != nullptr; }, 30);
  }

  engine::Vec2 pauseButton() const {
    engine::Node* topBar = game->getTopBar();
    const engine::Size bar = topBar->getContentSize();
    return topBar->convertToWorldSpace(engine::Vec2(bar.width - 10 - 30, (bar.height - 10) * 0.5f));
  }

  PauseMenuDialogLayer* pauseWithTheButton() {
    host.tap(pauseButton());
    return current<PauseMenuDialogLayer>();
  }

  int topBarRefreshes = 0, energyBarRefreshes = 0;
  std::vector<int> saved;
};

}  // namespace game_dialogs

using game_dialogs::GameDialogsTest;
