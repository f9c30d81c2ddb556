/*
 * Binds the top 10 button's widget to its list row, and gives null for rows holding other data.
 */
#include "menu/GameRankTop10Item.h"

#include "menu/BaseListItem.h"

bool GameRankTop10Item::init(BaseListItem* row) {
  if (!row || !row->getContent()) return false;
  top10 = row->getContent()->findByName("img_top10");
  return top10 != nullptr;
}

GameRankTop10Item* GameRankTop10Item::of(BaseListItem* row) {
  return row ? dynamic_cast<GameRankTop10Item*>(row->getRowData()) : nullptr;
}
