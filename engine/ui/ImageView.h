#pragma once

#include "engine/2d/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A picture. Its size is the picture's, unless stretching to a set size is on.
class ImageView : public Widget {
 public:
  static ImageView* create();
  static ImageView* create(const std::string& name, TextureSource source = TextureSource::File);
  bool init() override;
  bool init(const std::string& name, TextureSource source);

  void loadTexture(const std::string& name, TextureSource source = TextureSource::File);
  const std::string& getTextureName() const { return textureName_; }
  Sprite* getPicture() const { return picture_.get(); }

  // On: the picture is scaled to the size given with setSize.
  void setStretchToSize(bool on);
  bool isStretchToSize() const { return stretch_; }
  void setContentSize(const Size& size) override;

  void draw(Renderer* renderer, const AffineTransform& transform) override;

 private:
  RefPtr<Sprite> picture_;
  std::string textureName_;
  bool stretch_ = false;
};

}  // namespace engine::ui
