/*
 * Tests the special modes of a running game: the combo window, rampage, craze, the bonus time
 * after the countdown, and items that deal bombs. Each test starts a game, deals a known board,
 * acts on it or lets time pass, then reads the controller, the scene layers and the recorded sound
 * calls. Board strings run from the top row down, so the last string is row 0 and the character
 * index is the column. Blocks marked for removal must be read before settle(), scores and refilled
 * columns after it.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "config/GameParam.h"
#include "engine/2d/Layer.h"
#include "tests/game/GameFixture.h"

namespace {

using Tile = std::pair<int, int>;

// Only column 3, rows 0 to 2, share a colour (4) with a neighbour.
const std::vector<std::string> kChainOfThree = {"0202020", "4141414", "3030303",
                                                "2424242", "1314131", "0204020"};
// No two neighbours share a colour.
const std::vector<std::string> kNoPairs = {"0202020", "4141414", "3030303", "2424242", "1313131", "0202020"};

}  // namespace

class ModesTest : public GameTest {
 protected:
  void startPlaying() {
    startGame();
    playToFirstTick();
  }

  // Swaps a single block on a board that deal() has already laid out. The old block is looked up
  // before the new one is created, because from then on two blocks stand for the same tile. An
  // empty tile gives null, and then there is nothing to take away.
  Block* place(int col, int row, int type) {
    BlockPan* pan = game->getBlockPan();
    Block* old = controller->Blocks_FindBlockByTilePos(col, row);
    Block* block = pan->createNewBlock(col, row, type);
    pan->getBlockLayer()->addChild(block);
    if (old) old->removeFromParentAndCleanup(true);
    return block;
  }

  void drawColumnThree() { host.drag(screenOf(3, 0), {screenOf(3, 1), screenOf(3, 2)}); }

  // Steps the game until the controller reports no animation; a result of 0 or less counts as
  // failure. The ASSERT sits in a helper, so when it fails it leaves settle() alone and the
  // calling test goes on with its next line.
  void settle() {
    ASSERT_GT(stepUntil([this] { return !controller->isAnimationState(); }), 0);
  }

  // Collects the tiles whose blocks are marked as removed but can still be found on the board.
  // That state exists between drawing a chain and settling, so the call belongs right after the
  // drag.
  std::set<Tile> removing() const {
    std::set<Tile> tiles;
    for (int col = 0; col < 7; ++col) {
      for (int row = 0; row < 6; ++row) {
        Block* block = controller->Blocks_FindBlockByTilePos(col, row);
        if (block && controller->isRemovedBlock(block)) tiles.insert({col, row});
      }
    }
    return tiles;
  }

  engine::Node* background(int tag) const { return game->getBackgroundLayer()->getChildByTag(tag); }
  // True needs both nodes to exist and be visible, so false can mean hidden as well as absent.
  bool decorationsShown() const {
    engine::Node* right = game->getStageLayer()->getChildByTag(GameScene::kRightDecorationTag);
    engine::Node* left = game->getStageLayer()->getChildByTag(GameScene::kLeftDecorationTag);
    return right && left && right->isVisible() && left->isVisible();
  }

  // Position of the first play of `path` among the sound calls, or -1.
  int firstPlay(const std::string& path) const {
    const auto& calls = sound->calls();
    for (std::size_t i = 0; i < calls.size(); ++i) {
      if (calls[i].path == path) return static_cast<int>(i);
    }
    return -1;
  }
};

TEST_F(ModesTest, ChainsWithinTheComboWindowScoreHigherUntilItRunsOut) {
  const GameParam& param = *GameParam::shareGameParam();
  GameData* data = GameData::shareData();
  startPlaying();
  deal(kChainOfThree);
  drawColumnThree();
  settle();
  EXPECT_EQ(controller->getComboCount(), 1);
  ASSERT_NE(game->getPlayLayer()->getChildByTag(GameScene::kComboTag), nullptr);
  // The first chain has been replaced by new blocks, so the same board is dealt again to make the
  // second chain equal in length.
  deal(kChainOfThree);
  drawColumnThree();
  settle();
  EXPECT_EQ(controller->getComboCount(), 2);
  // The second argument is the combo count before the chain: 0 for the first, 1 for the second.
  // The sum would not match if the count were raised before scoring.
  EXPECT_EQ(data->getBaseScore(), data->calculateScore(3, 0) + data->calculateScore(3, 1));
  EXPECT_GT(data->calculateScore(3, 1), data->calculateScore(3, 0));

  // The window only runs while the board is idle; then the combo ends.
  host.advance(param.rampage_reset_time - 0.5f);
  EXPECT_EQ(controller->getComboCount(), 2);
  // The two advances bracket the end of the window: 0.5 s before it the combo still stands, and
  // one second later, 0.5 s past it, the combo is gone.
  host.advance(1.0f);
  EXPECT_EQ(controller->getComboCount(), 0);
  EXPECT_EQ(game->getPlayLayer()->getChildByTag(GameScene::kComboTag), nullptr);
  // The base score keeps adding up over the game, so the third chain is measured as a difference.
  // It must score as a first chain again.
  const int before = data->getBaseScore();
  deal(kChainOfThree);
  drawColumnThree();
  settle();
  EXPECT_EQ(data->getBaseScore() - before, data->calculateScore(3, 0));
}

TEST_F(ModesTest, RampageModeBlastsTheRingAroundEveryChain) {
  const GameParam& param = *GameParam::shareGameParam();
  startPlaying();
  deal(kChainOfThree);
  Block* bomb = place(2, 1, Block::kNormalBomb);  // beside the chain: not part of the ring
  // Feeds the counter directly up to its threshold, which starts rampage without having to draw
  // that many quick chains.
  for (unsigned i = 0; i < param.rampage_combo_count; ++i) controller->addRampageModeCount();
  ASSERT_TRUE(controller->isRampageMode());
  EXPECT_NE(background(GameScene::kRampageLayerTag), nullptr);
  EXPECT_NE(background(GameScene::kRampageStarsTag), nullptr);
  EXPECT_FALSE(decorationsShown());
  EXPECT_EQ(sound->currentMusic(), "audios/gamebg_rampage.mp3");
  EXPECT_EQ(soundsPlayed("audios/rampage.mp3"), 1);

  drawColumnThree();
  // The chain (column 3, rows 0-2) and its non-special neighbours.
  const std::set<Tile> expected = {{3, 0}, {3, 1}, {3, 2}, {3, 3}, {2, 0}, {4, 0},
                                   {4, 1}, {2, 2}, {4, 2}, {2, 3}, {4, 3}};
  // Diagonals count: the chain is touched by rows 0 to 3 of columns 2 and 4 and by (3, 3), which
  // makes 9 tiles. The bomb at (2, 1) drops out, leaving 8, and with the 3 chain blocks the set
  // has 11.
  EXPECT_EQ(removing(), expected);
  EXPECT_FALSE(controller->isRemovedBlock(bomb));
  EXPECT_TRUE(controller->Blocks_FindBlockByTilePos(2, 3)->isShootsBullet());
  settle();
  for (int col = 0; col < 7; ++col) EXPECT_EQ(controller->getColumnCount(col), 6) << col;

  // Run out: the background fades and the normal music returns.
  host.advance(param.rampage_continue_time + 0.1f);
  EXPECT_FALSE(controller->isRampageMode());
  EXPECT_TRUE(decorationsShown());
  // The stars go as soon as the mode ends, while the background layer needs its fade and is
  // checked 0.6 s later.
  EXPECT_EQ(background(GameScene::kRampageStarsTag), nullptr);
  host.advance(0.6f);
  EXPECT_EQ(background(GameScene::kRampageLayerTag), nullptr);
  EXPECT_EQ(sound->currentMusic(), "audios/gamebg_normal.mp3");
}

TEST_F(ModesTest, CrazeModeLastsFromTheFirstCrazyBombAndOutlivesRampage) {
  const GameParam& param = *GameParam::shareGameParam();
  startPlaying();
  deal(kNoPairs);
  for (unsigned i = 0; i < param.rampage_combo_count; ++i) controller->addRampageModeCount();
  place(1, 1, Block::kCrazyBomb);
  place(5, 1, Block::kCrazyBomb);
  host.tap(screenOf(1, 1));
  ASSERT_TRUE(controller->isCrazeMode());
  EXPECT_FLOAT_EQ(controller->getCrazeBulletPower(), param.craze_bullet_power);
  EXPECT_NE(background(GameScene::kCrazeLayerTag), nullptr);
  EXPECT_EQ(sound->currentMusic(), "audios/gamebg_fever.mp3");
  EXPECT_EQ(soundsPlayed("audios/crazy.mp3"), 1);
  EXPECT_EQ(soundsPlayed("audios/favor.mp3"), 1);
  settle();

  // A second crazy bomb later on keeps the first one's end.
  host.advance(param.craze_mode_time / 2);
  host.tap(screenOf(5, 1));
  EXPECT_EQ(soundsPlayed("audios/favor.mp3"), 1) << "the black layer is already there";
  settle();
  // Rampage runs out first: the craze background stays, rampage's too.
  controller->clearRampageMode();
  // Rampage is ended by hand here, so the effect update is called by hand too. It must leave both
  // backgrounds in place as long as craze lasts.
  game->getBlockPan()->changeRampageEffect();
  EXPECT_NE(background(GameScene::kCrazeLayerTag), nullptr);
  EXPECT_NE(background(GameScene::kRampageLayerTag), nullptr);
  EXPECT_FALSE(decorationsShown());

  // With the half waited before the second bomb, this passes the full craze time counted from the
  // first one. Counted from the second it is half the time, 0.2 s and the settling, so a restarted
  // clock would still be running.
  host.advance(param.craze_mode_time / 2 + 0.2f);
  EXPECT_FALSE(controller->isCrazeMode());
  EXPECT_EQ(background(GameScene::kCrazeLayerTag), nullptr);
  EXPECT_TRUE(decorationsShown());
  host.advance(0.6f);
  EXPECT_EQ(background(GameScene::kRampageLayerTag), nullptr);
  EXPECT_EQ(sound->currentMusic(), "audios/gamebg_normal.mp3");
}

TEST_F(ModesTest, BonusTimeSetsOffEveryBombBeforeTheResultIsSent) {
  startPlaying();
  deal(kNoPairs);
  place(6, 5, Block::kNuclearBomb);
  place(0, 0, Block::kNormalBomb);
  place(6, 0, Block::kNormalBomb);
  place(3, 3, Block::kCrazyBomb);  // not one of the kinds bonus time sets off
  ASSERT_GT(stepUntil([this] { return game->isGameEnded(); }), 0);
  // Drops the sounds of the game itself, so the counts below cover bonus time alone.
  sound->clearCalls();
  const int scoreAtEnd = GameData::shareData()->getBaseScore();
  bool touchRefused = true;
  // Starts at a value no real count gives here, so the check for 0 depends on the step below
  // having filled it in.
  std::size_t bombsLeftAtRequest = 99;
  ASSERT_GT(stepUntil([&] {
              if (controller->isBonusAutoRun()) {
                host.touchDown(screenOf(3, 3));
                // Once one touch is accepted the flag stays false, however many later ones are
                // refused. The touch is released in the same step so that the next step can press
                // anew.
                touchRefused = touchRefused && !game->isTouchActive();
                host.touchUp(screenOf(3, 3));
              }
              if (!game->isResultRequested()) return false;
              // Counted in the very step where the request is first seen, so it tells what was
              // left at that moment and not afterwards.
              bombsLeftAtRequest = controller->findBlocksByType(Block::kNormalBomb).size() +
                                   controller->findBlocksByType(Block::kNuclearBomb).size();
              return true;
            }),
            0);
  EXPECT_EQ(bombsLeftAtRequest, 0u);
  EXPECT_TRUE(touchRefused);
  EXPECT_FALSE(controller->isBonusAutoRun());
  EXPECT_EQ(controller->findBlocksByType(Block::kCrazyBomb).size(), 1u);
  EXPECT_EQ(soundsPlayed("audios/bonustime.mp3"), 1);
  // Normal bombs before nuclear ones, one blast at a time.
  EXPECT_EQ(soundsPlayed("audios/bomb.mp3"), 2);
  EXPECT_EQ(soundsPlayed("audios/nuclear.mp3"), 1);
  // firstPlay() gives -1 for a sound that never played, which would pass as earlier; the two
  // counts above rule that out.
  EXPECT_LT(firstPlay("audios/bomb.mp3"), firstPlay("audios/nuclear.mp3"));
  // The blasts scored as cascades do.
  EXPECT_GT(GameData::shareData()->getBaseScore(), scoreAtEnd);
  // Let the request finish here rather than in the next test.
  EXPECT_GT(stepUntil([this] { return game->isResultAnswered(); }), 0);
}

TEST_F(ModesTest, WithoutBombsTheResultFollowsTheEndOverlayAtOnce) {
  startPlaying();
  deal(kNoPairs);
  ASSERT_GT(stepUntil([this] { return game->isGameEnded(); }), 0);
  sound->clearCalls();
  ASSERT_GT(stepUntil([this] { return game->isResultRequested(); }), 0);
  EXPECT_EQ(soundsPlayed("audios/bonustime.mp3"), 0);
  EXPECT_GT(stepUntil([this] { return game->isResultAnswered(); }), 0);
}

TEST_F(ModesTest, ChosenItemsDealBombsOnTopOfTheColumns) {
  // The pointer to member lets one loop body set a different probability field for each item.
  struct Case {
    int item;
    unsigned GameParam::*chance;
    int type;
  };
  const Case cases[] = {{7, &GameParam::probability_paint_pills, Block::kPaintBomb},
                        {8, &GameParam::probability_craze_pills, Block::kCrazyBomb}};
  GameParam& param = *GameParam::shareGameParam();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const unsigned saved = param.*c.chance;
    // At 100 all three replacement blocks must come out as the bomb. The parameters are shared, so
    // the old value is put back once the columns have refilled.
    param.*c.chance = 100;
    // Without clearing, the second round would still carry the first round's item 7 beside item 8.
    UserGameItem::shareUserGameItem()->clearUserGameItem();
    UserGameItem::shareUserGameItem()->addInGameUserList(c.item);
    startPlaying();
    deal(kChainOfThree);
    drawColumnThree();
    settle();
    param.*c.chance = saved;
    // The three replacements fell into the top of column 3, and count for the rainbow bar.
    for (int row = 3; row < 6; ++row)
      EXPECT_EQ(controller->Blocks_FindBlockByTilePos(3, row)->getType(), c.type) << row;
    EXPECT_EQ(controller->getAccumulationCount(), 3);
  }
}
