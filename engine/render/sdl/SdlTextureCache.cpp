/*
 * Hands out the SDL texture for an engine texture, creating or refilling it when needed. get()
 * finds the Upload in the texture's backend slot, or puts a new one there, and calls upload() when
 * the version has changed. The cache holds the Registry of live uploads strongly and each Upload
 * holds it weakly, so whichever side goes first destroys the SDL texture and the other leaves it
 * alone.
 */
#include "engine/render/sdl/SdlTextureCache.h"

#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/textures/Texture2D.h"

namespace engine {

struct SdlTextureCache::Registry {
  // Raw pointers stay valid here because an Upload takes itself out when it is destroyed.
  std::unordered_set<Upload*> live;
};

struct SdlTextureCache::Upload {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
  unsigned version = 0;
  bool tried = false;
  std::weak_ptr<Registry> registry;

  ~Upload() {
    // An expired registry means the cache already destroyed our texture.
    if (auto owner = registry.lock()) {
      owner->live.erase(this);
      if (texture) SDL_DestroyTexture(texture);
    }
  }
};

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer)
    : renderer_(renderer), registry_(std::make_shared<Registry>()) {}

SdlTextureCache::~SdlTextureCache() {
  for (Upload* upload : registry_->live) {
    if (upload->texture) SDL_DestroyTexture(upload->texture);
    upload->texture = nullptr;
  }
  registry_->live.clear();
}

size_t SdlTextureCache::getUploadCount() const { return registry_->live.size(); }

SDL_Texture* SdlTextureCache::get(const Texture2D& texture) {
  // The slot holds an Upload only when our registry knows the pointer; anything
  // else (another renderer's upload) is replaced.
  auto* upload = static_cast<Upload*>(texture.getBackendData().get());
  // The set is searched by address alone, so an object of another type in the slot is never read
  // as an Upload.
  if (!upload || !registry_->live.count(upload)) {
    auto fresh = std::make_shared<Upload>();
    fresh->registry = registry_;
    upload = fresh.get();
    registry_->live.insert(upload);
    // The slot is the texture's cache for backends; the texture itself is never const.
    const_cast<Texture2D&>(texture).setBackendData(fresh);
  }
  // tried tells a new Upload from one filled at version 0. It also keeps a failed picture from
  // being uploaded and logged again until its version changes.
  if (!upload->tried || upload->version != texture.getVersion()) {
    upload->tried = true;
    upload->version = texture.getVersion();
    // After a failed refill the old texture would show outdated pixels, so it is dropped and the
    // caller gets null.
    if (!this->upload(texture, *upload) && upload->texture) {
      SDL_DestroyTexture(upload->texture);
      upload->texture = nullptr;
    }
  }
  return upload->texture;
}

bool SdlTextureCache::upload(const Texture2D& texture, Upload& into) {
  const int w = texture.getPixelsWide(), h = texture.getPixelsHigh();
  const auto& pixels = texture.getPixels();
  // Four bytes per texel: a 16 x 16 picture needs 1024. The cast comes first so that the product
  // is not computed in int.
  if (w <= 0 || h <= 0 || pixels.size() < static_cast<size_t>(w) * h * 4) {
    engine::log("SdlRenderer: picture \"%s\" has no pixels to draw", texture.getPath().c_str());
    return false;
  }
  // At an unchanged size the texture is refilled in place, and pointers handed out earlier stay
  // good.
  if (!into.texture || into.width != w || into.height != h) {
    if (into.texture) SDL_DestroyTexture(into.texture);
    into.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    into.width = w;
    into.height = h;
    if (!into.texture) {
      engine::log("SdlRenderer: cannot upload \"%s\" (%d x %d): %s", texture.getPath().c_str(), w, h,
                  SDL_GetError());
      return false;
    }
    SDL_SetTextureScaleMode(into.texture, SDL_ScaleModeLinear);
  }
  if (SDL_UpdateTexture(into.texture, nullptr, pixels.data(), w * 4) != 0) {
    engine::log("SdlRenderer: cannot upload \"%s\": %s", texture.getPath().c_str(), SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
