#pragma once

#include <string>
#include <vector>

#include "board/BlockPos.h"
#include "engine/2d/Sprite.h"

namespace engine {
class FiniteTimeAction;
}

class Block;
class BlockController;
// Board lists keep their blocks alive: a block detached from its layer while
// still listed can then be recognised and dropped instead of dangling.
using BlockList = std::vector<engine::RefPtr<Block>>;

// One cell's content: a sprite that knows its tile, its kind and the state of
// its removal and fall. Special kinds override the virtual operations.
class Block : public engine::Sprite {
 public:
  // Type ids of the kinds. Colours are 0 and up.
  static constexpr int kRandomColour = 100;
  static constexpr int kRainbow = -2;
  static constexpr int kNormalBomb = -3;
  static constexpr int kNuclearBomb = -4;
  static constexpr int kRainbowTwoColour = -5;
  static constexpr int kCrazyBomb = -6;
  static constexpr int kPaintBomb = -7;
  static constexpr int kTimeBomb = -8;
  static constexpr int kHero = -9;
  static constexpr int kFrozen = -10;
  static constexpr int kMud = -11;
  static constexpr int kLuck = -12;
  static constexpr int kMetal = -13;
  // specialFunc values.
  static constexpr int kNoSpecialFunc = 1000;
  static constexpr int kTimeBonusFunc = -8;
  // Child tags.
  static constexpr int kSelectionTag = 100;
  static constexpr int kDimmingTag = 101;

  static bool isKnownType(int type) { return type >= 0 || (type <= kRainbow && type >= kMetal); }

  // ---- the kinds' operations, in their fixed order ----
  virtual bool customInit(int col, int row);
  // Sets the special block off; the blocks it affected (empty: none).
  virtual BlockList findSpecialEffectedBlocks() { return {}; }
  virtual bool isSpecial() const { return true; }
  virtual void checkAfterFall();
  virtual bool canBeLink() const { return true; }
  virtual bool canBeBreakByNab() const { return true; }
  // Removes `target` on behalf of this special block and deals a hidden
  // random colour block on top of the target's column.
  virtual void RemoveAndCreateBlock(Block* target, int order);
  virtual void initSpecialFunc(int func) { (void)func; }
  virtual void handleSpecialFunc() {}
  virtual bool hasSpecialFunc() const { return false; }
  virtual void blockRemove();
  // The actor a hero block stands for; other kinds carry none (0).
  virtual int getHeroId() const { return 0; }

  // ---- tile ----
  void setBlockPosTile(int col, int row);
  BlockPos* getBlockPos() const { return blockPos_.get(); }
  int getCol() const { return blockPos_ ? blockPos_->col : 0; }
  int getRow() const { return blockPos_ ? blockPos_->row : 0; }
  engine::Vec2 getCenterPos() const;
  int getIndexInArray() const { return getCol() + getRow() * 7; }

  // ---- state ----
  int getType() const { return type_; }
  bool isColour() const { return type_ >= 0; }
  int getSpecialFunc() const { return specialFunc_; }
  bool isSelected() const { return selected_; }
  bool isRemoved() const { return removed_; }
  bool isFalling() const { return falling_; }
  void setFalling(bool falling) { falling_ = falling; }
  bool isShootsBullet() const { return shootsBullet_; }
  void setShootsBullet(bool shoots) { shootsBullet_ = shoots; }

  void setSelected(bool on);

  // ---- removal ----
  // `before` runs first (the delay and fade of a chain or blast), `after`
  // last; a block already being removed is left alone.
  void runRemoveAction(engine::FiniteTimeAction* before, engine::FiniteTimeAction* after);
  // Silent removal for blocks painted over or converted: no bullet, no time
  // bonus, no fall; the explosion only when asked for.
  void removeDirectly(bool showExplosion);

  void CreateBullet(Block* at);
  // A gold piece worth 10 (ingot) or 1, waiting for the chain to be accepted.
  void CreateGold(Block* at, bool ingot);

  // ---- tutorial visuals ----
  void createMask();
  void removeMask();
  bool hasMask() const { return mask_ != nullptr; }
  void createIndicator();
  void removeIndicator();

 protected:
  Block() = default;
  // The creation steps of every kind: `block` is initialised as a sprite,
  // handed to the autorelease pool and set up on its tile by its customInit;
  // none when the sprite cannot be initialised.
  template <class T, class... Args>
  static T* createBlock(T* block, Args... customArgs) {
    if (!block->init()) {
      delete block;
      return nullptr;
    }
    block->autorelease();
    block->customInit(customArgs...);
    return block;
  }
  // A covering block giving way: a new block of `type` takes this block's
  // cell (while the cell is still this block's) and this one leaves the
  // board. The caller keeps this block alive across the call. Returns the new
  // block, if any.
  Block* replaceWithNewBlock(int type);
  // Every kind keeps its type id here during its own set-up.
  void setType(int type) { type_ = type; }
  void setSpecialFuncValue(int func) { specialFunc_ = func; }
  void showExplosion();
  // A still picture from "crystrals/" as the block's look; without it the
  // block keeps a cell's size so it still fills and answers its tile.
  void showPicture(const char* file);
  // A sprite frame as the block's look, with the same fallback.
  void showFrame(const std::string& frameName);
  void keepCellSize();
  // Leaves the running removals; the last one out starts the fall.
  void finishRemoval(BlockController* controller);
  // Blocked neighbours give way when a block next to them goes.
  void thawNeighbours();

 private:
  bool selected_ = false;
  bool removed_ = false;
  bool falling_ = false;
  engine::Sprite* mask_ = nullptr;       // a child, kept by the tree
  engine::Sprite* indicator_ = nullptr;  // a child, kept by the tree
  engine::RefPtr<BlockPos> blockPos_;
  int type_ = 0;
  int specialFunc_ = kNoSpecialFunc;
  bool shootsBullet_ = false;
};
