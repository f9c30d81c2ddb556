/*
 * Checks the arithmetic and the searches of a hexagonal board against answers worked out by hand:
 * tile to pixel, the six directions, rings, the link rule, touch pick-up, chain search and repair
 * search. The first tests need just the shared BlockController or the XML loader; those on
 * BoardTest use a board of 7 columns by 6 rows that deal() fills with known colours. deal() takes
 * its strings from the top row down, so the last string is row 0. Odd columns stand half a tile
 * higher than even ones, and many expected values follow from that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "board/BlockPos.h"
#include "config/XmlArray.h"
#include "config/XmlLoader.h"
#include "engine/base/Log.h"
#include "tests/board/BoardFixture.h"

namespace {

using Tile = std::pair<int, int>;

// Colour (row + 2 × odd) mod 5: no two neighbours share a colour.
const std::vector<std::string> kNoPairs = {"0202020", "4141414", "3030303", "2424242", "1313131", "0202020"};

Tile tileOf(const Block* block) { return {block->getCol(), block->getRow()}; }

// A cell that holds some special kind; only its type id matters here.
class StandInSpecial : public Block {
 public:
  // Returns an autoreleased block, so the caller has to give it to a parent or another owner
  // before the pool drains.
  static StandInSpecial* create(int col, int row) {
    auto* block = new StandInSpecial();
    block->init();
    block->autorelease();
    block->customInit(col, row);
    block->setType(kMetal);
    return block;
  }
};

}  // namespace

TEST(BoardGeometry, TileToPixelsAndBoardSize) {
  BlockController* controller = BlockController::shareData();
  // Tiles are 128 wide and 111 high. Columns stand three quarters of a width apart, so x = 64 + 96
  // × col; y = 55 + 111 × row, plus another 55 in odd columns. Half of 111 is cut to 55 both
  // times: (5, 5) gives 64 + 480 = 544 and 55 + 555 + 55 = 665.
  controller->setGeometry(128, 111, 64);
  struct Case {
    int col, row;
    float x, y;
  } cases[] = {{0, 0, 64, 55},   {1, 0, 160, 110}, {6, 5, 640, 610},
               {5, 5, 544, 665}, {2, 6, 256, 721}, {3, 6, 352, 776}};
  // (2, 6) and (3, 6) lie one row above the board: the conversion is expected to extend past the
  // top row, not to clamp.
  for (const Case& c : cases) {
    BlockPos* pos = BlockPos::create(c.col, c.row);
    EXPECT_EQ(controller->convertTilePosToScreenPos(pos), engine::Vec2(c.x, c.y)) << c.col << "," << c.row;
  }
  // 704 is 64 + 6 × 96 + 64, from the left edge of column 0 to the right edge of column 6. 777 is
  // seven tile heights.
  EXPECT_EQ(controller->getBoardSize(), engine::Size(704, 777));
}

TEST(BoardGeometry, SixDirectionsOnEvenAndOddColumns) {
  // Directions run clockwise: 0 upper left, 1 up, 2 upper right, 3 lower right, 4 down, 5 lower
  // left. Sideways steps depend on the column's parity: direction 0 keeps the row from even column
  // 2, (2, 3) to (1, 3), but raises it from odd column 3, (3, 3) to (2, 4).
  struct Case {
    int col, row, dir, toCol, toRow;
  } cases[] = {
      {2, 3, 0, 1, 3}, {2, 3, 1, 2, 4}, {2, 3, 2, 3, 3},  {2, 3, 3, 3, 2}, {2, 3, 4, 2, 2},
      {2, 3, 5, 1, 2}, {3, 3, 0, 2, 4}, {3, 3, 1, 3, 4},  {3, 3, 2, 4, 4}, {3, 3, 3, 4, 3},
      {3, 3, 4, 3, 2}, {3, 3, 5, 2, 3}, {-1, 0, 2, 0, 1},  // column -1 counts as odd
      {4, 4, 6, 0, 0},                                     // no such direction
  };
  // In C++ -1 % 2 is -1, so an oddness test written as col % 2 == 1 would take column -1 for even
  // and answer (0, 0) instead of (0, 1).
  for (const Case& c : cases) {
    BlockPos* to = BlockController::Blocks_FindBlockPosByDirection(BlockPos::create(c.col, c.row), c.dir);
    EXPECT_EQ(Tile(to->col, to->row), Tile(c.toCol, c.toRow)) << c.col << "," << c.row << " dir " << c.dir;
  }
  // Opposite directions undo each other, and n steps walk in a line.
  for (int dir = 0; dir < 6; ++dir) {
    BlockPos* start = BlockPos::create(3, 2);
    BlockPos* back = BlockController::Blocks_FindBlockPosByDirection(
        BlockController::Blocks_FindBlockPosByDirection(start, dir), (dir + 3) % 6);
    EXPECT_EQ(Tile(back->col, back->row), Tile(3, 2)) << dir;
  }
  // The path is (3, 2), (4, 3), (5, 3). The row rises just on the step that leaves an odd column,
  // so multiplying one fixed offset by three would miss. Zero steps give the start tile back.
  BlockPos* three = BlockController::Blocks_FindBlockPosByDirectionWithNum(BlockPos::create(2, 2), 2, 3);
  EXPECT_EQ(Tile(three->col, three->row), Tile(5, 3));
  BlockPos* none = BlockController::Blocks_FindBlockPosByDirectionWithNum(BlockPos::create(2, 2), 2, 0);
  EXPECT_EQ(Tile(none->col, none->row), Tile(2, 2));
}

TEST(BoardGeometry, BlockPosRecordReadsOnlyPresentKeys) {
  // Registration comes before parsing so that the BlockPos records of type class can be built.
  ASSERT_TRUE(BlockPos::registerRecordClass());
  XmlLoader loader;
  ASSERT_TRUE(
      loader.parseText("<paths><path type=\"array\">"
                       "<BlockPos type=\"class\"><x type=\"value\">3</x><y type=\"value\">4.8</y></BlockPos>"
                       "<BlockPos type=\"class\"><x type=\"value\"></x></BlockPos>"
                       "</path></paths>",
                       "paths.xml"));
  XmlArray* path = loader.getArrayValue("path");
  ASSERT_NE(path, nullptr);
  ASSERT_EQ(path->size(), 2u);
  BlockPos* first = path->getObject<BlockPos>(0);
  BlockPos* second = path->getObject<BlockPos>(1);
  ASSERT_TRUE(first && second);
  // 4.8 loses its fraction and is not rounded to 5. The record has no key for point, which stays
  // at its default.
  EXPECT_EQ(Tile(first->col, first->row), Tile(3, 4));
  EXPECT_EQ(first->point, engine::Vec2());
  // An empty x and an absent y both end as 0.
  EXPECT_EQ(Tile(second->col, second->row), Tile(0, 0));
}

TEST_F(BoardTest, GridAccessOffTheBoardGivesNone) {
  EXPECT_EQ(at(7, 0), nullptr);
  EXPECT_EQ(at(0, 6), nullptr);
  // -1 becomes the largest unsigned value, so the column's upper bound has to catch it.
  EXPECT_EQ(controller->Blocks_FindBlockByTilePos(static_cast<unsigned>(-1), 0), nullptr);
  ASSERT_NE(at(3, 2), nullptr);
  // Indices run row by row from the bottom: 2 × 7 + 3 = 17. getBlockByIndex has to use the same
  // order.
  EXPECT_EQ(at(3, 2)->getIndexInArray(), 17);
  EXPECT_EQ(controller->getBlockByIndex(17), at(3, 2));
  EXPECT_TRUE(controller->Blocks_CheckExits(at(3, 2)));
}

TEST_F(BoardTest, RingsHoldTheExistingTilesInOrder) {
  deal(kNoPairs);
  // Of the six neighbours of (0, 0), just direction 1, (0, 1), and direction 2, (1, 0), are on the
  // board. Missing tiles are left out instead of returned as null, and the order of directions is
  // kept.
  BlockList corner = controller->Blocks_FindBlockByCircle(at(0, 0), 1);
  ASSERT_EQ(corner.size(), 2u);
  EXPECT_EQ(tileOf(corner[0].get()), Tile(0, 1));
  EXPECT_EQ(tileOf(corner[1].get()), Tile(1, 0));

  // A ring of radius n has 6 × n tiles. Around (3, 2) at radius 2 they span columns 1 to 5 and
  // rows 0 to 4, so the edge cuts none off. The set must be as large as the list, which rules out
  // a corner counted twice.
  BlockList ring2 = controller->Blocks_FindBlockByCircle(at(3, 2), 2);
  std::set<Tile> tiles;
  for (auto& block : ring2) tiles.insert(tileOf(block.get()));
  EXPECT_EQ(ring2.size(), 12u);
  EXPECT_EQ(tiles.size(), 12u);
  EXPECT_EQ(tileOf(ring2[0].get()), Tile(1, 3));  // the corner two steps upper left comes first
  for (const Tile& t : tiles) EXPECT_FALSE(t == Tile(3, 2));

  EXPECT_EQ(controller->Blocks_FindBlockByCircle(at(3, 2), 1).size(), 6u);
  EXPECT_EQ(controller->Blocks_FindBlockByOneCircle(at(3, 2), false).size(), 6u);
}

TEST_F(BoardTest, LinkRuleAcceptsExactlyTheSixNeighbours) {
  // With one colour everywhere, position alone can refuse a link.
  deal({"0000000", "0000000", "0000000", "0000000", "0000000", "0000000"});
  struct Case {
    int lastCol, lastRow, col, row;
    bool linkable;
  } cases[] = {
      {2, 2, 2, 3, true},  {2, 2, 2, 1, true},  {2, 2, 1, 2, true},  {2, 2, 1, 1, true},  {2, 2, 3, 1, true},
      {2, 2, 3, 2, true},  {2, 2, 1, 3, false}, {2, 2, 3, 3, false}, {2, 2, 2, 4, false}, {2, 2, 4, 2, false},
      {3, 2, 2, 2, true},  {3, 2, 2, 3, true},  {3, 2, 4, 3, true},  {3, 2, 4, 2, true},  {3, 2, 2, 1, false},
      {3, 2, 4, 1, false}, {3, 2, 3, 2, false},  // the chain's own block
  };
  for (const Case& c : cases) {
    // The rule depends on the chain's last block and the selected colour, so both are set anew for
    // each case; otherwise the previous case's block would still be in the chain.
    controller->startNewSelection();
    controller->setSelectedType(0);
    controller->addSelectBlock(at(c.lastCol, c.lastRow));
    EXPECT_EQ(controller->isBlockCanBeLink(at(c.col, c.row)), c.linkable)
        << c.lastCol << "," << c.lastRow << " -> " << c.col << "," << c.row;
  }
  // The chain still ends at (3, 2), right below (3, 3), so just the colour can refuse here.
  controller->setSelectedType(1);
  EXPECT_FALSE(controller->isBlockCanBeLink(at(3, 3)));  // another colour
  controller->startNewSelection();
  EXPECT_FALSE(controller->isBlockCanBeLink(at(3, 3)));  // no chain
}

TEST_F(BoardTest, PickUpByBoxWithoutChainAndByRadiusWhileDrawing) {
  // Column 3 holds colour 4 in rows 0 to 2, so (3, 0) and (3, 1) can be linked further down.
  deal({"0202020", "4141414", "3030303", "2424242", "1314131", "0204020"});
  // Overlapping boxes: the lower column wins, then the lower row.
  EXPECT_EQ(controller->Blocks_FindBlockByTouchPoint({100, 80}), at(0, 0));
  // Boxes include their edges: (0, 0) reaches up to 55 + 55.5 = 110.5, exactly where the box of
  // (0, 1), centred at 166, begins.
  EXPECT_EQ(controller->Blocks_FindBlockByTouchPoint({64, 110.5f}), at(0, 0));
  EXPECT_EQ(controller->Blocks_FindBlockByTouchPoint({64, 150}), at(0, 1));

  // Through the dispatcher: a finger 64 px from the next block links it, 65 px does not.
  for (float offset : {64.0f, 65.0f}) {
    host.touchDown(screenOf(3, 0));
    host.touchMove(screenOf(3, 1) + engine::Vec2(offset, 0));
    EXPECT_EQ(controller->getSelectBlocks().size(), offset <= 64 ? 2u : 1u) << offset;
    // The release drops a chain of two, which is too short to remove. The second pass therefore
    // starts with an empty chain, and no animation is running at the end.
    host.touchUp(screenOf(3, 1) + engine::Vec2(offset, 0));
    host.step();
  }
  EXPECT_FALSE(controller->isAnimationState());
}

TEST_F(BoardTest, CheckEliminateFindsAPathOfThreeOrNone) {
  deal(kNoPairs);
  EXPECT_FALSE(controller->checkEliminate(false));
  EXPECT_TRUE(controller->getChainBlocks().empty());
  EXPECT_TRUE(controller->findEnemySpecialAttackTargetBlock().empty());

  deal({"0202020", "4141414", "3030303", "2424242", "1314131", "0204020"});
  // Called with false, the search leaves its path in getChainBlocks(); with true it gives the same
  // answer but the list is empty afterwards.
  ASSERT_TRUE(controller->checkEliminate(false));
  const BlockList& chain = controller->getChainBlocks();
  ASSERT_EQ(chain.size(), 3u);
  EXPECT_EQ(tileOf(chain[0].get()), Tile(3, 0));
  EXPECT_EQ(tileOf(chain[2].get()), Tile(3, 2));
  EXPECT_TRUE(controller->checkEliminate(true));
  EXPECT_TRUE(controller->getChainBlocks().empty());

  // A settle records whether a chain is left for the player.
  for (bool chainLeft : {false, true}) {
    deal(chainLeft
             ? std::vector<std::string>{"0202020", "4141414", "3030303", "2424242", "1314131", "0204020"}
             : kNoPairs);
    // The block does not really move. Entering and clearing it as the one moving block makes the
    // board settle, which is when isMovePossible() is refreshed. Both outcomes are run, so a flag
    // stuck at either value fails.
    controller->addMoveBlock(at(2, 2));
    controller->clearMoveBlock(at(2, 2));
    EXPECT_EQ(controller->isMovePossible(), chainLeft);
  }
}

TEST_F(BoardTest, RepairTargetMakesAChainOfThree) {
  // One pair: (1, 0) and (1, 1) are both colour 3.
  deal({"0202020", "4141414", "3030303", "2424242", "1313131", "0302020"});
  // The result holds the pair's first block A, then the tile C that completes a chain once it
  // takes A's type.
  BlockList target = controller->findEnemySpecialAttackTargetBlock();
  ASSERT_EQ(target.size(), 2u);
  Block* a = target[0].get();
  Block* c = target[1].get();
  EXPECT_EQ(tileOf(a), Tile(1, 0));
  // Recolouring C as the enemy does yields a chain.
  Block* recoloured = pan->createNewBlock(c->getCol(), c->getRow(), a->getType());
  // No replaceBlock call is made, so the test relies on createNewBlock having entered the new
  // block in C's cell.
  pan->getBlockLayer()->addChild(recoloured);
  c->removeFromParent();
  EXPECT_TRUE(controller->checkEliminate(true));
}

TEST_F(BoardTest, RepairSearchEndsWhenTheNeighbourOffersNoThirdTile) {
  // The pair (6, 4) below (6, 5); with (5, 5) gone, directions 0 to 4 from
  // (6, 5) lead off the board or back to (6, 4), so the other order is used.
  deal({"0202024", "4141414", "3030303", "2424242", "1313131", "0202020"});
  controller->removeBlock(at(5, 5), true);
  BlockList target = controller->findEnemySpecialAttackTargetBlock();
  ASSERT_EQ(target.size(), 2u);
  EXPECT_EQ(tileOf(target[0].get()), Tile(6, 5));
  // From (6, 4), direction 0 reaches (5, 4) and direction 4 reaches (6, 3), while direction 1 is
  // the pair's own (6, 5). Either free tile will do.
  const Tile third = tileOf(target[1].get());
  EXPECT_TRUE(third == Tile(5, 4) || third == Tile(6, 3)) << third.first << "," << third.second;

  // Neither order offers a third tile: the first block of the pair alone.
  deal({"0202020", "4141414", "3030303", "2424242", "1313130", "0202020"});
  // Column 5 and the upper part of column 6 go, which leaves (6, 0) and (6, 1) with no neighbours
  // but each other.
  for (int row = 5; row >= 0; --row) controller->removeBlock(at(5, row), true);
  for (int row = 5; row >= 2; --row) controller->removeBlock(at(6, row), true);
  target = controller->findEnemySpecialAttackTargetBlock();
  ASSERT_EQ(target.size(), 1u);
  EXPECT_EQ(tileOf(target[0].get()), Tile(6, 0));
}

TEST_F(BoardTest, NormalTilesAreDistinctColourCellsInRandomOrder) {
  // Column 0 holds specials only: its cells are examined but yield nothing.
  for (int row = 0; row < 6; ++row) {
    Block* old = at(0, row);
    Block* special = StandInSpecial::create(0, row);
    // The cell is switched while the layer still holds the old block. removeFromParent may drop
    // the last reference, so old is not used after it.
    controller->replaceBlock(special, old);
    old->removeFromParent();
    pan->getBlockLayer()->addChild(special);
  }
  struct Case {
    int count;
    bool belowTopRow;
    std::size_t most;
    int topRow;
  } cases[] = {{42, false, 36, 5}, {50, true, 30, 4}, {8, true, 8, 4}, {0, false, 0, 0}};
  // The count is of cells examined, not of tiles returned. With 42 the whole board is looked at
  // and 42 - 6 = 36 colour cells come back; without the top row it is 6 columns × 5 rows = 30,
  // however far the count goes beyond that. With 8, some draws may hit column 0, so 8 is just an
  // upper limit.
  for (const Case& c : cases) {
    const auto tiles = controller->getNormalBlocks(c.count, c.belowTopRow);
    std::set<Tile> seen;
    int highest = 0;
    for (const auto& pos : tiles) {
      EXPECT_NE(pos->col, 0) << c.count;
      ASSERT_NE(at(pos->col, pos->row), nullptr);
      EXPECT_TRUE(at(pos->col, pos->row)->isColour());
      seen.insert(Tile(pos->col, pos->row));
      highest = std::max(highest, pos->row);
    }
    EXPECT_EQ(seen.size(), tiles.size()) << c.count;
    EXPECT_LE(tiles.size(), c.most) << c.count;
    EXPECT_LE(highest, c.topRow) << c.count;
    if (c.count >= 42) {
      EXPECT_EQ(tiles.size(), c.most) << c.count;
      EXPECT_EQ(highest, c.topRow) << c.count;
    }
  }
}
