/*
 * Gives the bombs their shared picture setup, their way of removing a victim, and the tests for
 * which blocks a blast may take.
 */
#include "board/BombBlock.h"

#include "board/BlockController.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"

void BombBlock::showArmature(const char* name) {
  if (!engine::ArmatureDataManager::getInstance()->getArmatureData(name)) {
    engine::log("BombBlock: armature %s is not loaded; the bomb shows no picture", name);
    keepCellSize();
    return;
  }
  engine::Armature* armature = engine::Armature::create(name);
  armature->getAnimation()->playByIndex(0);
  setContentSize(armature->getContentSize());
  // An armature that is loaded but reports no width or height gets the cell size as well.
  if (getContentSize().width <= 0 || getContentSize().height <= 0) keepCellSize();
  armature->setPosition(getCenterPos());
  addChild(armature);
}

void BombBlock::removeVictim(Block* victim, float delay, float fade) {
  if (!victim || victim->isRemoved() || BlockController::shareData()->isRemovedBlock(victim)) return;
  // The qualified call runs the base replacement. A virtual call would re-enter removeVictim
  // through overrides such as CrazyBomb::RemoveAndCreateBlock.
  Block::RemoveAndCreateBlock(victim, 0);
  victim->runRemoveAction(
      engine::Sequence::create({engine::DelayTime::create(delay), engine::FadeOut::create(fade)}), nullptr);
}

bool BombBlock::isBlastVictim(const Block* block) const {
  return block && (block == this || !block->isSpecial());
}

bool BombBlock::isOnBoard(const Block* block) {
  return block && block->getRow() >= 0 && block->getRow() < BlockController::kRows;
}
