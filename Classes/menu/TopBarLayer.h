#pragma once

#include "engine/ui/TextLabel.h"
#include "engine/ui/TouchGroup.h"
#include "menu/BaseMenuLayer.h"

class ProgressBar;

// The menu scene's top bar: gold and diamonds (counted up or down to the
// account's values in about half a second), experience and level, and the
// buttons into the currency shop. Redrawn by the account on every update.
class TopBarLayer : public BaseMenuLayer {
 public:
  static constexpr int kTouchPriority = -1;
  static constexpr float kCountInterval = 0.001f;

  static TopBarLayer* create() { return engine::createAndInit<TopBarLayer>(); }
  bool init() override;
  // The menu scene is cleaned up while a game runs, which drops the
  // buttons' listeners: they are wired again each time the bar shows.
  void onEnter() override;
  void define_type() override { typeName = "TopBarLayer"; }
  void keyBackClicked() override {}
  void onBtnAnimEnd(engine::ui::Widget* widget) override;

  void notifyRefresh();
  void updateGold();
  void updateDiamond();
  void changeGold(float dt);
  void changeDiamond(float dt);

  int getShownGold() const { return shownGold; }
  int getShownDiamond() const { return shownDiamond; }
  engine::ui::TouchGroup* getWidgets() const { return group_; }
  ProgressBar* getExperienceBar() const { return expBar_; }

  // Experience in percent of the level's maximum; 0 without a maximum.
  static int experiencePercent(int experience, int maximum);
  // One counting step from `shown` towards `target`, by `delta` × 2 × dt, at
  // least 1, never past the target. `direction` 1 counts up, 2 down, and
  // returns to 0 once the target is reached.
  static int countStep(int shown, int target, int delta, int& direction, float dt);

 private:
  void setLabel(const char* name, const std::string& text);
  void wireButtons();

  engine::ui::TouchGroup* group_ = nullptr;  // a child
  ProgressBar* expBar_ = nullptr;            // in the group's tree
  int shownGold = 0;
  int shownDiamond = 0;
  int goldDirection_ = 0, diamondDirection_ = 0;
  int goldDelta_ = 0, diamondDelta_ = 0;
};
