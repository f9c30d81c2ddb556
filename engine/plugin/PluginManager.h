#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/plugin/ProtocolIAP.h"

namespace engine {

// The plug-in layer: payment plug-ins registered by name, loaded and unloaded
// on demand. Desktop builds come with simulated plug-ins (SimulatedIAP) under
// the names the distributions use. Main thread only, except setJavaVM.
class PluginManager {
 public:
  using Factory = std::function<std::unique_ptr<ProtocolIAP>()>;

  static PluginManager* getInstance();

  void registerPlugin(const std::string& name, Factory factory);
  bool isRegistered(const std::string& name) const { return factories_.count(name) != 0; }

  // The loaded plug-in (the same one when asked again), or none when no
  // plug-in of that name exists.
  ProtocolIAP* loadPlugin(const std::string& name);
  void unloadPlugin(const std::string& name);
  bool isLoaded(const std::string& name) const { return loaded_.count(name) != 0; }

  // The Java virtual machine, handed over by the library's load hook.
  void setJavaVM(void* vm) { javaVM_ = vm; }
  void* getJavaVM() const { return javaVM_; }

  // Reports wait here until the next frame; a report of a plug-in unloaded in
  // between is dropped, so no listener hears from a plug-in it let go.
  void postResult(const std::string& plugin, int code, const std::string& message, const StringMap& info);
  void dispatchResults();
  std::size_t pendingResults() const { return pending_.size(); }

 private:
  PluginManager();
  void installFrameHook();

  struct Report {
    std::string plugin;
    int code;
    std::string message;
    StringMap info;
  };

  std::map<std::string, Factory> factories_;
  std::map<std::string, std::unique_ptr<ProtocolIAP>> loaded_;
  std::vector<Report> pending_;
  void* javaVM_ = nullptr;
  bool frameHookInstalled_ = false;
};

}  // namespace engine
