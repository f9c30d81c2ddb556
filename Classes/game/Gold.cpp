/*
 * Shows a coin or ingot, flies it to the gold counter and pays it there. runToTarget queues the
 * flight, whose last action calls hitTarget to add the value, refresh the counter and drop the
 * piece.
 */
#include "game/Gold.h"

#include "board/BlockController.h"
#include "engine/actions/Actions.h"
#include "game/Flight.h"
#include "game/GameData.h"
#include "game/GameScene.h"

Gold* Gold::create(engine::Node* counter, bool ingot) { return engine::createAndInit<Gold>(counter, ingot); }

bool Gold::init(engine::Node* counter, bool ingot) {
  if (!Sprite::init()) return false;
  counter_ = counter;
  value_ = ingot ? 10 : 1;
  picture_ = engine::Sprite::create(ingot ? "gamescene/10coin.png" : "gamescene/coin.png");
  // Scale and spin act on the child picture, leaving the flight path to the outer node.
  picture_->setScale(0);
  picture_->runAction(engine::ScaleTo::create(0.2f, 1));
  addChild(picture_);
  return true;
}

void Gold::runToTarget() {
  if (flying_ || !counter_ || !counter_->getParent() || !getParent()) return;
  flying_ = true;
  // The counter and the piece may have different parents, so the position goes through world
  // space.
  const engine::Vec2 world = counter_->getParent()->convertToWorldSpace(counter_->getPosition());
  const engine::Vec2 to = getParent()->convertToNodeSpace(world);
  const float time = Flight::duration(getPosition(), to);
  runAction(engine::Sequence::create(
      {Flight::createPath(getPosition(), to, time), engine::CallFunc::create(this, &Gold::hitTarget)}));
  picture_->runAction(Flight::createSpin(time));
}

void Gold::hitTarget() {
  // The removals below may release the last other reference while this method still runs.
  engine::RefPtr<Gold> keep(this);
  GameData::shareData()->addGold(value_);
  GameScene::shareGameScene()->setGoldTxt();
  BlockController::shareData()->removeGold(this);
  removeFromParentAndCleanup(true);
}

void Gold::hideGoldImg() { picture_->setVisible(false); }
