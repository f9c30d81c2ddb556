#pragma once

#include "board/BombBlock.h"

// Left by a very long chain: clears the three rings around its cell; the
// blocks are pulled in, pushed out and back together, then explode ring by
// ring.
class NuclearBomb : public BombBlock {
 public:
  static NuclearBomb* create(int col, int row) { return createBlock(new NuclearBomb(), col, row); }
  bool customInit(int col, int row) override;
  // Rings 0 (the bomb) to 3, one after the other.
  BlockList findSpecialEffectedBlocks() override;
  // `order` is the victim's ring.
  void RemoveAndCreateBlock(Block* target, int order) override;

  static constexpr int kRings = 3;
};
