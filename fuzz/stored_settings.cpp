// Feeds arbitrary text as the stored settings file: what is accepted must be
// written back without trouble (a deep tree once overflowed the stack there).
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::setLogSink([](const std::string&) {});
  const std::string text(reinterpret_cast<const char*>(data), size);
  nlohmann::json values;
  if (!engine::UserDefault::readSettingsText(text, values)) return 0;
  const std::string saved = engine::UserDefault::settingsText(values);
  nlohmann::json again;
  // What a save writes must read back as settings.
  if (!engine::UserDefault::readSettingsText(saved, again)) __builtin_trap();
  return 0;
}
