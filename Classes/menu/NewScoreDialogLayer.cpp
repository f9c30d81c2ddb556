/*
 * Builds the dialog from its layout, writes the account's HighScore into it, and plays a sound
 * along with the confetti. Both buttons report to the base class's onBtnTouch, and onBtnAnimEnd()
 * tells them apart by widget name.
 */
#include "menu/NewScoreDialogLayer.h"

#include "account/UserData.h"
#include "app/AudioPlayer.h"
#include "engine/ui/LayoutLoader.h"
#include "game/GameData.h"
#include "menu/DialogController.h"
#include "menu/ResultCelebration.h"
#include "shop/LayoutTexts.h"

bool NewScoreDialogLayer::init() {
  if (!BaseDialogLayer::init()) return false;
  widgets_ = engine::ui::LayoutLoader::loadGroup(kLayout, kTouchPriority, true);
  if (!widgets_) return false;
  setContentTree(widgets_);
  engine::ui::Widget* root = widgets_->getRootWidget();
  LayoutTexts::fill(root, {{"score_caption", "new_score_caption"}});
  LayoutTexts::setText(root, "ui_high_score",
                       ResultCelebration::printed("%d", UserData::shareUserData()->HighScore));
  ResultCelebration::addConfetti(root->findByName("ui_top_layer"));
  AudioPlayer::sharePlayer()->playEffect("audios/new_score.mp3");
  for (const char* name : {"ui_ok_btn", "ui_show_btn"})
    if (engine::ui::Widget* button = root->findByName(name))
      button->addTouchEventListener(this, &BaseDialogLayer::onBtnTouch);
  return true;
}

void NewScoreDialogLayer::onBtnAnimEnd(engine::ui::Widget* widget) {
  // Held until the handler returns, in case popDialog() drops the last other reference.
  engine::RefPtr<NewScoreDialogLayer> keep(this);
  if (widget->getName() == "ui_ok_btn") {
    DialogController::shareData()->popDialog();
    // Comes after the pop, so that the next result step does not find this dialog still on the
    // stack.
    GameData::shareData()->checkGameResultShow(2);
  } else if (widget->getName() == "ui_show_btn") {
    ResultCelebration::share(this);
  }
}
