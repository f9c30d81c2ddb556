/*
 * Starts craze mode when the bomb is set off. The bomb removes only itself and returns an empty
 * victim list.
 */
#include "board/CrazyBomb.h"

#include "board/BlockController.h"
#include "board/BoardHost.h"

namespace {
constexpr float kStepDelay = 0.04f;
constexpr float kFadeTime = 0.08f;
}  // namespace

bool CrazyBomb::customInit(int col, int row) {
  Block::customInit(col, row);
  setType(kCrazyBomb);
  showArmature("rage");
  return true;
}

BlockList CrazyBomb::findSpecialEffectedBlocks() {
  RemoveAndCreateBlock(this, 0);
  BlockController::shareData()->startCrazeModeTimeOut();
  BoardHost::current()->playEffect("crazy.mp3");
  return {};
}

void CrazyBomb::RemoveAndCreateBlock(Block* target, int order) {
  // Order 3 would start the fade after 0.12 seconds; the bomb's own call passes 0 and fades at
  // once.
  removeVictim(target, static_cast<float>(order) * kStepDelay, kFadeTime);
}
