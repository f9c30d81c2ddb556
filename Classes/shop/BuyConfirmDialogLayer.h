#pragma once

#include <string>

#include "engine/ui/TouchGroup.h"
#include "menu/BaseDialogLayer.h"

// Asks the player to pay a shown price for something; with too little money
// it leads to the currency shop instead, otherwise its OK callback sends the
// opener's own request.
class BuyConfirmDialogLayer : public BaseDialogLayer {
 public:
  static constexpr const char* kLayout = "menuscene/ui_buy_confirm.json";
  static constexpr int kTouchPriority = -2;

  static BuyConfirmDialogLayer* create() { return engine::createAndInit<BuyConfirmDialogLayer>(); }
  bool init() override;

  void refresh();
  void onBtnAnimEnd(engine::ui::Widget* widget) override;

  int price = 0;
  int priceType = 0;  // 0 gold, 1 diamonds
  std::string info;
  std::string itemName;
  engine::Callback<engine::Ref*> okCallback;

  engine::ui::TouchGroup* getWidgets() const { return widgets_; }

 private:
  engine::ui::TouchGroup* widgets_ = nullptr;  // in the content
};
