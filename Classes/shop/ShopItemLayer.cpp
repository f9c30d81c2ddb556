/*
 * Lets the player choose items for a game: a slot draws one entry of the shop's item list and
 * charges for it at once if none is owned. A press reaches onBtnAnimBegin, which first clears what
 * excludes the new choice, the pack or the single items; handleItemSelect then updates the
 * balance, the shared UserGameItem list and the button face, and redraws. That list holds the
 * choice as well as the slot's own flag, and initItem(int) reads it back from there. init must
 * have succeeded before a slot is filled.
 */
#include "shop/ShopItemLayer.h"

#include <cstdio>

#include "account/UserData.h"
#include "config/GameItem.h"
#include "config/TextLoader.h"
#include "config/XmlArray.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/TextLabel.h"
#include "game/UserGameItem.h"
#include "menu/ConfirmDialog.h"
#include "menu/DialogController.h"
#include "shop/LayoutTexts.h"
#include "shop/MenuShopLayer.h"

namespace {

// These are the priceType codes, and the same numbers index the icon table in initItem(GameItem*),
// so renumbering one means reordering that table too.
constexpr int kGold = 0;
constexpr int kDiamond = 1;
constexpr int kFriendPoint = 2;

}  // namespace

bool ShopItemLayer::init(MenuShopLayer* shop) {
  // The plain layer: a slot neither slides nor blocks the shop it sits in.
  if (!engine::Layer::init()) return false;
  define_type();
  shop_ = shop;
  widgets_ = engine::ui::LayoutLoader::loadGroup(kLayout, kTouchPriority, false);
  if (!widgets_) return false;
  addChild(widgets_);
  if (engine::ui::Widget* tree = widgets_->getWidgetByName("ui_shop_item"))
    setContentSize(tree->getContentSize());
  LayoutTexts::fill(widgets_->getRootWidget(), {{"ui_shop_item_free", "menu_shop_item_free"}});
  return true;
}

engine::ui::Widget* ShopItemLayer::widget(const char* name) const {
  return widgets_ ? widgets_->getWidgetByName(name) : nullptr;
}

engine::ui::Widget* ShopItemLayer::getButton() const { return widget("ui_shop_item_btn"); }

// slotIndex is -1 until initItem(int) sets it, so an unfilled slot, like an index past the list's
// end, yields null rather than reading out of range.
GameItem* ShopItemLayer::getItem() const {
  XmlArray* list = shop_ ? shop_->getItemList() : nullptr;
  if (!list || slotIndex < 0 || slotIndex >= static_cast<int>(list->size())) return nullptr;
  return list->getObject<GameItem>(static_cast<std::size_t>(slotIndex));
}

void ShopItemLayer::enableItem() {
  if (auto* disabled = widget("ui_shop_item_disable")) disabled->setVisible(false);
  if (auto* button = getButton()) button->setVisible(true);
}

// enableItem brings back only the button; the picture, count and price hidden here reappear when
// initItem(GameItem*) redraws the slot, which decides anew between price and free label.
void ShopItemLayer::disableItem() {
  if (auto* disabled = widget("ui_shop_item_disable")) disabled->setVisible(true);
  if (auto* button = getButton()) button->setVisible(false);
  for (const char* name : {"ui_shop_item_icon", "ui_shop_item_num", "ui_shop_item_price", "ui_shop_item_free",
                           "ui_shop_price_icon", "ui_shop_price_icon_diamond", "ui_shop_price_icon_smile"})
    if (auto* part = widget(name)) part->setVisible(false);
}

void ShopItemLayer::initItem(int index) {
  enableItem();
  slotIndex = index;
  GameItem* item = getItem();
  if (!item) return;
  selected = UserGameItem::shareUserGameItem()->isUseItemInGame(item->type);
  engine::ui::Widget* button = getButton();
  handleItemSelect(button, item, true);
  if (button) {
    button->setTouchEnabled(true);
    button->addTouchEventListener(this, &BaseMenuLayer::onBtnTouch);
  }
}

void ShopItemLayer::initItem(GameItem* item) {
  if (!item) return;
  if (auto* icon = dynamic_cast<engine::ui::ImageView*>(widget("ui_shop_item_icon"))) {
    icon->loadTexture("menuscene/" + item->png);
    icon->setVisible(true);
  }
  const int owned = UserData::shareUserData()->getUserItemByCount(item);
  char text[32];
  std::snprintf(text, sizeof text, "%d", owned);
  LayoutTexts::setText(widgets_->getRootWidget(), "ui_shop_item_num", text);
  if (auto* count = widget("ui_shop_item_num")) count->setVisible(true);
  // One in stock is enough to use the item without paying, so price and currency icon give way to
  // the free label. With none owned and priceType 1, the price and the diamond icon show.
  const bool free = owned >= 1;
  if (auto* label = widget("ui_shop_item_free")) label->setVisible(free);
  std::snprintf(text, sizeof text, "%d", item->price);
  LayoutTexts::setText(widgets_->getRootWidget(), "ui_shop_item_price", text);
  if (auto* price = widget("ui_shop_item_price")) price->setVisible(!free);
  const char* icons[] = {"ui_shop_price_icon", "ui_shop_price_icon_diamond", "ui_shop_price_icon_smile"};
  for (int type = 0; type < 3; ++type)
    if (auto* icon = widget(icons[type])) icon->setVisible(!free && item->priceType == type);
}

void ShopItemLayer::changeMoney(const GameItem* item, int sign) {
  UserData* user = UserData::shareUserData();
  // A price of 200 gives -200 on choosing and 200 on undoing, so both directions share one
  // addition.
  const int amount = sign * item->price;
  switch (item->priceType) {
    case kGold:
      user->Gold += amount;
      user->topBarRefresh();
      break;
    case kDiamond:
      user->Diamond += amount;
      user->topBarRefresh();
      break;
    case kFriendPoint:
      user->FriendPoint += amount;
      user->energyBarRefresh();
      break;
    default:
      break;
  }
}

void ShopItemLayer::handleItemSelect(engine::ui::Widget* button, GameItem* item, bool refreshOnly) {
  if (!item) return;
  UserData* user = UserData::shareUserData();
  UserGameItem* chosen = UserGameItem::shareUserGameItem();
  if (!refreshOnly) selected = !selected;
  const bool owned = user->getUserItemByCount(item) > 0;
  // On a press selected has already flipped, so undoing a choice skips this test. A refusal puts
  // the flag back and returns before the list, the balance or the button face is touched.
  if (selected && !owned && !user->isMoneyEnough(item->priceType, item->price)) {
    selected = false;
    TextLoader* texts = TextLoader::shareTextLoader();
    ConfirmDialog* shortage = nullptr;
    if (item->priceType == kGold || item->priceType == kDiamond) {
      const bool gold = item->priceType == kGold;
      shortage =
          ConfirmDialog::create(texts->getString(gold ? "buy_more_gold" : "buy_more_diamond"), 2, shop_);
      if (shortage && shop_)
        shortage->okCallback = engine::Callback<engine::Ref*>(
            shop_, gold ? &BaseMenuLayer::goToBuyGoldLayer : &BaseMenuLayer::goToBuyDiamondLayer);
    } else {
      shortage = ConfirmDialog::create(texts->getString("more_friend_value"));
    }
    if (shortage) DialogController::shareData()->pushDialog(shortage);
    return;
  }
  if (auto* face = dynamic_cast<engine::ui::Button*>(button))
    face->loadTextureNormal(selected ? kButtonSelected : kButtonNormal);
  if (selected) {
    // The pack stands for types 1 to 4, so all four enter the list beside its own type 5.
    if (item->type == kPackType)
      for (int type = 1; type < kPackType; ++type) chosen->addInGameUserList(type);
    chosen->addInGameUserList(item->type);
    if (shop_ && !refreshOnly) shop_->showDesc(item->desc);
    if (!refreshOnly && !owned) changeMoney(item, -1);
  } else {
    // The pack leaves no single item of its own behind.
    if (item->type == kPackType)
      for (int type = 1; type < kPackType; ++type) chosen->removeInGameUserList(type);
    chosen->removeInGameUserList(item->type);
    if (shop_ && !refreshOnly) shop_->showSelectHint();
    if (!refreshOnly && !owned) changeMoney(item, +1);
  }
  initItem(item);
}

void ShopItemLayer::handlePackItem() {
  ShopItemLayer* pack = shop_ ? shop_->getSlot(kPackSlot) : nullptr;
  if (!pack || !pack->selected) return;
  // selected is known to be true here, so this toggle can only switch the pack off, which refunds
  // it if it was not owned.
  pack->handleItemSelect(pack->getButton(), pack->getItem(), false);
  for (int i = 0; i < kPackSlot; ++i)
    if (ShopItemLayer* single = shop_->getSlot(i))
      if (GameItem* item = single->getItem())
        UserGameItem::shareUserGameItem()->removeInGameUserList(item->type);
}

void ShopItemLayer::onBtnAnimBegin(engine::ui::Widget* widget) {
  if (!shop_ || shop_->isInShopTutorial() || widget != getButton()) return;
  GameItem* item = getItem();
  if (!item) return;
  // The pack goes before the single is tested, so its refund already counts towards the single's
  // price.
  if (getTag() < kPackSlot) handlePackItem();
  if (item->type == kPackType) {
    UserData* user = UserData::shareUserData();
    const bool affordable = user->getUserItemByCount(item) > 0 || user->Gold >= item->price;
    // Singles are cleared only when this check passes, so a player short of gold keeps them. With
    // 800 gold left after an unowned 200 gold single, a 600 gold pack passes, the refund makes
    // 1000 and the pack leaves 400.
    if (affordable && !selected) {
      UserGameItem* chosen = UserGameItem::shareUserGameItem();
      for (int i = 0; i < kPackSlot; ++i) {
        ShopItemLayer* single = shop_->getSlot(i);
        if (!single) continue;
        if (single->selected) single->handleItemSelect(single->getButton(), single->getItem(), false);
        // Undoing a single takes its type off the list, so the type is added back afterwards, now
        // covered by the pack.
        if (GameItem* covered = single->getItem()) chosen->addInGameUserList(covered->type);
      }
    }
  }
  handleItemSelect(widget, item, false);
}
