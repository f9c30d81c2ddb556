#pragma once

#include "engine/2d/Layer.h"

namespace engine {
class Scene;
}

// The loading screen: the splash picture and the menu music while the shared
// atlases and animations load on the first frame, then the title.
class MainMenuLoadingScene : public engine::Layer {
 public:
  static engine::Scene* scene();
  static MainMenuLoadingScene* create() { return engine::createAndInit<MainMenuLoadingScene>(); }
  bool init() override;

  // Loads what every later scene needs and opens the title. The logo layers
  // run it too (on themselves), so it only touches the node it runs on.
  void loadResource(float dt);
  // The same steps for any layer: the logo scenes use it after their delay.
  static void loadResourcesAndOpenTitle(engine::Node* runner);
};
