#pragma once

#include "board/BombBlock.h"

// Left by a long chain: clears the three straight lines through its cell,
// the blocks vanishing outwards one step apart.
class NormalBomb : public BombBlock {
 public:
  static NormalBomb* create(int col, int row) { return createBlock(new NormalBomb(), col, row); }
  bool customInit(int col, int row) override;
  // One line per direction 0..5; the first starts with the bomb.
  BlockList findSpecialEffectedBlocks() override;
  void RemoveAndCreateBlock(Block* target, int order) override;
};
