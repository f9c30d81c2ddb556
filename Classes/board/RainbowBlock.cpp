/*
 * Shows a changing colour and, when set off, removes the blocks of one colour or of two. update
 * calls getRandomColor at each interval. In the one-colour kind that stores the colour on show in
 * colourA_, which findSpecialEffectedBlocks then clears; in the two-colour kind it only advances
 * the picture, and Shuffle supplies the colours. Each pass collects its blocks, draws lightning to
 * them and then starts their removal through RemoveAndCreateBlock. The returned list is empty
 * although those removals are under way.
 */
#include "board/RainbowBlock.h"

#include <cstdio>

#include "board/BlockController.h"
#include "board/BlockPan.h"
#include "board/BoardHost.h"
#include "board/Shuffle.h"
#include "config/GameParam.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "game/UserGameItem.h"

namespace {

// For a count of 3, 4 or 5, the first entries are exactly the colours from 0 up to that count, so
// the cycle can be cut there. With 3 colours it shows 2, 1, 0 and starts again.
constexpr int kColourCycle[] = {2, 1, 0, 3, 4};
constexpr int kTwoColourFrames = 5;
// Indexed by colour number, not by place in the cycle; the lightning names below follow the same
// order.
const char* const kColourFrames[] = {"game_rainbow_sugar_violet.png", "game_rainbow_sugar_blue.png",
                                     "game_rainbow_sugar_green.png", "game_rainbow_sugar_red.png",
                                     "game_rainbow_sugar_yellow.png"};
const char* const kLightningMovements[] = {"purple", "blue", "green", "pink", "orange"};
constexpr float kLightningLength = 204;

bool isColourId(int colour) { return colour >= 0 && colour < 5; }

void showFrameOn(engine::Sprite* sprite, const char* frameName) {
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
  if (frames->hasSpriteFrame(frameName)) {
    sprite->setDisplayFrame(frames->getSpriteFrameByName(frameName));
  } else {
    engine::log("RainbowBlock: sprite frame %s is missing", frameName);
  }
}

}  // namespace

RainbowBlock* RainbowBlock::create(int col, int row) {
  return create(col, row, UserGameItem::shareUserGameItem()->isUseItemInGame(kTwoColourItem));
}

RainbowBlock* RainbowBlock::create(int col, int row, bool twoColour) {
  return createBlock(new RainbowBlock(twoColour), col, row);
}

bool RainbowBlock::customInit(int col, int row) {
  Block::customInit(col, row);
  colourA_ = colourB_ = 0;
  cycleTime_ = 0;
  cycleIndex_ = 0;
  if (twoColour_) {
    setType(kRainbowTwoColour);
    showFrame("game_rainbow_sugar_mightiness_01.png");
  } else {
    setType(kRainbow);
    showFrame("game_rainbow_sugar_yellow.png");
  }
  // The sprite has to exist before getRandomColor, which sets its frame. In the one-colour kind
  // that call also makes colourA_ match the picture before the first update.
  colourSprite_ = engine::Sprite::create();
  getRandomColor();
  colourSprite_->setPosition(getCenterPos());
  addChild(colourSprite_, 1, 0);
  scheduleUpdate();
  return true;
}

void RainbowBlock::update(float dt) {
  cycleTime_ += dt;
  if (cycleTime_ < GameParam::shareGameParam()->rainbow_change_time) return;
  getRandomColor();
  // The overshoot is dropped, so even a long frame moves the cycle by one step only.
  cycleTime_ = 0;
}

void RainbowBlock::getRandomColor() {
  if (twoColour_) {
    // The index wraps after 4, and picture numbers are one higher: index 3 moves to 4 and shows
    // 05, then 4 moves to 0 and shows 01.
    cycleIndex_ = cycleIndex_ + 1 > kTwoColourFrames - 1 ? 0 : cycleIndex_ + 1;
    char frame[48];
    std::snprintf(frame, sizeof frame, "game_rainbow_sugar_mightiness_%02d.png", cycleIndex_ + 1);
    showFrameOn(colourSprite_, frame);
    return;
  }
  const int colours = BoardHost::current()->getColourCount();
  // A broken colour count must not index past the cycle.
  if (cycleIndex_ < 0 || cycleIndex_ >= static_cast<int>(sizeof kColourCycle / sizeof kColourCycle[0]))
    cycleIndex_ = 0;
  colourA_ = kColourCycle[cycleIndex_];
  cycleIndex_ += 1;
  // From here cycleIndex_ names the next colour, while colourA_ holds the one on show. With four
  // colours, index 3 shows colour 3 and wraps to 0.
  if (cycleIndex_ >= colours) cycleIndex_ = 0;
  showFrameOn(colourSprite_, kColourFrames[colourA_]);
}

BlockList RainbowBlock::findSpecialEffectedBlocks() {
  BoardHost* host = BoardHost::current();
  BlockController* controller = BlockController::shareData();
  BlockPan* pan = host->getBlockPan();
  host->setScoreEffectBlock(this);
  // Keeps this block alive to the end of the method, as its own removal starts in the first pass
  // and its members are still used after that.
  engine::RefPtr<RainbowBlock> keep(this);

  int passes = 1;
  if (twoColour_) {
    Shuffle* shuffle = Shuffle::shareShuffle();
    shuffle->init(host->getColourCount());
    // Entries of one permutation differ, so the passes get different colours: 3, 0, 2, 1 gives 3
    // and 0. With a single colour the second entry is -1.
    colourA_ = shuffle->getShuffle(0);
    colourB_ = shuffle->getShuffle(1);
    shuffle->clear();
    passes = 2;
  }
  for (int pass = 0; pass < passes; ++pass) {
    const int colour = pass == 0 ? colourA_ : colourB_;
    BlockList list;
    // The rainbow joins the first pass only, so it is not removed again in the second.
    if (pass == 0) list.push_back(this);
    for (auto& block : controller->findBlocksByType(colour)) {
      // The first pass's replacements wait above the board and are not
      // part of it yet.
      if (block->getRow() < BlockController::kRows && !controller->isRemovedBlock(block.get()))
        list.push_back(block);
    }
    for (auto& block : list) {
      // The colour check keeps -1 from indexing the lightning names, and the rainbow draws no bolt
      // to itself.
      if (block.get() == this || !pan || !isColourId(colour)) continue;
      pan->createEffectP2P(getPosition(), block->getPosition(), "game_lightning", kLightningLength, 0,
                           block->getContentSize().width / 2, kLightningMovements[colour]);
    }
    for (auto& block : list) {
      RemoveAndCreateBlock(block.get(), 0);
      block->setShootsBullet(true);
    }
    if (pan) pan->addMask(list);
  }
  // Stops the cycle so that colourA_ and the picture stay at the colour just cleared.
  if (!twoColour_) unscheduleUpdate();
  host->playEffect("rainbow.mp3");
  return {};
}

void RainbowBlock::RemoveAndCreateBlock(Block* target, int order) {
  (void)order;
  if (!target || target->isRemoved() || BlockController::shareData()->isRemovedBlock(target)) return;
  Block::RemoveAndCreateBlock(target, 0);
  const GameParam& param = *GameParam::shareGameParam();
  BlockPan* pan = BoardHost::current()->getBlockPan();
  // The callback takes away the mask that findSpecialEffectedBlocks adds; without a pan no mask
  // was added, so none is passed.
  target->runRemoveAction(engine::Sequence::create({engine::DelayTime::create(param.rainbow_delay_time),
                                                    engine::FadeOut::create(param.rainbow_fade_time)}),
                          pan ? engine::CallFunc::create(pan, &BlockPan::removeMask) : nullptr);
}
