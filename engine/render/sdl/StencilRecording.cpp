/*
 * Stores a stencil's quads and triangles in drawing order and works out the pixel area they cover.
 * items_ holds the order and points into quads_ or shapes_, and each shape names a run in points_.
 * solidRectangle() builds on bounds(): it takes the bounding box and then checks that the single
 * recorded item really fills it.
 */
#include "engine/render/sdl/StencilRecording.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// In pixels; absorbs float rounding when corners are compared with the box.
constexpr float kEpsilon = 1e-3f;

bool near(float a, float b) { return std::fabs(a - b) <= kEpsilon; }

void grow(SDL_FRect& r, bool& first, const SDL_FPoint& p) {
  if (first) {
    r = {p.x, p.y, 0, 0};
    first = false;
    return;
  }
  // The far edges are worked out before r.x and r.y move, because they depend on the old origin.
  float x1 = std::max(r.x + r.w, p.x), y1 = std::max(r.y + r.h, p.y);
  r.x = std::min(r.x, p.x);
  r.y = std::min(r.y, p.y);
  r.w = x1 - r.x;
  r.h = y1 - r.y;
}

// Which corner of `box` the point sits on: 0..3 going round, -1 for none.
int cornerOf(const SDL_FRect& box, const SDL_FPoint& p) {
  bool left = near(p.x, box.x), right = near(p.x, box.x + box.w);
  bool top = near(p.y, box.y), bottom = near(p.y, box.y + box.h);
  if (top && left) return 0;
  if (top && right) return 1;
  if (bottom && right) return 2;
  if (bottom && left) return 3;
  return -1;
}

bool passes(const Color4B& color, bool alphaTested, float alphaThreshold) {
  // A threshold of 0.5 gives 127.5, so alpha 128 passes and 127 does not.
  return !alphaTested || color.a > alphaThreshold * 255;
}
}  // namespace

void StencilRecording::clear() {
  items_.clear();
  quads_.clear();
  shapes_.clear();
  points_.clear();
}

void StencilRecording::addQuad(const Quad& quad) {
  // The size before the push is the index the new quad will get.
  items_.push_back({true, quads_.size()});
  quads_.push_back(quad);
}

void StencilRecording::addTriangles(const std::vector<Vec2>& points, const Color4B& color) {
  // Leftover points that make no full triangle are dropped: 7 points keep 6.
  size_t count = points.size() / 3 * 3;
  if (count == 0) return;
  items_.push_back({false, shapes_.size()});
  shapes_.push_back({points_.size(), count, color});
  points_.insert(points_.end(), points.begin(), points.begin() + static_cast<long>(count));
}

SDL_FRect StencilRecording::bounds(const DesignToPixels& toPixels) const {
  SDL_FRect r{0, 0, 0, 0};
  bool first = true;
  for (const Quad& q : quads_)
    for (const Vec2* p : {&q.bl, &q.br, &q.tl, &q.tr}) grow(r, first, toPixels(*p));
  for (const Vec2& p : points_) grow(r, first, toPixels(p));
  return r;
}

std::optional<SDL_FRect> StencilRecording::solidRectangle(const DesignToPixels& toPixels, bool alphaTested,
                                                          float alphaThreshold) const {
  if (items_.size() != 1) return std::nullopt;
  const SDL_FRect box = bounds(toPixels);
  if (box.w <= 0 || box.h <= 0) return std::nullopt;
  if (items_[0].isQuad) {
    const Quad& q = quads_[items_[0].index];
    // Under an alpha test a textured quad may have holes, so it never counts as solid.
    if (alphaTested && (q.texture || !passes(q.color, alphaTested, alphaThreshold))) return std::nullopt;
    // Four distinct corners of the box (turned or mirrored quads included).
    int seen = 0;
    for (const Vec2* p : {&q.bl, &q.br, &q.tl, &q.tr}) {
      int corner = cornerOf(box, toPixels(*p));
      // A corner met twice means the quad is folded or collapsed and does not fill the box.
      if (corner < 0 || (seen & (1 << corner))) return std::nullopt;
      seen |= 1 << corner;
    }
    return box;
  }
  const Shape& s = shapes_[items_[0].index];
  // Six points are the two triangles of a rectangle; any other count is left to the general case.
  if (s.count != 6 || !passes(s.color, alphaTested, alphaThreshold)) return std::nullopt;
  // Two triangles on the box's corners cover it when each leaves out a
  // different, opposite corner (they share a diagonal).
  int missing[2];
  for (int t = 0; t < 2; ++t) {
    int seen = 0;
    for (int v = 0; v < 3; ++v) {
      int corner = cornerOf(box, toPixels(points_[s.first + t * 3 + v]));
      if (corner < 0 || (seen & (1 << corner))) return std::nullopt;
      seen |= 1 << corner;
    }
    // Three different corners were seen, so exactly one of the four bits is clear and the search
    // below stops at it.
    missing[t] = 0;
    while (seen & (1 << missing[t])) ++missing[t];
  }
  // Opposite corners are two apart going round: missing 1 and 3 passes, while missing 0 and 0 (the
  // same triangle twice) fails because 2 is not 0.
  if ((missing[0] + 2) % 4 != missing[1]) return std::nullopt;
  return box;
}

}  // namespace engine
