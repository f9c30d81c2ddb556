#include "game/GameScene.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "account/UserData.h"
#include "app/AudioPlayer.h"
#include "app/LocalSettings.h"
#include "app/Utils.h"
#include "board/BlockController.h"
#include "board/BlockPan.h"
#include "board/MudBlock.h"
#include "config/GameParam.h"
#include "config/TextLoader.h"
#include "engine/2d/LabelBMFont.h"
#include "engine/2d/Layer.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/ui/Button.h"
#include "engine/ui/TouchGroup.h"
#include "game/GameData.h"
#include "game/HttpGameResultRequest.h"
#include "game/Player.h"
#include "game/ProgressBar.h"
#include "game/UserGameItem.h"

namespace {

constexpr const char* kNumberFont = "fonts/game_ui_number.fnt";
constexpr const char* kComboFont = "fonts/game_doublehit_number.fnt";
constexpr float kDesignWidth = 720;
constexpr float kDesignHeight = 1280;
constexpr float kRainStartY = 900;
constexpr float kEndOverlayTime = 1.5f;
// In-game items that change the game's rules.
constexpr int kItemNuclearSooner = 2;
constexpr int kItemMoreTime = 3;
constexpr int kItemFourColours = 4;
constexpr int kItemPaintBombs = 7;
constexpr int kItemCrazyBombs = 8;
constexpr int kItemTimeBonus = 10;
constexpr int kItemMoreTimeSeconds = 5;
// Tutorial lessons by the stored index.
constexpr int kTutorialBoardFirst = 1;
constexpr int kTutorialBoardLast = 14;
constexpr int kTutorialDone = 17;

void setNumber(engine::LabelBMFont* label, int value) {
  if (!label) return;
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  label->setString(text);
}

std::string formatInt(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  return text;
}

bool itemDraw(int item, unsigned percent) {
  if (GameScene::shareGameScene()->isSpecialGame()) return false;
  if (!UserGameItem::shareUserGameItem()->isUseItemInGame(item)) return false;
  return Utils::getRandomProbability(static_cast<int>(percent));
}

bool isTutorialRunning() {
  const int index = LocalSettings::getTutorialIndex();
  return index >= 1 && index <= 11;
}

bool isTutorialBoard() {
  const int index = LocalSettings::getTutorialIndex();
  return index == kTutorialBoardFirst || index == kTutorialBoardLast;
}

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
}

GameScene::~GameScene() {
  if (shared_ == this) shared_ = nullptr;
  if (bare_ == this) bare_ = nullptr;
}

GameScene* GameScene::shareGameScene() {
  if (!shared_) {
    // A bare object, never built: callers outside a game find no board.
    auto* bare = new GameScene();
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
  Utils::loadArmature("misc/321_action0.png", "misc/321_action0.plist", "misc/321_action.ExportJson");
  currentEnemy_.reset();
  AudioPlayer* audio = AudioPlayer::sharePlayer();
  for (const char* music : {"audios/gamebg_normal.mp3", "audios/gamebg_fever.mp3",
                            "audios/gamebg_rampage.mp3", "audios/score_augment.mp3"})
    audio->preloadBackgroundMusic(music);
  for (int n = 1; n <= 7; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "audios/block%d.mp3", n);
    audio->preloadEffect(name);
  }
  for (const char* effect :
       {"bomb.mp3", "nuclear.mp3", "crazy.mp3", "paint.mp3", "rainbow.mp3", "creat_rainbow.mp3", "bullet.mp3",
        "enemy_be_attacked.mp3", "enemy_be_killed.mp3", "counter.mp3", "rampage.mp3", "favor.mp3",
        "lucky.mp3", "ticker.mp3", "endgame.mp3", "bonustime.mp3"})
    audio->preloadEffect((std::string("audios/") + effect).c_str());
  setTouchPriority(kTouchPriority);
  setSwallowsTouches(true);
  return true;
}

// ---- building ----

void GameScene::CustomInit(bool special) {
  specialGame_ = special;
  elapsed_ = -1;
  scoreEffectBlock_.reset();
  tutorialActive_ = false;
  tutorialHand_ = nullptr;
  // A game left during the last lesson restarts that lesson.
  const int lesson = LocalSettings::getTutorialIndex();
  if (lesson > 13 && lesson <= 16) LocalSettings::setTutorialIndex(kTutorialBoardLast);

  buildPlayLayers();
  disablePauseButton();
  continueUsed_ = false;
  setKeypadEnabled(true);

  if (specialGame_) {
    initProgressBar();
    initGamePan();
  } else if (LocalSettings::getTutorialIndex() < kTutorialDone) {
    // The lessons hook in here; a game without them starts at once.
    initProgressBar();
    initGamePan();
  } else {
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
  backgroundLayer_ = engine::Node::create();
  engine::Sprite* background = engine::Sprite::create("gamescene/background.jpg");
  background->setAnchorPoint(engine::Vec2(0, 0));
  backgroundLayer_->addChild(background);
  addChild(backgroundLayer_);

  playLayer_ = engine::Node::create();
  const engine::Size scale = Utils::getScaleSize();
  playLayer_->setScale(scale.width, scale.height);
  addChild(playLayer_);

  blockPan_ = BlockPan::create();
  blockPan_->ignoreAnchorPointForPosition(false);
  blockPan_->setAnchorPoint(engine::Vec2(0, 0));
  blockPan_->setPosition(engine::Vec2(kDesignWidth / 2 - blockPan_->getContentSize().width / 2, 65));
  playLayer_->addChild(blockPan_);

  stageLayer_ = engine::Node::create();
  playLayer_->addChild(stageLayer_);
  engine::Sprite* right = engine::Sprite::create("gamescene/background_misc01.png");
  right->setAnchorPoint(engine::Vec2(1, 0));
  right->setPosition(engine::Vec2(kDesignWidth, 780));
  stageLayer_->addChild(right, 0, kRightDecorationTag);
  engine::Sprite* left = engine::Sprite::create("gamescene/background_misc02.png");
  left->setAnchorPoint(engine::Vec2(0, 0));
  left->setPosition(engine::Vec2(0, 780));
  stageLayer_->addChild(left, 0, kLeftDecorationTag);
  // The enemies and heroes of the game join the stage when the actors arrive.

  topBar_ = showTopUiBoarder();
  topBar_->setPosition(engine::Vec2(0, kDesignHeight - topBar_->getContentSize().height));
  stageLayer_->addChild(topBar_);

  setTouchPriority(kTouchPriority);
  setSwallowsTouches(true);
}

engine::Node* GameScene::showTopUiBoarder() {
  engine::Node* bar = engine::Node::create();
  engine::Sprite* picture = engine::Sprite::create("gamescene/game_ui_topbar.png");
  const engine::Size pictureSize = picture->getContentSize();
  bar->setContentSize(engine::Size(pictureSize.width + 10, pictureSize.height + 10));
  picture->setAnchorPoint(engine::Vec2(0.5f, 0));
  picture->setPosition(engine::Vec2(kDesignWidth / 2, 0));
  bar->addChild(picture);

  if (!specialGame_) {
    const GameParam& param = *GameParam::shareGameParam();
    rainbowBar_ = ProgressBar::create();
    rainbowBar_->initProgress("gamescene/game_ui_minibar.png", "gamescene/game_ui_minibar_left.png",
                              "gamescene/game_ui_minibar_mid.png", "gamescene/game_ui_minibar_right.png",
                              static_cast<float>(param.rainbow_combo_count));
    const engine::Size barSize = rainbowBar_->getContentSize();
    rainbowBar_->setPosition(
        engine::Vec2(pictureSize.width - 220, (pictureSize.height - barSize.height) * 0.5f));
    rainbowBar_->setValue(0, 0);
    rainbowBar_->setBarOffY(1);
    // The rainbow block's picture sits on the bar once that kind exists.
    rainbowIcon_ = nullptr;
    bar->addChild(rainbowBar_);
  }

  engine::Sprite* goldBox = engine::Sprite::create("gamescene/game_ui_minibar.png");
  goldBox->setAnchorPoint(engine::Vec2(0, 0.5f));
  goldBox->setPosition(engine::Vec2(60, pictureSize.height * 0.5f));
  const engine::Size boxSize = goldBox->getContentSize();
  engine::Sprite* coin = engine::Sprite::create("gamescene/game_ui_coin.png");
  coin->setPosition(engine::Vec2(-coin->getContentSize().width * 0.25f, boxSize.height * 0.5f));
  goldBox->addChild(coin);
  goldLabel_ = engine::LabelBMFont::create(formatInt(GameData::shareData()->getGold()), kNumberFont);
  goldLabel_->setScale(0.65f);
  goldLabel_->setPosition(engine::Vec2(boxSize.width * 0.5f, boxSize.height * 0.5f));
  goldBox->addChild(goldLabel_);
  bar->addChild(goldBox);

  if (!specialGame_) {
    scoreLabel_ = engine::LabelBMFont::create("0", kNumberFont);
    scoreLabel_->setPosition(
        engine::Vec2(bar->getContentSize().width * 0.5f - 20, pictureSize.height * 0.5f));
    bar->addChild(scoreLabel_);
    shownScore_ = 0;
    scoreRolling_ = false;
  }

  // The pause button takes its touches before the board, which claims all.
  engine::ui::TouchGroup* menu = engine::ui::TouchGroup::create();
  menu->setTouchPriority(kPauseButtonPriority);
  engine::ui::Button* button = engine::ui::Button::create("gamescene/game_ui_stopbutton.png");
  button->setPosition(engine::Vec2(pictureSize.width - 30, pictureSize.height * 0.5f));
  button->setTouchEnabled(true);
  button->addTouchEventListener(
      engine::ui::TouchEventListener(std::function<void(engine::Ref*, engine::ui::TouchEventType)>(
          [this](engine::Ref*, engine::ui::TouchEventType type) {
            if (type == engine::ui::TouchEventType::Ended) pauseSence(this);
          })));
  menu->addWidget(button);
  bar->addChild(menu, 0, kPauseButtonTag);
  return bar;
}

void GameScene::initProgressBar() {
  const GameParam& param = *GameParam::shareGameParam();
  gameTime_ = static_cast<int>(specialGame_ ? param.daily_game_time : param.game_time);
  if (UserGameItem::shareUserGameItem()->isUseItemInGame(kItemMoreTime)) gameTime_ += kItemMoreTimeSeconds;

  timeBar_ = ProgressBar::create();
  timeBar_->initProgress("gamescene/game_time_bar_bg.png", "gamescene/game_time_bar_fg_left.png",
                         "gamescene/game_time_bar_fg_mid.png", "gamescene/game_time_bar_fg_right.png",
                         static_cast<float>(gameTime_));
  timeBar_->setPosition(engine::Vec2(5, 10));
  timeBar_->setBarOffY(3);

  engine::Sprite* clock = engine::Sprite::create("gamescene/game_schedulebar_01.png");
  clock->setAnchorPoint(engine::Vec2(0.5f, 0));
  clock->setPosition(engine::Vec2(165, timeBar_->getContentSize().height));
  timeLabel_ = engine::LabelBMFont::create(formatInt(gameTime_), kNumberFont);
  const engine::Size clockSize = clock->getContentSize();
  timeLabel_->setPosition(engine::Vec2(clockSize.width / 2, clockSize.height / 2));
  timeLabel_->setScale(0.8f);
  clock->addChild(timeLabel_);
  timeBar_->addChild(clock);
  if (stageLayer_) stageLayer_->addChild(timeBar_);
}

void GameScene::initGamePan() {
  // The hero icons above the board are dealt here once the hero kind exists;
  // until then the hero queue stays empty.
  if (!specialGame_) BlockController::shareData()->getHeroIcons().clear();
  dealBoard();
  showCharacter();
  setTouchOn(false);
  if (!isTutorialBoard()) {
    showGo();
  } else {
    setTouchOn(true);
    running_ = true;
    enablePauseButton();
  }
}

void GameScene::dealBoard() {
  colourCount_ = UserGameItem::shareUserGameItem()->isUseItemInGame(kItemFourColours) ? 4 : 5;
  if (!blockPan_) return;
  if (isTutorialBoard()) {
    blockPan_->initTutorialLevel();
  } else {
    blockPan_->initBlocks();
  }
}

void GameScene::showCharacter() {
  // The enemies and heroes step forward here when the actors arrive.
  if (currentEnemy_) currentEnemy_->setPaused(true);
}

void GameScene::showGo() {
  engine::Armature* show = engine::Armature::create("321_action");
  show->setPosition(engine::Vec2(kDesignWidth / 2, kDesignHeight / 2));
  // The show is our own child: its callbacks must not keep us alive, or an
  // unfinished show would hold the whole scene after it is gone.
  show->getAnimation()->setFrameEventCallFunc(engine::ArmatureAnimation::FrameCallback(
      std::function<void(engine::Bone*, const std::string&, int, int)>(
          [this](engine::Bone* bone, const std::string& event, int origin, int current) {
            onStartShowFrameEvent(bone, event, origin, current);
          })));
  show->getAnimation()->setMovementEventCallFunc(engine::ArmatureAnimation::MovementCallback(
      std::function<void(engine::Armature*, engine::MovementEventType, const std::string&)>(
          [this](engine::Armature* armature, engine::MovementEventType type, const std::string& movement) {
            onStartShowMovementEvent(armature, type, movement);
          })));
  playEffect("ticker.mp3");
  if (!show->getAnimation()->playByIndex(0, 0)) {
    // Without the show the game still starts, with its blocks in place.
    engine::log("GameScene: no start show; the game starts at once");
    setTouchOn(false);
    createBlocks();
    onStartShowMovementEvent(nullptr, engine::MovementEventType::Complete, "");
    return;
  }
  if (playLayer_) playLayer_->addChild(show);
}

void GameScene::onStartShowFrameEvent(engine::Bone* bone, const std::string& event, int originFrame,
                                      int currentFrame) {
  (void)bone;
  (void)originFrame;
  (void)currentFrame;
  if (event == "three") {
    setTouchOn(false);
  } else if (event == "one") {
    createBlocks();
  }
}

void GameScene::onStartShowMovementEvent(engine::Armature* armature, engine::MovementEventType type,
                                         const std::string& movement) {
  (void)movement;
  if (type != engine::MovementEventType::Complete && type != engine::MovementEventType::LoopComplete) return;
  if (armature) armature->removeFromParentAndCleanup(true);
  setTouchOn(true);
  startTimer();
  running_ = true;
  if (currentEnemy_) currentEnemy_->setPaused(false);
  enablePauseButton();
}

void GameScene::createBlocks() {
  if (!blockPan_) return;
  for (int row = 0; row < BlockController::kRows; ++row) {
    for (int col = 0; col < BlockController::kColumns; ++col) {
      Block* block = blockPan_->findBlockByPos(col, row);
      if (!block) continue;
      block->setVisible(true);
      block->setPositionY(kRainStartY);
      block->runAction(engine::Sequence::create(
          {engine::DelayTime::create(row * 0.05f),
           engine::EaseSineInOut::create(engine::MoveTo::create(0.5f, block->getBlockPos()->point))}));
    }
  }
  gameEnded_ = false;
}

void GameScene::startTimer() { schedule(&GameScene::countTime, 1.0f); }

void GameScene::initWaitForDialog(float dt) {
  (void)dt;
  checkGameStartShow(0);
}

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

void GameScene::onOKResponseFromSpecialItem(engine::Ref* sender) {
  (void)sender;
  shareGameScene()->checkGameStartShow(2);
}

// ---- running ----

void GameScene::countTime(float dt) {
  (void)dt;
  // Nothing runs down while a dialog covers the game (the pause dialog
  // included, and the pause itself when it has no dialog to show).
  if (isDialogShowing() || paused_) return;
  if (elapsed_ < 0) {
    if (blockPan_) blockPan_->showDebugTxt();
    if (timeBar_)
      timeBar_->autoDecreaseProgress(static_cast<float>(gameTime_), static_cast<float>(gameTime_));
    thinkCounter_ = 0;
    schedule(&GameScene::updateThinkTimer, 1.0f);
    if (blockPan_) {
      blockPan_->schedule(&BlockPan::createStarSprite, 0.5f);
      if (!specialGame_) blockPan_->scheduleUpdate();
    }
    warningOn_ = false;
    setTouchOn(true);
  }
  const int left = timeBar_ ? timeBar_->getAcualValue() : 0;
  if (elapsed_ >= 0) setNumber(timeLabel_, left);
  if (left > kWarningSeconds) {
    if (warningOn_) {
      unschedule(&GameScene::playWarning);
      // Cleared, so a later fall into the last seconds warns again.
      warningOn_ = false;
    }
    if (timeBar_) timeBar_->stopWarning();
  } else {
    AudioPlayer::sharePlayer()->stopBackgroundMusic();
    if (!warningOn_) {
      warningOn_ = true;
      if (timeBar_) timeBar_->showWarning();
      schedule(&GameScene::playWarning, 1.0f);
    }
  }
  if (timeBar_ && timeBar_->isFinish() && !BlockController::shareData()->isAnimationState()) doGameEnd();
  elapsed_ += 1;
}

void GameScene::addTime(float seconds) {
  if (timeBar_ ? timeBar_->isFinish() : gameEnded_) return;
  addedTime_ += seconds;
  // Before the first tick there is nothing to give back.
  if (elapsed_ >= 0) elapsed_ = std::max(0.0f, elapsed_ - seconds);
  if (timeBar_) timeBar_->changeValue(seconds, 0.2f);
}

void GameScene::updateThinkTimer(float dt) {
  (void)dt;
  if (thinkCounter_ < 0) return;
  ++thinkCounter_;
  if (thinkCounter_ > kThinkLimit) {
    thinkCounter_ = -1;
    if (blockPan_) blockPan_->CheckForHint();
  }
}

void GameScene::playWarning(float dt) {
  (void)dt;
  playEffect("counter.mp3");
}

void GameScene::addScore(int blocks) {
  if (specialGame_) return;
  GameData* data = GameData::shareData();
  const int score = data->calculateScore(blocks, BlockController::shareData()->getComboCount() - 1);
  data->addBaseScore(score);
  updateScore();
  if (scoreEffectBlock_) {
    addScoreRealEffect(score, scoreEffectBlock_.get());
    scoreEffectBlock_.reset();
  }
}

void GameScene::updateScore() {
  if (!scoreRolling_) schedule(&GameScene::ChangeScore, 0.001f);
  scoreStep_ = static_cast<float>(GameData::shareData()->getBaseScore() - shownScore_);
}

void GameScene::ChangeScore(float dt) {
  const int target = GameData::shareData()->getBaseScore();
  const float total = GameParam::shareGameParam()->score_change_total_time;
  if (shownScore_ >= target || total <= 0 || scoreStep_ <= 0) {
    scoreRolling_ = false;
    shownScore_ = target;
    unschedule(&GameScene::ChangeScore);
  } else {
    scoreRolling_ = true;
    // At least one point a frame, so a small gain still reaches its total.
    shownScore_ += std::max(1, static_cast<int>(scoreStep_ / total * dt));
    shownScore_ = std::min(shownScore_, target);
  }
  setNumber(scoreLabel_, shownScore_);
}

void GameScene::setGoldTxt() { setNumber(goldLabel_, GameData::shareData()->getGold()); }

void GameScene::addScoreEffect(int value, Block* block) {
  if (specialGame_ || !playLayer_ || !block || !block->getParent()) return;
  removeScoreEffect();
  engine::LabelBMFont* label = engine::LabelBMFont::create(formatInt(value), kComboFont);
  label->setAnchorPoint(engine::Vec2(0.5f, 1));
  const engine::Vec2 at =
      playLayer_->convertToNodeSpace(block->getParent()->convertToWorldSpace(block->getPosition()));
  label->setPosition(at + engine::Vec2(0, 100));
  label->setScaleY(0);
  playLayer_->addChild(label, 0, kChainScoreTag);
  label->runAction(
      engine::Spawn::create({engine::ScaleTo::create(0.2f, 1), engine::MoveBy::create(0.2f, {0, 100}),
                             engine::FadeIn::create(0.2f)}));
}

void GameScene::removeScoreEffect() {
  if (playLayer_) playLayer_->removeChildByTag(kChainScoreTag);
}

void GameScene::addScoreRealEffect(int value, Block* block) {
  if (specialGame_ || !playLayer_ || !block) return;
  removeScoreEffect();
  engine::LabelBMFont* label = engine::LabelBMFont::create(formatInt(value), kComboFont);
  label->setAnchorPoint(engine::Vec2(0.5f, 1));
  engine::Vec2 at = block->getPosition();
  if (block->getParent()) at = playLayer_->convertToNodeSpace(block->getParent()->convertToWorldSpace(at));
  label->setPosition(at + engine::Vec2(0, 100));
  label->setScaleY(0);
  playLayer_->addChild(label, 0, kScorePopupTag);
  label->runAction(engine::Sequence::create(
      {engine::Spawn::create(
           {engine::Sequence::create(
                {engine::Spawn::create({engine::ScaleTo::create(0.2f, 1.5f), engine::FadeIn::create(0.2f)}),
                 engine::FadeOut::create(0.2f)}),
            engine::MoveBy::create(0.4f, {0, 100})}),
       engine::CallFunc::create(this, &GameScene::removeScoreRealEffect)}));
}

void GameScene::removeScoreRealEffect() {
  if (!playLayer_) return;
  playLayer_->removeChildByTag(kScorePopupTag);
  playLayer_->removeChildByTag(kScorePopupSecondTag);
}

void GameScene::addGoldEffect(Block* block) {
  const GameParam& param = *GameParam::shareGameParam();
  const int gold =
      static_cast<int>(specialGame_ ? param.daily_game_gold_combo : param.normal_game_gold_combo);
  const int ingot =
      static_cast<int>(specialGame_ ? param.daily_game_ingot_combo : param.normal_game_ingot_combo);
  const int count = static_cast<int>(BlockController::shareData()->getSelectBlocks().size());
  if (count < gold) return;
  addScoreEffect(GameData::shareData()->calculateBlockScore(count), block);
  block->CreateGold(block, count >= ingot);
}

void GameScene::addDamageNumberEffect(const std::string& text, bool big) {
  // The damage numbers rise beside the enemy; the actors place them.
  if (!stageLayer_ || !currentEnemy_) return;
  engine::LabelBMFont* label = engine::LabelBMFont::create(text, "fonts/game_ui_number_red.fnt");
  label->setScale(big ? 1.2f : 0.8f);
  label->setPosition(currentEnemy_->getPosition() + engine::Vec2(0, currentEnemy_->getContentSize().height));
  stageLayer_->addChild(label);
  label->runAction(engine::Sequence::create(
      {engine::Spawn::create({engine::MoveBy::create(0.5f, {0, 60}), engine::FadeOut::create(0.5f)}),
       engine::RemoveSelf::create()}));
}

void GameScene::changeComboEffect() {
  if (!playLayer_) return;
  const int combo = BlockController::shareData()->getComboCount();
  if (engine::Node* old = playLayer_->getChildByTag(kComboTag)) {
    if (combo < 1) {
      old->removeFromParentAndCleanup(true);
    } else {
      old->setTag(kComboLeavingTag);
      old->runAction(engine::Sequence::create(
          {engine::Spawn::create({engine::FadeOut::create(0.2f), engine::MoveBy::create(0.2f, {0, 50})}),
           engine::RemoveSelf::create()}));
      if (engine::Node* number = old->getChildByTag(kComboLabelTag))
        number->runAction(engine::FadeOut::create(0.2f));
    }
  }
  if (combo < 1) return;
  engine::Sprite* sprite = engine::Sprite::create("gameeffect/combo.png");
  sprite->setPosition(engine::Vec2(190, 990));
  engine::LabelBMFont* number = engine::LabelBMFont::create(formatInt(combo), kComboFont);
  number->setAnchorPoint(engine::Vec2(1, 0.5f));
  number->setPosition(engine::Vec2(-5, sprite->getContentSize().height * 0.5f + 4));
  sprite->addChild(number, 0, kComboLabelTag);
  sprite->setScaleY(0);
  playLayer_->addChild(sprite, 0, kComboTag);
  sprite->runAction(engine::Sequence::create(
      {engine::Spawn::create({engine::ScaleTo::create(0.1f, 2), engine::MoveBy::create(0.1f, {0, 30})}),
       engine::Spawn::create({engine::ScaleTo::create(0.2f, 1), engine::MoveBy::create(0.2f, {0, 50})})}));
}

void GameScene::checkAndCreateRainbow(float dt) {
  (void)dt;
  if (BlockController::shareData()->isAnimationState()) return;
  if (blockPan_) blockPan_->createRainbowBlock();
  unschedule(&GameScene::checkAndCreateRainbow);
}

// ---- rampage and craze backgrounds ----

namespace {
// The rampage tint fades out under this tag, so a second ending leaves it be.
constexpr int kRampageFadeTag = 0x5246;
}  // namespace

void GameScene::showRampageModeBackground() {
  if (!backgroundLayer_ || !stageLayer_) return;
  for (int tag : {kRightDecorationTag, kLeftDecorationTag}) {
    if (engine::Node* decoration = stageLayer_->getChildByTag(tag)) decoration->setVisible(false);
  }
  backgroundLayer_->removeChildByTag(kRampageLayerTag);
  backgroundLayer_->removeChildByTag(kRampageStarsTag);
  engine::LayerColor* tint = engine::LayerColor::create(engine::Color4B(255, 33, 219, 255));
  tint->runAction(engine::RepeatForever::create(engine::Sequence::create(
      {engine::TintTo::create(0.8f, 215, 57, 117), engine::TintTo::create(0.8f, 34, 133, 225),
       engine::TintTo::create(0.8f, 255, 33, 219)})));
  backgroundLayer_->addChild(tint, 2, kRampageLayerTag);
  backgroundLayer_->addChild(engine::ParticleSystem::create("particles/bgstar.plist"), 3, kRampageStarsTag);
  playBGRampage();
  playEffect("rampage.mp3");
}

void GameScene::endRampageModeBackground() {
  // Craze mode keeps its own background; its end calls this again.
  if (BlockController::shareData()->isCrazeMode() || !backgroundLayer_) return;
  if (stageLayer_) {
    for (int tag : {kRightDecorationTag, kLeftDecorationTag}) {
      if (engine::Node* decoration = stageLayer_->getChildByTag(tag)) decoration->setVisible(true);
    }
  }
  engine::Node* tint = backgroundLayer_->getChildByTag(kRampageLayerTag);
  if (tint && !tint->getActionByTag(kRampageFadeTag)) {
    engine::Action* fade = engine::Sequence::create(
        {engine::FadeOut::create(0.5f), engine::CallFunc::create(this, &GameScene::callFuncRemoveRampage)});
    fade->setTag(kRampageFadeTag);
    tint->runAction(fade);
  }
  backgroundLayer_->removeChildByTag(kRampageStarsTag);
}

void GameScene::callFuncRemoveRampage() {
  if (backgroundLayer_) backgroundLayer_->removeChildByTag(kRampageLayerTag);
  playBGNormal();
}

void GameScene::showCrazyModeBackground() {
  if (!backgroundLayer_) return;
  if (stageLayer_) {
    for (int tag : {kRightDecorationTag, kLeftDecorationTag}) {
      if (engine::Node* decoration = stageLayer_->getChildByTag(tag)) decoration->setVisible(false);
    }
  }
  if (backgroundLayer_->getChildByTag(kCrazeLayerTag)) return;
  engine::LayerColor* black = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255));
  black->setOpacity(0);
  black->runAction(engine::FadeIn::create(0.8f));
  backgroundLayer_->addChild(black, 1, kCrazeLayerTag);
  playBGFavor();
  playEffect("favor.mp3");
}

void GameScene::closeCrazeModeTimeOut(float dt) {
  (void)dt;
  BlockController::shareData()->setCrazeMode(false);
  endRampageModeBackground();
  if (backgroundLayer_) backgroundLayer_->removeChildByTag(kCrazeLayerTag);
  playBGNormal();
}

// ---- bonus time ----

void GameScene::checkUpdateBonusTime() {
  if (!BlockController::shareData()->autoRunSpecialBlock(true)) {
    scheduleOnce(&GameScene::showGameResult, 0.5f);
    return;
  }
  if (endOverlay_) {
    engine::Sprite* picture = engine::Sprite::create("gamescene/bonustime.png");
    const engine::Size& size = endOverlay_->getContentSize();
    picture->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    endOverlay_->removeChildByTag(kBonusPictureTag);
    endOverlay_->addChild(picture, 0, kBonusPictureTag);
    endOverlay_->setVisible(true);
  }
  playBounsTimeSound();
  scheduleOnce(&GameScene::startBonusTime, kEndOverlayTime);
}

void GameScene::startBonusTime(float dt) {
  (void)dt;
  // The board must be seen while its specials go off.
  if (endOverlay_) endOverlay_->setVisible(false);
  runBonusTimeAction();
}

void GameScene::runBonusTimeAction() {
  scheduleOnce(&GameScene::updateBonusTime, GameParam::shareGameParam()->bonus_time_delay_time);
}

void GameScene::updateBonusTime(float dt) {
  (void)dt;
  if (BlockController::shareData()->autoRunSpecialBlock(false)) return;
  scheduleOnce(&GameScene::showGameResult, kEndOverlayTime);
}

// ---- touches ----

bool GameScene::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
  (void)event;
  chainStarted_ = false;
  BlockController* controller = BlockController::shareData();
  if (paused_ || controller->isAnimationState() || controller->isBonusAutoRun() || touchActive_) return false;
  touchActive_ = true;
  trackedTouchId_ = touch->getID();
  thinkCounter_ = -1;
  controller->clearHint();
  controller->startNewSelection();
  Block* block = blockPan_ ? blockPan_->findBlockByTouch(touch) : nullptr;
  if (tutorialActive_ && block &&
      std::find(tutorialPath_.begin(), tutorialPath_.end(), block->getIndexInArray()) ==
          tutorialPath_.end()) {
    touchActive_ = false;
    return false;
  }
  dealWithfirstTouch(touch, block);
  return true;
}

bool GameScene::dealWithfirstTouch(engine::Touch* touch, Block* block) {
  (void)touch;
  if (!block || !block->canBeLink()) return true;
  BlockController* controller = BlockController::shareData();
  controller->setSelectedType(block->getType());
  block->setSelected(true);
  controller->setSelecting(true);
  controller->startNewSelection();
  controller->addSelectBlock(block);
  addGoldEffect(block);
  chainStarted_ = true;
  return true;
}

void GameScene::ccTouchMoved(engine::Touch* touch, engine::Event* event) {
  (void)event;
  BlockController* controller = BlockController::shareData();
  if (chainStarted_ && (touch->getID() != trackedTouchId_ || controller->getSelectedType() < 0)) return;
  Block* block = blockPan_ ? blockPan_->findBlockByTouch(touch) : nullptr;
  if (!block) return;
  if (tutorialActive_ && !tutorialPath_.empty() &&
      std::find(tutorialPath_.begin(), tutorialPath_.end(), block->getIndexInArray()) == tutorialPath_.end())
    return;
  BlockList& chain = controller->getSelectBlocks();
  if (chain.empty()) {
    dealWithfirstTouch(touch, block);
    return;
  }
  // The pick-up only offers linkable neighbours while a chain exists; the
  // link rule is checked once more because it decides what gets removed.
  if (!controller->isBlockCanBeLink(block)) return;
  Block* last = chain.back().get();
  block->setSelected(true);
  blockPan_->CreateConnectLine(last, block);
  controller->addSelectBlock(block);
  addGoldEffect(block);
}

void GameScene::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
  (void)event;
  touchActive_ = false;
  if (touch->getID() != trackedTouchId_) return;
  trackedTouchId_ = -1;
  BlockController* controller = BlockController::shareData();
  if (!controller->isSelecting()) return;
  if (blockPan_) blockPan_->ClearConnectLine();
  controller->resetSelect();
  removeScoreEffect();
  BlockList chain = controller->getSelectBlocks();
  if (chain.empty() || controller->isBonusAutoRun()) return;

  Block* first = chain.front().get();
  Block* last = chain.back().get();
  const bool lone = first->isSpecial();
  const int count = static_cast<int>(chain.size());
  if (!lone && count < 3) {
    thinkCounter_ = 0;
    if (specialGame_) controller->dropGolds();
    return;
  }
  if (tutorialActive_ && count != static_cast<int>(tutorialPath_.size())) {
    controller->dropGolds();
    return;
  }

  if (!specialGame_) controller->addComboCount();
  if (lone) {
    controller->setTriggerBlock(first);
    first->findSpecialEffectedBlocks();
  } else {
    if (!specialGame_) {
      addScoreRealEffect(GameData::shareData()->calculateScore(count, controller->getComboCount() - 1), last);
    }
    const float step = GameParam::shareGameParam()->block_explode_delay_time;
    for (int i = 0; i < count; ++i) {
      if (i >= 2) chain[i]->setShootsBullet(true);
      dealwithOneBlock(chain[i].get(), last, static_cast<float>(i + 1) * step);
    }
    for (auto& ringBlock : getRampageModeBlock())
      dealwithOneBlock(ringBlock.get(), last, static_cast<float>(count + 1) * step);
    if (isComboForRainBow()) schedule(&GameScene::checkAndCreateRainbow, 0.1f);
  }
  controller->flyGolds();
  thinkCounter_ = 0;
  controller->addRampageModeCount();
}

void GameScene::ccTouchCancelled(engine::Touch* touch, engine::Event* event) {
  (void)touch;
  (void)event;
  touchActive_ = false;
  trackedTouchId_ = -1;
}

void GameScene::dealwithOneBlock(Block* block, Block* last, float delay) {
  if (!blockPan_ || !block) return;
  BlockController* controller = BlockController::shareData();
  const int col = block->getCol();
  bool replacedInPlace = false;
  if (block == last) {
    const int bombType = isComboForNuclear() ? Block::kNuclearBomb
                         : isComboForBomb()  ? Block::kNormalBomb
                                             : 0;
    if (bombType != 0) {
      if (Block* bomb = blockPan_->createNewBlock(col, block->getRow(), bombType)) {
        blockPan_->getBlockLayer()->addChild(bomb);
        if (tutorialActive_) bomb->createMask();
        replacedInPlace = true;
      }
    }
  }
  if (!replacedInPlace) {
    const int type = isPaintBomb()   ? Block::kPaintBomb
                     : isCrazeBomb() ? Block::kCrazyBomb
                                     : Block::kRandomColour;
    const int row = controller->getColumnCount(col);
    Block* fresh = blockPan_->createNewBlock(col, row, type);
    if (!fresh && type != Block::kRandomColour)
      fresh = blockPan_->createNewBlock(col, row, Block::kRandomColour);
    if (fresh) {
      if (fresh->isColour() && isTimeBouns()) fresh->initSpecialFunc(Block::kTimeBonusFunc);
      blockPan_->getBlockLayer()->addChild(fresh);
      // The count moves the rainbow bar itself; setting the bar here as well
      // would add the count's glide on top of it.
      if (!specialGame_) controller->addAccumulationCount(1);
      if (tutorialActive_) fresh->createMask();
    }
  }
  // A block swapped out of the grid for a bomb is not detached by the next
  // rearrangement; it leaves the layer once removed.
  block->runRemoveAction(engine::DelayTime::create(delay),
                         replacedInPlace ? engine::RemoveSelf::create() : nullptr);
}

BlockList GameScene::getRampageModeBlock() {
  BlockController* controller = BlockController::shareData();
  BlockList ring;
  const BlockList& chain = controller->getSelectBlocks();
  if (!controller->isRampageMode() || chain.empty()) return ring;
  for (const auto& block : chain) {
    for (auto& neighbour : controller->Blocks_FindBlockByOneCircle(block.get(), false)) {
      if (controller->isSelected(neighbour.get()) || checkBlockActive(neighbour.get(), ring)) continue;
      neighbour->setShootsBullet(true);
      ring.push_back(neighbour);
    }
  }
  return ring;
}

bool GameScene::checkBlockActive(Block* block, const BlockList& list) const {
  return std::any_of(list.begin(), list.end(),
                     [block](const engine::RefPtr<Block>& b) { return b.get() == block; });
}

engine::Node* GameScene::getPauseButton() const {
  return topBar_ ? topBar_->getChildByTag(kPauseButtonTag) : nullptr;
}

void GameScene::enablePauseButton() {
  if (auto* menu = dynamic_cast<engine::ui::TouchGroup*>(getPauseButton())) menu->setTouchEnabled(true);
}

void GameScene::disablePauseButton() {
  if (auto* menu = dynamic_cast<engine::ui::TouchGroup*>(getPauseButton())) menu->setTouchEnabled(false);
}

void GameScene::gameLayerTouchEnabled(float dt) {
  (void)dt;
  setTouchOn(true);
}

void GameScene::gameLayerTouchDisabled() { setTouchOn(false); }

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

bool GameScene::isComboForBomb() const {
  return BlockController::shareData()->getSelectBlocks().size() >=
         GameParam::shareGameParam()->normal_bomb_combo_count;
}

bool GameScene::isComboForNuclear() const {
  const GameParam& param = *GameParam::shareGameParam();
  const unsigned threshold = UserGameItem::shareUserGameItem()->isUseItemInGame(kItemNuclearSooner)
                                 ? param.normal_bomb_combo_count
                                 : param.nuclear_bomb_combo_count;
  return BlockController::shareData()->getSelectBlocks().size() >= threshold;
}

bool GameScene::isComboForRainBow() const {
  return BlockController::shareData()->getAccumulationCount() >=
         GameParam::shareGameParam()->rainbow_combo_count;
}

bool GameScene::isTimeBouns() const {
  return itemDraw(kItemTimeBonus, GameParam::shareGameParam()->probability_time_bouns);
}

bool GameScene::isPaintBomb() const {
  return itemDraw(kItemPaintBombs, GameParam::shareGameParam()->probability_paint_pills);
}

bool GameScene::isCrazeBomb() const {
  return itemDraw(kItemCrazyBombs, GameParam::shareGameParam()->probability_craze_pills);
}

// ---- pause and application ----

bool GameScene::isDialogShowing() const {
  if (!ownerScene_) return false;
  for (engine::Node* child : ownerScene_->getChildren()) {
    if (child != this && child->getZOrder() >= kDialogZ && child->isVisible()) return true;
  }
  return false;
}

void GameScene::pauseSence(engine::Ref* sender) {
  (void)sender;
  if (LocalSettings::getTutorialIndex() < kTutorialDone || gameEnded_) return;
  pauseGame();
  // The pause dialog opens here with the in-game dialogs and answers through
  // resumeSence; until then the game waits paused for that answer.
  engine::log("GameScene: paused");
}

void GameScene::pauseGame() {
  if (paused_) return;
  paused_ = true;
  if (timeBar_) timeBar_->pause();
  if (currentEnemy_) currentEnemy_->setPaused(true);
  pauseMudExpand();
  unschedule(&GameScene::updateThinkTimer);
}

void GameScene::resumeSence(engine::Ref* dialog) { resumeSence(dialog, false); }

void GameScene::resumeSence(engine::Ref* dialog, bool quit) {
  (void)dialog;
  if (quit) {
    backToMainmenu(nullptr);
  } else {
    resumeGame();
  }
}

void GameScene::resumeGame() {
  if (!paused_) return;
  paused_ = false;
  if (timeBar_) timeBar_->resume();
  thinkCounter_ = 0;
  if (currentEnemy_) currentEnemy_->setPaused(false);
  resumeMudExpand();
  schedule(&GameScene::updateThinkTimer, 1.0f);
}

void GameScene::keyBackClicked() {
  if (LocalSettings::getTutorialIndex() < kTutorialDone || isDialogShowing() || !running_ || paused_) return;
  pauseSence(this);
}

void GameScene::notifyPause() {
  backgroundTime_ = static_cast<long>(std::time(nullptr));
  if (running_ && !paused_) pauseSence(this);
}

void GameScene::notifyResume() {
  // A return without a recorded departure has no time to account for.
  if (backgroundTime_ <= 0) return;
  const long away = std::max(0L, static_cast<long>(std::time(nullptr)) - backgroundTime_);
  // The hearts' countdown ran on while the frames stood still.
  UserData* account = UserData::shareUserData();
  account->HeartRemain = static_cast<int>(std::max(0L, account->HeartRemain - away));
}

void GameScene::backToMainmenu(engine::Ref* sender) {
  (void)sender;
  UserGameItem::shareUserGameItem()->clearUserGameItem();
  // The menu scene replaces this one once the menus exist.
  engine::log("GameScene: back to the menu");
}

void GameScene::pauseMudExpand() {
  for (auto& block : BlockController::shareData()->findBlocksByType(Block::kMud)) {
    if (auto* mud = dynamic_cast<MudBlock*>(block.get())) mud->stopMud();
  }
}

void GameScene::resumeMudExpand() {
  for (auto& block : BlockController::shareData()->findBlocksByType(Block::kMud)) {
    if (auto* mud = dynamic_cast<MudBlock*>(block.get())) mud->resumeMud();
  }
}

// ---- end of game ----

void GameScene::doGameEnd() {
  gameEnded_ = true;
  if (!isTutorialRunning()) {
    showGameEnd();
    setTouchOn(false);
  }
  unschedule(&GameScene::countTime);
  unschedule(&GameScene::playWarning);
}

void GameScene::showGameEnd() {
  cleanGamePan();
  const engine::Size size = engine::Director::getInstance()->getWinSize();
  endOverlay_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, 204), size.width, size.height);
  endOverlay_->setSwallowsTouches(true);
  endOverlay_->setTouchEnabled(true);
  engine::Sprite* timeUp = engine::Sprite::create("gamescene/timeup.png");
  timeUp->setPosition(engine::Vec2(size.width / 2, size.height / 2));
  timeUp->runAction(
      engine::Sequence::create({engine::DelayTime::create(kEndOverlayTime), engine::Hide::create()}));
  endOverlay_->addChild(timeUp);
  if (playLayer_) playLayer_->addChild(endOverlay_, kEndOverlayZ);
  scheduleOnce(&GameScene::waitForcheckGameEndShow, kEndOverlayTime);
  AudioPlayer* audio = AudioPlayer::sharePlayer();
  if (audio->isBackgroundMusicPlaying()) audio->stopBackgroundMusic();
  running_ = false;
  playEffect("endgame.mp3");
}

void GameScene::waitForcheckGameEndShow(float dt) {
  (void)dt;
  // The lessons take the end over while they run.
  if (isTutorialRunning()) return;
  checkGameEndShow(specialGame_ ? 1 : 0);
}

void GameScene::checkGameEndShow(int step) {
  if (step == 0) {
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

void GameScene::onOKResponseFromSpecialItemEnd(engine::Ref* sender) {
  (void)sender;
  continueUsed_ = true;
  gameEnded_ = false;
  // The game goes on: the end's next step is void.
  unschedule(&GameScene::waitForcheckGameEndShow);
  if (timeBar_) timeBar_->setFinish(false);
  addTime(kContinueSeconds);
  if (timeBar_) setNumber(timeLabel_, timeBar_->getAcualValue());
  scheduleOnce(&GameScene::progressBarRevive, 0.5f);
}

void GameScene::progressBarRevive(float dt) {
  (void)dt;
  if (endOverlay_) {
    endOverlay_->setTouchEnabled(false);
    endOverlay_->removeFromParentAndCleanup(true);
    endOverlay_ = nullptr;
  }
  running_ = true;
  if (timeBar_) timeBar_->autoDecreaseProgress(static_cast<float>(gameTime_), static_cast<float>(gameTime_));
  startTimer();
  resumeGame();
  setTouchOn(true);
  touchActive_ = false;
}

void GameScene::onCloseResponseFromSpecialItemEnd(engine::Ref* sender) {
  (void)sender;
  checkGameEndShow(1);
  resumeGame();
}

void GameScene::showGameResult(float dt) {
  (void)dt;
  GameResultRequest(1);
  // The menus' waiting indicator covers the scene here once they exist.
  engine::log("GameScene: %s", TextLoader::shareTextLoader()->getString("waitting_net").c_str());
}

void GameScene::GameResultRequest(float dt) {
  (void)dt;
  if (resultRequested_) return;
  resultRequested_ = true;
  HttpGameResultRequest* request = HttpGameResultRequest::create();
  request->onHttpRequest(this, HttpRequestBase::handler(&GameScene::onHttpGameResultResponse));
}

void GameScene::onHttpGameResultResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  resultAnswered_ = true;
  // The game is over: its layers go, the handles with them.
  removeAllChildrenWithCleanup(true);
  blockPan_ = nullptr;
  backgroundLayer_ = stageLayer_ = playLayer_ = topBar_ = nullptr;
  timeBar_ = rainbowBar_ = nullptr;
  scoreLabel_ = goldLabel_ = timeLabel_ = nullptr;
  endOverlay_ = nullptr;
  rainbowIcon_ = nullptr;

  engine::RefPtr<HttpGameResultRequest> reader(HttpGameResultRequest::create());
  reader->onHttpResponse(client, response);
  UserGameItem::shareUserGameItem()->clearUserGameItem();
  if (!reader->getErrorText().empty()) {
    // A confirm dialog shows the text here with the menus; both of its
    // buttons lead back to the menu.
    engine::log("GameScene: result failed: %s", reader->getErrorText().c_str());
    backToMainmenu(nullptr);
  } else if (GameData::shareData()->isSpecialFlag()) {
    engine::log("GameScene: special game finished with %d gold", GameData::shareData()->getGold());
    backToMainmenu(nullptr);
  } else {
    GameData::shareData()->checkGameResultShow(0);
  }
}

// ---- sounds ----

void GameScene::playBGNormal() { AudioPlayer::sharePlayer()->playMusic("audios/gamebg_normal.mp3", true); }
void GameScene::playBGBonus() { AudioPlayer::sharePlayer()->playMusic("audios/gamebg_bonus.mp3", true); }
void GameScene::playBGFavor() { AudioPlayer::sharePlayer()->playMusic("audios/gamebg_fever.mp3", true); }
void GameScene::playBGRampage() { AudioPlayer::sharePlayer()->playMusic("audios/gamebg_rampage.mp3", true); }

void GameScene::playEffect(const char* name) {
  std::string path = std::string("audios/") + name;
  AudioPlayer::sharePlayer()->playEffect(path.c_str());
}

void GameScene::playBounsTimeSound() { playEffect("bonustime.mp3"); }
void GameScene::playEffectPaintPath() { playEffect("paint.mp3"); }

void GameScene::playEffectBlock(int count) {
  char name[32];
  std::snprintf(name, sizeof name, "block%d.mp3", std::min(count, 7));
  playEffect(name);
}
