#include "engine/plugin/SimulatedIAP.h"

#include <cctype>
#include <cstdlib>
#include <optional>
#include <random>

#include "engine/base/Log.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/plugin/HmacSha256.h"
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

std::string formEncode(const std::string& text) {
  static const char* const digits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += digits[c >> 4];
      out += digits[c & 15];
    }
  }
  return out;
}

std::string randomHex(int bytes) {
  std::random_device device;
  static const char* const digits = "0123456789abcdef";
  std::string hex;
  for (int i = 0; i < bytes; ++i) {
    const unsigned value = device() & 0xff;
    hex += digits[value >> 4];
    hex += digits[value & 15];
  }
  return hex;
}

}  // namespace

SimulatedIAP::SimulatedIAP(std::string name, Codes codes, bool sendsDeviceInfo, bool hasGameBase,
                           std::string orderKey)
    : ProtocolIAP(std::move(name)),
      codes_(codes),
      orderKey_(std::move(orderKey)),
      sendsDeviceInfo_(sendsDeviceInfo),
      hasGameBase_(hasGameBase) {}

void SimulatedIAP::registerAll(PluginManager& manager) {
  struct Entry {
    const char* name;
    Codes codes;
    bool deviceInfo, gameBase;
    const char* orderKey;
  };
  static const Entry entries[] = {
      {"IAPAlipay", {9000, 4000, 6001}, false, false, "data"},
      {"IAPNd91", {0, kFailed, kCancelled}, false, false, "data"},
      {"IAPCMGame", {0, kFailed, kCancelled}, false, true, "cpParam"},
      {"IAPMMBilling", {102, kFailed, kCancelled}, false, false, "data"},
      {"IAPUnipay", {102, kFailed, kCancelled}, true, false, "data"},
      {"CTEgameFee", {0, kFailed, kCancelled}, true, false, "payCode"},
  };
  for (const Entry& e : entries) {
    manager.registerPlugin(e.name, [e] {
      return std::make_unique<SimulatedIAP>(e.name, e.codes, e.deviceInfo, e.gameBase, e.orderKey);
    });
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
      confirmToMerchant(info);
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

void SimulatedIAP::confirmToMerchant(const StringMap& info) const {
  const char* url = std::getenv("GAME_PAY_NOTIFY_URL");
  const char* secret = std::getenv("GAME_PAY_NOTIFY_SECRET");
  if (!url || !*url || !secret || !*secret) return;
  auto order = info.find(orderKey_);
  if (order == info.end() || order->second.empty()) {
    log("SimulatedIAP: no order number under \"%s\"; the payment is not confirmed", orderKey_.c_str());
    return;
  }
  const std::string receipt = "sim-" + getPluginName() + "-" + randomHex(12);
  const std::string body = "book_id=" + formEncode(order->second) + "&receipt=" + formEncode(receipt) +
                           "&sign=" + hmacSha256Hex(secret, order->second + ":" + receipt);
  HttpRequest* request = HttpRequest::create();
  request->setUrl(url);
  request->setRequestType(HttpRequest::Type::POST);
  request->setHeaders({"Content-Type: application/x-www-form-urlencoded"});
  request->setRequestData(body.data(), body.size());
  request->setTag("payment confirmation");
  HttpClient::getInstance()->send(request);
}

}  // namespace engine
