#include "game/DemoBot.h"

#include <cmath>

#include "board/BlockController.h"
#include "board/BlockPan.h"
#include "engine/host/HeadlessHost.h"
#include "game/GameData.h"
#include "game/GameScene.h"

DemoBot::DemoBot(engine::HeadlessHost& host, float moveInterval)
    : host_(host), intervalFrames_(static_cast<int>(std::lround(moveInterval / host.getFrameInterval()))) {
  lastChain_.reserve(BlockController::kColumns * BlockController::kRows);
}

void DemoBot::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    if (stepFrame_) {
      stepFrame_();
    } else {
      host_.step();
    }
  }
  frames_ += frames;
}

bool DemoBot::canMove() const {
  GameScene* scene = GameScene::shareGameScene();
  BlockController* controller = BlockController::shareData();
  if (!scene->getBlockPan() || !scene->isRunning() || scene->isPaused() || scene->isGameEnded()) return false;
  if (!scene->isTouchEnabled() || controller->isBonusAutoRun() || controller->isAnimationState())
    return false;
  return frames_ - lastMoveFrame_ >= intervalFrames_;
}

bool DemoBot::drawChain() {
  GameScene* scene = GameScene::shareGameScene();
  BlockController* controller = BlockController::shareData();
  BlockPan* pan = scene->getBlockPan();
  if (!pan || !controller->checkEliminate(false)) return false;
  lastChain_.clear();
  for (const auto& block : controller->getChainBlocks())
    lastChain_.emplace_back(block->getCol(), block->getRow());
  auto screenOf = [&](const std::pair<int, int>& tile) {
    return pan->getBlockLayer()->convertToWorldSpace(controller->tileToScreen(tile.first, tile.second));
  };
  // Down on the first block, through the others one frame apart, up on the last.
  host_.touchDown(screenOf(lastChain_.front()));
  step();
  for (std::size_t i = 1; i < lastChain_.size(); ++i) {
    host_.touchMove(screenOf(lastChain_[i]));
    step();
  }
  host_.touchUp(screenOf(lastChain_.back()));
  ++chains_;
  lastMoveFrame_ = frames_;
  return true;
}

void DemoBot::tick() {
  GameScene* scene = GameScene::shareGameScene();
  // The pause dialog's "resume", as a player would answer it.
  if (scene->isPaused() && !scene->isDialogShowing()) scene->resumeSence(nullptr);
  if (canMove() && drawChain()) return;
  step();
}

DemoBot::Result DemoBot::playWholeGame(long maxFrames) {
  while (frames_ < maxFrames && !GameScene::shareGameScene()->isResultRequested()) tick();
  Result result;
  result.finished = GameScene::shareGameScene()->isResultRequested();
  result.score = GameData::shareData()->getBaseScore();
  result.gold = GameData::shareData()->getGold();
  result.chains = chains_;
  result.frames = frames_;
  return result;
}
