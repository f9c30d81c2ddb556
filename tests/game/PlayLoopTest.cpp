/*
 * Plays the main game loop from the opening show to the request for the result: countdown,
 * warning, pause, hints, rolling score, the bought continuation and whole games by a bot. Tests
 * start a game, usually run it to its first tick, then step the headless host at 60 frames a
 * second and look at the game between steps. Until that first tick the elapsed time is -1 and the
 * bar stands still, so frame counts are taken from there. Board, score and parameters live in
 * shared objects, and a board animation holds back both touches and the end of the game.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "app/AppDelegate.h"
#include "config/GameParam.h"
#include "config/PlayerInfo.h"
#include "engine/2d/LabelBMFont.h"
#include "engine/2d/Scene.h"
#include "engine/armature/Armature.h"
#include "engine/base/Log.h"
#include "game/DemoBot.h"
#include "tests/game/GameFixture.h"

namespace {

// Only column 3, rows 0 to 2, share a colour (4) with a neighbour.
const std::vector<std::string> kChainOfThree = {"0202020", "4141414", "3030303",
                                                "2424242", "1314131", "0204020"};
// No two neighbours share a colour: no hint can be found.
const std::vector<std::string> kNoPairs = {"0202020", "4141414", "3030303", "2424242", "1313131", "0202020"};

// Stands outside the fixture, so the host and the mapping from tile to screen are handed in; the
// tests wrap screenOf() in a lambda for it.
void drawColumnThree(engine::HeadlessHost& host, const std::function<engine::Vec2(int, int)>& at) {
  host.drag(at(3, 0), {at(3, 1), at(3, 2)});
}

}  // namespace

TEST_F(GameTest, StartShowDealsTheBoardThenStartsTheCountdown) {
  startGame();  // the start offer, a tenth of a second in, is answered at once
  const int gameTime = static_cast<int>(GameParam::shareGameParam()->game_time);
  ASSERT_NE(game->getTimeBar(), nullptr);
  EXPECT_EQ(game->getGameTime(), gameTime);
  EXPECT_EQ(game->getTimeLabel()->getString(), std::to_string(gameTime));
  EXPECT_FALSE(game->isRunning());
  EXPECT_FALSE(game->isTouchEnabled());
  // Hidden until the show's "one".
  EXPECT_FALSE(controller->Blocks_FindBlockByTilePos(0, 0)->isVisible());
  EXPECT_EQ(soundsPlayed("audios/ticker.mp3"), 1);

  // stepUntil() returns the number of frames it took, so its result serves both as proof of
  // success and as a measure of time.
  const int shown = stepUntil([this] { return controller->Blocks_FindBlockByTilePos(0, 0)->isVisible(); });
  ASSERT_GT(shown, 0);
  EXPECT_FALSE(game->isTouchEnabled()) << "\"three\" switched touch off before the blocks came";
  EXPECT_FALSE(game->isRunning());
  // The blocks rain in from above.
  EXPECT_GT(controller->Blocks_FindBlockByTilePos(0, 0)->getPositionY(), controller->tileToScreen(0, 0).y);

  const int started = stepUntil([this] { return game->isRunning(); });
  ASSERT_GT(started, 0);
  EXPECT_TRUE(game->isTouchEnabled());
  EXPECT_EQ(game->getElapsed(), -1);
  // Show over: the armature has left the play layer.
  for (engine::Node* child : game->getPlayLayer()->getChildren())
    EXPECT_EQ(dynamic_cast<engine::Armature*>(child), nullptr);
  // The first tick, a second later, starts the bar and the think counter.
  const int firstTick = stepUntil([this] { return game->getElapsed() >= 0; });
  // One second is 60 frames; a frame either way is allowed for rounding in the summed time steps.
  EXPECT_NEAR(firstTick, 60, 1);
  EXPECT_EQ(game->getThinkCounter(), 0);
}

TEST_F(GameTest, CountdownEndsOnItsTickWithTheWarningFromFiveSeconds) {
  startGame();
  playToFirstTick();
  const int gameTime = game->getGameTime();
  int warningFrame = -1, endFrame = -1, counterAtEnd = 0;
  // Steps frame by frame instead of using stepUntil(), because two events have to be timed in one
  // run. The five extra seconds keep the loop finite if the end never comes.
  for (int frame = 1; frame <= (gameTime + 5) * 60 && endFrame < 0; ++frame) {
    host.step();
    // Taken once, at the first frame with the warning on. Clearing the sounds there makes the
    // later count start after this tick.
    if (warningFrame < 0 && game->isWarningOn()) {
      warningFrame = frame;
      EXPECT_TRUE(game->getTimeBar()->isWarning());
      EXPECT_EQ(game->getTimeLabel()->getString(), "5");
      sound->clearCalls();
    }
    if (game->isGameEnded()) {
      endFrame = frame;
      counterAtEnd = soundsPlayed("audios/counter.mp3");
    }
  }
  // With a game time of 60, for example, the warning is due at frame 3300 and the end at frame
  // 3600.
  EXPECT_NEAR(warningFrame, (gameTime - 5) * 60, 1);
  EXPECT_NEAR(endFrame, gameTime * 60, 1);
  // One tick a second after the warning until the end: at 4, 3, 2 and 1.
  EXPECT_EQ(counterAtEnd, 4);
  EXPECT_TRUE(game->getTimeBar()->isFinish());
  EXPECT_FALSE(game->isRunning());
  EXPECT_FALSE(game->isTouchEnabled());
  ASSERT_NE(game->getEndOverlay(), nullptr);
  EXPECT_EQ(game->getEndOverlay()->getParent(), game->getPlayLayer());
  EXPECT_EQ(soundsPlayed("audios/endgame.mp3"), 1);
  // Long enough for the overlay to finish, and also to show that the ticking does not go on after
  // the end: the count must still be 4.
  host.advance(3);
  EXPECT_EQ(soundsPlayed("audios/counter.mp3"), 4);
  // After the overlay's 1.5 s and no special left, the result is asked for.
  EXPECT_TRUE(game->isResultRequested());
}

TEST_F(GameTest, TimeAddedPastTheWarningStopsTheTicking) {
  startGame();
  playToFirstTick();
  ASSERT_GT(stepUntil([this] { return game->isWarningOn(); }), 0);
  game->addTime(10);
  // This wait holds one tick and the 3 s below hold three more, 4.3 s in all, which gives the 4
  // ticks taken off at the end.
  host.advance(1.3f);
  EXPECT_FALSE(game->isWarningOn());
  EXPECT_FALSE(game->getTimeBar()->isWarning());
  sound->clearCalls();
  host.advance(3);
  EXPECT_EQ(soundsPlayed("audios/counter.mp3"), 0);
  // 5 + 10 − 4 ticks, shown rounded up while the last second runs down.
  EXPECT_EQ(game->getTimeLabel()->getString(), "11");
}

TEST_F(GameTest, TheEmptyCountdownWaitsForTheBoardToSettle) {
  startGame();
  playToFirstTick();
  // With at most one second left, the chain drawn next is still being cleared when the countdown
  // runs empty.
  ASSERT_GT(stepUntil([this] { return game->getTimeBar()->getAcualValue() <= 1; }), 0);
  deal(kChainOfThree);
  drawColumnThree(host, [this](int c, int r) { return screenOf(c, r); });
  ASSERT_TRUE(controller->isAnimationState());
  host.touchDown(screenOf(0, 0));
  EXPECT_FALSE(game->isTouchActive()) << "no touch while the board animates";
  host.touchUp(screenOf(0, 0));
  int endFrame = stepUntil([this] { return game->isGameEnded(); });
  ASSERT_GT(endFrame, 0);
  // The end has to wait for the animation, so in the frame where the game ends the board is
  // already at rest and the last chain has scored.
  EXPECT_FALSE(controller->isAnimationState());
  EXPECT_GT(GameData::shareData()->getBaseScore(), 0);
}

TEST_F(GameTest, PauseFreezesTheCountdownAndRefusesTouches) {
  startGame();
  playToFirstTick();
  host.advance(3);
  const float value = game->getTimeBar()->getValue();
  const float elapsed = game->getElapsed();
  game->pauseSence(game);
  ASSERT_TRUE(game->isPaused());
  host.advance(10);
  EXPECT_FLOAT_EQ(game->getTimeBar()->getValue(), value);
  EXPECT_EQ(game->getElapsed(), elapsed);
  // Three seconds ran before the pause; the ten paused ones must not add to the counter.
  EXPECT_EQ(game->getThinkCounter(), 3) << "the think timer stands still too";

  deal(kChainOfThree);
  drawColumnThree(host, [this](int c, int r) { return screenOf(c, r); });
  EXPECT_FALSE(game->isTouchActive());
  EXPECT_FALSE(controller->isAnimationState());
  EXPECT_EQ(GameData::shareData()->getBaseScore(), 0);

  game->resumeSence(nullptr);
  EXPECT_FALSE(game->isPaused());
  // Resuming starts the thinking time afresh instead of going on from 3.
  EXPECT_EQ(game->getThinkCounter(), 0);
  host.advance(2);
  EXPECT_LT(game->getTimeBar()->getValue(), value);
  // The game lasts its full time plus the pause.
  const int endFrame = stepUntil([this] { return game->isGameEnded(); });
  // Three seconds before the pause and two after it are already used, hence the 5. The tolerance
  // is about one second, as the pause may shift the tick. Had the ten paused seconds counted, the
  // end would come 600 frames early, far outside it.
  EXPECT_NEAR(endFrame, (game->getGameTime() - 5) * 60, 62);
}

TEST_F(GameTest, PauseButtonWorksOnlyOnceTheShowIsOver) {
  startGame();
  host.advance(0.1f);
  engine::Node* topBar = game->getTopBar();
  ASSERT_NE(topBar, nullptr);
  const engine::Size bar = topBar->getContentSize();
  const engine::Size picture(bar.width - 10, bar.height - 10);
  // The point lies 30 left of the picture's right edge at half its height, in the bar's own
  // coordinates, and is converted because the host taps in world coordinates. A bar of 640 by 100
  // gives a picture of 630 by 90 and the point (600, 45).
  const engine::Vec2 button =
      topBar->convertToWorldSpace(engine::Vec2(picture.width - 30, picture.height * 0.5f));
  host.tap(button);
  EXPECT_FALSE(game->isPaused());
  ASSERT_GT(stepUntil([this] { return game->isRunning(); }), 0);
  host.tap(button);
  EXPECT_TRUE(game->isPaused());
  EXPECT_FALSE(game->isTouchActive()) << "the board does not take the button's touch";
}

TEST_F(GameTest, PauseIsRefusedDuringTheLessonsAndAfterTheEnd) {
  startGame();
  playToFirstTick();
  // Index 16 still counts as a lesson and 17 does not, so the two values test both sides of the
  // limit. The direct call and the back key must obey the same rule.
  LocalSettings::setTutorialIndex(16);
  game->pauseSence(game);
  host.pressBack();
  EXPECT_FALSE(game->isPaused());
  LocalSettings::setTutorialIndex(17);
  host.pressBack();
  EXPECT_TRUE(game->isPaused());
  game->resumeSence(nullptr);
  // Ends the game directly, without waiting for the countdown. The resume before it matters, since
  // a game still paused could not show that the new pause is refused.
  game->doGameEnd();
  game->pauseSence(game);
  EXPECT_FALSE(game->isPaused());
}

TEST_F(GameTest, GoingToTheBackgroundPausesAndComingBackKeepsThePauseDialogsChoice) {
  AppDelegate app;
  startGame();
  playToFirstTick();
  const float value = game->getTimeBar()->getValue();
  const long before = static_cast<long>(std::time(nullptr));
  host.enterBackground();
  EXPECT_TRUE(game->isPaused());
  // The stored time is compared with the clock before and after, because the second may change
  // between the calls.
  EXPECT_GE(game->getBackgroundTime(), before);
  EXPECT_LE(game->getBackgroundTime(), static_cast<long>(std::time(nullptr)));
  host.step(30);  // the frame loop stands still meanwhile
  host.enterForeground();
  host.advance(2);
  // Coming to the foreground does not resume by itself: two seconds later the bar still has its
  // old value, and it moves again after resumeSence().
  EXPECT_TRUE(game->isPaused());
  EXPECT_FLOAT_EQ(game->getTimeBar()->getValue(), value);
  game->resumeSence(nullptr);
  host.advance(2);
  EXPECT_LT(game->getTimeBar()->getValue(), value);

  // Before the show is over nothing is paused.
  startGame();
  host.enterBackground();
  host.enterForeground();
  EXPECT_FALSE(game->isPaused());
}

TEST_F(GameTest, IdleSecondsShowAHintThatATouchTakesAway) {
  startGame();
  playToFirstTick();
  deal(kChainOfThree);
  // The extra 0.1 s puts the check clearly behind the fifth tick. The hint comes with the sixth,
  // and the counter then goes to -1, which means switched off.
  host.advance(5.1f);
  EXPECT_EQ(game->getThinkCounter(), 5);
  EXPECT_TRUE(controller->getHintSprites().empty());
  host.advance(1);
  EXPECT_EQ(game->getThinkCounter(), -1);
  ASSERT_EQ(controller->getHintSprites().size(), 3u);
  EXPECT_EQ(controller->getChainBlocks().front()->getCol(), 3);
  // Not again until the counter is reset.
  host.advance(8);
  EXPECT_EQ(game->getThinkCounter(), -1);
  // The block at (0, 5) has no neighbour of its colour, so this touch makes a chain too short to
  // clear. It still removes the hint, and letting go restarts the counter at 0.
  host.touchDown(screenOf(0, 5));
  EXPECT_TRUE(controller->getHintSprites().empty());
  EXPECT_EQ(game->getThinkCounter(), -1) << "switched off while a finger is down";
  host.touchUp(screenOf(0, 5));
  EXPECT_EQ(game->getThinkCounter(), 0) << "a short chain counts as acting";
}

TEST_F(GameTest, HintOnABoardWithoutChainsKeepsTheOldMarkers) {
  startGame();
  playToFirstTick();
  deal(kChainOfThree);
  game->getBlockPan()->CheckForHint();
  ASSERT_EQ(controller->getHintSprites().size(), 3u);
  // Kept to compare identity: a search that finds nothing must leave the same marker objects in
  // the scene, not build equal new ones.
  engine::Node* marker = controller->getHintSprites().front().get();
  deal(kNoPairs);
  game->getBlockPan()->CheckForHint();
  ASSERT_EQ(controller->getHintSprites().size(), 3u);
  EXPECT_EQ(controller->getHintSprites().front().get(), marker);
  EXPECT_NE(marker->getParent(), nullptr);
}

TEST_F(GameTest, RollingScoreReachesTheRealScore) {
  startGame();
  playToFirstTick();
  deal(kChainOfThree);
  drawColumnThree(host, [this](int c, int r) { return screenOf(c, r); });
  ASSERT_GT(stepUntil([this] { return GameData::shareData()->getBaseScore() > 0; }), 0);
  const int score = GameData::shareData()->getBaseScore();
  // One step after the score arrives the display is on its way, so the shown value must lie
  // strictly between 0 and the real score.
  host.step();
  EXPECT_TRUE(game->isScoreRolling());
  EXPECT_GT(game->getShownScore(), 0);
  EXPECT_LT(game->getShownScore(), score);
  const float total = GameParam::shareGameParam()->score_change_total_time;
  const int rolled = stepUntil([this] { return !game->isScoreRolling(); });
  // The roll is bounded by its configured time in frames, with two to spare; a time of 0.5 s would
  // allow 32.
  EXPECT_LE(rolled, static_cast<int>(total * 60) + 2);
  EXPECT_EQ(game->getShownScore(), score);
  EXPECT_EQ(game->getScoreLabel()->getString(), std::to_string(score));
}

TEST_F(GameTest, ContinueAddsTenSecondsOnce) {
  startGame();
  playToFirstTick();
  ASSERT_GT(stepUntil([this] { return game->isGameEnded(); }), 0);
  // Calls the handler for an accepted offer directly, so no dialog has to be tapped.
  game->onOKResponseFromSpecialItemEnd(nullptr);
  EXPECT_TRUE(game->isContinueUsed());
  EXPECT_FALSE(game->isGameEnded());
  EXPECT_EQ(game->getTimeLabel()->getString(), "0") << "the ten seconds arrive over 0.2 s";
  host.advance(0.5f);
  EXPECT_EQ(game->getEndOverlay(), nullptr);
  EXPECT_TRUE(game->isRunning());
  EXPECT_TRUE(game->isTouchEnabled());
  EXPECT_EQ(game->getTimeBar()->getAcualValue(), 10);
  // The second end is timed from after the half second above, and ten full seconds still follow.
  const int endFrame = stepUntil([this] { return game->isGameEnded(); });
  EXPECT_NEAR(endFrame, 10 * 60, 1);
  host.advance(3);
  EXPECT_TRUE(game->isResultRequested()) << "the offer is not made twice";
}

TEST_F(GameTest, SpecialGameHasNoScoreAndItsOwnTime) {
  startGame(true);
  EXPECT_EQ(game->getScoreLabel(), nullptr);
  EXPECT_EQ(game->getRainbowBar(), nullptr);
  EXPECT_EQ(game->getGameTime(), static_cast<int>(GameParam::shareGameParam()->daily_game_time));
  playToFirstTick();
  deal(kChainOfThree);
  drawColumnThree(host, [this](int c, int r) { return screenOf(c, r); });
  // Waits for the chain to be cleared; before that a score of 0 would prove nothing.
  ASSERT_GT(stepUntil([this] { return !controller->isAnimationState(); }), 0);
  EXPECT_EQ(GameData::shareData()->getBaseScore(), 0);
  EXPECT_EQ(controller->getComboCount(), 0);
}

TEST_F(GameTest, BotPlaysTheSameWholeGameForTheSameSeed) {
  // Each run begins from freshly initialised game data and the same line-up, so the seed is the
  // one thing that differs between runs. The limit of 7200 frames is two minutes of play.
  auto play = [this](long seed) {
    GameData::shareData()->init();
    DemoBot::lineUpDemoFight();
    startGame(false, seed);
    DemoBot bot(host, 2.0f);
    return bot.playWholeGame(60 * 120);
  };
  // Must exist before the first run, since the checks below look for lines logged during it. They
  // depend on the exact wording of those messages.
  engine::LogCapture log;
  const DemoBot::Result first = play(42);
  ASSERT_TRUE(first.finished);
  // Long chains leave bombs, which the bot sets off; quick chains start rampage.
  EXPECT_TRUE(log.contains("NormalBomb: direction 0"));
  EXPECT_TRUE(log.contains("addRampageModeCount in Rampage"));
  EXPECT_GT(first.chains, 20);
  EXPECT_GT(first.score, 0);
  const DemoBot::Result again = play(42);
  EXPECT_EQ(again.score, first.score);
  EXPECT_EQ(again.gold, first.gold);
  EXPECT_EQ(again.chains, first.chains);
  EXPECT_EQ(again.frames, first.frames);
  EXPECT_EQ(again.defeated, first.defeated);
  EXPECT_GT(first.defeated, 0);
  EXPECT_NE(play(43).score, first.score);
  // The line-ups sit in shared data and would otherwise remain there after this test.
  GameData::shareData()->getMyPets().clear();
  GameData::shareData()->getEnemyPets().clear();
}

TEST_F(GameTest, RainbowBarSettlesOnTheReplacedBlocks) {
  startGame();
  playToFirstTick();
  deal(kChainOfThree);
  drawColumnThree(host, [this](int c, int r) { return screenOf(c, r); });
  ASSERT_GT(stepUntil([this] { return !controller->isAnimationState(); }), 0);
  const int count = controller->getAccumulationCount();
  ASSERT_EQ(count, 3);
  // Held as a float so that the division keeps its fraction. With a full count of 30, 3 blocks
  // give 10 percent, where whole numbers would give 0.
  const float full = static_cast<float>(GameParam::shareGameParam()->rainbow_combo_count);
  EXPECT_NEAR(game->getRainbowBar()->getValue(), count / full * 100, 1e-3);
}
