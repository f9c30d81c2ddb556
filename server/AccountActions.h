#pragma once

class ActionTable;

// Registration, login with the session key exchange, refresh, nickname,
// binding a social account, and the share text.
class AccountActions {
 public:
  static void registerAll(ActionTable& table);
};
