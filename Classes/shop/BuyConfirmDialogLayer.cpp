/*
 * Shows a price with an item's name and description, and passes control on only when the player
 * can pay. init wires the buttons and calls refresh once with the default fields, so an opener
 * that sets them after create must call refresh again to show them. On OK the dialog pops itself
 * first; then either the shortage notice or okCallback follows.
 */
#include "shop/BuyConfirmDialogLayer.h"

#include "engine/ui/LayoutLoader.h"
#include "menu/DialogController.h"
#include "shop/LayoutTexts.h"
#include "shop/ShortageNotice.h"

bool BuyConfirmDialogLayer::init() {
  if (!BaseDialogLayer::init()) return false;
  widgets_ = engine::ui::LayoutLoader::loadGroup(kLayout, kTouchPriority, true);
  if (!widgets_) return false;
  setContentTree(widgets_);
  LayoutTexts::fill(widgets_->getRootWidget(), {{"buy_ok_caption", "shop_ok"}});
  for (const char* name : {"ui_close_btn", "ok_btn"})
    if (engine::ui::Widget* button = widgets_->getWidgetByName(name))
      button->addTouchEventListener(this, &BaseDialogLayer::onBtnTouch);
  refresh();
  return true;
}

void BuyConfirmDialogLayer::refresh() {
  engine::ui::Widget* root = widgets_->getRootWidget();
  const bool gold = priceType == ShortageNotice::kGold;
  if (auto* icon = root->findByName("ui_cost_icon_gold")) icon->setVisible(gold);
  if (auto* icon = root->findByName("ui_cost_icon")) icon->setVisible(!gold);
  LayoutTexts::setText(root, "ui_cost_num", std::to_string(price));
  LayoutTexts::setText(root, "ui_item_name", itemName);
  LayoutTexts::setText(root, "ui_item_info", info);
}

void BuyConfirmDialogLayer::onBtnAnimEnd(engine::ui::Widget* widget) {
  // price, priceType and okCallback are read after the pop, which may drop the last other
  // reference.
  engine::RefPtr<BuyConfirmDialogLayer> keep(this);
  DialogController* dialogs = DialogController::shareData();
  const std::string& name = widget->getName();
  if (name == "ui_close_btn") {
    dialogs->popDialog();
  } else if (name == "ok_btn") {
    dialogs->popDialog();
    if (!ShortageNotice::canPay(priceType, price)) {
      ShortageNotice::show(priceType);
      return;
    }
    if (okCallback) okCallback(this);
  }
}
