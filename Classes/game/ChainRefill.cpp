/*
 * Removes a finished chain block by block and supplies the blocks that take their place.
 * removeChain passes each block to the caller's deal function together with the chain's last block
 * and a growing delay, then does the same for the ring around the chain. replace adds the new
 * block first and then starts the old one's delayed removal.
 */
#include "game/ChainRefill.h"

#include <algorithm>

#include "board/BlockController.h"
#include "board/BlockPan.h"
#include "config/GameParam.h"
#include "engine/actions/Actions.h"
#include "game/ChainRewards.h"

void ChainRefill::replace(Block* block, Block* last, float delay) const {
  if (!pan_ || !block) return;
  BlockController* controller = BlockController::shareData();
  const int col = block->getCol();
  bool replacedInPlace = false;
  if (block == last) {
    // The nuclear test comes first, so a combo that meets both conditions gives the nuclear bomb;
    // 0 means no bomb is due.
    const int bombType = ChainRewards::isComboForNuclear() ? Block::kNuclearBomb
                         : ChainRewards::isComboForBomb()  ? Block::kNormalBomb
                                                           : 0;
    if (bombType != 0) {
      if (Block* bomb = pan_->createNewBlock(col, block->getRow(), bombType)) {
        pan_->getBlockLayer()->addChild(bomb);
        if (tutorial_) bomb->createMask();
        // Set only once a bomb exists, so a failed creation falls through to the ordinary refill
        // below.
        replacedInPlace = true;
      }
    }
  }
  if (!replacedInPlace) {
    const int type = ChainRewards::isPaintBomb(special_)   ? Block::kPaintBomb
                     : ChainRewards::isCrazeBomb(special_) ? Block::kCrazyBomb
                                                           : Block::kRandomColour;
    // The column's count serves as the new row: a column that reports 7 gets its block at row 7.
    const int row = controller->getColumnCount(col);
    Block* fresh = pan_->createNewBlock(col, row, type);
    // A special block that cannot be made gives way to a random colour, so the column still gets a
    // block. A failed random colour is not tried again.
    if (!fresh && type != Block::kRandomColour) fresh = pan_->createNewBlock(col, row, Block::kRandomColour);
    if (fresh) {
      if (fresh->isColour() && ChainRewards::isTimeBouns(special_))
        fresh->initSpecialFunc(Block::kTimeBonusFunc);
      pan_->getBlockLayer()->addChild(fresh);
      // The count moves the rainbow bar itself; setting the bar here as well
      // would add the count's glide on top of it.
      if (!special_) controller->addAccumulationCount(1);
      if (tutorial_) fresh->createMask();
    }
  }
  // A block swapped out of the grid for a bomb is not detached by the next
  // rearrangement; it leaves the layer once removed.
  block->runRemoveAction(engine::DelayTime::create(delay),
                         replacedInPlace ? engine::RemoveSelf::create() : nullptr);
}

void ChainRefill::removeChain(const BlockList& chain, const DealOne& deal) {
  if (chain.empty()) return;
  Block* last = chain.back().get();
  const int count = static_cast<int>(chain.size());
  const float step = GameParam::shareGameParam()->block_explode_delay_time;
  for (int i = 0; i < count; ++i) {
    // Marking starts with the third block, so a chain of five marks three.
    if (i >= 2) chain[i]->setShootsBullet(true);
    // At a step of 0.1, a chain of three goes at 0.1, 0.2 and 0.3, and the ring follows all at
    // once at 0.4.
    deal(chain[i].get(), last, static_cast<float>(i + 1) * step);
  }
  for (auto& ringBlock : rampageRing()) deal(ringBlock.get(), last, static_cast<float>(count + 1) * step);
}

BlockList ChainRefill::rampageRing() {
  BlockController* controller = BlockController::shareData();
  BlockList ring;
  // Reads the controller's selection, not the chain given to removeChain, so that selection must
  // still stand after the chain has been dealt.
  const BlockList& chain = controller->getSelectBlocks();
  if (!controller->isRampageMode() || chain.empty()) return ring;
  for (const auto& block : chain) {
    for (auto& neighbour : controller->Blocks_FindBlockByOneCircle(block.get(), false)) {
      // Adjacent chain blocks share neighbours; the ring check keeps a shared one from being dealt
      // twice, and the selection check leaves out blocks of the chain itself.
      if (controller->isSelected(neighbour.get()) || contains(ring, neighbour.get())) continue;
      neighbour->setShootsBullet(true);
      ring.push_back(neighbour);
    }
  }
  return ring;
}

bool ChainRefill::contains(const BlockList& list, const Block* block) {
  return std::any_of(list.begin(), list.end(),
                     [block](const engine::RefPtr<Block>& b) { return b.get() == block; });
}
