#pragma once

#include <vector>

#include "board/Block.h"

class BlockPan;

// What a finger does to the board while it draws a chain: the first block
// starts the chain, each linkable neighbour extends it with a connect line,
// and lifting the finger hands the chain over. The touch tracking and what
// an accepted chain earns stay with the scene.
class ChainDrawing {
 public:
  // Starts a chain at `block`; false when there is none or it cannot link.
  static bool start(Block* block);
  // Adds `block` to the chain when it may be linked to it; true when added.
  static bool extend(BlockPan* pan, Block* block);
  // Ends the drawing: the selection marks and connect lines go, and the
  // chain drawn is returned.
  static BlockList release(BlockPan* pan);
  // Whether the lesson's path allows `block` (an empty path allows all
  // when `emptyAllows`).
  static bool onPath(const std::vector<int>& path, const Block* block, bool emptyAllows);
};
