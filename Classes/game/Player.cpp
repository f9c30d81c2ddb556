#include "game/Player.h"

#include "engine/base/Log.h"

Player* Player::create(int maxLife, bool isEnemy) { return engine::createAndInit<Player>(maxLife, isEnemy); }

bool Player::init(int maxLife, bool isEnemy) {
  if (!Sprite::init()) return false;
  setAnchorPoint(engine::Vec2(0.5f, 0));
  isEnemy_ = isEnemy;
  maxLife_ = life_ = maxLife;
  return true;
}

bool Player::getHurt(int damage) {
  const bool wasDead = isDead();
  life_ -= damage;
  if (life_ < 0) overflow_ = -life_;
  return !wasDead && isDead();
}

void Player::SpecialAttack() { engine::log("Player: special attack (life %d)", life_); }
