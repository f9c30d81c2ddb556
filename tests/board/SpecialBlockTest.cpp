/*
 * Plays turns on a 7 by 6 board to check how frozen, mud, metal, hero, rainbow and luck blocks
 * behave. A typical test starts from a board without pairs, places special blocks, draws a chain
 * or taps a tile, and reads removing() for the blocks being taken. settle() and host.advance()
 * then run the falls, refills and animations before the grid is read again; block pointers taken
 * earlier may by then name blocks that have left it. GameParam, the item list and the tutorial
 * index are shared state that must not leak into the next test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "app/LocalSettings.h"
#include "board/FrazeBlock.h"
#include "board/HeroBlock.h"
#include "board/LuckBlock.h"
#include "board/MetalBlock.h"
#include "board/MudBlock.h"
#include "board/RainbowBlock.h"
#include "config/GameParam.h"
#include "config/PlayerInfo.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "game/Player.h"
#include "tests/board/BoardFixture.h"

namespace {

using Tile = std::pair<int, int>;

// No two neighbours share a colour.
const std::vector<std::string> kNoPairs = {"0202020", "4141414", "3030303", "2424242", "1313131", "0202020"};
// Column 3, rows 0-2: the chain every test draws.
const std::vector<Tile> kColumnThreeChain = {{3, 0}, {3, 1}, {3, 2}};

}  // namespace

class SpecialBlockTest : public BoardTest {
 protected:
  // The settings are saved before any is changed, and the deal comes last, on the board that the
  // base class has set up.
  void SetUp() override {
    BoardTest::SetUp();
    BlockPan::loadGameEffect();
    GameParam& param = *GameParam::shareGameParam();
    savedHideBullet = param.dbg_hide_bullet;
    savedLuckyCombo = param.lucky_combo_count;
    // Bullets would hurt the enemy too and blur what the blocks do.
    param.dbg_hide_bullet = true;
    deal(kNoPairs);
  }

  // Restores the shared state before the base class tears the board down. The item list is emptied
  // as well, since a two-colour item left there would turn the next test's rainbow into the
  // two-colour kind.
  void TearDown() override {
    GameParam& param = *GameParam::shareGameParam();
    param.dbg_hide_bullet = savedHideBullet;
    param.lucky_combo_count = savedLuckyCombo;
    UserGameItem::shareUserGameItem()->clearUserGameItem();
    BoardTest::TearDown();
  }

  // The board's colour chain in column 3, rows 0-2.
  void placeColumnThreeChain(int colour) {
    for (const Tile& tile : kColumnThreeChain) place(tile.first, tile.second, colour);
  }

  // Returns positions instead of blocks, so the result can still be compared after the blocks have
  // gone.
  std::set<Tile> tilesOfType(int type) const {
    std::set<Tile> tiles;
    for (auto& block : controller->findBlocksByType(type)) tiles.insert({block->getCol(), block->getRow()});
    return tiles;
  }

  int countOfType(int type) const { return static_cast<int>(controller->findBlocksByType(type).size()); }

  bool savedHideBullet = false;
  unsigned savedLuckyCombo = 0;
};

// ---- frozen and mud ----

TEST_F(SpecialBlockTest, ARemovalBesideFrozenAndMudBreaksBothIntoTheirColours) {
  placeColumnThreeChain(0);
  // Both beside (3, 1); a second frozen block beside (3, 2) as well.
  auto* frozen = place<FrazeBlock>(2, 1, Block::kFrozen);
  frozen->startFraze(3);
  auto* otherFrozen = place<FrazeBlock>(4, 2, Block::kFrozen);
  otherFrozen->startFraze(4);
  auto* mud = place<MudBlock>(4, 1, Block::kMud);
  mud->startMud(2);
  ASSERT_NE(frozen, nullptr);
  ASSERT_NE(mud, nullptr);
  EXPECT_FALSE(frozen->canBeLink());
  EXPECT_FALSE(mud->canBeLink());

  // Neither can start a chain.
  drawChain({{2, 1}, {3, 1}, {3, 0}});
  // Without its first tile the stroke covers two colour blocks, one short of a removal, so
  // removing() stays empty.
  drawChain({{4, 1}, {3, 1}, {3, 0}});
  EXPECT_TRUE(removing().empty());

  engine::LogCapture log;
  drawChain(kColumnThreeChain);
  EXPECT_EQ(removing(), (std::set<Tile>{{3, 0}, {3, 1}, {3, 2}}));
  settle();
  // The break animations may outlast the falls. Three more seconds let them end, and the second
  // settle() waits for whatever that set moving.
  host.advance(3.0f);
  settle();
  EXPECT_EQ(countOfType(Block::kFrozen), 0);
  EXPECT_EQ(countOfType(Block::kMud), 0);
  // Just column 3 loses blocks, so what breaks open in columns 2 and 4 is still at its own tile.
  EXPECT_EQ(at(2, 1)->getType(), 3);
  EXPECT_EQ(at(4, 2)->getType(), 4);
  // Without its break animation the mud gives way at once, as colour 1.
  const bool mudAnimated = engine::ArmatureDataManager::getInstance()->getArmatureData("Mud") != nullptr;
  EXPECT_EQ(at(4, 1)->getType(), mudAnimated ? 2 : 1);
  EXPECT_TRUE(log.contains("FrozenBreakFinish"));
  EXPECT_TRUE(log.contains("###################### new Blocks Type:3"));
  for (int col = 0; col < 7; ++col) EXPECT_EQ(controller->getColumnCount(col), 6) << col;
  EXPECT_FALSE(controller->isAnimationState());
}

TEST_F(SpecialBlockTest, FrozenBlockWithoutItsAnimationThawsAtOnce) {
  // forzen is the key under which the armature is registered and looked up, so the spelling cannot
  // be changed here alone.
  engine::ArmatureDataManager::getInstance()->removeArmatureData("forzen");
  engine::LogCapture log;
  auto* frozen = place<FrazeBlock>(2, 3, Block::kFrozen);
  frozen->startFraze(4);
  EXPECT_TRUE(log.contains("armature forzen is not loaded"));
  // No frame runs between this call and the checks, so the thaw has to happen inside unfreeze()
  // itself.
  frozen->unfreeze();
  EXPECT_EQ(at(2, 3)->getType(), 4);
  EXPECT_EQ(countOfType(Block::kFrozen), 0);
  // Dropping the manager and loading the effects again brings the removed armature back for later
  // tests. The checks above are EXPECTs, which do not return early, so a failed one does not skip
  // this.
  engine::ArmatureDataManager::destroyInstance();
  BlockPan::loadGameEffect();
}

TEST_F(SpecialBlockTest, MudSpreadsOnceOnAnIdleTickAndStopsWhilePaused) {
  auto* mud = place<MudBlock>(3, 2, Block::kMud);
  mud->startMud(1);

  // Mud spreads on a tick of about three seconds, so the four paused seconds are long enough to
  // have shown a spread.
  game->pauseMudExpand();
  host.advance(4.0f);
  EXPECT_EQ(countOfType(Block::kMud), 1);
  game->resumeMudExpand();

  host.advance(3.1f);
  ASSERT_EQ(countOfType(Block::kMud), 2);
  EXPECT_TRUE(mud->hasSpread());
  MudBlock* spawned = nullptr;
  for (auto& block : controller->findBlocksByType(Block::kMud)) {
    if (block.get() != mud) spawned = dynamic_cast<MudBlock*>(block.get());
  }
  ASSERT_NE(spawned, nullptr);
  // The cell it took held a colour from the no-pairs board; it stays under the mud.
  const int col = spawned->getCol(), row = spawned->getRow();
  // The strings run from the top row down, hence 5 - row: a spawn at (3, 3) reads kNoPairs[2][3],
  // which is '0', and must hold colour 0.
  EXPECT_EQ(spawned->getInnerType(), kNoPairs[5 - row][col] - '0');

  // The first mud never spreads again; the new one spreads on its own tick.
  host.advance(3.1f);
  EXPECT_EQ(countOfType(Block::kMud), 3);
  host.advance(1.0f);
  EXPECT_EQ(countOfType(Block::kMud), 3);
}

TEST_F(SpecialBlockTest, MudAmongSpecialsNeverSpreads) {
  auto* mud = place<MudBlock>(3, 2, Block::kMud);
  mud->startMud(1);
  for (auto& next : controller->Blocks_FindBlockByOneCircle(mud, true))
    place(next->getCol(), next->getRow(), Block::kMetal);
  // Ten seconds cover several ticks, and on each the mud finds metal on all six sides. Such a tick
  // must not use up the mud's one spread, which hasSpread() would show.
  host.advance(10.0f);
  EXPECT_EQ(countOfType(Block::kMud), 1);
  EXPECT_FALSE(mud->hasSpread());
  // Freed again, it spreads on its next tick: the timer kept running.
  place(3, 3, 0);
  host.advance(3.1f);
  EXPECT_EQ(countOfType(Block::kMud), 2);
}

TEST_F(SpecialBlockTest, MudLeavesTheChainBeingDrawnAlone) {
  auto* mud = place<MudBlock>(3, 2, Block::kMud);
  mud->startMud(1);
  // Hold a finger on every colour neighbour in turn: none of them is taken.
  BlockList around = controller->Blocks_FindBlockByOneCircle(mud, false);
  ASSERT_FALSE(around.empty());
  // The blocks go straight into the selection list, past the touch handling and the link rule,
  // which would not let different colours share a chain.
  for (auto& block : around) controller->getSelectBlocks().push_back(block);
  host.advance(3.1f);
  EXPECT_EQ(countOfType(Block::kMud), 1);
  EXPECT_FALSE(mud->hasSpread());
  // Emptied by hand, because no release of a finger will end this selection.
  controller->getSelectBlocks().clear();
  host.advance(3.1f);
  EXPECT_EQ(countOfType(Block::kMud), 2);
}

TEST_F(SpecialBlockTest, MovedFrozenAndMudKeepWhatTheyHold) {
  auto* frozen = place<FrazeBlock>(1, 3, Block::kFrozen);
  frozen->startFraze(3);
  auto* mud = place<MudBlock>(5, 3, Block::kMud);
  mud->startMud(4);
  controller->ExchangeBlock(frozen, at(1, 1));
  controller->ExchangeBlock(mud, at(5, 1));
  // The blocks are looked up in the grid again, so the checks hold whether the exchange moves the
  // objects or builds new ones.
  auto* movedFrozen = dynamic_cast<FrazeBlock*>(at(1, 1));
  auto* movedMud = dynamic_cast<MudBlock*>(at(5, 1));
  ASSERT_NE(movedFrozen, nullptr);
  ASSERT_NE(movedMud, nullptr);
  EXPECT_EQ(movedFrozen->getInnerType(), 3);
  EXPECT_EQ(movedMud->getInnerType(), 4);
  EXPECT_TRUE(at(1, 3)->isColour());
  EXPECT_TRUE(at(5, 3)->isColour());
  // The moved ice still breaks into its colour.
  movedFrozen->unfreeze();
  host.advance(3.0f);
  EXPECT_EQ(at(1, 1)->getType(), 3);
}

// ---- metal and hero ----

TEST_F(SpecialBlockTest, MetalBroughtToTheBottomRowHurtsTheEnemyHigherUpItStays) {
  // Removing rows 0 to 2 lowers the metal by three rows. From row 3 it reaches row 0, leaves the
  // board and costs the enemy 1000 - 900 = 100 life; from row 5 it stops at row 2 and does no
  // harm.
  struct Case {
    int startRow;
    int landingRow;
    int enemyLife;
  };
  for (const Case& c : {Case{3, 0, 900}, Case{5, 2, 1000}}) {
    SCOPED_TRACE(c.startRow);
    deal(kNoPairs);
    engine::RefPtr<PlayerInfo> info(PlayerInfo::create());
    info->maxLife = 1000;
    info->isEnemy = true;
    Player* enemy = Player::create(info.get());
    enemy->setPosition(engine::Vec2(100, 900));
    game->addChild(enemy);
    // Set before the chain is drawn, so the landing metal has an enemy to strike.
    game->setCurrentEnemy(enemy);
    placeColumnThreeChain(0);
    auto* metal = place<MetalBlock>(3, c.startRow, Block::kMetal);
    ASSERT_NE(metal, nullptr);
    EXPECT_FALSE(metal->canBeLink());

    drawChain(kColumnThreeChain);
    const int frames = settle();
    EXPECT_LT(frames, 600);
    EXPECT_FALSE(controller->isAnimationState());
    // The flying copy may still be on its way when the board has settled, so the life is read
    // after this extra time.
    host.advance(1.3f);
    EXPECT_EQ(enemy->getLife(), c.enemyLife);
    const bool landed = c.landingRow == 0;
    EXPECT_EQ(countOfType(Block::kMetal), landed ? 0 : 1);
    EXPECT_EQ(at(3, c.landingRow)->getType() == Block::kMetal, !landed);
    for (int col = 0; col < 7; ++col) EXPECT_EQ(controller->getColumnCount(col), 6) << col;
    // The flying copy is gone once it struck.
    for (engine::Node* child : game->getStageLayer()->getChildren())
      EXPECT_EQ(dynamic_cast<MetalBlock*>(child), nullptr);
    // Otherwise the scene would keep this enemy as the current one while the next case builds its
    // own.
    game->setCurrentEnemy(nullptr);
  }
}

TEST_F(SpecialBlockTest, HeroBlockReachingTheBottomFliesToTheHeroAndEndsItsLesson) {
  LocalSettings::setTutorialIndex(15);
  engine::RefPtr<PlayerInfo> heroInfo(PlayerInfo::create());
  heroInfo->maxLife = 100;
  Player* hero = Player::create(heroInfo.get());
  hero->setPosition(engine::Vec2(50, 900));
  game->addChild(hero);
  game->setCurrentHero(hero);
  // The hero strikes only with an enemy to strike.
  engine::RefPtr<PlayerInfo> enemyInfo(PlayerInfo::create());
  enemyInfo->maxLife = 1000;
  enemyInfo->isEnemy = true;
  Player* enemy = Player::create(enemyInfo.get());
  enemy->setPosition(engine::Vec2(540, 880));
  game->addChild(enemy);
  game->setCurrentEnemy(enemy);
  placeColumnThreeChain(0);
  // Column 3, row 3, hero id 7: it stands right on top of the chain and falls three rows to row 0
  // when the chain goes.
  Block* heroBlock = pan->createHeroBlock(3, 3, 7);
  pan->getBlockLayer()->addChild(heroBlock);
  ASSERT_NE(heroBlock, nullptr);
  EXPECT_EQ(heroBlock->getType(), Block::kHero);
  EXPECT_EQ(heroBlock->getHeroId(), 7);

  // It never joins a chain.
  drawChain({{3, 3}, {3, 2}, {3, 1}});
  EXPECT_TRUE(removing().empty());

  drawChain(kColumnThreeChain);
  settle();
  EXPECT_EQ(countOfType(Block::kHero), 0);
  EXPECT_TRUE(at(3, 0)->isColour());
  EXPECT_EQ(LocalSettings::getTutorialIndex(), 16);
  HeroBlock* flying = nullptr;
  for (engine::Node* child : game->getStageLayer()->getChildren()) {
    if (auto* h = dynamic_cast<HeroBlock*>(child)) flying = h;
  }
  ASSERT_NE(flying, nullptr);
  EXPECT_EQ(flying->getHeroId(), 7);
  // The board has settled but the flight is still under way, and the strike has to wait for its
  // end.
  EXPECT_FALSE(hero->isStriking());
  // The wait follows the configured flight time, with 0.1 s to spare for the last frames.
  host.advance(GameParam::shareGameParam()->hero_block_run_to_hero_time + 0.1f);
  EXPECT_TRUE(hero->isStriking());
  for (engine::Node* child : game->getStageLayer()->getChildren())
    EXPECT_EQ(dynamic_cast<HeroBlock*>(child), nullptr);
  game->setCurrentHero(nullptr);
  game->setCurrentEnemy(nullptr);
  // The index lives outside the fixture, whose TearDown does not reset it, so it is set by hand
  // here.
  LocalSettings::setTutorialIndex(17);
}

// ---- rainbow ----

TEST_F(SpecialBlockTest, RainbowCyclesThroughTheDealtColours) {
  // The shipped sheet holds every frame the rainbow names.
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("crystrals/game_rainbow_sugar_pad.plist",
                                                                   "crystrals/game_rainbow_sugar_pad.png");
  engine::LogCapture log;
  for (int colours : {5, 4}) {
    SCOPED_TRACE(colours);
    // Set before the rainbow is placed, so that its whole cycle runs with this number of colours.
    game->setColourCount(colours);
    auto* rainbow = place<RainbowBlock>(3, 3, Block::kRainbow);
    ASSERT_NE(rainbow, nullptr);
    EXPECT_EQ(rainbow->getType(), Block::kRainbow);
    std::vector<int> seen{rainbow->getColourA()};
    // A colour is recorded just when it changes. At about one change a second, six entries take
    // some 300 frames; the limit of 400 leaves room and ends the loop if the cycle sticks. With
    // four colours, 4 is left out and 3 is followed by 2.
    for (int frame = 0; frame < 400 && seen.size() < 6; ++frame) {
      host.step();
      if (rainbow->getColourA() != seen.back()) seen.push_back(rainbow->getColourA());
    }
    const std::vector<int> expected =
        colours == 5 ? std::vector<int>{2, 1, 0, 3, 4, 2} : std::vector<int>{2, 1, 0, 3, 2, 1};
    EXPECT_EQ(seen, expected);
  }
  game->setColourCount(5);
  // The item has to be listed before place(), because the block takes its two-colour form when it
  // is made.
  UserGameItem::shareUserGameItem()->addInGameUserList(RainbowBlock::kTwoColourItem);
  auto* twoColour = place<RainbowBlock>(2, 2, Block::kRainbow);
  // Six seconds of colour changes make the block ask for its frames before the log is searched.
  host.advance(6.0f);
  EXPECT_TRUE(twoColour->isTwoColour());
  EXPECT_FALSE(log.contains("missing")) << "a rainbow frame is not in the shipped sheet";
}

TEST_F(SpecialBlockTest, RainbowTappedOnColourThreeClearsThatColourAndItself) {
  auto* rainbow = place<RainbowBlock>(3, 3, Block::kRainbow);
  // 2, 1, 0, then 3 after three changes.
  host.advance(3.2f);
  ASSERT_EQ(rainbow->getColourA(), 3);
  // Taken before the tap, since refills bring new colours. Colour 3 fills row 3 in the four even
  // columns and row 1 in the three odd ones: 4 + 3 = 7 tiles, and the rainbow itself makes 8.
  std::set<Tile> expected = tilesOfType(3);
  ASSERT_FALSE(expected.empty());
  expected.insert({3, 3});
  tapTile(3, 3);
  EXPECT_EQ(removing(), expected);
  settle();
  EXPECT_EQ(countOfType(Block::kRainbow), 0);
  for (int col = 0; col < 7; ++col) EXPECT_EQ(controller->getColumnCount(col), 6) << col;
  // The dimming left with the last victim.
  for (engine::Node* child : pan->getBlockLayer()->getChildren())
    EXPECT_EQ(child->getChildByTag(Block::kDimmingTag), nullptr);
}

TEST_F(SpecialBlockTest, TwoColourRainbowClearsTwoDifferentColours) {
  UserGameItem::shareUserGameItem()->addInGameUserList(RainbowBlock::kTwoColourItem);
  auto* rainbow = place<RainbowBlock>(3, 3, Block::kRainbow);
  ASSERT_TRUE(rainbow->isTwoColour());
  EXPECT_EQ(rainbow->getType(), Block::kRainbowTwoColour);
  // A hero on the board is never a rainbow's victim.
  Block* hero = pan->createHeroBlock(0, 5, 1);
  pan->getBlockLayer()->addChild(hero);
  // All five colours are noted, since the pair to be cleared is known only after the tap. This
  // comes after the hero, whose cell (0, 5) then no longer counts as colour 0.
  std::map<int, std::set<Tile>> byColour;
  for (int c = 0; c < 5; ++c) byColour[c] = tilesOfType(c);

  tapTile(3, 3);
  // Read before settle(), after which the rainbow may be gone.
  const int a = rainbow->getColourA(), b = rainbow->getColourB();
  EXPECT_NE(a, b);
  std::set<Tile> expected = byColour[a];
  expected.insert(byColour[b].begin(), byColour[b].end());
  expected.insert({3, 3});
  EXPECT_EQ(removing(), expected);
  settle();
  EXPECT_EQ(countOfType(Block::kHero), 1);
  for (int col = 0; col < 7; ++col) EXPECT_EQ(controller->getColumnCount(col), 6) << col;
}

// ---- luck ----

class LuckBlockTest : public SpecialBlockTest {
 protected:
  // Every cell but the luck block at (3, 3) and its ring holds `type`.
  void fillAroundLuck(int type) {
    for (int col = 0; col < 7; ++col) {
      for (int row = 0; row < 6; ++row) {
        if (!ring.count({col, row}) && !(col == 3 && row == 3)) place(col, row, type);
      }
    }
  }

  // The second at which each tile's block was taken, to 0.1 s.
  std::map<Tile, int> removalTenths(float seconds) {
    // Blocks are kept under the tile they started on, so refills that later take the cell are not
    // counted.
    std::map<Tile, int> when;
    std::map<Tile, Block*> watched;
    for (int col = 0; col < 7; ++col) {
      for (int row = 0; row < 6; ++row) watched[{col, row}] = at(col, row);
    }
    // Taken blocks leave the board, so these references keep them alive while isRemoved() is
    // polled on every frame.
    std::vector<engine::RefPtr<Block>> keep;
    for (auto& entry : watched) keep.emplace_back(entry.second);
    float t = 0;
    while (t < seconds) {
      host.step();
      t += 1.0f / 60;
      for (auto& entry : watched) {
        // The first frame that sees the removal sets the time, rounded to the nearest tenth: after
        // 12 frames t is about 0.2, and 2.5 is cut to 2.
        if (!when.count(entry.first) && entry.second->isRemoved())
          when[entry.first] = static_cast<int>(t * 10 + 0.5f);
      }
    }
    return when;
  }

  // Neighbours of (3, 3): odd column, raised half a cell.
  const std::set<Tile> ring = {{3, 4}, {3, 2}, {2, 3}, {2, 4}, {4, 3}, {4, 4}};
};

TEST_F(LuckBlockTest, CentresWithoutNewNeighboursFollowEachOtherByOneStep) {
  // The number of random centres the blast picks after the ring; TearDown restores it.
  GameParam::shareGameParam()->lucky_combo_count = 2;
  place(3, 3, Block::kLuck);
  fillAroundLuck(Block::kMetal);
  tapTile(3, 3);
  const std::map<Tile, int> when = removalTenths(1.5f);
  // The luck block, its ring, then two metal centres one step apart.
  std::map<int, int> countAt;
  for (auto& entry : when) ++countAt[entry.second];
  // One luck block, 6 ring tiles and 2 centres make 9. Metal neighbours are not swept along, so
  // each centre is a wave of one, and the waves fall at tenths 2, 4, 6 and 8.
  ASSERT_EQ(when.size(), 9u);
  EXPECT_EQ(when.at({3, 3}), 2);
  for (const Tile& tile : ring) EXPECT_EQ(when.at(tile), 4) << tile.first << "," << tile.second;
  EXPECT_EQ(countAt[6], 1);
  EXPECT_EQ(countAt[8], 1);
  settle();
  for (int col = 0; col < 7; ++col) EXPECT_EQ(controller->getColumnCount(col), 6) << col;
  for (engine::Node* child : pan->getBlockLayer()->getChildren())
    EXPECT_EQ(child->getChildByTag(Block::kDimmingTag), nullptr);
}

TEST_F(LuckBlockTest, WavesReachOutFromEachRandomCentre) {
  GameParam::shareGameParam()->lucky_combo_count = 2;
  place(3, 3, Block::kLuck);
  tapTile(3, 3);
  const std::map<Tile, int> when = removalTenths(1.5f);
  EXPECT_EQ(when.at({3, 3}), 2);
  for (const Tile& tile : ring) EXPECT_EQ(when.at(tile), 4);
  std::map<int, std::vector<Tile>> byTime;
  for (auto& entry : when) {
    // With two centres the steps are: luck block at 2, ring at 4, first centre at 6, its
    // neighbours at 8, second centre at 10, its neighbours at 12. A centre with no neighbours to
    // take saves a step, so 12 is the latest.
    EXPECT_TRUE(entry.second % 2 == 0 && entry.second >= 2 && entry.second <= 12) << entry.second;
    byTime[entry.second].push_back(entry.first);
  }
  // One first centre; every block of its wave touches it.
  ASSERT_EQ(byTime[6].size(), 1u);
  const Tile centre = byTime[6].front();
  // Positions alone are compared, because after 1.5 s the cells may hold other blocks than the
  // ones taken.
  const BlockList around = controller->Blocks_FindBlockByOneCircle(at(centre.first, centre.second), true);
  auto touchesCentre = [&around](const Tile& tile) {
    return std::any_of(around.begin(), around.end(), [&tile](const engine::RefPtr<Block>& b) {
      return b->getCol() == tile.first && b->getRow() == tile.second;
    });
  };
  // Its own colour neighbours follow it; without any, the next centre does.
  const std::vector<Tile>& next = byTime[8];
  EXPECT_TRUE(next.size() == 1 || std::all_of(next.begin(), next.end(), touchesCentre));
  // Needed beside the check above, since all_of is true for an empty list.
  EXPECT_FALSE(byTime[8].empty());
  settle();
  for (int col = 0; col < 7; ++col) EXPECT_EQ(controller->getColumnCount(col), 6) << col;
}

TEST_F(LuckBlockTest, BlastThawsFrozenCentresAndStopsWhenNoCentreIsLeft) {
  GameParam::shareGameParam()->lucky_combo_count = 3;
  place(3, 3, Block::kLuck);
  // Metal serves as a marker for the 42 - 7 = 35 cells outside the ring, which the loop turns into
  // heroes. The ring keeps its dealt colours.
  fillAroundLuck(Block::kMetal);
  // Heroes everywhere else but one frozen cell: the only centre there is.
  for (int col = 0; col < 7; ++col) {
    for (int row = 0; row < 6; ++row) {
      if (at(col, row)->getType() == Block::kMetal) {
        Block* hero = pan->createHeroBlock(col, row, 1);
        pan->getBlockLayer()->addChild(hero);
      }
    }
  }
  // Placed after the loop, so it replaces the hero at (0, 0).
  auto* frozen = place<FrazeBlock>(0, 0, Block::kFrozen);
  frozen->startFraze(2);
  tapTile(3, 3);
  host.advance(3.0f);
  settle();
  EXPECT_EQ(countOfType(Block::kFrozen), 0);
  // Nothing is taken from column 0, so the thawed block is still at its tile.
  EXPECT_EQ(at(0, 0)->getType(), 2);
  // The 35 marked cells less the frozen one leave 34 heroes, none of them taken although three
  // centres were allowed.
  EXPECT_EQ(countOfType(Block::kHero), 42 - 1 - 6 - 1);
  EXPECT_EQ(countOfType(Block::kLuck), 0);
  for (int col = 0; col < 7; ++col) EXPECT_EQ(controller->getColumnCount(col), 6) << col;
}
