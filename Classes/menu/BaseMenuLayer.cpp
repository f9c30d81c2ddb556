/*
 * Runs a stacked screen: a delayed slide-in, button presses, the back key and a few shared
 * shortcuts to notices and shops. Init schedules StartInitAnimation, which turns the menu scene's
 * touches off until specialInit turns them on again. A press blocks the whole scene from Began
 * until checkBtnAnimEnd, which hands the button to the subclass's onBtnAnimEnd. The back key
 * either pops this screen or, on the last one, asks whether to leave.
 */
#include "menu/BaseMenuLayer.h"

#include "account/UserMessageData.h"
#include "app/AudioPlayer.h"
#include "app/LocalSettings.h"
#include "app/Utils.h"
#include "config/TextLoader.h"
#include "engine/actions/Actions.h"
#include "menu/ConfirmDialog.h"
#include "menu/DialogController.h"
#include "menu/HelpDialogLayer.h"
#include "menu/MenuController.h"
#include "menu/MenuScene.h"

bool BaseMenuLayer::init() {
  if (!engine::Layer::init()) return false;
  blocker_ = TouchBlocker::create();
  addChild(blocker_);
  setKeypadEnabled(true);
  scheduleOnce(&BaseMenuLayer::startInitAnimationLater, 0.1f);
  define_type();
  return true;
}

// Leaves blocker_ null, which is why setLayerTouchEnable and isLayerTouchEnabled test it.
bool BaseMenuLayer::initPlain() {
  if (!engine::Layer::init()) return false;
  define_type();
  return true;
}

void BaseMenuLayer::startInitAnimationLater(float dt) {
  (void)dt;
  StartInitAnimation();
}

// Start and travel must match: a layer 720 wide starts at x = 1440 and moves left by 1440 to rest
// at 0.
void BaseMenuLayer::StartInitAnimation() {
  const float width = getContentSize().width;
  setPosition(width + 720, 0);
  MenuScene::shareGameScene()->setLayerTouchEnable(false);
  auto* slide =
      engine::EaseSineOut::create(engine::MoveBy::create(kSlideTime, engine::Vec2(-720 - width, 0)));
  runAction(engine::Sequence::create({slide, engine::CallFunc::create(this, &BaseMenuLayer::specialInit)}));
}

void BaseMenuLayer::StartQuitAnimation() {
  const float width = getContentSize().width;
  setPosition(0, 0);
  auto* slide = engine::EaseSineOut::create(engine::MoveBy::create(kSlideTime, engine::Vec2(width + 720, 0)));
  // RemoveSelf comes last in the sequence, so the layer stays on the scene until it has slid out.
  runAction(engine::Sequence::create({slide, engine::RemoveSelf::create()}));
}

void BaseMenuLayer::specialInit() { MenuScene::shareGameScene()->setLayerTouchEnable(true); }

void BaseMenuLayer::setLayerTouchEnable(bool enable) {
  if (blocker_) blocker_->setBlocking(!enable);
}

void BaseMenuLayer::onBtnTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!buttonsActive) return;
  auto* widget = dynamic_cast<engine::ui::Widget*>(sender);
  if (!widget) return;
  switch (type) {
    case engine::ui::TouchEventType::Began: {
      engine::Action* press = Utils::getMenuButtonTouchAction(widget);
      if (!press) return;
      // A widget tagged -1 gets no press animation from here; with no tagged action running, its
      // release acts at once.
      if (widget->getTag() != -1) {
        widget->stopAllActions();
        widget->runAction(press);
      }
      MenuScene::shareGameScene()->setLayerTouchEnable(false);
      onBtnAnimBegin(widget);
      AudioPlayer::sharePlayer()->playEffect("audios/button.mp3");
      break;
    }
    case engine::ui::TouchEventType::Ended: {
      auto* running = dynamic_cast<engine::ActionInterval*>(widget->getActionByTag(Utils::kButtonActionTag));
      if (!running || running->isDone()) {
        checkBtnAnimEnd(widget);
      } else {
        // One press at a time: the menu is blocked until this one ends.
        pendingButton_ = widget;
        // Delays the button's action by what is left of the animation, so a quick tap still shows
        // the full press.
        scheduleOnce(&BaseMenuLayer::pressAnimationOver, running->getDuration() - running->getElapsed());
      }
      break;
    }
    case engine::ui::TouchEventType::Canceled:
      MenuScene::shareGameScene()->setLayerTouchEnable(true);
      break;
    case engine::ui::TouchEventType::Moved:
      break;
  }
}

void BaseMenuLayer::pressAnimationOver(float dt) {
  (void)dt;
  engine::RefPtr<engine::ui::Widget> widget = std::move(pendingButton_);
  if (widget) checkBtnAnimEnd(widget.get());
}

// Touches come back before the handler runs, so a handler that turns them off again has the last
// word. BaseDialogLayer does these two steps the other way round.
void BaseMenuLayer::checkBtnAnimEnd(engine::ui::Widget* widget) {
  MenuScene::shareGameScene()->setLayerTouchEnable(true);
  onBtnAnimEnd(widget);
}

// The key counts only when the tutorial has reached step 14, this is the current layer, no dialog
// is showing and the scene is not waiting for the network. takeBackKey is asked last, so a press
// refused by the other checks never reaches it.
void BaseMenuLayer::keyBackClicked() {
  MenuController* menu = MenuController::shareData();
  MenuScene* scene = MenuScene::shareGameScene();
  if (LocalSettings::getTutorialIndex() < kTutorialDone) return;
  if (menu->getCurrentLayer() != this) return;
  if (DialogController::shareData()->isDialogShowing(scene->getOwnerScene())) return;
  if (scene->isWaitNetLayer()) return;
  if (!DialogController::shareData()->takeBackKey()) return;

  // Popping may drop the stack's reference to this layer, which is still used below.
  engine::RefPtr<BaseMenuLayer> keep(this);
  // The last screen is not popped; type 1 makes the dialog's OK button leave the game.
  if (menu->getLayerCount() < 2) {
    auto* exit = ConfirmDialog::create(TextLoader::shareTextLoader()->getString("menu_exit"), 1, this);
    if (exit) DialogController::shareData()->pushDialog(exit);
  } else {
    menu->pop();
  }
  // Ignores the back key for half a second, so a quick second press does not act too.
  scheduleEnableKeyPad();
  keyBackDataClear();
}

void BaseMenuLayer::scheduleEnableKeyPad() {
  setKeypadEnabled(false);
  // The cast picks the overload taking a float, which turns the keypad back on; the plain name
  // would be ambiguous.
  scheduleOnce(static_cast<void (BaseMenuLayer::*)(float)>(&BaseMenuLayer::scheduleEnableKeyPad),
               kKeyPadPause);
}

void BaseMenuLayer::scheduleEnableKeyPad(float dt) {
  (void)dt;
  setKeypadEnabled(true);
}

// Also serves as the close callback of the dialog it opens, so closing one notice looks for the
// next until none is returned. If the dialog cannot be created, the notice is not marked as shown.
void BaseMenuLayer::showDailyNotice(engine::Ref* sender) {
  (void)sender;
  DailyNotice* notice = UserMessageData::shareMessageData()->getUnReadDailyNotices();
  if (!notice) return;
  auto* dialog = HelpDialogLayer::create();
  if (!dialog) return;
  dialog->setTitle(HelpDialogLayer::TitleType::Notice);
  dialog->refresh(notice->text);
  notice->shown = true;
  dialog->setCloseCallback(engine::Callback<engine::Ref*>(this, &BaseMenuLayer::showDailyNotice));
  DialogController::shareData()->pushDialog(dialog);
}

// An empty typeName matches nothing, not even the same layer.
bool BaseMenuLayer::isSameType(BaseMenuLayer* a, BaseMenuLayer* b) {
  if (!a || !b || a->typeName.empty() || b->typeName.empty()) return false;
  return a->typeName == b->typeName;
}

void BaseMenuLayer::goToBuyGoldLayer(engine::Ref* sender) {
  (void)sender;
  MenuController::shareData()->push(MenuController::shareData()->createCurrencyShop(0));
}

void BaseMenuLayer::goToBuyDiamondLayer(engine::Ref* sender) {
  (void)sender;
  MenuController::shareData()->push(MenuController::shareData()->createCurrencyShop(1));
}
