/*
 * Plays chains through simulated touches on a dealt board and follows them from selection through
 * removal, refill and fall to the score. Most tests deal a known layout, draw a chain, step frames
 * until the controller reports no animation, then compare the grid with the totals in GameData.
 * Those totals and the combo carry over between chains within a test, so a second chain's expected
 * values build on the first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "config/GameParam.h"
#include "engine/2d/LabelBMFont.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "tests/board/BoardFixture.h"

namespace {

// Only column 3, rows 0 to 2, share a colour (4) with a neighbour.
const std::vector<std::string> kChainOfThree = {"0202020", "4141414", "3030303",
                                                "2424242", "1314131", "0204020"};
// Rows count up from the bottom, so the chain is drawn upwards and the finger lifts on (3, 2).
const std::vector<std::pair<int, int>> kChainTiles = {{3, 0}, {3, 1}, {3, 2}};

// Nearest frame at 60 frames a second, for times that are not negative: 0.06 s gives 3.6 + 0.5 =
// 4.1, so frame 4.
int frameOf(float seconds) { return static_cast<int>(seconds * 60 + 0.5f); }

}  // namespace

TEST_F(BoardTest, ChainOfTwoIsOnlyDeselected) {
  deal(kChainOfThree);
  const std::string before = boardTypes();
  drawChain({{3, 0}, {3, 1}});
  // Leaves 30 frames for a wrongly started removal or fall to show before the board is compared.
  host.step(30);
  EXPECT_EQ(boardTypes(), before);
  for (int row : {0, 1}) {
    EXPECT_FALSE(at(3, row)->isSelected());
    EXPECT_FALSE(at(3, row)->isRemoved());
    EXPECT_EQ(at(3, row)->getChildByTag(Block::kSelectionTag), nullptr);
    EXPECT_FLOAT_EQ(at(3, row)->getScale(), 1.0f);
  }
  EXPECT_EQ(controller->getComboCount(), 0);
  EXPECT_EQ(game->getThinkCounter(), 0);
  EXPECT_FALSE(controller->isAnimationState());
  EXPECT_EQ(GameData::shareData()->getBaseScore(), 0);
}

TEST_F(BoardTest, ChainOfThreeIsRemovedBlockByBlockFallsAndScoresOnce) {
  deal(kChainOfThree);
  const GameParam& param = *GameParam::shareGameParam();
  // Kept by pointer before the chain is drawn, because these tiles hold other blocks once the
  // column has closed up.
  Block* chain[3] = {at(3, 0), at(3, 1), at(3, 2)};
  Block* above[3] = {at(3, 3), at(3, 4), at(3, 5)};
  drawChain(kChainTiles);

  EXPECT_EQ(controller->getComboCount(), 1);
  EXPECT_EQ(controller->getAccumulationCount(), 3);
  EXPECT_FALSE(chain[1]->isShootsBullet());
  EXPECT_TRUE(chain[2]->isShootsBullet());
  // The three replacements wait on top of the column.
  EXPECT_EQ(controller->getColumnCount(3), 9);
  // Row 6 lies just above the visible rows 0 to 5. The chain's blocks still count until the
  // rearrangement, hence 6 + 3 = 9.
  ASSERT_NE(at(3, 6), nullptr);
  EXPECT_TRUE(controller->isAnimationState());

  std::map<const Block*, int> removedAt, fallStartAt;
  std::map<const Block*, float> lastY;
  int settledAt = -1;
  // Ends at the first idle frame; after 240 frames settledAt is still -1 and the assertion below
  // fails.
  for (int frame = 1; frame <= 240 && settledAt < 0; ++frame) {
    host.step();
    for (int i = 0; i < 3; ++i) {
      if (chain[i]->isRemoved() && !removedAt.count(chain[i])) removedAt[chain[i]] = frame;
    }
    for (int row = 0; row < 6; ++row) {
      Block* block = at(3, row);
      // While the column holds nine blocks its rows still name the old ones, so heights are
      // followed from the rearrangement on.
      if (!block || controller->getColumnCount(3) != 6) continue;
      // The count check must come first: lastY[block] would insert 0 for a block not seen before
      // and report a fall on its first frame.
      if (lastY.count(block) && block->getPositionY() != lastY[block] && !fallStartAt.count(block)) {
        fallStartAt[block] = frame;
      }
      lastY[block] = block->getPositionY();
    }
    if (!controller->isAnimationState()) settledAt = frame;
  }
  ASSERT_GT(settledAt, 0);

  // One after another at the explode step, within a frame of the schedule.
  int previous = 0;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(removedAt.count(chain[i])) << i;
    // Block i is due after i + 1 delays: a delay of 0.1 s would give frames 6, 12 and 18. The
    // strict comparison below also rules out two blocks going in the same frame.
    EXPECT_NEAR(removedAt[chain[i]], frameOf((i + 1) * param.block_explode_delay_time), 1) << i;
    EXPECT_GT(removedAt[chain[i]], previous);
    previous = removedAt[chain[i]];
    EXPECT_EQ(chain[i]->getParent(), nullptr);  // dropped at the rearrangement
  }
  // The column closed up: the old upper blocks now fill rows 0 to 2, lower
  // blocks start falling first.
  for (int row = 0; row < 3; ++row) EXPECT_EQ(at(3, row), above[row]);
  int lastStart = 0;
  for (int row = 0; row < 6; ++row) {
    Block* block = at(3, row);
    ASSERT_TRUE(fallStartAt.count(block)) << row;
    // Strictly later than the block beneath, so no two blocks of the column may start together.
    // Frames count from 1, which lets the lowest block pass against 0.
    EXPECT_GT(fallStartAt[block], lastStart) << row;
    lastStart = fallStartAt[block];
  }
  // Settled: every cell filled, in place, visible, nothing pending.
  for (int col = 0; col < 7; ++col) {
    EXPECT_EQ(controller->getColumnCount(col), 6);
    for (int row = 0; row < 6; ++row) {
      Block* block = at(col, row);
      // Compared without a tolerance: a fall has to end on the tile's own point, not merely near
      // it.
      EXPECT_EQ(block->getPosition(), controller->tileToScreen(col, row));
      EXPECT_EQ(block->getRow(), row);
      EXPECT_FALSE(block->isFalling());
      EXPECT_TRUE(block->isVisible());
    }
  }
  EXPECT_EQ(controller->getMoveBlockCount(), 0);
  EXPECT_EQ(controller->getRemovedBlockCount(), 0);

  // Scored once, at combo index 0.
  const int score = GameData::shareData()->calculateScore(3, 0);
  // The index is the combo count less one: this chain made the count 1, the next makes it 2 and
  // scores with index 1.
  EXPECT_EQ(GameData::shareData()->getBaseScore(), score);
  // Time for a second, late scoring to show up, and for the displayed score to reach the real one.
  host.advance(2.0f);
  EXPECT_EQ(GameData::shareData()->getBaseScore(), score);
  EXPECT_EQ(game->getShownScore(), score);
  ASSERT_EQ(GameData::shareData()->getUsedBlocks().size(), 1u);
  EXPECT_EQ(GameData::shareData()->getUsedBlocks()[0].type, 4);
  EXPECT_EQ(GameData::shareData()->getUsedBlocks()[0].count, 3);

  // The next chain while the combo lasts scores with its factor.
  deal(kChainOfThree);
  drawChain(kChainTiles);
  settle();
  EXPECT_EQ(controller->getComboCount(), 2);
  EXPECT_EQ(GameData::shareData()->getBaseScore(), score + GameData::shareData()->calculateScore(3, 1));
  // The second chain earns a tenth more, rounded to the nearest point: a base of 32 would give
  // 35.2 + 0.5, cut to 35.
  EXPECT_EQ(GameData::shareData()->calculateScore(3, 1), static_cast<int>(score * 1.1f + 0.5f));
}

TEST_F(BoardTest, DrawingBackOverTheChainKeepsItsLength) {
  deal(kChainOfThree);
  // Passes over (3, 0) and (3, 1) again and lifts on (3, 1). Returning to a linked block neither
  // adds it twice nor drops the ones after it, so the count stays 3.
  host.drag(screenOf(3, 0), {screenOf(3, 1), screenOf(3, 0), screenOf(3, 1), screenOf(3, 2), screenOf(3, 1)});
  settle();
  EXPECT_EQ(GameData::shareData()->getBaseScore(), GameData::shareData()->calculateScore(3, 0));
  EXPECT_EQ(GameData::shareData()->getUsedBlocks()[0].count, 3);
}

TEST_F(BoardTest, SecondFingerAndTouchesDuringRemovalAreRefused) {
  deal(kChainOfThree);
  host.touchDown(screenOf(3, 0), 0);
  // The second finger lands on a tile that would extend the chain, so accepting it would make the
  // selection two blocks long.
  host.touchDown(screenOf(3, 1), 1);
  host.touchMove(screenOf(3, 1), 1);
  EXPECT_EQ(controller->getSelectBlocks().size(), 1u);
  host.touchUp(screenOf(3, 1), 1);
  host.touchMove(screenOf(3, 1), 0);
  host.touchMove(screenOf(3, 2), 0);
  host.touchUp(screenOf(3, 2), 0);
  ASSERT_TRUE(controller->isAnimationState());
  // A copy, so the comparison below is with the chain as it stood before the refused touch.
  const BlockList chain = controller->getSelectBlocks();
  host.touchDown(screenOf(0, 0), 0);
  EXPECT_FALSE(game->isTouchActive());
  ASSERT_EQ(controller->getSelectBlocks().size(), 3u);
  EXPECT_EQ(controller->getSelectBlocks()[0].get(), chain[0].get());
  host.touchUp(screenOf(0, 0), 0);
  settle();
  EXPECT_EQ(GameData::shareData()->getUsedBlocks()[0].count, 3);
}

TEST_F(BoardTest, LateBlastVictimFallsAgainAndCountsOnce) {
  deal(kChainOfThree);
  drawChain(kChainTiles);
  int settles = 0;
  bool victimQueued = false;
  int movingBefore = 0;
  for (int frame = 0; frame < 600; ++frame) {
    host.step();
    const int moving = controller->getMoveBlockCount();
    if (!victimQueued && moving > 0) {
      // A blast reaching (0, 0) while the column falls: its replacement is
      // dealt on top and it goes a little later.
      Block* victim = at(0, 0);
      // The replacement is dealt at once, while the half-second delay below holds back the
      // victim's own removal, so the column has to fall a second time.
      victim->RemoveAndCreateBlock(victim, 0);
      victim->runRemoveAction(engine::DelayTime::create(0.5f), nullptr);
      victimQueued = true;
    }
    // Counts each change from moving blocks to none. It runs before the break below, so the last
    // settling is not missed.
    if (movingBefore > 0 && moving == 0) ++settles;
    movingBefore = moving;
    if (victimQueued && !controller->isAnimationState()) break;
  }
  EXPECT_EQ(settles, 2);
  for (int col = 0; col < 7; ++col) {
    ASSERT_EQ(controller->getColumnCount(col), 6) << col;
    for (int row = 0; row < 6; ++row)
      EXPECT_EQ(at(col, row)->getPosition(), controller->tileToScreen(col, row));
  }
  // The victim joined the cascade that was being counted.
  EXPECT_EQ(GameData::shareData()->getBaseScore(), GameData::shareData()->calculateScore(4, 0));
}

TEST_F(BoardTest, ChainOfBombLengthKeepsTheBoardWhole) {
  // Column 0 rows 0 to 4 and column 1 rows 2 and 3: seven of colour 4.
  deal({"0202020", "4141414", "4430303", "4424242", "4313131", "4202020"});
  // Goes up column 0 and crosses from (0, 4) to (1, 3), which are neighbours because odd columns
  // sit half a cell higher.
  drawChain({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 3}, {1, 2}});
  // Guards the premise: if the configured length rose above seven, this would be testing an
  // ordinary chain.
  ASSERT_GE(7u, GameParam::shareGameParam()->normal_bomb_combo_count);
  settle();
  for (int col = 0; col < 7; ++col) EXPECT_EQ(controller->getColumnCount(col), 6) << col;
  EXPECT_EQ(GameData::shareData()->getUsedBlocks()[0].count, 7);
}

TEST_F(BoardTest, GoldFromLongChainsIsPaidOnceWhenAccepted) {
  const GameParam& param = *GameParam::shareGameParam();
  ASSERT_EQ(static_cast<int>(param.normal_game_gold_combo), 5);
  // Five of colour 4 along column 0 (rows 0 to 4 set to 4).
  deal({"0202020", "4141414", "4030303", "4424242", "4313131", "4202020"});
  // Touches are sent one by one, not through drawChain, so the gold can be checked while the
  // finger is still down.
  host.touchDown(screenOf(0, 0));
  for (int row = 1; row <= 4; ++row) host.touchMove(screenOf(0, row));
  EXPECT_EQ(controller->getGolds().size(), 1u);
  host.touchUp(screenOf(0, 4));
  host.advance(3.0f);
  EXPECT_EQ(GameData::shareData()->getGold(), 1);
  EXPECT_TRUE(controller->getGolds().empty());
  EXPECT_EQ(game->getGoldLabel()->getString(), "1");
}

TEST_F(BoardTest, SameSeedAndChainsGiveTheSameGame) {
  auto play = [this](long seed) {
    // Seeding comes before the deal, so the starting board as well as the refills follow from the
    // seed.
    srand48(seed);
    GameData::shareData()->init();
    // The last game's blocks leave the layer before new ones are dealt; otherwise they would stay
    // on it beside the new board.
    pan->getBlockLayer()->removeAllChildren();
    controller->init();
    pan->initBlocks();
    game->createBlocks();
    host.advance(1.0f);
    std::string record;
    // checkEliminate both tells whether a chain is left and supplies the blocks read below, so a
    // board without one ends the game early.
    for (int move = 0; move < 6 && controller->checkEliminate(false); ++move) {
      std::vector<std::pair<int, int>> tiles;
      // Tiles are copied out before drawing, since the blocks move or vanish once the chain is
      // played.
      for (auto& block : controller->getChainBlocks()) tiles.push_back({block->getCol(), block->getRow()});
      record += std::to_string(tiles.size()) + ";";
      drawChain(tiles);
      settle();
    }
    return record + boardTypes() + std::to_string(GameData::shareData()->getBaseScore());
  };
  const std::string first = play(7);
  // Replaying seed 7 after a finished game also shows that nothing of that game leaks into the
  // next. Seed 8 must differ, or the record would prove nothing.
  EXPECT_EQ(play(7), first);
  EXPECT_NE(play(8), first);
  EXPECT_GT(GameData::shareData()->getBaseScore(), 0);
}

TEST_F(BoardTest, RemovalExplosionsPlayOnceAndLeave) {
  BlockPan::loadGameEffect();
  deal(kChainOfThree);
  drawChain(kChainTiles);
  std::size_t most = 0;
  for (int frame = 0; frame < 60; ++frame) {
    host.step();
    // The peak is tracked frame by frame because explosions come and go; a single look could miss
    // them.
    most = std::max(most, pan->getEffectLayer()->getChildrenCount());
  }
  EXPECT_GE(most, 1u);
  // At most one explosion for each of the three blocks; fewer may overlap, as the blocks go one
  // after another.
  EXPECT_LE(most, 3u);
  host.advance(5.0f);
  EXPECT_EQ(pan->getEffectLayer()->getChildrenCount(), 0u);
}
