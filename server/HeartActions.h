#pragma once

class ActionTable;

// The heart offer and buying it, the free heart asked of friends, asking one
// friend, and giving a friend an extra heart for diamonds.
class HeartActions {
 public:
  static void registerAll(ActionTable& table);
};
