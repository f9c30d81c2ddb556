#include "ContactSheet.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/base/Log.h"
#include "engine/render/PngFile.h"
#include "engine/render/software/SoftwareRenderer.h"
#include "engine/textures/ImageCodec.h"
#include "engine/textures/Texture2D.h"

namespace {
constexpr int kThumbWidth = 240, kThumbHeight = 427;  // a third of 720 × 1280
constexpr int kGap = 12;
constexpr uint8_t kBackground = 40;
constexpr int kMaxSide = 8192;  // the software renderer's largest frame

bool readPicture(const std::string& path, engine::ImageCodec::Image& image) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error = in ? "" : "cannot open it";
  if (in && engine::ImageCodec::decode(bytes, image, error)) return true;
  engine::log("contact sheet: cannot read \"%s\": %s", path.c_str(), error.c_str());
  return false;
}
}  // namespace

bool writeContactSheet(const std::vector<std::string>& pictures, const std::string& path, int columns) {
  if (pictures.empty() || columns < 1) return false;
  const int count = static_cast<int>(pictures.size());
  // Too many pictures for the rows: more columns, so that the sheet stays drawable.
  const int fittingRows = (kMaxSide - kGap) / (kThumbHeight + kGap);
  const int cols = std::min(std::max(columns, (count + fittingRows - 1) / fittingRows), count);
  const int rows = (count + cols - 1) / cols;
  const int width = kGap + cols * (kThumbWidth + kGap);
  const int height = kGap + rows * (kThumbHeight + kGap);
  if (width > kMaxSide) {
    engine::log("contact sheet: %d pictures are too many for one sheet", count);
    return false;
  }
  // The sheet is one frame of the software renderer: each picture a quad,
  // shrunk with its filtering. Design space is the sheet's pixels, y up.
  engine::SoftwareRenderer sheet;
  sheet.beginFrame(engine::Size(static_cast<float>(width), static_cast<float>(height)),
                   engine::Color4B(kBackground, kBackground, kBackground, 255));
  bool ok = true;
  for (int i = 0; i < count && ok; ++i) {
    engine::ImageCodec::Image image;
    ok = readPicture(pictures[i], image);
    if (!ok) break;
    // Held here only for this quad: the sheet's pictures are large.
    engine::Texture2D picture;
    if (!picture.init(image.width, image.height, std::move(image.rgba))) {
      engine::log("contact sheet: \"%s\" has no pixels", pictures[i].c_str());
      ok = false;
      break;
    }
    const engine::Texture2D* texture = &picture;
    const float x = static_cast<float>(kGap + (i % cols) * (kThumbWidth + kGap));
    const float top = static_cast<float>(height - kGap - (i / cols) * (kThumbHeight + kGap));
    engine::Quad q;
    q.tl = {x, top}, q.tr = {x + kThumbWidth, top};
    q.bl = {x, top - kThumbHeight}, q.br = {x + kThumbWidth, top - kThumbHeight};
    q.texture = texture;
    q.textureRect = engine::Rect(0, 0, static_cast<float>(texture->getPixelsWide()),
                                 static_cast<float>(texture->getPixelsHigh()));
    sheet.drawQuad(q);
  }
  sheet.endFrame();
  if (!ok) return false;
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  return sheet.readPixels(w, h, rgba) && engine::savePng(path, w, h, rgba);
}
