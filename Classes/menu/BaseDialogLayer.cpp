/*
 * Carries a modal dialog from slide-in to removal. Init builds the dim, the content and the
 * blocker, then queues StartInitAnimation, whose slide ends in specialInit; there the menu scene
 * takes touches again and the back key starts to work. A button press goes from Began to Ended to
 * checkBtnAnimEnd, by way of pressAnimationOver if the press animation is still running.
 * Subclasses act in onBtnAnimEnd, and the dialog's own blocker stays on from the press until that
 * returns.
 */
#include "menu/BaseDialogLayer.h"

#include "app/AudioPlayer.h"
#include "app/Utils.h"
#include "engine/actions/Actions.h"
#include "menu/DialogController.h"
#include "menu/MenuScene.h"

bool BaseDialogLayer::init() {
  if (!engine::Layer::init()) return false;
  dim_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimAlpha));
  addChild(dim_);
  content_ = engine::Layer::create();
  const engine::Size scale = Utils::getScaleSize();
  content_->setScaleX(scale.width);
  content_->setScaleY(scale.height);
  addChild(content_);
  blocker_ = TouchBlocker::create();
  addChild(blocker_);
  // As an action, so the slide starts when the dialog is on a scene.
  runAction(engine::CallFunc::create(this, &BaseDialogLayer::StartInitAnimation));
  return true;
}

void BaseDialogLayer::setContentTree(engine::ui::TouchGroup* tree) {
  if (!tree) return;
  content_->addChild(tree);
  if (engine::ui::Widget* root = tree->getRootWidget()) content_->setContentSize(root->getContentSize());
}

engine::Vec2 BaseDialogLayer::hiddenContentPosition() const {
  return engine::Vec2(0, -1280 - content_->getContentSize().height);
}

// MoveBy is relative, so the content must be put at its hidden position first: with height 1000 it
// starts at y = -2280 and moves up 2280 to end at 0. An override of specialInit must call this
// one, or the scene's touches stay off.
void BaseDialogLayer::StartInitAnimation() {
  const float height = content_->getContentSize().height;
  content_->setPosition(hiddenContentPosition());
  MenuScene::shareGameScene()->setLayerTouchEnable(false);
  auto* slide =
      engine::EaseSineOut::create(engine::MoveBy::create(kSlideTime, engine::Vec2(0, height + 1280)));
  content_->runAction(
      engine::Sequence::create({slide, engine::CallFunc::create(this, &BaseDialogLayer::specialInit)}));
}

void BaseDialogLayer::StartQuitAnimation() {
  const float height = content_->getContentSize().height;
  setPosition(0, 0);
  content_->runAction(
      engine::EaseSineIn::create(engine::MoveBy::create(kSlideTime, engine::Vec2(0, -1280 - height))));
  // The dialog waits as long as its content slides, then removes itself.
  runAction(engine::Sequence::create({engine::DelayTime::create(kSlideTime), engine::RemoveSelf::create()}));
}

void BaseDialogLayer::specialInit() {
  MenuScene::shareGameScene()->setLayerTouchEnable(true);
  setKeypadEnabled(true);
}

void BaseDialogLayer::setLayerTouchEnable(bool enable) { blocker_->setBlocking(!enable); }

void BaseDialogLayer::keyBackClicked() {
  DialogController* dialogs = DialogController::shareData();
  if (dialogs->getCurrentDialog() == this && dialogs->takeBackKey()) dialogs->popDialog();
}

void BaseDialogLayer::onBtnTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  auto* widget = dynamic_cast<engine::ui::Widget*>(sender);
  if (!widget) return;
  switch (type) {
    case engine::ui::TouchEventType::Began: {
      if (!buttonsActive) return;
      // Without a press action nothing has been switched off yet, so returning here leaves the
      // button usable.
      engine::Action* press = Utils::getMenuButtonTouchAction(widget);
      if (!press) return;
      // The widget's own touch stays off until its press is over, so a
      // second finger cannot press it twice.
      widget->setTouchEnabled(false);
      setLayerTouchEnable(false);
      widget->stopAllActions();
      widget->runAction(press);
      onBtnAnimBegin(widget);
      if (widget->getName() != "wav_off" && widget->getName() != "mid_off")
        AudioPlayer::sharePlayer()->playEffect("audios/button.mp3");
      break;
    }
    case engine::ui::TouchEventType::Ended: {
      // Touch still enabled means Began did not accept this press, so its release does nothing.
      if (widget->isTouchEnabled()) return;
      auto* running = dynamic_cast<engine::ActionInterval*>(widget->getActionByTag(Utils::kButtonActionTag));
      if (!running || running->isDone()) {
        checkBtnAnimEnd(widget);
      } else {
        pendingButton_ = widget;
        // Waits only for the rest of the animation: 0.2 s long with 0.05 s played leaves 0.15 s.
        scheduleOnce(&BaseDialogLayer::pressAnimationOver, running->getDuration() - running->getElapsed());
      }
      break;
    }
    case engine::ui::TouchEventType::Canceled:
      buttonsActive = true;
      widget->setTouchEnabled(true);
      setLayerTouchEnable(true);
      break;
    case engine::ui::TouchEventType::Moved:
      break;
  }
}

void BaseDialogLayer::pressAnimationOver(float dt) {
  (void)dt;
  // Taken out of the member before the handler runs; the local reference keeps the widget alive
  // meanwhile.
  engine::RefPtr<engine::ui::Widget> widget = std::move(pendingButton_);
  if (widget) checkBtnAnimEnd(widget.get());
}

void BaseDialogLayer::checkBtnAnimEnd(engine::ui::Widget* widget) {
  // onBtnAnimEnd may pop this dialog, and the blocker is still needed afterwards.
  engine::RefPtr<BaseDialogLayer> keep(this);
  widget->setTouchEnabled(true);
  onBtnAnimEnd(widget);
  setLayerTouchEnable(true);
}
