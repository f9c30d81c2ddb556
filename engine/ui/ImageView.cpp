/*
 * Shows one picture and ties the widget's size to it unless stretching is on. Drawing scales the
 * picture to the current size in both modes, so the stretch flag only decides who sets the size.
 */
#include "engine/ui/ImageView.h"

namespace engine::ui {

ImageView* ImageView::create() { return createAndInit<ImageView>(); }

ImageView* ImageView::create(const std::string& name, TextureSource source) {
  return createAndInit<ImageView>(name, source);
}

bool ImageView::init() { return init("", TextureSource::File); }

bool ImageView::init(const std::string& name, TextureSource source) {
  if (!Widget::init()) return false;
  loadTexture(name, source);
  return true;
}

void ImageView::loadTexture(const std::string& name, TextureSource source) {
  textureName_ = name;
  picture_ = makePicture(name, source);
  picture_->setAnchorPoint(Vec2(0, 0));
  // The base call is needed here: without stretching, this class's own version ignores new sizes
  // while a textured picture is present.
  if (!stretch_) Widget::setContentSize(picture_->getContentSize());
}

void ImageView::setStretchToSize(bool on) {
  stretch_ = on;
  // Turning stretching off snaps back to the picture's size; turning it on leaves the current size
  // in place.
  if (!on && picture_) Widget::setContentSize(picture_->getContentSize());
}

void ImageView::setContentSize(const Size& size) {
  // Without stretching the picture decides the size, as the layout expects.
  if (!stretch_ && picture_ && picture_->getTexture()) return;
  Widget::setContentSize(size);
}

void ImageView::draw(Renderer* renderer, const AffineTransform& transform) {
  if (!picture_ || !picture_->getTexture()) return;
  const Size& size = getContentSize();
  const Size& own = picture_->getContentSize();
  picture_->setScaleX(own.width > 0 ? size.width / own.width : 1);
  picture_->setScaleY(own.height > 0 ? size.height / own.height : 1);
  drawDecoration(picture_.get(), renderer, transform);
}

}  // namespace engine::ui
