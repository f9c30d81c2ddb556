#pragma once

#include "engine/2d/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A rectangular container with an optional background colour and/or picture
// (stretched to the panel's size); it can clip its children to its rectangle.
class Panel : public Widget {
 public:
  static Panel* create();
  bool init() override;

  void setBackgroundColor(const Color4B& color);
  const Color4B& getBackgroundColor() const { return backgroundColor_; }
  bool hasBackgroundColor() const { return hasBackgroundColor_; }
  void removeBackgroundColor() { hasBackgroundColor_ = false; }
  void setBackgroundImage(const std::string& name, TextureSource source = TextureSource::File);
  Sprite* getBackgroundImage() const { return background_.get(); }

  void setClippingEnabled(bool on) { clipping_ = on; }
  bool isClippingEnabled() const { return clipping_; }
  bool clipsChildren() const override { return clipping_; }

  void visit(Renderer* renderer, const AffineTransform& parentTransform) override;
  void draw(Renderer* renderer, const AffineTransform& transform) override;

 private:
  Color4B backgroundColor_{0, 0, 0, 0};
  bool hasBackgroundColor_ = false;
  RefPtr<Sprite> background_;
  bool clipping_ = false;
};

}  // namespace engine::ui
