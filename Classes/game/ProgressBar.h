#pragma once

#include "engine/2d/Layer.h"

namespace engine {
class Sprite;
}

// A horizontal bar of three fill pieces (left end, stretching middle, right
// end) over an optional background: the countdown, life, mission and
// experience bars. Values are in the bar's own unit; `maxValue` fills it.
class ProgressBar : public engine::Layer {
 public:
  static constexpr int kLeftTag = 0;
  static constexpr int kMidTag = 1;
  static constexpr int kRightTag = 2;
  static constexpr int kWarningTag = 0x5741;

  static ProgressBar* create();
  // `background` may be null. Starts full.
  bool initProgress(const char* background, const char* left, const char* mid, const char* right,
                    float maxValue);
  void setBarOffY(int offset);

  // With a duration the change is spread over that many seconds of frames.
  void setValue(double value, float duration);
  void changeValue(double delta, float duration);
  // Empties `amount` evenly over `time` seconds, frame by frame.
  void autoDecreaseProgress(float time, float amount);
  void update(float dt) override;
  void smoothUpdate(float dt);

  // Percent 0–100.
  float getValue() const { return static_cast<float>(percent_); }
  // The value left, rounded up to a whole number.
  int getAcualValue() const;
  float getMaxValue() const { return maxValue_; }
  bool isFinish() const { return finished_; }
  // Revives a finished bar so time can be added again.
  void setFinish(bool finished) { finished_ = finished; }
  bool isIncrease() const { return smoothStep_ > 0 && smoothFrames_ > 0; }
  bool isPaused() const { return paused_; }

  // Holds the automatic decrease (smoothed changes go on).
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  void showWarning();
  void stopWarning();
  bool isWarning() const { return warning_; }

  engine::Node* getFill() const { return fill_; }

 private:
  // Kept in double: a countdown is thousands of per-frame steps, and float
  // crumbs would show a second too many or end a tick late.
  double currentValue() const { return percent_ / 100 * maxValue_; }
  static double frameInterval();

  float maxValue_ = 100;
  engine::Node* fill_ = nullptr;  // a child, kept by the tree
  engine::Sprite* left_ = nullptr;
  engine::Sprite* mid_ = nullptr;
  engine::Sprite* right_ = nullptr;
  float midWidth_ = 0;
  float endsWidth_ = 0;
  double percent_ = 100;
  double step_ = 0;
  double smoothStep_ = 0;
  double smoothFrames_ = 0;
  bool finished_ = false;
  int offsetY_ = 0;
  float decreased_ = 0;
  float decreaseTime_ = 0;
  bool paused_ = false;
  bool warning_ = false;
};
