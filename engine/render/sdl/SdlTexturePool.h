#pragma once

#include <SDL.h>

#include <vector>

namespace engine {

// Render-target or streaming textures by size, reused from frame to frame so
// a steady frame creates none. A texture is held by whoever acquired or
// retained it and goes back to the pool when the last holder releases it.
class SdlTexturePool {
 public:
  SdlTexturePool(SDL_Renderer* renderer, SDL_TextureAccess access, Uint32 format);
  ~SdlTexturePool();
  SdlTexturePool(const SdlTexturePool&) = delete;
  SdlTexturePool& operator=(const SdlTexturePool&) = delete;

  // None (logged) when SDL cannot make one.
  SDL_Texture* acquire(int width, int height);
  void retain(SDL_Texture* texture);
  void release(SDL_Texture* texture);
  size_t getTextureCount() const { return entries_.size(); }

 private:
  struct Entry {
    SDL_Texture* texture;
    int width, height;
    int holders;
    unsigned long lastUse;
  };
  Entry* find(SDL_Texture* texture);
  void evictIdle();

  SDL_Renderer* renderer_;
  SDL_TextureAccess access_;
  Uint32 format_;
  std::vector<Entry> entries_;
  unsigned long clock_ = 0;
};

}  // namespace engine
