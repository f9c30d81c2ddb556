#include "engine/plugin/SimulatedIAP.h"

#include <cstdlib>
#include <optional>

#include "engine/base/Log.h"
#include "engine/plugin/PluginManager.h"

namespace engine {

namespace {

std::optional<SimulatedIAP::Outcome>& chosenOutcome() {
  static std::optional<SimulatedIAP::Outcome> outcome;
  return outcome;
}

// Failure and cancel codes stay clear of the codes the game gives a meaning
// (device information, sound choice, login, exit).
constexpr int kFailed = 2;
constexpr int kCancelled = 3;

}  // namespace

SimulatedIAP::SimulatedIAP(std::string name, Codes codes, bool sendsDeviceInfo, bool hasGameBase)
    : ProtocolIAP(std::move(name)),
      codes_(codes),
      sendsDeviceInfo_(sendsDeviceInfo),
      hasGameBase_(hasGameBase) {}

void SimulatedIAP::registerAll(PluginManager& manager) {
  struct Entry {
    const char* name;
    Codes codes;
    bool deviceInfo, gameBase;
  };
  static const Entry entries[] = {
      {"IAPAlipay", {9000, 4000, 6001}, false, false},
      {"IAPNd91", {0, kFailed, kCancelled}, false, false},
      {"IAPCMGame", {0, kFailed, kCancelled}, false, true},
      {"IAPMMBilling", {102, kFailed, kCancelled}, false, false},
      {"IAPUnipay", {102, kFailed, kCancelled}, true, false},
      {"CTEgameFee", {0, kFailed, kCancelled}, true, false},
  };
  for (const Entry& e : entries) {
    manager.registerPlugin(
        e.name, [e] { return std::make_unique<SimulatedIAP>(e.name, e.codes, e.deviceInfo, e.gameBase); });
  }
}

bool SimulatedIAP::parseOutcome(const std::string& text, Outcome& outcome) {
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

void SimulatedIAP::setOutcome(Outcome outcome) { chosenOutcome() = outcome; }

SimulatedIAP::Outcome SimulatedIAP::getOutcome() {
  if (chosenOutcome()) return *chosenOutcome();
  Outcome fromEnvironment = Outcome::Success;
  const char* env = std::getenv("GAME_PAY_OUTCOME");
  if (env && *env && !parseOutcome(env, fromEnvironment)) {
    log("SimulatedIAP: GAME_PAY_OUTCOME must be success, fail or cancel; using success");
  }
  return fromEnvironment;
}

void SimulatedIAP::setResultListener(PayResultListener* listener) {
  ProtocolIAP::setResultListener(listener);
  if (!listener) return;
  if (sendsDeviceInfo_) {
    postResult(1000, "02:00:00:00:00:00");
    postResult(1001, "000000000000000");
    postResult(1002, "127.0.0.1");
  }
  if (hasGameBase_) postResult(998, kSimulatedPlayerId);
}

void SimulatedIAP::payForProduct(const StringMap& info) {
  auto type = info.find("type");
  if (hasGameBase_ && type != info.end() && type->second == "exit") {
    postResult(1999, "exit");
    return;
  }
  switch (getOutcome()) {
    case Outcome::Success:
      postResult(codes_.success, "simulated payment completed", info);
      break;
    case Outcome::Failure:
      postResult(codes_.failure, "simulated payment failed", info);
      break;
    case Outcome::Cancel:
      postResult(codes_.cancel, "simulated payment cancelled", info);
      break;
  }
}

}  // namespace engine
