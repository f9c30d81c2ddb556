#pragma once

#include <string>

#include "engine/2d/Layer.h"
#include "engine/ui/Widget.h"
#include "menu/TouchBlocker.h"

// Base of the full-screen screens stacked by MenuController: slides in from
// the right and out again, runs a button's action only after its press
// animation, and handles the back key for the stack.
class BaseMenuLayer : public engine::Layer {
 public:
  static constexpr float kSlideTime = 0.5f;
  static constexpr float kKeyPadPause = 0.5f;
  // Before this tutorial step the back key stays with the tutorial.
  static constexpr int kTutorialDone = 14;

  bool init() override;
  void keyBackClicked() override;

  virtual void define_type() { typeName = "BaseMenuLayer"; }
  virtual void onShow() {}
  virtual void onClose() {}
  virtual bool isShopLayer() { return false; }
  virtual void specialInit();
  virtual void onBtnTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  virtual void onBtnAnimBegin(engine::ui::Widget* widget) { (void)widget; }
  virtual void onBtnAnimEnd(engine::ui::Widget* widget) { (void)widget; }
  virtual void keyBackDataClear() {}
  // Enabled means the layer's blocker is off.
  virtual void setLayerTouchEnable(bool enable);

  void StartInitAnimation();
  void StartQuitAnimation();
  void checkBtnAnimEnd(engine::ui::Widget* widget);
  void scheduleEnableKeyPad();
  void scheduleEnableKeyPad(float dt);
  void showDailyNotice(engine::Ref* sender);
  // The currency shop on its gold or diamond tab (OK of a too-little-money question).
  void goToBuyGoldLayer(engine::Ref* sender);
  void goToBuyDiamondLayer(engine::Ref* sender);

  static bool isSameType(BaseMenuLayer* a, BaseMenuLayer* b);

  bool isLayerTouchEnabled() const { return !blocker_ || !blocker_->isBlocking(); }

  std::string typeName;
  bool buttonsActive = true;

 protected:
  // A layer embedded in others: no slide, no back key, no blocker.
  bool initPlain();

 private:
  void startInitAnimationLater(float dt);
  void pressAnimationOver(float dt);

  TouchBlocker* blocker_ = nullptr;  // a child
  engine::RefPtr<engine::ui::Widget> pendingButton_;
};
