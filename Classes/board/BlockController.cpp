/*
 * Holds the board as columns of blocks, lowest first, and drives its cycle of removal, fall and
 * settling. Removals are listed until the last one finishes; RemoveAndMoveBlocks then drops the
 * removed blocks, renumbers the rest and starts the falls, and the last landing in clearMoveBlock
 * checks that a chain is still possible and closes the cascade. Look-ups go by index, so a block's
 * stored row must match its place in the column once the board has settled. The combo and rampage
 * timers ask isAnimationState first and stand still while the board is busy.
 */
#include "board/BlockController.h"

#include <algorithm>
#include <cstdlib>

#include "app/LocalSettings.h"
#include "app/TutorialStage.h"
#include "app/Utils.h"
#include "board/BlockPan.h"
#include "board/BoardHost.h"
#include "board/FrazeBlock.h"
#include "board/MudBlock.h"
#include "board/PaintBomb.h"
#include "board/PaintPathLoader.h"
#include "board/Shuffle.h"
#include "config/GameParam.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "game/Gold.h"
#include "game/Player.h"

namespace {

// Tag of a block's fall, so a later fall replaces a running one instead of
// racing it.
constexpr int kFallActionTag = 0x4641;
// Bound on the random redraws of the repair search.
constexpr int kRepairDraws = 16;
// Room for the longest lists a board produces, reserved once per game so the
// per-frame searches do not allocate.
constexpr std::size_t kListReserve = 64;
// The rainbow bar glides to each new accumulation value over this time.
constexpr float kRainbowBarStepTime = 0.1f;
// The lessons up to this one feed the rainbow bar with each cascade.
constexpr int kLastRainbowFeedLesson = 7;

}  // namespace

BlockController* BlockController::shareData() {
  return engine::Singleton<BlockController>::get([] {
    auto* controller = new BlockController();
    controller->init();
    return controller;
  });
}

bool BlockController::init() {
  // Resets the state for a new game. Only the references are dropped: block sprites, hints and
  // gold pieces are not taken out of their layers here.
  selectedType_ = -1;
  selecting_ = false;
  animationState_ = specialAnimationState_ = false;
  eliminating_ = false;
  eliminateCount_ = 0;
  movePossible_ = true;
  accumulationCount_ = 0;
  comboCount_ = 0;
  comboTimer_ = 0;
  rampageCount_ = 0;
  rampageMode_ = false;
  rampageResetTimer_ = rampageTimeLeft_ = 0;
  crazeMode_ = false;
  crazeBulletPower_ = crazeModeTime_ = 0;
  bonusAutoRun_ = false;
  triggerBlock_.reset();
  for (BlockList* list : {&selectBlocks_, &chainBlocks_, &removedBlocks_, &moveBlocks_, &heroIcons_}) {
    list->clear();
    // clear keeps the capacity, so after the first game this reserve costs nothing.
    list->reserve(kListReserve);
  }
  hintSprites_.clear();
  golds_.clear();
  initTotalBlocks();
  return true;
}

// ---- random draws ----

int BlockController::randomInt(int lo, int hi) {
  // The upper bound is exclusive because randomUnit stays below 1: randomInt(0, 5) gives 0 to 4.
  return static_cast<int>(Utils::randomUnit() * static_cast<float>(hi - lo) + static_cast<float>(lo));
}

int BlockController::getRandomType() const { return randomInt(0, BoardHost::current()->getColourCount()); }

// ---- geometry ----

void BlockController::setGeometry(int cellWidth, int cellHeight, int touchRadius) {
  cellWidth_ = cellWidth;
  cellHeight_ = cellHeight;
  touchRadius_ = touchRadius;
}

engine::Size BlockController::getBoardSize() const {
  // Columns overlap by a quarter of a cell. At a cell width of 80 each column adds 60, and the
  // final 20 completes the last one. The extra cell height makes room for odd columns, which sit
  // half a cell higher.
  return engine::Size(static_cast<float>(cellWidth_ * 3 / 4 * kColumns + cellWidth_ / 4),
                      static_cast<float>(cellHeight_ * kRows + cellHeight_));
}

engine::Vec2 BlockController::tileToScreen(int col, int row) const {
  // The result is the centre of the cell. With cells of 80 x 70, tile (1, 2) lies at x = 60 + 40 =
  // 100 and y = 140 + 35 = 175, raised by 35 to 210 because its column is odd.
  int x = col * (cellWidth_ * 3 / 4) + cellWidth_ / 2;
  int y = row * cellHeight_ + cellHeight_ / 2;
  if (col & 1) y += cellHeight_ / 2;
  return engine::Vec2(static_cast<float>(x), static_cast<float>(y));
}

// ---- grid ----

void BlockController::initTotalBlocks() {
  totalBlocks_.clear();
  totalBlocks_.resize(kColumns);
  // A column can hold more than kRows blocks for a while, since replacements are dealt before the
  // removed blocks are dropped.
  for (BlockList& column : totalBlocks_) column.reserve(kRows * 3);
}

int BlockController::getColumnCount(int col) const {
  if (col < 0 || col >= static_cast<int>(totalBlocks_.size())) return 0;
  return static_cast<int>(totalBlocks_[col].size());
}

Block* BlockController::Blocks_FindBlockByTilePos(unsigned col, unsigned row) const {
  // The parameters are unsigned, so a column or row of -1 arrives as a huge number and fails these
  // range tests. The neighbour searches rely on this when they step off the left or bottom edge.
  if (col >= totalBlocks_.size()) return nullptr;
  const BlockList& column = totalBlocks_[col];
  if (row >= column.size()) return nullptr;
  return column[row].get();
}

bool BlockController::Blocks_CheckExits(const Block* block) const {
  return block && block->getBlockPos() &&
         Blocks_FindBlockByTilePos(block->getCol(), block->getRow()) != nullptr;
}

void BlockController::addNewBlock(Block* block) {
  const int col = block->getCol();
  if (col < 0 || col >= kColumns) {
    engine::log("BlockController: block for column %d is off the board", col);
    return;
  }
  // The block goes to the end of the column whatever row it carries, so its row has to equal the
  // column's size for index and tile to agree.
  totalBlocks_[col].push_back(block);
}

void BlockController::replaceBlock(Block* newBlock, Block* oldBlock) {
  // The grid may hold the last reference to the old block, which is still compared against the
  // lists after its slot is overwritten.
  engine::RefPtr<Block> keep(oldBlock);
  for (BlockList& column : totalBlocks_) {
    auto it = std::find(column.begin(), column.end(), oldBlock);
    if (it != column.end()) {
      *it = newBlock;
      break;
    }
  }
  // The old block leaves both waiting lists so that the cycle does not wait for it. The new block
  // is not listed in its place; a caller that needs that must do it, as paintBlockByPath does.
  unlist(moveBlocks_, oldBlock);
  unlist(removedBlocks_, oldBlock);
}

void BlockController::removeBlock(Block* block, bool detach) {
  // The argument may be a plain pointer out of the very column it is erased from, so it needs a
  // reference of its own until the end.
  engine::RefPtr<Block> keep(block);
  for (BlockList& column : totalBlocks_) {
    auto it = std::find(column.begin(), column.end(), block);
    if (it != column.end()) {
      // The blocks above slide down one index here while their stored rows stay as they were;
      // Blocks_ReSetPosBlocks uses that difference to find out what must fall.
      column.erase(it);
      break;
    }
  }
  if (detach) block->removeFromParentAndCleanup(true);
  unlist(moveBlocks_, block);
  unlist(removedBlocks_, block);
}

Block* BlockController::getBlockByIndex(int index) const {
  if (index < 0) return nullptr;
  // Cells are numbered along the rows from the bottom, so index kColumns + 2 is column 2 of row 1.
  return Blocks_FindBlockByTilePos(index % kColumns, index / kColumns);
}

// ---- directions and rings ----

void BlockController::stepTile(int& col, int& row, int dir) {
  // Directions run clockwise from the upper left: 1 is up, 4 is down. Odd columns sit half a cell
  // higher, so the row of a side neighbour depends on the column's parity: direction 0 leads from
  // (2, 3) to (1, 3), but from (3, 3) to (2, 4).
  const int p = col & 1;  // two's complement: column -1 counts as odd
  switch (dir) {
    case 0:
      col -= 1;
      row += p;
      break;
    case 1:
      row += 1;
      break;
    case 2:
      col += 1;
      row += p;
      break;
    case 3:
      col += 1;
      row += p - 1;
      break;
    case 4:
      row -= 1;
      break;
    case 5:
      col -= 1;
      row += p - 1;
      break;
    default:
      col = 0;
      row = 0;
      break;
  }
}

BlockPos* BlockController::Blocks_FindBlockPosByDirection(const BlockPos* pos, int dir) {
  int col = pos->col, row = pos->row;
  stepTile(col, row, dir);
  return BlockPos::create(col, row);
}

BlockPos* BlockController::Blocks_FindBlockPosByDirectionWithNum(const BlockPos* pos, int dir, int n) {
  int col = pos->col, row = pos->row;
  // The steps cannot be multiplied out, because a sideways step changes the column's parity and
  // with it the next row change.
  for (int i = 0; i < n; ++i) stepTile(col, row, dir);
  return BlockPos::create(col, row);
}

Block* BlockController::Blocks_FindBlockByDirection(const Block* block, int dir,
                                                    const BlockList* exclude) const {
  int col = block->getCol(), row = block->getRow();
  stepTile(col, row, dir);
  Block* found = Blocks_FindBlockByTilePos(col, row);
  // An excluded neighbour looks the same to the caller as a tile off the board.
  if (found && exclude && isListed(*exclude, found)) return nullptr;
  return found;
}

BlockList BlockController::Blocks_FindBlockByCircle(const Block* block, int n) const {
  BlockList ring;
  if (n <= 0) return ring;
  // Collects the ring at distance n, corners first and then the n - 1 tiles along each side. For n
  // = 2 that is 6 corners and 6 side tiles, 12 at the most, fewer near an edge.
  int cornerCol[kDirections], cornerRow[kDirections];
  for (int d = 0; d < kDirections; ++d) {
    cornerCol[d] = block->getCol();
    cornerRow[d] = block->getRow();
    for (int i = 0; i < n; ++i) stepTile(cornerCol[d], cornerRow[d], d);
    if (Block* found = Blocks_FindBlockByTilePos(cornerCol[d], cornerRow[d])) ring.push_back(found);
  }
  for (int d = 0; d < kDirections; ++d) {
    int col = cornerCol[d], row = cornerRow[d];
    for (int j = 1; j < n; ++j) {
      // From corner d, direction d + 2 leads along the side towards corner d + 1. The walk starts
      // even from a corner off the board, as its side may still cross the board.
      stepTile(col, row, (d + 2) % kDirections);
      if (Block* found = Blocks_FindBlockByTilePos(col, row)) ring.push_back(found);
    }
  }
  return ring;
}

BlockList BlockController::Blocks_FindBlockByOneCircle(const Block* block, bool withSpecials) const {
  BlockList ring;
  for (int d = 0; d < kDirections; ++d) {
    Block* found = Blocks_FindBlockByDirection(block, d, nullptr);
    if (found && (withSpecials || !found->isSpecial())) ring.push_back(found);
  }
  return ring;
}

Block* BlockController::findBlockByCentre(const Block* block, const BlockList* exclude) const {
  for (int d = 0; d < kDirections; ++d) {
    Block* found = Blocks_FindBlockByDirection(block, d, nullptr);
    // Only the type ids are compared, so the first match in direction order is returned, whatever
    // its own state.
    if (!found || found == block || found->getType() != block->getType()) continue;
    if (exclude && isListed(*exclude, found)) continue;
    return found;
  }
  return nullptr;
}

// ---- searches ----

Block* BlockController::Blocks_FindBlockByTouchPoint(const engine::Vec2& point) const {
  for (int col = 0; col < kColumns; ++col) {
    for (int row = 0; row < kRows; ++row) {
      Block* block = Blocks_FindBlockByTilePos(col, row);
      if (!block) continue;
      // There are two ways to hit a block. Before a chain starts, any block whose box holds the
      // point will do. During a chain, only a block that can extend it counts, and the finger must
      // be near its centre, so passing over a corner does not link it.
      if (selectBlocks_.empty()) {
        const engine::Size& size = block->getContentSize();
        const engine::Vec2& at = block->getPosition();
        engine::Rect box(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height);
        if (box.containsPoint(point)) return block;
      } else if (isBlockCanBeLink(block) &&
                 static_cast<int>(block->getPosition().distance(point)) <= touchRadius_) {
        return block;
      }
    }
  }
  return nullptr;
}

BlockList BlockController::findBlocksByType(int type) const {
  BlockList found;
  for (int col = 0; col < kColumns; ++col) {
    for (int row = 0; row < kRows; ++row) {
      Block* block = Blocks_FindBlockByTilePos(col, row);
      if (block && block->getType() == type) found.push_back(block);
    }
  }
  return found;
}

BlockList BlockController::findAllSpecialBlock() const {
  BlockList found;
  // The ids run downwards from kRainbow to kLuck, so the result is grouped by kind in that order
  // and metal blocks are left out.
  for (int type = Block::kRainbow; type >= Block::kLuck; --type) {
    BlockList ofType = findBlocksByType(type);
    found.insert(found.end(), ofType.begin(), ofType.end());
  }
  return found;
}

Block* BlockController::findRandomBlock() const {
  const int col = randomInt(0, kColumns);
  const int row = randomInt(0, kRows);
  // Both coordinates are drawn blindly, so the result is null when the tile is empty.
  return Blocks_FindBlockByTilePos(col, row);
}

Block* BlockController::findRandomNormalBlock(bool notSelected) const {
  BlockList candidates;
  candidates.reserve(kColumns * kRows);
  for (int col = 0; col < kColumns; ++col) {
    for (int row = 0; row < kRows; ++row) {
      Block* block = Blocks_FindBlockByTilePos(col, row);
      if (!block || (notSelected && isListed(selectBlocks_, block))) continue;
      // Blocks with a special function or a removal under way are left out, so the pick is a plain
      // block that is not already leaving the board.
      if (block->isSpecial() || block->hasSpecialFunc() || isListed(removedBlocks_, block)) continue;
      candidates.push_back(block);
    }
  }
  if (candidates.empty()) return nullptr;
  return candidates[randomInt(0, static_cast<int>(candidates.size()))].get();
}

std::vector<engine::RefPtr<BlockPos>> BlockController::getNormalBlocks(int count, bool belowTopRow) const {
  Shuffle* shuffle = Shuffle::shareShuffle();
  shuffle->init(belowTopRow ? kColumns * (kRows - 1) : kColumns * kRows);
  std::vector<engine::RefPtr<BlockPos>> tiles;
  // count limits the cells looked at, not the tiles returned: with 5 cells examined and 2 of them
  // holding special blocks, 3 tiles come back.
  const int examined = std::min(count, shuffle->getCount());
  for (int i = 0; i < examined; ++i) {
    const int cell = shuffle->getShuffle(i);
    const int col = cell % kColumns, row = cell / kColumns;
    Block* block = Blocks_FindBlockByTilePos(col, row);
    if (block && block->isColour()) tiles.push_back(BlockPos::create(col, row));
  }
  return tiles;
}

BlockList BlockController::findEnemySpecialAttackTargetBlock() const {
  // Looks for two touching blocks a and b of one colour and a third tile c beside b, which would
  // complete a chain of three if it took their colour. The result starts with a, followed by c
  // when c is a plain block; b is not part of it.
  Block* firstPair = nullptr;
  for (int col = 0; col < kColumns; ++col) {
    for (int row = 0; row < kRows; ++row) {
      Block* a = Blocks_FindBlockByTilePos(col, row);
      if (!a || !a->isColour()) continue;
      Block* b = findBlockByCentre(a, nullptr);
      if (!b) continue;
      if (!firstPair) firstPair = a;
      BlockList result{a};
      // Random directions 0..4 from the neighbour; the tile of A does not
      // count. Some corners offer no other tile, so the draws are bounded and
      // then the directions are tried in order.
      Block* c = nullptr;
      for (int draw = 0; draw < kRepairDraws && !c; ++draw) {
        c = Blocks_FindBlockByDirection(b, randomInt(0, 5), &result);
      }
      for (int dir = 0; dir < 5 && !c; ++dir) c = Blocks_FindBlockByDirection(b, dir, &result);
      // A pair without a usable third tile cannot be repaired; look further.
      if (!c) continue;
      if (!c->isSpecial() && !c->hasSpecialFunc() && !isListed(removedBlocks_, c)) result.push_back(c);
      return result;
    }
  }
  // A pair was found but no third tile next to it, so the caller gets a single block; an empty
  // list means that no two blocks of a colour touch.
  if (firstPair) return BlockList{firstPair};
  return {};
}

bool BlockController::checkEliminate(bool clear) {
  // Walks from each colour block to its first matching neighbour until no new one is left; three
  // blocks make a possible chain. Following just one neighbour misses nothing: if the walk from a
  // stops at a dead end x, the walk that starts at x passes a and goes on to a's other neighbour.
  chainBlocks_.clear();
  bool found = false;
  for (int col = 0; col < kColumns && !found; ++col) {
    for (int row = 0; row < kRows && !found; ++row) {
      Block* start = Blocks_FindBlockByTilePos(col, row);
      if (!start || start->getType() < 0) continue;
      chainBlocks_.push_back(start);
      Block* last = start;
      // Excluding the blocks already walked keeps the search from stepping back and makes it end.
      while (Block* next = findBlockByCentre(last, &chainBlocks_)) {
        chainBlocks_.push_back(next);
        last = next;
      }
      if (chainBlocks_.size() > 2) {
        found = true;
      } else {
        chainBlocks_.clear();
      }
    }
  }
  // With clear false a chain that was found stays in chainBlocks_ for the caller to use.
  if (clear) chainBlocks_.clear();
  return found;
}

// ---- chain drawing ----

bool BlockController::isBlockCanBeLink(const Block* block) const {
  if (selectBlocks_.empty() || !block || isListed(selectBlocks_, block)) return false;
  if (block->getType() != selectedType_) return false;
  const Block* last = selectBlocks_.back().get();
  const int dc = std::abs(last->getCol() - block->getCol());
  const int dr = std::abs(last->getRow() - block->getRow());
  if (dc > 1 || dr > 1) return false;
  if (dc == 0) return true;
  // The distance test still admits a side tile one row too far. From (3, 4), in an odd column, the
  // side neighbours are rows 4 and 5, so (2, 3) is refused; from an even column they are the same
  // row and the one below.
  if (last->getCol() & 1) return block->getRow() >= last->getRow();
  return block->getRow() <= last->getRow();
}

void BlockController::addSelectBlock(Block* block) {
  selectBlocks_.push_back(block);
  // The chain length is passed after the block has joined, so the first block plays effect 1.
  BoardHost::current()->playEffectBlock(static_cast<int>(selectBlocks_.size()));
}

void BlockController::resetSelect() {
  // This resets only the look of the blocks; the chain itself stays listed until startNewSelection
  // or dropDrawnChain empties it.
  for (auto& block : selectBlocks_) block->setSelected(false);
}

void BlockController::startNewSelection() { selectBlocks_.clear(); }

bool BlockController::isSelected(const Block* block) const { return isListed(selectBlocks_, block); }

// ---- removal and fall ----

void BlockController::addRemovedBlock(Block* block) {
  removedBlocks_.push_back(block);
  // The busy mark outlasts the removal itself. It normally goes when the last fall lands, so the
  // board also counts as busy between the two phases.
  setAnimationState();
  beginEliminate();
}

void BlockController::clearRemovedBlock(Block* block) { unlist(removedBlocks_, block); }

bool BlockController::isRemovedBlock(const Block* block) const { return isListed(removedBlocks_, block); }

int BlockController::getRemovedBlockCount() {
  for (auto it = removedBlocks_.begin(); it != removedBlocks_.end(); ++it) {
    // A block outside the running scene gets no more action steps, so its blockRemove would not
    // come and the list would not empty. At most one such block is dropped per call; the loop has
    // to stop there because erase invalidates the iterator.
    if (!(*it)->isRunning()) {
      engine::log("-----------------------------------------dead block!");
      removedBlocks_.erase(it);
      break;
    }
  }
  return static_cast<int>(removedBlocks_.size());
}

void BlockController::addMoveBlock(Block* block) {
  // A block that starts a new fall before landing keeps its single entry.
  if (!isListed(moveBlocks_, block)) moveBlocks_.push_back(block);
}

void BlockController::removeMoveBlock(Block* block) { unlist(moveBlocks_, block); }

void BlockController::clearMoveBlock(Block* block) {
  unlist(moveBlocks_, block);
  movePossible_ = true;
  // While other blocks are still falling the board is not settled, so a search for chains would
  // judge tiles that are about to change.
  if (!moveBlocks_.empty()) return;
  removeAnimationState();
  // Only the yes or no matters here, so the chain that was found is thrown away. If there is none,
  // the board is repaired and searched again, and movePossible_ keeps the second answer.
  movePossible_ = checkEliminate(true);
  if (!movePossible_) {
    // The special game has no enemy to mend the board; one of its heroes does.
    BoardHost::current()->repairDeadBoard();
    movePossible_ = checkEliminate(true);
  }
  // Does nothing when no removal was counted, for example when a block was replaced on a resting
  // board.
  endEliminate();
}

void BlockController::createAllMask() {
  for (const auto& column : totalBlocks_) {
    for (const auto& block : column) block->createMask();
  }
}

void BlockController::removeAllMask() {
  for (const auto& column : totalBlocks_) {
    for (const auto& block : column) block->removeMask();
  }
}

void BlockController::dropDrawnChain() {
  // The look has to be reset first, since resetSelect finds the blocks through the list that is
  // emptied next.
  resetSelect();
  selectBlocks_.clear();
  if (BlockPan* pan = BoardHost::current()->getBlockPan()) pan->ClearConnectLine();
}

void BlockController::RemoveAndMoveBlocks() {
  BlockController* controller = shareData();
  // The order matters: dropping removed blocks shifts the indexes, the second pass turns the
  // shifts into new rows and falling flags, and the third animates only flagged blocks.
  controller->Blocks_RearrangeBlocks();
  controller->Blocks_ReSetPosBlocks();
  controller->Blocks_MoveToRightPos();
}

void BlockController::Blocks_RearrangeBlocks() {
  for (int col = 0; col < kColumns; ++col) Blocks_RearrangeBlocksByCol(col);
}

void BlockController::Blocks_RearrangeBlocksByCol(int col) {
  BlockList& column = totalBlocks_[col];
  for (std::size_t i = 0; i < column.size();) {
    if (column[i]->isRemoved()) {
      // removeBlock erases from this same column, so the next block moves into index i and i must
      // not advance.
      removeBlock(column[i].get(), true);
    } else {
      ++i;
    }
  }
}

void BlockController::Blocks_ReSetPosBlocks() {
  for (int col = 0; col < kColumns; ++col) Blocks_ReSetPosBlockByCol(col);
}

void BlockController::Blocks_ReSetPosBlockByCol(int col) {
  BlockList& column = totalBlocks_[col];
  for (int i = 0; i < static_cast<int>(column.size()) && i < kRows; ++i) {
    Block* block = column[i].get();
    // An index that differs from the stored row means something below has gone. If the block at
    // index 2 is dropped, the one from row 3 now has index 2, gets that row and is marked as
    // falling.
    if (block->getRow() != i) {
      block->setBlockPosTile(col, i);
      block->setFalling(true);
      addMoveBlock(block);
    }
  }
  // More blocks than rows: drop the extras entirely rather than leave them
  // hanging invisible above the board.
  while (static_cast<int>(column.size()) > kRows) {
    engine::log("-----------------------------------------add too many blocks! ");
    removeBlock(column.back().get(), true);
  }
}

void BlockController::Blocks_MoveToRightPos() {
  const GameParam& param = *GameParam::shareGameParam();
  for (int col = 0; col < kColumns; ++col) {
    int k = 0;
    for (int row = 0; row < kRows; ++row) {
      Block* block = Blocks_FindBlockByTilePos(col, row);
      if (!block || !block->isFalling()) continue;
      // k counts the falling blocks of this column from the bottom, so lower ones start first. At
      // a delay of 0.05 the third block waits 0.15 seconds and does not run into those below.
      ++k;
      block->setVisible(true);
      // A fall that is replaced no longer reaches its checkAfterFall; the new one reports the
      // landing in its place.
      block->stopActionByTag(kFallActionTag);
      engine::Action* fall =
          engine::Sequence::create({engine::DelayTime::create(k * param.block_fall_delay_time),
                                    engine::EaseSineInOut::create(engine::MoveTo::create(
                                        param.block_fall_speed, tileToScreen(col, row))),
                                    engine::DelayTime::create(param.block_fall_after_time),
                                    engine::CallFunc::create(block, &Block::checkAfterFall)});
      fall->setTag(kFallActionTag);
      block->runAction(fall);
    }
  }
}

void BlockController::beginEliminate() {
  // The first removal opens a cascade with a count of 1. Further removals before the last landing
  // add to it, so they are scored together.
  if (eliminating_) {
    ++eliminateCount_;
  } else {
    eliminating_ = true;
    eliminateCount_ = 1;
  }
  if (BoardHost::current()->isTutorialActive()) BoardHost::current()->tutorialEliminationBegan();
}

void BlockController::endEliminate() {
  if (!eliminating_) return;
  eliminating_ = false;
  BoardHost* host = BoardHost::current();
  // The score receives the number of removals in the whole cascade. The count may keep its value
  // afterwards, because beginEliminate starts again at 1.
  host->addScore(eliminateCount_);
  if (!host->isTutorialActive()) return;
  // The chain lessons fill the rainbow bar towards the rainbow lesson.
  if (LocalSettings::getTutorialIndex() <= kLastRainbowFeedLesson)
    addAccumulationCount(static_cast<int>(GameParam::shareGameParam()->rampage_combo_count / 5));
  host->tutorialCascadeEnded();
}

// ---- animation state ----

void BlockController::removeAnimationState() {
  if (!animationState_) return;
  animationState_ = false;
  // During the bonus run the end of one animation sets off the next step. The early return above
  // makes that happen once per animation, however often this is called.
  if (bonusAutoRun_) {
    engine::log("BoardHost::current()->runBonusTimeAction();");
    BoardHost::current()->runBonusTimeAction();
  }
}

void BlockController::removeSpecialAnimationState() {
  if (!specialAnimationState_) return;
  specialAnimationState_ = false;
  // The same hand-over as in removeAnimationState, for the separate mark of special animations.
  if (bonusAutoRun_) {
    engine::log("BoardHost::current()->runBonusTimeAction();");
    BoardHost::current()->runBonusTimeAction();
  }
}

bool BlockController::isAnimationState() {
  // This is more than a query. When no block runs an action and nothing is in flight, marks still
  // set are cleared, which can start the next bonus step, and counting the removals can drop a
  // dead block.
  bool anyRunning = false;
  for (const BlockList& column : totalBlocks_) {
    for (const auto& block : column) {
      if (block->getNumberOfRunningActions() > 0) {
        anyRunning = true;
        break;
      }
    }
    if (anyRunning) break;
  }
  // A rainbow or hero on its way flies outside the grid; until it lands the
  // board is not idle, or a chain drawn meanwhile would race the landing.
  if (!anyRunning) {
    BlockPan* pan = BoardHost::current()->getBlockPan();
    anyRunning = pan && pan->isArrivalInFlight();
  }
  if (!anyRunning) {
    if (specialAnimationState_) {
      engine::log("-----------------------------------------force removeSpecialAnimationState!");
      removeSpecialAnimationState();
    }
    if (animationState_) {
      engine::log("-----------------------------------------force removeAnimationState!");
      removeAnimationState();
    }
  }
  // The lists are asked as well as the marks, so a pending removal or fall keeps the board busy
  // even after the marks were forced off.
  return specialAnimationState_ || animationState_ || getRemovedBlockCount() > 0 || !moveBlocks_.empty();
}

void BlockController::releaseStuckBoard() {
  engine::log("BlockController: %d removals and %d falls given up", static_cast<int>(removedBlocks_.size()),
              static_cast<int>(moveBlocks_.size()));
  // Only the waiting is given up: the blocks themselves stay in the grid and on their layer.
  removedBlocks_.clear();
  moveBlocks_.clear();
  // Without the end-of-game callbacks: the caller decides what follows.
  animationState_ = specialAnimationState_ = false;
}

// ---- special blocks and hint ----

void BlockController::clearHint() {
  for (auto& sprite : hintSprites_) sprite->removeFromParentAndCleanup(true);
  hintSprites_.clear();
  // The suggested chain goes together with its sprites, so no hint is left pointing at blocks that
  // may change.
  chainBlocks_.clear();
}

bool BlockController::autoRunSpecialBlock(bool dryRun) {
  // The order of this list is the order of firing: rainbows go before bombs, and one block is set
  // off per call.
  for (int type : {Block::kRainbow, Block::kRainbowTwoColour, Block::kNormalBomb, Block::kNuclearBomb}) {
    BlockList found = findBlocksByType(type);
    if (found.empty()) continue;
    // Remembered before the block is set off, so that resetSpecialBlockPos can tell the block that
    // started the action and leave it in place.
    triggerBlock_ = found.front();
    if (!dryRun) found.front()->findSpecialEffectedBlocks();
    flyGolds();
    // This flag makes the end of the coming animation call runBonusTimeAction again. It falls once
    // no such block is left, and the chain of steps stops there. A dry run sets it too and also
    // sends the gold off.
    bonusAutoRun_ = true;
    return true;
  }
  bonusAutoRun_ = false;
  return false;
}

// ---- paint bombs ----

void BlockController::resetSpecialBlockPos(const std::vector<engine::RefPtr<BlockPos>>& path) {
  auto onPath = [&path](int col, int row) {
    return std::any_of(path.begin(), path.end(), [col, row](const engine::RefPtr<BlockPos>& p) {
      return p->col == col && p->row == row;
    });
  };
  BlockList candidates;
  for (int col = 0; col < kColumns; ++col) {
    // Row 0 is never used: a special there would leave the board at once.
    for (int row = 1; row < kRows; ++row) {
      Block* block = Blocks_FindBlockByTilePos(col, row);
      if (block && !block->isSpecial() && !onPath(col, row)) candidates.push_back(block);
    }
  }
  // The list is a copy that holds its own references, so the exchanges below can change the grid
  // without disturbing the loop.
  for (auto& special : findAllSpecialBlock()) {
    const int type = special->getType();
    if (type == Block::kPaintBomb || type == Block::kHero || special.get() == triggerBlock_.get()) continue;
    if (candidates.empty()) break;
    const int pick = randomInt(0, static_cast<int>(candidates.size()));
    engine::RefPtr<Block> normal = candidates[static_cast<std::size_t>(pick)];
    // Each normal block is used once, so two special blocks cannot be sent to the same tile.
    candidates.erase(candidates.begin() + pick);
    ExchangeBlock(special.get(), normal.get());
  }
}

void BlockController::ExchangeBlock(Block* special, Block* normal) {
  BlockPan* pan = BoardHost::current()->getBlockPan();
  if (!pan || !special || !normal) return;
  // Both blocks are still read for type, content and position after their successors have been
  // created, so they are held until the exchange is complete.
  engine::RefPtr<Block> keepSpecial(special), keepNormal(normal);
  const int specialCol = special->getCol(), specialRow = special->getRow();
  const int normalCol = normal->getCol(), normalRow = normal->getRow();
  Block* movedSpecial = special->getType() == Block::kHero
                            ? pan->createHeroBlock(normalCol, normalRow, special->getHeroId())
                            : pan->createNewBlock(normalCol, normalRow, special->getType());
  if (!movedSpecial) {
    engine::log("BlockController: special block %d cannot be moved; it stays", special->getType());
    return;
  }
  if (auto* frozen = dynamic_cast<FrazeBlock*>(special)) {
    // The type id says only that the block is frozen, not what is inside, so the inner type is
    // handed over separately. The cast relies on equal type ids giving blocks of the same class.
    static_cast<FrazeBlock*>(movedSpecial)->startFraze(frozen->getInnerType());
  } else if (auto* mud = dynamic_cast<MudBlock*>(special)) {
    static_cast<MudBlock*>(movedSpecial)->startMud(mud->getInnerType());
  }
  movedSpecial->setPosition(normal->getPosition());
  // The time bonus of a colour block stays behind: a fresh colour block.
  Block* movedNormal = pan->createNewBlock(specialCol, specialRow, normal->getType());
  if (movedNormal) movedNormal->setPosition(special->getPosition());
  special->removeFromParentAndCleanup(true);
  normal->removeFromParentAndCleanup(true);
  pan->getBlockLayer()->addChild(movedSpecial);
  if (movedNormal) pan->getBlockLayer()->addChild(movedNormal);
}

void BlockController::paintBlockByPath() {
  BlockController* controller = shareData();
  BoardHost* host = BoardHost::current();
  BlockPan* pan = host->getBlockPan();
  if (!pan) return;
  const int colour = PaintPathLoader::sharePaintPathLoader()->getPaintColour();
  // The loop works on a copy, so a change to paintPath_ while blocks are created does not affect
  // it.
  const std::vector<engine::RefPtr<BlockPos>> path = controller->paintPath_;
  for (std::size_t i = 0; i < path.size(); ++i) {
    engine::RefPtr<Block> old = controller->Blocks_FindBlockByTilePos(path[i]->col, path[i]->row);
    if (!old || old->getType() == Block::kPaintBomb || old->getType() == Block::kHero) continue;
    // A block still falling or still being removed hands its part in the
    // running cycle to its painted successor, so the cycle ends as it would.
    const bool falling = controller->isMoveBlock(old.get());
    const bool removing = controller->isRemovedBlock(old.get());
    Block* fresh = pan->createNewBlock(path[i]->col, path[i]->row, colour);
    if (!fresh) continue;
    fresh->setVisible(false);
    pan->getBlockLayer()->addChild(fresh);
    // Each tile waits one step longer than the one before, so the paint runs along the path. The
    // captured reference keeps the old block alive and visible until its successor has faded in.
    std::vector<engine::FiniteTimeAction*> steps{
        engine::DelayTime::create(static_cast<float>(i) * PaintBomb::kStepDelay), engine::Show::create(),
        engine::FadeIn::create(PaintBomb::kFadeTime),
        engine::CallFunc::create(engine::Callback<>(std::function<void()>([old, removing] {
          // A removal still pending finishes on its own and hides the block.
          if (removing && !old->isRemoved()) return;
          old->removeDirectly(false);
          old->removeFromParentAndCleanup(true);
        }))),
        engine::CallFunc::create(
            engine::Callback<>(std::function<void()>([] { BoardHost::current()->playEffectPaintPath(); })))};
    if (falling) {
      controller->addMoveBlock(fresh);
      // The successor was added to the falls without falling, so it must report a landing itself
      // or the cycle would not end.
      steps.push_back(engine::CallFunc::create(fresh, &Block::checkAfterFall));
    }
    fresh->runAction(engine::Sequence::create(steps));
  }
}

// ---- counters ----

void BlockController::addAccumulationCount(int count) {
  accumulationCount_ += count;
  BoardHost::current()->setRainbowProgress(static_cast<float>(accumulationCount_), kRainbowBarStepTime);
}

void BlockController::clearAccumulationCount() {
  accumulationCount_ = 0;
  BoardHost::current()->setRainbowProgress(0, 0);
}

void BlockController::addComboCount() {
  ++comboCount_;
  // Every new combo restarts the full waiting time instead of adding to what is left.
  comboTimer_ = GameParam::shareGameParam()->rampage_reset_time;
  BoardHost::current()->changeComboEffect();
}

void BlockController::clearCombo() {
  comboCount_ = 0;
  comboTimer_ = 0;
}

void BlockController::updateCombo(float dt) {
  // Time spent in animations or in a pause does not count, so a long cascade cannot use up the
  // player's combo.
  if (isAnimationState() || !isSceneIdle()) return;
  comboTimer_ -= dt;
  if (comboTimer_ <= 0) {
    clearCombo();
    BoardHost::current()->changeComboEffect();
  }
}

void BlockController::addRampageModeCount() {
  BoardHost* host = BoardHost::current();
  if (host->isSpecialGame()) return;
  const GameParam& param = *GameParam::shareGameParam();
  if (!rampageMode_) {
    ++rampageCount_;
    // With a rampage_combo_count of 10, nine calls build up the count, each restarting the reset
    // timer, and the tenth starts the mode.
    if (rampageCount_ < static_cast<int>(param.rampage_combo_count)) {
      rampageResetTimer_ = param.rampage_reset_time;
    } else {
      rampageMode_ = true;
      rampageTimeLeft_ = param.rampage_continue_time;
    }
    if (BlockPan* pan = host->getBlockPan()) pan->changeRampageEffect();
  } else {
    engine::log("addRampageModeCount in Rampage: %d", rampageCount_);
    // Added time is capped at the full duration: with 8 seconds left, 3 to add and a limit of 10,
    // the result is 10.
    rampageTimeLeft_ = std::min(rampageTimeLeft_ + param.rampage_add_time, param.rampage_continue_time);
  }
}

void BlockController::clearRampageMode() {
  rampageCount_ = 0;
  rampageMode_ = false;
  rampageResetTimer_ = 0;
  rampageTimeLeft_ = 0;
}

void BlockController::updateRampageMode(float dt) {
  BoardHost* host = BoardHost::current();
  if (host->isSpecialGame() || isAnimationState() || !isSceneIdle()) return;
  const GameParam& param = *GameParam::shareGameParam();
  float timer;
  if (rampageMode_) {
    // While the lessons run the remaining time stands still, but the bar below is still refreshed.
    if (!TutorialStage::isRunning()) rampageTimeLeft_ -= dt;
    if (BlockPan* pan = host->getBlockPan())
      pan->updateRampageBar(rampageTimeLeft_, param.rampage_continue_time);
    timer = rampageTimeLeft_;
  } else {
    rampageResetTimer_ -= dt;
    timer = rampageResetTimer_;
  }
  // Both timers end the same way: the count and the mode go back to nothing and the display is
  // told of the change.
  if (timer <= 0) {
    clearRampageMode();
    if (BlockPan* pan = host->getBlockPan()) pan->changeRampageEffect();
  }
}

void BlockController::startCrazeModeTimeOut() {
  const GameParam& param = *GameParam::shareGameParam();
  crazeMode_ = true;
  crazeBulletPower_ = param.craze_bullet_power;
  crazeModeTime_ = param.craze_mode_time;
  BoardHost* host = BoardHost::current();
  host->showCrazyModeBackground();
  // A later crazy bomb does not extend the mode: rescheduling a pending call
  // keeps its due time.
  host->scheduleCrazeModeEnd(crazeModeTime_);
}

// ---- actors and gold ----

void BlockController::addGold(Gold* gold) { golds_.push_back(gold); }

void BlockController::removeGold(Gold* gold) {
  golds_.erase(std::remove(golds_.begin(), golds_.end(), gold), golds_.end());
}

void BlockController::flyGolds() {
  // A piece pays and leaves the list on arrival; iterate over a copy.
  std::vector<engine::RefPtr<Gold>> flying = golds_;
  for (auto& gold : flying) gold->runToTarget();
}

void BlockController::dropGolds() {
  // These pieces are discarded where they lie, without the flight that flyGolds starts.
  for (auto& gold : golds_) gold->removeFromParentAndCleanup(true);
  golds_.clear();
}

// ---- helpers ----

bool BlockController::isSceneIdle() const { return !BoardHost::current()->isPaused(); }

bool BlockController::isListed(const BlockList& list, const Block* block) {
  for (const auto& entry : list) {
    if (entry.get() == block) return true;
  }
  return false;
}

void BlockController::unlist(BlockList& list, const Block* block) {
  // The list's reference goes with the entry and may be the last one, so a caller that goes on
  // using the block needs its own, as removeBlock and replaceBlock have.
  list.erase(std::remove_if(list.begin(), list.end(),
                            [block](const engine::RefPtr<Block>& e) { return e.get() == block; }),
             list.end());
}
