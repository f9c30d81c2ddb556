#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/2d/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"

namespace testing_support {

// The five colour blocks' frames "0.png" to "4.png", plain white cells made
// here, so board tests need no art.
inline void addColourFrames() {
  auto* cache = engine::SpriteFrameCache::getInstance();
  if (cache->hasSpriteFrame("0.png")) return;
  auto* texture = engine::Texture2D::createWithPixels(128, 111, std::vector<uint8_t>(128 * 111 * 4, 255));
  for (int c = 0; c < 5; ++c) {
    cache->addSpriteFrame(engine::SpriteFrame::create(texture, engine::Rect(0, 0, 128, 111)),
                          std::to_string(c) + ".png");
  }
}

}  // namespace testing_support
