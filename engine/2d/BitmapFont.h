#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

// A bitmap font in the common text form (".fnt": info, common, page, char and
// kerning lines). Loaded fonts are shared by file name.
class BitmapFont : public Ref {
 public:
  struct Glyph {
    Rect rect;  // in the page texture, pixels from the top-left
    float xOffset = 0, yOffset = 0, xAdvance = 0;
    int page = 0;
  };

  // Cached by name; none (logged with the file name) when missing or broken.
  static BitmapFont* load(const std::string& fntFile);
  static void purgeCache();

  // `folder` is prefixed to page file names. False with a reason when malformed.
  bool parse(const std::string& text, const std::string& folder, std::string& error);

  float getLineHeight() const { return lineHeight_; }
  float getBase() const { return base_; }
  // Page texture names, prefixed with the font's folder.
  const std::vector<std::string>& getPages() const { return pages_; }
  const Glyph* glyph(uint32_t codePoint) const;
  int kerning(uint32_t first, uint32_t second) const;

  // Width of the widest line (advances plus kerning) by line count × line height.
  Size measure(const std::string& utf8) const;

  static std::vector<uint32_t> decodeUtf8(const std::string& utf8);

 private:
  float lineHeight_ = 0, base_ = 0;
  std::vector<std::string> pages_;
  std::unordered_map<uint32_t, Glyph> glyphs_;
  std::map<std::pair<uint32_t, uint32_t>, int> kernings_;
};

}  // namespace engine
