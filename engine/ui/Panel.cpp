/*
 * Draws an optional colour and then an optional picture over it, both filling the panel's
 * rectangle. With clipping on, the base visit runs between beginClip and endClip, so what it draws
 * is cut to that rectangle.
 */
#include "engine/ui/Panel.h"

#include "engine/render/Renderer.h"

namespace engine::ui {

namespace {
Quad rectQuad(const AffineTransform& t, const Size& s, const Color4B& color) {
  Quad q;
  q.bl = t.apply(Vec2(0, 0));
  q.br = t.apply(Vec2(s.width, 0));
  q.tl = t.apply(Vec2(0, s.height));
  q.tr = t.apply(Vec2(s.width, s.height));
  q.color = color;
  return q;
}
}  // namespace

Panel* Panel::create() { return createAndInit<Panel>(); }

bool Panel::init() {
  if (!Widget::init()) return false;
  setAnchorPoint(Vec2(0, 0));
  return true;
}

void Panel::setBackgroundColor(const Color4B& color) {
  backgroundColor_ = color;
  hasBackgroundColor_ = true;
}

void Panel::setBackgroundImage(const std::string& name, TextureSource source) {
  background_ = name.empty() ? nullptr : makePicture(name, source);
  // The lower-left anchor matches the panel's origin, so scaling the picture in draw makes it
  // cover the rectangle from there.
  if (background_) background_->setAnchorPoint(Vec2(0, 0));
}

void Panel::visit(Renderer* renderer, const AffineTransform& parentTransform) {
  // An invisible panel takes the plain path too, so no clip is opened for it.
  if (!clipping_ || !isVisible()) {
    Widget::visit(renderer, parentTransform);
    return;
  }
  AffineTransform transform = parentTransform.concat(nodeToParentTransform());
  // Copied, and captured by value below, so the clip callback does not depend on this function's
  // locals.
  Size size = getContentSize();
  renderer->beginClip(
      [renderer, transform, size]() { renderer->drawQuad(rectQuad(transform, size, Color4B())); }, 0, false);
  Widget::visit(renderer, parentTransform);
  renderer->endClip();
}

void Panel::draw(Renderer* renderer, const AffineTransform& transform) {
  const Size& size = getContentSize();
  if (hasBackgroundColor_ && backgroundColor_.a > 0) {
    Color4B c = backgroundColor_;
    // Combines both opacities: 128 * 128 / 255 gives 64.
    c.a = static_cast<uint8_t>(c.a * getDisplayedOpacity() / 255);
    renderer->drawQuad(rectQuad(transform, size, c));
  }
  if (background_ && background_->getTexture()) {
    const Size& picture = background_->getContentSize();
    background_->setScaleX(picture.width > 0 ? size.width / picture.width : 1);
    background_->setScaleY(picture.height > 0 ? size.height / picture.height : 1);
    drawDecoration(background_.get(), renderer, transform);
  }
}

}  // namespace engine::ui
