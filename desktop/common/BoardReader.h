#pragma once

#include <vector>

#include "engine/base/Types.h"

// Reads the puzzle board off the screen the way a player's eyes do: every
// shown block picture of one of the five colours ("0.png" … "4.png" of the
// block sheet), where it is, and which blocks touch (the nearest neighbours
// on the screen). Finds a chain to draw through them.
class BoardReader {
 public:
  struct Seen {
    engine::Vec2 at;  // the middle of the block on the screen
    int colour = 0;
  };

  // What the screen shows now.
  void look();
  const std::vector<Seen>& getBlocks() const { return blocks_; }
  // The same blocks in the same places as at the previous look.
  bool isStill() const { return still_; }
  // The longest same-coloured chain of touching blocks (at least three),
  // searched with a bound on the work; empty when there is none.
  std::vector<engine::Vec2> findChain() const;

 private:
  bool touching(const Seen& a, const Seen& b) const;
  void extend(std::vector<int>& path, std::vector<bool>& used, std::vector<int>& best, int& budget) const;

  std::vector<Seen> blocks_;
  float neighbourDistance_ = 0;
  bool still_ = false;
};
