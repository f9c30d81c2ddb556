#pragma once

#include <SDL.h>

#include <memory>

namespace engine {

class Texture2D;

// Uploads engine textures to one SDL renderer on first use and again after
// their pixels change. The upload lives in the texture's backend slot, so it
// goes away with the texture; whatever is still uploaded when the cache goes
// away is destroyed here, while the SDL renderer is still alive.
class SdlTextureCache {
 public:
  explicit SdlTextureCache(SDL_Renderer* renderer);
  ~SdlTextureCache();
  SdlTextureCache(const SdlTextureCache&) = delete;
  SdlTextureCache& operator=(const SdlTextureCache&) = delete;

  // The SDL texture showing the texture's current pixels; none when it cannot
  // be uploaded (logged once per picture version).
  SDL_Texture* get(const Texture2D& texture);
  size_t getUploadCount() const;

 private:
  struct Upload;
  struct Registry;
  bool upload(const Texture2D& texture, Upload& into);

  SDL_Renderer* renderer_;
  std::shared_ptr<Registry> registry_;
};

}  // namespace engine
