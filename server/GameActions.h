#pragma once

class ActionTable;

// A game from start to end: the new game (hearts and items paid, a game id
// issued), its result (checked, counted once), the luck wheel after the
// special game, and the bullet upgrade bought in the item shop.
class GameActions {
 public:
  static void registerAll(ActionTable& table);
};
