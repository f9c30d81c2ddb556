#include "game/PauseMenuDialogLayer.h"

#include "engine/ui/LayoutLoader.h"
#include "game/GameScene.h"
#include "menu/DialogController.h"

bool PauseMenuDialogLayer::init() {
  if (!BaseDialogLayer::init()) return false;
  widgets_ = engine::ui::LayoutLoader::loadGroup(kLayout, kTouchPriority, true);
  if (!widgets_) return false;
  setContentTree(widgets_);
  for (const char* name : {"ui_close_btn", "ui_back_btn", "ui_endgame_btn", "wav_off", "mid_off"})
    if (auto* button = widgets_->getWidgetByName(name))
      button->addTouchEventListener(this, &BaseDialogLayer::onBtnTouch);
  switches_.attach(widgets_);
  return true;
}

void PauseMenuDialogLayer::onBtnAnimEnd(engine::ui::Widget* widget) {
  const std::string& name = widget->getName();
  if (name == "ui_close_btn" || name == "ui_back_btn") {
    close(false);
  } else if (name == "ui_endgame_btn") {
    close(true);
  } else {
    // The music that comes back is the game's own track of the moment.
    switches_.press(name, GameScene::shareGameScene()->currentMusic());
  }
}

void PauseMenuDialogLayer::keyBackClicked() {
  DialogController* dialogs = DialogController::shareData();
  if (dialogs->getCurrentDialog() == this && dialogs->takeBackKey())
    GameScene::shareGameScene()->resumeGame();
}

void PauseMenuDialogLayer::close(bool leave) {
  engine::RefPtr<PauseMenuDialogLayer> keep(this);
  quit = leave;
  // A copy: the game may drop the dialog while it answers.
  engine::Callback<engine::Ref*> answer = callback;
  if (answer) answer(this);
  // Resuming already took the dialog off the stack.
  DialogController* dialogs = DialogController::shareData();
  if (dialogs->getCurrentDialog() == this) dialogs->popDialog();
}
