/*
 * Runs one game on screen, from dealing the board to the answer of the result request, and
 * receives the timer, touch and dialog callbacks. scene creates the layer and CustomInit builds
 * it; the end of the start show then sets running_ and starts the one-second countTime, which ends
 * the game once the countdown is finished. Touches draw a chain that ccTouchEnded turns into
 * score, refill and rewards. These paths share the flags running_, paused_, gameEnded_ and
 * touchActive_, while the selection and the combo count are kept in the shared BlockController.
 */
#include "game/GameScene.h"

#include <algorithm>
#include <ctime>

#include "account/UserData.h"
#include "app/AudioPlayer.h"
#include "app/LocalSettings.h"
#include "app/TutorialStage.h"
#include "app/Utils.h"
#include "board/BlockController.h"
#include "board/BlockPan.h"
#include "board/MudBlock.h"
#include "config/GameParam.h"
#include "config/TextLoader.h"
#include "engine/2d/LabelBMFont.h"
#include "engine/2d/Layer.h"
#include "engine/2d/Scene.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/textures/TextureCache.h"
#include "engine/ui/TouchGroup.h"
#include "game/ActorLineUp.h"
#include "game/ChainDrawing.h"
#include "game/ChainRefill.h"
#include "game/ChainRewards.h"
#include "game/GameData.h"
#include "game/GameLayers.h"
#include "game/GameResultHandoff.h"
#include "game/GameSounds.h"
#include "game/HttpGameResultRequest.h"
#include "game/Player.h"
#include "game/ProgressBar.h"
#include "game/UserGameItem.h"
#include "menu/GameLuckDrawLayer.h"

namespace {

constexpr float kDesignHeight = 1280;
constexpr float kRainStartY = 900;
// Sets both the life of the time-up picture and the wait for the next step, so the two stay in
// time. The bonus picture and the wait before the result use it too.
constexpr float kEndOverlayTime = 1.5f;
constexpr int kItemMoreTimeSeconds = 5;
}  // namespace

GameScene* GameScene::shared_ = nullptr;
GameScene* GameScene::bare_ = nullptr;

GameScene::GameScene() {
  // A real game takes over from a stand-in made before it.
  if (bare_ && shared_ == bare_) {
    GameScene* standIn = bare_;
    bare_ = nullptr;
    shared_ = nullptr;
    standIn->release();
  }
  shared_ = this;
  BoardHost::setCurrent(this);
}

// A scene may be destroyed after its successor was constructed, so it clears a pointer only if
// that still holds this object.
GameScene::~GameScene() {
  if (shared_ == this) shared_ = nullptr;
  if (bare_ == this) bare_ = nullptr;
}

GameScene* GameScene::shareGameScene() {
  if (!shared_) {
    // A bare object, never built: callers outside a game find no board.
    auto* bare = new GameScene();
    // The constructor has already set shared_. The reference from new is kept until a real game's
    // constructor releases it.
    bare->Layer::init();
    bare_ = bare;
  }
  return shared_;
}

GameScene* GameScene::create() { return engine::createAndInit<GameScene>(); }

engine::Scene* GameScene::scene(bool special) {
  engine::Scene* scene = engine::Scene::create();
  GameScene* layer = create();
  if (!layer) return scene;
  layer->ownerScene_ = scene;
  layer->CustomInit(special);
  scene->addChild(layer);
  return scene;
}

bool GameScene::init() {
  if (!Layer::init()) return false;
  // showGo plays this animation, so its data must be loaded before the game is built.
  Utils::loadArmature("misc/321_action0.png", "misc/321_action0.plist", "misc/321_action.ExportJson");
  currentEnemy_.reset();
  GameSounds::preload();
  // Pictures and the damage font the game shows only later, decoded now so
  // their first showing does not hold up a frame.
  for (const char* picture : {"gamescene/timeup.png", "gamescene/bonustime.png"})
    engine::TextureCache::getInstance()->addImage(picture);
  engine::LabelBMFont::create("0", "fonts/game_ui_number_red.fnt");
  setTouchPriority(kTouchPriority);
  setSwallowsTouches(true);
  return true;
}

// ---- building ----

void GameScene::CustomInit(bool special) {
  specialGame_ = special;
  // -1 marks a game whose first tick has not come; countTime does its one-time setup on seeing it.
  elapsed_ = -1;
  scoreEffectBlock_.reset();
  tutorialActive_ = false;
  tutorialHand_ = nullptr;
  // A game left during the last lesson restarts that lesson.
  const int lesson = LocalSettings::getTutorialIndex();
  // A stored index of 14, 15 or 16 is put back to kLastBoard, while 13 and 17 are left alone.
  if (lesson > 13 && lesson <= 16) LocalSettings::setTutorialIndex(TutorialStage::kLastBoard);

  // The layers come first: the hero icons need the board, the countdown bar needs the stage, and
  // the pause button belongs to the top bar built here.
  buildPlayLayers();
  if (!specialGame_) ActorLineUp::loadEnemys();
  ActorLineUp::loadHeros();
  disablePauseButton();
  continueUsed_ = false;
  setKeypadEnabled(true);

  if (specialGame_) {
    initProgressBar();
    initGamePan();
  } else if (!TutorialStage::isDone()) {
    // The lessons hook in here; a game without them starts at once.
    initProgressBar();
    initGamePan();
  } else {
    // By the time this delay is over, scene() has added the layer to its scene, so a dialog can be
    // shown over it.
    scheduleOnce(&GameScene::initWaitForDialog, 0.1f);
  }
  GameData::shareData()->initUsedBlocks();
  if (specialGame_) {
    playBGBonus();
  } else {
    playBGNormal();
  }
}

void GameScene::buildPlayLayers() {
  blockPan_ = BlockPan::create();
  const GameLayers::Layers layers = GameLayers::build(this, blockPan_);
  backgroundLayer_ = layers.background;
  playLayer_ = layers.play;
  stageLayer_ = layers.stage;
  engine::Node* bar = showTopUiBoarder();
  // Placed from the top: a bar 100 high stands at 1280 - 100 = 1180.
  bar->setPosition(engine::Vec2(0, kDesignHeight - bar->getContentSize().height));
  stageLayer_->addChild(bar);
  // popups_ and backdrop_ borrow these layers, so whoever removes the layers must also reset the
  // two, as onHttpGameResultResponse does.
  popups_.setLayer(playLayer_);
  backdrop_.setLayers(backgroundLayer_, stageLayer_);

  setTouchPriority(kTouchPriority);
  setSwallowsTouches(true);
}

engine::Node* GameScene::showTopUiBoarder() {
  return topBar_.build(specialGame_, GameData::shareData()->getGold(), [this] { pauseSence(this); });
}

void GameScene::initProgressBar() {
  const GameParam& param = *GameParam::shareGameParam();
  // The configured seconds are cut to a whole number before the item adds its five: 60.9 becomes
  // 60, then 65.
  int gameTime = static_cast<int>(specialGame_ ? param.daily_game_time : param.game_time);
  if (UserGameItem::shareUserGameItem()->isUseItemInGame(ChainRewards::kItemMoreTime))
    gameTime += kItemMoreTimeSeconds;

  ProgressBar* bar = countdown_.build(gameTime);
  if (stageLayer_) stageLayer_->addChild(bar);
}

// Deals the board and brings on the actors with touches off. A lesson board becomes playable at
// once and does not start countTime here; other boards wait for the start show.
void GameScene::initGamePan() {
  if (!specialGame_) ActorLineUp::dealHeroIcons(blockPan_);
  dealBoard();
  showCharacter();
  setTouchOn(false);
  if (!TutorialStage::isLessonBoard()) {
    showGo();
  } else {
    setTouchOn(true);
    running_ = true;
    enablePauseButton();
  }
}

void GameScene::dealBoard() {
  colourCount_ = UserGameItem::shareUserGameItem()->isUseItemInGame(ChainRewards::kItemFourColours) ? 4 : 5;
  if (!blockPan_) return;
  if (TutorialStage::isLessonBoard()) {
    blockPan_->initTutorialLevel();
  } else {
    blockPan_->initBlocks();
  }
}

void GameScene::showCharacter() {
  if (!specialGame_) ActorLineUp::createNewEnemy();
  ActorLineUp::createNewHero(true);
  // The enemy waits for the start show.
  if (currentEnemy_) currentEnemy_->setPaused(true);
}

void GameScene::repairDeadBoard() {
  // In the special game the middle hero mends the board.
  auto& heroes = BlockController::shareData()->getHeroes();
  if (specialGame_ && heroes.size() > 1) heroes[1]->EnemySpecialAttack();
}

void GameScene::showGo() {
  playEffect("ticker.mp3");
  // The show is our own child: its callbacks must not keep us alive, or an
  // unfinished show would hold the whole scene after it is gone.
  engine::Armature* show = GameLayers::startShow(
      [this](engine::Bone* bone, const std::string& event, int origin, int current) {
        onStartShowFrameEvent(bone, event, origin, current);
      },
      [this](engine::Armature* armature, engine::MovementEventType type, const std::string& movement) {
        onStartShowMovementEvent(armature, type, movement);
      });
  if (!show) {
    // Without the show the game still starts, with its blocks in place.
    engine::log("GameScene: no start show; the game starts at once");
    setTouchOn(false);
    createBlocks();
    // Calling the handler by hand, with a null armature it accepts, does what the end of the show
    // would do: touches, timer, running_ and the pause button.
    onStartShowMovementEvent(nullptr, engine::MovementEventType::Complete, "");
    return;
  }
  if (playLayer_) playLayer_->addChild(show);
}

// The blocks fall at "one", while the show is still playing and touches are off. Event names other
// than these two are ignored.
void GameScene::onStartShowFrameEvent(engine::Bone* /*bone*/, const std::string& event, int /*originFrame*/,
                                      int /*currentFrame*/) {
  if (event == "three") {
    setTouchOn(false);
  } else if (event == "one") {
    createBlocks();
  }
}

void GameScene::onStartShowMovementEvent(engine::Armature* armature, engine::MovementEventType type,
                                         const std::string& /*movement*/) {
  // Either kind of completion starts the game; other movement events must not, or play would begin
  // while the show still runs.
  if (type != engine::MovementEventType::Complete && type != engine::MovementEventType::LoopComplete) return;
  if (armature) armature->removeFromParentAndCleanup(true);
  setTouchOn(true);
  startTimer();
  running_ = true;
  if (currentEnemy_) currentEnemy_->setPaused(false);
  enablePauseButton();
}

void GameScene::createBlocks() {
  if (blockPan_) blockPan_->rainDealtBlocks(kRainStartY);
  // Cleared even without a board, so that the checks in pauseSence and addTime do not take the new
  // game for an ended one.
  gameEnded_ = false;
}

void GameScene::startTimer() { schedule(&GameScene::countTime, 1.0f); }

void GameScene::initWaitForDialog(float /*dt*/) { checkGameStartShow(0); }

void GameScene::checkGameStartShow(int step) {
  if (step == 0 || step == 1) {
    // The start offer (bands, rainbows, more time) opens here with the
    // in-game dialogs; both of its answers start the game, so without it the
    // game starts now.
    engine::log("GameScene: no start offer dialog; starting");
    onOKResponseFromSpecialItem(nullptr);
  } else if (step == 2) {
    initProgressBar();
    initGamePan();
  }
}

void GameScene::onOKResponseFromSpecialItem(engine::Ref* /*sender*/) {
  shareGameScene()->checkGameStartShow(2);
}

// ---- running ----

void GameScene::countTime(float /*dt*/) {
  // Nothing runs down while a dialog covers the game (the pause dialog
  // included, and the pause itself when it has no dialog to show).
  if (isDialogShowing() || paused_) return;
  // Setup for the first tick. elapsed_ goes from -1 to 0 at the end of this call, so the next tick
  // skips the block and passes true to countdown_.tick.
  if (elapsed_ < 0) {
    if (blockPan_) blockPan_->showDebugTxt();
    countdown_.start();
    thinkCounter_ = 0;
    schedule(&GameScene::updateThinkTimer, 1.0f);
    if (blockPan_) {
      blockPan_->schedule(&BlockPan::createStarSprite, 0.5f);
      if (!specialGame_) blockPan_->scheduleUpdate();
    }
    setTouchOn(true);
  }
  const GameCountdown::Warning warning = countdown_.tick(elapsed_ >= 0);
  if (warning == GameCountdown::Warning::Stopped) unschedule(&GameScene::playWarning);
  if (warning == GameCountdown::Warning::Started) schedule(&GameScene::playWarning, 1.0f);
  // A finished countdown still waits for the board to stop moving. The check comes round each
  // second until then, and doGameEnd unschedules countTime so that it does not fire twice.
  if (countdown_.isFinished() && !BlockController::shareData()->isAnimationState()) doGameEnd();
  elapsed_ += 1;
}

void GameScene::addTime(float seconds) {
  // With a bar, its finished state decides; without one, gameEnded_ does. Time won after the end
  // is dropped.
  if (countdown_.getBar() ? countdown_.isFinished() : gameEnded_) return;
  // The time already run is given back as well, but stops at 0: with 3 seconds run and 5 added it
  // becomes 0, not -2, since a negative value would make countTime repeat its setup.
  addedTime_ += seconds;
  // Before the first tick there is nothing to give back.
  if (elapsed_ >= 0) elapsed_ = std::max(0.0f, elapsed_ - seconds);
  if (ProgressBar* bar = countdown_.getBar()) bar->changeValue(seconds, 0.2f);
}

void GameScene::updateThinkTimer(float /*dt*/) {
  // A negative counter means hints are held back, as during a touch or after a hint was asked for.
  if (thinkCounter_ < 0) return;
  ++thinkCounter_;
  // With a limit of 5, the sixth count asks for the hint. The -1 then keeps it from asking again
  // until the counter is set back to 0.
  if (thinkCounter_ > kThinkLimit) {
    thinkCounter_ = -1;
    if (blockPan_) blockPan_->CheckForHint();
  }
}

void GameScene::playWarning(float /*dt*/) { playEffect("counter.mp3"); }

void GameScene::addScore(int blocks) {
  if (specialGame_) return;
  GameData* data = GameData::shareData();
  // The combo count is passed less one, so a count of 1 adds no combo and a count of 3 passes 2.
  const int score = data->calculateScore(blocks, BlockController::shareData()->getComboCount() - 1);
  data->addBaseScore(score);
  updateScore();
  // The block marks where this one score rises; it is cleared so that a later score does not
  // appear there.
  if (scoreEffectBlock_) {
    addScoreRealEffect(score, scoreEffectBlock_.get());
    scoreEffectBlock_.reset();
  }
}

void GameScene::updateScore() {
  // The interval is shorter than a frame, so the shown score rolls on every frame until rollScore
  // returns true and ChangeScore takes itself off the schedule.
  if (topBar_.aimScore(GameData::shareData()->getBaseScore())) schedule(&GameScene::ChangeScore, 0.001f);
}

void GameScene::ChangeScore(float dt) {
  if (topBar_.rollScore(GameData::shareData()->getBaseScore(),
                        GameParam::shareGameParam()->score_change_total_time, dt))
    unschedule(&GameScene::ChangeScore);
}

void GameScene::setGoldTxt() { topBar_.setGold(GameData::shareData()->getGold()); }

void GameScene::setRainbowProgress(float value, float seconds) { topBar_.setRainbowProgress(value, seconds); }

void GameScene::addScoreEffect(int value, Block* block) {
  if (!specialGame_) popups_.showChainScore(value, block);
}

void GameScene::removeScoreEffect() { popups_.removeChainScore(); }

void GameScene::addScoreRealEffect(int value, Block* block) {
  if (!specialGame_)
    popups_.showEarnedScore(value, block, engine::CallFunc::create(this, &GameScene::removeScoreRealEffect));
}

void GameScene::removeScoreRealEffect() { popups_.removeEarnedScore(); }

void GameScene::addGoldEffect(Block* block) {
  const GameParam& param = *GameParam::shareGameParam();
  const int gold =
      static_cast<int>(specialGame_ ? param.daily_game_gold_combo : param.normal_game_gold_combo);
  const int ingot =
      static_cast<int>(specialGame_ ? param.daily_game_ingot_combo : param.normal_game_ingot_combo);
  const int count = static_cast<int>(BlockController::shareData()->getSelectBlocks().size());
  // With limits of, say, 5 and 8, a chain of 4 stops here, one of 6 makes gold and one of 8 makes
  // an ingot.
  if (count < gold) return;
  addScoreEffect(GameData::shareData()->calculateBlockScore(count), block);
  block->CreateGold(block, count >= ingot);
}

void GameScene::addDamageNumberEffect(const std::string& text, bool big) {
  // The damage numbers rise beside the enemy; the actors place them.
  ScorePopups::showDamage(stageLayer_, currentEnemy_.get(), text, big);
}

void GameScene::changeComboEffect() { popups_.showCombo(BlockController::shareData()->getComboCount()); }

void GameScene::checkAndCreateRainbow(float /*dt*/) {
  // Called every 0.1 seconds until the board is still; it then asks for one rainbow and
  // unschedules itself.
  if (BlockController::shareData()->isAnimationState()) return;
  if (blockPan_) blockPan_->createRainbowBlock();
  unschedule(&GameScene::checkAndCreateRainbow);
}

// ---- rampage and craze backgrounds ----

void GameScene::showRampageModeBackground() {
  if (!backdrop_.showRampage()) return;
  playBGRampage();
  playEffect("rampage.mp3");
}

void GameScene::endRampageModeBackground() {
  // Craze mode keeps its own background; its end calls this again.
  if (BlockController::shareData()->isCrazeMode()) return;
  backdrop_.endRampage(engine::CallFunc::create(this, &GameScene::callFuncRemoveRampage));
}

void GameScene::callFuncRemoveRampage() {
  backdrop_.removeRampageTint();
  playBGNormal();
}

void GameScene::showCrazyModeBackground() {
  if (!backdrop_.showCraze()) return;
  playBGFavor();
  playEffect("favor.mp3");
}

void GameScene::scheduleCrazeModeEnd(float seconds) {
  // Rescheduling a pending call keeps its due time.
  scheduleOnce(&GameScene::closeCrazeModeTimeOut, seconds);
}

void GameScene::closeCrazeModeTimeOut(float /*dt*/) {
  // Craze mode must be switched off first: endRampageModeBackground returns at once while it is
  // on, and the rampage look would stay.
  BlockController::shareData()->setCrazeMode(false);
  endRampageModeBackground();
  backdrop_.removeCraze();
  playBGNormal();
}

// ---- bonus time ----

void GameScene::checkUpdateBonusTime() {
  if (!BlockController::shareData()->autoRunSpecialBlock(true)) {
    scheduleOnce(&GameScene::showGameResult, 0.5f);
    return;
  }
  GameLayers::showBonusPicture(endOverlay_);
  playBounsTimeSound();
  scheduleOnce(&GameScene::startBonusTime, kEndOverlayTime);
}

void GameScene::startBonusTime(float /*dt*/) {
  // The board must be seen while its specials go off.
  if (endOverlay_) endOverlay_->setVisible(false);
  runBonusTimeAction();
}

void GameScene::runBonusTimeAction() {
  scheduleOnce(&GameScene::updateBonusTime, GameParam::shareGameParam()->bonus_time_delay_time);
}

void GameScene::updateBonusTime(float /*dt*/) {
  // When a special was run, no further look is booked here; the next one comes from another call
  // to runBonusTimeAction.
  if (BlockController::shareData()->autoRunSpecialBlock(false)) return;
  scheduleOnce(&GameScene::showGameResult, kEndOverlayTime);
}

// ---- touches ----

bool GameScene::ccTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
  chainStarted_ = false;
  BlockController* controller = BlockController::shareData();
  // One finger draws at a time: touchActive_ turns a second one away, as do a pause, a moving
  // board and the bonus run.
  if (paused_ || controller->isAnimationState() || controller->isBonusAutoRun() || touchActive_) return false;
  touchActive_ = true;
  // Later moves and the release are matched against this id. The -1 below holds back hints while
  // the player draws.
  trackedTouchId_ = touch->getID();
  thinkCounter_ = -1;
  controller->clearHint();
  controller->startNewSelection();
  Block* block = blockPan_ ? blockPan_->findBlockByTouch(touch) : nullptr;
  // In a lesson, a touch on a block off the taught path is refused, and touchActive_ is let go so
  // that the next touch can start. A touch on no block passes, since it may still reach the path
  // by moving.
  if (tutorialActive_ && block && !ChainDrawing::onPath(tutorialPath_, block, false)) {
    touchActive_ = false;
    return false;
  }
  dealWithfirstTouch(touch, block);
  return true;
}

bool GameScene::dealWithfirstTouch(engine::Touch* /*touch*/, Block* block) {
  // When no chain starts, chainStarted_ stays false but the touch is kept, so a later move can
  // begin one.
  if (!ChainDrawing::start(block)) return true;
  addGoldEffect(block);
  chainStarted_ = true;
  return true;
}

void GameScene::ccTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
  BlockController* controller = BlockController::shareData();
  // Once a chain has begun, moves by another finger are ignored, and so are moves while no type is
  // selected.
  if (chainStarted_ && (touch->getID() != trackedTouchId_ || controller->getSelectedType() < 0)) return;
  Block* block = blockPan_ ? blockPan_->findBlockByTouch(touch) : nullptr;
  if (!block) return;
  if (tutorialActive_ && !ChainDrawing::onPath(tutorialPath_, block, true)) return;
  // An empty selection means the finger came down where no chain began, so the block it has now
  // reached is treated as the first touch.
  if (controller->getSelectBlocks().empty()) {
    dealWithfirstTouch(touch, block);
  } else if (ChainDrawing::extend(blockPan_, block)) {
    addGoldEffect(block);
  }
}

void GameScene::ccTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
  touchActive_ = false;
  if (touch->getID() != trackedTouchId_) return;
  trackedTouchId_ = -1;
  BlockController* controller = BlockController::shareData();
  // cleanGamePan may have dropped the selection while the finger was still down; then there is
  // nothing to release.
  if (!controller->isSelecting()) return;
  BlockList chain = ChainDrawing::release(blockPan_);
  removeScoreEffect();
  if (chain.empty() || controller->isBonusAutoRun()) return;

  Block* first = chain.front().get();
  Block* last = chain.back().get();
  // A special at the head counts by itself, so the minimum of three does not apply to it: two
  // plain blocks are given up, while a single special goes off.
  const bool lone = first->isSpecial();
  const int count = static_cast<int>(chain.size());
  if (!lone && count < 3) {
    thinkCounter_ = 0;
    if (specialGame_) controller->dropGolds();
    return;
  }
  // A lesson accepts nothing short of the whole path: with 5 blocks taught, linking 4 drops the
  // gold and removes no block.
  if (tutorialActive_ && count != static_cast<int>(tutorialPath_.size())) {
    controller->dropGolds();
    return;
  }

  // Raised before the score is worked out, which is why the count is passed less one below: a
  // combo that has just become 3 scores as 2.
  if (!specialGame_) controller->addComboCount();
  if (lone) {
    // A special looks up the blocks it affects by itself instead of going through removeChain, and
    // is noted as the trigger before it does.
    controller->setTriggerBlock(first);
    first->findSpecialEffectedBlocks();
  } else {
    if (!specialGame_) {
      addScoreRealEffect(GameData::shareData()->calculateScore(count, controller->getComboCount() - 1), last);
    }
    ChainRefill::removeChain(
        chain, [this](Block* block, Block* end, float delay) { dealwithOneBlock(block, end, delay); });
    // The board is about to move, so the rainbow is polled for and not made here.
    if (isComboForRainBow()) schedule(&GameScene::checkAndCreateRainbow, 0.1f);
  }
  controller->flyGolds();
  thinkCounter_ = 0;
  controller->addRampageModeCount();
}

void GameScene::ccTouchCancelled(engine::Touch* /*touch*/, engine::Event* /*event*/) {
  touchActive_ = false;
  trackedTouchId_ = -1;
}

void GameScene::dealwithOneBlock(Block* block, Block* last, float delay) {
  ChainRefill(blockPan_, specialGame_, tutorialActive_).replace(block, last, delay);
}

BlockList GameScene::getRampageModeBlock() { return ChainRefill::rampageRing(); }

bool GameScene::checkBlockActive(Block* block, const BlockList& list) const {
  return ChainRefill::contains(list, block);
}

void GameScene::enablePauseButton() {
  if (auto* menu = dynamic_cast<engine::ui::TouchGroup*>(topBar_.getPauseButton()))
    menu->setTouchEnabled(true);
}

void GameScene::disablePauseButton() {
  if (auto* menu = dynamic_cast<engine::ui::TouchGroup*>(topBar_.getPauseButton()))
    menu->setTouchEnabled(false);
}

void GameScene::gameLayerTouchEnabled(float /*dt*/) { setTouchOn(true); }

void GameScene::gameLayerTouchDisabled() { setTouchOn(false); }

// Drops whatever was under way: the chain, rampage, craze, loose gold and hints. Closing craze
// mode also starts the normal music, so a caller that wants silence must stop it afterwards.
void GameScene::cleanGamePan() {
  BlockController* controller = BlockController::shareData();
  controller->resetSelect();
  controller->startNewSelection();
  controller->setSelecting(false);
  if (blockPan_) blockPan_->ClearConnectLine();
  controller->clearRampageMode();
  if (blockPan_) blockPan_->changeRampageEffect();
  closeCrazeModeTimeOut(0);
  removeScoreEffect();
  controller->dropGolds();
  thinkCounter_ = -1;
  controller->clearHint();
}

// ---- decisions ----

bool GameScene::isComboForBomb() const { return ChainRewards::isComboForBomb(); }
bool GameScene::isComboForNuclear() const { return ChainRewards::isComboForNuclear(); }
bool GameScene::isComboForRainBow() const { return ChainRewards::isComboForRainBow(); }
bool GameScene::isTimeBouns() const { return ChainRewards::isTimeBouns(specialGame_); }
bool GameScene::isPaintBomb() const { return ChainRewards::isPaintBomb(specialGame_); }
bool GameScene::isCrazeBomb() const { return ChainRewards::isCrazeBomb(specialGame_); }

// ---- pause and application ----

bool GameScene::isDialogShowing() const {
  if (!ownerScene_) return false;
  for (engine::Node* child : ownerScene_->getChildren()) {
    // Dialogs are siblings of this layer in the owner scene. A visible child at kDialogZ or above
    // counts, and the layer itself is left out whatever its order.
    if (child != this && child->getZOrder() >= kDialogZ && child->isVisible()) return true;
  }
  return false;
}

void GameScene::pauseSence(engine::Ref* /*sender*/) {
  if (!TutorialStage::isDone() || gameEnded_) return;
  pauseGame();
  // The pause dialog opens here with the in-game dialogs and answers through
  // resumeSence; until then the game waits paused for that answer.
  engine::log("GameScene: paused");
}

void GameScene::pauseGame() {
  if (paused_) return;
  // countTime stays scheduled and returns early while this is set. The hint timer is taken off
  // instead, so resumeGame has to book it again.
  paused_ = true;
  if (ProgressBar* bar = countdown_.getBar()) bar->pause();
  if (currentEnemy_) currentEnemy_->setPaused(true);
  pauseMudExpand();
  unschedule(&GameScene::updateThinkTimer);
}

void GameScene::resumeSence(engine::Ref* dialog) { resumeSence(dialog, false); }

void GameScene::resumeSence(engine::Ref* /*dialog*/, bool quit) {
  if (quit) {
    backToMainmenu(nullptr);
  } else {
    resumeGame();
  }
}

void GameScene::resumeGame() {
  if (!paused_) return;
  paused_ = false;
  if (ProgressBar* bar = countdown_.getBar()) bar->resume();
  thinkCounter_ = 0;
  if (currentEnemy_) currentEnemy_->setPaused(false);
  resumeMudExpand();
  schedule(&GameScene::updateThinkTimer, 1.0f);
}

void GameScene::keyBackClicked() {
  if (!TutorialStage::isDone() || isDialogShowing() || !running_ || paused_) return;
  pauseSence(this);
}

void GameScene::notifyPause() {
  // Noted even when no game is running, because notifyResume needs it for the hearts in either
  // case.
  backgroundTime_ = static_cast<long>(std::time(nullptr));
  if (running_ && !paused_) pauseSence(this);
}

void GameScene::notifyResume() {
  // A return without a recorded departure has no time to account for.
  if (backgroundTime_ <= 0) return;
  // A clock set back in the meantime would give a negative span, which is taken as 0.
  const long away = std::max(0L, static_cast<long>(std::time(nullptr)) - backgroundTime_);
  // The hearts' countdown ran on while the frames stood still.
  UserData* account = UserData::shareUserData();
  // With 300 seconds left, 120 away leave 180, and 400 away leave 0 instead of -100.
  account->HeartRemain = static_cast<int>(std::max(0L, account->HeartRemain - away));
}

void GameScene::backToMainmenu(engine::Ref* /*sender*/) {
  UserGameItem::shareUserGameItem()->clearUserGameItem();
  // The menu scene replaces this one once the menus exist.
  engine::log("GameScene: back to the menu");
}

void GameScene::pauseMudExpand() { MudBlock::stopAllMud(); }

void GameScene::resumeMudExpand() { MudBlock::resumeAllMud(); }

// ---- end of game ----

void GameScene::doGameEnd() {
  gameEnded_ = true;
  // Lessons get neither the overlay nor the touch lock, but the two timers below stop for them as
  // well.
  if (!TutorialStage::isRunning()) {
    showGameEnd();
    setTouchOn(false);
  }
  unschedule(&GameScene::countTime);
  unschedule(&GameScene::playWarning);
}

void GameScene::showGameEnd() {
  // This restarts the normal music by way of closeCrazeModeTimeOut, so it must come before the
  // music is stopped below.
  cleanGamePan();
  endOverlay_ = GameLayers::buildEndOverlay(kEndOverlayTime);
  if (playLayer_) playLayer_->addChild(endOverlay_, kEndOverlayZ);
  scheduleOnce(&GameScene::waitForcheckGameEndShow, kEndOverlayTime);
  AudioPlayer* audio = AudioPlayer::sharePlayer();
  if (audio->isBackgroundMusicPlaying()) audio->stopBackgroundMusic();
  running_ = false;
  playEffect("endgame.mp3");
}

void GameScene::waitForcheckGameEndShow(float /*dt*/) {
  // The lessons take the end over while they run.
  if (TutorialStage::isRunning()) return;
  checkGameEndShow(specialGame_ ? 1 : 0);
}

void GameScene::checkGameEndShow(int step) {
  if (step == 0) {
    // continueUsed_ limits a game to one continue: after it, the next end goes straight on to
    // bonus time.
    if (GameData::shareData()->isHopeWinHighScore() && !continueUsed_) {
      // The continue offer opens here with the in-game dialogs; declining is
      // what the game does without it.
      engine::log("GameScene: no continue offer dialog; going on");
      onCloseResponseFromSpecialItemEnd(nullptr);
      return;
    }
    step = 1;
  }
  if (step == 1) checkUpdateBonusTime();
}

void GameScene::onOKResponseFromSpecialItemEnd(engine::Ref* /*sender*/) {
  continueUsed_ = true;
  gameEnded_ = false;
  // The game goes on: the end's next step is void.
  unschedule(&GameScene::waitForcheckGameEndShow);
  // The mark has to go before addTime, which does nothing for a finished countdown. The label is
  // refreshed after both, so that it counts the new seconds.
  if (ProgressBar* bar = countdown_.getBar()) bar->setFinish(false);
  addTime(kContinueSeconds);
  countdown_.showSecondsLeft();
  scheduleOnce(&GameScene::progressBarRevive, 0.5f);
}

void GameScene::progressBarRevive(float /*dt*/) {
  if (endOverlay_) {
    endOverlay_->setTouchEnabled(false);
    endOverlay_->removeFromParentAndCleanup(true);
    // The parent's hold on the overlay is gone, so the handle must go too; startBonusTime and
    // showBonusPicture test it for null.
    endOverlay_ = nullptr;
  }
  running_ = true;
  countdown_.runDownAgain();
  // doGameEnd took countTime off, so it is booked again. elapsed_ is no longer negative by now, so
  // the first-tick setup is not repeated.
  startTimer();
  resumeGame();
  setTouchOn(true);
  // A touch still marked as active from before the end would make ccTouchBegan refuse the new
  // ones.
  touchActive_ = false;
}

void GameScene::onCloseResponseFromSpecialItemEnd(engine::Ref* /*sender*/) {
  // The next step is booked first; resumeGame then matters only if the game was paused, and
  // otherwise returns at once.
  checkGameEndShow(1);
  resumeGame();
}

void GameScene::showGameResult(float /*dt*/) {
  GameResultRequest(1);
  // The menus' waiting indicator covers the scene here once they exist.
  engine::log("GameScene: %s", TextLoader::shareTextLoader()->getString("waitting_net").c_str());
}

void GameScene::GameResultRequest(float /*dt*/) {
  // The flag is raised before the request is sent, so further calls cannot ask for the same result
  // twice.
  if (resultRequested_) return;
  resultRequested_ = true;
  HttpGameResultRequest* request = HttpGameResultRequest::create();
  request->onHttpRequest(this, HttpRequestBase::handler(&GameScene::onHttpGameResultResponse));
}

void GameScene::onHttpGameResultResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  resultAnswered_ = true;
  // The game is over: its layers go, the handles with them.
  removeAllChildrenWithCleanup(true);
  // The nodes were removed above, so the handles and helpers that pointed to them are emptied.
  // Methods that test blockPan_ or endOverlay_ then skip their work instead of touching freed
  // nodes.
  blockPan_ = nullptr;
  backgroundLayer_ = stageLayer_ = playLayer_ = nullptr;
  countdown_.forget();
  endOverlay_ = nullptr;
  topBar_.forget();
  popups_.setLayer(nullptr);
  backdrop_.setLayers(nullptr, nullptr);

  // apply reads the answer before it says where to go, so the gold for the luck wheel is fetched
  // after it.
  switch (GameResultHandoff::apply(client, response)) {
    case GameResultHandoff::Next::Menu:
      backToMainmenu(nullptr);
      break;
    case GameResultHandoff::Next::LuckDraw:
      GameLuckDrawLayer::showAfterSpecialGame(GameData::shareData()->getGold());
      break;
    case GameResultHandoff::Next::Results:
      GameData::shareData()->checkGameResultShow(0);
      break;
  }
}

// ---- sounds ----

void GameScene::playBGNormal() { GameSounds::playMusic("gamebg_normal.mp3"); }
void GameScene::playBGBonus() { GameSounds::playMusic("gamebg_bonus.mp3"); }
void GameScene::playBGFavor() { GameSounds::playMusic("gamebg_fever.mp3"); }
void GameScene::playBGRampage() { GameSounds::playMusic("gamebg_rampage.mp3"); }
void GameScene::playEffect(const char* name) { GameSounds::playEffect(name); }
void GameScene::playBounsTimeSound() { playEffect("bonustime.mp3"); }
void GameScene::playEffectPaintPath() { playEffect("paint.mp3"); }
void GameScene::playEffectBlock(int count) { GameSounds::playLinkSound(count); }
