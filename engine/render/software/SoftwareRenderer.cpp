/*
 * Turns quads and triangles in design coordinates into pixel triangles and has TriangleRasteriser
 * fill them, either into the current frame or, while a stencil is being drawn, into an alpha
 * buffer. Frames and clips are two stacks whose slots are reused, with frameDepth_ and clipDepth_
 * marking the live part. beginClip() runs the stencil callback through the same draw methods, then
 * narrows the frame's clip rectangle and mask, and endClip() puts the saved ones back. Drawing
 * needs an open frame, and endFrame() makes its pixels available to readPixels().
 */
#include "engine/render/software/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/textures/Texture2D.h"

namespace engine {

namespace {
constexpr int kMaxSurfaceSide = 8192;
// Indices into bl, br, tl, tr. Both triangles share the br-tl diagonal and run along it in
// opposite directions, which lets the rasteriser's edge rule paint its pixels once.
const int kQuadTriangles[6] = {0, 1, 2, 2, 1, 3};

int surfaceSide(float designSide) {
  // Rounds to whole pixels and keeps at least one, so a design side of 0.3 still gives a surface 1
  // pixel wide.
  return std::clamp(static_cast<int>(std::lround(designSide)), 1, kMaxSurfaceSide);
}

// Texel position of a display corner (s right, t down, both 0..1 over the
// frame as shown). A rotated frame is stored turned 90° clockwise, so its
// shown top edge runs down the right side of the stored rectangle.
void texelOf(const Quad& q, float s, float t, float& u, float& v) {
  // Flips act on the shown picture, so they come before the turn into stored coordinates.
  if (q.flipX) s = 1 - s;
  if (q.flipY) t = 1 - t;
  const Rect& r = q.textureRect;
  // The rectangle's size is the shown one, so the stored area is height wide and width high. For a
  // 30 x 10 frame at the origin, the shown top left (0, 0) lands on texel (10, 0) and the top
  // right (1, 0) on (10, 30).
  if (q.textureRotated) {
    u = r.origin.x + (1 - t) * r.size.height;
    v = r.origin.y + s * r.size.width;
  } else {
    u = r.origin.x + s * r.size.width;
    v = r.origin.y + t * r.size.height;
  }
}

// SDL draws a quad whose corners and texture sit square to the axes as a
// (linearly filtered) stretch, and anything turned as triangles sampled at the
// nearest texel; the same choice keeps the pictures alike.
bool squareToAxes(const TriangleRasteriser::Vertex* v) {
  auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
  // Corners bl, br, tl, tr: bl-br and tl-tr share a row, bl-tl and br-tr a column.
  return same(v[0].y, v[1].y) && same(v[2].y, v[3].y) && same(v[0].x, v[2].x) && same(v[1].x, v[3].x) &&
         same(v[0].v, v[1].v) && same(v[2].v, v[3].v) && same(v[0].u, v[2].u) && same(v[1].u, v[3].u);
}
}  // namespace

// ---- frames -------------------------------------------------------------------

void SoftwareRenderer::beginFrame(const Size& designSize, const Color4B& clearColor) {
  // Frames nested in another add to the outer frame's count instead of restarting it.
  if (frameDepth_ == 0) drawCount_ = 0;
  if (frameDepth_ == frames_.size()) frames_.emplace_back();
  Frame& frame = frames_[frameDepth_++];
  frame.width = surfaceSide(designSize.width);
  frame.height = surfaceSide(designSize.height);
  // The scale makes up for the rounding of the side: 100.4 design units on 100 pixels scale by
  // about 0.996, so the far edge still meets the surface's edge.
  frame.scaleX = designSize.width > 0 ? frame.width / designSize.width : 1;
  frame.scaleY = designSize.height > 0 ? frame.height / designSize.height : 1;
  frame.designHeight = designSize.height;
  // Clips below this depth belong to outer frames; endClip() will not close them from inside this
  // one.
  frame.clipBase = clipDepth_;
  frame.clipX0 = frame.clipY0 = 0;
  frame.clipX1 = frame.width;
  frame.clipY1 = frame.height;
  frame.through.clear();
  const size_t count = static_cast<size_t>(frame.width) * frame.height;
  // The buffer may be empty or have another frame's size after the swap in endFrame(), so it is
  // sized anew each time.
  frame.pixels.resize(count * 4);
  const uint8_t clear[4] = {clearColor.r, clearColor.g, clearColor.b, clearColor.a};
  for (size_t i = 0; i < count; ++i) std::copy_n(clear, 4, &frame.pixels[i * 4]);
}

void SoftwareRenderer::endFrame() {
  if (frameDepth_ == 0) return;
  Frame& frame = frames_[frameDepth_ - 1];
  while (clipDepth_ > frame.clipBase) endClip();  // a node that forgot to close its clip
  // The frame stays current until its clips are closed, because endClip() restores into the
  // current frame.
  --frameDepth_;
  lastFinished_.swap(frame.pixels);  // the frame reuses the older buffer next time
  lastWidth_ = frame.width;
  lastHeight_ = frame.height;
}

bool SoftwareRenderer::readPixels(int& width, int& height, std::vector<uint8_t>& rgba) {
  // Nothing is finished until the first endFrame(), and the outputs are then left untouched. Later
  // calls return the frame that ended last, nested ones included.
  if (lastFinished_.empty()) return false;
  width = lastWidth_;
  height = lastHeight_;
  rgba = lastFinished_;
  return true;
}

// The result holds raw pointers into the frame's or the stencil's buffers, which clips resize and
// swap, so it is built anew for each draw.
TriangleRasteriser::Target SoftwareRenderer::targetOf(Frame& frame) {
  TriangleRasteriser::Target target;
  target.width = frame.width;
  target.height = frame.height;
  target.clipX0 = frame.clipX0;
  target.clipY0 = frame.clipY0;
  target.clipX1 = frame.clipX1;
  target.clipY1 = frame.clipY1;
  if (recording_) {
    // A stencil obeys the outer clip rectangle but not the outer mask; beginClip() combines the
    // two masks afterwards.
    target.pixels = stencil_.alpha.data();
    target.alphaOnly = true;
  } else {
    target.pixels = frame.pixels.data();
    target.through = frame.through.empty() ? nullptr : frame.through.data();
  }
  return target;
}

// ---- drawing ----------------------------------------------------------------------

void SoftwareRenderer::drawQuad(const Quad& quad) {
  Frame* frame = currentFrame();
  if (!frame) return;
  // In a solid stencil only the shape matters, so picture and colour give way to opaque white.
  fillQuad(*frame, targetOf(*frame), quad, recording_ && stencil_.solid);
}

void SoftwareRenderer::drawTriangles(const std::vector<Vec2>& points, const Color4B& color) {
  Frame* frame = currentFrame();
  if (!frame) return;
  const bool solid = recording_ && stencil_.solid;
  fillTriangles(*frame, targetOf(*frame), points.data(), points.size() / 3 * 3,
                solid ? Color4B(255, 255, 255, 255) : color);
}

bool SoftwareRenderer::texelsOf(const Texture2D& texture) {
  const int w = texture.getPixelsWide(), h = texture.getPixelsHigh();
  if (w > 0 && h > 0 && texture.getPixels().size() >= static_cast<size_t>(w) * h * 4) return true;
  // The version is part of the key, so a picture is reported again if it is still unusable after a
  // change.
  if (reported_.insert(texture.getPath() + "#" + std::to_string(texture.getVersion())).second)
    engine::log("SoftwareRenderer: picture \"%s\" has no pixels to draw", texture.getPath().c_str());
  return false;
}

void SoftwareRenderer::fillQuad(Frame& frame, const TriangleRasteriser::Target& target, const Quad& quad,
                                bool solidWhite) {
  TriangleRasteriser::Paint paint;
  // A solid stencil needs no texels, so even a picture without pixels clips by its shape.
  const bool textured = quad.texture && !solidWhite;
  // An unusable picture shows as nothing, as it would on a phone.
  if (textured && !texelsOf(*quad.texture)) return;
  const Vec2* corners[4] = {&quad.bl, &quad.br, &quad.tl, &quad.tr};
  // Display corners as (s, t): bl (0, 1), br (1, 1), tl (0, 0), tr (1, 0).
  const float s[4] = {0, 1, 0, 1}, t[4] = {1, 1, 0, 0};
  TriangleRasteriser::Vertex v[4];
  float xs[4], ys[4];
  for (int i = 0; i < 4; ++i) {
    frame.toPixels(*corners[i], v[i].x, v[i].y);
    v[i].u = v[i].v = 0;
    if (textured) texelOf(quad, s[i], t[i], v[i].u, v[i].v);
    xs[i] = v[i].x;
    ys[i] = v[i].y;
  }
  // Noted before filling, so a fully transparent quad still marks the stencil as touched.
  if (recording_) noteStencilBounds(frame, xs, ys, 4);
  if (textured) {
    const Texture2D& texture = *quad.texture;
    paint.texels = texture.getPixels().data();
    paint.textureWidth = texture.getPixelsWide();
    paint.textureHeight = texture.getPixelsHigh();
    const Rect& r = quad.textureRect;
    // Width and height as stored, which are swapped for a rotated frame.
    const float w = quad.textureRotated ? r.size.height : r.size.width;
    const float h = quad.textureRotated ? r.size.width : r.size.height;
    // Drawn at its own size, SDL copies texels one to one.
    const bool scaled =
        std::fabs(std::fabs(v[1].x - v[0].x) - w) > 0.5f || std::fabs(std::fabs(v[2].y - v[0].y) - h) > 0.5f;
    // A 32 texel frame drawn 32.3 pixels wide is within the half pixel allowed and keeps nearest
    // sampling if its height fits too; at 40 pixels it is filtered.
    paint.bilinear = !quad.textureRotated && scaled && squareToAxes(v);
    // Sampling is held inside this rectangle so that neighbouring frames in the same picture do
    // not bleed in at the edges.
    paint.boundsX0 = r.origin.x;
    paint.boundsY0 = r.origin.y;
    paint.boundsX1 = r.origin.x + w;
    paint.boundsY1 = r.origin.y + h;
  }
  paint.color = solidWhite ? Color4B(255, 255, 255, 255) : quad.color;
  // The rasteriser writes nothing for additive paint in an alpha-only target, so the flag must be
  // off for a solid stencil to leave its shape.
  paint.additive = quad.additive && !solidWhite;
  for (int tri = 0; tri < 2; ++tri) {
    const TriangleRasteriser::Vertex corners3[3] = {
        v[kQuadTriangles[tri * 3]], v[kQuadTriangles[tri * 3 + 1]], v[kQuadTriangles[tri * 3 + 2]]};
    TriangleRasteriser::fill(target, corners3, paint);
  }
  // Counts one draw per quad, not per triangle, and leaves stencil drawing out.
  if (!recording_) ++drawCount_;
}

void SoftwareRenderer::fillTriangles(Frame& frame, const TriangleRasteriser::Target& target,
                                     const Vec2* points, size_t count, const Color4B& color) {
  if (count < 3) return;
  TriangleRasteriser::Paint paint;
  paint.color = color;
  for (size_t first = 0; first + 3 <= count; first += 3) {
    TriangleRasteriser::Vertex v[3];
    float xs[3], ys[3];
    for (int i = 0; i < 3; ++i) {
      frame.toPixels(points[first + i], v[i].x, v[i].y);
      v[i].u = v[i].v = 0;
      xs[i] = v[i].x;
      ys[i] = v[i].y;
    }
    if (recording_) noteStencilBounds(frame, xs, ys, 3);
    TriangleRasteriser::fill(target, v, paint);
  }
  if (!recording_) ++drawCount_;
}

void SoftwareRenderer::noteStencilBounds(Frame& frame, const float* xs, const float* ys, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    // Bounds are half open with a pixel to spare: x = 10.2 gives 10 to 12.
    const int x0 = static_cast<int>(std::floor(xs[i])), x1 = static_cast<int>(std::ceil(xs[i])) + 1;
    const int y0 = static_cast<int>(std::floor(ys[i])), y1 = static_cast<int>(std::ceil(ys[i])) + 1;
    if (!stencil_.touched) {
      stencil_.x0 = x0, stencil_.x1 = x1, stencil_.y0 = y0, stencil_.y1 = y1;
      stencil_.touched = true;
      continue;
    }
    stencil_.x0 = std::min(stencil_.x0, x0), stencil_.x1 = std::max(stencil_.x1, x1);
    stencil_.y0 = std::min(stencil_.y0, y0), stencil_.y1 = std::max(stencil_.y1, y1);
  }
  // A drawing wholly off the frame ends up with crossed bounds, for example 200 to 100 on a frame
  // 100 wide, which makes a normal clip empty.
  stencil_.x0 = std::max(stencil_.x0, 0), stencil_.y0 = std::max(stencil_.y0, 0);
  stencil_.x1 = std::min(stencil_.x1, frame.width), stencil_.y1 = std::min(stencil_.y1, frame.height);
}

// ---- clipping -----------------------------------------------------------------------

void SoftwareRenderer::beginClip(const std::function<void()>& drawStencil, float alphaThreshold,
                                 bool inverted) {
  if (clipDepth_ == clips_.size()) clips_.emplace_back();
  Clip& clip = clips_[clipDepth_++];
  Frame* frame = currentFrame();
  // An ignored clip still takes a slot, so that its endClip() removes this one and not an outer
  // clip.
  clip.ignored = recording_ > 0 || !frame;
  if (clip.ignored) return;
  clip.clipX0 = frame->clipX0, clip.clipY0 = frame->clipY0;
  clip.clipX1 = frame->clipX1, clip.clipY1 = frame->clipY1;
  // The mask is copied because the loop below narrows the frame's own in place.
  clip.through = frame->through;
  if (frame->clipX0 >= frame->clipX1 || frame->clipY0 >= frame->clipY1)
    return;  // already hidden, and stays so

  // Without an alpha test the stencil's shape counts, so it is drawn solid;
  // with one, its own alpha decides.
  const bool alphaTested = alphaThreshold < 1;
  // Alpha is a whole number, so rounding down loses nothing: 0.5 gives 127, and 128 is the first
  // alpha to pass. Untested stencils are drawn at 255 and compared with 0.
  const int cut =
      alphaTested ? static_cast<int>(std::floor(std::clamp(alphaThreshold, 0.0f, 1.0f) * 255)) : 0;
  stencil_.alpha.assign(static_cast<size_t>(frame->width) * frame->height, 0);
  stencil_.solid = !alphaTested;
  stencil_.touched = false;
  // While this is above zero, targetOf() sends what the callback draws into the stencil's alpha,
  // and clips begun inside are ignored.
  ++recording_;
  if (drawStencil) drawStencil();
  --recording_;

  if (!stencil_.touched) {
    // Nothing lets children through; inverted, nothing holds them back.
    if (!inverted) frame->clipX1 = frame->clipX0;
    return;
  }
  // An inverted clip shows children outside the stencil, so its bounds must not shrink the
  // rectangle.
  if (!inverted) {
    frame->clipX0 = std::max(frame->clipX0, stencil_.x0),
    frame->clipX1 = std::min(frame->clipX1, stencil_.x1);
    frame->clipY0 = std::max(frame->clipY0, stencil_.y0),
    frame->clipY1 = std::min(frame->clipY1, stencil_.y1);
  }
  const size_t count = stencil_.alpha.size();
  // An empty mask means everything passes, so it starts as all ones before it is narrowed.
  if (frame->through.empty()) frame->through.assign(count, 1);
  // With a cut of 127, alpha 200 passes a normal clip and is blocked by an inverted one; alpha 0
  // does the reverse. A pixel closed by an outer clip stays closed.
  for (size_t i = 0; i < count; ++i)
    frame->through[i] = frame->through[i] && ((stencil_.alpha[i] > cut) != inverted);
}

void SoftwareRenderer::endClip() {
  if (clipDepth_ == 0) return;
  Frame* frame = currentFrame();
  if (frame && clipDepth_ == frame->clipBase) return;  // unmatched: belongs to an outer frame
  Clip& clip = clips_[--clipDepth_];
  // An ignored clip saved no state, so its slot may hold values from an earlier use and must not
  // be restored.
  if (clip.ignored || !frame) return;
  frame->clipX0 = clip.clipX0, frame->clipY0 = clip.clipY0;
  frame->clipX1 = clip.clipX1, frame->clipY1 = clip.clipY1;
  // The swap restores the outer mask without a copy; the narrowed one stays in the slot until
  // beginClip() overwrites it.
  frame->through.swap(clip.through);
}

}  // namespace engine
