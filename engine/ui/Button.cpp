/*
 * Draws a button as one of three pictures with a title on top, choosing the picture afresh at each
 * draw from the enabled, bright and highlighted states. The normal picture also sets the widget's
 * size, and while it has a texture, sizes given from outside are ignored. A state without a usable
 * picture of its own falls back to the normal one.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

namespace {
bool hasPicture(const RefPtr<Sprite>& s) { return s && s->getTexture(); }
}  // namespace

Button* Button::create() { return createAndInit<Button>(); }

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureSource source) {
  Button* button = create();
  if (button) button->loadTextures(normal, pressed, disabled, source);
  return button;
}

bool Button::init() {
  if (!Widget::init()) return false;
  setTouchEnabled(true);
  title_ = LabelTTF::create("", "Helvetica", 14);
  return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureSource source) {
  loadTextureNormal(normal, source);
  loadTexturePressed(pressed, source);
  loadTextureDisabled(disabled, source);
}

void Button::loadTextureNormal(const std::string& name, TextureSource source) {
  normal_ = name.empty() ? nullptr : makePicture(name, source);
  adaptSize();
}

void Button::loadTexturePressed(const std::string& name, TextureSource source) {
  pressed_ = name.empty() ? nullptr : makePicture(name, source);
}

void Button::loadTextureDisabled(const std::string& name, TextureSource source) {
  disabled_ = name.empty() ? nullptr : makePicture(name, source);
}

void Button::adaptSize() {
  // Calls the base version because this class's own setContentSize returns early once the normal
  // picture has a texture.
  if (hasPicture(normal_)) Widget::setContentSize(normal_->getContentSize());
}

void Button::setContentSize(const Size& size) {
  if (hasPicture(normal_)) return;  // the picture decides
  Widget::setContentSize(size);
}

bool Button::greysWhenNotBright() const { return !hasPicture(disabled_); }

void Button::setTitleText(const std::string& text) { title_->setString(text); }

Sprite* Button::getShownPicture() const {
  // Tested before the pressed look, so a highlighted button that is not enabled still shows its
  // disabled picture.
  if ((!isEnabled() || !isBright()) && hasPicture(disabled_)) return disabled_.get();
  if (isHighlighted() && hasPicture(pressed_)) return pressed_.get();
  return hasPicture(normal_) ? normal_.get() : nullptr;
}

void Button::draw(Renderer* renderer, const AffineTransform& transform) {
  const Size& size = getContentSize();
  if (Sprite* picture = getShownPicture()) {
    // Pressed and disabled pictures are fitted to the normal one's size.
    const Size& own = picture->getContentSize();
    picture->setPosition(Vec2(size.width / 2, size.height / 2));
    // A 50 wide pressed picture on a 100 wide button gets a scale of 2. A picture of zero width
    // keeps 1, which avoids a division by zero.
    picture->setScaleX(own.width > 0 ? size.width / own.width : 1);
    picture->setScaleY(own.height > 0 ? size.height / own.height : 1);
    drawDecoration(picture, renderer, transform);
  }
  if (!title_->getString().empty()) {
    title_->setPosition(Vec2(size.width / 2, size.height / 2));
    drawDecoration(title_.get(), renderer, transform);
  }
}

}  // namespace engine::ui
