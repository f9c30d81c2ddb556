#pragma once

#include <vector>

#include "board/Block.h"
#include "board/BlockPos.h"
#include "engine/base/Ref.h"
#include "game/Gold.h"
#include "game/Player.h"

// The board's grid and the rules played on it: geometry and searches, chain
// linking, removal bookkeeping, rearrangement and fall, settling and scoring,
// and the combo, rampage, craze and accumulation counters.
class BlockController : public engine::Ref {
 public:
  static constexpr int kColumns = 7;
  static constexpr int kRows = 6;
  static constexpr int kDirections = 6;

  static BlockController* shareData();
  bool init();

  // ---- random draws (Utils::randomUnit, seeded once by the application) ----
  // Truncation of u × (hi − lo) + lo, in float arithmetic.
  static int randomInt(int lo, int hi);
  // A colour below the scene's colour count.
  int getRandomType() const;

  // ---- geometry ----
  void setGeometry(int cellWidth, int cellHeight, int touchRadius);
  int getCellWidth() const { return cellWidth_; }
  int getCellHeight() const { return cellHeight_; }
  int getTouchRadius() const { return touchRadius_; }
  engine::Size getBoardSize() const;
  engine::Vec2 convertTilePosToScreenPos(const BlockPos* pos) const {
    return tileToScreen(pos->col, pos->row);
  }
  engine::Vec2 tileToScreen(int col, int row) const;

  // ---- grid ----
  void initTotalBlocks();
  const std::vector<BlockList>& getTotalBlocks() const { return totalBlocks_; }
  int getColumnCount(int col) const;
  Block* Blocks_FindBlockByTilePos(unsigned col, unsigned row) const;
  bool Blocks_CheckExits(const Block* block) const;
  void addNewBlock(Block* block);
  void replaceBlock(Block* newBlock, Block* oldBlock);
  void removeBlock(Block* block, bool detach);
  Block* getBlockByIndex(int index) const;

  // ---- directions and rings ----
  static BlockPos* Blocks_FindBlockPosByDirection(const BlockPos* pos, int dir);
  static BlockPos* Blocks_FindBlockPosByDirectionWithNum(const BlockPos* pos, int dir, int n);
  // The same arithmetic without a record, for the hot searches.
  static void stepTile(int& col, int& row, int dir);
  Block* Blocks_FindBlockByDirection(const Block* block, int dir, const BlockList* exclude) const;
  BlockList Blocks_FindBlockByCircle(const Block* block, int n) const;
  BlockList Blocks_FindBlockByOneCircle(const Block* block, bool withSpecials) const;
  Block* findBlockByCentre(const Block* block, const BlockList* exclude) const;

  // ---- searches ----
  Block* Blocks_FindBlockByTouchPoint(const engine::Vec2& point) const;
  BlockList findBlocksByType(int type) const;
  BlockList findAllSpecialBlock() const;
  Block* findRandomBlock() const;
  Block* findRandomNormalBlock(bool notSelected) const;
  // Up to `count` distinct colour tiles in random order; `belowTopRow` keeps
  // the draw to rows 0..4. Cells holding specials are skipped, not replaced.
  std::vector<engine::RefPtr<BlockPos>> getNormalBlocks(int count, bool belowTopRow) const;
  // The enemy's repair: a colour block A with a same-colour neighbour and,
  // when one can be found, a block C beside that neighbour.
  BlockList findEnemySpecialAttackTargetBlock() const;
  // Whether a path of three same-colour blocks exists; it stays in
  // chainBlocks unless `clear`.
  bool checkEliminate(bool clear);

  // ---- chain drawing ----
  bool isBlockCanBeLink(const Block* block) const;
  void addSelectBlock(Block* block);
  void resetSelect();
  void startNewSelection();
  BlockList& getSelectBlocks() { return selectBlocks_; }
  const BlockList& getSelectBlocks() const { return selectBlocks_; }
  bool isSelected(const Block* block) const;
  int getSelectedType() const { return selectedType_; }
  void setSelectedType(int type) { selectedType_ = type; }
  bool isSelecting() const { return selecting_; }
  void setSelecting(bool on) { selecting_ = on; }

  // ---- removal and fall ----
  void addRemovedBlock(Block* block);
  void clearRemovedBlock(Block* block);
  bool isRemovedBlock(const Block* block) const;
  int getRemovedBlockCount();
  void addMoveBlock(Block* block);
  void removeMoveBlock(Block* block);
  bool isMoveBlock(const Block* block) const { return isListed(moveBlocks_, block); }
  int getMoveBlockCount() const { return static_cast<int>(moveBlocks_.size()); }
  void clearMoveBlock(Block* block);
  static void RemoveAndMoveBlocks();
  void Blocks_RearrangeBlocks();
  void Blocks_RearrangeBlocksByCol(int col);
  void Blocks_ReSetPosBlocks();
  void Blocks_ReSetPosBlockByCol(int col);
  void Blocks_MoveToRightPos();
  void beginEliminate();
  void endEliminate();
  bool isEliminating() const { return eliminating_; }
  int getEliminateCount() const { return eliminateCount_; }
  bool isMovePossible() const { return movePossible_; }
  void setMovePossible(bool possible) { movePossible_ = possible; }

  // ---- animation state ----
  void setAnimationState() { animationState_ = true; }
  void removeAnimationState();
  void setSpecialAnimationState() { specialAnimationState_ = true; }
  void removeSpecialAnimationState();
  // Also a watchdog: flags left set while no block moves are cleared.
  bool isAnimationState();
  // Gives up on removals and falls that never reported back, so the board
  // counts as idle again; the blocks stay where they are.
  void releaseStuckBoard();

  // ---- special blocks and hint ----
  Block* getTriggerBlock() const { return triggerBlock_.get(); }
  void setTriggerBlock(Block* block) { triggerBlock_ = block; }
  BlockList& getChainBlocks() { return chainBlocks_; }
  std::vector<engine::RefPtr<engine::Node>>& getHintSprites() { return hintSprites_; }
  // Takes the hint markers off the board and forgets the hinted chain.
  void clearHint();
  bool isBonusAutoRun() const { return bonusAutoRun_; }
  void setBonusAutoRun(bool on) { bonusAutoRun_ = on; }
  // End of game: sets off the first rainbow or bomb found (unless a dry run).
  bool autoRunSpecialBlock(bool dryRun);

  // ---- paint bombs ----
  // The cells the next paint bomb paints, chosen by the newest paint bomb.
  std::vector<engine::RefPtr<BlockPos>>& getPaintPath() { return paintPath_; }
  // Moves every special block that may be moved (not paint bombs, heroes or
  // the block set off) onto a random colour cell of rows 1..5 off `path`.
  void resetSpecialBlockPos(const std::vector<engine::RefPtr<BlockPos>>& path);
  // Swaps the special `special` with the colour block `normal`: both are made
  // anew on the other's tile.
  void ExchangeBlock(Block* special, Block* normal);
  // Paints the paint path's cells one after another in the paint colour.
  static void paintBlockByPath();

  // ---- counters ----
  int getAccumulationCount() const { return accumulationCount_; }
  void addAccumulationCount(int count);
  void clearAccumulationCount();
  int getComboCount() const { return comboCount_; }
  float getComboTimer() const { return comboTimer_; }
  void addComboCount();
  void clearCombo();
  void updateCombo(float dt);
  int getRampageCount() const { return rampageCount_; }
  bool isRampageMode() const { return rampageMode_; }
  float getRampageResetTimer() const { return rampageResetTimer_; }
  float getRampageTimeLeft() const { return rampageTimeLeft_; }
  void addRampageModeCount();
  void clearRampageMode();
  void updateRampageMode(float dt);
  bool isCrazeMode() const { return crazeMode_; }
  void setCrazeMode(bool on) { crazeMode_ = on; }
  float getCrazeBulletPower() const { return crazeBulletPower_; }
  float getCrazeModeTime() const { return crazeModeTime_; }
  void startCrazeModeTimeOut();

  // ---- actors and gold ----
  std::vector<engine::RefPtr<Player>>& getEnemies() { return enemies_; }
  std::vector<engine::RefPtr<Player>>& getHeroes() { return heroes_; }
  BlockList& getHeroIcons() { return heroIcons_; }
  std::vector<engine::RefPtr<Gold>>& getGolds() { return golds_; }
  void addGold(Gold* gold);
  void removeGold(Gold* gold);
  // Sends every waiting gold piece to the counter.
  void flyGolds();
  // Takes the waiting pieces off the scene without paying them.
  void dropGolds();

  // ---- lessons ----
  // Every block of the grid dimmed, or none.
  void createAllMask();
  void removeAllMask();
  // Lets go of the chain being drawn: deselected, emptied, its lines gone.
  void dropDrawnChain();

 private:
  BlockController() = default;
  static bool isListed(const BlockList& list, const Block* block);
  static void unlist(BlockList& list, const Block* block);
  bool isSceneIdle() const;

  // geometry
  int cellWidth_ = 128;
  int cellHeight_ = 111;
  int touchRadius_ = 64;
  std::vector<BlockList> totalBlocks_;

  // chain drawing
  int selectedType_ = -1;
  bool selecting_ = false;
  BlockList selectBlocks_;

  // removal and fall
  BlockList removedBlocks_;
  BlockList moveBlocks_;
  bool animationState_ = false;
  bool specialAnimationState_ = false;
  bool eliminating_ = false;
  int eliminateCount_ = 0;
  bool movePossible_ = true;

  // special blocks
  engine::RefPtr<Block> triggerBlock_;
  std::vector<engine::RefPtr<BlockPos>> paintPath_;
  BlockList chainBlocks_;
  std::vector<engine::RefPtr<engine::Node>> hintSprites_;

  // counters
  int accumulationCount_ = 0;
  int comboCount_ = 0;
  float comboTimer_ = 0;
  int rampageCount_ = 0;
  bool rampageMode_ = false;
  float rampageResetTimer_ = 0;
  float rampageTimeLeft_ = 0;
  bool crazeMode_ = false;
  float crazeBulletPower_ = 0;
  float crazeModeTime_ = 0;
  bool bonusAutoRun_ = false;

  // actors
  std::vector<engine::RefPtr<Player>> enemies_;
  std::vector<engine::RefPtr<Player>> heroes_;
  BlockList heroIcons_;
  std::vector<engine::RefPtr<Gold>> golds_;
};
