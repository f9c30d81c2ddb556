/*
 * Compares a price with the account's gold or diamonds and, on request, pushes a shortage dialog
 * whose OK sends the current menu layer to the matching purchase page.
 */
#include "shop/ShortageNotice.h"

#include "account/UserData.h"
#include "config/TextLoader.h"
#include "menu/BaseMenuLayer.h"
#include "menu/ConfirmDialog.h"
#include "menu/DialogController.h"
#include "menu/MenuController.h"

namespace {
constexpr int kShortageType = 2;
}

bool ShortageNotice::canPay(int currency, int price) {
  const UserData* user = UserData::shareUserData();
  if (currency == kGold) return user->Gold >= price;
  if (currency == kDiamond) return user->Diamond >= price;
  // Currencies other than 0 and 1 pass unchecked, so a caller charging in another one must test
  // that balance itself.
  return true;
}

void ShortageNotice::show(int currency) {
  const bool gold = currency == kGold;
  BaseMenuLayer* owner = MenuController::shareData()->getCurrentLayer();
  auto* confirm = ConfirmDialog::create(
      TextLoader::shareTextLoader()->getString(gold ? "buy_more_gold" : "buy_more_diamond"), kShortageType,
      owner);
  if (!confirm) return;
  if (owner)
    confirm->okCallback = engine::Callback<engine::Ref*>(
        owner, gold ? &BaseMenuLayer::goToBuyGoldLayer : &BaseMenuLayer::goToBuyDiamondLayer);
  DialogController::shareData()->pushDialog(confirm);
}
