/*
 * Answers social calls without a network: authorize, getUserInfo and showShareMenu turn the
 * outcome for their step into a state, build the matching maps and post a closure to
 * SocialManager, which runs the handler later. The choices live in one process-wide record, so
 * they may be set before a service exists and apply to every instance, while the counters and the
 * last share belong to one instance. A value set in code wins over the environment, which is read
 * again at each query.
 */
#include "engine/plugin/SimulatedSocial.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/plugin/SocialManager.h"

namespace engine {

namespace {

// An empty slot means no choice was made, so the environment decides. Slots are indexed by Step: a
// fourth step needs a fourth slot.
struct Choices {
  std::optional<SimulatedSocial::Outcome> outcome[3];
  std::optional<std::string> identity;
};

// Built on first use, so static initialisers elsewhere may already call the setters.
Choices& choices() {
  static Choices chosen;
  return chosen;
}

int index(SimulatedSocial::Step step) { return static_cast<int>(step); }

}  // namespace

void SimulatedSocial::setOutcome(Outcome outcome) {
  for (auto& slot : choices().outcome) slot = outcome;
}

void SimulatedSocial::setOutcome(Step step, Outcome outcome) { choices().outcome[index(step)] = outcome; }

SimulatedSocial::Outcome SimulatedSocial::getOutcome(Step step) {
  if (const auto& chosen = choices().outcome[index(step)]) return *chosen;
  // Stays Success when the variable is unset, empty or unknown, since parseOutcome leaves its
  // argument alone on false.
  Outcome fromEnvironment = Outcome::Success;
  const char* env = std::getenv("GAME_SOCIAL_OUTCOME");
  if (env && *env && !parseOutcome(env, fromEnvironment))
    log("SimulatedSocial: GAME_SOCIAL_OUTCOME must be success, fail or cancel; using success");
  return fromEnvironment;
}

void SimulatedSocial::setIdentity(const std::string& id) { choices().identity = id; }

std::string SimulatedSocial::getIdentity() {
  // An empty identity counts as not set, here and in the environment.
  if (choices().identity && !choices().identity->empty()) return *choices().identity;
  const char* env = std::getenv("GAME_SOCIAL_ID");
  return env && *env ? std::string(env) : std::string(kDefaultIdentity);
}

void SimulatedSocial::resetChoices() { choices() = Choices{}; }

bool SimulatedSocial::parseOutcome(const std::string& text, Outcome& outcome) {
  if (text == "success") {
    outcome = Outcome::Success;
  } else if (text == "fail") {
    outcome = Outcome::Failure;
  } else if (text == "cancel") {
    outcome = Outcome::Cancel;
  } else {
    return false;
  }
  return true;
}

int SimulatedSocial::stateOf(Outcome outcome) {
  switch (outcome) {
    case Outcome::Success:
      return kSuccess;
    case Outcome::Failure:
      return kFailure;
    case Outcome::Cancel:
      break;
  }
  return kCancelled;
}

void SimulatedSocial::authorize(int platform, AuthHandler handler) {
  ++authorizeCalls_;
  // The outcome is fixed now; changing it before the report arrives does not affect this call.
  const int state = stateOf(getOutcome(Step::Authorize));
  StringMap error;
  if (state == kFailure) error["error_msg"] = "simulated authorisation failure";
  // The closure holds copies and not this, so it does not need the service to live until it runs.
  SocialManager::getInstance()->post([handler, state, platform, error] {
    if (handler) handler(state, platform, error);
  });
}

void SimulatedSocial::getUserInfo(int platform, UserHandler handler) {
  ++userInfoCalls_;
  const int state = stateOf(getOutcome(Step::UserInfo));
  StringMap user, error;
  const std::string id = getIdentity();
  // A cancel fills neither map; only the state tells it apart.
  if (state == kSuccess) {
    if (platform == 2) {
      user["name"] = id;
      user["nick"] = id;
    } else {
      user["idstr"] = id;
      user["screen_name"] = id;
    }
  } else if (state == kFailure) {
    error["error_msg"] = "simulated user information failure";
  }
  SocialManager::getInstance()->post([handler, state, platform, user, error] {
    if (handler) handler(state, platform, user, error);
  });
}

void SimulatedSocial::showShareMenu(const std::vector<int>& platforms, const StringMap& content,
                                    const Vec2& point, int arrowDirection, UserHandler handler) {
  (void)point;
  (void)arrowDirection;
  lastShare_ = content;
  lastPlatforms_ = platforms;
  const int state = stateOf(getOutcome(Step::Share));
  // The simulated player picks the first network offered.
  const int platform = platforms.empty() ? 0 : platforms.front();
  StringMap error;
  if (state == kFailure) error["error_msg"] = "simulated share failure";
  SocialManager::getInstance()->post([handler, state, platform, error] {
    if (handler) handler(state, platform, StringMap{}, error);
  });
}

}  // namespace engine
