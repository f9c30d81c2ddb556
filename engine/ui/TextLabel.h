/*
 * Declares a text widget that keeps no copy of its text, font or alignment: getters read them from
 * the wrapped label and setters forward to it. The widget's own content size is the one value
 * duplicated, and it has to be refreshed after a change that affects the label's size.
 */
#pragma once

#include "engine/2d/LabelTTF.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// Text in a system font. Without a text area its size follows the text; with
// one it is the area, the text wrapping and aligned inside.
class TextLabel : public Widget {
 public:
  static TextLabel* create();
  static TextLabel* create(const std::string& text, const std::string& fontName, float fontSize);
  bool init() override;

  void setText(const std::string& text);
  const std::string& getText() const { return label_->getString(); }
  const std::string& getStringValue() const { return getText(); }
  void setFontSize(float size);
  float getFontSize() const { return label_->getFontSize(); }
  void setFontName(const std::string& name);
  const std::string& getFontName() const { return label_->getFontName(); }
  void setTextAreaSize(const Size& size);
  const Size& getTextAreaSize() const { return label_->getDimensions(); }
  // Alignment is passed on without adaptSize, as it moves text inside the area and leaves the
  // widget's size as it was.
  void setTextHorizontalAlignment(TextAlignment a) { label_->setHorizontalAlignment(a); }
  TextAlignment getTextHorizontalAlignment() const { return label_->getHorizontalAlignment(); }
  void setTextVerticalAlignment(VerticalTextAlignment a) { label_->setVerticalAlignment(a); }
  VerticalTextAlignment getTextVerticalAlignment() const { return label_->getVerticalAlignment(); }
  void enableStroke(const Color3B& color, float size);
  void disableStroke();

  // Changes made directly on this label bypass adaptSize; the widget keeps its old size until one
  // of its own sizing setters runs.
  LabelTTF* getLabel() const { return label_.get(); }
  void draw(Renderer* renderer, const AffineTransform& transform) override;

 private:
  void adaptSize();
  // Created in init; the accessors above use it unchecked, so init must have run first.
  RefPtr<LabelTTF> label_;
};

}  // namespace engine::ui
