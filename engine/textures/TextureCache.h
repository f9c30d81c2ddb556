#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/Ref.h"
#include "engine/textures/Texture2D.h"

namespace engine {

// Pictures by file name, decoded once and shared. A picture that cannot be
// found or decoded is logged the first time it is asked for and yields none.
class TextureCache {
 public:
  static TextureCache* getInstance();
  // Tests: forget every texture and the names already reported missing.
  static void destroyInstance();

  // A name relative to the resource root ("menuscene/ui_bg.png"). Compressed
  // container names (".pvr.ccz", ".pvr") fall back to the ".png" of the same
  // base name, which is what the package ships.
  Texture2D* addImage(const std::string& name);
  // Registers a picture made in memory (a render texture) under a key.
  void addTexture(const std::string& key, Texture2D* texture);
  Texture2D* getTextureForKey(const std::string& name) const;
  void removeTextureForKey(const std::string& name);
  void removeTexture(Texture2D* texture);
  void removeAllTextures();
  size_t getTextureCount() const { return textures_.size(); }

  // The full path addImage would read, "" when there is none.
  static std::string resolvePicturePath(const std::string& name);

  // The start-up hands over the key of enciphered packaged textures. Ours are
  // plain, so the parts are only kept (index 0-3; others are refused).
  void setTextureKeyPart(int index, uint32_t value);
  uint32_t getTextureKeyPart(int index) const;

 private:
  TextureCache() = default;

  std::unordered_map<std::string, RefPtr<Texture2D>> textures_;  // by requested name
  std::unordered_set<std::string> reportedMissing_;
  std::array<uint32_t, 4> keyParts_{};
};

}  // namespace engine
