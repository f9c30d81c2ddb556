#pragma once

#include "board/Block.h"

// What every bomb shares: its picture, and removing a victim with the bomb's
// own delay and fade after dealing the victim's replacement.
class BombBlock : public Block {
 public:
  bool isSpecial() const override { return true; }
  bool canBeLink() const override { return true; }

 protected:
  // The armature playing its first movement is the bomb's picture; without
  // it the bomb keeps a cell's size so it can still be tapped. A still
  // picture is Block::showPicture.
  void showArmature(const char* name);
  // The base replacement, then the victim fades out after `delay`. A victim
  // whose removal already runs is left alone: a second replacement would
  // overfill its column.
  void removeVictim(Block* victim, float delay, float fade);
  // Blocks a bomb's blast may take: colour blocks and the bomb itself.
  bool isBlastVictim(const Block* block) const;
  // A tile of the board's six rows (replacements wait above them).
  static bool isOnBoard(const Block* block);
};
