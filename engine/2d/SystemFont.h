#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/2d/FontFace.h"
#include "engine/base/Types.h"

namespace engine {

// System fonts by name at a pixel size, measured with FreeType and HarfBuzz
// (no display needed). The names the game asks for map to DejaVu faces; a
// ".ttf" name found in the package is used as it is.
class SystemFont {
 public:
  struct Layout {
    std::vector<std::string> lines;
    std::vector<float> lineWidths;
    float lineHeight = 0;
    Size size;  // widest line by lines × line height
  };

  static SystemFont* getInstance();

  // Full path of the face used for `name` (the default face for unknown names).
  std::string fontFileFor(const std::string& name) const;
  // Open face at `size` pixels, shared; none when even the default is unusable.
  const FontFace* font(const std::string& name, int size);

  // Breaks `text` at '\n' and, with maxWidth > 0, wherever a line would grow
  // wider (after spaces, between CJK characters, inside over-long words).
  Layout layout(const std::string& text, const std::string& name, int size, float maxWidth);
  float lineWidth(const std::string& line, const std::string& name, int size);

 private:
  SystemFont() = default;
  static float measure(const FontFace* face, const std::string& text);

  std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> faces_;
};

}  // namespace engine
