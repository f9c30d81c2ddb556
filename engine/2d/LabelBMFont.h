#pragma once

#include <string>
#include <vector>

#include "engine/2d/BitmapFont.h"
#include "engine/2d/LabelAlignment.h"
#include "engine/2d/Node.h"
#include "engine/textures/Texture2D.h"

namespace engine {

// Text in a bitmap font (".fnt"). Its content size is what the font says: the
// widest line's advances and kerning by lines × line height. With a width the
// text wraps at spaces.
class LabelBMFont : public Node {
 public:
  LabelBMFont() = default;
  struct Letter {
    Rect rect;         // in the label, origin bottom-left
    Rect textureRect;  // in the page, origin top-left
    int page = 0;
  };

  static LabelBMFont* create();
  static LabelBMFont* create(const std::string& text, const std::string& fntFile, float width = 0,
                             TextAlignment alignment = TextAlignment::Left);
  bool init() override;
  bool init(const std::string& text, const std::string& fntFile, float width, TextAlignment alignment);

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  // Another font; a missing one is logged and the label keeps its old font.
  void setFntFile(const std::string& fntFile);
  const std::string& getFntFile() const { return fntFile_; }
  void setWidth(float width);
  void setAlignment(TextAlignment alignment);

  BitmapFont* getFont() const { return font_.get(); }
  const std::vector<Letter>& getLetters() const { return letters_; }

  void draw(Renderer* renderer, const AffineTransform& transform) override;

 private:
  void relayout();
  std::vector<std::vector<uint32_t>> wrapLines() const;

  std::string text_, fntFile_;
  float width_ = 0;
  TextAlignment alignment_ = TextAlignment::Left;
  RefPtr<BitmapFont> font_;
  std::vector<RefPtr<Texture2D>> pages_;
  std::vector<Letter> letters_;
};

}  // namespace engine
