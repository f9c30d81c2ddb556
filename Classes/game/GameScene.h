#pragma once

#include "board/Block.h"
#include "engine/2d/Layer.h"
#include "game/Player.h"

namespace engine {
class LabelBMFont;
class Scene;
class Touch;
class Event;
}  // namespace engine

class BlockPan;

// The layer that runs one game. Here: the board it holds and plays on
// (touches turned into chains, the refill decisions, score and gold, combo
// display, time added by bonuses) and the handle the board reaches it by.
class GameScene : public engine::Layer {
 public:
  // Touch priority of the board: before the default handlers.
  static constexpr int kTouchPriority = -1;
  static constexpr int kChainScoreTag = 107;
  static constexpr int kScorePopupTag = 108;
  static constexpr int kScorePopupSecondTag = 109;
  static constexpr int kComboTag = 104;
  static constexpr int kComboLabelTag = 105;
  static constexpr int kComboLeavingTag = 106;

  // The running game; a bare scene object when none is registered.
  static GameScene* shareGameScene();
  static GameScene* create();
  GameScene();
  ~GameScene() override;
  bool init() override;

  // ---- building ----
  // The play layer with the board and the stage with the top bar.
  void buildPlayLayers();
  engine::Node* showTopUiBoarder();
  // Deals the board (hidden until createBlocks).
  void initGamePan();
  // Shows the dealt blocks and lets them rain into place row by row.
  void createBlocks();

  // ---- running ----
  void addTime(float seconds);
  // End of a cascade of `blocks`: its score at the current combo.
  void addScore(int blocks);
  void updateScore();
  void ChangeScore(float dt);
  void setGoldTxt();
  void addScoreEffect(int value, Block* block);
  void removeScoreEffect();
  void addScoreRealEffect(int value, Block* block);
  void removeScoreRealEffect();
  void addGoldEffect(Block* block);
  void changeComboEffect();
  // Bonus time: the next special block goes off after a pause.
  void runBonusTimeAction();
  void updateBonusTime(float dt);

  // ---- touches ----
  bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
  void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
  void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;
  bool dealWithfirstTouch(engine::Touch* touch, Block* block);
  // Chooses the chain block's replacement and schedules its removal.
  void dealwithOneBlock(Block* block, Block* last, float delay);
  BlockList getRampageModeBlock();

  // ---- decisions on the accepted chain ----
  bool isComboForBomb() const;
  bool isComboForNuclear() const;
  bool isComboForRainBow() const;
  bool isTimeBouns() const;
  bool isPaintBomb() const;
  bool isCrazeBomb() const;

  // ---- sounds ----
  void playEffect(const char* name);
  // The link sound for a chain of `count` blocks.
  void playEffectBlock(int count);

  // ---- state ----
  bool isSpecialGame() const { return specialGame_; }
  void setSpecialGame(bool special) { specialGame_ = special; }
  bool isPaused() const { return paused_; }
  void setPaused(bool paused) { paused_ = paused; }
  bool isGameEnded() const { return gameEnded_; }
  void setGameEnded(bool ended) { gameEnded_ = ended; }
  bool isTutorialActive() const { return tutorialActive_; }
  void setTutorialActive(bool active) { tutorialActive_ = active; }
  int getColourCount() const { return colourCount_; }
  void setColourCount(int count) { colourCount_ = count; }
  Player* getCurrentEnemy() const { return currentEnemy_.get(); }
  void setCurrentEnemy(Player* enemy) { currentEnemy_ = enemy; }
  engine::LabelBMFont* getGoldLabel() const { return goldLabel_; }
  engine::LabelBMFont* getScoreLabel() const { return scoreLabel_; }
  int getShownScore() const { return shownScore_; }
  BlockPan* getBlockPan() const { return blockPan_; }
  engine::Node* getPlayLayer() const { return playLayer_; }
  int getThinkCounter() const { return thinkCounter_; }
  void setThinkCounter(int counter) { thinkCounter_ = counter; }
  float getElapsed() const { return elapsed_; }
  // Seconds that bonuses and continues added in this game.
  float getAddedTime() const { return addedTime_; }
  int getGameTime() const { return gameTime_; }
  void setScoreEffectBlock(Block* block) { scoreEffectBlock_ = block; }
  bool isTouchActive() const { return touchActive_; }

 private:
  static GameScene* shared_;
  static GameScene* bare_;  // the stand-in made when none was registered

  bool specialGame_ = false;
  engine::Node* backgroundLayer_ = nullptr;  // children, kept by the tree
  engine::Node* stageLayer_ = nullptr;
  engine::Node* playLayer_ = nullptr;
  float elapsed_ = -1;
  int thinkCounter_ = -1;
  engine::Node* topBar_ = nullptr;
  engine::LabelBMFont* scoreLabel_ = nullptr;
  engine::LabelBMFont* goldLabel_ = nullptr;
  BlockPan* blockPan_ = nullptr;
  int gameTime_ = 0;
  float addedTime_ = 0;
  int colourCount_ = 5;
  engine::RefPtr<Player> currentEnemy_;
  int shownScore_ = 0;
  float scoreStep_ = 0;
  bool scoreRolling_ = false;
  bool gameEnded_ = false;
  engine::RefPtr<Block> scoreEffectBlock_;
  bool tutorialActive_ = false;
  bool touchActive_ = false;
  int trackedTouchId_ = -1;
  bool paused_ = false;
  bool running_ = false;
  bool chainStarted_ = false;
};
