/*
 * Runs a hero's stay on the board. checkAfterFall waits until the block lands in row 0, then
 * leaves a new block in the cell, removes itself and sends a free copy along a curve to the
 * current hero, who strikes when the flight time is over. The same class also serves as an icon
 * through changeToIcon and resetToNormal.
 */
#include "board/HeroBlock.h"

#include <cmath>

#include "app/LocalSettings.h"
#include "board/BlockController.h"
#include "board/BlockPan.h"
#include "board/BoardHost.h"
#include "config/GameParam.h"
#include "config/PlayerInfo.h"
#include "config/PlayerLoader.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "game/Player.h"

namespace {
// The lesson that waits for a hero to reach the bottom row.
constexpr int kHeroLesson = 15;
}  // namespace

bool HeroBlock::customInit(int col, int row, int heroId) {
  Block::customInit(col, row);
  setType(kHero);
  baseSprite_ = engine::Sprite::create("crystrals/game_head_bottom.png");
  // A sprite that exists but has no width counts as missing for the size, so the hero then takes a
  // cell's size.
  if (baseSprite_ && baseSprite_->getContentSize().width > 0) {
    setContentSize(baseSprite_->getContentSize());
  } else {
    engine::log("HeroBlock: picture crystrals/game_head_bottom.png is missing; the hero shows no base");
    keepCellSize();
  }
  if (baseSprite_) {
    baseSprite_->setPosition(getCenterPos());
    addChild(baseSprite_);
  }
  iconMode_ = false;
  heroId_ = heroId;
  InitHeroSprite(heroId);
  return true;
}

void HeroBlock::InitHeroSprite(int heroId) {
  // The old head leaves the tree first, so calling this again swaps the face instead of stacking a
  // second one.
  if (heroSprite_) heroSprite_->removeFromParentAndCleanup(true);
  heroSprite_ = nullptr;
  const PlayerInfo* info = PlayerLoader::sharePlayerLoader()->getActorById(heroId);
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
  if (info && frames->hasSpriteFrame(info->iconPng)) {
    heroSprite_ = engine::Sprite::createWithSpriteFrame(frames->getSpriteFrameByName(info->iconPng));
  } else {
    // The hero still plays; only its face is lost.
    engine::log("HeroBlock: no head frame for hero %d", heroId);
    // An empty sprite stands in, because the lines below place and scale heroSprite_ in both
    // cases.
    heroSprite_ = engine::Sprite::create();
  }
  heroSprite_->setPosition(getCenterPos());
  heroSprite_->setScale(0.5f);
  addChild(heroSprite_);
}

void HeroBlock::checkAfterFall() {
  Block::checkAfterFall();
  if (getRow() != 0 || isRemoved()) return;
  BoardHost* host = BoardHost::current();
  BlockPan* pan = host->getBlockPan();
  // The grid must still hold this very block at the bottom of its column; otherwise a block that
  // has already been replaced there would deal a second replacement.
  if (!pan || BlockController::shareData()->Blocks_FindBlockByTilePos(getCol(), 0) != this) return;
  if (LocalSettings::getTutorialIndex() == kHeroLesson) {
    // The hero is down: its lesson is over.
    LocalSettings::setTutorialIndex(kHeroLesson + 1);
    // The index goes from 15 to 16 before this call, so the host works from the new lesson.
    host->updateTutorial();
    host->hideTutorialDialog();
  }
  Block* fresh = pan->createNewBlock(getCol(), 0);
  if (fresh) {
    fresh->setPosition(getPosition());
    pan->getBlockLayer()->addChild(fresh);
    if (host->isTutorialActive()) fresh->createMask();
  }
  // Out of the grid now: once its removal has run nothing would ever take
  // the hidden block off the layer.
  runRemoveAction(nullptr, engine::RemoveSelf::create());
  // Column and row -1 keep the copy off the board's tiles: with a row other than 0 it can never
  // pass the landing test above.
  HeroBlock* flying = HeroBlock::create(-1, -1, heroId_);
  if (!flying) return;
  flying->InitHeroSprite(heroId_);
  flying->setPosition(getPosition());
  flying->runToHero();
  if (engine::Node* stage = host->getStageLayer()) {
    stage->addChild(flying);
  } else if (engine::Node* layer = host->getEffectLayer()) {
    layer->addChild(flying);
  }
}

void HeroBlock::runToHero() {
  Player* hero = BoardHost::current()->getCurrentHero();
  if (!hero) return;
  const float time = GameParam::shareGameParam()->hero_block_run_to_hero_time;
  const engine::Vec2 start = getPosition();
  const engine::Vec2 target = hero->getPosition();
  // The horizontal half is cut toward zero: a distance of -111 gives -55.
  const float halfX = std::trunc((target.x - start.x) / 2);
  const float halfY = (target.y - start.y) / 2;
  // A hero to the left: the curve swings right first.
  const float side = start.x > target.x ? -1.0f : 1.0f;
  engine::BezierConfig path;
  path.controlPoint1 = engine::Vec2(start.x + halfX, start.y + halfY);
  // From (300, 100) to a hero at (100, 500), halfX is -100 and halfY is 200, so the control points
  // are (200, 300) and (400, 300). For a hero to the right, side is 1 and both points coincide.
  path.controlPoint2 = engine::Vec2(start.x + halfX * side, start.y + halfY);
  path.endPosition = target;
  runAction(engine::Spawn::create({engine::BezierTo::create(time, path),
                                   engine::Sequence::create({engine::ScaleTo::create(time / 2, 1.5f),
                                                             engine::ScaleTo::create(time / 2, 1.0f)}),
                                   engine::RotateBy::create(time, 0, -360)}));
  // This sequence runs beside the flight and waits just as long, so the strike falls at the end of
  // the curve. RemoveSelf comes last because the strike is a call on this copy.
  runAction(engine::Sequence::create({engine::DelayTime::create(time),
                                      engine::CallFunc::create(this, &HeroBlock::strikeHero),
                                      engine::RemoveSelf::create()}));
}

void HeroBlock::strikeHero() {
  // The hero is looked up again here, since the current one may have changed or gone during the
  // flight.
  if (Player* hero = BoardHost::current()->getCurrentHero()) hero->SpecialAttack();
}

void HeroBlock::changeToIcon() {
  iconMode_ = true;
  if (baseSprite_) {
    baseSprite_->setScale(0);
    baseSprite_->runAction(engine::ScaleTo::create(0.1f, 0.3f));
  }
  if (heroSprite_) {
    heroSprite_->setScale(0);
    // The lift adds to the present position, so each call raises the head by another 5;
    // resetToNormal puts it back at the centre.
    heroSprite_->setPosition(heroSprite_->getPosition() + engine::Vec2(0, 5));
    heroSprite_->runAction(engine::ScaleTo::create(0.1f, 0.5f));
  }
}

void HeroBlock::resetToNormal() {
  if (baseSprite_) baseSprite_->runAction(engine::ScaleTo::create(0.2f, 1.0f));
  if (heroSprite_) {
    heroSprite_->setPosition(getCenterPos());
    heroSprite_->runAction(engine::ScaleTo::create(0.2f, 1.0f));
  }
}
