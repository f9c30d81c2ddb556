#include "engine/2d/LabelBMFont.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/textures/TextureCache.h"

namespace engine {

LabelBMFont* LabelBMFont::create() { return createAndInit<LabelBMFont>(); }

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile, float width,
                                 TextAlignment alignment) {
  return createAndInit<LabelBMFont>(text, fntFile, width, alignment);
}

bool LabelBMFont::init() { return init("", "", 0, TextAlignment::Left); }

bool LabelBMFont::init(const std::string& text, const std::string& fntFile, float width,
                       TextAlignment alignment) {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  text_ = text;
  width_ = width;
  alignment_ = alignment;
  if (!fntFile.empty())
    setFntFile(fntFile);  // relayouts
  else
    relayout();
  return true;
}

void LabelBMFont::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  relayout();
}

void LabelBMFont::setFntFile(const std::string& fntFile) {
  BitmapFont* font = BitmapFont::load(fntFile);  // logs when missing or broken
  if (!font) return;
  fntFile_ = fntFile;
  font_ = font;
  pages_.clear();
  for (const std::string& page : font->getPages())
    pages_.emplace_back(TextureCache::getInstance()->addImage(page));
  relayout();
}

void LabelBMFont::setWidth(float width) {
  width_ = width;
  relayout();
}

void LabelBMFont::setAlignment(TextAlignment alignment) {
  alignment_ = alignment;
  relayout();
}

std::vector<std::vector<uint32_t>> LabelBMFont::wrapLines() const {
  std::vector<std::vector<uint32_t>> lines(1);
  for (uint32_t c : BitmapFont::decodeUtf8(text_)) {
    if (c == '\n')
      lines.emplace_back();
    else
      lines.back().push_back(c);
  }
  if (width_ <= 0) return lines;
  auto advance = [this](const std::vector<uint32_t>& line, size_t from, size_t to) {
    float x = 0;
    for (size_t i = from; i < to; ++i) {
      const BitmapFont::Glyph* g = font_->glyph(line[i]);
      if (!g) continue;
      if (i > from) x += static_cast<float>(font_->kerning(line[i - 1], line[i]));
      x += g->xAdvance;
    }
    return x;
  };
  std::vector<std::vector<uint32_t>> wrapped;
  for (const auto& line : lines) {
    size_t start = 0;
    while (true) {
      size_t end = start, lastSpace = std::string::npos;
      while (end < line.size() && (end == start || advance(line, start, end + 1) <= width_)) {
        if (line[end] == ' ') lastSpace = end;
        ++end;
      }
      if (end < line.size() && lastSpace != std::string::npos && lastSpace > start) end = lastSpace;
      wrapped.emplace_back(line.begin() + static_cast<long>(start), line.begin() + static_cast<long>(end));
      while (!wrapped.back().empty() && wrapped.back().back() == ' ') wrapped.back().pop_back();
      start = end;
      while (start < line.size() && line[start] == ' ') ++start;
      if (start >= line.size()) break;
    }
  }
  return wrapped;
}

void LabelBMFont::relayout() {
  letters_.clear();
  if (!font_) {
    setContentSize(Size());
    return;
  }
  auto lines = wrapLines();
  const float lineHeight = font_->getLineHeight();
  std::vector<float> widths;
  for (const auto& line : lines) {
    float x = 0;
    uint32_t previous = 0;
    for (uint32_t c : line) {
      const BitmapFont::Glyph* g = font_->glyph(c);
      if (!g) continue;
      if (previous) x += static_cast<float>(font_->kerning(previous, c));
      x += g->xAdvance;
      previous = c;
    }
    widths.push_back(x);
  }
  float widest = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
  float boxWidth = std::max(widest, width_);
  if (text_.empty()) boxWidth = std::max(0.0f, width_);
  const float height = text_.empty() ? 0 : lineHeight * static_cast<float>(lines.size());
  for (size_t li = 0; li < lines.size(); ++li) {
    float x = 0;
    if (alignment_ == TextAlignment::Center) x = (boxWidth - widths[li]) / 2;
    if (alignment_ == TextAlignment::Right) x = boxWidth - widths[li];
    const float lineTop = height - lineHeight * static_cast<float>(li);
    uint32_t previous = 0;
    for (uint32_t c : lines[li]) {
      const BitmapFont::Glyph* g = font_->glyph(c);
      if (!g) continue;
      if (previous) x += static_cast<float>(font_->kerning(previous, c));
      Letter letter;
      float top = lineTop - g->yOffset;
      letter.rect = Rect(x + g->xOffset, top - g->rect.size.height, g->rect.size.width, g->rect.size.height);
      letter.textureRect = g->rect;
      letter.page = g->page;
      if (g->rect.size.width > 0 && g->rect.size.height > 0) letters_.push_back(letter);
      x += g->xAdvance;
      previous = c;
    }
  }
  setContentSize(Size(boxWidth, height));
}

void LabelBMFont::draw(Renderer* renderer, const AffineTransform& transform) {
  const Color3B& c = getDisplayedColor();
  for (const Letter& letter : letters_) {
    if (letter.page < 0 || static_cast<size_t>(letter.page) >= pages_.size() || !pages_[letter.page])
      continue;
    Quad q;
    q.bl = transform.apply(Vec2(letter.rect.getMinX(), letter.rect.getMinY()));
    q.br = transform.apply(Vec2(letter.rect.getMaxX(), letter.rect.getMinY()));
    q.tl = transform.apply(Vec2(letter.rect.getMinX(), letter.rect.getMaxY()));
    q.tr = transform.apply(Vec2(letter.rect.getMaxX(), letter.rect.getMaxY()));
    q.texture = pages_[letter.page].get();
    q.textureRect = letter.textureRect;
    q.color = Color4B(c.r, c.g, c.b, getDisplayedOpacity());
    renderer->drawQuad(q);
  }
}

}  // namespace engine
