/*
 * Wraps a bitmap-font label as a widget: a change of font or text goes to the inner label, whose
 * new size is then copied to the widget. The inner label is made in init, so init must succeed
 * before the setters are used.
 */
#include "engine/ui/BitmapTextLabel.h"

namespace engine::ui {

BitmapTextLabel* BitmapTextLabel::create() { return createAndInit<BitmapTextLabel>(); }

BitmapTextLabel* BitmapTextLabel::create(const std::string& text, const std::string& fntFile) {
  BitmapTextLabel* label = create();
  if (!label) return nullptr;
  label->setFntFile(fntFile);
  label->setText(text);
  return label;
}

bool BitmapTextLabel::init() {
  if (!Widget::init()) return false;
  label_ = LabelBMFont::create();
  return true;
}

void BitmapTextLabel::setFntFile(const std::string& fntFile) {
  label_->setFntFile(fntFile);
  setContentSize(label_->getContentSize());
}

void BitmapTextLabel::setText(const std::string& text) {
  label_->setString(text);
  setContentSize(label_->getContentSize());
}

void BitmapTextLabel::draw(Renderer* renderer, const AffineTransform& transform) {
  const Size& size = getContentSize();
  // Placed anew at each draw, so it follows a changed widget size.
  label_->setPosition(Vec2(size.width / 2, size.height / 2));
  drawDecoration(label_.get(), renderer, transform);
}

}  // namespace engine::ui
