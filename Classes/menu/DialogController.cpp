/*
 * Keeps the open dialogs as a stack of counted references, with the current one at the back.
 * Pushing places a dialog off its shown position, adds it to a scene and lets it start its own
 * entrance. Both ways of closing go through takeCurrent, which hands input back to the dialog
 * below, and differ only in whether the leaving dialog is animated.
 */
#include "menu/DialogController.h"

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Singleton.h"
#include "menu/BaseDialogLayer.h"
#include "menu/MenuScene.h"

DialogController* DialogController::shareData() {
  return engine::Singleton<DialogController>::get([] { return new DialogController(); });
}

BaseDialogLayer* DialogController::getCurrentDialog() const {
  return dialogStack_.empty() ? nullptr : dialogStack_.back().get();
}

void DialogController::pushDialog(BaseDialogLayer* dialog) {
  // Only this overload freezes the dialog underneath; the one taking a scene leaves its touches as
  // they are.
  if (BaseDialogLayer* current = getCurrentDialog()) current->setLayerTouchEnable(false);
  pushDialog(MenuScene::scene(), dialog);
}

void DialogController::pushDialog(engine::Scene* scene, BaseDialogLayer* dialog) {
  if (!scene || !dialog) return;
  // The hidden position must be set before onShow, which starts from there.
  dialog->getContent()->setPosition(dialog->hiddenContentPosition());
  scene->addChild(dialog, kDialogZ);
  dialogStack_.emplace_back(dialog);
  dialog->onShow();
  dialogShowing_ = true;
}

// The stack must not be empty. The reference is copied before pop_back, so the dialog outlives its
// removal from the stack.
engine::RefPtr<BaseDialogLayer> DialogController::takeCurrent() {
  engine::RefPtr<BaseDialogLayer> leaving = dialogStack_.back();
  dialogStack_.pop_back();
  if (BaseDialogLayer* current = getCurrentDialog()) current->setLayerTouchEnable(true);
  if (dialogStack_.empty()) dialogShowing_ = false;
  return leaving;
}

void DialogController::popDialog() {
  if (dialogStack_.empty()) return;
  engine::RefPtr<BaseDialogLayer> leaving = takeCurrent();
  leaving->runAction(engine::Sequence::create(
      {engine::DelayTime::create(0.1f),
       engine::CallFunc::create(leaving.get(), &BaseDialogLayer::StartQuitAnimation)}));
}

void DialogController::removeDialog() {
  if (dialogStack_.empty()) return;
  engine::RefPtr<BaseDialogLayer> leaving = takeCurrent();
  leaving->removeFromParentAndCleanup(true);
}

bool DialogController::isDialogShowing(engine::Scene* scene) const {
  if (!scene) return isDialogShowing();
  for (const auto& dialog : dialogStack_)
    if (dialog->getParent() == scene) return true;
  return false;
}

bool DialogController::takeBackKey() {
  const unsigned long frame = engine::Director::getInstance()->getTotalFrames();
  // If two layers hear a press in frame 120, the first gets true and the second false; frame 121
  // starts afresh.
  if (frame == backKeyFrame_) return false;
  backKeyFrame_ = frame;
  return true;
}

void DialogController::clear() {
  // Back to the value that stands for no press taken, so a frame number from before the reset
  // can't swallow a new press.
  backKeyFrame_ = ~0ul;
  dialogStack_.clear();
  dialogShowing_ = false;
}
