#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// One TrueType face opened at a pixel size: measures a line of text and draws
// it as an alpha mask, shaped and hinted the way desktop text renderers do,
// so measured widths and drawn glyphs agree with the desktop look.
class FontFace {
 public:
  // A line drawn into a mask `width` × `height`, one coverage byte a pixel.
  struct Mask {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;
  };

  // None when the file cannot be opened as a face.
  static std::unique_ptr<FontFace> open(const std::string& file, int pixelSize, std::string& error);
  ~FontFace();

  // Width in pixels of `utf8` drawn on one line.
  int measure(const std::string& utf8) const;
  // Distance from one line's top to the next.
  int lineSkip() const { return lineSkip_; }
  // The line drawn with an outline `outline` pixels wide around each glyph
  // (0: the glyphs alone); the mask grows by the outline on every side.
  Mask render(const std::string& utf8, int outline) const;

 private:
  struct Library;
  struct Shaped;
  FontFace() = default;
  Shaped shape(const std::string& utf8) const;

  std::shared_ptr<Library> library_;
  struct Handles;
  std::unique_ptr<Handles> handles_;
  int ascent_ = 0;
  int height_ = 0;
  int lineSkip_ = 0;
};

}  // namespace engine
