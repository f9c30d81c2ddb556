/*
 * Turns a landed weight into an attack. Once checkAfterFall finds the block in row 0, it leaves a
 * new block in the cell, removes itself and launches a free copy, which flies a curve to the
 * current enemy and hurts it on arrival.
 */
#include "board/MetalBlock.h"

#include "app/Utils.h"
#include "board/BlockController.h"
#include "board/BlockPan.h"
#include "board/BoardHost.h"
#include "engine/actions/Actions.h"
#include "game/Player.h"

bool MetalBlock::customInit(int col, int row) {
  Block::customInit(col, row);
  setType(kMetal);
  showPicture("crystrals/game_metal.png");
  return true;
}

void MetalBlock::checkAfterFall() {
  Block::checkAfterFall();
  if (getRow() != 0 || isRemoved()) return;
  BoardHost* host = BoardHost::current();
  BlockPan* pan = host->getBlockPan();
  // Only the block the grid holds at this tile may go on. The flying copy also carries tile 0, 0,
  // and this test tells it from a landed block.
  if (!pan || BlockController::shareData()->Blocks_FindBlockByTilePos(getCol(), 0) != this) return;
  Block* fresh = pan->createNewBlock(getCol(), 0);
  if (fresh) {
    fresh->setPosition(getPosition());
    pan->getBlockLayer()->addChild(fresh);
  }
  // Out of the grid now: once its removal has run nothing would ever take
  // the hidden block off the layer.
  runRemoveAction(nullptr, engine::RemoveSelf::create());
  MetalBlock* flying = MetalBlock::create(0, 0);
  if (!flying) return;
  flying->setPosition(getPosition());
  flying->attack();
  if (engine::Node* stage = host->getStageLayer()) {
    stage->addChild(flying);
  } else if (engine::Node* layer = host->getEffectLayer()) {
    layer->addChild(flying);
  }
}

void MetalBlock::attack() {
  Player* enemy = BoardHost::current()->getCurrentEnemy();
  if (!enemy) return;
  const engine::Vec2 start = getPosition();
  const engine::Vec2 target = enemy->getPosition();
  const float away = start.x > target.x ? 1.0f : -1.0f;
  const int swing = Utils::randomBetweenIntWithMinus(200, 100);
  const int lift = Utils::randomBetweenIntWithMinus(150, 100);
  engine::BezierConfig path;
  path.controlPoint1 = engine::Vec2(start.x, start.y - 100);
  // For a start at x 300, an enemy at x 100 and a swing of 200, the point lies at x 500, on the
  // side away from the enemy.
  path.controlPoint2 =
      engine::Vec2(start.x + static_cast<float>(swing) * away, start.y + static_cast<float>(lift));
  path.endPosition = target;
  runAction(engine::Sequence::create({engine::BezierTo::create(kFlightTime, path),
                                      engine::CallFunc::create(this, &MetalBlock::hitEnemy),
                                      engine::RemoveSelf::create()}));
}

void MetalBlock::hitEnemy() {
  Player* enemy = BoardHost::current()->getCurrentEnemy();
  // The enemy is looked up after the flight, so a new one takes the hit, while a dead one or none
  // is left alone.
  if (enemy && !enemy->isDead()) enemy->getHurt(kDamage);
}
