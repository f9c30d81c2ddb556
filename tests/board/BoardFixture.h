#pragma once

#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/BlockController.h"
#include "board/BlockPan.h"
#include "game/GameData.h"
#include "game/GameScene.h"
#include "game/UserGameItem.h"
#include "tests/support/BoardTools.h"
#include "tests/support/ColourFrames.h"
#include "tests/support/EngineTest.h"

// A game scene with a dealt board on a running scene, touch on, blocks in
// place. The colour frames are made here, so no art is needed.
class BoardTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    testing_support::prepareBoard(20240601);
    GameData::shareData()->initUsedBlocks();
    game = GameScene::create();
    scene()->addChild(game);
    game->buildPlayLayers();
    game->dealBoard();
    game->createBlocks();
    game->setTouchEnabled(true);
    host.advance(1.0f);
    controller = BlockController::shareData();
    pan = game->getBlockPan();
  }

  // Replaces the board. `rows` lists the top row (5) first; each character is
  // a colour 0-4 of its column.
  void deal(const std::vector<std::string>& rows) { testing_support::dealRows(pan, rows); }

  Block* at(int col, int row) const { return controller->Blocks_FindBlockByTilePos(col, row); }

  // Puts a block of `type` on the tile in place of the one there.
  template <class T = Block>
  T* place(int col, int row, int type) {
    Block* old = at(col, row);
    Block* block = pan->createNewBlock(col, row, type);
    pan->getBlockLayer()->addChild(block);
    if (old) old->removeFromParentAndCleanup(true);
    return dynamic_cast<T*>(block);
  }

  void tapTile(int col, int row) { host.tap(screenOf(col, row)); }

  // Tiles whose block is on its way out.
  std::set<std::pair<int, int>> removing() const {
    std::set<std::pair<int, int>> tiles;
    for (int col = 0; col < 7; ++col) {
      for (int row = 0; row < 6; ++row) {
        Block* block = at(col, row);
        if (block && controller->isRemovedBlock(block)) tiles.insert({col, row});
      }
    }
    return tiles;
  }

  // Design-space point of a tile's centre.
  engine::Vec2 screenOf(int col, int row) const {
    return pan->getBlockLayer()->convertToWorldSpace(controller->tileToScreen(col, row));
  }

  // Down on the first tile, through the others, up on the last.
  void drawChain(const std::vector<std::pair<int, int>>& tiles) {
    std::vector<engine::Vec2> points;
    for (std::size_t i = 1; i < tiles.size(); ++i)
      points.push_back(screenOf(tiles[i].first, tiles[i].second));
    if (points.empty()) points.push_back(screenOf(tiles[0].first, tiles[0].second));
    host.drag(screenOf(tiles[0].first, tiles[0].second), points);
  }

  // Steps frames until the board is idle; the frames it took.
  int settle(int maxFrames = 600) {
    int frames = 0;
    while (controller->isAnimationState() && frames < maxFrames) {
      host.step();
      ++frames;
    }
    return frames;
  }

  // Column by column, bottom-up, the type ids of the board.
  std::string boardTypes() const {
    std::string types;
    for (int col = 0; col < 7; ++col) {
      for (int row = 0; row < 6; ++row) {
        Block* block = at(col, row);
        types += block ? static_cast<char>('0' + block->getType()) : '.';
      }
      types += '|';
    }
    return types;
  }

  GameScene* game = nullptr;
  BlockController* controller = nullptr;
  BlockPan* pan = nullptr;
};
