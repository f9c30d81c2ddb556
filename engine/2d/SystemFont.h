#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Types.h"

struct _TTF_Font;

namespace engine {

// System fonts by name at a pixel size, measured with the TrueType library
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
  _TTF_Font* font(const std::string& name, int size);

  // Breaks `text` at '\n' and, with maxWidth > 0, wherever a line would grow
  // wider (after spaces, between CJK characters, inside over-long words).
  Layout layout(const std::string& text, const std::string& name, int size, float maxWidth);
  float lineWidth(const std::string& line, const std::string& name, int size);

  ~SystemFont();

 private:
  SystemFont();
  float measure(_TTF_Font* face, const std::string& text) const;

  bool ready_ = false;
  std::map<std::pair<std::string, int>, _TTF_Font*> faces_;
};

}  // namespace engine
