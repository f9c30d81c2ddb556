#include "engine/2d/LabelTTF.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

LabelTTF* LabelTTF::create() { return createAndInit<LabelTTF>(); }

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
  return create(text, fontName, fontSize, Size(), TextAlignment::Left, VerticalTextAlignment::Top);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextAlignment hAlign, VerticalTextAlignment vAlign) {
  return createAndInit<LabelTTF>(text, fontName, fontSize, dimensions, hAlign, vAlign);
}

bool LabelTTF::init() {
  return init("", "Helvetica", 12, Size(), TextAlignment::Left, VerticalTextAlignment::Top);
}

bool LabelTTF::init(const std::string& text, const std::string& fontName, float fontSize,
                    const Size& dimensions, TextAlignment hAlign, VerticalTextAlignment vAlign) {
  if (!Sprite::init()) return false;
  text_ = text;
  fontName_ = fontName;
  fontSize_ = fontSize;
  dimensions_ = dimensions;
  hAlign_ = hAlign;
  vAlign_ = vAlign;
  relayout();
  return true;
}

void LabelTTF::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  relayout();
}

void LabelTTF::setFontName(const std::string& name) {
  fontName_ = name;
  relayout();
}

void LabelTTF::setFontSize(float size) {
  fontSize_ = size;
  relayout();
}

void LabelTTF::setDimensions(const Size& dimensions) {
  dimensions_ = dimensions;
  relayout();
}

void LabelTTF::setHorizontalAlignment(TextAlignment a) {
  hAlign_ = a;
  pictureDirty_ = true;
}

void LabelTTF::setVerticalAlignment(VerticalTextAlignment a) {
  vAlign_ = a;
  pictureDirty_ = true;
}

void LabelTTF::enableStroke(const Color3B& color, float size) {
  strokeColor_ = color;
  strokeSize_ = std::max(0.0f, size);
  relayout();
}

void LabelTTF::disableStroke() {
  strokeSize_ = 0;
  relayout();
}

void LabelTTF::setFontFillColor(const Color3B& color) {
  fillColor_ = color;
  pictureDirty_ = true;
}

void LabelTTF::relayout() {
  int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_)));
  float wrapWidth = dimensions_.width > 0 ? std::max(1.0f, dimensions_.width - 2 * strokeSize_) : 0;
  layout_ = SystemFont::getInstance()->layout(text_, fontName_, pixelSize, wrapWidth);
  float stroke = std::ceil(strokeSize_);
  Size size(layout_.size.width + 2 * stroke, layout_.size.height + 2 * stroke);
  if (text_.empty()) size = Size(0, 0);
  if (dimensions_.width > 0) size.width = dimensions_.width;
  if (dimensions_.height > 0) size.height = dimensions_.height;
  setTextureRect(Rect(0, 0, size.width, size.height), false, size);
  pictureDirty_ = true;
}

void LabelTTF::draw(Renderer* renderer, const AffineTransform& transform) {
  if (pictureDirty_) renderPicture();
  Sprite::draw(renderer, transform);
}

void LabelTTF::renderPicture() {
  pictureDirty_ = false;
  const int w = static_cast<int>(std::ceil(getContentSize().width));
  const int h = static_cast<int>(std::ceil(getContentSize().height));
  if (w <= 0 || h <= 0 || text_.empty()) {
    setTexture(static_cast<Texture2D*>(nullptr));
    setContentSize(Size(static_cast<float>(std::max(w, 0)), static_cast<float>(std::max(h, 0))));
    return;
  }
  int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_)));
  const FontFace* face = SystemFont::getInstance()->font(fontName_, pixelSize);
  std::vector<uint8_t> canvas(static_cast<size_t>(w) * h * 4, 0);
  if (face) {
    const int stroke = static_cast<int>(std::ceil(strokeSize_));
    const float textHeight = layout_.lineHeight * static_cast<float>(layout_.lines.size());
    float top = stroke;  // from the top edge
    if (vAlign_ == VerticalTextAlignment::Center) top = (static_cast<float>(h) - textHeight) / 2;
    if (vAlign_ == VerticalTextAlignment::Bottom) top = static_cast<float>(h) - textHeight - stroke;
    // Draws the mask in `colour` over the canvas at (x, y), top-left origin.
    auto blend = [&](const FontFace::Mask& mask, const Color3B& colour, int x, int y) {
      const uint8_t rgb[3] = {colour.r, colour.g, colour.b};
      for (int row = 0; row < mask.height; ++row) {
        int cy = y + row;
        if (cy < 0 || cy >= h) continue;
        for (int col = 0; col < mask.width; ++col) {
          int cx = x + col;
          if (cx < 0 || cx >= w) continue;
          uint8_t* d = &canvas[(static_cast<size_t>(cy) * w + cx) * 4];
          float sa = mask.alpha[static_cast<size_t>(row) * mask.width + col] / 255.0f, da = d[3] / 255.0f;
          float oa = sa + da * (1 - sa);
          for (int k = 0; k < 3; ++k)
            d[k] = oa > 0 ? static_cast<uint8_t>((rgb[k] * sa + d[k] * da * (1 - sa)) / oa) : 0;
          d[3] = static_cast<uint8_t>(oa * 255 + 0.5f);
        }
      }
    };
    for (size_t i = 0; i < layout_.lines.size(); ++i) {
      const std::string& line = layout_.lines[i];
      if (line.empty()) continue;
      float lineW = layout_.lineWidths[i];
      float x = stroke;
      if (hAlign_ == TextAlignment::Center) x = (static_cast<float>(w) - lineW) / 2;
      if (hAlign_ == TextAlignment::Right) x = static_cast<float>(w) - lineW - stroke;
      int lx = static_cast<int>(std::lround(x));
      int ly = static_cast<int>(std::lround(top + layout_.lineHeight * static_cast<float>(i)));
      if (stroke > 0) blend(face->render(line, stroke), strokeColor_, lx - stroke, ly - stroke);
      blend(face->render(line, 0), fillColor_, lx, ly);
    }
  }
  Size size = getContentSize();
  RefPtr<Texture2D> picture = Texture2D::createWithPixels(w, h, std::move(canvas));
  setTexture(picture.get());
  setContentSize(size);
}

}  // namespace engine
