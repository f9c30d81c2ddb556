/*
 * Lends out SDL textures by exact size and counts their holders. acquire() reuses an idle entry or
 * creates one, retain() and release() move the count, and an entry at zero waits in the list until
 * it is reused or evictIdle() destroys it.
 */
#include "engine/render/sdl/SdlTexturePool.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

namespace {
// Pictures of several sizes (render textures) come and go; a few idle ones are
// kept for the next frame, the rest freed.
constexpr size_t kMaxIdle = 4;
}  // namespace

SdlTexturePool::SdlTexturePool(SDL_Renderer* renderer, SDL_TextureAccess access, Uint32 format)
    : renderer_(renderer), access_(access), format_(format) {
  entries_.reserve(8);
}

SdlTexturePool::~SdlTexturePool() {
  for (Entry& e : entries_) SDL_DestroyTexture(e.texture);
}

SDL_Texture* SdlTexturePool::acquire(int width, int height) {
  ++clock_;
  for (Entry& e : entries_) {
    // A reused texture keeps its old contents and any blend or scale mode set on it since, as
    // neither is reset here.
    if (e.holders == 0 && e.width == width && e.height == height) {
      e.holders = 1;
      e.lastUse = clock_;
      return e.texture;
    }
  }
  evictIdle();
  SDL_Texture* texture = SDL_CreateTexture(renderer_, format_, access_, width, height);
  if (!texture) {
    engine::log("SdlRenderer: cannot make a %d x %d drawing surface: %s", width, height, SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  entries_.push_back({texture, width, height, 1, clock_});
  return texture;
}

// The result points into the vector, so it must not be kept across an acquire(), which may add or
// erase entries.
SdlTexturePool::Entry* SdlTexturePool::find(SDL_Texture* texture) {
  for (Entry& e : entries_)
    if (e.texture == texture) return &e;
  return nullptr;
}

void SdlTexturePool::retain(SDL_Texture* texture) {
  if (Entry* e = find(texture)) ++e->holders;
}

void SdlTexturePool::release(SDL_Texture* texture) {
  // Unknown textures and surplus releases are ignored, so the count never drops below zero.
  if (Entry* e = find(texture); e && e->holders > 0) --e->holders;
}

void SdlTexturePool::evictIdle() {
  size_t idle =
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.holders == 0; });
  // Leaves at most three idle entries before a new one is made: with five idle, the two least
  // recently acquired go.
  while (idle >= kMaxIdle) {
    auto oldest = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->holders == 0 && (oldest == entries_.end() || it->lastUse < oldest->lastUse)) oldest = it;
    SDL_DestroyTexture(oldest->texture);
    entries_.erase(oldest);
    --idle;
  }
}

}  // namespace engine
