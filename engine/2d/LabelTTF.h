#pragma once

#include <string>

#include "engine/2d/LabelAlignment.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SystemFont.h"

namespace engine {

// Text in a system font. The content size is the measured text (plus the
// stroke on each side), or the given dimensions where they are not zero; with
// a width the text wraps. The picture of the text is made on first draw after
// a change, so headless runs only measure.
class LabelTTF : public Sprite {
 public:
  LabelTTF() = default;
  static LabelTTF* create();
  static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
  static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                          const Size& dimensions, TextAlignment hAlign,
                          VerticalTextAlignment vAlign = VerticalTextAlignment::Top);

  bool init() override;
  bool init(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
            TextAlignment hAlign, VerticalTextAlignment vAlign);

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setFontName(const std::string& name);
  const std::string& getFontName() const { return fontName_; }
  void setFontSize(float size);
  float getFontSize() const { return fontSize_; }
  void setDimensions(const Size& dimensions);
  const Size& getDimensions() const { return dimensions_; }
  void setHorizontalAlignment(TextAlignment a);
  TextAlignment getHorizontalAlignment() const { return hAlign_; }
  void setVerticalAlignment(VerticalTextAlignment a);
  VerticalTextAlignment getVerticalAlignment() const { return vAlign_; }

  void enableStroke(const Color3B& color, float size);
  void disableStroke();
  bool isStrokeEnabled() const { return strokeSize_ > 0; }
  float getStrokeSize() const { return strokeSize_; }
  const Color3B& getStrokeColor() const { return strokeColor_; }

  // Text colour; drawn into the picture so that the stroke keeps its own.
  void setFontFillColor(const Color3B& color);
  const Color3B& getFontFillColor() const { return fillColor_; }

  // Lines after wrapping, as measured.
  const SystemFont::Layout& getLayout() const { return layout_; }

  void draw(Renderer* renderer, const AffineTransform& transform) override;

 private:
  void relayout();
  void renderPicture();

  std::string text_, fontName_;
  float fontSize_ = 12;
  Size dimensions_;
  TextAlignment hAlign_ = TextAlignment::Left;
  VerticalTextAlignment vAlign_ = VerticalTextAlignment::Top;
  float strokeSize_ = 0;
  Color3B strokeColor_ = Color3B::BLACK;
  Color3B fillColor_ = Color3B::WHITE;
  SystemFont::Layout layout_;
  bool pictureDirty_ = true;
};

}  // namespace engine
