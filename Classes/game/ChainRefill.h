#pragma once

#include <functional>

#include "board/Block.h"

class BlockPan;

// How the removed blocks of an accepted chain are replaced: a bomb at the
// chain's end when its length earns one, otherwise a block from the top of
// the column, which may be a paint or crazy bomb or carry the time bonus;
// and, in rampage mode, the ring of neighbours that goes with the chain.
class ChainRefill {
 public:
  ChainRefill(BlockPan* pan, bool special, bool tutorial)
      : pan_(pan), special_(special), tutorial_(tutorial) {}

  // Replaces `block` of the chain ending in `last`; it is removed after `delay`.
  void replace(Block* block, Block* last, float delay) const;
  using DealOne = std::function<void(Block* block, Block* last, float delay)>;
  // Hands every block of the accepted ordinary chain to `deal`, block k
  // after (k + 1) steps of the explode delay and the third block on firing
  // a bullet, then the rampage ring after one step more.
  static void removeChain(const BlockList& chain, const DealOne& deal);
  // The neighbours of the chain that rampage mode removes with it, each
  // once, marked to fire bullets; empty outside rampage mode.
  static BlockList rampageRing();
  static bool contains(const BlockList& list, const Block* block);

 private:
  BlockPan* pan_;
  bool special_;
  bool tutorial_;
};
