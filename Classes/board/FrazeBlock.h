#pragma once

#include <string>

#include "board/Block.h"

namespace engine {
class Armature;
enum class MovementEventType;
}  // namespace engine

// A colour frozen in ice by an enemy: it never links and no blast takes it;
// a removal next to it (or a luck blast on it) breaks the ice and leaves a
// colour block of the frozen colour in the cell.
class FrazeBlock : public Block {
 public:
  static FrazeBlock* create(int col, int row, int type) {
    return createBlock(new FrazeBlock(), col, row, type);
  }
  bool customInit(int col, int row, int type);

  void startFraze(int colour);
  void unfreeze();
  void FrozenBreakFinish(engine::Armature* armature, engine::MovementEventType type,
                         const std::string& movement);

  bool canBeLink() const override { return false; }
  void RemoveAndCreateBlock(Block* target, int order) override;
  void blockRemove() override;

  int getInnerType() const { return innerType_; }
  bool isThawing() const { return thawing_; }

 private:
  // The colour block that takes the cell once the ice is gone.
  void becomeColour();

  int innerType_ = 0;
  engine::Armature* frostArmature_ = nullptr;  // a child, kept by the tree
  bool thawing_ = false;
  bool thawed_ = false;
};
