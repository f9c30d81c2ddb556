#pragma once

#include <vector>

// A random permutation of 0..n−1 from the board's seedable generator: used
// to pick distinct cells and colours when a board is dealt.
class Shuffle {
 public:
  static Shuffle* shareShuffle();

  // A fresh permutation of 0..n−1.
  void init(int n);
  // Entry `index` of the permutation; −1 outside it.
  int getShuffle(int index) const;
  int getCount() const { return static_cast<int>(values_.size()); }
  void clear() { values_.clear(); }
  // Fisher–Yates with lrand48, so a fixed seed deals the same board.
  static void shuffleArray(int* values, unsigned count);

 private:
  Shuffle() = default;
  std::vector<int> values_;
};
