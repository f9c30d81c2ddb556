#pragma once

#include "engine/2d/Node.h"

namespace engine {

// Root of a screen; sized to the design area and positioned by its corner.
class Scene : public Node {
 public:
  static Scene* create();
  bool init() override;
};

}  // namespace engine
