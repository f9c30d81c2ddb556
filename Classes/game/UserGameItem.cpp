#include "game/UserGameItem.h"

#include <algorithm>

UserGameItem* UserGameItem::shareUserGameItem() {
  static UserGameItem* instance = new UserGameItem();
  return instance;
}

void UserGameItem::addInGameUserList(int type) {
  if (!isUseItemInGame(type)) inGameItems_.push_back(type);
}

void UserGameItem::removeInGameUserList(int type) {
  inGameItems_.erase(std::remove(inGameItems_.begin(), inGameItems_.end(), type), inGameItems_.end());
}

bool UserGameItem::isUseItemInGame(int type) const { return getUserItemInGame(type) != nullptr; }

const int* UserGameItem::getUserItemInGame(int type) const {
  auto it = std::find(inGameItems_.begin(), inGameItems_.end(), type);
  return it == inGameItems_.end() ? nullptr : &*it;
}

std::vector<int> UserGameItem::getItemsBetween(int first, int last) const {
  std::vector<int> items;
  for (int type = first; type <= last; ++type) {
    if (isUseItemInGame(type)) items.push_back(type);
  }
  return items;
}
