/*
 * Clears the blocks on the straight lines that run out from the bomb's cell.
 * findSpecialEffectedBlocks first walks every direction, then passes each victim with its index in
 * the line to RemoveAndCreateBlock, which turns that index into a delay. The returned list holds
 * the lines in full, including blocks that were passed over.
 */
#include "board/NormalBomb.h"

#include "app/AudioPlayer.h"
#include "board/BlockController.h"
#include "board/BoardHost.h"
#include "config/GameParam.h"
#include "engine/base/Log.h"

bool NormalBomb::customInit(int col, int row) {
  Block::customInit(col, row);
  setType(kNormalBomb);
  showArmature("bomb");
  return true;
}

BlockList NormalBomb::findSpecialEffectedBlocks() {
  BoardHost* host = BoardHost::current();
  BlockController* controller = BlockController::shareData();
  const GameParam& param = *GameParam::shareGameParam();
  host->setScoreEffectBlock(this);
  setShootsBullet(true);

  // Every line is taken before any victim is replaced: replacements wait
  // above the board and must not lengthen a line.
  BlockList lines[BlockController::kDirections];
  for (int dir = 0; dir < BlockController::kDirections; ++dir) {
    BlockList& line = lines[dir];
    // The bomb heads only the first line, so it is handled once. Its neighbour there has index 1,
    // while in the other lines the nearest block has index 0.
    if (dir == 0) line.push_back(this);
    const Block* from = this;
    while (Block* next = controller->Blocks_FindBlockByDirection(from, dir, nullptr)) {
      if (!isOnBoard(next)) break;
      line.push_back(next);
      from = next;
    }
    engine::log("NormalBomb: direction %d line of %d", dir, static_cast<int>(line.size()));
  }

  BlockList effected;
  for (const BlockList& line : lines) {
    // Specials on a line are passed over yet keep the distance count going.
    for (std::size_t k = 0; k < line.size(); ++k) {
      Block* block = line[k].get();
      if (!isBlastVictim(block)) continue;
      if (host->isSpecialGame()) CreateGold(block, false);
      RemoveAndCreateBlock(block, static_cast<int>(k));
      // The index is compared, not the number of victims: with a setting of 3, victims at index 3
      // and beyond shoot.
      if (param.normal_bomb_create_bullet_num <= static_cast<float>(k)) block->setShootsBullet(true);
    }
    effected.insert(effected.end(), line.begin(), line.end());
  }
  host->playEffect("bomb.mp3");
  return effected;
}

void NormalBomb::RemoveAndCreateBlock(Block* target, int order) {
  const GameParam& param = *GameParam::shareGameParam();
  removeVictim(target, static_cast<float>(order) * param.bomb_delay_time, param.bomb_fade_time);
}
