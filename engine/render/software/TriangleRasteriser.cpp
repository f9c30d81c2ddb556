#include "engine/render/software/TriangleRasteriser.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Texel {
  int r, g, b, a;
};

inline int div255(int v) { return (v + 1 + (v >> 8)) >> 8; }

Texel nearestTexel(const TriangleRasteriser::Paint& p, float u, float v) {
  int x = static_cast<int>(std::floor(u)), y = static_cast<int>(std::floor(v));
  x = std::clamp(x, static_cast<int>(p.boundsX0),
                 std::max(static_cast<int>(p.boundsX0), static_cast<int>(std::ceil(p.boundsX1)) - 1));
  y = std::clamp(y, static_cast<int>(p.boundsY0),
                 std::max(static_cast<int>(p.boundsY0), static_cast<int>(std::ceil(p.boundsY1)) - 1));
  x = std::clamp(x, 0, p.textureWidth - 1);
  y = std::clamp(y, 0, p.textureHeight - 1);
  const uint8_t* t = p.texels + (static_cast<size_t>(y) * p.textureWidth + x) * 4;
  return {t[0], t[1], t[2], t[3]};
}

// Straight channels interpolated one by one, as SDL's linear stretch does.
Texel bilinearTexel(const TriangleRasteriser::Paint& p, float u, float v) {
  float lowX = std::max(p.boundsX0 + 0.5f, 0.5f), highX = std::min(p.boundsX1, float(p.textureWidth)) - 0.5f;
  float lowY = std::max(p.boundsY0 + 0.5f, 0.5f), highY = std::min(p.boundsY1, float(p.textureHeight)) - 0.5f;
  float x = std::clamp(u, lowX, std::max(lowX, highX)) - 0.5f;
  float y = std::clamp(v, lowY, std::max(lowY, highY)) - 0.5f;
  int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
  int fx = static_cast<int>((x - x0) * 256), fy = static_cast<int>((y - y0) * 256);
  int x1 = std::min(x0 + 1, p.textureWidth - 1), y1 = std::min(y0 + 1, p.textureHeight - 1);
  const size_t stride = static_cast<size_t>(p.textureWidth) * 4;
  const uint8_t* a = p.texels + y0 * stride + x0 * 4;
  const uint8_t* b = p.texels + y0 * stride + x1 * 4;
  const uint8_t* c = p.texels + y1 * stride + x0 * 4;
  const uint8_t* d = p.texels + y1 * stride + x1 * 4;
  int out[4];
  for (int i = 0; i < 4; ++i) {
    int top = a[i] * (256 - fx) + b[i] * fx, bottom = c[i] * (256 - fx) + d[i] * fx;
    out[i] = (top * (256 - fy) + bottom * fy + (1 << 15)) >> 16;
  }
  return {out[0], out[1], out[2], out[3]};
}

// An edge owns the pixel centres exactly on it when it is a top or a left
// edge of the (clockwise on screen) triangle.
bool ownsItsCentres(double dx, double dy) { return dy < 0 || (dy == 0 && dx > 0); }

}  // namespace

void TriangleRasteriser::fill(const Target& target, const Vertex* corners, const Paint& paint) {
  Vertex v[3] = {corners[0], corners[1], corners[2]};
  double area = (double(v[1].x) - v[0].x) * (double(v[2].y) - v[0].y) -
                (double(v[1].y) - v[0].y) * (double(v[2].x) - v[0].x);
  if (area == 0 || !std::isfinite(area)) return;
  if (area < 0) {
    std::swap(v[1], v[2]);
    area = -area;
  }
  const float minX = std::min({v[0].x, v[1].x, v[2].x}), maxX = std::max({v[0].x, v[1].x, v[2].x});
  const float minY = std::min({v[0].y, v[1].y, v[2].y}), maxY = std::max({v[0].y, v[1].y, v[2].y});
  const int x0 = std::max(target.clipX0, static_cast<int>(std::floor(minX)));
  const int x1 = std::min(target.clipX1, static_cast<int>(std::ceil(maxX)) + 1);
  const int y0 = std::max(target.clipY0, static_cast<int>(std::floor(minY)));
  const int y1 = std::min(target.clipY1, static_cast<int>(std::ceil(maxY)) + 1);
  if (x0 >= x1 || y0 >= y1) return;

  // Edge i runs from corner i+1 to corner i+2; its function is the weight of corner i.
  double ex[3], ey[3], ec[3];
  bool owns[3];
  for (int i = 0; i < 3; ++i) {
    const Vertex& a = v[(i + 1) % 3];
    const Vertex& b = v[(i + 2) % 3];
    double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    // E(p) = dx (py - ay) - dy (px - ax) = ex px + ey py + ec
    ex[i] = -dy;
    ey[i] = dx;
    ec[i] = dy * a.x - dx * a.y;
    owns[i] = ownsItsCentres(dx, dy);
  }
  const bool textured = paint.texels && paint.textureWidth > 0 && paint.textureHeight > 0;
  const int mr = paint.color.r, mg = paint.color.g, mb = paint.color.b, ma = paint.color.a;
  const double inv = 1.0 / area;

  for (int y = y0; y < y1; ++y) {
    const double py = y + 0.5;
    for (int x = x0; x < x1; ++x) {
      const double px = x + 0.5;
      double w[3];
      bool inside = true;
      for (int i = 0; i < 3 && inside; ++i) {
        w[i] = ex[i] * px + ey[i] * py + ec[i];
        inside = w[i] > 0 || (w[i] == 0 && owns[i]);
      }
      if (!inside) continue;
      const size_t index = static_cast<size_t>(y) * target.width + x;
      if (target.through && !target.through[index]) continue;

      int r = mr, g = mg, b = mb, a = ma;
      if (textured) {
        const float u = static_cast<float>((w[0] * v[0].u + w[1] * v[1].u + w[2] * v[2].u) * inv);
        const float t = static_cast<float>((w[0] * v[0].v + w[1] * v[1].v + w[2] * v[2].v) * inv);
        const Texel texel = paint.bilinear ? bilinearTexel(paint, u, t) : nearestTexel(paint, u, t);
        r = div255(texel.r * mr), g = div255(texel.g * mg), b = div255(texel.b * mb);
        a = div255(texel.a * ma);
      }
      if (target.alphaOnly) {
        uint8_t& d = target.pixels[index];
        if (!paint.additive) d = static_cast<uint8_t>(a + div255((255 - a) * d));
        continue;
      }
      uint8_t* d = target.pixels + index * 4;
      if (paint.additive) {
        d[0] = static_cast<uint8_t>(std::min(255, d[0] + div255(r * a)));
        d[1] = static_cast<uint8_t>(std::min(255, d[1] + div255(g * a)));
        d[2] = static_cast<uint8_t>(std::min(255, d[2] + div255(b * a)));
      } else {
        const int keep = 255 - a;
        d[0] = static_cast<uint8_t>(div255(r * a) + div255(keep * d[0]));
        d[1] = static_cast<uint8_t>(div255(g * a) + div255(keep * d[1]));
        d[2] = static_cast<uint8_t>(div255(b * a) + div255(keep * d[2]));
        d[3] = static_cast<uint8_t>(a + div255(keep * d[3]));
      }
    }
  }
}

}  // namespace engine
