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

bool UserGameItem::isUseItemInGame(int type) const {
  return std::find(inGameItems_.begin(), inGameItems_.end(), type) != inGameItems_.end();
}
