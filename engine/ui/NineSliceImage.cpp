/*
 * Draws one texture as up to nine quads: corners keep their size, edges stretch along one axis and
 * the middle along both. The cell borders are worked out at each draw from the current insets and
 * node size, so either may change between draws.
 */
#include "engine/ui/NineSliceImage.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/textures/TextureCache.h"

namespace engine::ui {

NineSliceImage* NineSliceImage::create(const std::string& file) {
  return createAndInit<NineSliceImage>(file);
}

bool NineSliceImage::init(const std::string& file) {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  texture_ = TextureCache::getInstance()->addImage(file);  // logs when missing
  Size size = texture_ ? texture_->getContentSize() : Size();
  setInsets(size.width / 3, size.height / 3, size.width / 3, size.height / 3);
  setContentSize(size);
  return true;
}

void NineSliceImage::setInsets(float left, float top, float right, float bottom) {
  left_ = std::max(0.0f, left);
  top_ = std::max(0.0f, top);
  right_ = std::max(0.0f, right);
  bottom_ = std::max(0.0f, bottom);
}

void NineSliceImage::draw(Renderer* renderer, const AffineTransform& transform) {
  if (!texture_) return;
  const Size picture = texture_->getContentSize();
  const Size& size = getContentSize();
  // Borders shrink together when the node is smaller than they are.
  float sx = std::min(1.0f, (left_ + right_) > 0 ? size.width / (left_ + right_) : 1.0f);
  // Top and bottom insets of 30 on a node 40 high give 40 / 60, so each border shrinks to 20 and
  // the middle row vanishes. Insets adding up to zero use 1, which avoids a division by zero.
  float sy = std::min(1.0f, (top_ + bottom_) > 0 ? size.height / (top_ + bottom_) : 1.0f);
  const float srcX[4] = {0, left_, picture.width - right_, picture.width};
  const float srcY[4] = {0, top_, picture.height - bottom_, picture.height};  // from the top
  const float dstX[4] = {0, left_ * sx, size.width - right_ * sx, size.width};
  // Values fall as the index rises, so that one row index picks the matching band in both the
  // picture and the node.
  const float dstY[4] = {size.height, size.height - top_ * sy, bottom_ * sy, 0};  // from the bottom
  const Color3B& c = getDisplayedColor();
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      // Drops cells without area in the picture, such as the left column when its inset is 0, or
      // the middle when the insets overlap.
      if (srcX[col + 1] <= srcX[col] || srcY[row + 1] <= srcY[row]) continue;
      if (dstX[col + 1] <= dstX[col] || dstY[row] <= dstY[row + 1]) continue;
      Quad q;
      q.tl = transform.apply(Vec2(dstX[col], dstY[row]));
      q.tr = transform.apply(Vec2(dstX[col + 1], dstY[row]));
      q.bl = transform.apply(Vec2(dstX[col], dstY[row + 1]));
      q.br = transform.apply(Vec2(dstX[col + 1], dstY[row + 1]));
      q.texture = texture_.get();
      q.textureRect = Rect(srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]);
      q.color = Color4B(c.r, c.g, c.b, getDisplayedOpacity());
      renderer->drawQuad(q);
    }
}

}  // namespace engine::ui
