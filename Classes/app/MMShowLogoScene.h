#pragma once

#include "engine/2d/Layer.h"

namespace engine {
class Scene;
}

// The distribution's logo, centred scaled to the window's width, for 2 s; then the shared
// resources load and the title opens (no loading screen on this distribution).
class MMShowLogoScene : public engine::Layer {
 public:
  static engine::Scene* scene();
  static MMShowLogoScene* create() { return engine::createAndInit<MMShowLogoScene>(); }
  bool init() override;

  void loadResource(float dt);

  static constexpr float kShowTime = 2.0f;
};
