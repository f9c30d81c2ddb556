#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/sdl/DesignToPixels.h"

namespace engine {

// A clipping stencil's drawing, captured instead of drawn, so that the clip
// can be sized (and, for a plain rectangle, done by a scissor) before any
// pixel changes. Buffers are kept between frames.
class StencilRecording {
 public:
  struct Item {
    bool isQuad;
    size_t index;  // into quads, or into shapes
  };
  struct Shape {
    size_t first, count;  // into points
    Color4B color;
  };

  void clear();
  void addQuad(const Quad& quad);
  void addTriangles(const std::vector<Vec2>& points, const Color4B& color);
  bool empty() const { return items_.empty(); }

  const std::vector<Item>& items() const { return items_; }
  const Quad& quad(size_t index) const { return quads_[index]; }
  const Shape& shape(size_t index) const { return shapes_[index]; }
  const Vec2* points(const Shape& shape) const { return points_.data() + shape.first; }

  // Pixel bounds of everything recorded.
  SDL_FRect bounds(const DesignToPixels& toPixels) const;

  // The recording is one axis-aligned rectangle that lets children through
  // everywhere inside (a solid quad or the two triangles of a filled
  // rectangle, or any quad when alpha is not tested): its pixel rectangle.
  std::optional<SDL_FRect> solidRectangle(const DesignToPixels& toPixels, bool alphaTested,
                                          float alphaThreshold) const;

 private:
  std::vector<Item> items_;
  std::vector<Quad> quads_;
  std::vector<Shape> shapes_;
  std::vector<Vec2> points_;
};

}  // namespace engine
