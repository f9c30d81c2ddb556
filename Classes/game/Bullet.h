#pragma once

#include <string>

#include "engine/2d/Sprite.h"

class BulletInfo;
class Player;
namespace engine {
class ParticleSystem;
}

// A shot from a removed block at the front enemy: the picture and power of
// the account's bullet level, a particle trail, harder and brighter in craze
// mode.
class Bullet : public engine::Sprite {
 public:
  // Seconds the trail lingers after the hit.
  static constexpr float kTrailTime = 1.6f;

  static Bullet* create(Player* target);
  bool init(Player* target);

  BulletInfo* getBulletInfo() const { return bulletInfo_.get(); }
  int getDamage() const { return damage_; }
  void setDamage(int damage) { damage_ = damage; }
  bool isCraze() const { return craze_; }
  engine::Sprite* getPicture() const { return picture_; }
  engine::ParticleSystem* getTrail() const { return trail_; }
  // What the hit shows: the damage, or in craze mode base and factor ("10x2").
  std::string getDamageText() const;

  // Flies to where the front enemy stands now.
  void runToTarget();
  // Hurts whichever enemy is in front on arrival, if any.
  void hitEnemy();
  void hideBulletImg();

 private:
  engine::RefPtr<BulletInfo> bulletInfo_;
  engine::RefPtr<Player> target_;
  engine::Sprite* picture_ = nullptr;  // children, kept by the tree
  engine::ParticleSystem* trail_ = nullptr;
  int damage_ = 0;
  bool craze_ = false;
  float crazePower_ = 1;
};
