#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

#include "board/PaintPathLoader.h"
#include "config/GameParam.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "tests/board/BoardFixture.h"

namespace {

using Tile = std::pair<int, int>;

// Steps between two tiles, from the board's own layout (odd columns raised
// half a cell), independent of the controller's direction table.
int hexDistance(Tile a, Tile b) {
  const int qa = a.first, ra = a.second - a.first / 2;
  const int qb = b.first, rb = b.second - b.first / 2;
  const int dq = qb - qa, dr = rb - ra;
  return (std::abs(dq) + std::abs(dr) + std::abs(dq + dr)) / 2;
}

// Colour 4 down column 0 (rows 0-4) and column 1 (rows 2-3): seven in a row.
const std::vector<std::string> kSevenOfFour = {"0202020", "4141414", "4430303",
                                               "4424242", "4313131", "4202020"};
// Colour 4 up column 0 and down column 1 to row 2: ten in a row.
const std::vector<std::string> kTenOfFour = {"4401230", "4412301", "4423012",
                                             "4430123", "4001230", "4112301"};
// No two neighbours share a colour.
const std::vector<std::string> kNoPairs = {"0202020", "4141414", "3030303", "2424242", "1313131", "0202020"};

}  // namespace

class BombTest : public BoardTest {
 protected:
  int countOfType(int type) const { return static_cast<int>(controller->findBlocksByType(type).size()); }
};

TEST_F(BombTest, LongChainsLeaveABombWhereTheyEnd) {
  struct Case {
    const char* name;
    std::vector<std::string> board;
    std::vector<Tile> chain;
    bool nuclearItem;
    int bomb;
  };
  const std::vector<Tile> seven = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 3}, {1, 2}};
  const std::vector<Tile> ten = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4},
                                 {0, 5}, {1, 5}, {1, 4}, {1, 3}, {1, 2}};
  const GameParam& param = *GameParam::shareGameParam();
  ASSERT_EQ(param.normal_bomb_combo_count, 7u);
  ASSERT_EQ(param.nuclear_bomb_combo_count, 10u);
  const Case cases[] = {
      {"seven", kSevenOfFour, seven, false, Block::kNormalBomb},
      {"ten", kTenOfFour, ten, false, Block::kNuclearBomb},
      {"seven with the nuclear item", kSevenOfFour, seven, true, Block::kNuclearBomb},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UserGameItem::shareUserGameItem()->clearUserGameItem();
    if (c.nuclearItem) UserGameItem::shareUserGameItem()->addInGameUserList(2);
    deal(c.board);
    drawChain(c.chain);
    const Tile end = c.chain.back();
    ASSERT_NE(at(end.first, end.second), nullptr);
    EXPECT_EQ(at(end.first, end.second)->getType(), c.bomb);
    settle();
    // One bomb, fallen down its column; the board is whole.
    BlockList bombs = controller->findBlocksByType(c.bomb);
    ASSERT_EQ(bombs.size(), 1u);
    EXPECT_EQ(bombs.front()->getCol(), end.first);
    EXPECT_EQ(bombs.front()->getParent(), pan->getBlockLayer());
    for (int col = 0; col < 7; ++col) EXPECT_EQ(controller->getColumnCount(col), 6) << col;
  }
  // A chain one short leaves none.
  UserGameItem::shareUserGameItem()->clearUserGameItem();
  deal(kSevenOfFour);
  drawChain({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 3}});
  settle();
  EXPECT_TRUE(controller->findAllSpecialBlock().empty());
}

TEST_F(BombTest, TappedNormalBombClearsItsThreeLinesPastSpecials) {
  const GameParam& param = *GameParam::shareGameParam();
  deal(kNoPairs);
  place(0, 0, Block::kNormalBomb);
  Block* special = place(0, 3, Block::kCrazyBomb);
  engine::LogCapture log;
  tapTile(0, 0);
  // From the corner: up column 0, and up-right across the board.
  const std::set<Tile> lines = {{0, 0}, {0, 1}, {0, 2}, {0, 4}, {0, 5}, {1, 0},
                                {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}};
  EXPECT_EQ(removing(), lines);
  EXPECT_FALSE(controller->isRemovedBlock(special));
  EXPECT_TRUE(log.contains("NormalBomb: direction 1 line of 5"));
  // Bullets from the third cell of a line on; the bomb fires one too.
  EXPECT_FALSE(at(0, 1)->isShootsBullet());
  EXPECT_FALSE(at(0, 2)->isShootsBullet());
  EXPECT_TRUE(at(0, 4)->isShootsBullet());
  EXPECT_TRUE(at(0, 0)->isShootsBullet());
  // The lone tap counts as a chain.
  EXPECT_EQ(controller->getComboCount(), 1);
  EXPECT_EQ(controller->getRampageCount(), 1);

  // Cells vanish outwards one step apart; the special does not hold back
  // the cells beyond it.
  engine::RefPtr<Block> second(at(0, 2));  // step 1 of its line
  engine::RefPtr<Block> beyond(at(0, 4));  // step 3, past the special
  host.advance(param.bomb_fade_time + 1.5f * param.bomb_delay_time);
  EXPECT_TRUE(second->isRemoved());
  EXPECT_FALSE(beyond->isRemoved());
  host.advance(2 * param.bomb_delay_time);
  EXPECT_TRUE(beyond->isRemoved());
  settle();
  EXPECT_EQ(countOfType(Block::kNormalBomb), 0);
  EXPECT_EQ(countOfType(Block::kCrazyBomb), 1);
  for (int col = 0; col < 7; ++col) EXPECT_EQ(controller->getColumnCount(col), 6) << col;
  EXPECT_EQ(GameData::shareData()->getBaseScore(), GameData::shareData()->calculateScore(11, 0));
}

TEST_F(BombTest, NuclearBombClearsEveryCellWithinThreeSteps) {
  for (Tile centre : {Tile{3, 2}, Tile{1, 1}, Tile{6, 5}}) {
    SCOPED_TRACE(centre.first * 10 + centre.second);
    deal(kNoPairs);
    Block* bomb = place(centre.first, centre.second, Block::kNuclearBomb);
    // Two steps from the centre in each case.
    const Tile spared{centre.first, centre.first == 3 ? 4 : 3};
    Block* special = place(spared.first, spared.second, Block::kTimeBomb);
    tapTile(centre.first, centre.second);
    std::set<Tile> expected;
    for (int col = 0; col < 7; ++col) {
      for (int row = 0; row < 6; ++row) {
        if (hexDistance(centre, {col, row}) <= 3 && Tile{col, row} != spared) expected.insert({col, row});
      }
    }
    EXPECT_EQ(removing(), expected);
    EXPECT_FALSE(controller->isRemovedBlock(special));
    // The outer ring fires bullets, the inner ones do not.
    for (const Tile& tile : expected) {
      if (at(tile.first, tile.second) == bomb) continue;
      EXPECT_EQ(at(tile.first, tile.second)->isShootsBullet(), hexDistance(centre, tile) == 3)
          << tile.first << "," << tile.second;
    }
    settle();
    EXPECT_EQ(countOfType(Block::kNuclearBomb), 0);
    for (int col = 0; col < 7; ++col) EXPECT_EQ(controller->getColumnCount(col), 6) << col;
  }
}

TEST_F(BombTest, NuclearRingsExplodeOneAfterAnother) {
  const GameParam& param = *GameParam::shareGameParam();
  deal(kNoPairs);
  place(3, 2, Block::kNuclearBomb);
  // Held: a removed block leaves the board and would be freed.
  engine::RefPtr<Block> inner(at(3, 3));  // ring 1
  engine::RefPtr<Block> outer(at(3, 5));  // ring 3
  const engine::Vec2 start = outer->getPosition();
  tapTile(3, 2);
  host.advance(param.nuclear_zoom_out_time);
  // Pulled towards the bomb first (a negative push).
  EXPECT_LT(outer->getPositionY(), start.y);
  host.advance(param.nuclear_zoom_in_time + param.nuclear_zoom_back_time + 0.02f);
  EXPECT_NEAR(outer->getPositionY(), start.y, 0.5f);
  // Every ring is back and faded together; then ring r waits r delays.
  const float faded = param.nuclear_zoom_out_time + param.nuclear_zoom_in_time +
                      std::max(param.nuclear_zoom_back_time, param.nuclear_fade_time);
  const float ringDelay = param.nuclear_explode_delay_time;
  host.advance(
      faded + 1.5f * ringDelay -
      (param.nuclear_zoom_out_time + param.nuclear_zoom_in_time + param.nuclear_zoom_back_time + 0.02f));
  EXPECT_TRUE(inner->isRemoved());
  EXPECT_FALSE(outer->isRemoved());
  host.advance(2 * ringDelay);
  EXPECT_TRUE(outer->isRemoved());
}

TEST_F(BombTest, TimeAndCrazyBombsGoOffAloneWithTheirEffects) {
  const GameParam& param = *GameParam::shareGameParam();
  deal(kNoPairs);
  place(2, 2, Block::kTimeBomb);
  // Without its armature the bomb keeps a cell's size so it can still be tapped.
  engine::ArmatureDataManager::getInstance()->removeArmatureData("rage");
  engine::LogCapture log;
  Block* crazy = place(4, 2, Block::kCrazyBomb);
  EXPECT_TRUE(log.contains("BombBlock: armature rage is not loaded"));
  EXPECT_FLOAT_EQ(crazy->getContentSize().width, static_cast<float>(controller->getCellWidth()));
  BlockPan::loadGameEffect();
  tapTile(2, 2);
  EXPECT_EQ(removing(), (std::set<Tile>{{2, 2}}));
  EXPECT_FLOAT_EQ(game->getAddedTime(), param.getBonusTimeValue());
  settle();
  EXPECT_EQ(countOfType(Block::kTimeBomb), 0);

  tapTile(4, 2);
  EXPECT_EQ(removing(), (std::set<Tile>{{4, 2}}));
  EXPECT_TRUE(controller->isCrazeMode());
  EXPECT_NE(game->getBackgroundLayer()->getChildByTag(GameScene::kCrazeLayerTag), nullptr);
  settle();
  EXPECT_EQ(countOfType(Block::kCrazyBomb), 0);
  for (int col = 0; col < 7; ++col) EXPECT_EQ(controller->getColumnCount(col), 6) << col;
}

TEST_F(BombTest, PaintBombPaintsItsPathAsOneChainMovingSpecialsAside) {
  deal(kNoPairs);
  // A top-row cell no shipped path crosses: its removal moves nothing else.
  Block* paint = place(5, 5, Block::kPaintBomb);
  const auto path = controller->getPaintPath();  // a copy: the blast appends the bomb's cell
  const int colour = PaintPathLoader::sharePaintPathLoader()->getPaintColour();
  ASSERT_GE(path.size(), 3u);
  auto onPath = [&path](int col, int row) {
    return std::any_of(path.begin(), path.end(),
                       [&](const engine::RefPtr<BlockPos>& p) { return p->col == col && p->row == row; });
  };
  ASSERT_FALSE(onPath(5, 5));
  // A bomb on the path is moved aside; another paint bomb stays and is not painted.
  place(path[1]->col, path[1]->row, Block::kNormalBomb);
  // Creating a paint bomb chooses the path and colour again: draw until the
  // same path comes back.
  auto samePath = [&path](const std::vector<engine::RefPtr<BlockPos>>& other) {
    return std::equal(path.begin(), path.end(), other.begin(), other.end(),
                      [](const auto& a, const auto& b) { return a->col == b->col && a->row == b->row; });
  };
  Block* otherPaint = nullptr;
  for (int draw = 0; draw < 100 && !(otherPaint && samePath(controller->getPaintPath())); ++draw)
    otherPaint = place(path[2]->col, path[2]->row, Block::kPaintBomb);
  ASSERT_TRUE(samePath(controller->getPaintPath()));
  ASSERT_EQ(PaintPathLoader::sharePaintPathLoader()->getPaintColour(), colour);
  tapTile(5, 5);
  settle();
  EXPECT_EQ(at(path[2]->col, path[2]->row), otherPaint);
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (i == 2) continue;
    Block* block = at(path[i]->col, path[i]->row);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->getType(), colour) << path[i]->col << "," << path[i]->row;
    EXPECT_TRUE(block->isVisible());
  }
  BlockList bombs = controller->findBlocksByType(Block::kNormalBomb);
  ASSERT_EQ(bombs.size(), 1u);
  EXPECT_FALSE(onPath(bombs.front()->getCol(), bombs.front()->getRow()));
  EXPECT_GE(bombs.front()->getRow(), 1);
  // Off the path only the bomb's replacement may carry the colour.
  for (int col = 0; col < 7; ++col) {
    for (int row = 0; row < 6; ++row) {
      if (onPath(col, row) || (col == 5 && row == 5)) continue;
      EXPECT_NE(at(col, row)->getType(), colour) << col << "," << row;
    }
  }
  EXPECT_EQ(paint->getParent(), nullptr);
  for (int col = 0; col < 7; ++col) EXPECT_EQ(controller->getColumnCount(col), 6) << col;
  // Every block shown on the board's layer is one in the grid.
  int shown = 0;
  for (engine::Node* child : pan->getBlockLayer()->getChildren()) shown += child->isVisible();
  EXPECT_EQ(shown, 42);
}

TEST_F(BombTest, PaintBombOnItsOwnPathLeavesItsOwnCell) {
  deal(kNoPairs);
  place(0, 0, Block::kPaintBomb);
  // A short path through the bomb's cell, in colour 2.
  auto& path = controller->getPaintPath();
  path.clear();
  for (Tile tile : {Tile{0, 0}, Tile{0, 1}, Tile{0, 2}})
    path.push_back(BlockPos::create(tile.first, tile.second));
  tapTile(0, 0);
  settle();
  const int colour = PaintPathLoader::sharePaintPathLoader()->getPaintColour();
  // The column fell by one under the painted cells; the painted ones stay.
  EXPECT_EQ(at(0, 1)->getType(), colour);
  EXPECT_EQ(at(0, 2)->getType(), colour);
  EXPECT_TRUE(controller->findBlocksByType(Block::kPaintBomb).empty());
  for (int col = 0; col < 7; ++col) EXPECT_EQ(controller->getColumnCount(col), 6) << col;
}

TEST(PaintPathLoaderTest, ShippedPathsStayOnTheBoardAndAreChains) {
  PaintPathLoader* loader = PaintPathLoader::sharePaintPathLoader();
  PaintPathLoader::reload();
  ASSERT_FALSE(loader->getPaths().empty());
  ASSERT_EQ(loader->getPaths().size(), loader->getBlockColors().size());
  for (const auto& path : loader->getPaths()) {
    for (std::size_t i = 1; i < path.size(); ++i) {
      EXPECT_EQ(hexDistance({path[i - 1]->col, path[i - 1]->row}, {path[i]->col, path[i]->row}), 1)
          << "cell " << i;
    }
  }
  srand48(7);
  std::set<int> colours;
  for (int draw = 0; draw < 60; ++draw) {
    const auto& path = loader->getPaintPathList();
    ASSERT_FALSE(path.empty());
    const auto& paths = loader->getPaths();
    const auto index = static_cast<std::size_t>(&path - paths.data());  // the chosen element itself
    ASSERT_LT(index, paths.size());
    EXPECT_EQ(loader->getPaintColour(), loader->getBlockColors()[index]);
    colours.insert(loader->getPaintColour());
  }
  EXPECT_GT(colours.size(), 2u);
}
