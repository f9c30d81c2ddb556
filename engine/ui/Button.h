#pragma once

#include "engine/2d/LabelTTF.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A touchable picture with normal, pressed and disabled looks and an optional
// title. Its size is the normal picture's (or a set size without pictures).
// Not enabled or not bright shows the disabled picture when there is one.
class Button : public Widget {
 public:
  static Button* create();
  static Button* create(const std::string& normal, const std::string& pressed = "",
                        const std::string& disabled = "", TextureSource source = TextureSource::File);
  bool init() override;

  void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                    TextureSource source = TextureSource::File);
  void loadTextureNormal(const std::string& name, TextureSource source = TextureSource::File);
  void loadTexturePressed(const std::string& name, TextureSource source = TextureSource::File);
  void loadTextureDisabled(const std::string& name, TextureSource source = TextureSource::File);

  void setTitleText(const std::string& text);
  const std::string& getTitleText() const { return title_->getString(); }
  void setTitleFontSize(float size) { title_->setFontSize(size); }
  float getTitleFontSize() const { return title_->getFontSize(); }
  void setTitleFontName(const std::string& name) { title_->setFontName(name); }
  const std::string& getTitleFontName() const { return title_->getFontName(); }
  void setTitleColor(const Color3B& color) { title_->setFontFillColor(color); }
  const Color3B& getTitleColor() const { return title_->getFontFillColor(); }
  LabelTTF* getTitleLabel() const { return title_.get(); }

  // The picture shown now (for tests and the renderer).
  Sprite* getShownPicture() const;
  void setContentSize(const Size& size) override;
  void draw(Renderer* renderer, const AffineTransform& transform) override;

 protected:
  bool greysWhenNotBright() const override;

 private:
  void adaptSize();

  RefPtr<Sprite> normal_, pressed_, disabled_;
  RefPtr<LabelTTF> title_;
};

}  // namespace engine::ui
