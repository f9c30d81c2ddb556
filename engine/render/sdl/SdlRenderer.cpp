/*
 * Draws quads and triangles into off-screen surfaces, one per frame, and emulates stencil clips on
 * top of SDL. beginFrame and beginClip push onto stacks whose entries are reused; endFrame and
 * endClip pop them in reverse order. A draw goes into stencil_ while a stencil is being recorded,
 * otherwise to the current frame, where it is placed, tested against frame.clip and submitted.
 * frame.clip decides what may show, and bindFrame sets the SDL scissor from it again. Finished
 * surfaces stay held for present and readPixels.
 */
#include "engine/render/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/textures/Texture2D.h"

namespace engine {

namespace {
constexpr int kMaxSurfaceSide = 8192;
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;  // bytes R, G, B, A like the engine's pictures
// Corners come as bl, br, tl, tr, so these are the triangles bl-br-tl and tl-br-tr, sharing one
// diagonal.
const int kQuadIndices[6] = {0, 1, 2, 2, 1, 3};

// Rounds and limits a side: 0.4 gives 1, and 10000 gives 8192. DesignToPixels then scales by the
// limited size, so the design still fills the surface, only coarser.
int surfaceSide(float designSide) {
  return std::clamp(static_cast<int>(std::lround(designSide)), 1, kMaxSurfaceSide);
}

bool isEmpty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out{0, 0, 0, 0};
  if (!SDL_IntersectRect(&a, &b, &out)) return SDL_Rect{0, 0, 0, 0};
  return out;
}

// The pixels whose centres lie inside, as the rasteriser fills them.
SDL_Rect pixelsCentredIn(const SDL_FRect& r) {
  // For x 10.6 and w 4 this is ceil(10.1) = 11 to ceil(14.1) = 15, so columns 11 to 14. A sliver
  // between two centres gives width 0.
  int x0 = static_cast<int>(std::ceil(r.x - 0.5f)), x1 = static_cast<int>(std::ceil(r.x + r.w - 0.5f));
  int y0 = static_cast<int>(std::ceil(r.y - 0.5f)), y1 = static_cast<int>(std::ceil(r.y + r.h - 0.5f));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Every pixel the rectangle touches.
SDL_Rect pixelsTouchedBy(const SDL_FRect& r) {
  // For x 10.6 and w 4 this is 10 to 15, so columns 10 to 14; a rectangle without area still keeps
  // one pixel.
  int x0 = static_cast<int>(std::floor(r.x)), x1 = static_cast<int>(std::ceil(r.x + r.w));
  int y0 = static_cast<int>(std::floor(r.y)), y1 = static_cast<int>(std::ceil(r.y + r.h));
  return {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
}

SDL_Color toSdl(const Color4B& c) { return {c.r, c.g, c.b, c.a}; }

// Texture coordinates of a display corner (s right, t down, both 0..1 over the
// frame as shown). A rotated frame is stored turned 90° clockwise, so its
// shown top edge runs down the right side of the stored rectangle.
SDL_FPoint texturePoint(const Quad& q, float s, float t, float texW, float texH) {
  if (q.flipX) s = 1 - s;
  if (q.flipY) t = 1 - t;
  const Rect& r = q.textureRect;
  // The size is the unturned one. With origin (10, 20), size 30 x 50 and a 100 x 100 texture, the
  // shown top left (0, 0) reads (10 + 50, 20), that is (0.6, 0.2).
  if (q.textureRotated)
    return {(r.origin.x + (1 - t) * r.size.height) / texW, (r.origin.y + s * r.size.width) / texH};
  return {(r.origin.x + s * r.size.width) / texW, (r.origin.y + t * r.size.height) / texH};
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer),
      textures_(renderer),
      targets_(renderer, SDL_TEXTUREACCESS_TARGET, kPixelFormat),
      streams_(renderer, SDL_TEXTUREACCESS_STREAMING, kPixelFormat) {
  vertices_.reserve(256);
}

// The body runs before the pools are destroyed, so the renderer, which outlives this object, does
// not stay bound to one of their textures.
SdlRenderer::~SdlRenderer() { SDL_SetRenderTarget(renderer_, nullptr); }

// ---- frames -------------------------------------------------------------------

void SdlRenderer::beginFrame(const Size& designSize, const Color4B& clearColor) {
  if (frameDepth_ == 0) drawCount_ = 0;
  if (frameDepth_ == frames_.size()) frames_.emplace_back();
  Frame& frame = frames_[frameDepth_++];
  frame.width = surfaceSide(designSize.width);
  frame.height = surfaceSide(designSize.height);
  frame.toPixels = DesignToPixels(designSize, frame.width, frame.height);
  // Clips below this depth belong to outer frames; endClip will not pop them from here.
  frame.clipBase = clipDepth_;
  frame.target = targets_.acquire(frame.width, frame.height);
  // Without a surface the frame is drawn nowhere: an empty clip skips every draw.
  frame.clip = frame.target ? SDL_Rect{0, 0, frame.width, frame.height} : SDL_Rect{0, 0, 0, 0};
  if (!frame.target) return;
  bindFrame(frame);
  SDL_SetRenderDrawColor(renderer_, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
  SDL_RenderClear(renderer_);
}

void SdlRenderer::endFrame() {
  if (frameDepth_ == 0) return;
  // Clips close before the depth drops, since putting back masked pixels needs this frame's
  // surface still bound.
  Frame& frame = frames_[frameDepth_ - 1];
  while (clipDepth_ > frame.clipBase) endClip();  // a node that forgot to close its clip
  --frameDepth_;
  if (frame.target) {
    if (frameDepth_ == 0) {
      // The surface goes into two slots, each of which releases its own hold later, so an
      // outermost frame needs a second one.
      targets_.retain(frame.target);
      holdFinished(lastWhole_, frame.target);
    }
    holdFinished(lastFinished_, frame.target);  // takes over the frame's hold
    lastFinishedWidth_ = frame.width;
    lastFinishedHeight_ = frame.height;
  }
  if (Frame* outer = currentFrame())
    bindFrame(*outer);
  else
    SDL_SetRenderTarget(renderer_, nullptr);
}

void SdlRenderer::holdFinished(SDL_Texture*& slot, SDL_Texture* texture) {
  if (slot) targets_.release(slot);
  slot = texture;
}

void SdlRenderer::bindFrame(const Frame& frame) {
  SDL_SetRenderTarget(renderer_, frame.target);
  applyClip(frame);
}

void SdlRenderer::applyClip(const Frame& frame) {
  const SDL_Rect& c = frame.clip;
  bool whole = c.x == 0 && c.y == 0 && c.w == frame.width && c.h == frame.height;
  // An empty clip needs no scissor: nothing is drawn at all then.
  SDL_RenderSetClipRect(renderer_, whole || isEmpty(c) ? nullptr : &c);
}

void SdlRenderer::present() {
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  // Uses the outermost frame's surface, not one a nested frame finished; the null rectangles
  // stretch it over the whole output.
  if (lastWhole_) SDL_RenderCopy(renderer_, lastWhole_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  if (Frame* frame = currentFrame()) bindFrame(*frame);
}

// Switches the target to the last finished surface for reading, then back to the open frame's or
// the window. width and height are written only on success.
bool SdlRenderer::readPixels(int& width, int& height, std::vector<uint8_t>& rgba) {
  if (!lastFinished_) return false;
  SDL_SetRenderTarget(renderer_, lastFinished_);
  SDL_RenderSetClipRect(renderer_, nullptr);
  rgba.resize(static_cast<size_t>(lastFinishedWidth_) * lastFinishedHeight_ * 4);
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, kPixelFormat, rgba.data(), lastFinishedWidth_ * 4) == 0;
  if (!ok) engine::log("SdlRenderer: cannot read the frame back: %s", SDL_GetError());
  if (Frame* frame = currentFrame())
    bindFrame(*frame);
  else
    SDL_SetRenderTarget(renderer_, nullptr);
  if (!ok) return false;
  width = lastFinishedWidth_;
  height = lastFinishedHeight_;
  return true;
}

// ---- drawing ----------------------------------------------------------------------

bool SdlRenderer::visible(const Frame& frame, const SDL_FPoint* points, size_t count) const {
  // This test is what hides everything under an empty clip, as applyClip sets no scissor then.
  if (isEmpty(frame.clip) || count == 0) return false;
  float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
  for (size_t i = 1; i < count; ++i) {
    x0 = std::min(x0, points[i].x);
    x1 = std::max(x1, points[i].x);
    y0 = std::min(y0, points[i].y);
    y1 = std::max(y1, points[i].y);
  }
  const SDL_Rect& c = frame.clip;
  // Compares the bounding box only, so a turned shape near a corner may pass and is left to the
  // scissor; touching edges pass too.
  return x1 >= c.x && x0 <= c.x + c.w && y1 >= c.y && y0 <= c.y + c.h;
}

void SdlRenderer::drawQuad(const Quad& quad) {
  if (recording_) {
    stencil_.addQuad(quad);
    return;
  }
  if (Frame* frame = currentFrame()) submitQuad(*frame, quad, false);
}

void SdlRenderer::drawTriangles(const std::vector<Vec2>& points, const Color4B& color) {
  if (recording_) {
    stencil_.addTriangles(points, color);
    return;
  }
  // Points beyond the last full triangle are dropped: 8 points draw as 6.
  if (Frame* frame = currentFrame()) submitTriangles(*frame, points.data(), points.size() / 3 * 3, color);
}

// solidWhite is for masks that go by shape: texture, colour and additive blending are ignored so
// that the whole quad gets full alpha.
void SdlRenderer::submitQuad(Frame& frame, const Quad& quad, bool solidWhite) {
  SDL_Vertex v[4];
  const Vec2* corners[4] = {&quad.bl, &quad.br, &quad.tl, &quad.tr};
  SDL_FPoint placed[4];
  for (int i = 0; i < 4; ++i) placed[i] = frame.toPixels(*corners[i]);
  if (!visible(frame, placed, 4)) return;

  SDL_Texture* texture = nullptr;
  if (quad.texture && !solidWhite) {
    texture = textures_.get(*quad.texture);
    if (!texture) return;  // an unusable picture shows as nothing, as it would on a phone
  }
  const SDL_Color color = solidWhite ? SDL_Color{255, 255, 255, 255} : toSdl(quad.color);
  // Display corners as (s, t): bl (0, 1), br (1, 1), tl (0, 0), tr (1, 0).
  const float s[4] = {0, 1, 0, 1}, t[4] = {1, 1, 0, 0};
  const float texW = quad.texture ? static_cast<float>(quad.texture->getPixelsWide()) : 1;
  const float texH = quad.texture ? static_cast<float>(quad.texture->getPixelsHigh()) : 1;
  for (int i = 0; i < 4; ++i) {
    v[i].position = placed[i];
    v[i].color = color;
    v[i].tex_coord = texture ? texturePoint(quad, s[i], t[i], texW, texH) : SDL_FPoint{0, 0};
  }
  // SDL_RenderGeometry takes the blend mode from the texture when there is one, otherwise from the
  // renderer's draw mode.
  const SDL_BlendMode mode = quad.additive && !solidWhite ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  if (texture)
    SDL_SetTextureBlendMode(texture, mode);
  else
    SDL_SetRenderDrawBlendMode(renderer_, mode);
  if (texture && quad.textureRotated) {
    // SDL's software renderer turns a quad-shaped pair of triangles into a
    // blit and gets turned texture coordinates wrong; one triangle per call
    // keeps it on its triangle path.
    SDL_RenderGeometry(renderer_, texture, v, 4, kQuadIndices, 3);
    SDL_RenderGeometry(renderer_, texture, v, 4, kQuadIndices + 3, 3);
  } else {
    SDL_RenderGeometry(renderer_, texture, v, 4, kQuadIndices, 6);
  }
  ++drawCount_;
}

void SdlRenderer::submitTriangles(Frame& frame, const Vec2* points, size_t count, const Color4B& color) {
  if (count < 3) return;
  vertices_.resize(count);
  const SDL_Color c = toSdl(color);
  for (size_t i = 0; i < count; ++i)
    vertices_[i] = SDL_Vertex{frame.toPixels(points[i]), c, SDL_FPoint{0, 0}};
  SDL_FPoint box[2] = {vertices_[0].position, vertices_[0].position};
  for (const SDL_Vertex& v : vertices_) {
    box[0] = {std::min(box[0].x, v.position.x), std::min(box[0].y, v.position.y)};
    box[1] = {std::max(box[1].x, v.position.x), std::max(box[1].y, v.position.y)};
  }
  if (!visible(frame, box, 2)) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(count), nullptr, 0);
  ++drawCount_;
}

// ---- clipping -----------------------------------------------------------------------

void SdlRenderer::beginClip(const std::function<void()>& drawStencil, float alphaThreshold, bool inverted) {
  if (clipDepth_ == clips_.size()) clips_.emplace_back();
  Clip& clip = clips_[clipDepth_++];
  Frame* frame = currentFrame();
  // An ignored clip still takes a stack entry, so its endClip pairs up.
  clip.ignored = recording_ > 0 || !frame;
  clip.masked = false;
  clip.inverted = inverted;
  if (clip.ignored) return;
  clip.savedClip = frame->clip;
  if (isEmpty(frame->clip)) return;  // already hidden, and stays so

  stencil_.clear();
  ++recording_;
  // Draws the callback makes through drawQuad and drawTriangles are only recorded while recording_
  // is set; none reaches the surface yet.
  if (drawStencil) drawStencil();
  --recording_;

  // A threshold of 1 or more turns the alpha test off, and the stencil's shape alone counts.
  const bool alphaTested = alphaThreshold < 1;
  if (stencil_.empty()) {
    // Nothing lets children through; inverted, nothing holds them back.
    if (!inverted) frame->clip = SDL_Rect{0, 0, 0, 0};
    applyClip(*frame);
    return;
  }
  // Only a normal clip can become a scissor: the outside of a rectangle is no rectangle.
  if (!inverted) {
    if (auto rect = stencil_.solidRectangle(frame->toPixels, alphaTested, alphaThreshold)) {
      frame->clip = intersect(frame->clip, pixelsCentredIn(*rect));
      applyClip(*frame);
      return;
    }
  }
  // Inverted children may show anywhere in the clip, so the mask covers all of it; otherwise the
  // stencil's bounds are enough.
  SDL_Rect region =
      inverted ? frame->clip : intersect(frame->clip, pixelsTouchedBy(stencil_.bounds(frame->toPixels)));
  if (isEmpty(region)) {
    frame->clip = SDL_Rect{0, 0, 0, 0};
    applyClip(*frame);
    return;
  }
  beginMaskedClip(*frame, clip, region, alphaTested, alphaThreshold);
}

void SdlRenderer::beginMaskedClip(Frame& frame, Clip& clip, const SDL_Rect& region, bool alphaTested,
                                  float threshold) {
  SDL_Texture* mask = targets_.acquire(frame.width, frame.height);
  if (!mask) return;  // logged; the children show unclipped rather than not at all
  clip.masked = true;
  clip.region = region;
  // With threshold 0.5, floor(127.5) gives 127: mask alpha 128 passes, 127 does not. Without the
  // test the cut is 0, so any alpha above 0 passes.
  clip.cut = alphaTested ? static_cast<uint8_t>(std::floor(std::clamp(threshold, 0.0f, 1.0f) * 255)) : 0;
  // Read while the frame's surface is still bound; after the switch it would read the mask.
  readRegion(region, clip.before);

  // The stencil in a mask of the frame's size: without an alpha test its
  // shape counts, so it is drawn solid; with one, its own alpha decides.
  SDL_SetRenderTarget(renderer_, mask);
  SDL_RenderSetClipRect(renderer_, &region);
  // With blending off the fill overwrites old pixels with zero alpha; blended, a transparent fill
  // would change nothing.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderFillRect(renderer_, &region);
  // Set before the replay so that visible tests against the region, and kept afterwards as the
  // children's clip.
  frame.clip = region;
  replayStencil(frame, !alphaTested);
  readRegion(region, clip.mask);
  targets_.release(mask);
  bindFrame(frame);
}

void SdlRenderer::replayStencil(Frame& frame, bool solidWhite) {
  // Replayed in recorded order, as overlapping shapes blend their alpha. These draws count in
  // drawCount_ too.
  for (const StencilRecording::Item& item : stencil_.items()) {
    if (item.isQuad) {
      submitQuad(frame, stencil_.quad(item.index), solidWhite);
      continue;
    }
    const StencilRecording::Shape& shape = stencil_.shape(item.index);
    submitTriangles(frame, stencil_.points(shape), shape.count,
                    solidWhite ? Color4B(255, 255, 255, 255) : shape.color);
  }
}

bool SdlRenderer::readRegion(const SDL_Rect& region, std::vector<uint8_t>& into) {
  // Four bytes a pixel without row padding: 10 x 4 pixels take 160 bytes. The pixels come from
  // whichever target is bound.
  into.resize(static_cast<size_t>(region.w) * region.h * 4);
  if (SDL_RenderReadPixels(renderer_, &region, kPixelFormat, into.data(), region.w * 4) == 0) return true;
  engine::log("SdlRenderer: cannot read pixels for a clip: %s", SDL_GetError());
  return false;
}

void SdlRenderer::endClip() {
  if (clipDepth_ == 0) return;
  Frame* frame = currentFrame();
  if (frame && clipDepth_ == frame->clipBase) return;  // unmatched: belongs to an outer frame
  Clip& clip = clips_[--clipDepth_];
  if (clip.ignored || !frame) return;
  // Masked pixels are put back first: that step sets its own scissor, which applyClip then
  // replaces with the outer clip.
  if (clip.masked) endMaskedClip(*frame, clip);
  frame->clip = clip.savedClip;
  applyClip(*frame);
}

void SdlRenderer::endMaskedClip(Frame& frame, Clip& clip) {
  // Children were drawn in place over the region; where the mask holds them
  // back, the pixels from before come back.
  if (!readRegion(clip.region, clip.after)) return;
  const size_t count = static_cast<size_t>(clip.region.w) * clip.region.h;
  if (clip.before.size() < count * 4 || clip.mask.size() < count * 4) return;
  for (size_t i = 0; i < count; ++i) {
    // Mask alpha 200 against cut 127 lets a pixel through; with inverted set the same pixel is
    // held back. A pixel is kept whole or replaced whole, so mask edges are hard.
    bool through = (clip.mask[i * 4 + 3] > clip.cut) != clip.inverted;
    if (!through) std::copy_n(&clip.before[i * 4], 4, &clip.after[i * 4]);
  }
  // The stream has the frame's size, so the region serves as both source and target rectangle and
  // pixels land unscaled.
  SDL_Texture* stream = streams_.acquire(frame.width, frame.height);
  if (!stream) return;
  SDL_UpdateTexture(stream, &clip.region, clip.after.data(), clip.region.w * 4);
  SDL_RenderSetClipRect(renderer_, &clip.region);
  SDL_RenderCopy(renderer_, stream, &clip.region, &clip.region);
  streams_.release(stream);
}

}  // namespace engine
