/*
 * Plays real fights on the game board without a server and checks how enemies, heroes, bullets and
 * arriving blocks act on each other. A test usually writes its fighters into the shared GameData,
 * starts a game that reads them, deals a known board, and then draws chains or triggers attacks
 * while stepping the host frame by frame. The line-up therefore has to be written before the fight
 * starts, and the board dealt after it. GameData outlives a single test, so it is reset at the end
 * of each one. Expected lives and counts follow from the small round numbers given to the
 * fighters.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/Utils.h"
#include "board/HeroBlock.h"
#include "config/BulletInfo.h"
#include "config/BulletLoader.h"
#include "config/GameParam.h"
#include "config/PlayerInfo.h"
#include "config/PlayerLoader.h"
#include "engine/2d/LabelBMFont.h"
#include "engine/2d/LabelTTF.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "game/ActorLineUp.h"
#include "game/Bullet.h"
#include "game/HttpGameResultRequest.h"
#include "game/Player.h"
#include "game/ScorePopups.h"
#include "tests/game/GameFixture.h"

namespace {

// No two neighbours share a colour.
const std::vector<std::string> kNoPairs = {"0202020", "4141414", "3030303", "2424242", "1313131", "0202020"};

// The few values in which fighters differ between tests; makeInfo fills in the rest. Order
// matters, because the tests build it by position.
struct Fighter {
  int id;
  int life;
  int power;
  // For an enemy this selects what its attack does to a block: -100 recolours it, while -13, -11
  // and -10 turn it into metal, mud and frozen blocks.
  int ability;
  // Percentage: at 100 the enemy attacks on every timer tick, at 0 on none unless the board has no
  // chain left.
  int chance;
  // Seconds between two ticks of the attack timer.
  float interval;
};

// A fighter of the actor table with the values the server would send.
PlayerInfo* makeInfo(const Fighter& f, bool enemy, int index) {
  PlayerInfo* info = PlayerInfo::create();
  info->id = f.id;
  // Runs after the id is set and before the fields below, so that whatever it fills in, the values
  // of the Fighter are the ones that count.
  GameData::setPetClientData(info, enemy);
  info->name = "pet" + std::to_string(f.id);
  info->maxLife = f.life;
  info->attackPower = f.power;
  info->ability = f.ability;
  info->attackChance = f.chance;
  info->attackInterval = f.interval;
  // The same score for every fighter, so one defeated enemy shows up as a base score of exactly
  // 1000.
  info->score = 1000;
  // Counts from 1 for enemies and is 0 for heroes; it is the number shown on the enemy's name
  // plate.
  info->enemyIndex = index;
  info->ultraAbility = 0;
  info->ultraAbilityParam = 0;
  return info;
}

class ActorTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    BlockPan::loadGameEffect();
  }

  void TearDown() override {
    // Defeated enemies score; the next program's tests start from a clean game.
    GameData::shareData()->init();
    // Both lists are emptied here as well, so that a test which never calls lineUp does not depend
    // on the fighters of this one.
    GameData::shareData()->getMyPets().clear();
    GameData::shareData()->getEnemyPets().clear();
    GameTest::TearDown();
  }

  // The game data's line-up, as the new-game reply leaves it.
  void lineUp(const std::vector<Fighter>& enemies, const std::vector<Fighter>& heroes) {
    // Replaces the former line-up instead of adding to it, which lets a test call this in a loop.
    // The first entry of each list becomes the one in front. Call it before startFight, as a
    // running game has already built its actors.
    GameData* data = GameData::shareData();
    data->getEnemyPets().clear();
    data->getMyPets().clear();
    for (std::size_t i = 0; i < enemies.size(); ++i)
      data->getEnemyPets().push_back(makeInfo(enemies[i], true, static_cast<int>(i + 1)));
    for (const Fighter& hero : heroes) data->getMyPets().push_back(makeInfo(hero, false, 0));
  }

  // A started game with its actors in front and the countdown running.
  void startFight(bool special = false) {
    // The actors are still walking in at the first tick, so the walk time is played out too, with
    // a tenth of a second to spare. After that the front actors are at their places and the
    // enemy's attack timer runs.
    startGame(special);
    playToFirstTick();
    host.advance(ActorLineUp::kWalkTime + 0.1f);
  }

  // Counts every bullet still attached to the game, including those that have hit and only wait to
  // be removed. Use bulletsFlying to leave those out.
  int bulletsInFlight() const {
    int count = 0;
    for (engine::Node* child : game->getChildren()) count += dynamic_cast<Bullet*>(child) != nullptr;
    return count;
  }

  // Waits for both conditions, because bullets may still be in the air when the blocks have come
  // to rest, and an enemy's life is final only after the last hit. The default limit is 600
  // frames, ten seconds of play.
  int settle(int limit = 60 * 10) {
    return stepUntil([this] { return !controller->isAnimationState() && bulletsFlying() == 0; }, limit);
  }

  // A bullet hides its picture on impact but stays a child of the game for a while, so visibility
  // tells whether its damage is still to come.
  int bulletsFlying() const {
    int count = 0;
    for (engine::Node* child : game->getChildren()) {
      if (auto* bullet = dynamic_cast<Bullet*>(child)) count += bullet->getPicture()->isVisible();
    }
    return count;
  }

  // The first tile is where the finger goes down and the others form its path, so the list must
  // not be empty and its order is the order of the chain.
  void drawTiles(const std::vector<std::pair<int, int>>& tiles) {
    std::vector<engine::Vec2> rest;
    for (std::size_t i = 1; i < tiles.size(); ++i) rest.push_back(screenOf(tiles[i].first, tiles[i].second));
    host.drag(screenOf(tiles[0].first, tiles[0].second), rest);
  }

  // Null when nobody stands in front, for example once the last enemy has gone. Fetch it anew
  // after a death, since the front changes.
  Player* enemy() const { return game->getCurrentEnemy(); }
  Player* hero() const { return game->getCurrentHero(); }

  // A quiet enemy: it never attacks on its own within a test.
  static Fighter quietEnemy(int life) { return Fighter{7, life, 100, -100, 0, 1000}; }
  static Fighter hero120() { return Fighter{1, 500, 120, 0, 0, 0}; }
};

}  // namespace

// ---- set-up ----

TEST_F(ActorTest, EnemyAndHeroSetUpFacingAndLifeBar) {
  // Enemies and heroes face opposite ways for the same orientation: an enemy is mirrored at 1, a
  // hero at 0.
  struct Case {
    bool enemy;
    int orientation;
    bool mirrored;
  };
  for (const Case& c :
       {Case{true, 0, false}, Case{true, 1, true}, Case{false, 0, true}, Case{false, 1, false}}) {
    SCOPED_TRACE(std::to_string(c.enemy) + " " + std::to_string(c.orientation));
    engine::RefPtr<PlayerInfo> info(makeInfo(quietEnemy(300), c.enemy, 3));
    info->orientation = c.orientation;
    Player* actor = ActorLineUp::createActor(info.get());
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(actor->getLife(), 300);
    EXPECT_EQ(actor->getMaxLife(), 300);
    EXPECT_EQ(actor->getBody()->getAnimation()->getCurrentMovementID(), "stand");
    EXPECT_GT(actor->getContentSize().width, 0);
    EXPECT_EQ(actor->getContentSize().width, actor->getBody()->getContentSize().width);
    // The shadow is scaled to the width of the body, so its drawn width is compared, with half a
    // pixel allowed for rounding.
    EXPECT_NEAR(actor->getShadow()->getContentSize().width * actor->getShadow()->getScaleX(),
                actor->getBody()->getContentSize().width, 0.5f);
    EXPECT_FALSE(actor->getFlash()->isVisible());
    EXPECT_EQ(actor->getRotationY() == 180, c.mirrored);
    EXPECT_EQ(actor->getZOrder(), c.enemy ? 1 : 0);
    // Heroes carry no life bar, so the checks of the bar and its name plate below apply to enemies
    // alone.
    if (!c.enemy) {
      EXPECT_EQ(actor->getLifeBar(), nullptr);
      continue;
    }
    ProgressBar* bar = actor->getLifeBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getValue(), 100);
    // Turned back with its actor, so it reads left to right.
    EXPECT_EQ(bar->getRotationY() == 180, c.mirrored);
    engine::Node* plate = bar->getChildByTag(Player::kNamePlateTag);
    ASSERT_NE(plate, nullptr);
    // A set, since neither the order of the labels nor a text drawn twice matters here.
    std::set<std::string> texts;
    for (engine::Node* label : plate->getChildren()) {
      if (auto* ttf = dynamic_cast<engine::LabelTTF*>(label)) texts.insert(ttf->getString());
    }
    EXPECT_EQ(texts, (std::set<std::string>{"3", "pet7"}));
  }
}

// getHurt returns true for the fatal hit alone. From 100, a hit of 30 leaves 70 and the bar at 70
// percent; the next hit of 95 kills and leaves an overflow of 95 - 70 = 25.
TEST_F(ActorTest, HurtOverflowAndFrame) {
  engine::RefPtr<PlayerInfo> info(makeInfo(quietEnemy(100), true, 1));
  Player* actor = ActorLineUp::createActor(info.get());
  EXPECT_FALSE(actor->getHurt(-1)) << "a missing attack value heals nothing";
  EXPECT_EQ(actor->getLife(), 100);
  EXPECT_FALSE(actor->getHurt(30));
  EXPECT_FLOAT_EQ(actor->getLifeBar()->getValue(), 70);
  EXPECT_EQ(actor->getBody()->getAnimation()->getCurrentMovementID(), "hurt");
  EXPECT_TRUE(actor->getFlash()->isVisible());
  EXPECT_EQ(actor->getOverflow(), 0);
  EXPECT_TRUE(actor->getHurt(95));
  EXPECT_EQ(actor->getOverflow(), 25);
  EXPECT_FALSE(actor->getHurt(10)) << "dead once";

  const engine::Size size = actor->getContentSize();
  // The actor shrinks by the tighter of the two ratios: half the width at full height gives 0.5. A
  // frame larger than the actor does not enlarge it, so the scale stops at 1.
  actor->setPlayerFrame(size.width / 2, size.height);
  EXPECT_FLOAT_EQ(actor->getScale(), 0.5f);
  actor->setPlayerFrame(size.width * 4, size.height * 4);
  EXPECT_FLOAT_EQ(actor->getScale(), 1.0f);
}

// ---- line-up ----

TEST_F(ActorTest, EnemiesWalkInOneAfterAnotherAndHeroesStandLeft) {
  lineUp({quietEnemy(300), quietEnemy(400)}, {hero120(), Fighter{2, 500, 150, 0, 0, 0}});
  startFight();
  ASSERT_NE(enemy(), nullptr);
  ASSERT_NE(hero(), nullptr);
  EXPECT_EQ(enemy()->getParent(), game->getStageLayer());
  EXPECT_EQ(enemy()->getPosition(), engine::Vec2(540, 880));
  EXPECT_EQ(enemy()->getMaxLife(), 300);
  EXPECT_EQ(hero()->getPosition(), engine::Vec2(180, 880));
  EXPECT_EQ(hero()->getZOrder(), ActorLineUp::kHeroZ);
  EXPECT_EQ(hero()->getTag(), ActorLineUp::kHeroTag);
  EXPECT_EQ(hero()->getInfo()->id, 1);
  // The lists hold the whole line-up, with the actor in front still among them.
  EXPECT_EQ(controller->getEnemies().size(), 2u);
  EXPECT_EQ(controller->getHeroes().size(), 2u);
  EXPECT_TRUE(enemy()->isAttackTimerRunning());
}

TEST_F(ActorTest, NoHeroesLeaveTheFrontEmpty) {
  lineUp({quietEnemy(300)}, {});
  startFight();
  // Asking for another hero with an empty line-up has to leave the front empty without failing.
  ActorLineUp::createNewHero(false);
  EXPECT_EQ(hero(), nullptr);
  EXPECT_TRUE(controller->getHeroIcons().empty());
}

// ---- bullets ----

TEST_F(ActorTest, AChainOfNFiresNMinusTwoBulletsOfTheLevelsPower) {
  // Read from the configuration so that the expected life follows it. With a power of 10, a chain
  // of 6 fires 4 bullets and leaves 1000 - 40 = 960.
  const int power = BulletLoader::shareBullteLoader()->getBulletByLevel(0)->power;
  for (int n : {3, 4, 6}) {
    SCOPED_TRACE(n);
    lineUp({quietEnemy(1000)}, {});
    startFight();
    deal(kNoPairs);
    // Column 3 bottom-up in one colour: a chain of n.
    std::vector<std::pair<int, int>> chain;
    for (int row = 0; row < n; ++row) {
      // The old block is looked up before the new one joins the layer, because for a moment two
      // blocks share the cell and a later search could return either.
      Block* old = controller->Blocks_FindBlockByTilePos(3, row);
      Block* fresh = game->getBlockPan()->createNewBlock(3, row, 4);
      game->getBlockPan()->getBlockLayer()->addChild(fresh);
      old->removeFromParent();
      chain.emplace_back(3, row);
    }
    drawTiles(chain);
    int fired = 0;
    stepUntil(
        [&] {
          // Returning false keeps stepUntil going for all 30 frames, while the condition samples
          // the largest number of bullets seen at once.
          fired = std::max(fired, bulletsInFlight());
          return false;
        },
        30);
    settle();
    EXPECT_EQ(enemy()->getLife(), 1000 - (n - 2) * power);
    EXPECT_GE(fired, 1);
  }
}

TEST_F(ActorTest, CrazeBulletsHitHarderAndShowBaseAndFactor) {
  lineUp({quietEnemy(1000)}, {});
  startFight();
  controller->startCrazeModeTimeOut();
  // The bullet takes craze mode into account when it is created. With a factor of 2, the base of
  // 10 would give a damage of 20 and the text "10x2".
  Bullet* bullet = Bullet::create(enemy());
  const float factor = GameParam::shareGameParam()->craze_bullet_power;
  EXPECT_EQ(bullet->getDamage(), static_cast<int>(10 * factor));
  EXPECT_FLOAT_EQ(bullet->getScale(), 1.3f);
  EXPECT_EQ(bullet->getDamageText(),
            std::to_string(static_cast<int>(static_cast<float>(bullet->getDamage()) / factor)) + "x" +
                std::to_string(static_cast<int>(factor)));
  game->closeCrazeModeTimeOut(0);
  // Created after craze mode has ended, so it is back to the base damage and the text carries no
  // factor.
  Bullet* plain = Bullet::create(enemy());
  EXPECT_EQ(plain->getDamage(), 10);
  EXPECT_EQ(plain->getDamageText(), "10");
}

// ---- enemy attacks ----

TEST_F(ActorTest, AnAttackNeverTakesABlockOfTheChainBeingDrawn) {
  // Attacks twice a second, every time.
  lineUp({Fighter{7, 1000, 100, -100, 100, 0.5f}}, {});
  startFight();
  deal(kNoPairs);
  const std::vector<std::pair<int, int>> tiles = {{3, 0}, {3, 1}, {3, 2}};
  for (const auto& tile : tiles) {
    Block* old = controller->Blocks_FindBlockByTilePos(tile.first, tile.second);
    game->getBlockPan()->getBlockLayer()->addChild(
        game->getBlockPan()->createNewBlock(tile.first, tile.second, 4));
    old->removeFromParent();
  }
  // Holds references to the very blocks of the chain, so the check below can tell an untouched
  // block from a new one of the same colour in its cell.
  BlockList chain;
  for (const auto& tile : tiles)
    chain.push_back(controller->Blocks_FindBlockByTilePos(tile.first, tile.second));
  // The finger stays down on the drawn chain while the enemy attacks.
  host.touchDown(screenOf(3, 0));
  // Each touch gets a frame of its own, so the blocks join the chain one by one.
  host.step();
  host.touchMove(screenOf(3, 1));
  host.step();
  host.touchMove(screenOf(3, 2));
  host.step();
  ASSERT_EQ(controller->getSelectBlocks().size(), 3u);
  int attacks = 0;
  // An attack is noticed by the change of target. Holding a reference keeps the old target's
  // memory from being reused by a new block, which would hide a change.
  engine::RefPtr<Block> lastTarget;
  // Five seconds at two attacks a second give about ten; the test asks for five to leave room for
  // timing.
  for (int frame = 0; frame < 60 * 5; ++frame) {
    host.step();
    if (enemy()->getTarget() != lastTarget.get()) {
      lastTarget = enemy()->getTarget();
      ++attacks;
    }
  }
  EXPECT_GE(attacks, 5);
  for (std::size_t i = 0; i < chain.size(); ++i) {
    EXPECT_EQ(controller->Blocks_FindBlockByTilePos(tiles[i].first, tiles[i].second), chain[i].get());
    EXPECT_EQ(chain[i]->getType(), 4);
  }
  host.touchUp(screenOf(3, 2));
  settle();
  EXPECT_EQ(enemy()->getLife(), 990) << "the chain went through and fired its bullet";
}

TEST_F(ActorTest, AttacksByAbilityNeverRecolourToTheFifthColourAndMetalStaysOffTheBottom) {
  struct Case {
    int ability;
    int kind;  // type id of the attacked cell afterwards (colours: any of 0-3)
  };
  for (const Case& c :
       {Case{-100, 0}, Case{-13, Block::kMetal}, Case{-11, Block::kMud}, Case{-10, Block::kFrozen}}) {
    SCOPED_TRACE(c.ability);
    lineUp({Fighter{7, 1000, 100, c.ability, 0, 1000}}, {});
    startFight();
    for (int attack = 0; attack < 12; ++attack) {
      // The board is dealt anew in colour 4 before each attack, so a target of colour 0 to 3 can
      // only come from that attack.
      deal({"4444444", "4444444", "4444444", "4444444", "4444444", "4444444"});
      // Called directly: with an interval of 1000 seconds the timer adds no attack of its own.
      enemy()->Attack();
      Block* target = enemy()->getTarget();
      ASSERT_NE(target, nullptr);
      // The target is the block that lies on the board after the attack, not the one it took the
      // place of.
      EXPECT_EQ(controller->Blocks_FindBlockByTilePos(target->getCol(), target->getRow()), target);
      EXPECT_EQ(target->getParent(), game->getBlockPan()->getBlockLayer());
      if (c.ability == -100) {
        EXPECT_GE(target->getType(), 0);
        EXPECT_LT(target->getType(), 4);
      } else {
        EXPECT_EQ(target->getType(), c.kind);
      }
      if (c.ability == -13) {
        EXPECT_GT(target->getRow(), 0);
      }
      EXPECT_EQ(enemy()->getBody()->getAnimation()->getCurrentMovementID(), "attack");
      host.step(2);
    }
  }
}

TEST_F(ActorTest, OnADeadBoardTheEnemyRepairsAtItsNextTickWhateverItsChance) {
  lineUp({Fighter{7, 1000, 100, -100, 0, 1.0f}}, {});
  startFight();
  // One pair in the corner, no chain of three.
  deal({"0202020", "4141414", "3030303", "2424242", "1313131", "1202020"});
  // Makes sure the dealt board really has no chain; otherwise the wait below would end at once and
  // prove nothing.
  ASSERT_FALSE(controller->checkEliminate(true));
  controller->setMovePossible(false);
  const int frames = stepUntil([this] { return controller->checkEliminate(true); }, 60 * 3);
  EXPECT_GT(frames, 0);
  // The timer ticks once a second, so the repair comes within 60 frames, plus one for rounding.
  // With a chance of 0 it cannot be an ordinary attack.
  EXPECT_LE(frames, 61);
  EXPECT_TRUE(controller->isMovePossible());
}

TEST_F(ActorTest, NoAttackWhilePausedAnimatingOrInBonusTime) {
  lineUp({Fighter{7, 1000, 100, -100, 100, 0.25f}}, {});
  startFight();
  auto attacksWithin = [this](float seconds) {
    int attacks = 0;
    // Starts from the present target, so attacks made before the measured time are not counted.
    engine::RefPtr<Block> last(enemy()->getTarget());
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      host.step();
      if (enemy()->getTarget() != last.get()) {
        last = enemy()->getTarget();
        ++attacks;
      }
    }
    return attacks;
  };
  EXPECT_GT(attacksWithin(1), 0);
  game->pauseGame();
  EXPECT_EQ(attacksWithin(1), 0);
  game->resumeGame();
  EXPECT_GT(attacksWithin(1), 0);
  controller->setAnimationState();
  Block* busy = controller->Blocks_FindBlockByTilePos(0, 0);
  // Keeps a block busy for two seconds, longer than the one second measured, so the animation
  // state set by hand matches a board in motion.
  busy->runAction(engine::DelayTime::create(2));
  EXPECT_EQ(attacksWithin(1), 0);
  controller->removeAnimationState();
  busy->stopAllActions();
  controller->setBonusAutoRun(true);
  EXPECT_EQ(attacksWithin(1), 0);
  // Unlike a pause, bonus time stops the timer itself, which is why no attack follows when bonus
  // time is switched off again.
  EXPECT_FALSE(enemy()->isAttackTimerRunning());
  controller->setBonusAutoRun(false);
  EXPECT_EQ(attacksWithin(1), 0) << "stopped for good";
}

// ---- death, strikes and carried-over damage ----

TEST_F(ActorTest, TheLastEnemysDeathIsRecordedAndLaterChainsFireNothing) {
  lineUp({quietEnemy(10)}, {});
  startFight();
  Player* last = enemy();
  // The enemy leaves the stage after its death animation; this reference keeps it valid for the
  // checks that follow.
  engine::RefPtr<Player> keep(last);
  drawTiles({{3, 0}, {3, 1}, {3, 2}});
  deal(kNoPairs);
  last->getHurt(10);
  EXPECT_TRUE(last->isDead());
  EXPECT_EQ(last->getZOrder(), Player::kDyingZOrder);
  EXPECT_FALSE(last->getLifeBar()->isVisible());
  // The score is credited with the fatal hit, before the death animation has run; the removal and
  // the record of the defeat come after it.
  EXPECT_EQ(GameData::shareData()->getBaseScore(), 1000);
  host.advance(GameParam::shareGameParam()->player_dead_anim_time + 0.1f);
  EXPECT_EQ(enemy(), nullptr);
  EXPECT_EQ(last->getParent(), nullptr);
  EXPECT_EQ(GameData::shareData()->getDefeatEnemyID(), 1);
  EXPECT_EQ(GameData::shareData()->getDefeatEnemys().front().get(), last);
  EXPECT_FLOAT_EQ(last->getBody()->getRotation(), 0);
  EXPECT_TRUE(controller->getEnemies().empty());
  // The game goes on without an enemy: a chain fires no bullet.
  const std::vector<std::pair<int, int>> tiles = {{3, 0}, {3, 1}, {3, 2}};
  for (const auto& tile : tiles) {
    Block* old = controller->Blocks_FindBlockByTilePos(tile.first, tile.second);
    game->getBlockPan()->getBlockLayer()->addChild(
        game->getBlockPan()->createNewBlock(tile.first, tile.second, 4));
    old->removeFromParent();
  }
  drawTiles(tiles);
  int fired = 0;
  stepUntil(
      [&] {
        // Adds up over all 60 frames, so even a bullet present for a single frame makes the sum
        // differ from zero.
        fired += bulletsInFlight();
        return false;
      },
      60);
  EXPECT_EQ(fired, 0);
}

TEST_F(ActorTest, AFatalHeroStrikeCarriesItsOverflowToTheNextEnemies) {
  // 120 against 50: 70 carries over and takes the second enemy (30) too,
  // leaving 40 for the third.
  lineUp({quietEnemy(50), quietEnemy(30), quietEnemy(300)}, {hero120(), Fighter{2, 500, 150, 0, 0, 0}});
  startFight();
  engine::RefPtr<Player> striker(hero());
  engine::RefPtr<Player> first(enemy());
  striker->SpecialAttack();
  EXPECT_TRUE(striker->isStriking());
  // Waits for the second defeat, which proves that the overflow went on past the enemy the hero
  // struck. The extra second afterwards lets the remaining 40 reach the third: 300 - 40 = 260.
  const int done = stepUntil([&] { return GameData::shareData()->getDefeatEnemyID() == 2; }, 60 * 6);
  ASSERT_GT(done, 0);
  host.advance(1.0f);
  ASSERT_NE(enemy(), nullptr);
  EXPECT_EQ(enemy()->getMaxLife(), 300);
  EXPECT_EQ(enemy()->getLife(), 260);
  EXPECT_EQ(first->getPartner(), striker.get());
  // The striker left after the carried-over hit; the next hero stands in front.
  EXPECT_EQ(striker->getParent(), nullptr);
  ASSERT_NE(hero(), nullptr);
  EXPECT_EQ(hero()->getInfo()->id, 2);
  EXPECT_EQ(controller->getHeroes().size(), 1u);
}

TEST_F(ActorTest, AStrikeThatLeavesTheEnemyStandingDismissesTheHeroAndUltraLeavesSpecials) {
  Fighter withUltra = hero120();
  lineUp({quietEnemy(500)}, {withUltra});
  // Set between lineUp and startFight, because makeInfo leaves the ultra ability at 0. The
  // parameter is the number of blocks to convert, here two.
  GameData::shareData()->getMyPets().front()->ultraAbility = Block::kNuclearBomb;
  GameData::shareData()->getMyPets().front()->ultraAbilityParam = 2;
  startFight();
  engine::RefPtr<Player> striker(hero());
  striker->SpecialAttack();
  stepUntil([&] { return !striker->isStriking(); }, 60 * 3);
  // 500 - 120 = 380: the enemy survives, so there is no overflow and the hero leaves after one
  // strike.
  EXPECT_EQ(enemy()->getLife(), 380);
  EXPECT_EQ(striker->getParent(), nullptr);
  EXPECT_EQ(hero(), nullptr) << "no hero left";
  host.advance(0.5f);
  EXPECT_EQ(controller->findBlocksByType(Block::kNuclearBomb).size(), 2u);
  for (const auto& bomb : controller->findBlocksByType(Block::kNuclearBomb)) EXPECT_TRUE(bomb->isVisible());
  // Each converted cell holds exactly one block on the layer.
  EXPECT_EQ(game->getBlockPan()->getBlockLayer()->getChildrenCount(), 42u);
}

TEST_F(ActorTest, ABulletFliesToWhereItsEnemyStoodAndHurtsWhoeverIsInFrontOnArrival) {
  lineUp({quietEnemy(300), quietEnemy(300)}, {});
  startFight();
  engine::RefPtr<Player> first(enemy());
  engine::RefPtr<Player> second(controller->getEnemies()[1]);
  // The second enemy is put on the stage by hand, away from the first, so the place a bullet flies
  // to and the enemy it hurts can be told apart.
  game->getStageLayer()->addChild(second.get());
  second->setPosition(engine::Vec2(400, 880));
  auto fire = [this] {
    Bullet* bullet = Bullet::create(enemy());
    bullet->setPosition(engine::Vec2(100, 300));
    game->addChild(bullet);
    // Started only once the bullet has its position and its parent, since the flight begins from
    // there.
    bullet->runToTarget();
    return engine::RefPtr<Bullet>(bullet);
  };
  // The front changes while the bullet is in the air.
  engine::RefPtr<Bullet> bullet = fire();
  host.step(2);
  // The bullet was fired at the first enemy but looks up the front on arrival, so its 10 points
  // come off the second one.
  game->setCurrentEnemy(second.get());
  stepUntil([&] { return !bullet->getPicture()->isVisible(); }, 120);
  EXPECT_EQ(bullet->getPosition(), first->getPosition());
  EXPECT_EQ(first->getLife(), 300);
  EXPECT_EQ(second->getLife(), 290);
  // A dead or missing enemy takes nothing; the bullet still leaves.
  bullet = fire();
  // Kills the new front enemy, which has 290 left, while the second bullet is on its way; its life
  // must then stay at 0.
  second->getHurt(290);
  stepUntil([&] { return bullet->getParent() == nullptr; }, 60 * 3);
  EXPECT_EQ(bullet->getParent(), nullptr);
  EXPECT_EQ(second->getLife(), 0);
}

// ---- arrivals on the board ----

TEST_F(ActorTest, HeroIconsWaitAboveTheBoardAndTheFrontHeroStartsOnIt) {
  lineUp({quietEnemy(300)}, {hero120(), Fighter{2, 500, 150, 0, 0, 0}, Fighter{3, 500, 180, 0, 0, 0}});
  startFight();
  // The front hero's icon became a hero block of the dealt board.
  BlockList heroes = controller->findBlocksByType(Block::kHero);
  ASSERT_EQ(heroes.size(), 1u);
  EXPECT_EQ(heroes[0]->getHeroId(), 1);
  // A hero strikes when its block comes down to the bottom row, so the block has to start above
  // it.
  EXPECT_GT(heroes[0]->getRow(), 0);
  // The others wait as icons, the next in front rightmost and last.
  BlockList& icons = controller->getHeroIcons();
  ASSERT_EQ(icons.size(), 2u);
  // The icons are stored in reverse line-up order: hero 3 first, hero 2, the next in front, last.
  EXPECT_EQ(icons[0]->getHeroId(), 3);
  EXPECT_EQ(icons[1]->getHeroId(), 2);
  EXPECT_LT(icons[0]->getPositionX(), icons[1]->getPositionX());
  EXPECT_FLOAT_EQ(icons[0]->getPositionY(), ActorLineUp::kHeroIconY);
  EXPECT_EQ(icons[0]->getParent(), game->getBlockPan());
  EXPECT_TRUE(static_cast<HeroBlock*>(icons[0].get())->isIconMode());
}

TEST_F(ActorTest, AHeroBroughtDownStrikesAndTheNextHerosIconJumpsOntoRowFour) {
  lineUp({quietEnemy(1000)}, {hero120(), Fighter{2, 500, 150, 0, 0, 0}});
  startFight();
  deal(kNoPairs);
  // The front hero's block right above a chain in the bottom row.
  Block* old = controller->Blocks_FindBlockByTilePos(3, 1);
  // With the chain below removed, this block drops from row 1 to row 0, and that sets off the
  // hero's strike.
  game->getBlockPan()->getBlockLayer()->addChild(game->getBlockPan()->createHeroBlock(3, 1, 1));
  old->removeFromParent();
  const std::vector<std::pair<int, int>> chain = {{2, 0}, {3, 0}, {4, 0}};
  for (const auto& tile : chain) {
    Block* was = controller->Blocks_FindBlockByTilePos(tile.first, tile.second);
    game->getBlockPan()->getBlockLayer()->addChild(
        game->getBlockPan()->createNewBlock(tile.first, tile.second, 4));
    was->removeFromParent();
  }
  engine::RefPtr<Player> striker(hero());
  drawTiles(chain);
  ASSERT_GT(stepUntil([&] { return striker->isStriking(); }, 60 * 3), 0);
  // One bullet, then the strike.
  ASSERT_GT(stepUntil([&] { return hero() != striker.get(); }, 60 * 3), 0);
  // A chain of three fires one bullet of 10 and the strike takes 120, leaving 870.
  EXPECT_EQ(enemy()->getLife(), 1000 - 10 - 120);
  ASSERT_NE(hero(), nullptr);
  EXPECT_EQ(hero()->getInfo()->id, 2);
  // The next hero walks in, then its icon jumps onto the row below the top.
  ASSERT_EQ(controller->getHeroIcons().size(), 1u);
  ASSERT_GT(stepUntil([&] { return controller->getHeroIcons().empty(); }, 60 * 2), 0);
  BlockList heroes = controller->findBlocksByType(Block::kHero);
  ASSERT_EQ(heroes.size(), 1u);
  EXPECT_EQ(heroes[0]->getHeroId(), 2);
  EXPECT_EQ(heroes[0]->getRow(), 4);
  EXPECT_EQ(heroes[0]->getParent(), game->getBlockPan()->getBlockLayer());
  settle();
  EXPECT_FALSE(controller->isAnimationState());
  // The icon takes the place of a block instead of adding one, so after the refill each column
  // again holds six.
  for (int col = 0; col < 7; ++col) EXPECT_EQ(controller->getColumnCount(col), 6) << col;
}

TEST_F(ActorTest, AHeroIconNeverLandsOnTheChainBeingDrawn) {
  lineUp({quietEnemy(1000)}, {hero120(), Fighter{2, 500, 150, 0, 0, 0}});
  startFight();
  // The last string is row 0, so the second one, all in colour 0, is row 4, where hero icons land.
  // A finger can thus hold six of its blocks in one chain.
  deal({"1313131", "0000000", "3030303", "2424242", "1313131", "0202020"});
  // The finger holds six of the seven row-4 blocks.
  const std::vector<std::pair<int, int>> held = {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}};
  host.touchDown(screenOf(0, 4));
  host.step();
  for (std::size_t i = 1; i < held.size(); ++i) {
    host.touchMove(screenOf(held[i].first, held[i].second));
    host.step();
  }
  ASSERT_EQ(controller->getSelectBlocks().size(), held.size());
  game->getBlockPan()->createNewHero();
  host.advance(0.5f);
  BlockList heroes = controller->findBlocksByType(Block::kHero);
  ASSERT_FALSE(heroes.empty());
  // Column 6 is the one cell of row 4 outside the chain, so the icon has no other place to go, and
  // the six selected blocks stay selected.
  EXPECT_EQ(heroes.back()->getCol(), 6);
  EXPECT_EQ(heroes.back()->getRow(), 4);
  EXPECT_EQ(controller->getSelectBlocks().size(), held.size());
  host.touchUp(screenOf(5, 4));
}

TEST_F(ActorTest, AFullRainbowBarSendsARainbowBlockIntoTheBoard) {
  lineUp({quietEnemy(1000)}, {});
  startFight();
  ASSERT_NE(game->getTopBar(), nullptr);
  controller->addAccumulationCount(GameParam::shareGameParam()->rainbow_combo_count);
  // Counted beforehand, so the check measures what the arrival adds, whatever the dealt board
  // contains.
  const std::size_t rainbowsBefore = controller->findBlocksByType(Block::kRainbow).size();
  game->getBlockPan()->createRainbowBlock();
  // The bar empties as the rainbow leaves it, while the board stays busy until the block has
  // landed.
  EXPECT_EQ(controller->getAccumulationCount(), 0);
  EXPECT_TRUE(controller->isAnimationState());
  EXPECT_EQ(soundsPlayed("audios/creat_rainbow.mp3"), 1);
  host.advance(0.4f);
  EXPECT_FALSE(controller->isAnimationState());
  BlockList rainbows = controller->findBlocksByType(Block::kRainbow);
  ASSERT_EQ(rainbows.size(), rainbowsBefore + 1);
  EXPECT_EQ(rainbows.back()->getParent(), game->getBlockPan()->getBlockLayer());
  // Seven columns of six rows: the rainbow has replaced a block and not been laid over one.
  EXPECT_EQ(game->getBlockPan()->getBlockLayer()->getChildrenCount(), 42u);

  // With no colour block free of specials, only the bar empties.
  for (int col = 0; col < 7; ++col) {
    for (int row = 0; row < 6; ++row) {
      Block* was = controller->Blocks_FindBlockByTilePos(col, row);
      // Metal in all 42 cells leaves no colour block that could become the rainbow.
      game->getBlockPan()->getBlockLayer()->addChild(
          game->getBlockPan()->createNewBlock(col, row, Block::kMetal));
      was->removeFromParent();
    }
  }
  controller->addAccumulationCount(5);
  game->getBlockPan()->createRainbowBlock();
  EXPECT_EQ(controller->getAccumulationCount(), 0);
  EXPECT_FALSE(controller->isAnimationState());
  EXPECT_EQ(controller->findBlocksByType(Block::kRainbow).size(), 0u);
}

TEST_F(ActorTest, TheSpecialGamesThreeHeroesStandAndTheMiddleOneMendsADeadBoard) {
  startFight(true);
  EXPECT_EQ(enemy(), nullptr);
  auto& heroes = controller->getHeroes();
  ASSERT_EQ(heroes.size(), 3u);
  const float xs[] = {180, 360, 540};
  for (std::size_t i = 0; i < 3; ++i) {
    // The special game takes its heroes from the first three entries of the player table and needs
    // no line-up from GameData.
    EXPECT_EQ(heroes[i]->getInfo(), PlayerLoader::sharePlayerLoader()->getActorAt(i));
    EXPECT_EQ(heroes[i]->getParent(), game->getStageLayer());
    EXPECT_EQ(heroes[i]->getPosition(), engine::Vec2(xs[i], 880));
    EXPECT_EQ(heroes[i]->getZOrder(), ActorLineUp::kHeroZ);
  }
  EXPECT_TRUE(controller->findBlocksByType(Block::kHero).empty());
  // A chain leaving no chain behind: the middle hero recolours a block.
  deal({"0202020", "4141414", "3030303", "2424242", "1313131", "1202020"});
  const std::vector<std::pair<int, int>> chain = {{3, 0}, {3, 1}, {3, 2}};
  for (const auto& tile : chain) {
    Block* was = controller->Blocks_FindBlockByTilePos(tile.first, tile.second);
    game->getBlockPan()->getBlockLayer()->addChild(
        game->getBlockPan()->createNewBlock(tile.first, tile.second, 4));
    was->removeFromParent();
  }
  // Whatever falls in, the board ends with a chain: mended if it had none.
  drawTiles(chain);
  settle();
  // The blocks that fall in are not fixed by the test, so it checks the outcome alone and not
  // whether the hero had to act.
  EXPECT_TRUE(controller->checkEliminate(true));
  EXPECT_TRUE(controller->isMovePossible());
}

TEST_F(ActorTest, DamageNumbersRiseFromTheEnemyAndDefeatsReachTheResult) {
  lineUp({quietEnemy(15), quietEnemy(300)}, {});
  startFight();
  game->addDamageNumberEffect("10x2", true);
  engine::LabelBMFont* label = nullptr;
  // The label is not handed back by the call, so it is found on the stage layer by its text.
  for (engine::Node* child : game->getStageLayer()->getChildren()) {
    if (auto* l = dynamic_cast<engine::LabelBMFont*>(child)) {
      if (l->getString() == "10x2") label = l;
    }
  }
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getZOrder(), ScorePopups::kDamageZ);
  EXPECT_FLOAT_EQ(label->getScale(), 1.3f);
  EXPECT_EQ(label->getPosition(), enemy()->getPosition());
  engine::RefPtr<engine::LabelBMFont> keep(label);
  // Nine frames are 0.15 seconds, in which the number has to rise by at least 25; after a further
  // 0.3 seconds it is gone.
  host.step(9);
  const engine::Vec2 rise = label->getPosition() - enemy()->getPosition();
  EXPECT_GE(rise.y, 25);
  host.advance(0.3f);
  EXPECT_EQ(label->getParent(), nullptr);

  EXPECT_EQ(HttpGameResultRequest::buildMessage(false).monsterlevel(), 0);
  enemy()->getHurt(15);
  // The result message counts a defeat once the death animation has ended, by which time the next
  // enemy is in front.
  host.advance(GameParam::shareGameParam()->player_dead_anim_time + 0.1f);
  EXPECT_EQ(HttpGameResultRequest::buildMessage(false).monsterlevel(), 1);
  EXPECT_EQ(enemy()->getMaxLife(), 300);
}
