/*
 * Covers a colour with mud that spreads and can be washed off. startMud shows the colour, lays the
 * mud over it and starts a timer; checkMudEffect then swaps a nearby block for a new mud block
 * with a timer of its own, so the mud travels on. unMud stops the timer and plays the break
 * movement, whose end puts a colour block in the cell.
 */
#include "board/MudBlock.h"

#include <algorithm>
#include <cstdio>

#include "board/BlockController.h"
#include "board/BlockPan.h"
#include "board/BoardHost.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"

bool MudBlock::customInit(int col, int row, int type) {
  Block::customInit(col, row);
  setType(type);
  return true;
}

void MudBlock::startMud(int colour) {
  innerType_ = colour;
  // Sixteen bytes just fit the longest int: -2147483648 takes 11 characters, the ending 4 and the
  // terminator 1.
  char frame[16];
  std::snprintf(frame, sizeof frame, "%i.png", colour);
  showFrame(frame);
  if (mudArmature_) mudArmature_->removeFromParentAndCleanup(true);
  mudArmature_ = nullptr;
  if (engine::ArmatureDataManager::getInstance()->getArmatureData("Mud")) {
    mudArmature_ = engine::Armature::create("Mud");
    mudArmature_->getAnimation()->play("mudattack");
    mudArmature_->setPosition(getCenterPos());
    addChild(mudArmature_);
  } else {
    engine::log("MudBlock: armature Mud is not loaded; the mud shows no picture");
  }
  spread_ = false;
  schedule(&MudBlock::checkMudEffect, kSpreadInterval);
}

void MudBlock::checkMudEffect(float dt) {
  (void)dt;
  BlockController* controller = BlockController::shareData();
  BlockPan* pan = BoardHost::current()->getBlockPan();
  // A tick that comes at a bad moment is merely skipped: the timer stays scheduled and tries again
  // after the next interval.
  if (!pan || washing_ || controller->isAnimationState()) return;
  BlockList candidates = controller->Blocks_FindBlockByOneCircle(this, false);
  // A block in the chain being drawn stays: once swapped out of the grid its
  // removal on release would deal a replacement into a full column.
  candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                  [controller](const engine::RefPtr<Block>& b) {
                                    return controller->isSelected(b.get());
                                  }),
                   candidates.end());
  if (candidates.empty()) return;
  // The reference keeps the victim alive while its tile and type are still read after the grid
  // swap.
  engine::RefPtr<Block> victim = candidates[static_cast<std::size_t>(
      BlockController::randomInt(0, static_cast<int>(candidates.size())))];

  bool hintAgain = false;
  for (auto& hinted : controller->getChainBlocks()) hintAgain = hintAgain || hinted.get() == victim.get();
  // The hint goes before the swap, so it does not point at a block that is leaving; CheckForHint
  // below searches again with the mud in place.
  if (hintAgain) controller->clearHint();

  auto* mud = dynamic_cast<MudBlock*>(pan->createNewBlock(victim->getCol(), victim->getRow(), kMud));
  if (mud) {
    // The victim's type becomes the inner colour: a block of type 3 shows 3.png under the mud, and
    // the end of the break movement deals type 3 again.
    mud->startMud(victim->getType());
    pan->getBlockLayer()->addChild(mud);
    victim->removeFromParentAndCleanup(true);
  }
  // Each mud block spreads once; the new one runs its own timer.
  spread_ = true;
  unscheduleAllSelectors();
  if (hintAgain) pan->CheckForHint();
}

void MudBlock::stopMud() { unschedule(&MudBlock::checkMudEffect); }

void MudBlock::resumeMud() {
  // Without this test resumeAllMud would restart a block that has already spread, and it would
  // spread twice.
  if (spread_ || washing_) return;
  schedule(&MudBlock::checkMudEffect, kSpreadInterval);
}

void MudBlock::unMud() {
  // Two removals beside it in one cascade wash the same mud once.
  if (washing_) return;
  washing_ = true;
  stopMud();
  if (mudArmature_) {
    // The callback is set before the movement starts. If play succeeds, the block keeps its cell
    // until MudBreakFinish.
    mudArmature_->getAnimation()->setMovementEventCallFunc(this, &MudBlock::MudBreakFinish);
    if (mudArmature_->getAnimation()->play("mudbreak", 0)) return;
  }
  engine::log("-----------------------------------------MudBlock no anim! ");
  becomeColour(1);
}

void MudBlock::MudBreakFinish(engine::Armature* armature, engine::MovementEventType type,
                              const std::string& movement) {
  (void)armature;
  (void)movement;
  if (type != engine::MovementEventType::Complete && type != engine::MovementEventType::LoopComplete) return;
  becomeColour(innerType_);
}

void MudBlock::becomeColour(int type) {
  // washing_ marks the start of the wash and washed_ its end; a second finish event would
  // otherwise replace the cell again.
  if (washed_) return;
  washed_ = true;
  // Replacing the block can drop the last other reference to it, so this one holds it until the
  // call returns.
  engine::RefPtr<MudBlock> keep(this);
  replaceWithNewBlock(type);
}

void MudBlock::RemoveAndCreateBlock(Block* target, int order) {
  (void)target;
  (void)order;
  // The replacement comes from becomeColour once the mud is off; dealing one here as well would
  // give the cell two.
  engine::log("###################### do nothing");
}

void MudBlock::blockRemove() {
  engine::RefPtr<MudBlock> keep(this);
  BlockController* controller = BlockController::shareData();
  // A wash without animation takes the block out of the lists at once; the
  // cycle must still hear that this removal is over.
  const bool running = controller->isRemovedBlock(this);
  unMud();
  if (running) finishRemoval(controller);
}

// Only the spreading timers stop; a wash already under way runs to its end.
void MudBlock::stopAllMud() {
  for (auto& block : BlockController::shareData()->findBlocksByType(kMud)) {
    if (auto* mud = dynamic_cast<MudBlock*>(block.get())) mud->stopMud();
  }
}

void MudBlock::resumeAllMud() {
  for (auto& block : BlockController::shareData()->findBlocksByType(kMud)) {
    if (auto* mud = dynamic_cast<MudBlock*>(block.get())) mud->resumeMud();
  }
}
