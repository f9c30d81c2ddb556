/*
 * Keeps the chosen items as a vector of reference-counted records in the order they were added.
 * Lookups go through the linear search in getUserItemInGame, which addInGameUserList also uses to
 * ignore a type already present.
 */
#include "game/UserGameItem.h"

#include <algorithm>

#include "engine/base/Singleton.h"

UserGameItem* UserGameItem::shareUserGameItem() {
  return engine::Singleton<UserGameItem>::get([] { return new UserGameItem(); });
}

void UserGameItem::addInGameUserList(int type) {
  if (isUseItemInGame(type)) return;
  engine::RefPtr<GameItem> item(GameItem::create());
  if (!item) return;
  item->type = type;
  inGameItems_.push_back(item);
}

void UserGameItem::removeInGameUserList(int type) {
  inGameItems_.erase(
      std::remove_if(inGameItems_.begin(), inGameItems_.end(),
                     [type](const engine::RefPtr<GameItem>& item) { return item->type == type; }),
      inGameItems_.end());
}

bool UserGameItem::isUseItemInGame(int type) const { return getUserItemInGame(type) != nullptr; }

// The list keeps ownership: removing the type or clearing the list drops its reference to the
// returned record.
GameItem* UserGameItem::getUserItemInGame(int type) const {
  for (const auto& item : inGameItems_) {
    if (item->type == type) return item.get();
  }
  return nullptr;
}

// Walks type numbers, not the list, so with 9 and then 3 added, (1, 8) gives {3}.
std::vector<int> UserGameItem::getItemsBetween(int first, int last) const {
  std::vector<int> items;
  for (int type = first; type <= last; ++type) {
    if (isUseItemInGame(type)) items.push_back(type);
  }
  return items;
}
