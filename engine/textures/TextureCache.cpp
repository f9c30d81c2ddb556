/*
 * Keeps textures under the names they were asked for and loads one from disk at its first request.
 * addImage looks in the map, then in the set of names that failed before, and after that resolves
 * the path and decodes. Several names can hold the same texture, so removing one name may leave it
 * cached under another.
 */
#include "engine/textures/TextureCache.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {
bool endsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}
}  // namespace

TextureCache* TextureCache::getInstance() {
  return Singleton<TextureCache>::get([] { return new TextureCache(); });
}

void TextureCache::destroyInstance() { Singleton<TextureCache>::destroy(); }

std::string TextureCache::resolvePicturePath(const std::string& name) {
  if (name.empty()) return "";
  auto* files = FileUtils::getInstance();
  std::string full = files->fullPathForFilename(name);
  if (!full.empty()) return full;
  // "a.pvr.ccz" and "a.pvr" both become "a.png". This is reached only when the name itself was not
  // found.
  for (const char* suffix : {".pvr.ccz", ".pvr"}) {
    if (endsWith(name, suffix)) {
      std::string png = name.substr(0, name.size() - std::string(suffix).size()) + ".png";
      return files->fullPathForFilename(png);
    }
  }
  return "";
}

Texture2D* TextureCache::addImage(const std::string& name) {
  auto it = textures_.find(name);
  if (it != textures_.end()) return it->second.get();
  // A failed name is not tried again or logged again until addTexture registers it or
  // removeAllTextures clears the set.
  if (reportedMissing_.count(name)) return nullptr;

  std::string full = resolvePicturePath(name);
  Texture2D* texture = full.empty() ? nullptr : Texture2D::createWithFile(full);
  if (!texture) {
    engine::log("TextureCache: picture \"%s\" is missing or unreadable", name.c_str());
    reportedMissing_.insert(name);
    return nullptr;
  }
  // The same file under a second name shares the decoded picture.
  for (auto& entry : textures_)
    if (entry.second->getPath() == full) {
      // Inserting may rehash the map, which invalidates iterators but not references, so `entry`
      // is still good and the loop ends here. Textures made from pixels have an empty path and do
      // not match, as `full` is not empty at this point.
      textures_[name] = entry.second;
      return entry.second.get();
    }
  textures_[name] = texture;
  return texture;
}

// Replaces whatever the key held, and lets a name that failed earlier be found again.
void TextureCache::addTexture(const std::string& key, Texture2D* texture) {
  if (!texture) return;
  textures_[key] = texture;
  reportedMissing_.erase(key);
}

// Looks in the map alone; unlike addImage it does not load anything.
Texture2D* TextureCache::getTextureForKey(const std::string& name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTextureForKey(const std::string& name) { textures_.erase(name); }

void TextureCache::removeTexture(Texture2D* texture) {
  // Goes through the whole map because the texture may sit under several names. erase returns the
  // next entry, which keeps the loop valid.
  for (auto it = textures_.begin(); it != textures_.end();)
    it = it->second.get() == texture ? textures_.erase(it) : std::next(it);
}

void TextureCache::removeAllTextures() {
  textures_.clear();
  reportedMissing_.clear();
}

void TextureCache::setTextureKeyPart(int index, uint32_t value) {
  if (index < 0 || index >= static_cast<int>(keyParts_.size())) {
    engine::log("TextureCache: texture key part index %d is out of range 0-3", index);
    return;
  }
  keyParts_[static_cast<size_t>(index)] = value;
}

uint32_t TextureCache::getTextureKeyPart(int index) const {
  // An index out of range gives 0, the same as a part that was not set.
  if (index < 0 || index >= static_cast<int>(keyParts_.size())) return 0;
  return keyParts_[static_cast<size_t>(index)];
}

}  // namespace engine
