/*
 * Turns queued nodes into pixels on the CPU side and puts them into the texture that the child
 * sprite shows. beginWithClear() opens a capture and fixes the background, drawNode() only stores
 * nodes, and end() does the rendering, so a node's state at end() is what gets captured. clear()
 * is the same path with an empty queue. The save methods write the texture's current pixels, so
 * they belong after end().
 */
#include "engine/2d/RenderTexture.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/textures/ImageCodec.h"

namespace engine {

namespace {
// Limits v to 0..1 first, since converting an out-of-range float to uint8_t is undefined. Adding
// 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut to 255.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }
}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
  return createAndInit<RenderTexture>(width, height);
}

bool RenderTexture::init(int width, int height) {
  if (!Node::init()) return false;
  // The upper bound also limits memory: 8192 x 8192 at 4 bytes a pixel is already 268,435,456
  // bytes.
  if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
    engine::log("RenderTexture: unusable size %d x %d", width, height);
    return false;
  }
  // The vector starts zeroed, so before any capture the picture is transparent black, like the
  // default clearColor_.
  texture_ = Texture2D::createWithPixels(width, height,
                                         std::vector<uint8_t>(static_cast<size_t>(width) * height * 4));
  if (!texture_) return false;
  sprite_ = Sprite::createWithTexture(texture_.get());
  // Captured rows come top-first like any picture, so no flip is needed.
  sprite_->setAnchorPoint(Vec2(0, 0));
  addChild(sprite_.get());
  setContentSize(texture_->getContentSize());
  return true;
}

std::vector<uint8_t> RenderTexture::clearPixels() const {
  std::vector<uint8_t> pixels(static_cast<size_t>(texture_->getPixelsWide()) * texture_->getPixelsHigh() * 4);
  for (size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = clearColor_.r;
    pixels[i + 1] = clearColor_.g;
    pixels[i + 2] = clearColor_.b;
    pixels[i + 3] = clearColor_.a;
  }
  return pixels;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
  clearColor_ = Color4B(toByte(r), toByte(g), toByte(b), toByte(a));
  // A begin without a matching end() starts over and drops the nodes queued so far.
  pending_.clear();
  capturing_ = true;
}

void RenderTexture::drawNode(Node* node) {
  if (!capturing_) {
    engine::log("RenderTexture: drawNode outside begin/end is ignored");
    return;
  }
  // The RefPtr holds the node until end() empties the queue. A null node is skipped without a log
  // line.
  if (node) pending_.emplace_back(node);
}

void RenderTexture::clear(float r, float g, float b, float a) {
  beginWithClear(r, g, b, a);
  end();
}

void RenderTexture::end() {
  if (!capturing_) return;
  // Lowered before the visits, so a node that calls drawNode() while being drawn is refused and
  // pending_ does not grow during the loop.
  capturing_ = false;
  const int w = texture_->getPixelsWide(), h = texture_->getPixelsHigh();
  std::vector<uint8_t> pixels;
  if (Renderer* renderer = Director::getInstance()->getRenderer()) {
    renderer->beginFrame(Size(static_cast<float>(w), static_cast<float>(h)), clearColor_);
    for (auto& node : pending_) node->visit(renderer, AffineTransform());
    renderer->endFrame();
    int rw = 0, rh = 0;
    // A frame of another size is dropped even if its byte count happens to match, as 2 x 8 would
    // for 4 x 4.
    if (renderer->readPixels(rw, rh, pixels) && (rw != w || rh != h)) pixels.clear();
  }
  pending_.clear();
  // One fallback covers a null renderer, an empty readback and a wrong size: the picture becomes
  // plain clearColor_.
  if (pixels.size() != static_cast<size_t>(w) * h * 4) pixels = clearPixels();
  texture_->updatePixels(std::move(pixels));
}

bool RenderTexture::saveToFile(const std::string& fileName, ImageFormat format) {
  if (fileName.empty() || fileName.find('/') != std::string::npos || fileName == "." || fileName == "..") {
    engine::log("RenderTexture: \"%s\" is not a plain file name", fileName.c_str());
    return false;
  }
  // The name is appended directly, so the writable path has to end with its separator.
  return saveToPath(FileUtils::getInstance()->getWritablePath() + fileName, format);
}

bool RenderTexture::saveToPath(const std::string& fullPath, ImageFormat format) {
  ImageCodec::Image image{texture_->getPixelsWide(), texture_->getPixelsHigh(), texture_->getPixels()};
  // Written beside the target and renamed, so a reader never sees half a file.
  std::string temporary = fullPath + ".part";
  std::string error;
  bool written = format == ImageFormat::PNG ? ImageCodec::writePng(temporary, image, error)
                                            : ImageCodec::writeJpeg(temporary, image, 90, error);
  if (written && std::rename(temporary.c_str(), fullPath.c_str()) != 0) {
    written = false;
    error = "cannot move it into place";
  }
  if (!written) {
    engine::log("RenderTexture: cannot write \"%s\": %s", fullPath.c_str(), error.c_str());
    // Removes whatever a failed write or rename left behind; the target itself is not touched
    // here.
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace engine
