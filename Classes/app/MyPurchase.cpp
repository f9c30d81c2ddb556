/*
 * Picks the payment plug-in for the running distribution, configures it from the deployment
 * settings and forwards payments to it. The version id selects a payment mode, and the mode minus
 * one indexes both the name table and the slots. Loading has to come before payByMode, which finds
 * the slot empty otherwise; unloading empties the slots again.
 */
#include "app/MyPurchase.h"

#include <string>

#include "app/ChannelName.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/plugin/PluginManager.h"
#include "net/DeploySettings.h"

namespace {

// Order matters: position plus one is the payment mode, so mode 3 reads index 2, "IAPCMGame".
constexpr const char* kPluginNames[MyPurchase::kSlotCount] = {"IAPAlipay",    "IAPNd91",   "IAPCMGame",
                                                              "IAPMMBilling", "IAPUnipay", "CTEgameFee"};

}  // namespace

MyPurchase* MyPurchase::sharedPurchase() {
  return engine::Singleton<MyPurchase>::get([] { return new MyPurchase(); });
}

void MyPurchase::purgePurchase() { engine::Singleton<MyPurchase>::destroy(); }

MyPurchase::MyPurchase() : listener_(std::make_unique<MyPurchaseResult>()) {}

// The plug-ins must not keep reporting to the listener that goes with us.
MyPurchase::~MyPurchase() { unloadIAPPlugin(); }

const char* MyPurchase::pluginName(int mode) {
  return (mode >= 1 && mode <= kSlotCount) ? kPluginNames[mode - 1] : "";
}

engine::ProtocolIAP* MyPurchase::getPlugin(int mode) const {
  return (mode >= 1 && mode <= kSlotCount) ? slots_[mode - 1] : nullptr;
}

// Version ids and payment modes are separate numberings: version 2 loads mode 4.
void MyPurchase::loadIAPPlugin() {
  switch (getVersionID()) {
    case 7:
      loadPlugin(3, {"gameName", "provider", "serviceTel"});
      break;
    case 2:
      loadPlugin(4, {"APPID", "APPKEY"});
      break;
    case 6:
      loadPlugin(5, {"APPID", "APPKEY"});
      break;
    case 8:
      loadPlugin(6, {"APPID", "APPKEY"});
      break;
    default:
      break;
  }
}

void MyPurchase::loadPlugin(int mode, std::initializer_list<const char*> developerKeys) {
  const std::string name = pluginName(mode);
  engine::ProtocolIAP* plugin = engine::PluginManager::getInstance()->loadPlugin(name);
  // On a first load, a plug-in that is not obtained leaves its slot empty, so later payments in
  // that mode do nothing.
  if (!plugin) return;
  engine::StringMap developerInfo;
  DeploySettings* deploy = DeploySettings::shareDeploySettings();
  for (const char* key : developerKeys) {
    const std::string setting = "payment." + name + "." + key;
    // Only the key is named: the values are credentials.
    if (!deploy->hasKey(setting))
      engine::log("MyPurchase: deployment setting %s is missing", setting.c_str());
    developerInfo[key] = deploy->getString(setting, "");
  }
  plugin->setDebugMode(true);
  plugin->configDeveloperInfo(developerInfo);
  // The plug-in gets a bare pointer while listener_ keeps ownership, so it must be taken back
  // before this object goes.
  plugin->setResultListener(listener_.get());
  slots_[mode - 1] = plugin;
}

void MyPurchase::unloadIAPPlugin() {
  for (int mode = 1; mode <= kSlotCount; ++mode) {
    // Empty slots are skipped, so a second unload, such as the destructor's after an explicit one,
    // does nothing.
    if (!slots_[mode - 1]) continue;
    slots_[mode - 1]->setResultListener(nullptr);
    engine::PluginManager::getInstance()->unloadPlugin(pluginName(mode));
    slots_[mode - 1] = nullptr;
  }
}

void MyPurchase::payByMode(const engine::StringMap& info, int mode) {
  engine::log("send plugin message:%d", mode);
  engine::ProtocolIAP* plugin = getPlugin(mode);
  if (!plugin) return;
  engine::log("send info");
  plugin->payForProduct(info);
}
