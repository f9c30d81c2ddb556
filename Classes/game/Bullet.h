#pragma once

#include "engine/2d/Sprite.h"

class Player;

// A shot from a removed block at the front enemy.
class Bullet : public engine::Sprite {
 public:
  static Bullet* create(Player* target);
  bool init(Player* target);

  int getDamage() const { return damage_; }
  void setDamage(int damage) { damage_ = damage; }
  bool isCraze() const { return craze_; }

  // Flies to where the front enemy stands now.
  void runToTarget();
  // Hurts whichever enemy is in front on arrival, if any.
  void hitEnemy();
  void hideBulletImg();

 private:
  engine::RefPtr<Player> target_;
  engine::Sprite* picture_ = nullptr;  // a child, kept by the tree
  int damage_ = 1;
  bool craze_ = false;
};
