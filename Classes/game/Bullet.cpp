/*
 * Builds a projectile sprite, flies it at the current enemy and deals its damage on arrival. init
 * fixes picture, trail and damage from the account's bullet level and the craze state at that
 * moment; runToTarget then plays flight, hit, hiding and removal as one sequence. The enemy is
 * asked from the scene at launch and again on impact, so the one passed to create need not be the
 * one hurt.
 */
#include "game/Bullet.h"

#include <cstdio>

#include "account/UserData.h"
#include "board/BlockController.h"
#include "config/BulletInfo.h"
#include "config/BulletLoader.h"
#include "config/XmlArray.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "game/Flight.h"
#include "game/GameScene.h"
#include "game/Player.h"

namespace {

// The account's level, or the highest the table has when the server's level
// goes beyond it (a newer server with more levels).
BulletInfo* bulletOfLevel(int level) {
  BulletLoader* loader = BulletLoader::shareBullteLoader();
  if (BulletInfo* info = loader->getBulletByLevel(level)) return info;
  const std::size_t count = loader->getBulletList()->size();
  // Without this test count - 1 would wrap around to a huge unsigned number.
  if (count == 0) return nullptr;
  engine::log("Bullet: no bullet level %d; using level %zu", level, count - 1);
  // Treats levels as running from 0 to count - 1: with five entries, level 7 falls back to 4 and
  // level -2 to 0.
  return loader->getBulletByLevel(level < 0 ? 0 : static_cast<int>(count - 1));
}

}  // namespace

Bullet* Bullet::create(Player* target) { return engine::createAndInit<Bullet>(target); }

bool Bullet::init(Player* target) {
  if (!Sprite::init()) return false;
  target_ = target;
  bulletInfo_ = bulletOfLevel(UserData::shareUserData()->BulletLevel);
  BlockController* controller = BlockController::shareData();
  craze_ = controller->isCrazeMode();
  const std::string frame = bulletInfo_ ? bulletInfo_->png : std::string();
  if (engine::SpriteFrameCache::getInstance()->hasSpriteFrame(frame)) {
    picture_ = engine::Sprite::createWithSpriteFrameName(frame);
  } else {
    engine::log("Bullet: no picture \"%s\"", frame.c_str());
    // An empty sprite stands in for the picture, because runToTarget and hideBulletImg use
    // picture_ without a null check.
    picture_ = engine::Sprite::create();
  }
  addChild(picture_, 1);
  trail_ = engine::ParticleSystem::create(craze_ ? "particles/fire01.plist" : "particles/closer.plist");
  trail_->setPositionType(engine::ParticleSystem::PositionType::Free);
  trail_->setDuration(kTrailTime);
  trail_->setScale(1.5f);
  addChild(trail_, 0);

  damage_ = bulletInfo_ ? bulletInfo_->power : 0;
  if (craze_) {
    setScale(1.3f);
    crazePower_ = controller->getCrazeBulletPower();
    damage_ = static_cast<int>(static_cast<float>(damage_) * crazePower_);
  }
  return true;
}

std::string Bullet::getDamageText() const {
  char text[32];
  if (craze_ && crazePower_ > 0) {
    // The base is not stored, so it is won back by division: base 5 at factor 3 makes damage 15,
    // shown as "5x3".
    std::snprintf(text, sizeof text, "%dx%d", static_cast<int>(static_cast<float>(damage_) / crazePower_),
                  static_cast<int>(crazePower_));
  } else {
    std::snprintf(text, sizeof text, "%d", damage_);
  }
  return text;
}

void Bullet::runToTarget() {
  GameScene* scene = GameScene::shareGameScene();
  Player* enemy = scene->getCurrentEnemy();
  // The bullet must already be in the tree. Without a parent, or without a front enemy on stage,
  // it neither starts nor removes itself.
  if (!enemy || !enemy->getParent() || !getParent()) return;
  target_ = enemy;
  // The two may hang under different parents, so the enemy's position goes through world space
  // into the space the bullet moves in.
  const engine::Vec2 to =
      getParent()->convertToNodeSpace(enemy->getParent()->convertToWorldSpace(enemy->getPosition()));
  const float time = Flight::duration(getPosition(), to);
  // The picture disappears at the hit while the node lives on for kTrailTime. Removal comes last
  // because the trail is a child and would vanish with the bullet.
  runAction(engine::Sequence::create({Flight::createPath(getPosition(), to, time),
                                      engine::CallFunc::create(this, &Bullet::hitEnemy),
                                      engine::CallFunc::create(this, &Bullet::hideBulletImg),
                                      engine::DelayTime::create(kTrailTime), engine::RemoveSelf::create()}));
  picture_->runAction(Flight::createSpin(time));
}

void Bullet::hitEnemy() {
  GameScene* scene = GameScene::shareGameScene();
  Player* enemy = scene->getCurrentEnemy();
  if (!enemy || enemy->isDead()) return;
  scene->addDamageNumberEffect(getDamageText(), craze_);
  enemy->getHurt(damage_);
}

void Bullet::hideBulletImg() { picture_->setVisible(false); }
