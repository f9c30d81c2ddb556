/*
 * Turns a colour number into a block picture and carries an optional time bonus. customInit
 * settles the colour first, as the picture's name is built from it. initSpecialFunc stores the
 * function and marks the block with a clock; handleSpecialFunc later pays out the seconds.
 */
#include "board/NormalBlock.h"

#include <cstdio>

#include "board/BlockController.h"
#include "board/BoardHost.h"
#include "config/GameParam.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Log.h"

bool NormalBlock::customInit(int col, int row, int type) {
  Block::customInit(col, row);
  setType(type == kRandomColour ? BlockController::shareData()->getRandomType() : type);
  // Sixteen bytes hold any 32-bit number: "-2147483648.png" has 15 characters plus the terminator.
  // Colour 3 gives "3.png".
  char name[16];
  std::snprintf(name, sizeof name, "%i.png", getType());
  frameName_ = name;
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
  if (frames->hasSpriteFrame(frameName_)) {
    setDisplayFrame(frames->getSpriteFrameByName(frameName_));
  } else {
    // Without its picture the block still plays; only its look is lost.
    engine::log("NormalBlock: sprite frame %s is missing", frameName_.c_str());
  }
  return true;
}

void NormalBlock::initSpecialFunc(int func) {
  setSpecialFuncValue(func);
  // Other function values are stored but get no clock, and handleSpecialFunc does nothing for
  // them.
  if (func != kTimeBonusFunc) return;
  engine::Sprite* clock = engine::Sprite::create("crystrals/time.png");
  const engine::Size& size = getContentSize();
  clock->setPosition(size.width * 0.75f, size.height * 0.75f);
  addChild(clock);
}

void NormalBlock::handleSpecialFunc() {
  if (getSpecialFunc() == kTimeBonusFunc) {
    BoardHost::current()->addTime(GameParam::shareGameParam()->getBonusTimeValue());
  }
}
