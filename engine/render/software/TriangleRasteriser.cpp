/*
 * Fills one triangle in a pixel buffer, solid or textured, and blends it with what is there.
 * fill() makes the winding uniform, describes the three edges as linear functions, finds the
 * covered span of each row and shades it pixel by pixel. The same edge functions give the texture
 * coordinates, which Sampler turns into texels held inside the paint's rectangle. The clip
 * rectangle must lie within the target, as pixels are not checked against its size.
 */
#include "engine/render/software/TriangleRasteriser.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Texel {
  int r, g, b, a;
};

// Divides by 255 and rounds down, exact for products of two bytes: 255 * 128 = 32640 gives (32640
// + 1 + 127) >> 8 = 128.
inline int div255(int v) { return (v + 1 + (v >> 8)) >> 8; }

// Reads the texture inside the paint's texel rectangle, worked out once per triangle.
class Sampler {
 public:
  explicit Sampler(const TriangleRasteriser::Paint& p)
      : texels_(p.texels), width_(p.textureWidth), height_(p.textureHeight) {
    if (!texels_ || width_ <= 0 || height_ <= 0) return;  // solid: never sampled
    // Keeps filtered positions half a texel inside the rectangle: bounds 10 to 20 allow 10.5 to
    // 19.5, the centres of texels 10 and 19.
    lowX_ = std::max(p.boundsX0 + 0.5f, 0.5f), highX_ = std::min(p.boundsX1, float(width_)) - 0.5f;
    lowY_ = std::max(p.boundsY0 + 0.5f, 0.5f), highY_ = std::min(p.boundsY1, float(height_)) - 0.5f;
    // A rectangle less than a texel wide would cross its limits, and std::clamp needs them in
    // order.
    highX_ = std::max(lowX_, highX_), highY_ = std::max(lowY_, highY_);
    firstX_ = std::clamp(static_cast<int>(p.boundsX0), 0, width_ - 1);
    firstY_ = std::clamp(static_cast<int>(p.boundsY0), 0, height_ - 1);
    // The far bound is exclusive: 20 makes 19 the last texel, while 20.5 still takes in texel 20.
    lastX_ = std::clamp(static_cast<int>(std::ceil(p.boundsX1)) - 1, firstX_, width_ - 1);
    lastY_ = std::clamp(static_cast<int>(std::ceil(p.boundsY1)) - 1, firstY_, height_ - 1);
  }

  Texel nearest(float u, float v) const {
    const int x = std::clamp(static_cast<int>(std::floor(u)), firstX_, lastX_);
    const int y = std::clamp(static_cast<int>(std::floor(v)), firstY_, lastY_);
    const uint8_t* t = texels_ + (static_cast<size_t>(y) * width_ + x) * 4;
    return {t[0], t[1], t[2], t[3]};
  }

  // Straight channels interpolated one by one, as SDL's linear stretch does.
  Texel bilinear(float u, float v) const {
    // Taking off the half puts texel centres on whole numbers: u = 10.75 becomes 10.25, which
    // mixes 192/256 of texel 10 with 64/256 of texel 11. The lower limit keeps the result from
    // going negative, so the casts below round down.
    const float x = std::clamp(u, lowX_, highX_) - 0.5f, y = std::clamp(v, lowY_, highY_) - 0.5f;
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    const int fx = static_cast<int>((x - x0) * 256), fy = static_cast<int>((y - y0) * 256);
    const int x1 = std::min(x0 + 1, width_ - 1), y1 = std::min(y0 + 1, height_ - 1);
    const size_t stride = static_cast<size_t>(width_) * 4;
    const uint8_t* a = texels_ + y0 * stride + x0 * 4;
    const uint8_t* b = texels_ + y0 * stride + x1 * 4;
    const uint8_t* c = texels_ + y1 * stride + x0 * 4;
    const uint8_t* d = texels_ + y1 * stride + x1 * 4;
    int out[4];
    for (int i = 0; i < 4; ++i) {
      const int top = a[i] * (256 - fx) + b[i] * fx, bottom = c[i] * (256 - fx) + d[i] * fx;
      // The weights of both directions multiply to 65536 in total, hence the shift by 16; the
      // added half rounds to nearest.
      out[i] = (top * (256 - fy) + bottom * fy + (1 << 15)) >> 16;
    }
    return {out[0], out[1], out[2], out[3]};
  }

 private:
  const uint8_t* texels_;
  int width_, height_;
  float lowX_ = 0, highX_ = 0, lowY_ = 0, highY_ = 0;
  int firstX_ = 0, lastX_ = 0, firstY_ = 0, lastY_ = 0;
};

// An edge owns the pixel centres exactly on it when it is a top or a left
// edge of the (clockwise on screen) triangle.
bool ownsItsCentres(double dx, double dy) { return dy < 0 || (dy == 0 && dx > 0); }

}  // namespace

void TriangleRasteriser::fill(const Target& target, const Vertex* corners, const Paint& paint) {
  Vertex v[3] = {corners[0], corners[1], corners[2]};
  // Twice the signed area, positive when the corners run clockwise on screen, where y points down.
  double area = (double(v[1].x) - v[0].x) * (double(v[2].y) - v[0].y) -
                (double(v[1].y) - v[0].y) * (double(v[2].x) - v[0].x);
  // Flat triangles cover nothing and would divide by zero below; corners that are infinite or not
  // a number stop here too.
  if (area == 0 || !std::isfinite(area)) return;
  if (area < 0) {
    // Whole vertices are swapped, so texture coordinates stay with their corners, and the inside
    // is now where all three edge functions are positive.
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
    // Two triangles with the same winding run a shared edge in opposite directions, so just one of
    // them owns it. Its pixels are then neither skipped nor blended twice.
    owns[i] = ownsItsCentres(dx, dy);
  }
  const bool textured = paint.texels && paint.textureWidth > 0 && paint.textureHeight > 0;
  const int mr = paint.color.r, mg = paint.color.g, mb = paint.color.b, ma = paint.color.a;
  // Texture coordinates are affine in the pixel position: u = ux px + uy py + u0.
  const double inv = 1.0 / area;
  double ux = 0, uy = 0, u0 = 0, vx = 0, vy = 0, v0 = 0;
  for (int i = 0; i < 3 && textured; ++i) {
    ux += ex[i] * v[i].u * inv, uy += ey[i] * v[i].u * inv, u0 += ec[i] * v[i].u * inv;
    vx += ex[i] * v[i].v * inv, vy += ey[i] * v[i].v * inv, v0 += ec[i] * v[i].v * inv;
  }
  const Sampler sampler(paint);
  auto inside = [&](double px, double py) {
    for (int i = 0; i < 3; ++i) {
      const double w = ex[i] * px + ey[i] * py + ec[i];
      if (!(w > 0 || (w == 0 && owns[i]))) return false;
    }
    return true;
  };

  for (int y = y0; y < y1; ++y) {
    const double py = y + 0.5;
    // The row's span from each edge's crossing, then settled pixel by pixel
    // at both ends by the exact test.
    double from = x0, to = x1 - 1;
    bool empty = false;
    for (int i = 0; i < 3 && !empty; ++i) {
      const double rowValue = ey[i] * py + ec[i];
      // A horizontal edge has the same value along the whole row, so it either rejects the row or
      // places no limit on it.
      if (ex[i] == 0) {
        empty = !(rowValue > 0 || (rowValue == 0 && owns[i]));
        continue;
      }
      // With ex = 2 and a row value of -21 the crossing is 10.5 - 0.5 = 10, the pixel whose centre
      // lies on the edge. The span then starts at 9, one pixel early, and inside() trims it.
      const double crossing = -rowValue / ex[i] - 0.5;  // pixel x where the centre meets the edge
      if (ex[i] > 0)
        from = std::max(from, std::floor(crossing) - 1);
      else
        to = std::min(to, std::ceil(crossing) + 1);
    }
    if (empty || from > to) continue;
    // Both ends lie between x0 and x1 - 1 by now, so the casts cannot overflow even for far-off
    // corners.
    int first = static_cast<int>(from), last = static_cast<int>(to);
    while (first <= last && !inside(first + 0.5, py)) ++first;
    while (last >= first && !inside(last + 0.5, py)) --last;
    if (first > last) continue;

    const size_t rowStart = static_cast<size_t>(y) * target.width;
    // Taken at the first pixel's centre and then stepped by ux and vx. Masked pixels still
    // advance, because the step is in the loop header.
    double u = ux * (first + 0.5) + uy * py + u0, t = vx * (first + 0.5) + vy * py + v0;
    for (int x = first; x <= last; ++x, u += ux, t += vx) {
      const size_t index = rowStart + x;
      if (target.through && !target.through[index]) continue;
      int r = mr, g = mg, b = mb, a = ma;
      if (textured) {
        const Texel texel = paint.bilinear ? sampler.bilinear(static_cast<float>(u), static_cast<float>(t))
                                           : sampler.nearest(static_cast<float>(u), static_cast<float>(t));
        // The paint's colour tints the texel: 200 under a tint of 128 becomes 100.
        r = div255(texel.r * mr), g = div255(texel.g * mg), b = div255(texel.b * mb);
        a = div255(texel.a * ma);
      }
      if (a == 0) continue;
      if (target.alphaOnly) {
        uint8_t& d = target.pixels[index];
        // Overlapping stencil parts build up coverage: 128 over 128 gives 128 + 63 = 191, never
        // more than 255.
        if (!paint.additive) d = static_cast<uint8_t>(a + div255((255 - a) * d));
        continue;
      }
      uint8_t* d = target.pixels + index * 4;
      if (paint.additive) {
        // Adds the colour weighted by its alpha, stops at 255 and leaves the target's own alpha
        // unchanged.
        d[0] = static_cast<uint8_t>(std::min(255, d[0] + div255(r * a)));
        d[1] = static_cast<uint8_t>(std::min(255, d[1] + div255(g * a)));
        d[2] = static_cast<uint8_t>(std::min(255, d[2] + div255(b * a)));
      } else if (a == 255) {
        d[0] = static_cast<uint8_t>(r), d[1] = static_cast<uint8_t>(g), d[2] = static_cast<uint8_t>(b),
        d[3] = 255;
      } else {
        // Source colours are not premultiplied, so they are weighted here: 255 at alpha 128 over
        // 255 gives 128 + 127 = 255. The two weights sum to 255, so a channel cannot overflow.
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
