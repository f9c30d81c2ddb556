#pragma once

#include "engine/2d/Layer.h"
#include "engine/base/Callback.h"
#include "engine/ui/TouchGroup.h"
#include "engine/ui/Widget.h"
#include "menu/TouchBlocker.h"

// Base of the modal dialogs held by DialogController: a dim over the screen,
// a content node that slides up from below and back down, button presses
// that act after their press animation, and the back key closing the dialog
// once it is fully shown.
class BaseDialogLayer : public engine::Layer {
 public:
  static constexpr float kSlideTime = 0.3f;
  static constexpr int kDimAlpha = 150;

  bool init() override;
  void keyBackClicked() override;

  virtual void onShow() {}
  virtual void specialInit();
  virtual void onBtnTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  virtual void onBtnAnimEnd(engine::ui::Widget* widget) { (void)widget; }
  virtual void onBtnAnimBegin(engine::ui::Widget* widget) { (void)widget; }
  virtual void setResponseBaseCallback(engine::Callback<engine::Ref*> callback) {
    responseCallback_ = std::move(callback);
  }

  void StartInitAnimation();
  void StartQuitAnimation();
  // Enabled means the dialog's blocker is off.
  void setLayerTouchEnable(bool enable);
  bool isLayerTouchEnabled() const { return !blocker_->isBlocking(); }
  void checkBtnAnimEnd(engine::ui::Widget* widget);

  engine::Layer* getContent() const { return content_; }
  // The content's height below the screen when hidden.
  engine::Vec2 hiddenContentPosition() const;

  bool buttonsActive = true;

 protected:
  // Puts a loaded widget tree into the content, sized to its root.
  void setContentTree(engine::ui::TouchGroup* tree);
  void callResponse(engine::Ref* argument) const {
    if (responseCallback_) responseCallback_(argument);
  }

 private:
  void pressAnimationOver(float dt);

  engine::LayerColor* dim_ = nullptr;  // children
  engine::Layer* content_ = nullptr;
  TouchBlocker* blocker_ = nullptr;
  engine::Callback<engine::Ref*> responseCallback_;
  engine::RefPtr<engine::ui::Widget> pendingButton_;
};
