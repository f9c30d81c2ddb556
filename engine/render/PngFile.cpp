/*
 * Checks the size, makes the folder, encodes into a ".part" file and renames it over the target;
 * each failure is logged and returns false.
 */
#include "engine/render/PngFile.h"

#include <cstdio>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/textures/ImageCodec.h"

namespace engine {

bool savePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  // The cast comes first so that 30000 x 30000 x 4 does not overflow int.
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
    engine::log("Picture \"%s\": no pixels to write", path.c_str());
    return false;
  }
  std::error_code ec;
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (ec) {
    engine::log("Picture \"%s\": cannot make its folder: %s", path.c_str(), ec.message().c_str());
    return false;
  }
  ImageCodec::Image image{width, height, rgba};
  // Longer input is accepted; the surplus is cut so the image holds exactly its pixels.
  image.rgba.resize(static_cast<size_t>(width) * height * 4);
  const std::string partial = path + ".part";
  std::string error;
  bool ok = ImageCodec::writePng(partial, image, error);
  if (!ok || std::rename(partial.c_str(), path.c_str()) != 0) {
    engine::log("Picture \"%s\": cannot write it: %s", path.c_str(), ok ? "rename failed" : error.c_str());
    std::remove(partial.c_str());
    return false;
  }
  return true;
}

}  // namespace engine
