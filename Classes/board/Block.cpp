/*
 * Carries a block through selection, removal and fall. runRemoveAction lists the block with
 * BlockController and plays a sequence that reaches blockRemove, which fires the bullet, shows the
 * explosion, thaws the neighbours and leaves the list. The last block to leave starts the
 * rearrangement, and each fall then reports back through checkAfterFall. The controller waits on
 * its lists, so a listed block has to leave them on every path. removeDirectly skips this cycle
 * and only marks and hides the block.
 */
#include "board/Block.h"

#include "app/AudioPlayer.h"
#include "board/BlockController.h"
#include "board/BlockPan.h"
#include "board/BoardHost.h"
#include "board/FrazeBlock.h"
#include "board/MudBlock.h"
#include "config/GameParam.h"
#include "engine/2d/LabelBMFont.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "game/Bullet.h"
#include "game/GameData.h"
#include "game/Gold.h"
#include "game/Player.h"

namespace {
constexpr float kOffBoardY = 900;
}

bool Block::customInit(int col, int row) {
  setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  blockPos_ = BlockPos::create(engine::Vec2(col, row), getPosition());
  falling_ = false;
  specialFunc_ = kNoSpecialFunc;
  mask_ = nullptr;
  indicator_ = nullptr;
  return true;
}

void Block::setBlockPosTile(int col, int row) {
  // The tile is made on demand, so this also works before customInit has run.
  if (!blockPos_) blockPos_ = BlockPos::create(col, row);
  blockPos_->col = col;
  blockPos_->row = row;
  blockPos_->point = getPosition();
}

engine::Vec2 Block::getCenterPos() const {
  const engine::Size& size = getContentSize();
  return engine::Vec2(size.width / 2, size.height / 2);
}

void Block::setSelected(bool on) {
  selected_ = on;
  if (on) {
    setScale(0.6f);
    engine::Sprite* overlay = engine::Sprite::create("crystrals/blocktiles_fg.png");
    overlay->setPosition(getCenterPos());
    // The new overlay is not a child yet, so this takes away only an older one and a block
    // selected twice still shows a single overlay.
    removeChildByTag(kSelectionTag);
    addChild(overlay, 0, kSelectionTag);
    // The block is hidden for the tiny first step so that the jump from 0.6 to 0.7 is not seen; it
    // then bounces to full size.
    runAction(engine::Sequence::create({engine::Hide::create(), engine::ScaleTo::create(0.0001f, 0.7f),
                                        engine::Show::create(),
                                        engine::EaseBounceOut::create(engine::ScaleTo::create(0.3f, 1.0f))}));
  } else {
    removeChildByTag(kSelectionTag);
    setScale(1.0f);
  }
}

void Block::runRemoveAction(engine::FiniteTimeAction* before, engine::FiniteTimeAction* after) {
  BlockController* controller = BlockController::shareData();
  // A block whose removal already ran would never report back: its
  // blockRemove does nothing, and the board would wait for it forever.
  if (removed_ || controller->isRemovedBlock(this)) return;
  std::vector<engine::FiniteTimeAction*> steps;
  if (before) steps.push_back(before);
  steps.push_back(engine::CallFunc::create(this, &Block::blockRemove));
  if (after) steps.push_back(after);
  // The block is listed before its sequence runs. The fall starts as soon as the list is empty, so
  // blocks removed together must all be counted before the first of them finishes.
  controller->addRemovedBlock(this);
  runAction(engine::Sequence::create(steps));
}

void Block::showExplosion() {
  if (GameParam::shareGameParam()->dbg_hide_block_explode) return;
  if (BlockPan* pan = BoardHost::current()->getBlockPan()) pan->addEffectArmature("MyExplode", getPosition());
}

void Block::blockRemove() {
  // The rearrangement below detaches this block from the board.
  engine::RefPtr<Block> keep(this);
  BlockController* controller = BlockController::shareData();
  if (removed_) {
    // Removed silently (painted over, converted) while its own removal was
    // still pending: nothing more to do, but the cycle must stop waiting.
    if (controller->isRemovedBlock(this)) finishRemoval(controller);
    return;
  }
  if (shootsBullet_) {
    CreateBullet(this);
    AudioPlayer::sharePlayer()->playEffect("audios/bullet.mp3");
  }
  showExplosion();
  // Set ahead of finishRemoval, because the rearrangement drops only blocks marked as removed.
  removed_ = true;
  setVisible(false);
  thawNeighbours();
  handleSpecialFunc();
  finishRemoval(controller);
  // Counted once per block, since the branch above returns for one already marked. The type can
  // still be read here because `keep` outlives the rearrangement.
  GameData::shareData()->addUsedBlocks(type_);
}

void Block::thawNeighbours() {
  BlockController* controller = BlockController::shareData();
  // Six steps cover the touching tiles of the hexagonal layout; a tile off the board comes back as
  // null.
  for (int dir = 0; dir < BlockController::kDirections; ++dir) {
    Block* next = controller->Blocks_FindBlockByDirection(this, dir, nullptr);
    if (!next) continue;
    if (auto* frozen = dynamic_cast<FrazeBlock*>(next)) {
      frozen->unfreeze();
    } else if (auto* mud = dynamic_cast<MudBlock*>(next)) {
      mud->unMud();
    }
  }
}

void Block::showPicture(const char* file) {
  engine::Sprite* picture = engine::Sprite::create(file);
  // A picture without width is treated like a missing one, as a block of no size could not be hit
  // by the touch search.
  if (!picture || picture->getContentSize().width <= 0) {
    engine::log("Block: picture %s is missing; block type %d shows no picture", file, type_);
    keepCellSize();
    return;
  }
  setContentSize(picture->getContentSize());
  picture->setPosition(getCenterPos());
  addChild(picture);
}

void Block::showFrame(const std::string& frameName) {
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
  if (!frames->hasSpriteFrame(frameName)) {
    engine::log("Block: sprite frame %s is missing; block type %d shows no picture", frameName.c_str(),
                type_);
    keepCellSize();
    return;
  }
  setDisplayFrame(frames->getSpriteFrameByName(frameName));
}

Block* Block::replaceWithNewBlock(int type) {
  BlockPan* pan = BoardHost::current()->getBlockPan();
  BlockController* controller = BlockController::shareData();
  // Once moved or swept off the board the cell is no longer this block's.
  const bool inCell = controller->Blocks_FindBlockByTilePos(getCol(), getRow()) == this;
  Block* fresh = pan && inCell ? pan->createNewBlock(getCol(), getRow(), type) : nullptr;
  if (fresh) {
    pan->getBlockLayer()->addChild(fresh);
    if (BoardHost::current()->isTutorialActive()) fresh->createMask();
  }
  // If this block was the last one falling, this call also ends the cycle, including the search
  // for a possible chain.
  controller->clearMoveBlock(this);
  removeFromParentAndCleanup(true);
  return fresh;
}

void Block::keepCellSize() {
  BlockController* controller = BlockController::shareData();
  setContentSize(engine::Size(static_cast<float>(controller->getCellWidth()),
                              static_cast<float>(controller->getCellHeight())));
}

void Block::finishRemoval(BlockController* controller) {
  controller->clearRemovedBlock(this);
  // The count also drops a listed block that is no longer running, so one that left the scene does
  // not hold up the fall.
  if (controller->getRemovedBlockCount() == 0) BlockController::RemoveAndMoveBlocks();
}

void Block::removeDirectly(bool showEffect) {
  if (removed_) return;
  if (showEffect) showExplosion();
  // The grid and the controller's lists are left alone: the block keeps its place in the column
  // until it is replaced or the next rearrangement drops it.
  removed_ = true;
  setVisible(false);
}

void Block::RemoveAndCreateBlock(Block* target, int order) {
  (void)order;
  BoardHost* host = BoardHost::current();
  BlockPan* pan = host->getBlockPan();
  if (!pan || !target) return;
  const int col = target->getCol();
  // The column count is the first free row: with rows 0 to 7 filled the new block gets row 8. When
  // a block below it goes, its index no longer matches its row, and that mismatch is what makes it
  // fall.
  Block* fresh = pan->createNewBlock(col, BlockController::shareData()->getColumnCount(col));
  if (!fresh) return;
  fresh->setVisible(false);
  // Only the height changes here; Blocks_MoveToRightPos shows the block and moves it down from
  // there.
  fresh->setPositionY(kOffBoardY);
  pan->getBlockLayer()->addChild(fresh);
  if (host->isTutorialActive()) fresh->createMask();
}

void Block::checkAfterFall() {
  falling_ = false;
  // The last block to land ends the whole cycle in this call.
  BlockController::shareData()->clearMoveBlock(this);
}

void Block::CreateBullet(Block* at) {
  BoardHost* host = BoardHost::current();
  if (GameParam::shareGameParam()->dbg_hide_bullet || host->isSpecialGame()) return;
  Player* enemy = host->getCurrentEnemy();
  if (!enemy || enemy->isDead() || !at) return;
  Bullet* bullet = Bullet::create(enemy);
  if (!bullet) return;
  engine::Node* layer = host->getEffectLayer();
  if (!layer) return;
  // It starts where the block is seen, whichever layer carries the block.
  const engine::Vec2 start =
      at->getParent() ? at->getParent()->convertToWorldSpace(at->getPosition()) : at->getPosition();
  bullet->setPosition(layer->convertToNodeSpace(start));
  layer->addChild(bullet);
  bullet->runToTarget();
}

void Block::CreateGold(Block* at, bool ingot) {
  BoardHost* host = BoardHost::current();
  // Without a parent the block's position cannot be turned into world space, so no gold appears.
  if (!at || !at->getParent()) return;
  Gold* gold = Gold::create(host->getGoldLabel(), ingot);
  if (!gold) return;
  const engine::Vec2 world = at->getParent()->convertToWorldSpace(at->getPosition());
  engine::Node* layer = host->getEffectLayer();
  if (!layer) return;
  gold->setPosition(layer->convertToNodeSpace(world));
  layer->addChild(gold);
  // The piece stays listed until flyGolds sends it off or dropGolds discards it.
  BlockController::shareData()->addGold(gold);
}

void Block::createMask() {
  // Clearing the old mask first keeps at most one on the block, with mask_ pointing at it.
  removeMask();
  mask_ = engine::Sprite::create("crystrals/blocktiles.png");
  mask_->setOpacity(200);
  mask_->setPosition(getCenterPos());
  addChild(mask_);
}

void Block::removeMask() {
  if (!mask_) return;
  mask_->removeFromParentAndCleanup(true);
  mask_ = nullptr;
}

void Block::createIndicator() {
  removeIndicator();
  indicator_ = engine::Sprite::create("crystrals/ui_guangquan.png");
  indicator_->setPosition(getCenterPos());
  addChild(indicator_);
  // The pulse has no end of its own; removeIndicator stops it by removing the sprite with cleanup.
  indicator_->runAction(engine::RepeatForever::create(
      engine::Sequence::create({engine::ScaleTo::create(0.4f, 0.8f), engine::ScaleTo::create(0.4f, 1.0f)})));
}

void Block::removeIndicator() {
  if (!indicator_) return;
  indicator_->removeFromParentAndCleanup(true);
  indicator_ = nullptr;
}
