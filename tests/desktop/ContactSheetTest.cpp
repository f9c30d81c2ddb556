/*
 * Writes plain single-coloured pictures into a temporary folder, has writeContactSheet join them,
 * and decodes the resulting PNG to check its size and chosen pixels. The failure test checks that
 * an unreadable picture or an empty list yields false.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "TempDir.h"
#include "common/ContactSheet.h"
#include "engine/base/Log.h"
#include "engine/render/PngFile.h"
#include "engine/textures/ImageCodec.h"

namespace {

std::string solidPicture(const TempDir& dir, const std::string& name, uint8_t r, uint8_t g, uint8_t b) {
  // Four bytes per pixel, with the alpha byte set to 255 for full opacity.
  std::vector<uint8_t> rgba(720 * 1280 * 4);
  for (size_t i = 0; i < rgba.size(); i += 4)
    rgba[i] = r, rgba[i + 1] = g, rgba[i + 2] = b, rgba[i + 3] = 255;
  const std::string path = dir.path() + name;
  EXPECT_TRUE(engine::savePng(path, 720, 1280, rgba));
  return path;
}

engine::ImageCodec::Image read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  engine::ImageCodec::Image image;
  std::string error;
  EXPECT_TRUE(engine::ImageCodec::decode(bytes, image, error)) << error;
  return image;
}

const uint8_t* pixel(const engine::ImageCodec::Image& image, int x, int y) {
  // Rows follow each other without padding. The coordinates are not checked, and the pointer is
  // valid only as long as the image is.
  return &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
}

}  // namespace

TEST(ContactSheet, ShrinksEachPictureToAThirdInRowsOfColumns) {
  TempDir dir;
  std::vector<std::string> pictures = {solidPicture(dir, "a.png", 255, 0, 0),
                                       solidPicture(dir, "b.png", 0, 255, 0),
                                       solidPicture(dir, "c.png", 0, 0, 255)};
  ASSERT_TRUE(writeContactSheet(pictures, dir.path() + "sheet.png", 2));
  const engine::ImageCodec::Image sheet = read(dir.path() + "sheet.png");
  // A gap of 12 pixels surrounds each cell. A third of 720 is 240, and 1280 / 3 is rounded up to
  // 427. Three pictures in two columns need two rows, which gives 516 by 890.
  EXPECT_EQ(sheet.width, 12 + 2 * (240 + 12));
  EXPECT_EQ(sheet.height, 12 + 2 * (427 + 12));
  const uint8_t red[3] = {255, 0, 0}, green[3] = {0, 255, 0}, blue[3] = {0, 0, 255}, ground[3] = {40, 40, 40};
  // The second column starts at 12 + 240 + 12 = 264 and the second row at 12 + 427 + 12 = 451. The
  // unused fourth cell shows the ground colour.
  struct Probe {
    int x, y;
    const uint8_t* colour;
  } probes[] = {{12, 12, red},
                {12 + 239, 12 + 426, red},
                {264 + 120, 200, green},
                {12 + 120, 451 + 200, blue},
                {264 + 120, 451 + 200, ground},
                {5, 5, ground},
                {12 + 240, 100, ground}};
  for (const Probe& p : probes)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(pixel(sheet, p.x, p.y)[c], p.colour[c]) << p.x << ", " << p.y;
}

TEST(ContactSheet, UnreadablePictureFailsWithAMessage) {
  TempDir dir;
  std::ofstream(dir.path() + "broken.png") << "not a picture";
  engine::LogCapture log;
  EXPECT_FALSE(writeContactSheet({dir.path() + "broken.png"}, dir.path() + "sheet.png"));
  EXPECT_TRUE(log.contains("cannot read")) << "the broken picture is named";
  // No sheet may be left behind after a failure.
  EXPECT_FALSE(std::ifstream(dir.path() + "sheet.png").good());
  EXPECT_FALSE(writeContactSheet({}, dir.path() + "sheet.png"));
}
