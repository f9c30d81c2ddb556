#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

class XmlTable;

// A board tile (column from the left, row from the bottom) and the pixel
// point the block stood on when the tile was last set. Also the "BlockPos"
// record class of the configuration files (keys "x" and "y").
class BlockPos : public engine::Ref {
 public:
  // Tile coordinates are cut to whole numbers.
  static BlockPos* create(const engine::Vec2& tile, const engine::Vec2& screen);
  static BlockPos* create(int col, int row) { return create(engine::Vec2(col, row), engine::Vec2()); }
  // The record form: absent or empty keys leave 0.
  static BlockPos* createWithTable(XmlTable* table);
  // Lets configuration loaders build "BlockPos" records.
  static bool registerRecordClass();

  bool init(const engine::Vec2& tile, const engine::Vec2& screen);

  int col = 0;
  int row = 0;
  engine::Vec2 point;
};
