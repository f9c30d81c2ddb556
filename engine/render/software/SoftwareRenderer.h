#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/software/TriangleRasteriser.h"

namespace engine {

// Draws the engine's frames into memory, without any window or SDL: each
// frame at its design size, as SdlRenderer does on SDL's software renderer
// (same blending, same clipping rules), for saved pictures. Clipping keeps a
// per-pixel mask: a stencil is drawn into an alpha mask and the children are
// drawn only where it lets them through; nested clips narrow the mask.
class SoftwareRenderer : public Renderer {
 public:
  void beginFrame(const Size& designSize, const Color4B& clearColor) override;
  void endFrame() override;
  void drawQuad(const Quad& quad) override;
  void drawTriangles(const std::vector<Vec2>& points, const Color4B& color) override;
  void beginClip(const std::function<void()>& drawStencil, float alphaThreshold, bool inverted) override;
  void endClip() override;
  bool readPixels(int& width, int& height, std::vector<uint8_t>& rgba) override;

 private:
  struct Frame {
    int width = 0, height = 0;
    float scaleX = 1, scaleY = 1, designHeight = 0;
    std::vector<uint8_t> pixels;
    int clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;
    std::vector<uint8_t> through;  // empty: every pixel inside the clip rectangle
    size_t clipBase = 0;

    void toPixels(const Vec2& p, float& x, float& y) const {
      x = p.x * scaleX;
      y = (designHeight - p.y) * scaleY;
    }
  };
  struct Clip {
    bool ignored = false;  // begun inside a stencil (its children belong to the stencil) or outside a frame
    int clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;
    std::vector<uint8_t> through;
  };
  // A stencil being drawn: alpha only, over the whole frame.
  struct Stencil {
    std::vector<uint8_t> alpha;
    bool solid = false;  // every covered pixel counts, whatever its alpha
    bool touched = false;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // bounds of what was drawn
  };

  Frame* currentFrame() { return frameDepth_ ? &frames_[frameDepth_ - 1] : nullptr; }
  TriangleRasteriser::Target targetOf(Frame& frame);
  void fillQuad(Frame& frame, const TriangleRasteriser::Target& target, const Quad& quad, bool solidWhite);
  void fillTriangles(Frame& frame, const TriangleRasteriser::Target& target, const Vec2* points, size_t count,
                     const Color4B& color);
  void noteStencilBounds(Frame& frame, const float* xs, const float* ys, size_t count);
  bool texelsOf(const Texture2D& texture);

  std::deque<Frame> frames_;  // a deque: nested frames keep references to outer ones valid
  size_t frameDepth_ = 0;
  std::deque<Clip> clips_;
  size_t clipDepth_ = 0;
  Stencil stencil_;
  int recording_ = 0;  // stencils being drawn

  std::vector<uint8_t> lastFinished_;
  int lastWidth_ = 0, lastHeight_ = 0;
  std::unordered_set<std::string> reported_;  // unusable pictures already logged
};

}  // namespace engine
