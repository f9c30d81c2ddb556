#pragma once

#include "engine/2d/Sprite.h"

// An actor beside the board: a hero of the player or an enemy. Here the
// part the board relies on: its life and whether it is still standing.
class Player : public engine::Sprite {
 public:
  static Player* create(int maxLife, bool isEnemy);
  bool init(int maxLife, bool isEnemy);

  bool isEnemy() const { return isEnemy_; }
  int getMaxLife() const { return maxLife_; }
  int getLife() const { return life_; }
  bool isDead() const { return life_ <= 0; }
  // Damage beyond the last life point of the last hit.
  int getOverflow() const { return overflow_; }
  bool isPaused() const { return paused_; }
  void setPaused(bool paused) { paused_ = paused; }

  // Returns whether this hit killed the actor.
  bool getHurt(int damage);
  // A hero block reached this hero: its special attack. The actors' attacks
  // build on this; here the arrival is recorded.
  virtual void SpecialAttack();

 private:
  bool isEnemy_ = false;
  int maxLife_ = 0;
  int life_ = 0;
  bool paused_ = false;
  int overflow_ = 0;
};
