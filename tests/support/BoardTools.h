#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "ColourFrames.h"
#include "board/BlockController.h"
#include "board/BlockPan.h"
#include "game/GameData.h"
#include "game/UserGameItem.h"

namespace testing_support {

// A board about to be dealt from `seed`: the colour frames exist, no items
// are chosen, the game data is fresh.
inline void prepareBoard(long seed) {
  srand48(seed);
  addColourFrames();
  UserGameItem::shareUserGameItem()->clearUserGameItem();
  GameData::shareData()->init();
}

// Replaces the board of `pan`. `rows` lists the top row (5) first; each
// character is a colour 0-4 of its column.
inline void dealRows(BlockPan* pan, const std::vector<std::string>& rows) {
  BlockController* controller = BlockController::shareData();
  pan->getBlockLayer()->removeAllChildren();
  controller->initTotalBlocks();
  for (int col = 0; col < BlockController::kColumns; ++col) {
    for (int row = 0; row < BlockController::kRows; ++row)
      pan->getBlockLayer()->addChild(pan->createNewBlock(col, row, rows[5 - row][col] - '0'));
  }
}

}  // namespace testing_support
