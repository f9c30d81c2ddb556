#pragma once

#include "engine/ui/TouchGroup.h"
#include "menu/BaseDialogLayer.h"

// After a game that raised the player's level: the new level in a burst of
// light, and a way to share it. Only its OK closes it; the results go on.
class LevelUpDialogLayer : public BaseDialogLayer {
 public:
  static constexpr const char* kLayout = "menuscene/ui_level_up.json";
  static constexpr int kTouchPriority = -2;

  static LevelUpDialogLayer* create() { return engine::createAndInit<LevelUpDialogLayer>(); }
  bool init() override;
  void onBtnAnimEnd(engine::ui::Widget* widget) override;
  void keyBackClicked() override {}

  engine::ui::TouchGroup* getWidgets() const { return widgets_; }

 private:
  engine::ui::TouchGroup* widgets_ = nullptr;  // in the content
};
