// Feeds arbitrary text as "deploy.json" and looks up the keys the game reads,
// dotted section keys included.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "net/DeploySettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::setLogSink([](const std::string&) {});
  DeploySettings* settings = DeploySettings::shareDeploySettings();
  settings->loadFromText(std::string(reinterpret_cast<const char*>(data), size), "fuzz input");
  for (const char* key : {"server_base_url", "idea_default_key", "server_ca_file", "texture_key.part0",
                          "payment.app_id", "a.b.c.d", ".", "..", "a..b", ""}) {
    (void)settings->getString(key, "fallback");
    (void)settings->hasKey(key);
  }
  return 0;
}
