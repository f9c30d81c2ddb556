#pragma once

#include <string>

#include "board/Block.h"

namespace engine {
class Armature;
enum class MovementEventType;
}  // namespace engine

// A colour covered in mud by an enemy: it never links and no blast takes it;
// once, on an idle 3-second tick, it spreads onto a colour neighbour; a
// removal next to it (or a luck blast on it) washes it off and leaves a
// colour block of the covered colour.
class MudBlock : public Block {
 public:
  static constexpr float kSpreadInterval = 3.0f;

  static MudBlock* create(int col, int row, int type) { return createBlock(new MudBlock(), col, row, type); }
  bool customInit(int col, int row, int type);

  void startMud(int colour);
  void checkMudEffect(float dt);
  void stopMud();
  // Restarts the spreading timer (after a pause) unless the mud has spread.
  void resumeMud();
  // Every mud block of the board stops or resumes spreading.
  static void stopAllMud();
  static void resumeAllMud();
  void unMud();
  void MudBreakFinish(engine::Armature* armature, engine::MovementEventType type,
                      const std::string& movement);

  bool canBeLink() const override { return false; }
  void RemoveAndCreateBlock(Block* target, int order) override;
  void blockRemove() override;

  int getInnerType() const { return innerType_; }
  bool hasSpread() const { return spread_; }

 private:
  // Puts a colour block of `type` in the cell and leaves the board.
  void becomeColour(int type);

  int innerType_ = 0;
  engine::Armature* mudArmature_ = nullptr;  // a child, kept by the tree
  bool spread_ = false;
  bool washing_ = false;
  bool washed_ = false;
};
