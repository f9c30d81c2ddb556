#pragma once

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/sdl/DesignToPixels.h"
#include "engine/render/sdl/SdlTextureCache.h"
#include "engine/render/sdl/SdlTexturePool.h"
#include "engine/render/sdl/StencilRecording.h"

namespace engine {

// Draws the engine's frames with an SDL renderer (a window's, or a software
// one on a plain surface). Every frame is drawn at its design size into a
// drawing surface of its own; present() stretches the last whole frame onto
// the window, and readPixels() reads the last finished one (render textures
// nest their frames inside the director's).
//
// SDL has no stencil buffer. A rectangular stencil becomes a scissor; any
// other is drawn into a mask, the children are drawn in place, and the pixels
// the mask does not let through are put back as they were before.
//
// The SDL renderer must outlive this object.
class SdlRenderer : public Renderer {
 public:
  explicit SdlRenderer(SDL_Renderer* renderer);
  ~SdlRenderer() override;

  void beginFrame(const Size& designSize, const Color4B& clearColor) override;
  void endFrame() override;
  void drawQuad(const Quad& quad) override;
  void drawTriangles(const std::vector<Vec2>& points, const Color4B& color) override;
  void beginClip(const std::function<void()>& drawStencil, float alphaThreshold, bool inverted) override;
  void endClip() override;
  bool readPixels(int& width, int& height, std::vector<uint8_t>& rgba) override;

  // Shows the last whole frame on the renderer's own output (the window).
  void present();

  SDL_Renderer* getSdlRenderer() const { return renderer_; }
  // Surfaces and uploads held now; a steady frame leaves them unchanged.
  size_t getSurfaceCount() const { return targets_.getTextureCount() + streams_.getTextureCount(); }
  size_t getUploadCount() const { return textures_.getUploadCount(); }

 private:
  struct Frame {
    SDL_Texture* target = nullptr;
    int width = 0, height = 0;
    DesignToPixels toPixels;
    SDL_Rect clip{0, 0, 0, 0};
    size_t clipBase = 0;
  };
  struct Clip {
    bool ignored = false;  // begun inside a stencil (its children belong to the stencil) or outside a frame
    bool masked = false;
    bool inverted = false;
    uint8_t cut = 0;  // mask alpha must exceed it
    SDL_Rect savedClip{0, 0, 0, 0};
    SDL_Rect region{0, 0, 0, 0};
    std::vector<uint8_t> before, mask, after;
  };

  Frame* currentFrame() { return frameDepth_ ? &frames_[frameDepth_ - 1] : nullptr; }
  void bindFrame(const Frame& frame);
  void applyClip(const Frame& frame);
  bool visible(const Frame& frame, const SDL_FPoint* points, size_t count) const;

  void submitQuad(Frame& frame, const Quad& quad, bool solidWhite);
  void submitTriangles(Frame& frame, const Vec2* points, size_t count, const Color4B& color);
  void replayStencil(Frame& frame, bool solidWhite);
  bool readRegion(const SDL_Rect& region, std::vector<uint8_t>& into);
  void beginMaskedClip(Frame& frame, Clip& clip, const SDL_Rect& region, bool alphaTested, float threshold);
  void endMaskedClip(Frame& frame, Clip& clip);
  void holdFinished(SDL_Texture*& slot, SDL_Texture* texture);

  SDL_Renderer* renderer_;
  SdlTextureCache textures_;
  SdlTexturePool targets_;
  SdlTexturePool streams_;

  std::deque<Frame> frames_;  // a deque: nested frames keep references to outer ones valid
  size_t frameDepth_ = 0;
  std::deque<Clip> clips_;
  size_t clipDepth_ = 0;
  StencilRecording stencil_;
  int recording_ = 0;  // stencils being recorded

  SDL_Texture* lastFinished_ = nullptr;  // any frame, for readPixels
  SDL_Texture* lastWhole_ = nullptr;     // outermost frames only, for present
  int lastFinishedWidth_ = 0, lastFinishedHeight_ = 0;

  std::vector<SDL_Vertex> vertices_;
};

}  // namespace engine
