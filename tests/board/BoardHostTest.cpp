/*
 * Runs the board logic without a game scene and checks what it reports to its host: sounds,
 * scores, bonus seconds, combo and mode changes. The fixture puts a pan on a bare scene with a
 * recorder as host; the tests set off a bomb or call the controller directly, settle the board
 * where something moves, then read the recorder's fields. The controller and the current host are
 * shared state, so a recorder's lifetime matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "board/BlockController.h"
#include "board/BlockPan.h"
#include "board/BoardHost.h"
#include "config/GameParam.h"
#include "game/GameData.h"
#include "game/UserGameItem.h"
#include "tests/support/BoardTools.h"
#include "tests/support/ColourFrames.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingBoardHost.h"

// The board on its own: a board layer on a bare scene, its host a recorder
// instead of a game scene.
class BoardWithoutSceneTest : public testing_support::EngineTest {
 protected:
  // Constructing the recorder also registers it as the current host, so it comes before the
  // controller and the pan are used.
  void SetUp() override {
    EngineTest::SetUp();
    testing_support::prepareBoard(20240601);
    board = std::make_unique<testing_support::RecordingBoardHost>();
    controller = BlockController::shareData();
    pan = BlockPan::create();
    board->pan = pan;
    scene()->addChild(pan);
    scene()->addChild(board->effects.get());
    // No two neighbours share a colour: nothing links by chance.
    const std::vector<std::string> rows = {"0202020", "4141414", "3030303", "2424242", "1313131", "0202020"};
    testing_support::dealRows(pan, rows);
  }

  // The recorder goes last, so it is still there as host while the base class tears down.
  void TearDown() override {
    EngineTest::TearDown();
    board.reset();
  }

  // The old block is fetched before its successor is made, so the removal at the end hits the old
  // one and not the newcomer on the same tile.
  Block* place(int col, int row, int type) {
    Block* old = controller->Blocks_FindBlockByTilePos(col, row);
    Block* block = pan->createNewBlock(col, row, type);
    pan->getBlockLayer()->addChild(block);
    if (old) old->removeFromParentAndCleanup(true);
    return block;
  }

  // Gives up after 600 frames instead of hanging, so returning does not prove that the board is
  // idle.
  void settle() {
    for (int frame = 0; frame < 600 && controller->isAnimationState(); ++frame) host.step();
  }

  std::unique_ptr<testing_support::RecordingBoardHost> board;
  BlockController* controller = nullptr;
  BlockPan* pan = nullptr;
};

TEST_F(BoardWithoutSceneTest, ABombsCascadeIsScoredThroughTheHost) {
  Block* bomb = place(3, 2, Block::kNormalBomb);
  // No touch is involved: the bomb is named as trigger, and asking for its affected blocks sets up
  // the blast that settle() runs out.
  controller->setTriggerBlock(bomb);
  const int blasted = static_cast<int>(bomb->findSpecialEffectedBlocks().size());
  settle();
  EXPECT_FALSE(controller->isAnimationState());
  EXPECT_EQ(board->scoreEffectBlock, bomb);
  EXPECT_NE(std::find(board->sounds.begin(), board->sounds.end(), "bomb.mp3"), board->sounds.end());
  ASSERT_EQ(board->scores.size(), 1u);
  EXPECT_GE(board->scores[0], blasted);
  // The refill stays inside the board: a full grid again.
  for (int col = 0; col < 7; ++col) EXPECT_EQ(controller->getColumnCount(col), 6) << col;
}

TEST_F(BoardWithoutSceneTest, ATimeBombAddsTheBonusSecondsToTheHost) {
  Block* bomb = place(1, 1, Block::kTimeBomb);
  controller->setTriggerBlock(bomb);
  bomb->findSpecialEffectedBlocks();
  settle();
  EXPECT_FLOAT_EQ(board->addedTime, GameParam::shareGameParam()->getBonusTimeValue());
  EXPECT_EQ(board->scoreEffectBlock, bomb);
}

TEST_F(BoardWithoutSceneTest, CountersReportToTheHost) {
  Block* first = controller->Blocks_FindBlockByTilePos(0, 0);
  controller->startNewSelection();
  controller->addSelectBlock(first);
  controller->addSelectBlock(controller->Blocks_FindBlockByTilePos(0, 1));
  // One sound per linked block, numbered by the chain's length so far. The two tiles hold colours
  // 0 and 1, so addSelectBlock itself does not compare colours.
  EXPECT_EQ(board->linkSounds, (std::vector<int>{1, 2}));

  controller->addComboCount();
  EXPECT_EQ(board->comboRefreshes, 1);
  // A paused host holds the combo timer.
  board->paused = true;
  controller->updateCombo(1000);
  EXPECT_EQ(controller->getComboCount(), 1);
  board->paused = false;
  controller->updateCombo(1000);
  EXPECT_EQ(controller->getComboCount(), 0);
  // One refresh came from adding to the combo and one from its expiry; the paused update sent
  // none.
  EXPECT_EQ(board->comboRefreshes, 2);

  controller->addAccumulationCount(3);
  EXPECT_FLOAT_EQ(board->rainbowProgress, 3);
  controller->clearAccumulationCount();
  EXPECT_FLOAT_EQ(board->rainbowProgress, 0);

  controller->startCrazeModeTimeOut();
  EXPECT_EQ(board->modes, (std::vector<std::string>{"craze"}));
  EXPECT_FLOAT_EQ(board->crazeEndsAfter, GameParam::shareGameParam()->craze_mode_time);
  controller->setCrazeMode(false);
}

TEST_F(BoardWithoutSceneTest, RandomColoursStayBelowTheHostsColourCount) {
  for (int colours : {4, 5}) {
    board->colours = colours;
    int highest = -1;
    for (int i = 0; i < 500; ++i) highest = std::max(highest, controller->getRandomType());
    // Equality checks two things: no draw exceeds the top colour, and the top colour does turn up
    // within 500 draws.
    EXPECT_EQ(highest, colours - 1);
  }
}

TEST(BoardHostStandIn, AnswersQuietlyWhenNoGameRuns) {
  BoardHost::setCurrent(nullptr);
  BoardHost* standIn = BoardHost::current();
  ASSERT_NE(standIn, nullptr);
  EXPECT_EQ(standIn->getBlockPan(), nullptr);
  EXPECT_EQ(standIn->getColourCount(), 5);
  EXPECT_EQ(standIn->getEffectLayer(), nullptr);
  {
    testing_support::RecordingBoardHost recorder;
    EXPECT_EQ(BoardHost::current(), &recorder);
    // Only the host holding the registration can clear it.
    testing_support::RecordingBoardHost other;
    // Constructing `other` took over the registration, so `recorder` is put back first; clearing
    // on behalf of `other` must then change nothing.
    BoardHost::setCurrent(&recorder);
    BoardHost::clearCurrent(&other);
    EXPECT_EQ(BoardHost::current(), &recorder);
  }
  EXPECT_EQ(BoardHost::current(), standIn);
}
