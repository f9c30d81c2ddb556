#pragma once

#include <vector>

#include "config/GameItem.h"
#include "engine/base/Ref.h"

// The items chosen for the coming or running game, each at most once:
// 1–8 from the item shop, 9–11 from the start offer, 12 from the continue
// offer, 13 a hero cell. Each is a record holding only its type.
class UserGameItem {
 public:
  static constexpr int kFirstItem = 1;
  static constexpr int kLastItem = 13;

  static UserGameItem* shareUserGameItem();

  void addInGameUserList(int type);
  void removeInGameUserList(int type);
  bool isUseItemInGame(int type) const;
  // The chosen record of that type, or none.
  GameItem* getUserItemInGame(int type) const;
  // The second list of owned items is never filled in a game: always none.
  GameItem* getUserItem(int type) const {
    (void)type;
    return nullptr;
  }
  void clearUserGameItem() { inGameItems_.clear(); }
  const std::vector<engine::RefPtr<GameItem>>& getInGameItems() const { return inGameItems_; }
  // The chosen items between `first` and `last`, ascending (the result
  // request reports shop items and in-game purchases apart).
  std::vector<int> getItemsBetween(int first, int last) const;

 private:
  UserGameItem() = default;
  std::vector<engine::RefPtr<GameItem>> inGameItems_;
};
