#include "board/TimeBomb.h"

#include "config/GameParam.h"
#include "game/GameScene.h"

namespace {
constexpr float kStepDelay = 0.04f;
constexpr float kFadeTime = 0.08f;
}  // namespace

bool TimeBomb::customInit(int col, int row) {
  Block::customInit(col, row);
  setType(kTimeBomb);
  showPicture("crystrals/game_delayed_clock.png");
  return true;
}

BlockList TimeBomb::findSpecialEffectedBlocks() {
  GameScene* scene = GameScene::shareGameScene();
  scene->setScoreEffectBlock(this);
  RemoveAndCreateBlock(this, 0);
  scene->addTime(GameParam::shareGameParam()->getBonusTimeValue());
  return {};
}

void TimeBomb::RemoveAndCreateBlock(Block* target, int order) {
  removeVictim(target, static_cast<float>(order) * kStepDelay, kFadeTime);
}
