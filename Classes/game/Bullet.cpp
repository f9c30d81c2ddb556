#include "game/Bullet.h"

#include "board/BlockController.h"
#include "engine/actions/Actions.h"
#include "game/Flight.h"
#include "game/GameScene.h"
#include "game/Player.h"

Bullet* Bullet::create(Player* target) { return engine::createAndInit<Bullet>(target); }

bool Bullet::init(Player* target) {
  if (!Sprite::init()) return false;
  target_ = target;
  craze_ = BlockController::shareData()->isCrazeMode();
  // The first level's shot until the bullet table names one per level.
  picture_ = engine::Sprite::createWithSpriteFrameName("bullet_01.png");
  addChild(picture_);
  if (craze_) {
    setScale(1.3f);
    damage_ = static_cast<int>(damage_ * BlockController::shareData()->getCrazeBulletPower());
  }
  return true;
}

void Bullet::runToTarget() {
  Player* enemy = GameScene::shareGameScene()->getCurrentEnemy();
  if (!enemy) return;
  const engine::Vec2 to = enemy->getPosition();
  const float time = Flight::duration(getPosition(), to);
  runAction(engine::Sequence::create(
      {Flight::createPath(getPosition(), to, time), engine::CallFunc::create(this, &Bullet::hitEnemy),
       engine::CallFunc::create(this, &Bullet::hideBulletImg), engine::RemoveSelf::create()}));
  picture_->runAction(Flight::createSpin(time));
}

void Bullet::hitEnemy() {
  Player* enemy = GameScene::shareGameScene()->getCurrentEnemy();
  if (!enemy || enemy->isDead()) return;
  enemy->getHurt(damage_);
}

void Bullet::hideBulletImg() { picture_->setVisible(false); }
