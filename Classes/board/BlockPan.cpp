/*
 * Shows the board and keeps its block sprites in step with the grid held by BlockController.
 * Creating a block both builds the sprite and enters it into the grid, but the caller still has to
 * add it to a layer, so dealing and arrivals go through the same two steps. createGameLayer must
 * run before anything is dealt or drawn, because it sets the geometry and makes the layers used
 * everywhere else. Rainbow and hero arrivals are split into a launch and a landing callback;
 * between the two, other play may change the grid, so each landing checks the grid again before it
 * places its block.
 */
#include "board/BlockPan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/Utils.h"
#include "board/BlockController.h"
#include "board/BoardHost.h"
#include "board/CrazyBomb.h"
#include "board/FrazeBlock.h"
#include "board/HeroBlock.h"
#include "board/LuckBlock.h"
#include "board/MetalBlock.h"
#include "board/MudBlock.h"
#include "board/NormalBlock.h"
#include "board/NormalBomb.h"
#include "board/NuclearBomb.h"
#include "board/PaintBomb.h"
#include "board/RainbowBlock.h"
#include "board/Shuffle.h"
#include "board/TimeBomb.h"
#include "config/GameParam.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/LabelTTF.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "game/UserGameItem.h"

namespace {

// Both sizes go to the controller as the board geometry in createGameLayer, and tileToScreen gives
// the tile and block positions used here. Changing one moves the layout without scaling the
// pictures.
constexpr int kCellWidth = 128;
constexpr int kCellHeight = 111;
constexpr int kTileZ = 10;
constexpr int kRampageTileZ = 11;
constexpr int kBlockZ = 12;
constexpr int kEffectZ = 13;
// Cells are numbered col + kColumns * row from the bottom row up, so with seven columns cell 17 is
// column 3, row 2, and cells 0 to 6 are the bottom row.
constexpr int kCells = BlockController::kColumns * BlockController::kRows;
// Chosen items that shape the dealt board.
constexpr int kItemColourBands = 9;
constexpr int kItemRainbowCells = 11;
constexpr int kItemHeroCell = 13;

// The anchor and position are both zero, so a point in one board layer is the same point in the
// others and in BlockPan. Hint markers, debug labels and effects rely on this when they take over
// a block's position unconverted.
engine::Layer* createBoardLayer(const engine::Size& size) {
  engine::Layer* layer = engine::Layer::create();
  layer->ignoreAnchorPointForPosition(false);
  layer->setAnchorPoint(engine::Vec2(0, 0));
  layer->setPosition(engine::Vec2(0, 0));
  layer->setContentSize(size);
  return layer;
}

// Effects leave when their movement ends. The callback holds no target: an
// effect still playing when the board goes must not keep the board alive.
engine::ArmatureAnimation::MovementCallback leaveWhenDone() {
  return engine::ArmatureAnimation::MovementCallback(
      std::function<void(engine::Armature*, engine::MovementEventType, const std::string&)>(
          [](engine::Armature* armature, engine::MovementEventType type, const std::string& movement) {
            BlockPan::removeEffectArmature(armature, type, movement);
          }));
}

}  // namespace

BlockPan* BlockPan::create() { return engine::createAndInit<BlockPan>(); }

bool BlockPan::init() {
  if (!Layer::init()) return false;
  engine::Sprite* frame = engine::Sprite::create("gamescene/game_underframe.png");
  frame->setAnchorPoint(engine::Vec2(0, 0));
  // The same offset as the mask stencil in createGameLayer; the two pictures must move together or
  // blocks would be cut off beside the frame's opening.
  frame->setPosition(engine::Vec2(-5, -5));
  addChild(frame);
  addChild(createGameLayer());
  return true;
}

engine::Layer* BlockPan::createGameLayer() {
  BlockController* controller = BlockController::shareData();
  // The geometry has to be set before the board size is read and before the first tileToScreen
  // call in the loop below.
  controller->setGeometry(kCellWidth, kCellHeight, kCellWidth / 2);
  const engine::Size size = controller->getBoardSize();
  gameLayer_ = createBoardLayer(size);
  setContentSize(size);
  tileLayer_ = createBoardLayer(size);
  rampageTileLayer_ = createBoardLayer(size);
  blockLayer_ = createBoardLayer(size);
  effectLayer_ = createBoardLayer(size);
  lineLayer_ = createBoardLayer(size);
  // Every board starts from empty lists and counters.
  controller->init();

  gameLayer_->addChild(tileLayer_, kTileZ);
  gameLayer_->addChild(rampageTileLayer_, kRampageTileZ);
  // These tiles show an empty board. Both dealing methods remove them and lay a new one under each
  // block they place.
  for (int col = 0; col < BlockController::kColumns; ++col) {
    for (int row = 0; row < BlockController::kRows; ++row)
      addTile(col, row, controller->tileToScreen(col, row));
  }
  // Replacements wait above the top row; the mask hides them until they fall.
  engine::Sprite* stencil = engine::Sprite::create("gamescene/game_underframe_mask.png");
  stencil->setAnchorPoint(engine::Vec2(0, 0));
  stencil->setPosition(engine::Vec2(-5, -5));
  engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
  clip->setInverted(false);
  clip->setAlphaThreshold(0);
  // Only the blocks are clipped. Effects and connect lines are added to the game layer beside the
  // clip, so they may reach past the frame.
  clip->addChild(blockLayer_);
  gameLayer_->addChild(clip, kBlockZ);
  gameLayer_->addChild(effectLayer_, kEffectZ);
  gameLayer_->addChild(lineLayer_, kEffectZ);
  return gameLayer_;
}

void BlockPan::addTile(int col, int row, const engine::Vec2& position) {
  engine::Sprite* tile = engine::Sprite::create("crystrals/blocktiles.png");
  tile->setPosition(position);
  // changeRampageEffect reads this position back to learn which row a tile belongs to; a tile
  // without it is not lit while counting towards rampage.
  tile->setUserObject(BlockPos::create(col, row));
  tileLayer_->addChild(tile);
}

// Ids from zero up are colours for NormalBlock, negative ids select a special kind. An id that
// matches nothing is logged, placeBlock passes the null on, and the grid is left as it was, so
// callers have to test the result.
Block* BlockPan::createNewBlock(int col, int row, int type) {
  Block* block = nullptr;
  if (type >= 0) {
    block = NormalBlock::create(col, row, type);
  } else if (type == Block::kNormalBomb) {
    block = NormalBomb::create(col, row);
  } else if (type == Block::kNuclearBomb) {
    block = NuclearBomb::create(col, row);
  } else if (type == Block::kCrazyBomb) {
    block = CrazyBomb::create(col, row);
  } else if (type == Block::kPaintBomb) {
    block = PaintBomb::create(col, row);
  } else if (type == Block::kTimeBomb) {
    block = TimeBomb::create(col, row);
  } else if (type == Block::kRainbow || type == Block::kRainbowTwoColour) {
    // The rainbow's own set-up picks its kind from the items of the game.
    block = RainbowBlock::create(col, row);
  } else if (type == Block::kFrozen) {
    block = FrazeBlock::create(col, row, type);
  } else if (type == Block::kMud) {
    block = MudBlock::create(col, row, type);
  } else if (type == Block::kLuck) {
    block = LuckBlock::create(col, row);
  } else if (type == Block::kMetal) {
    block = MetalBlock::create(col, row);
  } else if (type == Block::kHero) {
    // A hero cell dealt by an item carries the actor of that id.
    block = HeroBlock::create(col, row, Block::kHero);
  } else {
    engine::log("BlockPan: block type %d names no kind", type);
  }
  return placeBlock(block, col, row);
}

Block* BlockPan::createHeroBlock(int col, int row, int heroId) {
  return placeBlock(HeroBlock::create(col, row, heroId), col, row);
}

// The screen position, tile and grid entry are set together here so that they agree from the
// start. The grid is searched before the new block enters it, so a block found there is the
// previous holder of the cell. Replacing concerns the grid; the callers that land on an occupied
// cell take the old sprite off its layer themselves.
Block* BlockPan::placeBlock(Block* block, int col, int row) {
  if (!block) return nullptr;
  BlockController* controller = BlockController::shareData();
  block->setPosition(controller->tileToScreen(col, row));
  block->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  block->setBlockPosTile(col, row);
  if (Block* old = controller->Blocks_FindBlockByTilePos(col, row)) {
    controller->replaceBlock(block, old);
  } else {
    controller->addNewBlock(block);
  }
  return block;
}

// Returns 0 when no icon is waiting. The local reference keeps the icon alive after it has left
// both the list and its parent, so its hero id can still be read at the end.
int BlockPan::takeLastHeroIcon() {
  BlockList& icons = BlockController::shareData()->getHeroIcons();
  if (icons.empty()) return 0;
  engine::RefPtr<Block> icon = icons.back();
  icons.pop_back();
  icon->removeFromParentAndCleanup(true);
  return icon->getHeroId();
}

void BlockPan::initBlocks() {
  tileLayer_->removeAllChildren();
  UserGameItem* items = UserGameItem::shareUserGameItem();
  Shuffle* shuffle = Shuffle::shareShuffle();

  // One entry for each colour band: columns 0 and 1, columns 2 to 4, columns 5 and 6. Without the
  // item all three stay random.
  int bands[3] = {Block::kRandomColour, Block::kRandomColour, Block::kRandomColour};
  if (items->isUseItemInGame(kItemColourBands)) {
    // The first three entries of a permutation of five are distinct, so no two bands share a
    // colour. The shuffle is a shared object and is cleared before it is set up again for the
    // cells.
    shuffle->init(5);
    for (int i = 0; i < 3; ++i) bands[i] = shuffle->getShuffle(i);
    shuffle->clear();
  }

  // Special cells are distinct entries of one permutation of the 42 cells.
  bool rainbowCell[kCells] = {};
  int itemHeroCell = -1;
  int heroCell = -1;
  shuffle->init(kCells);
  // Counts the permutation entries already used. The rainbow cells take entries 0 to 4, the item's
  // hero goes on from there and the queued hero after that, so no cell is chosen twice.
  int cursor = 0;
  if (items->isUseItemInGame(kItemRainbowCells)) {
    for (; cursor < 5; ++cursor) rainbowCell[shuffle->getShuffle(cursor)] = true;
  }
  if (items->isUseItemInGame(kItemHeroCell)) {
    // Heroes never start in the bottom row: they would leave at once.
    while (cursor < kCells) {
      const int cell = shuffle->getShuffle(cursor++);
      // Cells 0 to 6 form the bottom row. Even after five rainbow cells 37 entries remain and at
      // most seven of them lie in that row, so the search finds a cell.
      if (cell > 6) {
        itemHeroCell = cell;
        break;
      }
    }
  }
  BlockController* controller = BlockController::shareData();
  BoardHost* host = BoardHost::current();
  int heroId = 0;
  // The hero from the queue is separate from the item's hero: it has its own cell and carries the
  // id of the icon that waited last, and that icon is used up here. Special games deal none.
  if (!host->isSpecialGame() && !controller->getHeroes().empty()) {
    for (int i = cursor; i < kCells; ++i) {
      if (shuffle->getShuffle(i) >= BlockController::kColumns) {
        heroCell = shuffle->getShuffle(i);
        break;
      }
    }
    heroId = takeLastHeroIcon();
  }
  shuffle->clear();

  for (int col = 0; col < BlockController::kColumns; ++col) {
    for (int row = 0; row < BlockController::kRows; ++row) {
      const int cell = col + BlockController::kColumns * row;
      // For example, cell 17 is column 3 and takes bands[1], while cell 19 is column 5 and takes
      // bands[2].
      int type = bands[col < 2 ? 0 : col < 5 ? 1 : 2];
      if (cell == itemHeroCell || cell == heroCell) type = Block::kHero;
      if (rainbowCell[cell]) type = Block::kRainbow;
      // The queue's cell needs the hero's id, which createNewBlock cannot take, so it goes through
      // createHeroBlock. The item's hero cell is built by type like the other kinds.
      Block* block = cell == heroCell ? createHeroBlock(col, row, heroId) : createNewBlock(col, row, type);
      // A kind that cannot be built yet must not leave a hole in the board.
      if (!block) block = createNewBlock(col, row, Block::kRandomColour);
      if (!block) continue;
      addTile(col, row, block->getPosition());
      // Hidden until rainDealtBlocks shows the block and moves it down from above; the grid
      // already holds it in its final cell.
      block->setVisible(false);
      blockLayer_->addChild(block);
    }
  }
}

void BlockPan::initTutorialLevel() {
  // One colour per column: the lesson's chains are known in advance.
  static const int kTutorialColumns[BlockController::kColumns] = {0, 1, 1, 3, 3, 3, 2};
  tileLayer_->removeAllChildren();
  BlockController* controller = BlockController::shareData();
  int heroCell = -1;
  int heroId = 0;
  if (!controller->getHeroes().empty()) {
    // Cell 38, which is column 3 in the top row, so the hero has the whole height of the column
    // beneath it.
    heroCell = 3 + BlockController::kColumns * 5;
    heroId = takeLastHeroIcon();
  }
  for (int col = 0; col < BlockController::kColumns; ++col) {
    for (int row = 0; row < BlockController::kRows; ++row) {
      const int cell = col + BlockController::kColumns * row;
      Block* block = cell == heroCell ? createHeroBlock(col, row, heroId)
                                      : createNewBlock(col, row, kTutorialColumns[col]);
      // Falls back to the column's own colour rather than a random one, since the lesson depends
      // on the colours being known.
      if (!block) block = createNewBlock(col, row, kTutorialColumns[col]);
      if (!block) continue;
      addTile(col, row, block->getPosition());
      block->setVisible(true);
      blockLayer_->addChild(block);
      block->createMask();
    }
  }
}

Block* BlockPan::findBlockByPos(int col, int row) const {
  return BlockController::shareData()->Blocks_FindBlockByTilePos(col, row);
}

// The touch is converted into the block layer's space because the grid search compares it with
// board pixels, not screen pixels.
Block* BlockPan::findBlockByTouch(const engine::Touch* touch) const {
  return BlockController::shareData()->Blocks_FindBlockByTouchPoint(
      blockLayer_->convertTouchToNodeSpace(touch));
}

// Runs the controller's check and then marks the chain it leaves in getChainBlocks. Old markers
// are taken off the screen before their list is emptied, so hints do not pile up. The markers hang
// on BlockPan itself, not on the blocks, so they do not follow a block that moves.
void BlockPan::CheckForHint() {
  BlockController* controller = BlockController::shareData();
  controller->checkEliminate(false);
  BlockList& chain = controller->getChainBlocks();
  if (chain.empty()) return;
  auto& markers = controller->getHintSprites();
  for (auto& marker : markers) marker->removeFromParentAndCleanup(true);
  markers.clear();
  for (auto& block : chain) {
    engine::Sprite* marker = engine::Sprite::create("crystrals/hint.png");
    marker->setPosition(block->getPosition());
    addChild(marker);
    marker->runAction(engine::RepeatForever::create(engine::FadeOut::create(0.8f)));
    markers.push_back(marker);
  }
}

void BlockPan::createStarSprite(float dt) {
  (void)dt;
  // The limit counts whatever is in the effect layer, explosions included, so sparkles give way
  // while the board is busy.
  if (effectLayer_->getChildrenCount() > 5) return;
  // Columns 0-5 and rows 0-4 only: the sparkle sits at the block's upper left.
  const int col = static_cast<int>(Utils::randomUnit() * 6);
  const int row = static_cast<int>(Utils::randomUnit() * 5);
  Block* block = findBlockByPos(col, row);
  if (!block) return;
  engine::Sprite* star = engine::Sprite::create("crystrals/sparkle.png");
  const engine::Size& size = block->getContentSize();
  star->setPosition(block->getPosition() + engine::Vec2(-size.width / 2, size.height / 2));
  star->runAction(engine::Sequence::create(
      {engine::Repeat::create(engine::FadeOut::create(2.0f), 3), engine::RemoveSelf::create()}));
  effectLayer_->addChild(star);
}

// The line is pinned near its lower end to the first block and turned towards the second. getAngel
// gives degrees from the x axis: a block straight above gives 90 and a rotation of 0, a block to
// the right gives 0 and a rotation of 90, so the picture is drawn pointing up.
void BlockPan::CreateConnectLine(Block* from, Block* to) {
  engine::Sprite* line = engine::Sprite::create("crystrals/game_button_trace.png");
  line->setPosition(from->getPosition());
  line->setAnchorPoint(engine::Vec2(0.5f, 0.15f));
  line->setRotation(90 - Utils::getAngel(from->getPosition(), to->getPosition()));
  lineLayer_->addChild(line);
}

void BlockPan::ClearConnectLine() { lineLayer_->removeAllChildren(); }

// Has to run before the effects are created, since Armature::create looks them up by the names
// registered here. It is static and needs no board.
void BlockPan::loadGameEffect() {
  // Picture, atlas and description of each effect armature.
  static const char* const effects[][3] = {
      {"gameeffect/game_remove_effect0.png", "gameeffect/game_remove_effect0.plist",
       "gameeffect/game_remove_effect.ExportJson"},
      {"gameeffect/game_lightning0.png", "gameeffect/game_lightning0.plist",
       "gameeffect/game_lightning.ExportJson"},
      {"gameeffect/game_enemy_attack0.png", "gameeffect/game_enemy_attack0.plist",
       "gameeffect/game_enemy_attack.ExportJson"},
      {"gameeffect/flash0.png", "gameeffect/flash0.plist", "gameeffect/flash.ExportJson"},
      {"gameeffect/faver0.png", "gameeffect/faver0.plist", "gameeffect/faver.ExportJson"},
      {"crystrals/forzen0.png", "crystrals/forzen0.plist", "crystrals/forzen.ExportJson"},
      {"crystrals/bomb0.pvr.ccz", "crystrals/bomb0.plist", "crystrals/bomb.ExportJson"},
      {"crystrals/nuke0.pvr.ccz", "crystrals/nuke0.plist", "crystrals/nuke.ExportJson"},
      {"crystrals/rage0.png", "crystrals/rage0.plist", "crystrals/rage.ExportJson"},
      {"crystrals/brush0.pvr.ccz", "crystrals/brush0.plist", "crystrals/brush.ExportJson"},
      {"crystrals/Mud0.pvr.ccz", "crystrals/Mud0.plist", "crystrals/Mud.ExportJson"},
      {"crystrals/blocktiles_bg0.png", "crystrals/blocktiles_bg0.plist",
       "crystrals/blocktiles_bg.ExportJson"},
  };
  for (const auto& effect : effects) Utils::loadArmature(effect[0], effect[1], effect[2]);
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("bullets/bullets.plist",
                                                                   "bullets/bullets.pvr.ccz");
}

void BlockPan::addEffectArmature(const char* name, const engine::Vec2& point) {
  // Every removal shows the same explosion whatever the caller names.
  (void)name;
  engine::Armature* effect = engine::Armature::create("game_remove_effect");
  // Set before the movement starts, so that its end cannot be missed.
  effect->getAnimation()->setMovementEventCallFunc(leaveWhenDone());
  // Without its description the effect would never finish and never leave.
  if (!effect->getAnimation()->playByIndex(0, 0)) return;
  effect->setScale(0.7f);
  effect->setPosition(point);
  effect->setRotation(static_cast<float>(BlockController::randomInt(0, 360)));
  effectLayer_->addChild(effect);
}

// A looping movement counts as finished after its first round. Other events, such as the start,
// leave the effect where it is.
void BlockPan::removeEffectArmature(engine::Armature* armature, engine::MovementEventType type,
                                    const std::string& movement) {
  (void)movement;
  if (type == engine::MovementEventType::Complete || type == engine::MovementEventType::LoopComplete) {
    armature->removeFromParentAndCleanup(true);
  }
}

// Stretches the effect along x to fill the gap between two points and turns it to face the second.
// For points 300 apart on a horizontal line, an offset of 20 and a unit length of 130, it starts
// 20 along the line, covers 300 - 40 = 260 and gets a scale of 2. An effect whose movement cannot
// be played is still returned, but is not added to the effect layer.
engine::Armature* BlockPan::createEffectP2P(const engine::Vec2& from, const engine::Vec2& to,
                                            const char* name, float unitLength, float angle,
                                            float startOffset, const char* movement) {
  engine::Armature* effect = engine::Armature::create(name ? name : "");
  const float direction = Utils::getAngel(from, to);
  const float radians = direction * static_cast<float>(M_PI / 180);
  effect->setPosition(from + engine::Vec2(std::cos(radians), std::sin(radians)) * startOffset);
  const float length = std::trunc(from.distance(to) - 2 * startOffset);
  // A unit length of zero or less would make the division meaningless; the effect is then scaled
  // to nothing.
  effect->setScaleX(unitLength > 0 ? length / unitLength : 0);
  effect->setRotation(angle - direction);
  effect->getAnimation()->setMovementEventCallFunc(leaveWhenDone());
  const bool playing =
      movement ? effect->getAnimation()->play(movement, 0) : effect->getAnimation()->playByIndex(0, 0);
  // Without its movement it would never complete and never leave.
  if (!playing) return effect;
  effectLayer_->addChild(effect);
  return effect;
}

// Blocks are matched by identity, not by colour or cell. The dimming sprite becomes a child of its
// block, so it moves and leaves with it, and its tag lets removeMask find it again.
void BlockPan::addMask(const BlockList& keep) {
  for (engine::Node* child : blockLayer_->getChildren()) {
    bool kept = false;
    for (const auto& block : keep) kept = kept || block.get() == child;
    if (kept) continue;
    engine::Sprite* dim = engine::Sprite::create("crystrals/rainbow_mask.png");
    const engine::Size& size = child->getContentSize();
    // Half the content size is the block's centre in its own coordinates, which is where a child
    // is placed.
    dim->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    child->addChild(dim, 0, Block::kDimmingTag);
  }
}

void BlockPan::removeMask() {
  for (engine::Node* child : blockLayer_->getChildren()) child->removeChildByTag(Block::kDimmingTag);
}

// Rebuilds the highlights from scratch on every call, so it can be called after any change of the
// rampage state or count. In rampage mode each tile gets a glow and the bar is shown; otherwise
// the lower rows are lit according to the count and the bar is taken away.
void BlockPan::changeRampageEffect() {
  BlockController* controller = BlockController::shareData();
  rampageTileLayer_->removeAllChildren();
  if (controller->isRampageMode()) {
    for (engine::Node* tile : tileLayer_->getChildren()) {
      engine::Armature* glow = engine::Armature::create("blocktiles_bg");
      glow->getAnimation()->playByIndex(0);
      glow->setPosition(tile->getPosition());
      rampageTileLayer_->addChild(glow);
    }
    addRampageBar();
    return;
  }
  // Counting towards rampage: the rows light up from the bottom.
  for (engine::Node* tile : tileLayer_->getChildren()) {
    auto* pos = dynamic_cast<BlockPos*>(tile->getUserObject());
    // With a count of 2 the tiles of rows 0 and 1 are lit; with a count of 0 none are.
    if (!pos || pos->row >= controller->getRampageCount()) continue;
    // Unique for each cell as long as there are fewer than 100 columns: row 2, column 3 gives 203.
    // The check below uses it to keep a cell from being lit twice.
    const int tag = pos->row * 100 + pos->col;
    if (rampageTileLayer_->getChildByTag(tag)) continue;
    engine::Sprite* light = engine::Sprite::create("crystrals/blocktiles_bg.png");
    light->setPosition(tile->getPosition());
    rampageTileLayer_->addChild(light, 0, tag);
  }
  removeRampageBar();
}

void BlockPan::addRampageBar() {
  // changeRampageEffect may call this again during the same rampage; the bar, its slide-in and the
  // background change then happen only once.
  if (rampageBar_) return;
  engine::Armature* fever = engine::Armature::create("faver");
  fever->getAnimation()->playByIndex(0);
  fever->setPosition(engine::Vec2(-945, 780));
  engine::Layer* bar = engine::Layer::create();
  // updateRampageBar measures its shift by this width, so the layer needs a real size although it
  // draws nothing itself.
  bar->setContentSize(engine::Director::getInstance()->getWinSize());
  rampageBar_ = bar;
  addChild(bar, 0, kRampageBarTag);
  bar->addChild(fever);
  fever->runAction(engine::MoveTo::create(0.2f, engine::Vec2(-225, 780)));
  BoardHost::current()->showRampageModeBackground();
}

void BlockPan::removeRampageBar() {
  if (rampageBar_) {
    rampageBar_->removeFromParentAndCleanup(true);
    // Cleared with the removal, because the pointer does not own the bar and addRampageBar takes a
    // null here as permission to build a new one.
    rampageBar_ = nullptr;
  }
  BoardHost::current()->endRampageModeBackground();
}

// Slides the whole bar to the left by the share of time used up. With 7.5 of 10 seconds left and a
// width of 720 the shift is 2.5 / 10 * 720 = 180 pixels; at zero time left the bar has moved by
// its full width. A total of zero would divide by zero and is ignored.
void BlockPan::updateRampageBar(float timeLeft, float total) {
  if (!rampageBar_ || total <= 0) return;
  rampageBar_->setPosition(
      engine::Vec2(-(total - timeLeft) / total * rampageBar_->getContentSize().width, 0));
}

void BlockPan::showDebugTxt() {
  if (!GameParam::shareGameParam()->dbg_block_id) return;
  for (engine::Node* child : blockLayer_->getChildren()) {
    auto* block = dynamic_cast<Block*>(child);
    if (!block) continue;
    const engine::Size& size = block->getContentSize();
    engine::LayerColor* back =
        engine::LayerColor::create(engine::Color4B(255, 255, 255, 0), size.width, size.height);
    // The backing is placed by its lower left corner while a block is placed by its centre, hence
    // the half size. It is added to BlockPan, so the text shows where the block was when this ran
    // and does not follow it.
    back->setPosition(block->getPosition() - engine::Vec2(size.width / 2, size.height / 2));
    // Holds two ints of up to 11 characters each, the comma and the terminator, exactly 24.
    char text[24];
    std::snprintf(text, sizeof text, "%d,%d", block->getCol(), block->getRow());
    engine::LabelTTF* label = engine::LabelTTF::create(text, "Arial", 20);
    label->setColor(engine::Color3B(255, 0, 0));
    label->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    back->addChild(label);
    addChild(back, 10);
  }
}

namespace {

// The row a new hero's icon jumps onto; from there the hero is brought down.
constexpr int kHeroLandingRow = 4;
// Shared by the rainbow and the hero, so both arrivals take the same time in the air.
constexpr float kArrivalJumpTime = 0.3f;
constexpr float kRainbowJumpHeight = 300;
constexpr float kHeroJumpHeight = 200;

// A block of the landing row for the hero: in its place, not leaving and not
// part of the chain being drawn; none when the row offers none.
Block* pickHeroLanding() {
  BlockController* controller = BlockController::shareData();
  BlockList candidates;
  for (int col = 0; col < BlockController::kColumns; ++col) {
    Block* block = controller->Blocks_FindBlockByTilePos(col, kHeroLandingRow);
    // An empty cell is skipped as well, since the hero has to replace a block that is really
    // there.
    if (!block || block->isRemoved() || controller->isRemovedBlock(block) || controller->isSelected(block))
      continue;
    candidates.push_back(block);
  }
  if (candidates.empty()) return nullptr;
  // The result is used as an index, so this relies on randomInt never returning its upper bound.
  return candidates[BlockController::randomInt(0, static_cast<int>(candidates.size()))].get();
}

}  // namespace

void BlockPan::createRainbowBlock() {
  BlockController* controller = BlockController::shareData();
  BoardHost* host = BoardHost::current();
  controller->clearAccumulationCount();
  // Held by a reference because the new rainbow takes the target's cell in the grid at once, long
  // before the target's sprite is removed.
  engine::RefPtr<Block> target(controller->findRandomNormalBlock(false));
  if (!target) return;
  // Landing on the chain being drawn takes that chain away rather than
  // leaving it holding a block that has left the board.
  if (controller->isSelected(target.get())) controller->dropDrawnChain();
  // Unlike the hero, the rainbow owns its cell in the grid from launch. The old block stays
  // visible in the block layer until the landing, so the cell does not look empty meanwhile.
  Block* rainbow = createNewBlock(target->getCol(), target->getRow(), Block::kRainbow);
  if (!rainbow) return;
  engine::RefPtr<Block> keep(rainbow);
  engine::Node* icon = host->getRainbowIcon();
  engine::Node* bar = icon ? icon->getParent() : nullptr;
  const engine::Vec2 normal = target->getPosition();
  // The rainbow flies as a child of the bar, so the landing point goes from block layer to world
  // and from world to the bar's own space. Using the block's position directly would aim the jump
  // at the wrong place.
  const engine::Vec2 world = blockLayer_->convertToWorldSpace(normal);
  engine::log("######### normalpoint %f,%f", normal.x, normal.y);
  engine::log("######### wwww %f,%f", world.x, world.y);
  if (!bar) {
    // No bar to jump from: the rainbow appears in its cell at once.
    ChangeObjectForRainbowBlockCallFunc(rainbow, target.get());
    return;
  }
  const engine::Vec2 local = bar->convertToNodeSpace(world);
  engine::log("######### %f,%f", local.x, local.y);
  rainbow->setPosition(icon->getPosition());
  bar->addChild(rainbow);
  std::vector<engine::FiniteTimeAction*> steps = {
      engine::EaseSineInOut::create(engine::JumpTo::create(kArrivalJumpTime, local, kRainbowJumpHeight, 1)),
      engine::CallFuncND::create(this, &BlockPan::ChangeObjectForRainbowBlockCallFunc, target.get())};
  // The target waits for the landing; the action keeps it alive until then.
  rainbowTargets_.push_back(target);
  rainbow->runAction(engine::Sequence::create(steps));
  // Null matches no flight, so this only drops those that have already stopped. The new one is
  // added afterwards.
  forgetFlight(nullptr);
  flights_.push_back(rainbow);
  // Undone by the landing callback, which must therefore be the last step of the sequence.
  controller->setSpecialAnimationState();
  host->playEffect("creat_rainbow.mp3");
}

// Swaps the flying rainbow for a new one in the block layer, since the flying one belongs to the
// bar and its coordinates. The grid decides what happens: a rainbow still in its cell is replaced
// there, one that has lost its cell only disappears, and one being removed is left alone. The
// target's sprite goes in all three cases.
void BlockPan::ChangeObjectForRainbowBlockCallFunc(engine::Node* node, void* data) {
  engine::RefPtr<Block> rainbow(dynamic_cast<Block*>(node));
  // The pointer arrives without ownership. This reference must be taken before the erase below,
  // which may drop the last one held for the target. The cast needs the data to have been passed
  // as a Block pointer.
  engine::RefPtr<Block> target(static_cast<Block*>(data));
  rainbowTargets_.erase(
      std::remove_if(rainbowTargets_.begin(), rainbowTargets_.end(),
                     [&](const engine::RefPtr<Block>& b) { return b.get() == target.get(); }),
      rainbowTargets_.end());
  BlockController* controller = BlockController::shareData();
  if (rainbow && target) {
    // The rainbow holds its cell in the grid while it flies, so a chain
    // removed below it meanwhile moves that cell down: it lands where the
    // grid has it now, not where its target was.
    const bool inGrid =
        controller->Blocks_FindBlockByTilePos(rainbow->getCol(), rainbow->getRow()) == rainbow.get();
    // A rainbow caught by a blast finishes its own removal.
    const bool leaving = rainbow->isRemoved() || controller->isRemovedBlock(rainbow.get());
    Block* landed = nullptr;
    if (inGrid && !leaving) {
      // Asked before createNewBlock, which puts another block in the rainbow's place in the grid.
      const bool falling = controller->isMoveBlock(rainbow.get());
      // createNewBlock finds the flying rainbow in this cell and replaces it, so the grid never
      // has a gap here.
      landed = createNewBlock(rainbow->getCol(), rainbow->getRow(), rainbow->getType());
      if (landed) {
        blockLayer_->addChild(landed);
        // It takes over the fall the rearrangement gave the rainbow, already
        // in place, so the running cycle still settles.
        if (falling) {
          controller->addMoveBlock(landed);
          landed->setFalling(true);
          landed->checkAfterFall();
        }
        // In a lesson the rainbow that landed is the one to tap: it is uncovered
        // and marked, and the hand moves to it.
        BoardHost* host = BoardHost::current();
        if (host->isTutorialActive()) {
          landed->removeMask();
          landed->createIndicator();
          host->refreshTutorialHand();
        }
      } else {
        engine::log("BlockPan: the rainbow could not land on %d,%d", rainbow->getCol(), rainbow->getRow());
      }
    }
    // If no new block could be made, the flying rainbow is still the grid's entry for its cell and
    // stays. If it is being removed, that removal takes it away.
    if (!leaving && (landed || !inGrid)) rainbow->removeFromParentAndCleanup(true);
    target->removeFromParentAndCleanup(true);
  }
  // Named explicitly, because this callback runs inside the node's own sequence and the check for
  // running actions may still count it.
  forgetFlight(node);
  controller->removeSpecialAnimationState();
}

// Sends the last waiting icon towards a block of the landing row. The grid is not touched yet and
// the icon stays in its list, so without an icon or a free block nothing changes and a later call
// can try again.
void BlockPan::createNewHero() {
  BlockController* controller = BlockController::shareData();
  BlockList& icons = controller->getHeroIcons();
  if (icons.empty()) return;
  auto* icon = dynamic_cast<HeroBlock*>(icons.back().get());
  Block* target = pickHeroLanding();
  if (!icon || !target) return;
  icon->resetToNormal();
  icon->runAction(engine::Sequence::create(
      {engine::EaseSineInOut::create(
           engine::JumpTo::create(kArrivalJumpTime, target->getPosition(), kHeroJumpHeight, 1)),
       engine::CallFuncN::create(this, &BlockPan::ChangeObjectForHeroBlockCallFunc)}));
  heroTarget_ = target;
  forgetFlight(nullptr);
  flights_.push_back(icon);
  controller->setSpecialAnimationState();
}

void BlockPan::ChangeObjectForHeroBlockCallFunc(engine::Node* object) {
  (void)object;
  BlockController* controller = BlockController::shareData();
  BlockList& icons = controller->getHeroIcons();
  // Taken over and cleared at once, so getHeroTarget reports none from the landing on, even if no
  // hero can be placed.
  engine::RefPtr<Block> target = heroTarget_;
  heroTarget_.reset();
  // The chain may have grown over the target while the icon was in the air.
  const bool stillFree =
      target && controller->Blocks_FindBlockByTilePos(target->getCol(), target->getRow()) == target.get() &&
      !target->isRemoved() && !controller->isRemovedBlock(target.get()) &&
      !controller->isSelected(target.get());
  // The hero may come down on another block of the row than the one it jumped to. If there is
  // none, the icon remains in the list and only the flight is closed.
  if (!stillFree) target = pickHeroLanding();
  if (!icons.empty() && target) {
    engine::RefPtr<Block> icon = icons.back();
    icons.pop_back();
    // The hero must be created while the target is still in the grid: placeBlock then replaces it
    // in its cell instead of putting the hero on top of the column.
    if (Block* hero = createHeroBlock(target->getCol(), target->getRow(), icon->getHeroId()))
      blockLayer_->addChild(hero);
    target->removeFromParentAndCleanup(true);
    icon->removeFromParentAndCleanup(true);
  }
  forgetFlight(object);
  controller->removeSpecialAnimationState();
}

// Drops the given node and every flight that is off the stage or has no action left. Passing null
// clears out only the dead ones.
void BlockPan::forgetFlight(engine::Node* node) {
  // Flights cut short are forgotten with the one that landed.
  flights_.erase(std::remove_if(flights_.begin(), flights_.end(),
                                [node](const engine::RefPtr<engine::Node>& flight) {
                                  return flight.get() == node || !flight->isRunning() ||
                                         flight->getNumberOfRunningActions() == 0;
                                }),
                 flights_.end());
}

// Dead flights stay in the list until the next launch or landing, so their state is tested here
// again; a non-empty list alone proves nothing.
bool BlockPan::isArrivalInFlight() const {
  return std::any_of(flights_.begin(), flights_.end(), [](const engine::RefPtr<engine::Node>& node) {
    return node->isRunning() && node->getNumberOfRunningActions() > 0;
  });
}

void BlockPan::update(float dt) {
  BlockController* controller = BlockController::shareData();
  controller->updateRampageMode(dt);
  // Once the game has ended the combo timer stands still, while the rampage timer above keeps
  // running.
  if (!BoardHost::current()->isGameEnded()) controller->updateCombo(dt);
}

// Moves only the height, so blocks drop straight down their columns to the point stored with their
// tile. Each row starts 0.05 seconds after the one below it: row 0 lands after 0.5 seconds and row
// 5 after 0.25 + 0.5 = 0.75. The grid is not changed, as the blocks have been in their cells since
// the deal.
void BlockPan::rainDealtBlocks(float fromY) {
  for (int row = 0; row < BlockController::kRows; ++row) {
    for (int col = 0; col < BlockController::kColumns; ++col) {
      Block* block = findBlockByPos(col, row);
      if (!block) continue;
      block->setVisible(true);
      block->setPositionY(fromY);
      block->runAction(engine::Sequence::create(
          {engine::DelayTime::create(row * 0.05f),
           engine::EaseSineInOut::create(engine::MoveTo::create(0.5f, block->getBlockPos()->point))}));
    }
  }
}
