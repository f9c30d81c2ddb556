#pragma once

#include "engine/2d/Layer.h"

namespace engine {
class Scene;
}

// The distribution's logo, centred at half size, for 1 s; then the shared
// resources load and the title opens (no loading screen on this distribution).
class CTShowLogoScene : public engine::Layer {
 public:
  static engine::Scene* scene();
  static CTShowLogoScene* create() { return engine::createAndInit<CTShowLogoScene>(); }
  bool init() override;

  void loadResource(float dt);

  static constexpr float kShowTime = 1.0f;
};
