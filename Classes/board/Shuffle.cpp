/*
 * Keeps one shared permutation that init replaces, so a caller must read its entries before the
 * next init or clear.
 */
#include "board/Shuffle.h"

#include <cstdlib>
#include <utility>

#include "engine/base/Singleton.h"

Shuffle* Shuffle::shareShuffle() {
  return engine::Singleton<Shuffle>::get([] { return new Shuffle(); });
}

void Shuffle::init(int n) {
  clear();
  if (n <= 0) return;
  values_.resize(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) values_[static_cast<std::size_t>(i)] = i;
  shuffleArray(values_.data(), static_cast<unsigned>(n));
}

int Shuffle::getShuffle(int index) const {
  if (index < 0 || index >= getCount()) return -1;
  return values_[static_cast<std::size_t>(index)];
}

void Shuffle::shuffleArray(int* values, unsigned count) {
  // Each round fixes the last open place: from 0, 1, 2 a first draw of 0 gives 2, 1, 0.
  for (unsigned k = count; k >= 1; --k) {
    const unsigned j = static_cast<unsigned>(lrand48() % static_cast<long>(k));
    std::swap(values[k - 1], values[j]);
  }
}
