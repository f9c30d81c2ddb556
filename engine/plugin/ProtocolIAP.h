#pragma once

#include <map>
#include <string>

namespace engine {

using StringMap = std::map<std::string, std::string>;

// Receives what a payment plug-in reports: payment results and whatever else
// the platform sends through the same channel. Always called on the main thread.
class PayResultListener {
 public:
  virtual ~PayResultListener() = default;
  virtual void onPayResult(int code, const std::string& message, const StringMap& info) = 0;
};

// A payment plug-in of the platform, loaded by name through PluginManager.
class ProtocolIAP {
 public:
  explicit ProtocolIAP(std::string name) : name_(std::move(name)) {}
  virtual ~ProtocolIAP() = default;
  ProtocolIAP(const ProtocolIAP&) = delete;
  ProtocolIAP& operator=(const ProtocolIAP&) = delete;

  const std::string& getPluginName() const { return name_; }

  virtual void setDebugMode(bool on) { debugMode_ = on; }
  bool isDebugMode() const { return debugMode_; }

  // Credentials and product data issued by the payment provider. Plug-ins keep
  // them to themselves: they are never logged.
  virtual void configDeveloperInfo(const StringMap& info) { developerInfo_ = info; }

  virtual void setResultListener(PayResultListener* listener) { listener_ = listener; }
  PayResultListener* getResultListener() const { return listener_; }

  virtual void payForProduct(const StringMap& info) = 0;

 protected:
  const StringMap& developerInfo() const { return developerInfo_; }
  // Queues a report for the listener; it is delivered on the main thread at
  // the next frame, as platform callbacks arrive.
  void postResult(int code, const std::string& message, const StringMap& info = {});

 private:
  std::string name_;
  bool debugMode_ = false;
  StringMap developerInfo_;
  PayResultListener* listener_ = nullptr;
};

}  // namespace engine
