#include "engine/textures/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/base/Log.h"

namespace engine {

Texture2D* Texture2D::createWithFile(const std::string& fullPath) {
  return createAndInit<Texture2D>(fullPath);
}

Texture2D* Texture2D::createWithPixels(int width, int height, std::vector<uint8_t> rgba) {
  return createAndInit<Texture2D>(width, height, std::move(rgba));
}

bool Texture2D::init(const std::string& fullPath) {
  SDL_Surface* loaded = IMG_Load(fullPath.c_str());
  if (!loaded) {
    engine::log("Texture2D: cannot decode \"%s\": %s", fullPath.c_str(), IMG_GetError());
    return false;
  }
  // ABGR8888 is R, G, B, A in memory order on little- and big-endian alike.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    engine::log("Texture2D: cannot convert \"%s\": %s", fullPath.c_str(), SDL_GetError());
    return false;
  }
  std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  const auto* src = static_cast<const uint8_t*>(rgba->pixels);
  for (int row = 0; row < rgba->h; ++row)
    std::memcpy(&pixels[static_cast<size_t>(row) * rgba->w * 4], src + static_cast<size_t>(row) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  int w = rgba->w, h = rgba->h;
  SDL_FreeSurface(rgba);
  path_ = fullPath;
  return init(w, h, std::move(pixels));
}

bool Texture2D::init(int width, int height, std::vector<uint8_t> rgba) {
  if (width < 0 || height < 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
    engine::log("Texture2D: pixel buffer does not match %d x %d", width, height);
    return false;
  }
  width_ = width;
  height_ = height;
  pixels_ = std::move(rgba);
  ++version_;
  return true;
}

uint8_t Texture2D::alphaAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[(static_cast<size_t>(y) * width_ + x) * 4 + 3];
}

void Texture2D::updatePixels(std::vector<uint8_t> rgba) {
  if (rgba.size() != pixels_.size()) {
    engine::log("Texture2D: replacement pixels do not match %d x %d", width_, height_);
    return;
  }
  pixels_ = std::move(rgba);
  ++version_;
}

}  // namespace engine
