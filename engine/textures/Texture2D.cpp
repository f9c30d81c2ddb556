/*
 * Holds a picture's pixels and their size, taken from a file or from memory. Loading a file
 * decodes it with ImageCodec and hands the result to the pixel form of init, which checks the
 * buffer against the size. A successful init or updatePixels raises the version, the sign that the
 * pixels have changed.
 */
#include "engine/textures/Texture2D.h"

#include <fstream>
#include <iterator>

#include "engine/base/Log.h"
#include "engine/textures/ImageCodec.h"

namespace engine {

Texture2D* Texture2D::createWithFile(const std::string& fullPath) {
  return createAndInit<Texture2D>(fullPath);
}

Texture2D* Texture2D::createWithPixels(int width, int height, std::vector<uint8_t> rgba) {
  return createAndInit<Texture2D>(width, height, std::move(rgba));
}

bool Texture2D::init(const std::string& fullPath) {
  std::ifstream in(fullPath, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ImageCodec::Image image;
  // Reading through istreambuf_iterator leaves the stream's state alone, so this tests whether the
  // file opened.
  std::string error = in ? "" : "cannot read the file";
  if (!error.empty() || !ImageCodec::decode(bytes, image, error)) {
    engine::log("Texture2D: cannot decode \"%s\": %s", fullPath.c_str(), error.c_str());
    return false;
  }
  path_ = fullPath;
  return init(image.width, image.height, std::move(image.rgba));
}

bool Texture2D::init(int width, int height, std::vector<uint8_t> rgba) {
  // A size of zero is accepted if the buffer is empty too.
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
  // At a width of 4, pixel (1, 2) is number 9, and its alpha is byte 39.
  return pixels_[(static_cast<size_t>(y) * width_ + x) * 4 + 3];
}

void Texture2D::updatePixels(std::vector<uint8_t> rgba) {
  // The size stays fixed: a buffer of another length is logged and dropped, and the version does
  // not move.
  if (rgba.size() != pixels_.size()) {
    engine::log("Texture2D: replacement pixels do not match %d x %d", width_, height_);
    return;
  }
  pixels_ = std::move(rgba);
  ++version_;
}

}  // namespace engine
