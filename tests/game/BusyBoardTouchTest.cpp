#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "board/HeroBlock.h"
#include "config/GameParam.h"
#include "config/PlayerInfo.h"
#include "engine/base/Log.h"
#include "game/DemoBot.h"
#include "tests/game/GameFixture.h"

namespace {

// Column 1, rows 0 to 2, is a chain of colour 4; column 5, rows 0 to 2, one of
// colour 3; no other two neighbours share a colour.
const std::vector<std::string> kTwoChains = {"0202020", "1414141", "3034303",
                                             "2420232", "1413131", "0402030"};

using Tiles = std::vector<std::pair<int, int>>;
const Tiles kFirstChain = {{1, 0}, {1, 1}, {1, 2}};
const Tiles kSecondChain = {{5, 0}, {5, 1}, {5, 2}};

// Frames long enough for any removal, refill and fall of one chain to end.
constexpr int kSettleFrames = 240;
// Frames more for anything still on its way once the board is idle.
constexpr int kRestFrames = 60;

class BusyBoardTouchTest : public GameTest {
 protected:
  // A finger drawing over `tiles`, one frame per block, as a player does.
  void drawWithTouches(const Tiles& tiles) {
    host.touchDown(screenOf(tiles[0].first, tiles[0].second));
    host.step();
    for (std::size_t i = 1; i < tiles.size(); ++i) {
      host.touchMove(screenOf(tiles[i].first, tiles[i].second));
      host.step();
    }
    host.touchUp(screenOf(tiles.back().first, tiles.back().second));
  }

  void settle() {
    const int frames = stepUntil([this] { return !controller->isAnimationState(); }, kSettleFrames);
    ASSERT_GT(frames, 0) << "the board never came to rest";
    // Whatever is still on its way (a late fall, an arrival) ends as well.
    host.step(kRestFrames);
    ASSERT_FALSE(controller->isAnimationState());
    // The countdown outlasts the rounds; the end of the game is checked last.
    game->addTime(static_cast<float>(frames + kRestFrames) / 60);
  }

  // Every cell holds exactly one block that is there to be played.
  void expectFullBoard() {
    for (int col = 0; col < BlockController::kColumns; ++col) {
      EXPECT_EQ(controller->getColumnCount(col), BlockController::kRows) << "column " << col;
      for (int row = 0; row < BlockController::kRows; ++row) {
        Block* block = controller->Blocks_FindBlockByTilePos(col, row);
        ASSERT_NE(block, nullptr) << "cell " << col << "," << row << " is empty";
        EXPECT_FALSE(block->isRemoved()) << "cell " << col << "," << row << " holds a removed block";
        EXPECT_TRUE(block->isVisible()) << "cell " << col << "," << row;
        EXPECT_EQ(block->getParent(), game->getBlockPan()->getBlockLayer()) << "cell " << col << "," << row;
        EXPECT_EQ(block->getRow(), row);
        EXPECT_EQ(block->getPosition(), controller->tileToScreen(col, row)) << "cell " << col << "," << row;
      }
    }
  }

  void expectGameEnds() {
    const int limit = static_cast<int>(GameParam::shareGameParam()->game_time + 15) * 60;
    EXPECT_GT(stepUntil([this] { return game->isGameEnded(); }, limit), 0)
        << "the countdown never ended the game";
  }
};

}  // namespace

// A second chain drawn at any moment of the first one's removal, refill and
// fall leaves the board whole and the game able to end.
TEST_F(BusyBoardTouchTest, ChainDrawnWhileThePreviousOneIsRemovedLeavesNoCellEmpty) {
  startGame();
  playToFirstTick();
  for (int offset = 0; offset <= 40; ++offset) {
    SCOPED_TRACE("second chain drawn " + std::to_string(offset) + " frames after the first");
    deal(kTwoChains);
    drawWithTouches(kFirstChain);
    host.step(offset);
    drawWithTouches(kSecondChain);
    settle();
    expectFullBoard();
    if (HasFailure()) break;
  }
  expectGameEnds();
}

// The rainbow comes once the board is idle, even while a finger draws; the
// chain let go during its jump moves the cell it holds down the column. It
// must land where that cell is now.
TEST_F(BusyBoardTouchTest, RainbowLandsOnItsCellAfterAChainBelowItWasRemoved) {
  startGame();
  playToFirstTick();
  for (int offset = 0; offset <= 20; ++offset) {
    SCOPED_TRACE("chain let go " + std::to_string(offset) + " frames after the rainbow left its bar");
    deal(kTwoChains);
    // Only the block above the second chain may take the rainbow.
    for (int col = 0; col < BlockController::kColumns; ++col)
      for (int row = 0; row < BlockController::kRows; ++row)
        if (col != 5 || row != 4)
          controller->Blocks_FindBlockByTilePos(col, row)->initSpecialFunc(Block::kTimeBonusFunc);
    host.touchDown(screenOf(5, 0));
    host.step();
    host.touchMove(screenOf(5, 1));
    host.step();
    game->getBlockPan()->createRainbowBlock();
    host.step(offset);
    host.touchMove(screenOf(5, 2));
    host.touchUp(screenOf(5, 2));
    settle();
    expectFullBoard();
    EXPECT_EQ(controller->findBlocksByType(Block::kRainbow).size(), 1u) << "the rainbow landed";
    if (HasFailure()) break;
  }
  expectGameEnds();
}

// The hero icon jumps outside the grid: until it lands the board is busy.
TEST_F(BusyBoardTouchTest, ChainDrawnWhileAHeroArrivesLeavesNoCellEmpty) {
  DemoBot::lineUpDemoFight();
  startGame();
  playToFirstTick();
  ASSERT_FALSE(controller->getHeroes().empty());
  const int heroId = controller->getHeroes().front()->getInfo()->id;
  for (int offset = 0; offset <= 24; ++offset) {
    SCOPED_TRACE("chain drawn " + std::to_string(offset) + " frames after the hero left its icon");
    deal(kTwoChains);
    if (controller->getHeroIcons().empty()) {
      HeroBlock* icon = HeroBlock::create(-1, -1, heroId);
      icon->changeToIcon();
      icon->setPosition(engine::Vec2(50, 1070));
      game->getBlockPan()->addChild(icon);
      controller->getHeroIcons().push_back(icon);
    }
    game->getBlockPan()->createNewHero();
    Block* target = game->getBlockPan()->getHeroTarget();
    ASSERT_NE(target, nullptr);
    const int col = target->getCol();
    // Three blocks below the target in its column become a chain.
    Tiles below = {{col, 0}, {col, 1}, {col, 2}};
    for (auto [c, r] : below) {
      Block* b = controller->Blocks_FindBlockByTilePos(c, r);
      Block* fresh = game->getBlockPan()->createNewBlock(c, r, 4);
      game->getBlockPan()->getBlockLayer()->addChild(fresh);
      b->removeFromParentAndCleanup(true);
    }
    host.step(offset);
    const bool inFlight = game->getBlockPan()->isArrivalInFlight();
    if (inFlight) EXPECT_TRUE(controller->isAnimationState()) << "the board is busy until the hero lands";
    Block* first = controller->Blocks_FindBlockByTilePos(col, 0);
    drawWithTouches(below);
    if (inFlight)
      EXPECT_FALSE(controller->isRemovedBlock(first)) << "no chain is taken while the hero is in the air";
    settle();
    expectFullBoard();
    if (HasFailure()) break;
  }
  expectGameEnds();
}

// A removal that never reports back keeps the board busy for good; once time
// is up the countdown still ends the game after a bounded wait.
TEST_F(BusyBoardTouchTest, EmptyCountdownEndsTheGameOnAStuckBoard) {
  startGame();
  playToFirstTick();
  deal(kTwoChains);
  // Listed as falling, yet no fall runs: nothing will ever take it off.
  controller->addMoveBlock(controller->Blocks_FindBlockByTilePos(0, 0));
  ASSERT_TRUE(controller->isAnimationState());
  engine::LogCapture log;
  const int limit = static_cast<int>(GameParam::shareGameParam()->game_time) * 60;
  ASSERT_GT(stepUntil([this] { return game->getTimeBar()->isFinish(); }, limit + 120), 0);
  const int waited = stepUntil([this] { return game->isGameEnded(); }, (GameScene::kBoardRestTicks + 2) * 60);
  ASSERT_GT(waited, 0) << "the countdown never ended the game";
  EXPECT_GE(waited, (GameScene::kBoardRestTicks - 1) * 60) << "a busy board is given its time first";
  EXPECT_TRUE(log.contains("the game ends"));
  EXPECT_FALSE(controller->isAnimationState());
}
