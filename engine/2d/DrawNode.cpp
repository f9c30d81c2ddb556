/*
 * Turns dots, segments and polygons into coloured triangle lists in node space. The shapes are
 * stored until cleared; draw() transforms their points anew on every call and sends one triangle
 * batch per shape, in the order they were added.
 */
#include "engine/2d/DrawNode.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {

namespace {
Color4B toBytes(const Color4F& c, uint8_t opacity) {
  // Alpha is also scaled by the opacity: 0.5 becomes 128, and at opacity 128 that gives 128 * 128
  // / 255 = 64.
  auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
  return Color4B(byte(c.r), byte(c.g), byte(c.b), static_cast<uint8_t>(byte(c.a) * opacity / 255));
}
}  // namespace

DrawNode* DrawNode::create() { return createAndInit<DrawNode>(); }

void DrawNode::drawTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color) {
  shapes_.push_back({{a, b, c}, color});
}

void DrawNode::drawPolygon(const Vec2* vertices, unsigned count, const Color4F& fill, float borderWidth,
                           const Color4F& border) {
  if (!vertices || count < 3) return;
  Triangles fan{{}, fill};
  // Fans out from vertex 0, so a quad gives the triangles 0-1-2 and 0-2-3.
  for (unsigned i = 1; i + 1 < count; ++i) {
    fan.points.push_back(vertices[0]);
    fan.points.push_back(vertices[i]);
    fan.points.push_back(vertices[i + 1]);
  }
  if (fill.a > 0) shapes_.push_back(std::move(fan));
  // Half the width lies on each side of the edge, and the modulo closes the outline.
  if (borderWidth > 0 && border.a > 0)
    for (unsigned i = 0; i < count; ++i)
      drawSegment(vertices[i], vertices[(i + 1) % count], borderWidth / 2, border);
}

void DrawNode::drawDot(const Vec2& center, float radius, const Color4F& color) {
  if (radius <= 0) return;
  constexpr int kSegments = 24;
  Triangles disc{{}, color};
  for (int i = 0; i < kSegments; ++i) {
    float a0 = 2 * kPi * static_cast<float>(i) / kSegments;
    float a1 = 2 * kPi * static_cast<float>(i + 1) / kSegments;
    disc.points.push_back(center);
    disc.points.push_back(center + Vec2(std::cos(a0), std::sin(a0)) * radius);
    disc.points.push_back(center + Vec2(std::cos(a1), std::sin(a1)) * radius);
  }
  shapes_.push_back(std::move(disc));
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
  Vec2 d = to - from;
  float length = d.length();
  // Also keeps a zero length out of the divisions below; such a segment draws no caps either.
  if (length <= 0 || radius <= 0) return;
  // Perpendicular to the segment and `radius` long: from (0,0) to (10,0) with radius 2 it is
  // (0,2).
  Vec2 n(-d.y / length * radius, d.x / length * radius);
  shapes_.push_back({{from + n, from - n, to + n, to + n, from - n, to - n}, color});
  drawDot(from, radius, color);  // round caps
  drawDot(to, radius, color);
}

void DrawNode::draw(Renderer* renderer, const AffineTransform& transform) {
  for (const auto& shape : shapes_) {
    std::vector<Vec2> placed;
    placed.reserve(shape.points.size());
    for (const Vec2& p : shape.points) placed.push_back(transform.apply(p));
    renderer->drawTriangles(placed, toBytes(shape.color, getDisplayedOpacity()));
  }
}

}  // namespace engine
