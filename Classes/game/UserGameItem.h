#pragma once

#include <vector>

// The items chosen for the coming or running game, each at most once.
class UserGameItem {
 public:
  static UserGameItem* shareUserGameItem();

  void addInGameUserList(int type);
  void removeInGameUserList(int type);
  bool isUseItemInGame(int type) const;
  void clearUserGameItem() { inGameItems_.clear(); }
  const std::vector<int>& getInGameItems() const { return inGameItems_; }

 private:
  UserGameItem() = default;
  std::vector<int> inGameItems_;
};
