#pragma once

#include <vector>

#include "engine/2d/Node.h"

namespace engine {

// Solid shapes kept as triangles in node space; drawn every frame until cleared.
class DrawNode : public Node {
 public:
  struct Triangles {
    std::vector<Vec2> points;  // three per triangle
    Color4F color;
  };

  static DrawNode* create();

  void drawTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color);
  // Convex polygon, filled, with an optional border of `borderWidth`.
  void drawPolygon(const Vec2* vertices, unsigned count, const Color4F& fill, float borderWidth,
                   const Color4F& border);
  void drawDot(const Vec2& center, float radius, const Color4F& color);
  void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
  void clear() { shapes_.clear(); }

  const std::vector<Triangles>& getShapes() const { return shapes_; }
  void draw(Renderer* renderer, const AffineTransform& transform) override;

 private:
  std::vector<Triangles> shapes_;
};

}  // namespace engine
