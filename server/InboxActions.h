#pragma once

class ActionTable;

// The inbox (friend, system, event and PK messages), accepting the gifts
// messages carry, and the daily sign-in with its cycle of awards.
class InboxActions {
 public:
  static void registerAll(ActionTable& table);
};
