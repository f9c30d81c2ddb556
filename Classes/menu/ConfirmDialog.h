#pragma once

#include <string>

#include "menu/BaseDialogLayer.h"

class BaseMenuLayer;

// A message with OK and close buttons. Its widgets take touches above every
// blocker, so a confirmation stays usable whatever is frozen below it.
class ConfirmDialog : public BaseDialogLayer {
 public:
  static constexpr int kTouchPriority = -130;
  // Type 1 asks to end the application; type 3 offers diamonds.
  static constexpr int kTypeExit = 1;
  static constexpr int kTypeGetDiamond = 3;
  static constexpr int kExitThroughPaymentVersion = 7;

  static ConfirmDialog* create(const std::string& message) { return create(message, 0, nullptr); }
  static ConfirmDialog* create(const std::string& message, int type, BaseMenuLayer* owner) {
    return engine::createAndInit<ConfirmDialog>(message, type, owner);
  }
  bool init(const std::string& message, int type, BaseMenuLayer* owner);

  void onBtnAnimEnd(engine::ui::Widget* widget) override;
  void keyBackClicked() override;

  const std::string& getMessage() const { return message_; }
  int confirmType = 0;
  engine::Callback<engine::Ref*> okCallback;
  engine::Callback<engine::Ref*> closeCallback;

 private:
  void close();

  std::string message_;
};
