/*
 * Clears the bomb's cell and the rings around it with a shared movement. findSpecialEffectedBlocks
 * sorts the blocks on the board by ring before it replaces any, then hands each victim and its
 * ring number to RemoveAndCreateBlock. The returned list runs from the centre outwards and also
 * holds blocks that were not victims.
 */
#include "board/NuclearBomb.h"

#include "board/BlockController.h"
#include "board/BoardHost.h"
#include "config/GameParam.h"
#include "engine/actions/Actions.h"

bool NuclearBomb::customInit(int col, int row) {
  Block::customInit(col, row);
  setType(kNuclearBomb);
  showArmature("nuke");
  return true;
}

BlockList NuclearBomb::findSpecialEffectedBlocks() {
  BoardHost* host = BoardHost::current();
  BlockController* controller = BlockController::shareData();
  host->setScoreEffectBlock(this);

  BlockList rings[kRings + 1];
  rings[0].push_back(this);
  for (int r = 1; r <= kRings; ++r) {
    for (auto& block : controller->Blocks_FindBlockByCircle(this, r)) {
      if (isOnBoard(block.get())) rings[r].push_back(block);
    }
  }

  BlockList effected;
  for (int r = 0; r <= kRings; ++r) {
    for (auto& block : rings[r]) {
      if (!isBlastVictim(block.get())) continue;
      if (host->isSpecialGame()) CreateGold(block.get(), false);
      RemoveAndCreateBlock(block.get(), r);
      // Only victims of the outermost ring are marked to shoot; the inner rings are left as they
      // were.
      if (r == kRings) block->setShootsBullet(true);
    }
    effected.insert(effected.end(), rings[r].begin(), rings[r].end());
  }
  host->playEffect("nuclear.mp3");
  return effected;
}

// The ring number counts only in the wait that ends the sequence. All rings move alike, and ring 3
// finishes three nuclear_explode_delay_time after ring 0.
void NuclearBomb::RemoveAndCreateBlock(Block* target, int order) {
  BlockController* controller = BlockController::shareData();
  // A block that is already being removed is skipped, so overlapping blasts do not replace it
  // twice.
  if (!target || target->isRemoved() || controller->isRemovedBlock(target)) return;
  const GameParam& param = *GameParam::shareGameParam();
  Block::RemoveAndCreateBlock(target, 0);
  const Block* centre = controller->getTriggerBlock() ? controller->getTriggerBlock() : this;
  // The start is kept because the last move returns to it, whatever the two zoom factors add up
  // to. A block 60 to the right of the centre with a factor of -0.5 would move 30 to the left.
  const engine::Vec2 start = target->getPosition();
  const engine::Vec2 offset = start - centre->getPosition();
  // The zoom keys pair crosswise with the times: the shipped values are
  // tuned for exactly this pairing.
  target->runRemoveAction(
      engine::Sequence::create(
          {engine::MoveBy::create(param.nuclear_zoom_out_time, offset * param.nuclear_zoom_in_distance),
           engine::MoveBy::create(param.nuclear_zoom_in_time, offset * param.nuclear_zoom_out_distance),
           engine::Spawn::create({engine::MoveTo::create(param.nuclear_zoom_back_time, start),
                                  engine::FadeOut::create(param.nuclear_fade_time)}),
           engine::DelayTime::create(static_cast<float>(order) * param.nuclear_explode_delay_time)}),
      nullptr);
}
