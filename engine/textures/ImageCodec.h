#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Pictures to and from files: PNG and JPEG read into 8-bit RGBA (whatever
// their own layout), and RGBA written as PNG or JPEG.
class ImageCodec {
 public:
  struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // rows top to bottom, R G B A a pixel
  };

  // Reads the picture in `bytes`, told apart by its signature.
  static bool decode(const std::string& bytes, Image& image, std::string& error);
  static bool writePng(const std::string& path, const Image& image, std::string& error);
  // Alpha is dropped; quality from 1 to 100.
  static bool writeJpeg(const std::string& path, const Image& image, int quality, std::string& error);
};

}  // namespace engine
