#pragma once

namespace engine {
class Scene;
}

// The title: its background and the title layer, in the one scene kept for them.
class MainScene {
 public:
  static engine::Scene* scene();
};
