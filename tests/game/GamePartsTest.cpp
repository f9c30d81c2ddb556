/*
 * Checks the parts a game is built from: its progress bar, the shared game data and chosen items,
 * the result message with its reply, and the board layer. The bar tests put a lone bar into a
 * scene and step it frame by frame, while the board tests start a whole game through GameTest. The
 * data tests have no fixture and work on shared objects that outlive a test. What they leave there
 * reaches later tests of the same run, which is why they clear or initialise those objects around
 * their checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "account/UserData.h"
#include "config/PlayerInfo.h"
#include "config/PlayerLoader.h"
#include "engine/2d/Sprite.h"
#include "engine/armature/Armature.h"
#include "engine/base/Log.h"
#include "game/HttpGameResultRequest.h"
#include "tests/game/GameFixture.h"

// ---- the bar ----

class ProgressBarTest : public testing_support::EngineTest {
 protected:
  // Makes a full bar whose own units run from 0 to max. It joins the scene because a node's timed
  // changes advance only while it is part of the running scene.
  ProgressBar* makeBar(float max) {
    ProgressBar* bar = ProgressBar::create();
    bar->initProgress(nullptr, "gamescene/game_time_bar_fg_left.png", "gamescene/game_time_bar_fg_mid.png",
                      "gamescene/game_time_bar_fg_right.png", max);
    scene()->addChild(bar);
    return bar;
  }
};

TEST_F(ProgressBarTest, ValuesRoundUpAndEmptyHidesTheFill) {
  ProgressBar* bar = makeBar(60);
  // The two getters use different scales: getValue is a percentage, and getAcualValue is in the
  // bar's units, rounded up to a whole number.
  EXPECT_FLOAT_EQ(bar->getValue(), 100);
  EXPECT_EQ(bar->getAcualValue(), 60);
  struct Case {
    double value;
    int shown;
  };
  // 10.2 shows as 11 and 0.01 as 1, so the bar reads 0 only when it is really empty. 80 lies above
  // the maximum and is held at 60.
  for (const Case& c : {Case{10.2, 11}, Case{59.99, 60}, Case{0.01, 1}, Case{80, 60}}) {
    bar->setValue(c.value, 0);
    EXPECT_EQ(bar->getAcualValue(), c.shown) << c.value;
    EXPECT_TRUE(bar->getFill()->isVisible());
    EXPECT_FALSE(bar->isFinish());
  }
  bar->setValue(0, 0);
  EXPECT_FALSE(bar->getFill()->isVisible());
  EXPECT_TRUE(bar->isFinish());
  // Values below zero are held at zero, so the percentage cannot go negative.
  bar->setValue(-5, 0);
  EXPECT_FLOAT_EQ(bar->getValue(), 0);
}

TEST_F(ProgressBarTest, MiddleStretchesAndTheRightEndFollows) {
  ProgressBar* bar = makeBar(10);
  engine::Node* fill = bar->getFill();
  engine::Node* mid = fill->getChildByTag(ProgressBar::kMidTag);
  engine::Node* right = fill->getChildByTag(ProgressBar::kRightTag);
  const float leftWidth = fill->getChildByTag(ProgressBar::kLeftTag)->getContentSize().width;
  // The content size ignores scaling, so this stays the unstretched width however far the bar is
  // drained.
  const float midWidth = mid->getContentSize().width;
  ASSERT_GT(midWidth, 0);
  // Every piece lies on the bar: bottoms and tops flush with a bar that has the middle's height.
  for (int tag : {ProgressBar::kLeftTag, ProgressBar::kMidTag, ProgressBar::kRightTag}) {
    engine::Node* piece = fill->getChildByTag(tag);
    const engine::Size size = piece->getContentSize();
    EXPECT_FLOAT_EQ(piece->convertToWorldSpace({0, 0}).y, bar->convertToWorldSpace({0, 0}).y) << tag;
    EXPECT_FLOAT_EQ(piece->convertToWorldSpace({0, size.height}).y,
                    bar->convertToWorldSpace({0, bar->getContentSize().height}).y)
        << tag;
  }
  bar->setValue(2.5, 0);
  // 2.5 of 10 is a quarter, so the middle shrinks to a quarter of its width. The right end must
  // then sit where the shortened middle stops.
  EXPECT_FLOAT_EQ(mid->getScaleX(), 0.25f);
  EXPECT_FLOAT_EQ(right->getPositionX(), leftWidth + midWidth * 0.25f);
  const float y = fill->getPositionY();
  bar->setBarOffY(3);
  // The second call shows that the offset is absolute: the fill ends at y + 3, where adding up
  // would give y + 6.
  bar->setBarOffY(3);
  EXPECT_FLOAT_EQ(fill->getPositionY(), y + 3);
}

TEST_F(ProgressBarTest, AutomaticDecreaseEmptiesOnTimeAndHoldsWhilePaused) {
  ProgressBar* bar = makeBar(2);
  // The bar runs from 2 down to empty in two seconds, which is 120 frames.
  bar->autoDecreaseProgress(2, 2);
  host.step(60);
  EXPECT_NEAR(bar->getValue(), 50, 1e-3);
  bar->pause();
  // These 120 frames would empty the bar twice over if the pause did not hold it.
  host.step(120);
  EXPECT_NEAR(bar->getValue(), 50, 1e-3);
  bar->resume();
  // 60 frames before the pause and 59 after make 119, one short of the end. The next step must be
  // the one that finishes the bar.
  host.step(59);
  EXPECT_FALSE(bar->isFinish());
  host.step();
  EXPECT_TRUE(bar->isFinish());
  EXPECT_EQ(bar->getAcualValue(), 0);
}

TEST_F(ProgressBarTest, SmoothIncreaseKeepsAnEmptyBarAlive) {
  ProgressBar* bar = makeBar(10);
  bar->setValue(0, 0);
  ASSERT_TRUE(bar->isFinish());
  // Emptying the bar has marked it finished. The mark is taken back before the refill, and the
  // first frames of the rise, when the bar is still nearly empty, must not set it again.
  bar->setFinish(false);
  bar->changeValue(5, 0.2f);
  EXPECT_TRUE(bar->isIncrease());
  host.step();
  EXPECT_FALSE(bar->isFinish());
  // The rise takes 0.2 seconds, or 12 frames, so 20 more leave room to spare. 5 of 10 then reads
  // as 50 percent.
  host.step(20);
  EXPECT_FALSE(bar->isIncrease());
  EXPECT_NEAR(bar->getValue(), 50, 1e-3);
}

TEST_F(ProgressBarTest, WarningBlinksUntilStopped) {
  ProgressBar* bar = makeBar(10);
  engine::Node* mid = bar->getFill()->getChildByTag(ProgressBar::kMidTag);
  bar->showWarning();
  // A second call while the warning runs must not add another blink action, which would fight the
  // first over the colour.
  bar->showWarning();
  EXPECT_EQ(mid->getNumberOfRunningActions(), 1u);
  // The blink takes a second to go round: back at full colour after half a second and at dark red
  // after the whole.
  host.advance(0.5f);
  EXPECT_EQ(mid->getColor().g, 255);
  host.advance(0.5f);
  EXPECT_EQ(mid->getColor(), engine::Color3B(128, 0, 0));
  bar->stopWarning();
  EXPECT_EQ(mid->getNumberOfRunningActions(), 0u);
  EXPECT_FALSE(bar->isWarning());
}

// ---- game data, chosen items, the result request ----

TEST(GameDataTest, InitForgetsTheLastGameAndTheTallyCounts) {
  GameData* data = GameData::shareData();
  data->addBaseScore(1234567);
  data->addGold(9);
  data->oldLevel = 3;
  data->setNewGameId(77);
  EXPECT_EQ(data->getBaseScoreString(), "1,234,567");
  data->init();
  EXPECT_EQ(data->getBaseScore(), 0);
  EXPECT_EQ(data->getGold(), 0);
  EXPECT_EQ(data->getNewGameId(), 0);
  // -1 stands for "no old level known", since 0 could be a real value.
  EXPECT_EQ(data->oldLevel, -1);
  EXPECT_EQ(data->getDefeatEnemyID(), 0);

  data->initUsedBlocks();
  // The tally keeps one entry per type in the order of first appearance: 2 three times, then 0,
  // then -3. Negative types are counted like the others.
  for (int type : {2, 0, 2, -3, 2}) data->addUsedBlocks(type);
  ASSERT_EQ(data->getUsedBlocks().size(), 3u);
  EXPECT_EQ(data->getUsedBlocks()[0].type, 2);
  EXPECT_EQ(data->getUsedBlocks()[0].count, 3);
  EXPECT_EQ(data->getUsedBlocks()[2].type, -3);
}

TEST(GameDataTest, ContinueIsWorthOfferingAboveSeventyPercentOfTheWeek) {
  GameData* data = GameData::shareData();
  data->init();
  UserData::shareUserData()->WeekScore = 1000;
  // The limit is 70 percent of 1000, and 700 itself is not enough: the score has to be above it.
  data->setBaseScore(700);
  EXPECT_FALSE(data->isHopeWinHighScore());
  data->setBaseScore(701);
  EXPECT_TRUE(data->isHopeWinHighScore());
  // The account is shared between tests, so the week score set here is taken back.
  UserData::shareUserData()->init();
}

TEST(GameDataTest, RequestIdsAreRandomAndPositive) {
  std::set<int64_t> ids;
  for (int i = 0; i < 8; ++i) ids.insert(GameData::createNewRequestID());
  EXPECT_EQ(ids.size(), 8u);
  // A set is sorted, so its first element is the smallest, and checking that one covers all eight.
  EXPECT_GE(*ids.begin(), 0);
}

TEST(UserGameItemTest, EachItemIsChosenOnce) {
  UserGameItem* items = UserGameItem::shareUserGameItem();
  items->clearUserGameItem();
  items->addInGameUserList(12);
  items->addInGameUserList(3);
  // Adding item 3 again changes nothing, and neither does removing item 5, which was never added.
  // Two entries remain, in the order they were added.
  items->addInGameUserList(3);
  items->removeInGameUserList(5);
  ASSERT_EQ(items->getInGameItems().size(), 2u);
  EXPECT_EQ(items->getInGameItems()[0]->type, 12);
  ASSERT_NE(items->getUserItemInGame(3), nullptr);
  EXPECT_EQ(items->getUserItemInGame(3)->type, 3);
  EXPECT_EQ(items->getUserItemInGame(4), nullptr);
  // Items chosen for the game are kept apart from the user's other items, so this lookup does not
  // find item 3.
  EXPECT_EQ(items->getUserItem(3), nullptr);
  items->removeInGameUserList(12);
  EXPECT_FALSE(items->isUseItemInGame(12));
  items->clearUserGameItem();
}

TEST(GameResultRequestTest, ShopItemsAndOffersAreReportedApartWithTheTally) {
  UserGameItem* items = UserGameItem::shareUserGameItem();
  items->clearUserGameItem();
  // The items are added out of order on purpose. 1, 4 and 7 must come out as shop items and 9 and
  // 12 as bought offers, each list ascending, while 13 appears in neither.
  for (int type : {12, 7, 9, 1, 13, 4}) items->addInGameUserList(type);
  GameData* data = GameData::shareData();
  data->init();
  // An id above 32 bits, so that a cut to int on the way into the message would be noticed.
  data->setNewGameId(int64_t{1} << 40);
  data->setBaseScore(4321);
  data->setGold(17);
  data->initUsedBlocks();
  for (int type : {3, 3, -4}) data->addUsedBlocks(type);

  // The message is built from the shared game data and chosen items, so everything above has to be
  // in place first.
  const GameResultRequest message = HttpGameResultRequest::buildMessage(false);
  EXPECT_EQ(message.newgameid(), int64_t{1} << 40);
  EXPECT_EQ(message.score(), 4321);
  EXPECT_EQ(message.gold(), 17);
  EXPECT_EQ(message.monsterlevel(), 0);
  EXPECT_EQ(std::vector<int>(message.useitems().begin(), message.useitems().end()),
            (std::vector<int>{1, 4, 7}));
  EXPECT_EQ(std::vector<int>(message.buyitemsingame().begin(), message.buyitemsingame().end()),
            (std::vector<int>{9, 12}));
  EXPECT_FALSE(message.usenbpet());
  EXPECT_FALSE(message.result());
  // The three used blocks make two entries: type 3 with a count of 2, and -4 once.
  ASSERT_EQ(message.useitem_size(), 2);
  EXPECT_EQ(message.useitem(0).itemid(), 3);
  EXPECT_EQ(message.useitem(0).itemcount(), 2);
  EXPECT_EQ(message.useitem(1).itemid(), -4);
  // Protobuf refuses to serialise a message with a missing required field, so this check stands in
  // for sending it.
  EXPECT_TRUE(message.IsInitialized()) << "every required field is set";
  items->clearUserGameItem();
}

TEST(GameResultRequestTest, AnswerFillsTheGameDataAndAbsentOldValuesStayAbsent) {
  GameData* data = GameData::shareData();
  data->init();
  data->setBaseScore(10);
  GameResultResponse answer;
  answer.set_addbasescore(500);
  answer.set_addtotalscore(800);
  answer.set_addgold(30);
  answer.set_oldlevel(4);
  // Only the low 32 bits are the rank: (5 << 32) + 3 must come out as 3.
  answer.set_newrank((int64_t{5} << 32) + 3);
  engine::RefPtr<HttpGameResultRequest> request(HttpGameResultRequest::create());
  EXPECT_TRUE(request->applyAnswer(answer));
  EXPECT_EQ(data->getBaseScore(), 500);
  EXPECT_EQ(data->totalScore, 800);
  EXPECT_EQ(data->getGold(), 30);
  EXPECT_EQ(data->oldLevel, 4);
  // The reply left these fields out. They must keep the -1 of init instead of taking protobuf's
  // default of 0, which would look like a real score.
  EXPECT_EQ(data->oldHighScore, -1);
  EXPECT_EQ(data->oldWeekScore, -1);
  EXPECT_FALSE(data->isSpecialFlag());
  EXPECT_EQ(data->newRank, 3);

  GameResultResponse failed;
  failed.set_error("no such game");
  // A failed reply may still carry values. None of them may be applied, so the score stays at 500.
  failed.set_addbasescore(1);
  EXPECT_FALSE(request->applyAnswer(failed));
  EXPECT_EQ(request->getErrorText(), "no such game");
  EXPECT_EQ(data->getBaseScore(), 500);
  failed.set_error("");
  EXPECT_FALSE(request->applyAnswer(failed)) << "an error field counts when present, even empty";
  // An empty error text is replaced, so there is still something to show the player.
  EXPECT_FALSE(request->getErrorText().empty());
  EXPECT_EQ(data->getBaseScore(), 500);

  // The account snapshot of the reply reaches the account.
  GameResultResponse withAccount;
  withAccount.mutable_userinfo()->set_highscore(1234567);
  withAccount.mutable_userinfo()->set_weekscore(4000);
  EXPECT_TRUE(request->applyAnswer(withAccount));
  EXPECT_EQ(UserData::shareUserData()->HighScore, 1234567);
  EXPECT_EQ(data->getHighScoreString(), "1,234,567");
  // 70 percent of the new week score of 4000 is 2800, and 2801 is just above it. The score is set
  // after the reply, because applying a reply writes the score too.
  data->setBaseScore(2801);
  EXPECT_TRUE(data->isHopeWinHighScore()) << "weighed against the new week score";
  UserData::shareUserData()->init();
}

TEST(GameDataTest, PetsTakeTheirSkillsFromTheReplyAndTheirArtFromTheActors) {
  GameData* data = GameData::shareData();
  data->getMyPets().clear();
  data->getEnemyPets().clear();
  const PlayerInfo* actor = PlayerLoader::sharePlayerLoader()->getActorById(1);
  ASSERT_NE(actor, nullptr);
  struct Hero {
    int specialAtk, ultraAbility;
  };
  // Each attack code of the reply is paired with the ability it must turn into, for instance 1
  // with -5 and 7 with -7. Code 3 has no ability and gives 0.
  for (const Hero& hero : {Hero{1, -5}, Hero{2, -4}, Hero{7, -7}, Hero{8, -6}, Hero{3, 0}}) {
    PetInfo pet;
    pet.set_petid(1);
    pet.set_petatk(40);
    pet.set_hp(300);
    pet.set_specialatk(hero.specialAtk);
    pet.set_count(2);
    data->addMyPet(pet);
    const PlayerInfo* info = data->getMyPets().back().get();
    EXPECT_EQ(info->ultraAbility, hero.ultraAbility) << hero.specialAtk;
    EXPECT_EQ(info->ultraAbilityParam, 1);
    EXPECT_EQ(info->attackPower, 40);
    EXPECT_EQ(info->maxLife, 300);
    EXPECT_EQ(info->count, 2);
    // The reply carries no art. It is looked up in the actor table by the pet's id, which is 1 in
    // every case here.
    EXPECT_EQ(info->armatureName, actor->armatureName);
    EXPECT_EQ(info->iconPng, actor->iconPng);
    EXPECT_FALSE(info->isEnemy);
  }
  struct Enemy {
    int specialDef, ability;
  };
  // For enemies it is the defence code that is translated, 14 to -10 for example, and 0 gives
  // -100. The attack code 2, which would become -4 on the player's side, stays as it is.
  for (const Enemy& enemy : {Enemy{14, -10}, Enemy{15, -11}, Enemy{16, -13}, Enemy{0, -100}}) {
    PetInfo pet;
    pet.set_petid(1);
    pet.set_specialatk(2);
    pet.set_specialdef(enemy.specialDef);
    pet.set_score(900);
    data->addEnemyPet(pet);
    const PlayerInfo* info = data->getEnemyPets().back().get();
    EXPECT_EQ(info->ability, enemy.ability) << enemy.specialDef;
    EXPECT_EQ(info->specialDef, enemy.specialDef);
    EXPECT_EQ(info->ultraAbility, 2) << "the attack code unchanged";
    EXPECT_EQ(info->score, 900);
    // The index counts from 1: it equals the size of the list once the enemy has been added.
    EXPECT_EQ(info->enemyIndex, static_cast<int>(data->getEnemyPets().size()));
    EXPECT_TRUE(info->isEnemy);
  }
  // A pet the actor table does not know keeps its reply values and is logged.
  engine::LogCapture log;
  PetInfo stranger;
  stranger.set_petid(987654);
  stranger.set_hp(5);
  data->addEnemyPet(stranger);
  EXPECT_EQ(data->getEnemyPets().back()->maxLife, 5);
  EXPECT_TRUE(data->getEnemyPets().back()->armatureName.empty());
  EXPECT_TRUE(log.contains("987654"));
  // The lists are shared, so the made-up pets are removed before another test can meet them.
  data->getMyPets().clear();
  data->getEnemyPets().clear();
}

// ---- the board layer ----

TEST_F(GameTest, ColourBandsItemDealsThreeBands) {
  // Chosen before the game starts, because the item takes effect while the board is dealt.
  UserGameItem::shareUserGameItem()->addInGameUserList(9);
  startGame();
  host.advance(0.1f);
  std::set<int> bandColours;
  // The bands cover columns 0 to 1, 2 to 4 and 5 to 6. The block in the bottom row of a band's
  // first column gives the colour the rest must match.
  for (const auto& [first, last] : {std::pair{0, 1}, std::pair{2, 4}, std::pair{5, 6}}) {
    const int colour = controller->Blocks_FindBlockByTilePos(first, 0)->getType();
    bandColours.insert(colour);
    for (int col = first; col <= last; ++col) {
      for (int row = 0; row < 6; ++row)
        EXPECT_EQ(controller->Blocks_FindBlockByTilePos(col, row)->getType(), colour);
    }
  }
  // A set drops repeats, so three entries mean that no two bands share a colour.
  EXPECT_EQ(bandColours.size(), 3u);
  // The tiles were made again under the dealt blocks.
  EXPECT_EQ(game->getBlockPan()->getTileLayer()->getChildrenCount(), 42u);
  UserGameItem::shareUserGameItem()->clearUserGameItem();
}

TEST_F(GameTest, SpecialCellsOfTheItemsNeverLeaveAHole) {
  for (int type : {11, 13}) UserGameItem::shareUserGameItem()->addInGameUserList(type);
  startGame();
  host.advance(0.1f);
  // A special cell has to replace a block, not just remove one, so each column must still count
  // six.
  for (int col = 0; col < 7; ++col) EXPECT_EQ(controller->getColumnCount(col), 6) << col;
  UserGameItem::shareUserGameItem()->clearUserGameItem();
}

TEST_F(GameTest, TutorialBoardFollowsItsMapShownAndMasked) {
  // The fixture stores an index past the lessons. Going back to 1 brings up the lesson board, and
  // startGame then returns without waiting for a start offer.
  LocalSettings::setTutorialIndex(1);
  startGame();
  // One colour per column, the same in all six rows.
  const int map[7] = {0, 1, 1, 3, 3, 3, 2};
  for (int col = 0; col < 7; ++col) {
    for (int row = 0; row < 6; ++row) {
      Block* block = controller->Blocks_FindBlockByTilePos(col, row);
      ASSERT_NE(block, nullptr);
      EXPECT_EQ(block->getType(), map[col]);
      EXPECT_TRUE(block->isVisible());
      EXPECT_TRUE(block->hasMask());
    }
  }
  // No start show on the lesson board: the game runs at once.
  EXPECT_TRUE(game->isRunning());
  EXPECT_TRUE(game->isTouchEnabled());
}

TEST_F(GameTest, SparklesStayOffTheLastColumnAndTheTopRow) {
  startGame();
  playToFirstTick();
  BlockPan* pan = game->getBlockPan();
  // Stops the board's own timer, so that the only sparkles counted are those made by hand below.
  pan->unschedule(&BlockPan::createStarSprite);
  engine::Node* effects = pan->getEffectLayer();
  const float cellWidth = static_cast<float>(controller->getCellWidth());
  const float cellHeight = static_cast<float>(controller->getCellHeight());
  // The cell is drawn at random, so many draws are needed to be likely to hit the edges. Clearing
  // the layer each time keeps it below its limit, which would otherwise stop new sparkles.
  for (int draw = 0; draw < 300; ++draw) {
    effects->removeAllChildren();
    pan->createStarSprite(0);
    ASSERT_EQ(effects->getChildrenCount(), 1u);
    const engine::Vec2 at = effects->getChildren()[0]->getPosition();
    // Back from the block's upper left corner to its tile.
    const int col =
        static_cast<int>(std::lround((at.x + cellWidth / 2 - cellWidth / 2) / (cellWidth * 3 / 4)));
    EXPECT_LE(col, 5);
    // Odd columns sit half a cell higher, which is taken off along with the half cell up to the
    // corner. With cells 100 high, column 1 and row 4 have their centre at 500 and the corner at
    // 550. That gives 550 - 50 - 50 = 450, and (450 - 50) / 100 is row 4.
    const float centreY = at.y - cellHeight / 2 - ((col & 1) ? cellHeight / 2 : 0);
    EXPECT_LE(std::lround((centreY - cellHeight / 2) / cellHeight), 4);
  }
  // More than five at once is enough.
  for (int i = 0; i < 10; ++i) pan->createStarSprite(0);
  // One sparkle is left from the last draw. With five present another is still added, and from six
  // on the calls do nothing.
  EXPECT_EQ(effects->getChildrenCount(), 6u);
}

TEST_F(GameTest, ConnectLinesPointFromBlockToBlock) {
  startGame();
  host.advance(0.1f);
  BlockPan* pan = game->getBlockPan();
  Block* lower = controller->Blocks_FindBlockByTilePos(2, 2);
  Block* upper = controller->Blocks_FindBlockByTilePos(2, 3);
  pan->CreateConnectLine(lower, upper);
  pan->CreateConnectLine(upper, lower);
  ASSERT_EQ(pan->getLineLayer()->getChildrenCount(), 2u);
  // A line points straight up at rotation 0, so the one from the lower to the upper block is not
  // turned. The way back is half a turn, and its sign does not matter.
  EXPECT_NEAR(pan->getLineLayer()->getChildren()[0]->getRotation(), 0, 1e-3);
  EXPECT_NEAR(std::fabs(pan->getLineLayer()->getChildren()[1]->getRotation()), 180, 1e-3);
  EXPECT_EQ(pan->getLineLayer()->getChildren()[0]->getPosition(), lower->getPosition());
  pan->ClearConnectLine();
  EXPECT_EQ(pan->getLineLayer()->getChildrenCount(), 0u);
}

TEST_F(GameTest, PointToPointEffectSpansTheGap) {
  // The effects have to be loaded before one can be created by name.
  BlockPan::loadGameEffect();
  startGame();
  host.advance(0.1f);
  BlockPan* pan = game->getBlockPan();
  // Kept, so it can still be asked after it has left the board.
  engine::RefPtr<engine::Armature> effect(
      pan->createEffectP2P({100, 100}, {100, 508}, "game_lightning", 204, 0, 50, nullptr));
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->getParent(), pan->getEffectLayer());
  // The gap of 50 is kept at both ends. The effect starts at 100 + 50 = 150 and has to span 408 -
  // 2 * 50 = 308, which is scaled against its natural length of 204.
  EXPECT_EQ(effect->getPosition(), engine::Vec2(100, 150));
  EXPECT_FLOAT_EQ(effect->getScaleX(), (408.0f - 100) / 204);
  // The art lies along the x axis and positive angles turn clockwise, so pointing straight up is
  // -90.
  EXPECT_FLOAT_EQ(effect->getRotation(), -90);
  host.advance(5);
  EXPECT_EQ(effect->getParent(), nullptr) << "it leaves when its movement completes";
}
