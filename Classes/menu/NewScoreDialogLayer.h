#pragma once

#include "engine/ui/TouchGroup.h"
#include "menu/BaseDialogLayer.h"

// After a game that beat the week's best: the new best score with a burst
// of confetti, and a way to share it. Only its OK closes it; the results go on.
class NewScoreDialogLayer : public BaseDialogLayer {
 public:
  static constexpr const char* kLayout = "menuscene/ui_new_high_score.json";
  static constexpr int kTouchPriority = -2;

  static NewScoreDialogLayer* create() { return engine::createAndInit<NewScoreDialogLayer>(); }
  bool init() override;
  void onBtnAnimEnd(engine::ui::Widget* widget) override;
  void keyBackClicked() override {}

  engine::ui::TouchGroup* getWidgets() const { return widgets_; }

 private:
  engine::ui::TouchGroup* widgets_ = nullptr;  // in the content
};
