/*
 * Reads atlas property lists into a map from name to frame. The file overloads load and parse the
 * list, find its texture and pass both to addSpriteFramesWithPropertyList(), which checks each
 * entry and stores the good ones. A set of loaded atlases makes repeated loads cheap, and it is
 * filled only after success, so a failed atlas can be tried again.
 */
#include "engine/2d/SpriteFrameCache.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/platform/FileUtils.h"
#include "engine/textures/PropertyList.h"
#include "engine/textures/TextureCache.h"

namespace engine {

namespace {
// Keeps the trailing slash so a file name can be appended: "ui/hud.plist" gives "ui/", and
// "hud.plist" gives an empty string.
std::string folderOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// One frame entry in any of the formats; false with a reason when malformed.
bool readFrame(const PropertyList& entry, int format, Rect& rect, bool& rotated, Vec2& offset, Size& source,
               std::string& error) {
  rotated = false;
  // Format 0 stores each number under its own key, while the later formats pack rectangles, points
  // and sizes into strings. Only width and height are required here; a missing original size falls
  // back to the rectangle's, meaning untrimmed.
  if (format == 0) {
    rect = Rect(static_cast<float>(entry.numberFor("x")), static_cast<float>(entry.numberFor("y")),
                static_cast<float>(entry.numberFor("width")), static_cast<float>(entry.numberFor("height")));
    offset =
        Vec2(static_cast<float>(entry.numberFor("offsetX")), static_cast<float>(entry.numberFor("offsetY")));
    source = Size(static_cast<float>(entry.numberFor("originalWidth", rect.size.width)),
                  static_cast<float>(entry.numberFor("originalHeight", rect.size.height)));
    if (!entry.find("width") || !entry.find("height")) {
      error = "no width/height";
      return false;
    }
    return true;
  }
  const bool v3 = format == 3;
  const char* rectKey = v3 ? "textureRect" : "frame";
  const char* offsetKey = v3 ? "spriteOffset" : "offset";
  const char* rotatedKey = v3 ? "textureRotated" : "rotated";
  const char* sourceKey = v3 ? "spriteSourceSize" : "sourceSize";
  // Writers mix the key sets; accept either spelling.
  auto text = [&](const char* primary, const char* secondary) {
    // Returns an empty string when neither key exists. The optional fields below take that as "use
    // the default", while the rectangle, being required, fails to parse.
    const PropertyList* v = entry.find(primary);
    if (!v) v = entry.find(secondary);
    return v ? v->asString() : std::string();
  };
  std::string rectText = text(rectKey, v3 ? "frame" : "textureRect");
  if (!PropertyList::parseRect(rectText, rect)) {
    error = "bad or missing frame rectangle \"" + rectText + "\"";
    return false;
  }
  std::string offsetText = text(offsetKey, v3 ? "offset" : "spriteOffset");
  // No offset means centred, and further down no source size means untrimmed. Text that is present
  // but malformed rejects the entry instead of falling back.
  if (offsetText.empty())
    offset = Vec2();
  else if (!PropertyList::parsePoint(offsetText, offset)) {
    error = "bad offset \"" + offsetText + "\"";
    return false;
  }
  const PropertyList* rot = entry.find(rotatedKey);
  if (!rot) rot = entry.find(v3 ? "rotated" : "textureRotated");
  rotated = rot && rot->asBool();
  std::string sourceText = text(sourceKey, v3 ? "sourceSize" : "spriteSourceSize");
  if (sourceText.empty())
    source = rect.size;
  else if (!PropertyList::parseSize(sourceText, source)) {
    error = "bad source size \"" + sourceText + "\"";
    return false;
  }
  return true;
}
}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
  // The constructor is private, so the creating lambda has to be written inside a member function.
  return Singleton<SpriteFrameCache>::get([] { return new SpriteFrameCache(); });
}

void SpriteFrameCache::destroyInstance() { Singleton<SpriteFrameCache>::destroy(); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
  return addSpriteFramesWithFile(plist, "");
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
  // The key joins both names, so the same atlas with another texture is loaded again and its
  // frames replace those of equal name.
  if (loadedAtlases_.count(plist + "|" + textureFile)) return true;
  std::string xml = FileUtils::getInstance()->getStringFromFile(plist);
  if (xml.empty()) {
    engine::log("SpriteFrameCache: atlas \"%s\" is missing or empty", plist.c_str());
    return false;
  }
  PropertyList root;
  std::string error;
  if (!PropertyList::parse(xml, root, error)) {
    engine::log("SpriteFrameCache: broken atlas \"%s\": %s", plist.c_str(), error.c_str());
    return false;
  }
  if (!root.isDict() || !root.find("frames") || !root.find("frames")->isDict()) {
    engine::log("SpriteFrameCache: broken atlas \"%s\": no \"frames\" dictionary", plist.c_str());
    return false;
  }
  std::string picture = textureFile;
  // An explicit textureFile is used as it stands. A name from the metadata is relative to the
  // atlas: "ui/hud.plist" naming "hud.png" loads "ui/hud.png".
  if (picture.empty()) {
    const PropertyList* meta = root.find("metadata");
    std::string named =
        meta ? meta->stringFor("textureFileName", meta->stringFor("realTextureFileName")) : "";
    if (named.empty()) {
      engine::log("SpriteFrameCache: broken atlas \"%s\": no texture named in its metadata", plist.c_str());
      return false;
    }
    picture = folderOf(plist) + named;
  }
  Texture2D* texture = TextureCache::getInstance()->addImage(picture);
  if (!texture) {
    engine::log("SpriteFrameCache: atlas \"%s\" has no texture (\"%s\")", plist.c_str(), picture.c_str());
    return false;
  }
  if (!addSpriteFramesWithPropertyList(plist, root, texture)) return false;
  loadedAtlases_.insert(plist + "|" + textureFile);
  return true;
}

bool SpriteFrameCache::addSpriteFramesWithPropertyList(const std::string& plist, const PropertyList& root,
                                                       Texture2D* texture) {
  // Checked here as well because this method is public and can be called with a list that did not
  // come through the file overload.
  const PropertyList* frames = root.isDict() ? root.find("frames") : nullptr;
  if (!frames || !frames->isDict() || !texture) {
    engine::log("SpriteFrameCache: broken atlas \"%s\": no \"frames\" dictionary or no texture",
                plist.c_str());
    return false;
  }
  const PropertyList* meta = root.find("metadata");
  double formatNumber = meta ? meta->numberFor("format", 0) : 0;
  // The range is tested on the double, since converting an out-of-range value to int is undefined.
  // NaN fails both comparisons and becomes -1, and missing metadata counts as format 0.
  int format = formatNumber >= 0 && formatNumber <= 3 ? static_cast<int>(formatNumber) : -1;
  if (format < 0 || format > 3) {
    engine::log("SpriteFrameCache: broken atlas \"%s\": unsupported format %g", plist.c_str(), formatNumber);
    return false;
  }
  const float texW = static_cast<float>(texture->getPixelsWide());
  const float texH = static_cast<float>(texture->getPixelsHigh());
  size_t added = 0;
  for (const auto& [name, entry] : frames->entries()) {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size source;
    std::string error;
    bool ok = entry.isDict() && readFrame(entry, format, rect, rotated, offset, source, error);
    if (ok) {
      // A rotated frame occupies its size turned by 90° in the texture.
      float w = rotated ? rect.size.height : rect.size.width;
      float h = rotated ? rect.size.width : rect.size.height;
      // The bounds use the turned size: a rotated 30 x 50 frame at (0, 0) covers 50 x 30, so it
      // does not fit a texture 40 wide, though it would unrotated. Touching the right or bottom
      // edge exactly is allowed.
      if (rect.size.width < 0 || rect.size.height < 0 || rect.origin.x < 0 || rect.origin.y < 0 ||
          rect.origin.x + w > texW || rect.origin.y + h > texH) {
        ok = false;
        error = "rectangle lies outside the texture";
      }
    } else if (error.empty()) {
      // readFrame() gives a reason whenever it fails, so an empty one here means it was never
      // called.
      error = "entry is not a dictionary";
    }
    if (!ok) {
      engine::log("SpriteFrameCache: broken atlas \"%s\": frame \"%s\": %s", plist.c_str(), name.c_str(),
                  error.c_str());
      // A broken entry costs only itself; the remaining frames are still added.
      continue;
    }
    // A frame of the same name is replaced in the map, but sprites holding the old one keep it
    // through their own reference.
    frames_[name] = SpriteFrame::create(texture, rect, rotated, offset, source);
    ++added;
    // Aliases are further keys for the same frame object, not copies. Inserting one may rehash the
    // map, but references to its elements stay valid, which the assignment relies on.
    if (format == 3)
      if (const PropertyList* aliases = entry.find("aliases"))
        for (const auto& alias : aliases->items())
          if (!alias.asString().empty()) frames_[alias.asString()] = frames_[name];
  }
  // One good frame is enough for success, and so is an empty dictionary; false means there were
  // entries and all of them were rejected.
  return added > 0 || frames->entries().empty();
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  if (frame) frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
  auto it = frames_.find(name);
  if (it == frames_.end()) {
    engine::log("SpriteFrameCache: no frame named \"%s\"", name.c_str());
    return nullptr;
  }
  // The pointer is borrowed from the map, so a caller that keeps it beyond the frame's removal
  // needs a reference of its own.
  return it->second.get();
}

void SpriteFrameCache::removeSpriteFrames() {
  frames_.clear();
  // Both containers must be emptied together; otherwise a later load of the same atlas would
  // return true early without bringing its frames back.
  loadedAtlases_.clear();
}

}  // namespace engine
