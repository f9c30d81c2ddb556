/*
 * Builds the level-up dialog from its layout, with the user's level, a slowed light animation and
 * confetti on the background. The level is read once, in init, so it must already be raised when
 * the dialog is created. OK pops the dialog and then hands control to the game's result check,
 * while the share button passes the dialog to ResultCelebration.
 */
#include "menu/LevelUpDialogLayer.h"

#include "account/UserData.h"
#include "app/AudioPlayer.h"
#include "app/Utils.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/ui/LayoutLoader.h"
#include "game/GameData.h"
#include "menu/DialogController.h"
#include "menu/ResultCelebration.h"
#include "shop/LayoutTexts.h"

bool LevelUpDialogLayer::init() {
  if (!BaseDialogLayer::init()) return false;
  widgets_ = engine::ui::LayoutLoader::loadGroup(kLayout, kTouchPriority, true);
  if (!widgets_) return false;
  setContentTree(widgets_);
  engine::ui::Widget* root = widgets_->getRootWidget();
  LayoutTexts::fill(root, {{"level_caption", "level_up_caption"}});
  LayoutTexts::setText(root, "ui_level", ResultCelebration::printed("%i", UserData::shareUserData()->Level));
  if (engine::ui::Widget* background = root->findByName("ui_background")) {
    Utils::loadArmature("misc/radiate_action0.png", "misc/radiate_action0.plist",
                        "misc/radiate_action.ExportJson");
    if (engine::Armature* light = engine::Armature::create("radiate_action")) {
      light->getAnimation()->playByIndex(0, 1);
      // At a scale of 0.3, one second of animation takes about 3.3 seconds.
      light->getAnimation()->setSpeedScale(0.3f);
      // At the middle of the screen, behind the dialog's words.
      light->setPosition(background->convertToNodeSpace(root->convertToWorldSpace(engine::Vec2(360, 640))));
      background->addChild(light, -1);
    }
    ResultCelebration::addConfetti(background);
  }
  AudioPlayer::sharePlayer()->playEffect("audios/level_up.mp3");
  for (const char* name : {"ui_ok_btn", "ui_share_btn"})
    if (engine::ui::Widget* button = root->findByName(name))
      button->addTouchEventListener(this, &BaseDialogLayer::onBtnTouch);
  return true;
}

void LevelUpDialogLayer::onBtnAnimEnd(engine::ui::Widget* widget) {
  // Popping may release the dialog while its own method is still running, so this reference keeps
  // it until the method returns.
  engine::RefPtr<LevelUpDialogLayer> keep(this);
  if (widget->getName() == "ui_ok_btn") {
    DialogController::shareData()->popDialog();
    GameData::shareData()->checkGameResultShow(3);
  } else if (widget->getName() == "ui_share_btn") {
    ResultCelebration::share(this);
  }
}
