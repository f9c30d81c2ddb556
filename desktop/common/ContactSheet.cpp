#include "ContactSheet.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/sdl/PngFile.h"

namespace {
constexpr int kThumbWidth = 240, kThumbHeight = 427;  // a third of 720 × 1280
constexpr int kGap = 12;
constexpr Uint8 kBackground = 40;
}  // namespace

bool writeContactSheet(const std::vector<std::string>& pictures, const std::string& path, int columns) {
  if (pictures.empty() || columns < 1) return false;
  const int count = static_cast<int>(pictures.size());
  const int cols = std::min(columns, count);
  const int rows = (count + cols - 1) / cols;
  const int width = kGap + cols * (kThumbWidth + kGap);
  const int height = kGap + rows * (kThumbHeight + kGap);
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!sheet) {
    engine::log("contact sheet: %s", SDL_GetError());
    return false;
  }
  SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, kBackground, kBackground, kBackground, 255));
  bool ok = true;
  for (int i = 0; i < count && ok; ++i) {
    SDL_Surface* loaded = IMG_Load(pictures[i].c_str());
    SDL_Surface* picture = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!picture) {
      engine::log("contact sheet: cannot read \"%s\": %s", pictures[i].c_str(), IMG_GetError());
      ok = false;
      break;
    }
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_Rect to{kGap + (i % cols) * (kThumbWidth + kGap), kGap + (i / cols) * (kThumbHeight + kGap),
                kThumbWidth, kThumbHeight};
    ok = SDL_BlitScaled(picture, nullptr, sheet, &to) == 0;
    if (!ok) engine::log("contact sheet: %s", SDL_GetError());
    SDL_FreeSurface(picture);
  }
  if (ok) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    SDL_LockSurface(sheet);
    for (int y = 0; y < height; ++y)
      std::memcpy(rgba.data() + static_cast<size_t>(y) * width * 4,
                  static_cast<const uint8_t*>(sheet->pixels) + static_cast<size_t>(y) * sheet->pitch,
                  static_cast<size_t>(width) * 4);
    SDL_UnlockSurface(sheet);
    ok = engine::savePng(path, width, height, rgba);
  }
  SDL_FreeSurface(sheet);
  return ok;
}
