/*
 * Builds tile records from coordinates or from a configuration table; the table form starts at
 * tile 0, 0 and overwrites what the table supplies.
 */
#include "board/BlockPos.h"

#include "config/XmlClass.h"
#include "config/XmlTable.h"
#include "config/XmlText.h"

BlockPos* BlockPos::create(const engine::Vec2& tile, const engine::Vec2& screen) {
  return engine::createAndInit<BlockPos>(tile, screen);
}

bool BlockPos::init(const engine::Vec2& tile, const engine::Vec2& screen) {
  // The casts cut toward zero: 2.9 becomes 2, and -0.5 becomes 0 rather than -1.
  col = static_cast<int>(tile.x);
  row = static_cast<int>(tile.y);
  point = screen;
  return true;
}

BlockPos* BlockPos::createWithTable(XmlTable* table) {
  // A null table still yields a usable record at 0, 0.
  BlockPos* pos = create(0, 0);
  if (!table) return pos;
  auto readInt = [table](const char* key, int& into) {
    XmlText* text = table->getText(key);
    if (text && !text->getString().empty()) into = text->intValue();
  };
  readInt("x", pos->col);
  readInt("y", pos->row);
  return pos;
}

bool BlockPos::registerRecordClass() {
  return XmlClass::registerClass("BlockPos",
                                 [](XmlTable* table) -> engine::Ref* { return createWithTable(table); });
}
