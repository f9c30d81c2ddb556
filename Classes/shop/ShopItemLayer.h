#pragma once

#include "engine/ui/TouchGroup.h"
#include "menu/BaseMenuLayer.h"

class GameItem;
class MenuShopLayer;

// One slot of the item shop's grid: the item's picture, how many the player
// owns, and its price or "free". Choosing acts as the press begins; the shop
// owns the slots and never stacks them as screens.
class ShopItemLayer : public BaseMenuLayer {
 public:
  static constexpr const char* kLayout = "menuscene/ui_daojushangdian_item.json";
  static constexpr const char* kButtonSelected = "menuscene/ui_goods_button_03.png";
  static constexpr const char* kButtonNormal = "menuscene/ui_goods_button_01.png";
  static constexpr int kTouchPriority = -2;
  // Slots 0 to 3 hold the single items the pack in slot 4 stands for.
  static constexpr int kPackSlot = 4;
  static constexpr int kPackType = 5;

  static ShopItemLayer* create(MenuShopLayer* shop) { return engine::createAndInit<ShopItemLayer>(shop); }
  // The plain layer set-up: no slide-in, no blocker, never on the stack.
  bool init(MenuShopLayer* shop);
  void setLayerTouchEnable(bool enable) override { (void)enable; }

  void initItem(int index);
  void initItem(GameItem* item);
  void enableItem();
  void disableItem();
  // Toggles (unless refreshOnly) and redraws; charges or refunds an item
  // the player does not own at once, on the account shown in the menus.
  void handleItemSelect(engine::ui::Widget* button, GameItem* item, bool refreshOnly);
  // A single item chosen while the pack is: the pack goes, with its refund.
  void handlePackItem();
  void onBtnAnimBegin(engine::ui::Widget* widget) override;

  GameItem* getItem() const;
  int slotIndex = -1;
  bool selected = false;
  engine::ui::TouchGroup* getWidgets() const { return widgets_; }
  engine::ui::Widget* getButton() const;

 private:
  engine::ui::Widget* widget(const char* name) const;
  // Takes the price off (sign −1) or gives it back (+1) in the item's currency.
  static void changeMoney(const GameItem* item, int sign);

  MenuShopLayer* shop_ = nullptr;              // our owner, which outlives its slots
  engine::ui::TouchGroup* widgets_ = nullptr;  // a child
};
