/*
 * Supplies the rows of the invitation list from the account's friends, refilling a recycled row
 * where it can.
 */
#include "menu/FriendListAdapter.h"

#include "account/UserData.h"
#include "menu/BaseListItem.h"
#include "menu/BaseMenuLayer.h"
#include "menu/FriendListItem.h"

int FriendListAdapter::getCount() { return static_cast<int>(UserData::shareUserData()->friends.size()); }

// Returns null for an index outside the list or an empty entry, and when a new row can't be built.
BaseListItem* FriendListAdapter::getView(int index, BaseListItem* reuse) {
  const auto& friends = UserData::shareUserData()->friends;
  if (index < 0 || index >= static_cast<int>(friends.size()) || !friends[index]) return nullptr;
  BaseListItem* row = reuse;
  FriendListItem* item = FriendListItem::of(row);
  if (!item) {
    row = BaseListItem::create(FriendListItem::kLayout);
    item = row ? FriendListItem::create(row) : nullptr;
    if (!item) return nullptr;
    row->setRowData(item);
    // Wired only when the row is made, so reuse doesn't add the listener again.
    if (BaseMenuLayer* owner = getOwnerLayer())
      item->invite->addTouchEventListener(owner, &BaseMenuLayer::onBtnTouch);
  }
  // Set on every call, because a recycled row now stands for another friend.
  item->invite->setTag(index);
  item->refresh(*friends[index], index == static_cast<int>(friends.size()) - 1);
  return row;
}
