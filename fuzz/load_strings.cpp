// Feeds arbitrary bytes to the binary string table reader: a lying header or
// offset must end in a logged error, never in a read past the buffer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "config/StringManager.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::setLogSink([](const std::string&) {});
  StringManager* strings = StringManager::sharedManager();
  strings->clearString();
  const std::vector<unsigned char> bytes(data, data + size);
  strings->loadStringsFromData(bytes, "fuzz input", static_cast<int>(size % 3));
  (void)strings->getString(0, 0);
  (void)strings->getStrings({0, 1, 2, 4096}, 4, 1);
  strings->clearString();
  return 0;
}
