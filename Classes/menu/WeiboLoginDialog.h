#pragma once

#include "engine/ui/TouchGroup.h"
#include "menu/BaseDialogLayer.h"

// The login choice: Sina Weibo, Tencent Weibo or guest. A press records the
// choice, tells the title and closes the dialog.
class WeiboLoginDialog : public BaseDialogLayer {
 public:
  static constexpr int kChoiceNone = 0;  // closed with the back key
  static constexpr int kChoiceSina = 1;
  static constexpr int kChoiceTencent = 2;
  static constexpr int kChoiceGuest = 3;

  static WeiboLoginDialog* create() { return engine::createAndInit<WeiboLoginDialog>(); }
  bool init() override;

  void setCallback(engine::Callback<engine::Ref*> callback) { callback_ = std::move(callback); }
  void onBtnAnimEnd(engine::ui::Widget* widget) override;
  void keyBackClicked() override;
  void cleanup() override;

  engine::ui::TouchGroup* getWidgets() const { return group_; }
  int choice = kChoiceNone;

 private:
  void choose(int made);

  engine::ui::TouchGroup* group_ = nullptr;  // in the content
  engine::Callback<engine::Ref*> callback_;
};
