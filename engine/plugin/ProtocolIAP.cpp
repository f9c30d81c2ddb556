#include "engine/plugin/ProtocolIAP.h"

#include "engine/plugin/PluginManager.h"

namespace engine {

void ProtocolIAP::postResult(int code, const std::string& message, const StringMap& info) {
  PluginManager::getInstance()->postResult(name_, code, message, info);
}

}  // namespace engine
