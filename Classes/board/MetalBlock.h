#pragma once

#include "board/Block.h"

// An enemy's weight dropped on the board: it never links and no blast takes
// it; brought down to the bottom row it leaves a colour block behind and
// flies at the enemy, hurting it.
class MetalBlock : public Block {
 public:
  static constexpr int kDamage = 100;
  static constexpr float kFlightTime = 1.2f;

  static MetalBlock* create(int col, int row) { return createBlock(new MetalBlock(), col, row); }
  bool customInit(int col, int row) override;

  void checkAfterFall() override;
  bool canBeLink() const override { return false; }

  // The flight of a free copy to the current enemy.
  void attack();
  void hitEnemy();
};
