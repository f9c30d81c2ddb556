/*
 * Removes only itself and adds the bonus seconds at once, without waiting for the fade; the
 * returned list is empty.
 */
#include "board/TimeBomb.h"

#include "board/BoardHost.h"
#include "config/GameParam.h"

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
  BoardHost* host = BoardHost::current();
  host->setScoreEffectBlock(this);
  RemoveAndCreateBlock(this, 0);
  host->addTime(GameParam::shareGameParam()->getBonusTimeValue());
  return {};
}

// Order 3 would wait 0.12 seconds before the fade; the bomb passes 0 for itself.
void TimeBomb::RemoveAndCreateBlock(Block* target, int order) {
  removeVictim(target, static_cast<float>(order) * kStepDelay, kFadeTime);
}
