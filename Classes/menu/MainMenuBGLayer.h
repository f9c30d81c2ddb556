#pragma once

#include "engine/2d/Layer.h"

// The title background: the splash picture. The rest of the title screen
// comes with its own screen.
class MainMenuBGLayer : public engine::Layer {
 public:
  static MainMenuBGLayer* create() { return engine::createAndInit<MainMenuBGLayer>(); }
  bool init() override;
};
