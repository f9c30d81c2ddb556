/*
 * Asks a question with an OK and a close button, and turns the answer into an exit or a callback.
 * Which path OK takes depends on confirmType, set in init. The close button and the back key share
 * close(), which runs closeCallback; OK does not.
 */
#include "menu/ConfirmDialog.h"

#include "app/ChannelName.h"
#include "app/MyPurchase.h"
#include "app/MyPurchaseResult.h"
#include "engine/base/Director.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/TextLabel.h"
#include "menu/DialogController.h"
#include "menu/LayoutText.h"

// The owner is not used; init fails if the layout cannot be loaded.
bool ConfirmDialog::init(const std::string& message, int type, BaseMenuLayer* owner) {
  (void)owner;
  if (!BaseDialogLayer::init()) return false;
  message_ = message;
  confirmType = type;
  auto* group = engine::ui::LayoutLoader::loadGroup("menuscene/ui_confirm.json", kTouchPriority, true);
  if (!group) return false;
  setContentTree(group);
  for (const char* name : {"close_btn", "ok_btn"})
    if (auto* button = group->getWidgetByName(name))
      button->addTouchEventListener(this, &BaseDialogLayer::onBtnTouch);
  if (auto* text = dynamic_cast<engine::ui::TextLabel*>(group->getWidgetByName("TextArea"))) {
    text->setText(message);
    text->setColor(engine::Color3B(0, 0, 0));
  }
  LayoutText::apply(group, {{"text_ok", "confirm_ok"}, {"text_get_diamond", "confirm_get_diamond"}});
  // Both captions belong to the layout, and just one is shown.
  const bool diamond = type == kTypeGetDiamond;
  if (auto* ok = group->getWidgetByName("text_ok")) ok->setVisible(!diamond);
  if (auto* get = group->getWidgetByName("text_get_diamond")) get->setVisible(diamond);
  return true;
}

void ConfirmDialog::onBtnAnimEnd(engine::ui::Widget* widget) {
  // The callbacks or the pop may release this dialog while the method is still running.
  engine::RefPtr<ConfirmDialog> keep(this);
  if (widget->getName() == "ok_btn") {
    // The exit type returns early on both paths, without calling okCallback or popping the dialog.
    if (confirmType == kTypeExit) {
      if (getVersionID() == kExitThroughPaymentVersion) {
        // That distribution asks its own exit question.
        MyPurchase::sharedPurchase()->payByMode({{"type", "exit"}}, 3);
        return;
      }
      // An installed exitGame hook replaces ending the director.
      if (auto& exit = MyPurchaseResult::hooks().exitGame)
        exit();
      else
        engine::Director::getInstance()->end();
      return;
    }
    // Runs before the pop, so this dialog has not yet been popped when the callback starts.
    if (okCallback) okCallback(this);
    DialogController::shareData()->popDialog();
  } else if (widget->getName() == "close_btn") {
    close();
  }
}

// Replaces the base version, which would pop without running closeCallback.
void ConfirmDialog::keyBackClicked() {
  DialogController* dialogs = DialogController::shareData();
  if (dialogs->getCurrentDialog() == this && dialogs->takeBackKey()) close();
}

void ConfirmDialog::close() {
  engine::RefPtr<ConfirmDialog> keep(this);
  if (closeCallback) closeCallback(this);
  DialogController::shareData()->popDialog();
}
