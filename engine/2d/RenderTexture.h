#pragma once

#include <string>
#include <vector>

#include "engine/2d/Node.h"
#include "engine/2d/Sprite.h"

namespace engine {

// Captures node trees into a picture of its own, shown by its sprite and
// savable as PNG/JPEG. The renderer is asked for one frame of the picture's
// size; a backend that draws nothing (headless) leaves the clear colour, so the
// picture always has the right size.
class RenderTexture : public Node {
 public:
  enum class ImageFormat { PNG, JPEG };

  static RenderTexture* create(int width, int height);
  bool init(int width, int height);

  // begin/end bracket the nodes to capture; drawNode queues one tree, drawn at
  // its own position relative to the picture's lower-left corner.
  void begin() { beginWithClear(0, 0, 0, 0); }
  void beginWithClear(float r, float g, float b, float a);
  void drawNode(Node* node);
  void end();
  void clear(float r, float g, float b, float a);

  Sprite* getSprite() const { return sprite_.get(); }
  Texture2D* getTexture() const { return texture_.get(); }

  // Writes the picture into the writable folder under `fileName` (a plain
  // name, no folders). False, logged, on failure.
  bool saveToFile(const std::string& fileName, ImageFormat format = ImageFormat::PNG);
  // The same to a full path inside the writable folder.
  bool saveToPath(const std::string& fullPath, ImageFormat format);

 private:
  std::vector<uint8_t> clearPixels() const;

  RefPtr<Texture2D> texture_;
  RefPtr<Sprite> sprite_;
  std::vector<RefPtr<Node>> pending_;
  Color4B clearColor_{0, 0, 0, 0};
  bool capturing_ = false;
};

}  // namespace engine
