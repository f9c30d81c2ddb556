/*
 * Offers three login buttons and reports the one pressed. Buttons and the back key all lead to
 * choose(), which stores the choice, runs the callback with this dialog and pops it.
 */
#include "menu/WeiboLoginDialog.h"

#include "engine/ui/LayoutLoader.h"
#include "menu/DialogController.h"
#include "menu/LayoutText.h"

bool WeiboLoginDialog::init() {
  if (!BaseDialogLayer::init()) return false;
  group_ = engine::ui::LayoutLoader::loadGroup("menuscene/ui_weibodenglu.json", -2, true);
  if (!group_) return false;
  setContentTree(group_);
  LayoutText::apply(group_, {{"weibo_title", "login_choice_title"},
                             {"weibo_button", "login_sina"},
                             {"QQ_button", "login_tencent"},
                             {"tourist_button", "login_guest"}});
  for (const char* name : {"weibo_button", "QQ_button", "tourist_button"})
    if (auto* button = group_->getWidgetByName(name))
      button->addTouchEventListener(this, &BaseDialogLayer::onBtnTouch);
  return true;
}

void WeiboLoginDialog::onBtnAnimEnd(engine::ui::Widget* widget) {
  const std::string& name = widget->getName();
  if (name == "weibo_button") {
    choose(kChoiceSina);
  } else if (name == "QQ_button") {
    choose(kChoiceTencent);
  } else if (name == "tourist_button") {
    choose(kChoiceGuest);
  }
}

void WeiboLoginDialog::keyBackClicked() {
  DialogController* dialogs = DialogController::shareData();
  if (dialogs->getCurrentDialog() == this && dialogs->takeBackKey()) choose(kChoiceNone);
}

void WeiboLoginDialog::choose(int made) {
  engine::RefPtr<WeiboLoginDialog> keep(this);
  // Stored before the callback runs, so that the callback can read it from the dialog it is given.
  choice = made;
  // Moved out first, so a callback set through setCallback() runs at most once and may set another
  // while running.
  engine::Callback<engine::Ref*> callback = std::move(callback_);
  callback_.reset();
  if (callback) callback(this);
  DialogController::shareData()->popDialog();
}

void WeiboLoginDialog::cleanup() {
  // A dialog cleaned up before a choice drops its callback without running it.
  callback_.reset();
  BaseDialogLayer::cleanup();
}
