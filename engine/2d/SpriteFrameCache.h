#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/2d/SpriteFrame.h"

namespace engine {

class PropertyList;

// Named frames from property-list atlases (formats 0-3 of the common layout).
class SpriteFrameCache {
 public:
  static SpriteFrameCache* getInstance();
  static void destroyInstance();

  // Adds every frame of the atlas `plist` cut from `textureFile`; a texture
  // named ".pvr.ccz" is read from the ".png" of the same base name. Returns
  // false, logging the file and the reason, when nothing could be added.
  bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
  // The texture comes from the atlas's metadata, beside the atlas file.
  bool addSpriteFramesWithFile(const std::string& plist);
  void addSpriteFrame(SpriteFrame* frame, const std::string& name);
  // The frames of an atlas already parsed, cut from `texture`; `plist` names it
  // in the log. False when nothing could be added.
  bool addSpriteFramesWithPropertyList(const std::string& plist, const PropertyList& root,
                                       Texture2D* texture);

  SpriteFrame* getSpriteFrameByName(const std::string& name) const;
  // Quiet form for callers that probe.
  bool hasSpriteFrame(const std::string& name) const { return frames_.count(name) != 0; }
  void removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }
  void removeSpriteFrames();
  size_t getSpriteFrameCount() const { return frames_.size(); }

 private:
  SpriteFrameCache() = default;

  std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
  std::unordered_set<std::string> loadedAtlases_;
};

}  // namespace engine
