/*
 * Feeds the home ranking list from the account's weekRanking, reusing rows where their type fits.
 * Presses go to the owner layer's onBtnTouch, and the tag on a record row's info widget says which
 * record was meant.
 */
#include "menu/RankListAdapter.h"

#include "account/UserData.h"
#include "menu/BaseListItem.h"
#include "menu/BaseMenuLayer.h"
#include "menu/GameRankItem.h"
#include "menu/GameRankTop10Item.h"

int RankListAdapter::getCount() {
  return static_cast<int>(UserData::shareUserData()->weekRanking.size()) + 1;
}

BaseListItem* RankListAdapter::top10Row(BaseListItem* reuse) {
  if (GameRankTop10Item::of(reuse)) return reuse;
  BaseListItem* row = BaseListItem::create(GameRankTop10Item::kLayout);
  GameRankTop10Item* item = row ? GameRankTop10Item::create(row) : nullptr;
  if (!item) return nullptr;
  row->setRowData(item);
  item->top10->setTouchEnabled(true);
  if (BaseMenuLayer* owner = getOwnerLayer())
    item->top10->addTouchEventListener(owner, &BaseMenuLayer::onBtnTouch);
  return row;
}

BaseListItem* RankListAdapter::getView(int index, BaseListItem* reuse) {
  if (index == 0) return top10Row(reuse);
  UserData* user = UserData::shareUserData();
  if (index < 1 || index > static_cast<int>(user->weekRanking.size())) return nullptr;
  const RankPlayer* record = user->weekRanking[index - 1].get();
  if (!record) return nullptr;
  // Read before obtainRow(), whose result no longer tells a new row from a reused one. Only a new
  // row gets listeners, so a reused one is not given them twice.
  const bool fresh = !GameRankItem::of(reuse);
  BaseListItem* row = GameRankItem::obtainRow(reuse);
  GameRankItem* item = GameRankItem::of(row);
  if (!item) return nullptr;
  if (fresh) {
    if (BaseMenuLayer* owner = getOwnerLayer()) {
      item->info->addTouchEventListener(owner, &BaseMenuLayer::onBtnTouch);
      item->writeAlias->addTouchEventListener(owner, &BaseMenuLayer::onBtnTouch);
    }
  }
  item->info->setTouchEnabled(true);
  // Set on each call because a reused row still has its old record's tag: row 3 gets tag 2.
  item->info->setTag(index - 1);

  const bool own = record->UserId == user->getUserId32();
  item->refresh(*record, own);
  // Comes after refresh(), so the account's Nickname has the last word over the record.
  if (own) item->showName(user->Nickname);
  item->showAliasButton(own);
  return row;
}
