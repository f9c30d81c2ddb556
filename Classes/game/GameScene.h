#pragma once

#include <string>
#include <vector>

#include "board/Block.h"
#include "board/BoardHost.h"
#include "engine/2d/Layer.h"
#include "game/GameCountdown.h"
#include "game/GameLayers.h"
#include "game/GameTopBar.h"
#include "game/ModeBackdrop.h"
#include "game/Player.h"
#include "game/ScorePopups.h"
#include "game/TutorialLessons.h"

namespace engine {
class Armature;
class Bone;
class HttpClient;
class HttpResponse;
class LabelBMFont;
class LayerColor;
class Scene;
class Sprite;
class Touch;
class Event;
enum class MovementEventType;
namespace ui {
class TouchGroup;
}
}  // namespace engine

class BlockPan;
class ProgressBar;
class Tutorial;

// The layer that runs one game: builds the scene (background, board, top bar,
// time bar), plays the start show, runs the countdown, turns touches into
// chains on the board, keeps the score and gold, pauses and resumes, and at
// the end drives the end overlay, the continue offer, bonus time and the
// result request. The board's rules live in BlockController and BlockPan;
// the board reaches the game through the BoardHost side of this scene. The
// top bar, the popups and the mode backgrounds are helpers it owns.
class GameScene : public engine::Layer, public BoardHost {
 public:
  // Touch priority of the board: before the default handlers.
  static constexpr int kTouchPriority = -1;
  // The pause button takes its touches before the board claims them.
  static constexpr int kPauseButtonPriority = GameTopBar::kPauseButtonPriority;
  static constexpr int kPauseButtonTag = GameTopBar::kPauseButtonTag;
  static constexpr int kChainScoreTag = ScorePopups::kChainScoreTag;
  static constexpr int kScorePopupTag = ScorePopups::kScorePopupTag;
  static constexpr int kScorePopupSecondTag = ScorePopups::kScorePopupSecondTag;
  static constexpr int kComboTag = ScorePopups::kComboTag;
  static constexpr int kComboLabelTag = ScorePopups::kComboLabelTag;
  static constexpr int kComboLeavingTag = ScorePopups::kComboLeavingTag;
  static constexpr int kRightDecorationTag = ModeBackdrop::kRightDecorationTag;
  static constexpr int kLeftDecorationTag = ModeBackdrop::kLeftDecorationTag;
  // On the background layer.
  static constexpr int kRampageLayerTag = ModeBackdrop::kRampageLayerTag;
  static constexpr int kRampageStarsTag = ModeBackdrop::kRampageStarsTag;
  static constexpr int kCrazeLayerTag = ModeBackdrop::kCrazeLayerTag;
  static constexpr int kEndOverlayZ = 100;
  static constexpr int kBonusPictureTag = GameLayers::kBonusPictureTag;
  // Dialogs and the waiting indicator sit on the game's scene from this z on.
  static constexpr int kDialogZ = 1000;
  // The last seconds of the countdown tick and blink.
  static constexpr int kWarningSeconds = GameCountdown::kWarningSeconds;
  // Idle seconds before a hint: the counter must pass this.
  static constexpr int kThinkLimit = 5;
  static constexpr float kContinueSeconds = 10;
  // Ticks an empty countdown waits for the board to come to rest before it
  // ends the game anyway: no removal or fall runs this long.
  static constexpr int kBoardRestTicks = 10;

  // The running game; a bare scene object when none is registered.
  static GameScene* shareGameScene();
  static GameScene* create();
  // The engine scene of a new game, built and on its start path.
  static engine::Scene* scene(bool special);
  GameScene();
  ~GameScene() override;
  bool init() override;

  // ---- building ----
  void CustomInit(bool special);
  // Background, play layer, board, stage with its decorations and the top bar.
  void buildPlayLayers();
  engine::Node* showTopUiBoarder();
  void initProgressBar();
  // Hero icons, colours, the dealt board, the actors; then the start show.
  void initGamePan();
  // The board alone: colour count and the dealt blocks (hidden until createBlocks).
  void dealBoard();
  void showCharacter();
  void repairDeadBoard() override;
  void showGo();
  void onStartShowFrameEvent(engine::Bone* bone, const std::string& event, int originFrame, int currentFrame);
  void onStartShowMovementEvent(engine::Armature* armature, engine::MovementEventType type,
                                const std::string& movement);
  // Shows the dealt blocks and lets them rain into place row by row.
  void createBlocks();
  void startTimer();
  void checkGameStartShow(int step);
  void initWaitForDialog(float dt);
  void onOKResponseFromSpecialItem(engine::Ref* sender);

  // ---- running ----
  void countTime(float dt);
  void addTime(float seconds) override;
  void updateThinkTimer(float dt);
  void playWarning(float dt);
  // End of a cascade of `blocks`: its score at the current combo.
  void addScore(int blocks) override;
  void updateScore();
  void ChangeScore(float dt);
  void setGoldTxt();
  void addScoreEffect(int value, Block* block);
  void removeScoreEffect();
  void addScoreRealEffect(int value, Block* block);
  void removeScoreRealEffect();
  void addGoldEffect(Block* block);
  void addDamageNumberEffect(const std::string& text, bool big);
  void changeComboEffect() override;
  void checkAndCreateRainbow(float dt);

  // ---- rampage and craze backgrounds ----
  void showRampageModeBackground() override;
  void endRampageModeBackground() override;
  void callFuncRemoveRampage();
  void showCrazyModeBackground() override;
  void closeCrazeModeTimeOut(float dt);

  // ---- bonus time ----
  void checkUpdateBonusTime();
  void runBonusTimeAction() override;
  void updateBonusTime(float dt);
  void startBonusTime(float dt);

  // ---- touches ----
  bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
  void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
  void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;
  bool dealWithfirstTouch(engine::Touch* touch, Block* block);
  // Chooses the chain block's replacement and schedules its removal.
  void dealwithOneBlock(Block* block, Block* last, float delay);
  BlockList getRampageModeBlock();
  bool checkBlockActive(Block* block, const BlockList& list) const;
  void enablePauseButton();
  void disablePauseButton();
  void gameLayerTouchEnabled(float dt);
  void gameLayerTouchDisabled();
  void cleanGamePan();

  // ---- decisions on the accepted chain ----
  bool isComboForBomb() const;
  bool isComboForNuclear() const;
  bool isComboForRainBow() const;
  bool isTimeBouns() const;
  bool isPaintBomb() const;
  bool isCrazeBomb() const;

  // ---- pause and application ----
  void pauseGame();
  void resumeGame();
  void pauseSence(engine::Ref* sender);
  // The pause dialog closed; `quit` when the player chose to leave.
  void resumeSence(engine::Ref* dialog);
  void resumeSence(engine::Ref* dialog, bool quit);
  void keyBackClicked() override;
  void keyMenuClicked() override {}
  void notifyPause();
  void notifyResume();
  void backToMainmenu(engine::Ref* sender);
  void pauseMudExpand();
  void resumeMudExpand();

  // ---- end of game ----
  void doGameEnd();
  void showGameEnd();
  void waitForcheckGameEndShow(float dt);
  void checkGameEndShow(int step);
  void onOKResponseFromSpecialItemEnd(engine::Ref* sender);
  void onCloseResponseFromSpecialItemEnd(engine::Ref* sender);
  void progressBarRevive(float dt);
  void showGameResult(float dt);
  void GameResultRequest(float dt);
  void onHttpGameResultResponse(engine::HttpClient* client, engine::HttpResponse* response);

  // ---- sounds ----
  // The game's looped track of the moment; none while the game is silent.
  const char* currentMusic() const;
  void playBGNormal();
  void playBGBonus();
  void playBGFavor();
  void playBGRampage();
  void playEffect(const char* name) override;
  void playBounsTimeSound();
  void playEffectPaintPath() override;
  // The link sound for a chain of `count` blocks.
  void playEffectBlock(int count) override;

  // ---- state ----
  bool isSpecialGame() const override { return specialGame_; }
  void setSpecialGame(bool special) { specialGame_ = special; }
  bool isPaused() const override { return paused_; }
  void setPaused(bool paused) { paused_ = paused; }
  bool isRunning() const { return running_; }
  bool isGameEnded() const override { return gameEnded_; }
  void setGameEnded(bool ended) { gameEnded_ = ended; }
  bool isTutorialActive() const override { return lessons_.isActive(); }
  int getColourCount() const override { return colourCount_; }
  void setColourCount(int count) { colourCount_ = count; }
  Player* getCurrentEnemy() const override { return currentEnemy_.get(); }
  void setCurrentEnemy(Player* enemy) { currentEnemy_ = enemy; }
  Player* getCurrentHero() const override { return currentHero_.get(); }
  void setCurrentHero(Player* hero) { currentHero_ = hero; }
  engine::LabelBMFont* getGoldLabel() const override { return topBar_.getGoldLabel(); }
  engine::Node* getRainbowIcon() const override { return topBar_.getRainbowIcon(); }
  engine::LabelBMFont* getScoreLabel() const { return topBar_.getScoreLabel(); }
  engine::LabelBMFont* getTimeLabel() const { return countdown_.getLabel(); }
  int getShownScore() const { return topBar_.getShownScore(); }
  bool isScoreRolling() const { return topBar_.isScoreRolling(); }
  BlockPan* getBlockPan() const override { return blockPan_; }
  engine::Node* getPlayLayer() const { return playLayer_; }
  engine::Node* getStageLayer() const override { return stageLayer_; }
  engine::Node* getBackgroundLayer() const { return backgroundLayer_; }
  engine::Node* getTopBar() const { return topBar_.getBar(); }
  ProgressBar* getTimeBar() const { return countdown_.getBar(); }
  ProgressBar* getRainbowBar() const { return topBar_.getRainbowBar(); }
  engine::LayerColor* getEndOverlay() const { return endOverlay_; }
  engine::Scene* getOwnerScene() const { return ownerScene_; }
  int getThinkCounter() const { return thinkCounter_; }
  void setThinkCounter(int counter) { thinkCounter_ = counter; }
  float getElapsed() const { return elapsed_; }
  bool isWarningOn() const { return countdown_.isWarningOn(); }
  bool isContinueUsed() const { return continueUsed_; }
  // Seconds that bonuses and continues added in this game.
  float getAddedTime() const { return addedTime_; }
  int getGameTime() const { return countdown_.getGameTime(); }
  long getBackgroundTime() const { return backgroundTime_; }
  void setScoreEffectBlock(Block* block) override { scoreEffectBlock_ = block; }
  bool isTouchActive() const { return touchActive_; }
  bool isResultRequested() const { return resultRequested_; }
  bool isResultAnswered() const { return resultAnswered_; }
  // Whether a dialog or the waiting indicator covers the game's scene.
  bool isDialogShowing() const;

  // ---- the lessons of a tutorial game ----
  void initTutorial();
  // The current lesson takes the stage half a second from now.
  void updateTutorial() override;
  void scheduleUpdateTutorial(float dt);
  void tutorialNext();
  void tutorialNextAndPause();
  void tutorialEnd();
  void scheduleTutorialNext(float dt);
  // The tutorial takes the game over: the last enemy is beaten or time is up.
  void tutorialTakeOver();
  void createTutorialHand();
  void refreshTutorialHand() override;
  void hideTutorialHand();
  void delayShowDialog(float dt);
  void showDialog();
  void hideDialog();
  void hideTutorialDialog() override { hideDialog(); }
  void tutorialEliminationBegan() override;
  void tutorialCascadeEnded() override;
  Tutorial* getTutorial() const { return lessons_.getTutorial(); }
  const std::vector<int>& getTutorialPath() const { return lessons_.getPath(); }
  engine::Sprite* getTutorialHand() const { return lessons_.getHand(); }
  engine::LayerColor* getTutorialCurtain() const { return lessons_.getCurtain(); }
  // The game's layers go, and every handle on them.
  void removeGameLayers();

  // ---- the rest of what the board asks of the game ----
  engine::Node* getEffectLayer() override { return this; }
  void setRainbowProgress(float value, float seconds) override;
  void scheduleCrazeModeEnd(float seconds) override;

 private:
  static GameScene* shared_;
  static GameScene* bare_;  // the stand-in made when none was registered

  void setTouchOn(bool on) { setTouchEnabled(on); }
  void showEndOverlayPicture(float dt);
  void hideEndOverlay(float dt);

  bool specialGame_ = false;
  engine::Node* backgroundLayer_ = nullptr;  // children, kept by the tree
  engine::Node* stageLayer_ = nullptr;
  engine::Node* playLayer_ = nullptr;
  float elapsed_ = -1;
  int boardWaitTicks_ = 0;
  int thinkCounter_ = -1;
  GameTopBar topBar_;
  GameCountdown countdown_;
  ScorePopups popups_;
  ModeBackdrop backdrop_;
  BlockPan* blockPan_ = nullptr;
  int colourCount_ = 5;
  engine::RefPtr<Player> currentEnemy_;
  engine::RefPtr<Player> currentHero_;
  bool gameEnded_ = false;
  bool continueUsed_ = false;
  engine::Scene* ownerScene_ = nullptr;  // our parent
  engine::RefPtr<Block> scoreEffectBlock_;
  TutorialLessons lessons_{*this};
  bool touchActive_ = false;
  int trackedTouchId_ = -1;
  engine::LayerColor* endOverlay_ = nullptr;  // a child of playLayer_, kept by the tree
  bool paused_ = false;
  bool running_ = false;
  bool chainStarted_ = false;
  long backgroundTime_ = 0;
  float addedTime_ = 0;
  bool resultRequested_ = false;
  bool resultAnswered_ = false;
};
