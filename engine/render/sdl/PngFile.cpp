/*
 * Wraps the caller's pixels in an SDL surface and lets SDL_image encode them into a ".part" file,
 * which takes the final name only once it is complete; a failure is logged and returns false.
 */
#include "engine/render/sdl/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>

#include "engine/base/Log.h"

namespace engine {

bool savePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
    engine::log("Picture \"%s\": no pixels to write", path.c_str());
    return false;
  }
  std::error_code ec;
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A bare file name has no parent and needs no folder.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (ec) {
    engine::log("Picture \"%s\": cannot make its folder: %s", path.c_str(), ec.message().c_str());
    return false;
  }
  // SDL only reads the pixels, whatever the constness of its signature.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height,
                                                            32, width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    engine::log("Picture \"%s\": %s", path.c_str(), SDL_GetError());
    return false;
  }
  const std::string partial = path + ".part";
  bool ok = IMG_SavePNG(surface, partial.c_str()) == 0;
  // The surface only borrowed the pixels, so this frees none of the caller's memory.
  SDL_FreeSurface(surface);
  if (!ok || std::rename(partial.c_str(), path.c_str()) != 0) {
    engine::log("Picture \"%s\": cannot write it: %s", path.c_str(), ok ? "rename failed" : IMG_GetError());
    // Clears away the partial file whether the encoding or the rename failed.
    std::remove(partial.c_str());
    return false;
  }
  return true;
}

}  // namespace engine
