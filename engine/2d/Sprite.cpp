/*
 * Keeps a texture, a rectangle in it, a rotation flag and a trim offset, and turns them into one
 * textured quad per draw. Files, frame names, frames and textures are all resolved by the init
 * methods, which end in setTextureRect() or setDisplayFrame(); these keep the rectangle, offset
 * and content size in step. draw() then reads that state through makeQuad() and getQuadRect().
 */
#include "engine/2d/Sprite.h"

#include "engine/2d/SpriteFrameCache.h"
#include "engine/render/Renderer.h"
#include "engine/textures/TextureCache.h"

namespace engine {

namespace {
// Takes ownership of a new sprite and runs the given initialiser on it. Success hands it to the
// autorelease pool; failure deletes it and returns null, so callers have nothing to free.
template <typename Init>
Sprite* makeSprite(Sprite* sprite, Init&& init) {
  if (init(sprite)) {
    sprite->autorelease();
    return sprite;
  }
  delete sprite;
  return nullptr;
}
}  // namespace

Sprite* Sprite::create() { return createAndInit<Sprite>(); }

Sprite* Sprite::create(const std::string& fileName) {
  return makeSprite(new Sprite(), [&](Sprite* s) { return s->initWithFile(fileName); });
}

Sprite* Sprite::create(const std::string& fileName, const Rect& rect) {
  Sprite* sprite = create(fileName);
  // The rectangle is measured in the whole texture, even when fileName is a "#name" frame of a
  // larger atlas. Without a texture it is not applied, so an empty sprite keeps its zero content
  // size.
  if (sprite && sprite->getTexture()) sprite->setTextureRect(rect);
  return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
  return makeSprite(new Sprite(), [&](Sprite* s) { return s->initWithSpriteFrameName(frameName); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  return makeSprite(new Sprite(), [&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
  Rect whole =
      texture ? Rect(0, 0, texture->getContentSize().width, texture->getContentSize().height) : Rect();
  return createWithTexture(texture, whole);
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
  return makeSprite(new Sprite(), [&](Sprite* s) { return s->initWithTexture(texture, rect); });
}

bool Sprite::init() {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  return true;
}

bool Sprite::initWithFile(const std::string& fileName) {
  // The '#' is cut off before the lookup: "#hero" asks the frame cache for "hero".
  if (!fileName.empty() && fileName[0] == '#') return initWithSpriteFrameName(fileName.substr(1));
  Texture2D* texture = TextureCache::getInstance()->addImage(fileName);
  Rect whole =
      texture ? Rect(0, 0, texture->getContentSize().width, texture->getContentSize().height) : Rect();
  return initWithTexture(texture, whole);
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
  return initWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
  if (!init()) return false;
  // A null frame is accepted and leaves the sprite empty, so a failed name lookup still
  // initialises successfully.
  setDisplayFrame(frame);
  return true;
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
  if (!init()) return false;
  texture_ = texture;
  setTextureRect(rect, rotated, rect.size);
  return true;
}

void Sprite::setTexture(Texture2D* texture) {
  texture_ = texture;
  // Without this, getDisplayFrame() would go on returning the frame shown before.
  frame_.reset();
  Size size = texture ? texture->getContentSize() : Size();
  setTextureRect(Rect(0, 0, size.width, size.height), false, size);
}

void Sprite::setTexture(const std::string& fileName) {
  setTexture(TextureCache::getInstance()->addImage(fileName));
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
  rect_ = rect;
  rotated_ = rotated;
  // The offset belongs to the previous frame. Zero centres the rectangle, which fills the content
  // when untrimmedSize equals the rectangle's size.
  frameOffset_ = Vec2();
  setContentSize(untrimmedSize);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
  if (!frame) {
    frame_.reset();
    texture_.reset();
    setTextureRect(Rect(), false, Size());
    return;
  }
  frame_ = frame;
  texture_ = frame->getTexture();
  setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
  // Must follow setTextureRect(), which resets the offset to zero.
  frameOffset_ = frame->getOffset();
}

void Sprite::setDisplayFrameWithName(const std::string& frameName) {
  setDisplayFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

SpriteFrame* Sprite::getDisplayFrame() const {
  if (frame_) return frame_.get();
  // Each call without a stored frame builds a new object, so compare frames through
  // isFrameDisplayed() and not by pointer.
  return SpriteFrame::create(texture_.get(), rect_, rotated_, frameOffset_, getContentSize());
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
  if (!frame) return false;
  if (frame == frame_.get()) return true;
  // Separate frame objects match when texture and rectangle are equal; rotation, offset and
  // original size are not compared.
  return frame->getTexture() == texture_.get() && frame->getRect() == rect_;
}

Rect Sprite::getQuadRect() const {
  const Size& content = getContentSize();
  // The trimmed picture is centred in the untrimmed size, then moved by the offset.
  float x = (content.width - rect_.size.width) / 2 + frameOffset_.x;
  // With content 100 x 80, a 60 x 40 rectangle and offset (5, -3), x is 20 + 5 = 25 and y is 20 -
  // 3 = 17. Flipping mirrors the position within the content: x becomes 100 - 25 - 60 = 15 and y
  // becomes 80 - 17 - 40 = 23.
  float y = (content.height - rect_.size.height) / 2 + frameOffset_.y;
  if (flipX_) x = content.width - x - rect_.size.width;
  if (flipY_) y = content.height - y - rect_.size.height;
  return Rect(x, y, rect_.size.width, rect_.size.height);
}

Quad Sprite::makeQuad(const AffineTransform& transform) const {
  Rect r = getQuadRect();
  Quad q;
  // Corners are transformed one by one, so the quad may come out rotated or skewed rather than
  // axis-aligned.
  q.bl = transform.apply(Vec2(r.getMinX(), r.getMinY()));
  q.br = transform.apply(Vec2(r.getMaxX(), r.getMinY()));
  q.tl = transform.apply(Vec2(r.getMinX(), r.getMaxY()));
  q.tr = transform.apply(Vec2(r.getMaxX(), r.getMaxY()));
  q.texture = texture_.get();
  q.textureRect = rect_;
  q.textureRotated = rotated_;
  // getQuadRect() has only moved the rectangle for a flip; mirroring the picture inside it is left
  // to the renderer through these flags.
  q.flipX = flipX_;
  q.flipY = flipY_;
  const Color3B& c = getDisplayedColor();
  q.color = Color4B(c.r, c.g, c.b, getDisplayedOpacity());
  q.additive = additive_;
  return q;
}

void Sprite::draw(Renderer* renderer, const AffineTransform& transform) {
  // Empty sprites submit no quad, so the renderer gets no null texture or zero-sized rectangle
  // from here.
  if (!texture_ || rect_.size.width <= 0 || rect_.size.height <= 0) return;
  renderer->drawQuad(makeQuad(transform));
}

}  // namespace engine
