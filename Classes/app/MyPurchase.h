#pragma once

#include <array>
#include <memory>

#include "app/MyPurchaseResult.h"
#include "engine/plugin/ProtocolIAP.h"

// Loads the payment plug-in of the running distribution and starts payments
// through it. Slots are numbered by payment mode: 1 "IAPAlipay", 2 "IAPNd91",
// 3 "IAPCMGame", 4 "IAPMMBilling", 5 "IAPUnipay", 6 "CTEgameFee".
//
// Developer information comes from the deployment settings ("payment."
// plug-in name "." key); it is handed to the plug-in and never logged.
class MyPurchase {
 public:
  static MyPurchase* sharedPurchase();
  static void purgePurchase();
  ~MyPurchase();
  MyPurchase(const MyPurchase&) = delete;
  MyPurchase& operator=(const MyPurchase&) = delete;

  // At most one plug-in, chosen by version id: 7 "IAPCMGame"; 2
  // "IAPMMBilling", 6 "IAPUnipay", 8 "CTEgameFee"; none for the others.
  void loadIAPPlugin();
  void unloadIAPPlugin();
  // Nothing happens for a mode outside 1…6 or an empty slot.
  void payByMode(const engine::StringMap& info, int mode);

  engine::ProtocolIAP* getPlugin(int mode) const;
  MyPurchaseResult* getResultListener() const { return listener_.get(); }

  static constexpr int kSlotCount = 6;
  static const char* pluginName(int mode);

 private:
  MyPurchase();
  void loadPlugin(int mode, std::initializer_list<const char*> developerKeys);

  std::array<engine::ProtocolIAP*, kSlotCount> slots_{};
  std::unique_ptr<MyPurchaseResult> listener_;
};
