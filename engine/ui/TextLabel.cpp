/*
 * Wraps a system-font label as a widget whose content size is copied from the label. Setters that
 * can alter the text's extent change the label first and then call adaptSize, so layout and hit
 * tests use the new size.
 */
#include "engine/ui/TextLabel.h"

namespace engine::ui {

TextLabel* TextLabel::create() { return createAndInit<TextLabel>(); }

TextLabel* TextLabel::create(const std::string& text, const std::string& fontName, float fontSize) {
  TextLabel* label = create();
  if (!label) return nullptr;
  label->setFontName(fontName);
  label->setFontSize(fontSize);
  label->setText(text);
  return label;
}

bool TextLabel::init() {
  if (!Widget::init()) return false;
  label_ = LabelTTF::create("", "Helvetica", 20);
  // Gives the widget the empty label's size, so the two agree before any text is set.
  adaptSize();
  return true;
}

void TextLabel::adaptSize() { setContentSize(label_->getContentSize()); }

void TextLabel::setText(const std::string& text) {
  label_->setString(text);
  adaptSize();
}

void TextLabel::setFontSize(float size) {
  label_->setFontSize(size);
  adaptSize();
}

void TextLabel::setFontName(const std::string& name) {
  label_->setFontName(name);
  adaptSize();
}

void TextLabel::setTextAreaSize(const Size& size) {
  label_->setDimensions(size);
  adaptSize();
}

void TextLabel::enableStroke(const Color3B& color, float size) {
  label_->enableStroke(color, size);
  adaptSize();
}

void TextLabel::disableStroke() {
  label_->disableStroke();
  adaptSize();
}

void TextLabel::draw(Renderer* renderer, const AffineTransform& transform) {
  const Size& size = getContentSize();
  // The label is drawn as a decoration, not as a child, so its position is set here from the
  // current size at each draw.
  label_->setPosition(Vec2(size.width / 2, size.height / 2));
  drawDecoration(label_.get(), renderer, transform);
}

}  // namespace engine::ui
