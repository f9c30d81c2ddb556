#pragma once

#include <string>

#include "engine/2d/Sprite.h"
#include "engine/base/Ref.h"

namespace engine {
class Armature;
enum class MovementEventType;
}  // namespace engine

class Block;
class PlayerInfo;
class ProgressBar;

// An actor beside the board: a hero of the player or an enemy. Its body is
// the armature named by its record; an enemy carries a life bar with a name
// plate and attacks the board on its own timer, a hero strikes the enemy
// when its hero block reaches the bottom row. Damage beyond an enemy's last
// life point carries over to the next enemy.
class Player : public engine::Sprite {
 public:
  static constexpr int kNamePlateTag = 0;
  static constexpr int kHeroZOrder = 0;
  static constexpr int kEnemyZOrder = 1;
  static constexpr int kDyingZOrder = 1000;

  // The two numbers after the record are not used.
  static Player* create(PlayerInfo* info, int unused = 0, bool unusedFlag = false);
  bool customInit(PlayerInfo* info);

  PlayerInfo* getInfo() const { return info_.get(); }
  bool isEnemy() const { return isEnemy_; }
  int getMaxLife() const { return maxLife_; }
  int getLife() const { return life_; }
  bool isDead() const { return life_ <= 0; }
  // Damage beyond the last life point of the last hit.
  int getOverflow() const { return overflow_; }
  bool isPaused() const { return paused_; }
  void setPaused(bool paused) { paused_ = paused; }
  Player* getPartner() const { return partner_.get(); }
  Block* getTarget() const { return target_.get(); }
  engine::Armature* getBody() const { return body_; }
  engine::Armature* getFlash() const { return flash_; }
  engine::Sprite* getShadow() const { return shadow_; }
  ProgressBar* getLifeBar() const { return lifeBar_; }
  bool isStriking() const { return striking_; }
  bool isAttackTimerRunning() const { return timerRunning_; }

  // Returns whether this hit killed the actor.
  bool getHurt(int damage);

  // ---- animations ----
  void PlayerAttack();
  void PlayerHurt();
  void PlayerDead();

  // ---- enemy ----
  // Starts the attack timer at the record's interval.
  void startAttackTimer();
  void stopAttackTimer();
  void scheduleAttack(float dt);
  void Attack();
  // With no chain left on the board: recolours one block so that one exists.
  void EnemySpecialAttack();

  // ---- hero ----
  void SpecialAttack();
  void SpecialAttackFinish(engine::Armature* armature, engine::MovementEventType type,
                           const std::string& movement);
  void UltraAttack();

  // ---- carry-over of damage ----
  void notifyHurtDelay(int damage, Player* partner);
  void updateNextEnemyDead(float dt);
  void notifyAttackNext(bool stay);
  void DeathAnimStart();
  void DeathAnimFinish();

  // Fits the actor into a w × h frame, never enlarging it.
  void setPlayerFrame(float width, float height);

 private:
  void buildLifeBar();
  void onBodyMovement(engine::Armature* armature, engine::MovementEventType type,
                      const std::string& movement);
  void onFlashMovement(engine::Armature* armature, engine::MovementEventType type,
                       const std::string& movement);
  // The enemy's effect from where it stands to the block it changes.
  void showAttackEffect(Block* block);
  // Puts `fresh` in `old`'s place on the board with a flash; `old` leaves.
  void swapTarget(Block* old, Block* fresh);
  void playStand();

  engine::Armature* body_ = nullptr;  // children, kept by the tree
  engine::RefPtr<PlayerInfo> info_;
  bool isEnemy_ = false;
  ProgressBar* lifeBar_ = nullptr;
  int maxLife_ = 0;
  int life_ = 0;
  engine::Armature* flash_ = nullptr;
  engine::Sprite* shadow_ = nullptr;
  engine::RefPtr<Block> target_;
  engine::Armature* attackEffect_ = nullptr;
  bool paused_ = false;
  int overflow_ = 0;
  engine::RefPtr<Player> partner_;
  bool striking_ = false;
  bool timerRunning_ = false;
};
