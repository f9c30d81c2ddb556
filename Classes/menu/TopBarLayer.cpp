/*
 * Draws the account's gold, diamonds, experience and level, and lets the two currency numbers run
 * towards their new values. notifyRefresh() redraws it all and starts a count for each currency
 * whose shown value differs from the account's. The scheduled changeGold() and changeDiamond()
 * then move the shown value through countStep() and unschedule themselves when the direction
 * returns to 0.
 */
#include "menu/TopBarLayer.h"

#include <cmath>
#include <cstdio>

#include "account/UserData.h"
#include "engine/ui/LayoutLoader.h"
#include "game/ProgressBar.h"

namespace {

std::string number(int value) {
  char text[32];
  std::snprintf(text, sizeof text, "%d", value);
  return text;
}

}  // namespace

bool TopBarLayer::init() {
  if (!BaseMenuLayer::init()) return false;
  group_ = engine::ui::LayoutLoader::loadGroup("menuscene/TopBar.json", kTouchPriority, false);
  if (!group_) return false;
  addChild(group_);
  wireButtons();
  if (engine::ui::Widget* area = group_->getWidgetByName("TopExpArea")) {
    expBar_ = ProgressBar::create();
    expBar_->initProgress(nullptr, "menuscene/ui_bar_front.png", "menuscene/ui_bar_mid.png",
                          "menuscene/ui_bar_end.png", 100);
    expBar_->setValue(100, 0);
    expBar_->setBarOffY(1);
    area->addChild(expBar_);
  }
  UserData* account = UserData::shareUserData();
  // Starting at the account's own values keeps the first refresh from counting up from 0.
  shownGold = account->Gold;
  shownDiamond = account->Diamond;
  // Comes after the bar is created, because the refresh skips a missing expBar_.
  notifyRefresh();
  return true;
}

void TopBarLayer::onEnter() {
  BaseMenuLayer::onEnter();
  wireButtons();
}

void TopBarLayer::wireButtons() {
  for (const char* name : {"TopAddGoldBtn", "TopAddCrystalBtn"})
    if (auto* button = group_->getWidgetByName(name))
      button->addTouchEventListener(this, &BaseMenuLayer::onBtnTouch);
}

void TopBarLayer::setLabel(const char* name, const std::string& text) {
  if (auto* label = dynamic_cast<engine::ui::TextLabel*>(group_->getWidgetByName(name))) label->setText(text);
}

int TopBarLayer::experiencePercent(int experience, int maximum) {
  // Widened to 64 bits so that a large experience times 100 cannot overflow. The division
  // truncates: 199 of 200 gives 99, not 100.
  return maximum >= 1 ? static_cast<int>(static_cast<int64_t>(experience) * 100 / maximum) : 0;
}

void TopBarLayer::notifyRefresh() {
  UserData* account = UserData::shareUserData();
  setLabel("TopGoldNumTxt", number(shownGold));
  setLabel("TopCrystalNumTxt", number(shownDiamond));
  updateGold();
  updateDiamond();
  const int percent = experiencePercent(account->Experience, account->ExperienceMax);
  char text[16];
  std::snprintf(text, sizeof text, "%d%%", percent);
  setLabel("TopExpBarNum", text);
  if (expBar_) expBar_->setValue(percent, 0);
  setLabel("TopLevelFont", number(account->Level));
}

int TopBarLayer::countStep(int shown, int target, int delta, int& direction, float dt) {
  // The target is read anew for each step, so it may have moved behind the shown value since the
  // count began; the count then ends on it at once.
  const bool passed = (direction == 1 && shown >= target) || (direction == 2 && shown <= target);
  if (passed || direction == 0) {
    direction = 0;
    return target;
  }
  // The steps add up to delta after half a second. With shown 100, target 400, delta 300 and dt
  // 0.016 the step is 9.6, cut to 9, so 109 is shown next.
  double step = delta * 2.0 * dt;
  // A step below 1 would be truncated to 0 and the count would stand still.
  if (std::fabs(step) < 1) step = step < 0 ? -1 : 1;
  const int64_t next = static_cast<int64_t>(shown) + static_cast<int64_t>(std::trunc(step));
  // The last step lands on the target, never beyond it.
  if ((direction == 1 && next >= target) || (direction == 2 && next <= target)) {
    direction = 0;
    return target;
  }
  return static_cast<int>(next);
}

void TopBarLayer::updateGold() {
  const int target = UserData::shareUserData()->Gold;
  if (shownGold == target) return;
  // Direction and delta are taken afresh from the value now on screen, so a change during a count
  // carries on from there with a new half second.
  goldDirection_ = shownGold < target ? 1 : 2;
  goldDelta_ = target - shownGold;
  schedule(&TopBarLayer::changeGold, kCountInterval);
}

void TopBarLayer::updateDiamond() {
  const int target = UserData::shareUserData()->Diamond;
  if (shownDiamond == target) return;
  diamondDirection_ = shownDiamond < target ? 1 : 2;
  diamondDelta_ = target - shownDiamond;
  schedule(&TopBarLayer::changeDiamond, kCountInterval);
}

void TopBarLayer::changeGold(float dt) {
  shownGold = countStep(shownGold, UserData::shareUserData()->Gold, goldDelta_, goldDirection_, dt);
  if (goldDirection_ == 0) unschedule(&TopBarLayer::changeGold);
  setLabel("TopGoldNumTxt", number(shownGold));
}

void TopBarLayer::changeDiamond(float dt) {
  shownDiamond =
      countStep(shownDiamond, UserData::shareUserData()->Diamond, diamondDelta_, diamondDirection_, dt);
  if (diamondDirection_ == 0) unschedule(&TopBarLayer::changeDiamond);
  setLabel("TopCrystalNumTxt", number(shownDiamond));
}

void TopBarLayer::onBtnAnimEnd(engine::ui::Widget* widget) {
  if (widget->getName() == "TopAddGoldBtn") {
    goToBuyGoldLayer(widget);
  } else if (widget->getName() == "TopAddCrystalBtn") {
    goToBuyDiamondLayer(widget);
  }
}
