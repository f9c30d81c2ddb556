// Feeds arbitrary text to the bitmap font reader, then measures text with
// whatever font came out of it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/2d/BitmapFont.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::setLogSink([](const std::string&) {});
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::BitmapFont font;
  std::string error;
  if (font.parse(text, "fonts/", error)) {
    (void)font.measure("Score 12,345\n\xe4\xb8\xad\xe6\x96\x87");
    (void)font.measure(text.substr(0, 256));
    (void)font.kerning('A', 'V');
  }
  (void)engine::BitmapFont::decodeUtf8(text);
  return 0;
}
