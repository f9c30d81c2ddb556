#pragma once

#include <string>

#include "engine/2d/Node.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/textures/Texture2D.h"

namespace engine {

struct Quad;

// A node showing a rectangle of a texture. The content size is the untrimmed
// size of what it shows; a sprite without texture is empty and draws nothing.
class Sprite : public Node {
 public:
  Sprite() = default;
  static Sprite* create();
  // A picture file, or "#name" for a frame of the sprite-frame cache. A missing
  // picture or frame gives an empty sprite (the caches log it), never none, so
  // a lost asset cannot take the game down.
  static Sprite* create(const std::string& fileName);
  static Sprite* create(const std::string& fileName, const Rect& rect);
  static Sprite* createWithSpriteFrameName(const std::string& frameName);
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);
  static Sprite* createWithTexture(Texture2D* texture);
  static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);

  bool init() override;
  bool initWithFile(const std::string& fileName);
  bool initWithSpriteFrameName(const std::string& frameName);
  bool initWithSpriteFrame(SpriteFrame* frame);
  bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);

  Texture2D* getTexture() const { return texture_.get(); }
  // Shows the whole texture (or nothing with none).
  void setTexture(Texture2D* texture);
  void setTexture(const std::string& fileName);

  // Rectangle in texture pixels, top-left origin; content size becomes its size.
  void setTextureRect(const Rect& rect);
  void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
  const Rect& getTextureRect() const { return rect_; }
  bool isTextureRectRotated() const { return rotated_; }

  void setDisplayFrame(SpriteFrame* frame);
  void setSpriteFrame(SpriteFrame* frame) { setDisplayFrame(frame); }
  void setDisplayFrameWithName(const std::string& frameName);
  // The frame shown; a fresh one describing the current rectangle when the
  // sprite was not set from a frame.
  SpriteFrame* getDisplayFrame() const;
  bool isFrameDisplayed(SpriteFrame* frame) const;

  void setFlipX(bool flip) { flipX_ = flip; }
  void setFlipY(bool flip) { flipY_ = flip; }
  bool isFlipX() const { return flipX_; }
  bool isFlipY() const { return flipY_; }

  void setAdditiveBlending(bool additive) { additive_ = additive; }
  bool isAdditiveBlending() const { return additive_; }

  // Where the trimmed rectangle sits inside the content (frames with offsets).
  Rect getQuadRect() const;
  // What a renderer needs to draw the sprite under `transform`.
  Quad makeQuad(const AffineTransform& transform) const;
  void draw(Renderer* renderer, const AffineTransform& transform) override;

 private:
  RefPtr<Texture2D> texture_;
  RefPtr<SpriteFrame> frame_;
  Rect rect_;
  bool rotated_ = false;
  Vec2 frameOffset_;
  bool flipX_ = false, flipY_ = false;
  bool additive_ = false;
};

}  // namespace engine
