#pragma once

#include <functional>
#include <string>

#include "engine/plugin/ProtocolIAP.h"

// Routes what the distribution's payment plug-in reports, by version id:
// purchases, device information, and on distribution 7 the sound choice, the
// login and the exit confirmation. The menu and title screens attach their
// handlers to `hooks`; a report for a handler not attached yet is dropped.
class MyPurchaseResult : public engine::PayResultListener {
 public:
  struct Hooks {
    std::function<void()> removeWaitNet;
    std::function<void()> doBuySuccess;
    std::function<void(int code, const std::string& message)> receciveMessage;
    // The payment service's login (distribution 7) with the player's platform id.
    std::function<void(const std::string& platformId)> paymentLogin;
    // Ends the application; by default the director ends.
    std::function<void()> exitGame;
  };

  static Hooks& hooks();

  void onPayResult(int code, const std::string& message, const engine::StringMap& info) override;

 private:
  static void applySoundChoice(const std::string& message);
};
