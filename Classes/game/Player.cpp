/*
 * Runs one actor on the stage, enemy or hero, from its animations to its damage and death. An
 * enemy's timer calls scheduleAttack, which may lead to Attack and a changed block on the board. A
 * hero's SpecialAttack moves him to the enemy, and the end of his "attack" movement leads to
 * SpecialAttackFinish, which deals the damage. A killing hit queues DeathAnimStart, which hands
 * any excess to the next enemy through notifyHurtDelay, while partner_ keeps the hero at hand
 * until the excess is used up.
 */
#include "game/Player.h"

#include <algorithm>
#include <cstdio>

#include "app/AudioPlayer.h"
#include "app/LocalSettings.h"
#include "app/Utils.h"
#include "board/Block.h"
#include "board/BlockController.h"
#include "board/BlockPan.h"
#include "board/FrazeBlock.h"
#include "board/MudBlock.h"
#include "config/GameParam.h"
#include "config/PlayerInfo.h"
#include "engine/2d/LabelTTF.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/base/Log.h"
#include "game/ActorLineUp.h"
#include "game/GameData.h"
#include "game/GameScene.h"
#include "game/ProgressBar.h"

namespace {

// The other abilities handled in Attack are named by the block kind they put down; recolouring has
// no such kind and needs a value of its own.
constexpr int kRecolour = -100;
// Recolouring picks among the first four colours, so it never adds the fifth.
constexpr int kRecolourColours = 4;
// The metal attack redraws a bottom-row target at most this often.
constexpr int kMetalRedraws = 100;
// Equals the hero's wait and step in notifyAttackNext, 0.15 + 0.1 seconds, so the carried hit
// lands as he arrives.
constexpr float kOverflowDelay = 0.25f;
constexpr float kFinishingDesignWidth = 720;

// Armature listeners without a retained target: the armature is our own
// child, so it cannot outlive us, and a retained target would keep an actor
// that never joined the stage alive for good.
template <class Handler>
engine::ArmatureAnimation::MovementCallback movementListener(Handler handler) {
  return engine::ArmatureAnimation::MovementCallback(
      std::function<void(engine::Armature*, engine::MovementEventType, const std::string&)>(handler));
}

// A looping movement reports LoopComplete at the end of each round, so both types count as an end.
bool isComplete(engine::MovementEventType type) {
  return type == engine::MovementEventType::Complete || type == engine::MovementEventType::LoopComplete;
}

}  // namespace

Player* Player::create(PlayerInfo* info, int unused, bool unusedFlag) {
  (void)unused;
  (void)unusedFlag;
  if (!info) return nullptr;
  auto* player = new Player();
  // Deleted by hand on failure, because autorelease has not taken the object yet.
  if (!player->init() || !player->customInit(info)) {
    delete player;
    return nullptr;
  }
  player->autorelease();
  return player;
}

bool Player::customInit(PlayerInfo* info) {
  paused_ = false;
  info_ = info;
  isEnemy_ = info->isEnemy;
  maxLife_ = life_ = info->maxLife;
  setAnchorPoint(engine::Vec2(0.5f, 0));

  body_ = engine::Armature::create(info->armatureName);
  body_->getAnimation()->setMovementEventCallFunc(
      movementListener([this](engine::Armature* a, engine::MovementEventType t, const std::string& m) {
        onBodyMovement(a, t, m);
      }));
  // A missing movement is only logged; the actor is still created.
  if (!body_->getAnimation()->play("stand"))
    engine::log("Player: actor %d has no \"stand\" movement", info->id);
  const engine::Size size = body_->getContentSize();
  setContentSize(size);
  body_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  body_->setPosition(engine::Vec2(size.width / 2, size.height / 2));
  addChild(body_);

  // The pets' skeletons have their origin at the picture's middle; the
  // shadow goes under the feet, below that origin at the box's bottom.
  shadow_ = engine::Sprite::create("menuscene/ui_shadow.png");
  const float shadowWidth = shadow_->getContentSize().width;
  // Makes the shadow as wide as the body: a picture 100 wide under a body 150 wide gets 1.5. A
  // width of zero keeps 1 and avoids the division.
  const float shadowScale = shadowWidth > 0 ? size.width / shadowWidth : 1;
  shadow_->setScale(shadowScale);
  shadow_->setPosition(engine::Vec2(body_->getSkeleton()->getPosition().x,
                                    shadow_->getContentSize().height * shadowScale * 0.25f));
  // As a child of the body, the shadow grows and turns with it in the death animation.
  body_->addChild(shadow_, -1);

  flash_ = engine::Armature::create("flash");
  flash_->getAnimation()->setMovementEventCallFunc(
      movementListener([this](engine::Armature* a, engine::MovementEventType t, const std::string& m) {
        onFlashMovement(a, t, m);
      }));
  // Started and stopped at once, then hidden, until PlayerHurt plays it.
  flash_->getAnimation()->play("flash", 0);
  flash_->getAnimation()->stop();
  flash_->setPosition(engine::Vec2(size.width / 2, size.height / 2));
  flash_->setVisible(false);
  addChild(flash_, 1);

  // Heroes have no life bar, hence the null checks on lifeBar_ elsewhere.
  if (isEnemy_) {
    buildLifeBar();
    setZOrder(kEnemyZOrder);
  } else {
    setZOrder(kHeroZOrder);
  }
  // The artwork faces left: an enemy drawn facing right and a hero drawn
  // facing left are turned round; the life bar turns back so it still reads.
  if ((isEnemy_ && info->orientation == 1) || (!isEnemy_ && info->orientation == 0)) {
    setRotationY(180);
    if (lifeBar_) lifeBar_->setRotationY(180);
  }
  return true;
}

void Player::buildLifeBar() {
  lifeBar_ = ProgressBar::create();
  // The bar's maximum is held at 1 or more, even for an actor listed with no life.
  lifeBar_->initProgress("enemys/ui_mirc01.png", "enemys/ui_mirc_left.png", "enemys/ui_mirc_mid.png",
                         "enemys/ui_mirc_right.png", static_cast<float>(std::max(1, maxLife_)));
  lifeBar_->setBarOffY(2);
  const engine::Size bar = lifeBar_->getContentSize();
  // Centred above the actor; turned round about its own middle when mirrored.
  lifeBar_->setAnchorPoint(engine::Vec2(0.5f, 0));
  lifeBar_->setPosition(engine::Vec2(getContentSize().width / 2, getContentSize().height));
  lifeBar_->setValue(maxLife_, 0);

  engine::Sprite* plate = engine::Sprite::create("enemys/ui_mirc_top.png");
  plate->setAnchorPoint(engine::Vec2(0, 0));
  plate->setPosition(engine::Vec2(0, 24));
  engine::LabelTTF* index = engine::LabelTTF::create(Utils::formatInt(info_->enemyIndex), "Verdana-Bold", 24);
  index->setAnchorPoint(engine::Vec2(0.5f, 0));
  index->setPosition(engine::Vec2(16, 5));
  plate->addChild(index);
  engine::LabelTTF* name = engine::LabelTTF::create(info_->name, "Helvetica", 24);
  name->setAnchorPoint(engine::Vec2(0.5f, 0));
  name->setPosition(engine::Vec2(115, 5));
  plate->addChild(name);
  lifeBar_->addChild(plate, 1, kNamePlateTag);
  (void)bar;
  addChild(lifeBar_, 2);
}

// ---- damage ----

bool Player::getHurt(int damage) {
  // A missing attack value (−1) must not heal.
  damage = std::max(0, damage);
  // Read before the subtraction, so a hit on an actor already dead does not run its death and pay
  // its score again. True is returned for the killing hit alone.
  const bool wasDead = isDead();
  // Life 30 hit for 50 leaves -20 and an overflow of 20.
  life_ -= damage;
  // Only this hit's excess counts; an exact kill carries nothing over.
  overflow_ = life_ < 0 ? -life_ : 0;
  if (wasDead) return false;
  if (isDead()) {
    // Stopped before the death animation, so a dying enemy gets no further attack ticks.
    stopAttackTimer();
    PlayerDead();
    return true;
  }
  if (lifeBar_) lifeBar_->setValue(life_, 0);
  PlayerHurt();
  return false;
}

// ---- animations ----

void Player::playStand() {
  // A "hurt" movement may end after the actor has died; the check keeps a dying body from standing
  // up again.
  if (!isDead()) body_->getAnimation()->play("stand");
}

// Played once; onBodyMovement then returns the body to "stand", or lands the blow if a strike is
// on.
void Player::PlayerAttack() { body_->getAnimation()->play("attack", 0); }

void Player::PlayerHurt() {
  if (isDead()) return;
  body_->getAnimation()->play("hurt", 0);
  flash_->setVisible(true);
  flash_->getAnimation()->play("flash", 0);
  AudioPlayer::sharePlayer()->playEffect("audios/enemy_be_attacked.mp3");
}

void Player::onBodyMovement(engine::Armature* armature, engine::MovementEventType type,
                            const std::string& movement) {
  if (!isComplete(type)) return;
  // The same movement serves a plain attack and a hero's strike; striking_ tells which of them has
  // just ended.
  if (striking_ && movement == "attack") {
    SpecialAttackFinish(armature, type, movement);
    return;
  }
  if (movement == "attack" || movement == "hurt") playStand();
}

void Player::onFlashMovement(engine::Armature* armature, engine::MovementEventType type,
                             const std::string& movement) {
  (void)armature;
  (void)movement;
  if (!isComplete(type)) return;
  flash_->setVisible(false);
  flash_->getAnimation()->stop();
}

void Player::PlayerDead() {
  if (lifeBar_) lifeBar_->setVisible(false);
  // Moves the actor to the depth for dying ones, away from the one customInit gave it.
  setZOrder(kDyingZOrder);
  const float time = GameParam::shareGameParam()->player_dead_anim_time;
  const engine::Vec2 at = getPosition();
  const engine::Size size = getContentSize();
  // The outer node follows the path while the body spins and grows for the whole time. With a time
  // of 1 second, the jump takes 0.6 and the drop past the lower right corner 0.4.
  runAction(engine::Sequence::create(
      {engine::CallFunc::create(this, &Player::DeathAnimStart),
       engine::JumpTo::create(time * 3 / 5, engine::Vec2(at.x + 70, at.y), 300, 1),
       engine::MoveTo::create(time * 2 / 5,
                              engine::Vec2(kFinishingDesignWidth + size.width / 2, -size.height)),
       engine::CallFunc::create(this, &Player::DeathAnimFinish)}));
  body_->runAction(
      engine::Spawn::create({engine::ScaleTo::create(time, 2), engine::RotateTo::create(time, 720)}));
  AudioPlayer::sharePlayer()->playEffect("audios/enemy_be_killed.mp3");
  // The score is paid at the killing blow; the defeat itself is recorded later, in
  // DeathAnimFinish.
  GameData::shareData()->addBaseScore(info_->score);
  GameScene* scene = GameScene::shareGameScene();
  if (scene->getBlockPan()) scene->updateScore();
}

void Player::DeathAnimStart() {
  // Erasing the actor from the enemy list below may drop a reference that keeps it alive.
  engine::RefPtr<Player> keep(this);
  GameScene* scene = GameScene::shareGameScene();
  auto& enemies = BlockController::shareData()->getEnemies();
  if (!enemies.empty()) {
    auto self = std::find_if(enemies.begin(), enemies.end(),
                             [this](const engine::RefPtr<Player>& p) { return p.get() == this; });
    enemies.erase(self != enemies.end() ? self : enemies.begin());
    ActorLineUp::createNewEnemy();
  } else if (scene->getCurrentEnemy() == this) {
    scene->setCurrentEnemy(nullptr);
  }
  // Read after the list has changed, so an enemy that has just moved up can take the excess.
  Player* next = scene->getCurrentEnemy();
  // The excess needs another enemy to land on and a hero to deliver it. With an overflow of 20 the
  // next enemy is told 20 and the hero stays; with none he is sent off.
  if (next && next != this && overflow_ >= 1 && partner_) {
    next->notifyHurtDelay(overflow_, partner_.get());
    partner_->notifyAttackNext(true);
  } else if (partner_) {
    partner_->notifyAttackNext(false);
  }
}

void Player::DeathAnimFinish() {
  engine::RefPtr<Player> keep(this);
  // The actor itself is handed to addDefeatEnemy, so the spin and the double size are undone
  // first.
  body_->setRotation(0);
  body_->setScale(1);
  GameData::shareData()->addDefeatEnemy(this);
  removeFromParentAndCleanup(true);
}

void Player::setPlayerFrame(float width, float height) {
  const engine::Size& size = getContentSize();
  if (size.width <= 0 || size.height <= 0) return;
  // Shrinks to fit but does not enlarge: 200 by 300 in a frame of 100 by 100 gets a third, while
  // 50 by 50 keeps 1.
  setScale(std::min({width / size.width, height / size.height, 1.0f}));
}

// ---- the enemy's attacks ----

void Player::startAttackTimer() {
  // Heroes have no timer; they strike through SpecialAttack.
  if (!isEnemy_) return;
  const float interval = info_->attackInterval;
  if (interval <= 0) {
    // Every frame would be no game at all.
    engine::log("Player: actor %d has no attack interval; it does not attack", info_->id);
    return;
  }
  timerRunning_ = true;
  schedule(&Player::scheduleAttack, interval);
}

void Player::stopAttackTimer() {
  timerRunning_ = false;
  unschedule(&Player::scheduleAttack);
}

void Player::scheduleAttack(float dt) {
  (void)dt;
  BlockController* controller = BlockController::shareData();
  GameScene* scene = GameScene::shareGameScene();
  // A tick that falls here is lost, not put off: the next chance comes a full interval later.
  if (isDead() || paused_ || scene->isPaused() || controller->isAnimationState()) return;
  if (controller->isBonusAutoRun()) {
    // Bonus time: the enemy stops for good.
    unscheduleAllSelectors();
    timerRunning_ = false;
    return;
  }
  // Once time is up the board only waits for bonus time.
  if (scene->isGameEnded()) return;
  // On a board without a move the chance is not drawn, because Attack is also what repairs the
  // board.
  if (!controller->isMovePossible() || Utils::getRandomProbability(info_->attackChance)) Attack();
}

void Player::showAttackEffect(Block* block) {
  GameScene* scene = GameScene::shareGameScene();
  BlockPan* pan = scene->getBlockPan();
  if (!pan || !getParent()) return;
  engine::Layer* board = pan->getEffectLayer();
  const engine::Vec2 middle(getContentSize().width / 2, getContentSize().height / 2);
  // The actor and the effect layer have different parents, so the start goes through world space.
  // The block's position is used as it is, which needs the effect and block layers to share an
  // origin.
  const engine::Vec2 from = board->convertToNodeSpace(convertToWorldSpace(middle));
  attackEffect_ = pan->createEffectP2P(from, block->getPosition(), "game_enemy_attack", 1019, 0, 0, nullptr);
}

void Player::swapTarget(Block* old, Block* fresh) {
  BlockPan* pan = GameScene::shareGameScene()->getBlockPan();
  // The old block leaves its layer below, which may release its last other reference.
  engine::RefPtr<Block> keep(old);
  engine::Armature* flash = engine::Armature::create("flash");
  flash->getAnimation()->setMovementEventCallFunc(
      movementListener([](engine::Armature* a, engine::MovementEventType t, const std::string&) {
        if (isComplete(t)) a->removeFromParentAndCleanup(true);
      }));
  // The flash removes itself when its movement ends, so it is added only if that movement really
  // started.
  if (flash->getAnimation()->play("flash", 0)) {
    flash->setPosition(fresh->getPosition());
    pan->getEffectLayer()->addChild(flash);
  }
  pan->getBlockLayer()->addChild(fresh);
  old->removeFromParentAndCleanup(true);
  target_ = fresh;
}

void Player::Attack() {
  // For a hero this is just the animation; the board work below belongs to enemies.
  if (!isEnemy_) {
    PlayerAttack();
    return;
  }
  GameScene* scene = GameScene::shareGameScene();
  BlockController* controller = BlockController::shareData();
  BlockPan* pan = scene->getBlockPan();
  if (!pan) return;
  // The flag may date from before the latest changes on the board, so a "possible" is checked
  // again before it is relied on.
  if (controller->isMovePossible()) {
    // The hint's chain survives the check.
    BlockList hint = controller->getChainBlocks();
    controller->setMovePossible(controller->checkEliminate(true));
    controller->getChainBlocks() = std::move(hint);
  }
  if (!controller->isMovePossible()) {
    EnemySpecialAttack();
    // The flag goes up only if the repair really made a move. Otherwise it stays down and a later
    // tick tries again.
    if (controller->checkEliminate(true)) controller->setMovePossible(true);
    return;
  }

  Block* target = controller->findRandomNormalBlock(true);
  const int ability = info_->ability;
  // Metal is not put on the bottom row, row 0. After 100 redraws the target becomes null, which
  // ends the loop and leaves only the attack animation.
  for (int draw = 0; target && ability == Block::kMetal && target->getRow() == 0; ++draw)
    target = draw < kMetalRedraws ? controller->findRandomNormalBlock(true) : nullptr;
  if (!target) {
    PlayerAttack();
    return;
  }
  // The target is about to be replaced, so a drawn chain that holds it cannot stand.
  if (controller->isSelected(target)) controller->dropDrawnChain();
  bool hintAgain = false;
  BlockList& hint = controller->getChainBlocks();
  if (std::any_of(hint.begin(), hint.end(),
                  [target](const engine::RefPtr<Block>& b) { return b.get() == target; })) {
    // Cleared while the old block is still in place; the new hint waits until after the swap, so
    // that it sees the new block.
    controller->clearHint();
    hintAgain = true;
  }
  showAttackEffect(target);

  // The reference keeps the block alive and the copies below keep its place and colour, whatever
  // createNewBlock does to the grid.
  engine::RefPtr<Block> old(target);
  const int col = target->getCol(), row = target->getRow(), colour = target->getType();
  Block* fresh = nullptr;
  if (ability == kRecolour) {
    // One of the first four colours other than the target's own.
    int pick =
        BlockController::randomInt(0, colour < kRecolourColours ? kRecolourColours - 1 : kRecolourColours);
    // Skips the target's own colour. This relies on randomInt leaving out its upper bound: colour
    // 2 draws 0, 1 or 2, and the 2 moves up to 3, so the result is 0, 1 or 3.
    if (colour < kRecolourColours && pick >= colour) ++pick;
    fresh = pan->createNewBlock(col, row, pick);
  } else if (ability == Block::kMetal) {
    fresh = pan->createNewBlock(col, row, Block::kMetal);
  } else if (ability == Block::kMud) {
    fresh = pan->createNewBlock(col, row, Block::kMud);
    // The new block's type is mud, so the colour it replaced has to be passed on separately.
    if (auto* mud = dynamic_cast<MudBlock*>(fresh)) mud->startMud(colour);
  } else if (ability == Block::kFrozen) {
    fresh = pan->createNewBlock(col, row, Block::kFrozen);
    if (auto* frozen = dynamic_cast<FrazeBlock*>(fresh)) frozen->startFraze(colour);
  }
  // An ability not listed above makes no block; the board stays as it is and the enemy still plays
  // its attack.
  if (fresh) swapTarget(old.get(), fresh);
  if (hintAgain) {
    engine::log("Player: the attack changed the hint; hinting again");
    pan->CheckForHint();
  }
  PlayerAttack();
}

void Player::EnemySpecialAttack() {
  BlockController* controller = BlockController::shareData();
  BlockPan* pan = GameScene::shareGameScene()->getBlockPan();
  if (!pan) return;
  // The list is read by its ends: the last block is replaced by one in the first block's colour.
  // For A, B, C the block C is redone in the colour of A.
  BlockList repair = controller->findEnemySpecialAttackTargetBlock();
  if (repair.empty()) return;
  Block* target = repair.back().get();
  // The chain being drawn is left alone; the next tick repairs instead.
  if (controller->isSelected(target)) return;
  const int colour = repair.front()->getType();
  showAttackEffect(target);
  engine::RefPtr<Block> old(target);
  if (Block* fresh = pan->createNewBlock(target->getCol(), target->getRow(), colour))
    swapTarget(old.get(), fresh);
  PlayerAttack();
}

// ---- the hero's strike ----

void Player::SpecialAttack() {
  GameScene* scene = GameScene::shareGameScene();
  Player* enemy = scene->getCurrentEnemy();
  // A strike under way blocks another, as both would end in the same movement callback.
  if (!enemy || striking_) return;
  striking_ = true;
  // The end of this movement lands the blow, not the end of the move below.
  body_->getAnimation()->play("attack", 0);
  // Used as a duration in seconds, so a larger value makes the hero slower.
  const float time = GameParam::shareGameParam()->hero_attack_move_speed;
  runAction(engine::EaseSineIn::create(engine::MoveTo::create(time, enemy->getPosition())));
}

void Player::SpecialAttackFinish(engine::Armature* armature, engine::MovementEventType type,
                                 const std::string& movement) {
  (void)armature;
  (void)movement;
  if (!isComplete(type) || !striking_) return;
  striking_ = false;
  // Leaving the hero list and the stage may drop the last other references before this method
  // ends.
  engine::RefPtr<Player> keep(this);
  UltraAttack();
  auto& heroes = BlockController::shareData()->getHeroes();
  // Taken off the list before createNewHero is called, so the list no longer holds the spent hero
  // by then.
  heroes.erase(std::remove_if(heroes.begin(), heroes.end(),
                              [this](const engine::RefPtr<Player>& p) { return p.get() == this; }),
               heroes.end());
  ActorLineUp::createNewHero(false);
  GameScene* scene = GameScene::shareGameScene();
  // Looked up again, because the enemy the strike set out for may be gone by now.
  Player* enemy = scene->getCurrentEnemy();
  if (!enemy) {
    removeFromParentAndCleanup(true);
    return;
  }
  const int power = std::max(0, info_->attackPower);
  scene->addDamageNumberEffect(Utils::formatInt(power), false);
  const bool killed = enemy->getHurt(power);
  // DeathAnimStart reads partner_ to find the hero. getHurt only queues that step as an action, so
  // setting it here is in time.
  enemy->partner_ = this;
  // A fatal strike keeps the hero until the enemy's death animation lets it go.
  if (!killed) removeFromParentAndCleanup(true);
}

void Player::UltraAttack() {
  const int kind = info_->ultraAbility;
  const int count = info_->ultraAbilityParam;
  // Only kinds below zero are made here; a kind of zero or more, or a count of zero or less, means
  // no ultra attack.
  if (kind >= 0 || count <= 0) return;
  BlockController* controller = BlockController::shareData();
  BlockPan* pan = GameScene::shareGameScene()->getBlockPan();
  if (!pan) return;
  int made = 0;
  // Every colour cell in random order; the chain being drawn keeps its blocks.
  for (const auto& tile :
       controller->getNormalBlocks(BlockController::kColumns * BlockController::kRows, false)) {
    if (made >= count) break;
    engine::RefPtr<Block> old(controller->Blocks_FindBlockByTilePos(tile->col, tile->row));
    // Skipped cells do not count towards `made`, so the attack goes on looking until it has enough
    // or runs out of cells.
    if (!old || controller->isSelected(old.get()) || controller->isRemovedBlock(old.get())) continue;
    Block* fresh = pan->createNewBlock(tile->col, tile->row, kind);
    if (!fresh) break;
    // Hidden and fully transparent until its turn, so the old block shows through the wait.
    fresh->setVisible(false);
    fresh->setOpacity(0);
    pan->getBlockLayer()->addChild(fresh);
    // The captured reference keeps the old block alive until the delayed action retires it.
    engine::Callback<> retire(std::function<void()>([old] {
      old->removeDirectly(false);
      // Out of the grid already, so no rearrangement will take it away.
      old->removeFromParentAndCleanup(true);
    }));
    // The blocks appear one after another: the third, with `made` at 2, waits 0.08 seconds. The
    // old block goes only after the new one has faded in.
    fresh->runAction(engine::Sequence::create({engine::DelayTime::create(static_cast<float>(made) * 0.04f),
                                               engine::Show::create(), engine::FadeIn::create(0.08f),
                                               engine::CallFunc::create(retire)}));
    ++made;
  }
}

// ---- carry-over ----

void Player::notifyHurtDelay(int damage, Player* partner) {
  // Here overflow_ holds the damage still to come, until getHurt replaces it with this actor's own
  // excess.
  overflow_ = damage;
  partner_ = partner;
  body_->getAnimation()->stop();
  scheduleOnce(&Player::updateNextEnemyDead, kOverflowDelay);
}

void Player::updateNextEnemyDead(float dt) {
  (void)dt;
  // The actor may have died from another hit during the delay.
  if (isDead() || overflow_ < 1) return;
  GameScene::shareGameScene()->addDamageNumberEffect(Utils::formatInt(overflow_), false);
  // The excess can pass through several enemies: 50 against a life of 30 leaves 20, and 20 against
  // 15 leaves 5 for the next.
  if (getHurt(overflow_)) return;  // dead: its own death carries the rest on
  if (partner_) partner_->notifyAttackNext(false);
  body_->getAnimation()->play("stand");
}

void Player::notifyAttackNext(bool stay) {
  if (stay) {
    // The hero waits, then steps 10 to the right towards the next enemy while his body is held
    // still.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.15f), engine::MoveBy::create(0.1f, engine::Vec2(10, 0))}));
    body_->getAnimation()->stop();
  } else {
    // The enemy's partner_ still refers to the hero, so leaving the stage does not destroy him
    // during this call.
    removeFromParentAndCleanup(true);
  }
}
