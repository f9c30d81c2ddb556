#pragma once

#include <string>
#include <vector>

#include "board/BoardHost.h"
#include "engine/2d/Node.h"

namespace testing_support {

// A board host without a game: it answers with what a test sets and records
// every request the board makes, in order. It registers itself while it
// lives. Effects go onto `effects`, a plain node the test adds to its scene.
class RecordingBoardHost : public BoardHost {
 public:
  RecordingBoardHost() : effects(engine::Node::create()) { BoardHost::setCurrent(this); }
  ~RecordingBoardHost() override { BoardHost::clearCurrent(this); }

  BlockPan* getBlockPan() const override { return pan; }
  int getColourCount() const override { return colours; }
  bool isSpecialGame() const override { return special; }
  bool isPaused() const override { return paused; }
  bool isGameEnded() const override { return ended; }
  bool isTutorialActive() const override { return tutorial; }
  engine::Node* getEffectLayer() override { return effects.get(); }

  void addScore(int blocks) override { scores.push_back(blocks); }
  void addTime(float seconds) override { addedTime += seconds; }
  void setScoreEffectBlock(Block* block) override { scoreEffectBlock = block; }
  void setRainbowProgress(float value, float seconds) override {
    rainbowProgress = value;
    (void)seconds;
  }
  void runBonusTimeAction() override { ++bonusSteps; }
  void playEffect(const char* name) override { sounds.push_back(name); }
  void playEffectBlock(int count) override { linkSounds.push_back(count); }
  void playEffectPaintPath() override { sounds.push_back("paint.mp3"); }
  void changeComboEffect() override { ++comboRefreshes; }
  void showRampageModeBackground() override { modes.push_back("rampage"); }
  void endRampageModeBackground() override { modes.push_back("rampage end"); }
  void showCrazyModeBackground() override { modes.push_back("craze"); }
  void scheduleCrazeModeEnd(float seconds) override { crazeEndsAfter = seconds; }

  // What the host answers.
  BlockPan* pan = nullptr;
  int colours = 5;
  bool special = false;
  bool paused = false;
  bool ended = false;
  bool tutorial = false;
  engine::RefPtr<engine::Node> effects;

  // What the board asked for.
  std::vector<int> scores;
  float addedTime = 0;
  Block* scoreEffectBlock = nullptr;
  float rainbowProgress = -1;
  int bonusSteps = 0;
  std::vector<std::string> sounds;
  std::vector<int> linkSounds;
  int comboRefreshes = 0;
  std::vector<std::string> modes;
  float crazeEndsAfter = -1;
};

}  // namespace testing_support
