#pragma once

#include <optional>
#include <string>

#include "engine/plugin/ProtocolSocial.h"

namespace engine {

// Desktop stand-in for the social login and share service: no user
// interface; each call reports at the next frame with the chosen outcome, so
// every branch of a login can be played. The outcome comes from setOutcome,
// or from GAME_SOCIAL_OUTCOME ("success", "fail" or "cancel"); the account
// identity from setIdentity or GAME_SOCIAL_ID (default kDefaultIdentity).
//
// Platform 1 answers the user information with "idstr" and "screen_name",
// platform 2 with "name" and "nick", as those networks name them. A failed
// share reports an "error_msg".
class SimulatedSocial : public ProtocolSocial {
 public:
  enum class Outcome { Success, Failure, Cancel };
  // What the outcome applies to.
  enum class Step { Authorize, UserInfo, Share };

  static constexpr const char* kDefaultIdentity = "desktop_social_player";

  // One outcome for every step.
  static void setOutcome(Outcome outcome);
  static void setOutcome(Step step, Outcome outcome);
  static Outcome getOutcome(Step step);
  static void setIdentity(const std::string& id);
  static std::string getIdentity();
  // Forgets what was set (the environment applies again).
  static void resetChoices();
  // "success", "fail" or "cancel"; false for anything else.
  static bool parseOutcome(const std::string& text, Outcome& outcome);

  void authorize(int platform, AuthHandler handler) override;
  void getUserInfo(int platform, UserHandler handler) override;
  void showShareMenu(const std::vector<int>& platforms, const StringMap& content, const Vec2& point,
                     int arrowDirection, UserHandler handler) override;

  // What the last share menu was given.
  const StringMap& lastShareContent() const { return lastShare_; }
  const std::vector<int>& lastSharePlatforms() const { return lastPlatforms_; }
  int authorizeCalls() const { return authorizeCalls_; }
  int userInfoCalls() const { return userInfoCalls_; }

 private:
  static int stateOf(Outcome outcome);

  StringMap lastShare_;
  std::vector<int> lastPlatforms_;
  int authorizeCalls_ = 0;
  int userInfoCalls_ = 0;
};

}  // namespace engine
