#include "board/FrazeBlock.h"

#include <cstdio>

#include "board/BlockController.h"
#include "board/BlockPan.h"
#include "board/BoardHost.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"

bool FrazeBlock::customInit(int col, int row, int type) {
  Block::customInit(col, row);
  setType(type);
  return true;
}

void FrazeBlock::startFraze(int colour) {
  innerType_ = colour;
  char frame[16];
  std::snprintf(frame, sizeof frame, "%i.png", colour);
  showFrame(frame);
  if (frostArmature_) frostArmature_->removeFromParentAndCleanup(true);
  frostArmature_ = nullptr;
  if (!engine::ArmatureDataManager::getInstance()->getArmatureData("forzen")) {
    engine::log("FrazeBlock: armature forzen is not loaded; the ice shows no picture");
    return;
  }
  frostArmature_ = engine::Armature::create("forzen");
  frostArmature_->getAnimation()->play("forzen");
  frostArmature_->setPosition(getCenterPos());
  addChild(frostArmature_);
}

void FrazeBlock::unfreeze() {
  // Two removals beside it in one cascade break the same ice once.
  if (thawing_) return;
  thawing_ = true;
  if (frostArmature_) {
    frostArmature_->getAnimation()->setMovementEventCallFunc(this, &FrazeBlock::FrozenBreakFinish);
    if (frostArmature_->getAnimation()->play("forzenbreak", 0)) return;
  }
  // Without the break animation nothing would ever finish the thaw: the cell
  // would stay blocked for the rest of the game.
  engine::log("FrazeBlock: no break animation; thawed at once");
  becomeColour();
}

void FrazeBlock::FrozenBreakFinish(engine::Armature* armature, engine::MovementEventType type,
                                   const std::string& movement) {
  (void)armature;
  (void)movement;
  if (type != engine::MovementEventType::Complete && type != engine::MovementEventType::LoopComplete) return;
  engine::log("FrozenBreakFinish");
  becomeColour();
}

void FrazeBlock::becomeColour() {
  if (thawed_) return;
  thawed_ = true;
  engine::RefPtr<FrazeBlock> keep(this);
  Block* fresh = replaceWithNewBlock(innerType_);
  engine::log("###################### new Blocks Type:%d", fresh ? fresh->getType() : innerType_);
}

void FrazeBlock::RemoveAndCreateBlock(Block* target, int order) {
  (void)target;
  (void)order;
  engine::log("###################### do nothing");
}

void FrazeBlock::blockRemove() {
  engine::RefPtr<FrazeBlock> keep(this);
  BlockController* controller = BlockController::shareData();
  // A thaw without animation takes the block out of the lists at once; the
  // cycle must still hear that this removal is over.
  const bool running = controller->isRemovedBlock(this);
  unfreeze();
  if (running) finishRemoval(controller);
}
