// The item shop against the development server: choosing and unchoosing,
// the pack, what too little money leads to, leaving, and the bullet upgrade.
#include "RoadFixture.h"
#include "config/BulletLoader.h"
#include "config/GameItem.h"
#include "config/XmlArray.h"
#include "engine/ui/TextLabel.h"
#include "shop/BulletUpdateDialog.h"
#include "shop/GoldShopLayer.h"
#include "shop/PetShopLayer.h"

namespace {

// The shop is opened on the first call of shop() and then kept, so a test can first change the
// account and log in again and still get a shop built from the new state. Setting shop_ to null
// makes the next call go home and open another one.
class ItemShopTest : public RoadTest {
 protected:
  MenuShopLayer* shop() {
    if (!shop_) shop_ = openShop(enterHome());
    return shop_;
  }
  // Read from the UserGameItem singleton and not from the slots, so a choice is checked apart from
  // how the slot draws it.
  std::vector<int> chosen() const { return UserGameItem::shareUserGameItem()->getItemsBetween(1, 13); }

  MenuShopLayer* shop_ = nullptr;
};

TEST_F(ItemShopTest, OnlyTheFirstEightShopItemsAreOffered) {
  ASSERT_NE(shop(), nullptr);
  for (int i = 0; i < MenuShopLayer::kSlotCount; ++i) {
    ShopItemLayer* slot = shop()->getSlot(i);
    ASSERT_NE(slot, nullptr) << i;
    // The bound is an index and is itself offered. Slots behind it still exist, but with a hidden
    // button, which is why slotOf() passes over them.
    const bool offered = i <= MenuShopLayer::kLastOfferedSlot;
    EXPECT_EQ(slot->getButton()->isVisible(), offered) << i;
    EXPECT_EQ(slot->getWidgets()->getWidgetByName("ui_shop_item_disable")->isVisible(), !offered) << i;
  }
}

TEST_F(ItemShopTest, TooLittleMoneyTellsSoAndChoosesNothing) {
  struct Case {
    int type;
    // A pointer to member lets one loop body set and read whichever currency the item is sold for.
    int UserData::*money;
    const char* textKey;
    bool leadsToCurrencyShop;
  };
  const Case cases[] = {
      {3, &UserData::Gold, "buy_more_gold", true},
      {7, &UserData::Diamond, "buy_more_diamond", true},
      {6, &UserData::FriendPoint, "more_friend_value", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.textKey);
    // The login brings the server's money back after the previous case set it to 1, and the
    // cleared pointer makes shop() open a new shop for it.
    shop_ = nullptr;
    UserData* user = UserData::shareUserData();
    ASSERT_TRUE(server->login());
    ASSERT_NE(shop(), nullptr);
    // Set only once the shop is open: going there refreshes the account, and the reply would
    // replace the value. Just the client's copy changes, the server's account keeps its money.
    user->*c.money = 1;
    pressSlot(shop(), c.type);
    ConfirmDialog* shortage = currentConfirm();
    ASSERT_NE(shortage, nullptr);
    EXPECT_EQ(shortage->getMessage(), TextLoader::shareTextLoader()->getString(c.textKey));
    EXPECT_EQ(user->*c.money, 1);
    EXPECT_TRUE(chosen().empty());
    EXPECT_FALSE(slotOf(shop(), c.type)->selected);
    pressInDialog("ok_btn");
    // Time for a currency shop to slide in, if the button leads to one.
    host.advance(0.7f);
    const bool inCurrencyShop = dynamic_cast<GoldShopLayer*>(MenuController::shareData()->getCurrentLayer());
    EXPECT_EQ(inCurrencyShop, c.leadsToCurrencyShop);
    // A dialog left open here would be the current one for the next case too, and be taken for its
    // shortage message.
    DialogController::shareData()->clear();
  }
}

TEST_F(ItemShopTest, ThePackReplacesChosenSinglesAndASingleReplacesThePack) {
  // Written to the database first and taken over by the login, so client and server agree on the
  // 5000.
  server->execute("UPDATE accounts SET gold = 5000 WHERE id = ?", {server->userId()});
  ASSERT_TRUE(server->login());
  UserData* user = UserData::shareUserData();
  ASSERT_NE(shop(), nullptr);
  ASSERT_EQ(user->Gold, 5000);
  pressSlot(shop(), 1);
  pressSlot(shop(), 2);
  EXPECT_EQ(user->Gold, 5000 - 500 - 800);
  // Item 5 is the pack. From 3700 the singles give back 1300, which makes 5000, and the pack takes
  // 2500. Without the refund only 1200 would be left.
  pressSlot(shop(), 5);
  EXPECT_EQ(user->Gold, 5000 - 2500) << "singles refunded, the pack charged once";
  // The pack is kept as its contents, so the singles 1 and 2 are in the list although their slots
  // are no longer selected.
  EXPECT_EQ(chosen(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_FALSE(slotOf(shop(), 1)->selected);
  EXPECT_TRUE(slotOf(shop(), 5)->selected);
  // The other way round: 2500 comes back, 600 goes, and 4400 remains. Item 3 stays chosen as a
  // single, the pack's other items go.
  pressSlot(shop(), 3);
  EXPECT_EQ(user->Gold, 5000 - 600) << "the pack refunded";
  EXPECT_EQ(chosen(), (std::vector<int>{3}));
  EXPECT_FALSE(slotOf(shop(), 5)->selected);
  // Unchoosing the pack leaves none of its items chosen.
  pressSlot(shop(), 3);
  // The press before this one gave back the 600 for item 3, so the pack is chosen and unchosen
  // from the full 5000.
  pressSlot(shop(), 5);
  pressSlot(shop(), 5);
  EXPECT_TRUE(chosen().empty());
  EXPECT_EQ(user->Gold, 5000);
}

TEST_F(ItemShopTest, AnOwnedItemIsFreeAndTheServerUsesItUp) {
  // Two pieces, so that one is left after the game starts and the row can still be read.
  server->execute("INSERT INTO account_items (user_id, item_id, count) VALUES (?, 3, 2)", {server->userId()});
  ASSERT_TRUE(server->login());
  UserData* user = UserData::shareUserData();
  const int gold = user->Gold;
  ShopItemLayer* slot = slotOf(shop(), 3);
  ASSERT_NE(slot, nullptr);
  EXPECT_TRUE(slot->getWidgets()->getWidgetByName("ui_shop_item_free")->isVisible());
  EXPECT_FALSE(slot->getWidgets()->getWidgetByName("ui_shop_item_price")->isVisible());
  // Chosen and unchosen again: a free item must not pay back a price that was never charged. The
  // third press leaves it chosen for the start button.
  pressSlot(shop(), 3);
  pressSlot(shop(), 3);
  EXPECT_EQ(user->Gold, gold);
  pressSlot(shop(), 3);
  EXPECT_EQ(user->Gold, gold);
  press(shop()->widget("ui_shop_start_btn"));
  ASSERT_TRUE(waitForAnswer());
  // Choosing alone used nothing up; the start request takes one of the two pieces. The client's
  // own count must come to the same 1.
  EXPECT_EQ(
      server->value("SELECT count FROM account_items WHERE user_id = ? AND item_id = 3", {server->userId()}),
      1);
  EXPECT_EQ(serverValue("gold"), gold);
  EXPECT_EQ(user->getUserItemByCount(3), 1);
  ASSERT_TRUE(stepUntil([this] { return inGame(); }));
}

TEST_F(ItemShopTest, LeavingGivesBackWhatWasCharged) {
  UserData* user = UserData::shareUserData();
  // Remembered before the first shop() call, so before anything can be charged.
  const int gold = user->Gold, diamonds = user->Diamond;
  pressSlot(shop(), 2);
  // Item 8 costs diamonds, so leaving has to give back two currencies, each in its own kind.
  pressSlot(shop(), 8);
  EXPECT_EQ(user->Gold, gold - 800);
  EXPECT_EQ(user->Diamond, diamonds - 5);
  host.pressBack();
  host.advance(0.7f);
  EXPECT_EQ(user->Gold, gold);
  EXPECT_EQ(user->Diamond, diamonds);
  EXPECT_TRUE(chosen().empty());
  EXPECT_NE(dynamic_cast<GameRankLayer*>(MenuController::shareData()->getCurrentLayer()), nullptr);

  // shop_ still points to the shop that was left, so it is replaced here. The ranking is already
  // showing and needs no second enterHome(). This round leaves by the close button instead of the
  // back key.
  shop_ = openShop(dynamic_cast<GameRankLayer*>(MenuController::shareData()->getCurrentLayer()));
  pressSlot(shop(), 1);
  press(shop()->widget("ui_close_btn"));
  host.advance(0.7f);
  EXPECT_EQ(user->Gold, gold);
  EXPECT_TRUE(chosen().empty());
}

TEST_F(ItemShopTest, TheBulletUpgradeIsPaidOnTheServerAndRedrawsThePanel) {
  UserData* user = UserData::shareUserData();
  // Copied now because the upgrade changes all three: afterwards BulletUpgradeMoney is the price
  // of the next level.
  const int level = user->BulletLevel, gold = user->Gold, price = user->BulletUpgradeMoney;
  // With a price of 0 the gold checks below would hold even if nothing were paid.
  ASSERT_GT(price, 0);
  press(shop()->widget("ui_bullet_upgrade_btn"));
  auto* upgrade = dynamic_cast<BulletUpdateDialog*>(DialogController::shareData()->getCurrentDialog());
  ASSERT_NE(upgrade, nullptr);
  pressInDialog("ok_btn");
  ASSERT_TRUE(waitForAnswer());
  host.step();
  ConfirmDialog* done = currentConfirm();
  ASSERT_NE(done, nullptr);
  EXPECT_EQ(done->getMessage(), TextLoader::shareTextLoader()->getString("update_success"));
  EXPECT_EQ(user->BulletLevel, level + 1);
  EXPECT_EQ(serverValue("bullet_level"), level + 1);
  EXPECT_EQ(serverValue("gold"), gold - price);
  EXPECT_EQ(user->Gold, gold - price);
  auto* shownPrice = dynamic_cast<engine::ui::TextLabel*>(shop()->widget("ui_next_bullet_price"));
  ASSERT_NE(shownPrice, nullptr);
  EXPECT_EQ(shownPrice->getText(), std::to_string(user->BulletUpgradeMoney));
}

TEST_F(ItemShopTest, TheUpgradeRefusesWhatCannotBePaidAndTheTopLevel) {
  UserData* user = UserData::shareUserData();
  ASSERT_NE(shop(), nullptr);
  // One short of the price, the closest amount that must still be refused.
  user->Gold = user->BulletUpgradeMoney - 1;
  press(shop()->widget("ui_bullet_upgrade_btn"));
  pressInDialog("ok_btn");
  ConfirmDialog* shortage = currentConfirm();
  ASSERT_NE(shortage, nullptr);
  EXPECT_EQ(shortage->getMessage(), TextLoader::shareTextLoader()->getString("buy_more_gold"));
  EXPECT_FALSE(MenuScene::shareGameScene()->isWaitNetLayer()) << "nothing is asked of the server";
  pressInDialog("close_btn");

  // The top level: the shop says so at once and shows the last bullet.
  user->BulletLevel = static_cast<int>(BulletLoader::shareBullteLoader()->getBulletList()->size()) - 1;
  // The level was set behind the shop's back, so the panel has to be redrawn by hand. Levels count
  // from 0 here: with 20 bullets in the list the last one is 19.
  shop()->handleBullet();
  EXPECT_TRUE(shop()->widget("max_label")->isVisible());
  EXPECT_TRUE(shop()->widget("ui_last_bullet_icon")->isVisible());
  EXPECT_FALSE(shop()->widget("ui_next_bullet_icon")->isVisible());
  // At the top level the button leads straight to the message, with no upgrade dialog in between.
  press(shop()->widget("ui_bullet_upgrade_btn"));
  ConfirmDialog* top = currentConfirm();
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->getMessage(), TextLoader::shareTextLoader()->getString("update_max"));
}

TEST_F(ItemShopTest, DuringTheBulletLessonOnlyTheUpgradeButtonReacts) {
  // Overrides the fixture's index, which lies past the lessons, and must come before the first
  // shop() call so that the shop opens inside the lesson.
  LocalSettings::setTutorialIndex(MenuShopLayer::kTutorialBulletStep);
  ASSERT_NE(shop(), nullptr);
  EXPECT_TRUE(shop()->widget("mask")->isVisible());
  pressSlot(shop(), 3);
  EXPECT_TRUE(chosen().empty());
  press(shop()->widget("ui_shop_start_btn"));
  EXPECT_FALSE(MenuScene::shareGameScene()->isWaitNetLayer());
  press(shop()->widget("ui_bullet_upgrade_btn"));
  EXPECT_NE(dynamic_cast<BulletUpdateDialog*>(DialogController::shareData()->getCurrentDialog()), nullptr);
  // The lesson moves on as soon as the dialog opens; nothing has been paid yet.
  EXPECT_EQ(LocalSettings::getTutorialIndex(), MenuShopLayer::kTutorialBulletStep + 1);
  EXPECT_FALSE(shop()->widget("mask")->isVisible());
}

TEST_F(ItemShopTest, ThePetButtonOpensThePetScreenWithTheServersPage) {
  ASSERT_NE(shop(), nullptr);
  press(shop()->widget("ui_pet_shop_btn"));
  // The pet screen is looked for after the server's answer and a further 0.7 seconds for its
  // slide.
  ASSERT_TRUE(waitForAnswer());
  host.advance(0.7f);
  EXPECT_NE(dynamic_cast<PetShopLayer*>(MenuController::shareData()->getCurrentLayer()), nullptr);
}

}  // namespace
