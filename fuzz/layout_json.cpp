// Feeds arbitrary text to the widget layout reader: any JSON (or none) must
// give a widget tree or none, with the problems logged.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/ui/LayoutLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::setLogSink([](const std::string&) {});
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::ui::Widget* root = engine::ui::LayoutLoader::loadFromText(text, "fuzz.json");
  if (root) (void)root->getChildren().size();
  engine::AutoreleasePool::current().drain();
  return 0;
}
