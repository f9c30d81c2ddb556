#pragma once

#include <string>

#include "engine/plugin/ProtocolIAP.h"

namespace engine {

class PluginManager;

// Desktop stand-in for a distribution's payment plug-in: no user interface,
// every payment ends at the next frame with the code its distribution uses
// for the chosen outcome, so the shop can be tried end to end. The outcome
// comes from setOutcome, or from the environment variable GAME_PAY_OUTCOME
// ("success", "fail" or "cancel").
//
// Like the real plug-ins, the carrier ones report the device information
// (codes 1000 MAC, 1001 IMEI, 1002 IP) once a listener is set, and the one of
// the mobile game base logs the player in (998 with a player id) and answers
// an exit request ({"type": "exit"}) with 1999.
//
// Like a provider's sandbox, a successful payment is also confirmed to the
// merchant's server when GAME_PAY_NOTIFY_URL and GAME_PAY_NOTIFY_SECRET are
// set: a form POST of "book_id" (the order number the game passed in the
// payment map), a fresh "receipt" and "sign", the HMAC-SHA256 of
// "book_id:receipt" under the shared secret.
class SimulatedIAP : public ProtocolIAP {
 public:
  enum class Outcome { Success, Failure, Cancel };
  struct Codes {
    int success, failure, cancel;
  };

  SimulatedIAP(std::string name, Codes codes, bool sendsDeviceInfo, bool hasGameBase,
               std::string orderKey = "data");

  // Registers the six simulated plug-ins: "IAPAlipay", "IAPNd91",
  // "IAPCMGame", "IAPMMBilling", "IAPUnipay", "CTEgameFee".
  static void registerAll(PluginManager& manager);

  static void setOutcome(Outcome outcome);
  static Outcome getOutcome();
  // "success", "fail" or "cancel"; false for anything else.
  static bool parseOutcome(const std::string& text, Outcome& outcome);

  void setResultListener(PayResultListener* listener) override;
  void payForProduct(const StringMap& info) override;
  const Codes& codes() const { return codes_; }

  static constexpr const char* kSimulatedPlayerId = "desktop_player";

 private:
  void confirmToMerchant(const StringMap& info) const;

  Codes codes_;
  std::string orderKey_;  // the payment map entry that carries the order number
  bool sendsDeviceInfo_;
  bool hasGameBase_;
};

}  // namespace engine
