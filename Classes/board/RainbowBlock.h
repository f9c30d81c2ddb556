#pragma once

#include "board/Block.h"

// A prize block cycling through the colours: tapped, it clears every block of
// the colour showing. The two-colour kind (in-game item 1) clears two
// different colours drawn at that moment.
class RainbowBlock : public Block {
 public:
  // The in-game item that makes rainbows two-coloured.
  static constexpr int kTwoColourItem = 1;

  // Two-coloured when the item was taken.
  static RainbowBlock* create(int col, int row);
  bool customInit(int col, int row) override;

  void getRandomColor();
  void update(float dt) override;
  BlockList findSpecialEffectedBlocks() override;
  void RemoveAndCreateBlock(Block* target, int order) override;

  bool isTwoColour() const { return twoColour_; }
  int getColourA() const { return colourA_; }
  int getColourB() const { return colourB_; }

 private:
  static RainbowBlock* create(int col, int row, bool twoColour);
  explicit RainbowBlock(bool twoColour) : twoColour_(twoColour) {}

  const bool twoColour_;
  int colourA_ = 0;
  int colourB_ = 0;
  engine::Sprite* colourSprite_ = nullptr;  // a child, kept by the tree
  float cycleTime_ = 0;
  int cycleIndex_ = 0;
};
