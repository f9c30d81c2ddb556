/*
 * Exercises blocks and their controller on a board of seven columns and six rows, addressed as
 * at(column, row). A removal first creates the replacement, then runs its action; the controller
 * counts running removals and lets the columns fall when the last one ends. Tests move time with
 * the host and use settle() to bring the board to rest before reading its final state. Some
 * controller queries also clean up, so the order and number of calls matter.
 */
#include <gtest/gtest.h>

#include "board/NormalBlock.h"
#include "config/GameParam.h"
#include "config/PlayerInfo.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "game/Bullet.h"
#include "game/Player.h"
#include "game/ProgressBar.h"
#include "tests/board/BoardFixture.h"

TEST_F(BoardTest, RandomColourStaysBelowTheColourCount) {
  game->setColourCount(4);
  bool sawThree = false;
  // In 300 draws from four colours it is practically impossible to miss colour 3, so the flag
  // shows that the highest one can be drawn.
  for (int i = 0; i < 300; ++i) {
    NormalBlock* block = NormalBlock::create(0, 0, Block::kRandomColour);
    ASSERT_GE(block->getType(), 0);
    ASSERT_LT(block->getType(), 4);
    sawThree = sawThree || block->getType() == 3;
    EXPECT_EQ(block->getFrameName(), std::to_string(block->getType()) + ".png");
  }
  EXPECT_TRUE(sawThree);
  game->setColourCount(5);
}

TEST_F(BoardTest, BlockKindsOutsideTheTableAreRefused) {
  engine::LogCapture log;
  // Column 0 is full with rows 0 to 5, so row 6 is the next place. A refused kind returns null and
  // must leave the column count at 6.
  for (int type : {-1, -14, -100}) EXPECT_EQ(pan->createNewBlock(0, 6, type), nullptr) << type;
  EXPECT_EQ(controller->getColumnCount(0), 6);
  EXPECT_TRUE(log.contains("names no kind"));
}

TEST_F(BoardTest, MissingColourFrameStillGivesAWorkingBlock) {
  engine::LogCapture log;
  NormalBlock* block = NormalBlock::create(2, 3, 7);
  ASSERT_NE(block, nullptr);
  // The block keeps the colour it was asked for even though no picture exists; the log names the
  // frame that was not found.
  EXPECT_EQ(block->getType(), 7);
  EXPECT_TRUE(log.contains("7.png"));
}

TEST_F(BoardTest, SelectionShowsTheOverlayAndBouncesBack) {
  Block* block = at(2, 2);
  block->setSelected(true);
  EXPECT_TRUE(block->isSelected());
  EXPECT_NE(block->getChildByTag(Block::kSelectionTag), nullptr);
  // Lets the bounce end first, since during it the scale may differ from 1.
  host.advance(0.5f);
  EXPECT_FLOAT_EQ(block->getScale(), 1.0f);
  EXPECT_TRUE(block->isVisible());
  block->setSelected(false);
  EXPECT_EQ(block->getChildByTag(Block::kSelectionTag), nullptr);
  EXPECT_FALSE(block->isSelected());
}

TEST_F(BoardTest, MaskAndIndicatorComeAndGo) {
  Block* block = at(1, 1);
  const std::size_t children = block->getChildrenCount();
  block->createMask();
  // A second call must not stack another mask: two masks and an indicator would give three extra
  // children, but two are expected.
  block->createMask();
  block->createIndicator();
  EXPECT_EQ(block->getChildrenCount(), children + 2);
  EXPECT_TRUE(block->hasMask());
  block->removeMask();
  block->removeIndicator();
  EXPECT_EQ(block->getChildrenCount(), children);
  EXPECT_FALSE(block->hasMask());
}

// Follows two bonus blocks to different ends: one is taken away directly and pays nothing, the
// other goes through the removal action and pays once.
TEST_F(BoardTest, TimeBonusPaysOnRemovalButNotWhenPaintedOver) {
  const float bonus = GameParam::shareGameParam()->getBonusTimeValue();
  ASSERT_GT(bonus, 0);
  engine::RefPtr<Block> removed = at(2, 2);  // outlives its detachment
  Block* painted = at(4, 2);
  removed->initSpecialFunc(Block::kTimeBonusFunc);
  painted->initSpecialFunc(Block::kTimeBonusFunc);
  EXPECT_TRUE(removed->hasSpecialFunc());
  EXPECT_FALSE(at(0, 0)->hasSpecialFunc());

  // Marks the block as removed and hides it at once, bypassing the removal action and with it the
  // payment.
  painted->removeDirectly(false);
  EXPECT_TRUE(painted->isRemoved());
  EXPECT_FALSE(painted->isVisible());
  EXPECT_FLOAT_EQ(game->getAddedTime(), 0);

  removed->RemoveAndCreateBlock(removed.get(), 0);
  // With no action given there is no delay, so the removal ends on the next frame and the bonus is
  // paid there.
  removed->runRemoveAction(nullptr, nullptr);
  removed->runRemoveAction(nullptr, nullptr);  // ignored: already being removed
  // Counts one removal for two calls; counting the repeat would leave the board waiting for an end
  // that does not come.
  EXPECT_EQ(controller->getRemovedBlockCount(), 1);
  host.step();
  EXPECT_FLOAT_EQ(game->getAddedTime(), bonus);
  removed->blockRemove();  // a second end changes nothing
  EXPECT_FLOAT_EQ(game->getAddedTime(), bonus);
  settle();
}

TEST_F(BoardTest, FallWaitsForTheLastRunningRemoval) {
  engine::RefPtr<Block> early = at(1, 1);
  engine::RefPtr<Block> late = at(5, 1);
  early->RemoveAndCreateBlock(early.get(), 0);
  late->RemoveAndCreateBlock(late.get(), 0);
  early->runRemoveAction(engine::DelayTime::create(0.1f), nullptr);
  late->runRemoveAction(engine::DelayTime::create(0.5f), nullptr);
  host.advance(0.3f);
  EXPECT_TRUE(early->isRemoved());
  EXPECT_FALSE(late->isRemoved());
  // At 0.3 s the early block is gone, but the late one runs until 0.5 s, so nothing may fall yet.
  // Column 1 holds 7 because the replacement joins the six entries before the removed block is
  // taken out.
  EXPECT_EQ(controller->getMoveBlockCount(), 0);
  EXPECT_EQ(controller->getColumnCount(1), 7);
  // At 0.6 s the last removal has ended and the fall has begun; settling then brings both columns
  // back to six.
  host.advance(0.3f);
  EXPECT_TRUE(late->isRemoved());
  EXPECT_GT(controller->getMoveBlockCount(), 0);
  settle();
  EXPECT_EQ(controller->getColumnCount(1), 6);
  EXPECT_EQ(controller->getColumnCount(5), 6);
}

TEST_F(BoardTest, BlocksAlreadyGoneDoNotHoldTheBoard) {
  // A blast reaching a block whose removal already ran, and a block painted
  // over while its own removal waits: the board must still settle.
  engine::RefPtr<Block> gone = at(1, 1);
  engine::RefPtr<Block> painted = at(3, 1);
  engine::RefPtr<Block> late = at(5, 1);
  // Staggered so that at 0.2 s the first removal is over while the other two still wait.
  const float delays[] = {0.1f, 0.3f, 0.5f};
  int i = 0;
  for (Block* block : {gone.get(), painted.get(), late.get()}) {
    block->RemoveAndCreateBlock(block, 0);
    block->runRemoveAction(engine::DelayTime::create(delays[i++]), nullptr);
  }
  host.advance(0.2f);
  ASSERT_TRUE(gone->isRemoved());
  // Starting a removal on a block that has already gone must not add to the running count, since
  // no second end would take it off again.
  gone->runRemoveAction(engine::DelayTime::create(0.1f), nullptr);
  painted->removeDirectly(false);
  settle();
  EXPECT_FALSE(controller->isAnimationState());
  EXPECT_EQ(controller->getRemovedBlockCount(), 0);
  for (int col : {1, 3, 5}) {
    ASSERT_EQ(controller->getColumnCount(col), 6) << col;
    // Visible blocks in all six rows show that the holes were really filled, which the column
    // count alone would not.
    for (int row = 0; row < 6; ++row) EXPECT_TRUE(at(col, row)->isVisible()) << col << "," << row;
  }
}

TEST_F(BoardTest, DeadBlocksAreDroppedOnePerCall) {
  engine::LogCapture log;
  Block* first = at(0, 0);
  Block* second = at(6, 0);
  // The long delay keeps both removals unfinished, so taking the blocks off the board below leaves
  // them counted with no end to come.
  first->runRemoveAction(engine::DelayTime::create(5), nullptr);
  second->runRemoveAction(engine::DelayTime::create(5), nullptr);
  first->removeFromParent();
  second->removeFromParent();
  // The query is not a plain getter: it drops one dead block per call and returns what is left, so
  // two entries read as 1 and then 0.
  EXPECT_EQ(controller->getRemovedBlockCount(), 1);
  EXPECT_TRUE(log.contains("-----------------------------------------dead block!"));
  EXPECT_EQ(controller->getRemovedBlockCount(), 0);
  // Nothing is left running, so the board cannot stay locked.
  EXPECT_FALSE(controller->isAnimationState());
}

TEST_F(BoardTest, ExtraBlocksAboveAColumnAreDropped) {
  engine::LogCapture log;
  Block* extra1 = pan->createNewBlock(0, 6);
  Block* extra2 = pan->createNewBlock(0, 7);
  pan->getBlockLayer()->addChild(extra1);
  pan->getBlockLayer()->addChild(extra2);
  ASSERT_EQ(controller->getColumnCount(0), 8);
  // Cuts the column from 8 back to the six rows of the board and takes the surplus blocks off
  // their layer.
  controller->Blocks_ReSetPosBlocks();
  EXPECT_EQ(controller->getColumnCount(0), 6);
  EXPECT_TRUE(log.contains("-----------------------------------------add too many blocks! "));
  EXPECT_EQ(extra1->getParent(), nullptr);
  EXPECT_EQ(extra2->getParent(), nullptr);
  EXPECT_EQ(controller->getMoveBlockCount(), 0);  // the six in place did not move
}

TEST_F(BoardTest, WatchdogClearsLostAnimationFlags) {
  engine::LogCapture log;
  // Both flags are set with nothing moving, as if the code meant to clear them had never run. By
  // the time the state is read they are gone, so the board does not stay locked.
  controller->setAnimationState();
  controller->setSpecialAnimationState();
  EXPECT_FALSE(controller->isAnimationState());
  EXPECT_TRUE(log.contains("-----------------------------------------force removeSpecialAnimationState!"));
  EXPECT_TRUE(log.contains("-----------------------------------------force removeAnimationState!"));

  // While a block still moves the flag is real and stays.
  log.clear();
  at(2, 2)->runAction(engine::DelayTime::create(0.5f));
  controller->setAnimationState();
  EXPECT_TRUE(controller->isAnimationState());
  EXPECT_FALSE(log.contains("force"));
  // The action lasts 0.5 s; once it is over nothing backs the flag any longer and it is dropped
  // like a lost one.
  host.advance(0.6f);
  EXPECT_FALSE(controller->isAnimationState());
  EXPECT_TRUE(log.contains("force removeAnimationState!"));
}

TEST_F(BoardTest, BulletsNeedALivingEnemy) {
  // Counts the bullets among the game's direct children, which is where a flying one hangs until
  // it hits.
  auto bullets = [this] {
    int count = 0;
    for (engine::Node* child : game->getChildren()) count += dynamic_cast<Bullet*>(child) != nullptr;
    return count;
  };
  Block* block = at(3, 3);
  // No enemy has been set, so the call must do nothing.
  block->CreateBullet(block);
  EXPECT_EQ(bullets(), 0);

  engine::RefPtr<PlayerInfo> info(PlayerInfo::create());
  info->maxLife = 30;
  info->isEnemy = true;
  Player* enemy = Player::create(info.get());
  enemy->setPosition(540, 880);
  game->addChild(enemy);
  game->setCurrentEnemy(enemy);
  block->CreateBullet(block);
  EXPECT_EQ(bullets(), 1);
  // Long enough for the bullet to arrive, hit and remove itself. The hit costs 10 of the 30 life
  // points.
  host.advance(2.0f);
  EXPECT_EQ(bullets(), 0);
  // One bullet of the first level.
  EXPECT_EQ(enemy->getLife(), 20);

  // Of the 25 points, 20 use up the remaining life and the other 5 are kept as overflow.
  enemy->getHurt(25);
  EXPECT_TRUE(enemy->isDead());
  EXPECT_EQ(enemy->getOverflow(), 5);
  block->CreateBullet(block);
  EXPECT_EQ(bullets(), 0);
  game->setCurrentEnemy(nullptr);
}

TEST_F(BoardTest, ComboAndRampageCountersRunOnlyWhileIdle) {
  const GameParam& param = *GameParam::shareGameParam();
  controller->addComboCount();
  EXPECT_EQ(controller->getComboCount(), 1);
  EXPECT_FLOAT_EQ(controller->getComboTimer(), param.rampage_reset_time);
  EXPECT_NE(game->getPlayLayer()->getChildByTag(GameScene::kComboTag), nullptr);
  // A running board holds the timer.
  at(2, 2)->runAction(engine::DelayTime::create(1));
  controller->setAnimationState();
  // The full reset time passes in one update, yet the combo survives because a block is still
  // moving. The same update after the action has ended clears it.
  controller->updateCombo(param.rampage_reset_time);
  EXPECT_EQ(controller->getComboCount(), 1);
  host.advance(1.1f);
  controller->updateCombo(param.rampage_reset_time);
  EXPECT_EQ(controller->getComboCount(), 0);
  EXPECT_EQ(game->getPlayLayer()->getChildByTag(GameScene::kComboTag), nullptr);

  const int needed = static_cast<int>(param.rampage_combo_count);
  // Stops one short of the needed count, so the next call is the one that switches the mode on.
  for (int i = 1; i < needed; ++i) controller->addRampageModeCount();
  EXPECT_FALSE(controller->isRampageMode());
  EXPECT_EQ(controller->getRampageCount(), needed - 1);
  EXPECT_FLOAT_EQ(controller->getRampageResetTimer(), param.rampage_reset_time);
  EXPECT_GT(pan->getRampageTileLayer()->getChildrenCount(), 0u);  // rows light up from the bottom
  controller->addRampageModeCount();
  ASSERT_TRUE(controller->isRampageMode());
  // Seven columns of six rows.
  EXPECT_EQ(pan->getRampageTileLayer()->getChildrenCount(), 42u);  // every tile glows
  EXPECT_FLOAT_EQ(controller->getRampageTimeLeft(), param.rampage_continue_time);
  EXPECT_NE(pan->getRampageBar(), nullptr);
  controller->addRampageModeCount();  // capped at the full length
  EXPECT_FLOAT_EQ(controller->getRampageTimeLeft(), param.rampage_continue_time);
  game->setPaused(true);
  // A paused game holds the rampage clock; the same update after the pause takes off one second.
  controller->updateRampageMode(1);
  EXPECT_FLOAT_EQ(controller->getRampageTimeLeft(), param.rampage_continue_time);
  game->setPaused(false);
  controller->updateRampageMode(1);
  EXPECT_FLOAT_EQ(controller->getRampageTimeLeft(), param.rampage_continue_time - 1);
  // Just the full time less one second is left, so this update runs past the end. Ending the mode
  // also clears the count and takes the bar away.
  controller->updateRampageMode(param.rampage_continue_time);
  EXPECT_FALSE(controller->isRampageMode());
  EXPECT_EQ(controller->getRampageCount(), 0);
  EXPECT_EQ(pan->getRampageBar(), nullptr);
}

TEST_F(BoardTest, EndOfGameRunFindsNoSpecialOnAPlainBoard) {
  controller->setBonusAutoRun(true);
  // With no special block to set off, the run returns false and clears the bonus flag itself, so
  // the end of the game is not kept waiting.
  EXPECT_FALSE(controller->autoRunSpecialBlock(true));
  EXPECT_FALSE(controller->isBonusAutoRun());
  EXPECT_TRUE(controller->findAllSpecialBlock().empty());
  // The block at (0, 0) comes first in the result for its own colour, so the search starts from
  // that corner.
  EXPECT_EQ(controller->findBlocksByType(at(0, 0)->getType()).front().get(), at(0, 0));
}

TEST_F(BoardTest, CrazeModeEndsAfterItsTimeAndAccumulationMovesTheRainbowBar) {
  const GameParam& param = *GameParam::shareGameParam();
  // The test advances by this time less one second, which has to be positive.
  ASSERT_GT(param.craze_mode_time, 1.0f);
  controller->startCrazeModeTimeOut();
  EXPECT_TRUE(controller->isCrazeMode());
  EXPECT_FLOAT_EQ(controller->getCrazeBulletPower(), param.craze_bullet_power);
  host.advance(param.craze_mode_time - 1.0f);
  controller->startCrazeModeTimeOut();  // a second crazy bomb does not extend the mode
  EXPECT_TRUE(controller->isCrazeMode());
  // In total the mode has now had its time plus 0.5 s. Had the second start restarted a time T,
  // the end would be at 2T - 1, which is later whenever T is above 1.5 s.
  host.advance(1.5f);
  EXPECT_FALSE(controller->isCrazeMode());

  ProgressBar* bar = game->getRainbowBar();
  ASSERT_NE(bar, nullptr);
  controller->addAccumulationCount(3);
  // The bar needs a moment to reach the new value, whereas clearing below takes effect without any
  // time passing.
  host.advance(0.2f);
  EXPECT_EQ(bar->getAcualValue(), 3);
  controller->clearAccumulationCount();
  EXPECT_EQ(controller->getAccumulationCount(), 0);
  EXPECT_FLOAT_EQ(bar->getValue(), 0);
}
