#pragma once

#include "board/BombBlock.h"

// Dealt on top of a column with the craze item: switches craze mode on.
class CrazyBomb : public BombBlock {
 public:
  static CrazyBomb* create(int col, int row) { return createBlock(new CrazyBomb(), col, row); }
  bool customInit(int col, int row) override;
  BlockList findSpecialEffectedBlocks() override;
  void RemoveAndCreateBlock(Block* target, int order) override;
};
