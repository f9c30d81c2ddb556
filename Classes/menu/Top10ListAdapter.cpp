/*
 * Feeds a list view with ranking rows from a list that setList() only points to. getCount() reads
 * its size, and getView() fills a row with one record.
 */
#include "menu/Top10ListAdapter.h"

#include "account/UserData.h"
#include "menu/BaseListItem.h"
#include "menu/GameRankItem.h"

int Top10ListAdapter::getCount() { return list_ ? static_cast<int>(list_->size()) : 0; }

BaseListItem* Top10ListAdapter::getView(int index, BaseListItem* reuse) {
  if (!list_ || index < 0 || index >= getCount()) return nullptr;
  const RankPlayer* record = (*list_)[index].get();
  // An empty slot asks for no row, so the reuse row stays untouched.
  BaseListItem* row = record ? GameRankItem::obtainRow(reuse) : nullptr;
  GameRankItem* item = GameRankItem::of(row);
  if (!item) return nullptr;
  item->refresh(*record, record->UserId == UserData::shareUserData()->getUserId32());
  item->showAliasButton(false);
  // These rows open no player card: the button would do nothing.
  item->info->setVisible(false);
  item->info->setTouchEnabled(false);
  return row;
}
