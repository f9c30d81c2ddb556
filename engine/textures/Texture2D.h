#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

// A decoded picture: its pixel size and straight (non-premultiplied) RGBA
// pixels, rows from the top. Decoding needs no window, so headless runs see
// the real sizes; a drawing backend uploads the pixels on first use and keeps
// its own handle in the backend slot.
class Texture2D : public Ref {
 public:
  // Decodes a PNG or JPEG file (a full path); none when it cannot be read.
  static Texture2D* createWithFile(const std::string& fullPath);
  // rgba holds width * height * 4 bytes.
  static Texture2D* createWithPixels(int width, int height, std::vector<uint8_t> rgba);

  bool init(const std::string& fullPath);
  bool init(int width, int height, std::vector<uint8_t> rgba);

  int getPixelsWide() const { return width_; }
  int getPixelsHigh() const { return height_; }
  Size getContentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }
  const std::vector<uint8_t>& getPixels() const { return pixels_; }
  // Alpha at a pixel counted from the top-left corner; 0 outside the picture.
  uint8_t alphaAt(int x, int y) const;
  const std::string& getPath() const { return path_; }

  // Replaces the pixels (a render texture redraws into its picture); the
  // version lets a backend notice that its uploaded copy is stale.
  void updatePixels(std::vector<uint8_t> rgba);
  unsigned getVersion() const { return version_; }

  // Opaque per-backend data (an uploaded texture), released with the texture.
  void setBackendData(std::shared_ptr<void> data) { backendData_ = std::move(data); }
  const std::shared_ptr<void>& getBackendData() const { return backendData_; }

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
  std::string path_;
  unsigned version_ = 0;
  std::shared_ptr<void> backendData_;
};

}  // namespace engine
