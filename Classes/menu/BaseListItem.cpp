/*
 * Sets up the base row, then its layout; either can fail init.
 */
#include "menu/BaseListItem.h"

bool BaseListItem::init(const std::string& layoutFile) {
  if (!engine::ui::ListRow::init()) return false;
  return loadLayout(layoutFile);
}
