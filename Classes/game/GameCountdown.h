#pragma once

namespace engine {
class LabelBMFont;
}  // namespace engine

class ProgressBar;

// The game's countdown: the time bar with its seconds label, running down
// once started, and the warning of its last seconds.
class GameCountdown {
 public:
  // The last seconds of the countdown tick and blink.
  static constexpr int kWarningSeconds = 5;
  enum class Warning { Unchanged, Started, Stopped };

  // The bar for a game of `seconds`; the caller places it.
  ProgressBar* build(int seconds);
  // The handles go with the scene's layers.
  void forget();

  ProgressBar* getBar() const { return bar_; }
  engine::LabelBMFont* getLabel() const { return label_; }
  int getGameTime() const { return gameTime_; }
  bool isWarningOn() const { return warningOn_; }
  // No bar counts as not finished.
  bool isFinished() const;

  // The bar runs down its whole length from now on, without a warning.
  void start();
  // After a continue: the bar runs down again; a running warning stays.
  void runDownAgain();
  // One second of the countdown: the label shows the seconds left when
  // `showSeconds`; the music stops in the last seconds, whose warning starts
  // or stops as they are reached or left again.
  Warning tick(bool showSeconds);
  void showSecondsLeft();

 private:
  ProgressBar* bar_ = nullptr;  // kept by the tree, like the label
  engine::LabelBMFont* label_ = nullptr;
  int gameTime_ = 0;
  bool warningOn_ = false;
};
