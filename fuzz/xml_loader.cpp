// Feeds arbitrary text to the typed XML loader and reads every kind of value
// back: no input may crash it or make it read out of bounds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "config/XmlArray.h"
#include "config/XmlLoader.h"
#include "config/XmlTable.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"

namespace {

void walk(XmlArray* array, int depth);

void walk(XmlTable* table, int depth) {
  if (!table || depth > 64) return;
  for (const auto& [key, value] : table->values()) {
    (void)table->getString(key);
    (void)table->getFloat(key);
    (void)table->getBool(key);
    walk(table->getTable(key), depth + 1);
    walk(table->getArray(key), depth + 1);
  }
}

void walk(XmlArray* array, int depth) {
  if (!array || depth > 64) return;
  for (std::size_t i = 0; i < array->size(); ++i) {
    (void)array->getString(i);
    (void)array->getInt(i);
    walk(array->getTable(i), depth + 1);
    walk(array->getArray(i), depth + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::setLogSink([](const std::string&) {});
  XmlLoader loader;
  loader.parseText(std::string(reinterpret_cast<const char*>(data), size), "fuzz input");
  for (const char* key : {"a", "channel", "game_time", "list", "map", "value"}) {
    (void)loader.getStringValue(key);
    (void)loader.getFloatValue(key);
    (void)loader.getBoolValue(key);
    walk(loader.getArrayValue(key), 0);
    walk(loader.getMapValue(key), 0);
  }
  engine::AutoreleasePool::current().drain();
  return 0;
}
