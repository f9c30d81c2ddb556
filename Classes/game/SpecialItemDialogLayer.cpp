/*
 * Offers the player one item for sale and reports the answer through a callback. init loads the
 * layout, picks the item and fills in its picture, currency and price from the catalogue. A
 * finished button press closes the dialog first and then either buys or declines. A purchase ends
 * in buyCallback; declining, an item that cannot be sold or too little money ends in
 * closeCallback, in the last case normally after a message.
 */
#include "game/SpecialItemDialogLayer.h"

#include <cstdio>

#include "account/UserData.h"
#include "app/Utils.h"
#include "config/GameItem.h"
#include "config/GameItemLoader.h"
#include "config/TextLoader.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScene.h"
#include "game/UserGameItem.h"
#include "menu/ConfirmDialog.h"
#include "menu/DialogController.h"

namespace {

struct OfferWidgets {
  int item;
  const char* icon;
  const char* title;
};

// Only the row whose number equals the chosen item is shown, so an item without a row here would
// appear without picture or title.
constexpr OfferWidgets kOffers[] = {
    {9, "caihongpubu_icon", "caihongpubu_title"},
    {10, "shijianjiangli_icon", "shijianjiangli_title"},
    {11, "caihongpaidui_icon", "caihongpaidui_title"},
    {12, "molishijian_icon", "molishijian_title"},
};

// Both arrays are indexed by the record's priceType and must keep the same order. knownCurrency
// states their bounds, so a new currency has to be added in all three places.
constexpr const char* kCurrencyIcons[] = {"ui_buy_icon_gold", "ui_buy_icon_diamond", "ui_buy_icon_smile"};
constexpr const char* kShortOfMoney[] = {"no_enough_gold", "no_enough_diamond", "more_friend_value"};

// The offered item's record in the catalogue every screen sells from.
GameItem* catalogueItem(int type) {
  return GameItemLoader::shareGameItemLoader()->getGameItemByType(0, type);
}

bool knownCurrency(int currency) { return currency >= 0 && currency <= 2; }

}  // namespace

bool SpecialItemDialogLayer::init(bool atEnd) {
  if (!BaseDialogLayer::init()) return false;
  widgets_ = engine::ui::LayoutLoader::loadGroup(kLayout, kTouchPriority, true);
  if (!widgets_) return false;
  setContentTree(widgets_);
  for (const char* name : {"buy_btn", "close_btn"})
    if (auto* button = widgets_->getWidgetByName(name))
      button->addTouchEventListener(this, &BaseDialogLayer::onBtnTouch);
  initRandomItem(atEnd);
  if (auto* buyButton = widgets_->getWidgetByName("buy_btn"))
    if (engine::Action* attention = Utils::getMenuButtonActiveAction(buyButton))
      buyButton->runAction(attention);
  return true;
}

void SpecialItemDialogLayer::initRandomItem(bool atEnd) {
  // The + 1 makes the last item reachable: over a range of three, a draw of 0.5 gives 1.5, cut to
  // 1, the second item. The draw must stay below 1 to remain in range.
  item_ = atEnd ? kContinueItem
                : kFirstStartItem +
                      static_cast<int>(Utils::randomUnit() * (kLastStartItem - kFirstStartItem + 1));
  for (const OfferWidgets& offer : kOffers) {
    for (const char* name : {offer.icon, offer.title})
      if (auto* widget = widgets_->getWidgetByName(name)) widget->setVisible(offer.item == item_);
  }
  const GameItem* record = catalogueItem(item_);
  if (!record) engine::log("SpecialItemDialogLayer: item %d is not in the server's catalogue", item_);
  // -1 matches no icon. Without a record the dialog still opens, with icons hidden and texts
  // blank, and buy declines the offer.
  const int currency = record ? record->priceType : -1;
  if (record && !knownCurrency(currency))
    engine::log("SpecialItemDialogLayer: item %d has the unknown currency %d", item_, currency);
  for (int i = 0; i < 3; ++i)
    if (auto* icon = widgets_->getWidgetByName(kCurrencyIcons[i])) icon->setVisible(i == currency);
  if (auto* desc = dynamic_cast<engine::ui::TextLabel*>(widgets_->getWidgetByName("item_desc")))
    desc->setText(record ? record->desc : "");
  if (auto* price = dynamic_cast<engine::ui::TextLabel*>(widgets_->getWidgetByName("ui_buy_num"))) {
    // The longest 32-bit value, -2147483648, takes 11 characters and the terminator.
    char text[16] = "";
    if (record) std::snprintf(text, sizeof text, "%d", record->price);
    price->setText(text);
  }
}

void SpecialItemDialogLayer::onBtnAnimEnd(engine::ui::Widget* widget) {
  // popDialog may drop the last other reference to this dialog, while buy and runClose still read
  // its members afterwards.
  engine::RefPtr<SpecialItemDialogLayer> keep(this);
  const std::string& name = widget->getName();
  // One answer: a second press while the dialog slides out buys nothing more.
  if ((name != "buy_btn" && name != "close_btn") || answered_) return;
  answered_ = true;
  // Comes before buy, so that a message pushed there opens after this dialog has been popped.
  DialogController::shareData()->popDialog();
  if (name == "buy_btn") {
    buy();
  } else {
    runClose();
  }
}

void SpecialItemDialogLayer::buy() {
  const GameItem* record = catalogueItem(item_);
  // A negative price would pass through pay as a gain: subtracting -5 adds 5. A price of 0 is
  // accepted.
  if (!record || !knownCurrency(record->priceType) || record->price < 0) {
    // Nothing can be sold without a sound price: the offer is declined.
    engine::log("SpecialItemDialogLayer: item %d has no price to pay; not bought", item_);
    runClose();
    return;
  }
  if (!pay(record->priceType, record->price)) {
    auto* message =
        ConfirmDialog::create(TextLoader::shareTextLoader()->getString(kShortOfMoney[record->priceType]));
    if (!message) {
      runClose();
      return;
    }
    // Either way out of the message counts as declining. The caller's answer waits until then, so
    // runClose is not called here.
    message->okCallback = closeCallback;
    message->closeCallback = closeCallback;
    engine::Scene* scene = GameScene::shareGameScene()->getOwnerScene();
    if (!scene) scene = engine::Director::getInstance()->getRunningScene();
    DialogController::shareData()->pushDialog(scene, message);
    return;
  }
  // The item is listed before the callback runs, so the caller can already find it there.
  UserGameItem::shareUserGameItem()->addInGameUserList(item_);
  engine::Callback<engine::Ref*> answer = buyCallback;
  if (answer) answer(this);
}

bool SpecialItemDialogLayer::pay(int currency, int price) {
  UserData* account = UserData::shareUserData();
  // Checked before anything is deducted, so a false result leaves the balances untouched.
  if (!account->isMoneyEnough(currency, price)) return false;
  switch (currency) {
    case kGold:
      account->Gold -= price;
      account->topBarRefresh();
      break;
    case kDiamond:
      account->Diamond -= price;
      account->topBarRefresh();
      break;
    default:
      // Friend points show on the hearts bar.
      account->FriendPoint -= price;
      account->energyBarRefresh();
      break;
  }
  return true;
}

void SpecialItemDialogLayer::runClose() {
  // Calling a copy lets the callback replace or clear the member while it runs.
  engine::Callback<engine::Ref*> answer = closeCallback;
  if (answer) answer(this);
}
