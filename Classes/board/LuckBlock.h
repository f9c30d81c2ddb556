#pragma once

#include "board/Block.h"

// A prize block: tapped, it clears its colour neighbours and, in waves,
// random centres with their colour neighbours. Frozen and mud blocks caught
// in the blast only give way.
class LuckBlock : public Block {
 public:
  static constexpr float kWaveStep = 0.2f;

  static LuckBlock* create(int col, int row) { return createBlock(new LuckBlock(), col, row); }
  bool customInit(int col, int row) override;

  BlockList findSpecialEffectedBlocks() override;
  using Block::RemoveAndCreateBlock;
  // The victim's own replacement, then its removal after `delay` seconds.
  virtual void RemoveAndCreateBlock(Block* target, float delay);
  // Undims the board once the last blast victim is gone.
  void removeMask();

 private:
  // Whether a random centre can still be drawn that is not in `list`.
  static bool hasCentreLeft(const BlockList& list);
};
