#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {

class Texture2D;

// A textured (or, without texture, solid) quad already placed in design space.
struct Quad {
  // Corners in design coordinates: bottom-left, bottom-right, top-left, top-right.
  Vec2 bl, br, tl, tr;
  const Texture2D* texture = nullptr;
  // Source rectangle in texture pixels (origin top-left, as atlases give it).
  Rect textureRect;
  bool textureRotated = false;  // the atlas stores the rectangle turned 90° clockwise
  bool flipX = false, flipY = false;
  Color4B color{255, 255, 255, 255};
  bool additive = false;
};

// The one drawing interface of the engine. Nodes describe what they look like;
// a backend draws it (or, headless, only counts it).
class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual void beginFrame(const Size& designSize, const Color4B& clearColor) = 0;
  virtual void endFrame() = 0;

  virtual void drawQuad(const Quad& quad) = 0;
  // Filled triangles: every three points (design coordinates) make one.
  virtual void drawTriangles(const std::vector<Vec2>& points, const Color4B& color) = 0;

  // Children drawn between beginClip and endClip show only where the stencil
  // (drawn by `drawStencil`) has alpha above the threshold, or only outside it
  // when inverted.
  virtual void beginClip(const std::function<void()>& drawStencil, float alphaThreshold, bool inverted) = 0;
  virtual void endClip() = 0;

  // Pixels of the last finished frame, RGBA rows from the top; empty when the
  // backend draws nothing.
  virtual bool readPixels(int& width, int& height, std::vector<uint8_t>& rgba) {
    (void)width, (void)height, (void)rgba;
    return false;
  }

  // Counters of the last frame, for tests and statistics.
  unsigned getDrawCount() const { return drawCount_; }

 protected:
  unsigned drawCount_ = 0;
};

// Draws nothing; counts what it was asked to draw.
class HeadlessRenderer : public Renderer {
 public:
  void beginFrame(const Size& designSize, const Color4B& clearColor) override {
    (void)designSize, (void)clearColor;
    drawCount_ = 0;
  }
  void endFrame() override {}
  void drawQuad(const Quad& quad) override {
    (void)quad;
    ++drawCount_;
  }
  void drawTriangles(const std::vector<Vec2>& points, const Color4B& color) override {
    (void)points, (void)color;
    ++drawCount_;
  }
  void beginClip(const std::function<void()>& drawStencil, float alphaThreshold, bool inverted) override {
    (void)alphaThreshold, (void)inverted;
    if (drawStencil) drawStencil();
  }
  void endClip() override {}
};

}  // namespace engine
