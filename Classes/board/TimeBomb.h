#pragma once

#include "board/BombBlock.h"

// Dealt by a hero: adds the bonus seconds to the countdown when set off.
class TimeBomb : public BombBlock {
 public:
  static TimeBomb* create(int col, int row) { return createBlock(new TimeBomb(), col, row); }
  bool customInit(int col, int row) override;
  BlockList findSpecialEffectedBlocks() override;
  void RemoveAndCreateBlock(Block* target, int order) override;
};
