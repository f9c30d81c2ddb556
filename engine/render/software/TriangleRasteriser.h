#pragma once

#include <cstdint>

#include "engine/base/Types.h"

namespace engine {

// Fills triangles into a pixel buffer in software: pixel centres inside an
// edge (top-left rule on shared edges, so two triangles of a quad never blend
// a pixel twice), solid or textured, blended straight-alpha as SDL blends.
class TriangleRasteriser {
 public:
  // A corner: position in target pixels (origin top-left), texture
  // coordinates in texels (ignored without a texture).
  struct Vertex {
    float x, y, u, v;
  };
  // Where pixels land: RGBA rows from the top, or alpha only (a stencil mask).
  struct Target {
    uint8_t* pixels = nullptr;
    int width = 0, height = 0;
    bool alphaOnly = false;
    int clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;  // pixels drawn: [x0, x1) × [y0, y1)
    const uint8_t* through = nullptr;                    // per pixel, non-zero lets it through; none: all
  };
  // What fills the triangle: `color` modulates the texture (or is the fill).
  struct Paint {
    const uint8_t* texels = nullptr;  // straight RGBA rows from the top; none: solid
    int textureWidth = 0, textureHeight = 0;
    bool bilinear = false;
    // Texel rectangle samples stay inside (an atlas frame never bleeds into its neighbours).
    float boundsX0 = 0, boundsY0 = 0, boundsX1 = 0, boundsY1 = 0;
    Color4B color{255, 255, 255, 255};
    bool additive = false;
  };

  static void fill(const Target& target, const Vertex* corners, const Paint& paint);
};

}  // namespace engine
