#include "game/GameScene.h"

#include <algorithm>
#include <cstdio>

#include "app/AudioPlayer.h"
#include "app/Utils.h"
#include "board/BlockController.h"
#include "board/BlockPan.h"
#include "config/GameParam.h"
#include "engine/2d/LabelBMFont.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "game/GameData.h"
#include "game/Player.h"
#include "game/UserGameItem.h"

namespace {

constexpr const char* kNumberFont = "fonts/game_ui_number.fnt";
constexpr const char* kComboFont = "fonts/game_doublehit_number.fnt";
constexpr float kDesignWidth = 720;
constexpr float kDesignHeight = 1280;
constexpr float kRainStartY = 900;
// In-game items that change the board's rules.
constexpr int kItemNuclearSooner = 2;
constexpr int kItemFourColours = 4;
constexpr int kItemPaintBombs = 7;
constexpr int kItemCrazyBombs = 8;
constexpr int kItemTimeBonus = 10;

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

bool GameScene::init() {
  if (!Layer::init()) return false;
  currentEnemy_.reset();
  AudioPlayer* audio = AudioPlayer::sharePlayer();
  for (int n = 1; n <= 7; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "audios/block%d.mp3", n);
    audio->preloadEffect(name);
  }
  audio->preloadEffect("audios/bullet.mp3");
  return true;
}

// ---- building ----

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
  return bar;
}

void GameScene::initGamePan() {
  colourCount_ = UserGameItem::shareUserGameItem()->isUseItemInGame(kItemFourColours) ? 4 : 5;
  if (blockPan_) blockPan_->initBlocks();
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

// ---- running ----

void GameScene::addTime(float seconds) {
  if (gameEnded_) return;
  addedTime_ += seconds;
  // Before the first tick there is nothing to give back.
  if (elapsed_ >= 0) elapsed_ = std::max(0.0f, elapsed_ - seconds);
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
  if (scoreLabel_) scoreLabel_->setString(formatInt(shownScore_));
}

void GameScene::setGoldTxt() {
  if (goldLabel_) goldLabel_->setString(formatInt(GameData::shareData()->getGold()));
}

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

void GameScene::runBonusTimeAction() {
  scheduleOnce(&GameScene::updateBonusTime, GameParam::shareGameParam()->bonus_time_delay_time);
}

void GameScene::updateBonusTime(float dt) {
  (void)dt;
  BlockController::shareData()->autoRunSpecialBlock(false);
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
      dealwithOneBlock(chain[i].get(), last, (i + 1) * step);
    }
    for (auto& ringBlock : getRampageModeBlock()) dealwithOneBlock(ringBlock.get(), last, (count + 1) * step);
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
      if (controller->isSelected(neighbour.get())) continue;
      if (std::find(ring.begin(), ring.end(), neighbour.get()) != ring.end()) continue;
      neighbour->setShootsBullet(true);
      ring.push_back(neighbour);
    }
  }
  return ring;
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

// ---- sounds ----

void GameScene::playEffect(const char* name) {
  std::string path = std::string("audios/") + name;
  AudioPlayer::sharePlayer()->playEffect(path.c_str());
}

void GameScene::playEffectBlock(int count) {
  char name[32];
  std::snprintf(name, sizeof name, "block%d.mp3", std::min(count, 7));
  playEffect(name);
}
