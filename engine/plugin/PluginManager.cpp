#include "engine/plugin/PluginManager.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/plugin/SimulatedIAP.h"

namespace engine {

PluginManager* PluginManager::getInstance() {
  return Singleton<PluginManager>::get([] { return new PluginManager(); });
}

PluginManager::PluginManager() {
#ifndef __ANDROID__
  SimulatedIAP::registerAll(*this);
#endif
}

void PluginManager::registerPlugin(const std::string& name, Factory factory) {
  if (factory) factories_[name] = std::move(factory);
}

ProtocolIAP* PluginManager::loadPlugin(const std::string& name) {
  auto loaded = loaded_.find(name);
  if (loaded != loaded_.end()) return loaded->second.get();
  auto factory = factories_.find(name);
  if (factory == factories_.end()) {
    log("PluginManager: no plug-in named %s", name.c_str());
    return nullptr;
  }
  std::unique_ptr<ProtocolIAP> plugin = factory->second();
  if (!plugin) {
    log("PluginManager: plug-in %s failed to load", name.c_str());
    return nullptr;
  }
  installFrameHook();
  ProtocolIAP* raw = plugin.get();
  loaded_[name] = std::move(plugin);
  return raw;
}

void PluginManager::unloadPlugin(const std::string& name) { loaded_.erase(name); }

void PluginManager::installFrameHook() {
  if (frameHookInstalled_) return;
  frameHookInstalled_ = true;
  Director::getInstance()->addPostUpdateHook([] { PluginManager::getInstance()->dispatchResults(); });
}

void PluginManager::postResult(const std::string& plugin, int code, const std::string& message,
                               const StringMap& info) {
  pending_.push_back(Report{plugin, code, message, info});
}

void PluginManager::dispatchResults() {
  // A listener may post or unload while handling a report: work on a copy.
  std::vector<Report> reports;
  reports.swap(pending_);
  for (const Report& report : reports) {
    auto it = loaded_.find(report.plugin);
    if (it == loaded_.end()) continue;
    PayResultListener* listener = it->second->getResultListener();
    if (listener) listener->onPayResult(report.code, report.message, report.info);
  }
}

}  // namespace engine
