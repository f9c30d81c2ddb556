#pragma once

#include "board/BombBlock.h"

// Dealt on top of a column with the paint item: chooses a path when it is
// made; when set off, it recolours the blocks of the path's colour and then
// paints the path in that colour, one long chain to draw.
class PaintBomb : public BombBlock {
 public:
  static PaintBomb* create(int col, int row) { return createBlock(new PaintBomb(), col, row); }
  bool customInit(int col, int row) override;
  BlockList findSpecialEffectedBlocks() override;
  void RemoveAndCreateBlock(Block* target, int order) override;

  // Steps of the painting.
  static constexpr float kStepDelay = 0.04f;
  static constexpr float kFadeTime = 0.08f;
};
