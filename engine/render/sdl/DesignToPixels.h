#pragma once

#include <SDL.h>

#include "engine/base/Types.h"

namespace engine {

// Design space (origin bottom-left, y up) onto a drawing surface's pixels
// (origin top-left, y down), stretched to fill it.
struct DesignToPixels {
  float scaleX = 1, scaleY = 1, designHeight = 0;

  DesignToPixels() = default;
  DesignToPixels(const Size& design, int pixelsWide, int pixelsHigh)
      : scaleX(design.width > 0 ? pixelsWide / design.width : 1),
        scaleY(design.height > 0 ? pixelsHigh / design.height : 1),
        designHeight(design.height) {}

  SDL_FPoint operator()(const Vec2& p) const { return {p.x * scaleX, (designHeight - p.y) * scaleY}; }
};

}  // namespace engine
