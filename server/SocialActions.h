#pragma once

class ActionTable;

// The weekly friends ranking, the top ten, last week's ranking, invitations
// with their reward, and hearts sent to friends.
class SocialActions {
 public:
  static void registerAll(ActionTable& table);
};
