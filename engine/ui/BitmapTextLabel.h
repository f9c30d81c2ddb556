/*
 * Declares a text widget that keeps no text or font name of its own: the getters read them from
 * the inner label.
 */
#pragma once

#include "engine/2d/LabelBMFont.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// Text in a bitmap font; its size follows the text.
class BitmapTextLabel : public Widget {
 public:
  static BitmapTextLabel* create();
  static BitmapTextLabel* create(const std::string& text, const std::string& fntFile);
  bool init() override;

  void setFntFile(const std::string& fntFile);
  const std::string& getFntFile() const { return label_->getFntFile(); }
  void setText(const std::string& text);
  const std::string& getText() const { return label_->getString(); }
  const std::string& getStringValue() const { return getText(); }

  LabelBMFont* getLabel() const { return label_.get(); }
  void draw(Renderer* renderer, const AffineTransform& transform) override;

 private:
  // Filled by init; the inline text and font getters go straight through it, so they need an
  // initialised widget.
  RefPtr<LabelBMFont> label_;
};

}  // namespace engine::ui
