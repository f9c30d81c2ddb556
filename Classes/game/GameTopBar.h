#pragma once

#include <functional>

namespace engine {
class LabelBMFont;
class Node;
}  // namespace engine

class ProgressBar;

// The game's top bar: the gold counter, the rainbow progress and the rolling
// score (not in the special game), and the pause button. The bar is a child
// of the scene's stage; this keeps the handles and the score roll.
class GameTopBar {
 public:
  // Tag of the pause button's touch group on the bar.
  static constexpr int kPauseButtonTag = 0;
  // The pause button takes its touches before the board claims them.
  static constexpr int kPauseButtonPriority = -128;

  // A new bar; `onPause` runs when the pause button is released.
  engine::Node* build(bool special, int gold, std::function<void()> onPause);
  // The handles go with the scene's layers.
  void forget();

  engine::Node* getBar() const { return bar_; }
  engine::Node* getPauseButton() const;
  engine::LabelBMFont* getGoldLabel() const { return goldLabel_; }
  engine::LabelBMFont* getScoreLabel() const { return scoreLabel_; }
  ProgressBar* getRainbowBar() const { return rainbowBar_; }
  engine::Node* getRainbowIcon() const { return rainbowIcon_; }
  int getShownScore() const { return shownScore_; }
  bool isScoreRolling() const { return scoreRolling_; }

  void setGold(int gold);
  void setRainbowProgress(float value, float seconds);
  // Aims the roll at `target`; true when a roll must be started.
  bool aimScore(int target);
  // One step of the roll towards `target` over `totalTime`; true when done.
  bool rollScore(int target, float totalTime, float dt);

 private:
  engine::Node* bar_ = nullptr;  // kept by the tree, like the handles below
  engine::LabelBMFont* scoreLabel_ = nullptr;
  engine::LabelBMFont* goldLabel_ = nullptr;
  ProgressBar* rainbowBar_ = nullptr;
  engine::Node* rainbowIcon_ = nullptr;
  int shownScore_ = 0;
  float scoreStep_ = 0;
  bool scoreRolling_ = false;
};
