#pragma once

#include <string>

#include "engine/2d/Node.h"
#include "engine/textures/Texture2D.h"

namespace engine::ui {

// A picture stretched to any size while its corners keep their size: the
// insets (in picture pixels) mark the fixed border.
class NineSliceImage : public Node {
 public:
  // Default insets: a third of the picture on each side.
  static NineSliceImage* create(const std::string& file);
  bool init(const std::string& file);

  void setPreferredSize(const Size& size) { setContentSize(size); }
  const Size& getPreferredSize() const { return getContentSize(); }
  // left, top, right, bottom in picture pixels.
  void setInsets(float left, float top, float right, float bottom);
  Texture2D* getTexture() const { return texture_.get(); }

  void draw(Renderer* renderer, const AffineTransform& transform) override;

 private:
  RefPtr<Texture2D> texture_;
  float left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
};

}  // namespace engine::ui
