#include "game/ProgressBar.h"

#include <cmath>

#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"

namespace {

// Thousands of per-frame steps leave a crumb instead of exactly 0; a bar
// below this share of a percent counts as empty, so the countdown ends on the
// tick it is due.
constexpr double kEmptyPercent = 1e-6;

engine::Sprite* createPiece(const char* file) {
  engine::Sprite* piece = engine::Sprite::create(file ? file : "");
  if (!piece) piece = engine::Sprite::create();
  piece->setAnchorPoint(engine::Vec2(0, 0.5f));
  return piece;
}

}  // namespace

ProgressBar* ProgressBar::create() { return engine::createAndInit<ProgressBar>(); }

double ProgressBar::frameInterval() {
  const double interval = engine::Director::getInstance()->getAnimationInterval();
  return interval > 0 ? interval : 1.0 / 60;
}

bool ProgressBar::initProgress(const char* background, const char* left, const char* mid, const char* right,
                               float maxValue) {
  maxValue_ = maxValue > 0 ? maxValue : 1;
  percent_ = 100;
  finished_ = false;
  smoothStep_ = smoothFrames_ = 0;
  ignoreAnchorPointForPosition(false);
  setAnchorPoint(engine::Vec2(0, 0));

  fill_ = engine::Node::create();
  left_ = createPiece(left);
  mid_ = createPiece(mid);
  right_ = createPiece(right);
  const float leftWidth = left_->getContentSize().width;
  midWidth_ = mid_->getContentSize().width;
  endsWidth_ = leftWidth + right_->getContentSize().width;
  // The pieces hang on the fill's middle line: the fill has the middle's
  // height, so at y 0 they would sit half their height below the bar.
  const float middleLine = mid_->getContentSize().height / 2;
  left_->setPosition(engine::Vec2(0, middleLine));
  mid_->setPosition(engine::Vec2(leftWidth, middleLine));
  right_->setPosition(engine::Vec2(leftWidth + midWidth_, middleLine));
  fill_->addChild(left_, 0, kLeftTag);
  fill_->addChild(mid_, 0, kMidTag);
  fill_->addChild(right_, 0, kRightTag);
  fill_->setContentSize(engine::Size(endsWidth_ + midWidth_, mid_->getContentSize().height));
  fill_->setAnchorPoint(engine::Vec2(0, 0.5f));
  fill_->ignoreAnchorPointForPosition(false);

  engine::Size size(std::trunc(endsWidth_ + midWidth_), mid_->getContentSize().height);
  if (background) {
    engine::Sprite* back = engine::Sprite::create(background);
    size = back->getContentSize();
    back->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    addChild(back);
  }
  setContentSize(size);
  // The fill is centred in the bar.
  fill_->setPosition(engine::Vec2((size.width - fill_->getContentSize().width) / 2, size.height / 2));
  addChild(fill_);
  offsetY_ = 0;
  return true;
}

void ProgressBar::setBarOffY(int offset) {
  fill_->setPositionY(fill_->getPositionY() - static_cast<float>(offsetY_) + static_cast<float>(offset));
  offsetY_ = offset;
}

void ProgressBar::setValue(double value, float duration) {
  if (duration > 0) {
    // Whole frames: a fraction left over would add a step too many.
    smoothFrames_ = std::fmax(1.0, std::round(duration / frameInterval()));
    smoothStep_ = (value - currentValue()) / smoothFrames_;
    schedule(&ProgressBar::smoothUpdate);
    return;
  }
  percent_ = std::fmin(value / maxValue_ * 100, 100.0);
  if (percent_ > kEmptyPercent) {
    fill_->setVisible(true);
    const float width = static_cast<float>(midWidth_ * percent_ / 100);
    // Scaling keeps the middle's picture; the right end follows its edge.
    mid_->setScaleX(midWidth_ > 0 ? width / midWidth_ : 0);
    right_->setPositionX(left_->getContentSize().width + width);
    finished_ = false;
  } else {
    percent_ = std::fmax(percent_, 0.0);
    fill_->setVisible(false);
    // A smooth increase under way keeps the bar alive.
    finished_ = !isIncrease();
  }
}

void ProgressBar::changeValue(double delta, float duration) { setValue(currentValue() + delta, duration); }

void ProgressBar::smoothUpdate(float dt) {
  (void)dt;
  changeValue(smoothStep_, 0);
  smoothFrames_ -= 1;
  if (smoothFrames_ <= 0) {
    smoothFrames_ = 0;
    smoothStep_ = 0;
    unschedule(&ProgressBar::smoothUpdate);
  }
}

void ProgressBar::autoDecreaseProgress(float time, float amount) {
  step_ = time > 0 ? -amount / (time / frameInterval()) : -static_cast<double>(amount);
  finished_ = false;
  decreased_ = amount;
  decreaseTime_ = time;
  paused_ = false;
  scheduleUpdate();
}

void ProgressBar::update(float dt) {
  (void)dt;
  if (!paused_) changeValue(step_, 0);
  if (finished_) unscheduleUpdate();
}

int ProgressBar::getAcualValue() const {
  // A crumb of float error must not show one second more.
  return static_cast<int>(std::ceil(currentValue() - 1e-6));
}

void ProgressBar::showWarning() {
  if (warning_) return;
  warning_ = true;
  for (engine::Node* piece : {static_cast<engine::Node*>(left_), static_cast<engine::Node*>(mid_),
                              static_cast<engine::Node*>(right_)}) {
    engine::Action* blink = engine::RepeatForever::create(engine::Sequence::create(
        {engine::TintTo::create(0.5f, 255, 255, 255), engine::TintTo::create(0.5f, 128, 0, 0)}));
    blink->setTag(kWarningTag);
    piece->runAction(blink);
  }
}

void ProgressBar::stopWarning() {
  if (!warning_) return;
  warning_ = false;
  for (engine::Node* piece : {static_cast<engine::Node*>(left_), static_cast<engine::Node*>(mid_),
                              static_cast<engine::Node*>(right_)})
    piece->stopActionByTag(kWarningTag);
}
