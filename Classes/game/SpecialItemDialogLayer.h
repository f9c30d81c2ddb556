#pragma once

#include "engine/base/Callback.h"
#include "engine/ui/TouchGroup.h"
#include "menu/BaseDialogLayer.h"

class GameItem;

// The item offer of a game: at the start one of the items 9 to 11, at the
// end the continue (item 12), priced from the server's item catalogue and
// paid from the account at once. Buying runs the buy callback; closing, or
// a purchase the account cannot pay, runs the close callback.
class SpecialItemDialogLayer : public BaseDialogLayer {
 public:
  static constexpr const char* kLayout = "menuscene/ui_special_item.json";
  static constexpr int kTouchPriority = -129;
  static constexpr int kFirstStartItem = 9;
  static constexpr int kLastStartItem = 11;
  static constexpr int kContinueItem = 12;
  // Currencies of a price.
  static constexpr int kGold = 0;
  static constexpr int kDiamond = 1;
  static constexpr int kFriendPoint = 2;

  static SpecialItemDialogLayer* create(bool atEnd) {
    return engine::createAndInit<SpecialItemDialogLayer>(atEnd);
  }
  bool init(bool atEnd);
  // Chooses the offered item (12 at the end, else one of 9 to 11) and shows
  // it with its price.
  void initRandomItem(bool atEnd);

  void onBtnAnimEnd(engine::ui::Widget* widget) override;
  // The offer waits for an answer: the back key does nothing.
  void keyBackClicked() override {}

  engine::Callback<engine::Ref*> buyCallback;
  engine::Callback<engine::Ref*> closeCallback;

  int getItem() const { return item_; }
  engine::ui::TouchGroup* getWidgets() const { return widgets_; }

 private:
  void buy();
  // The account pays `price` in `currency`; false when it holds too little.
  static bool pay(int currency, int price);
  void runClose();

  engine::ui::TouchGroup* widgets_ = nullptr;  // in the content
  int item_ = 0;
  bool answered_ = false;
};
