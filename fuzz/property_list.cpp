// Feeds arbitrary text to the property list reader and to both users of it:
// sprite atlases (cut from a small texture) and particle descriptions.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/2d/ParticleConfig.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/textures/PropertyList.h"
#include "engine/textures/Texture2D.h"

namespace {

// Reads a node as text, number and bool whatever kind it is, so that conversions of the wrong kind
// are run too.
void walk(const engine::PropertyList& node, int depth) {
  // The input decides how deep the tree goes, so the cap keeps this recursion from using up the
  // stack itself.
  if (depth > 64) return;
  (void)node.asString();
  (void)node.asNumber();
  (void)node.asBool();
  for (const auto& [key, value] : node.entries()) walk(value, depth + 1);
  for (const auto& item : node.items()) walk(item, depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::setLogSink([](const std::string&) {});
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::PropertyList root;
  std::string error;
  if (engine::PropertyList::parse(text, root, error)) {
    walk(root, 0);
    engine::Texture2D* texture =
        engine::Texture2D::createWithPixels(64, 32, std::vector<uint8_t>(64 * 32 * 4, 0));
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithPropertyList("fuzz.plist", root, texture);
    // The cache is shared by the whole process; frames left in it would carry over into the next
    // input.
    frames->removeSpriteFrames();
  }
  // Runs on the raw text even when the property list reader refused it, so the particle reader
  // meets broken input as well.
  engine::ParticleConfig particles;
  (void)engine::ParticleConfig::parse(text, "particles/", particles, error);
  engine::AutoreleasePool::current().drain();
  return 0;
}
