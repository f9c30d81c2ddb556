/*
 * Keeps parsed armatures by name and remembers which description files were read. Registering
 * passes the atlas to the sprite-frame cache first, then reads and parses the description unless
 * its name is already known.
 */
#include "engine/armature/ArmatureDataManager.h"

#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/platform/FileUtils.h"

namespace engine {

ArmatureDataManager* ArmatureDataManager::getInstance() {
  return Singleton<ArmatureDataManager>::get([] { return new ArmatureDataManager(); });
}

void ArmatureDataManager::destroyInstance() { Singleton<ArmatureDataManager>::destroy(); }

bool ArmatureDataManager::addArmatureFileInfo(const std::string& picture, const std::string& atlas,
                                              const std::string& description) {
  if (!atlas.empty()) SpriteFrameCache::getInstance()->addSpriteFramesWithFile(atlas, picture);
  // The description name alone decides this; a new atlas given with a known description has
  // already been passed on above.
  if (loadedDescriptions_.count(description)) return true;
  std::string text = FileUtils::getInstance()->getStringFromFile(description);
  if (text.empty()) {
    engine::log("ArmatureDataManager: description \"%s\" is missing or empty", description.c_str());
    return false;
  }
  std::vector<ArmatureData> parsed;
  if (!ArmatureData::parseDescription(text, description, parsed)) return false;
  for (auto& data : parsed) {
    // Copied out because `data` is moved from in the next statement.
    std::string name = data.name;
    // A later armature of the same name replaces the earlier one, while holders of the old shared
    // pointer keep their data.
    armatures_[name] = std::make_shared<const ArmatureData>(std::move(data));
  }
  // Recorded only after success, so a failed description is tried again on the next call.
  loadedDescriptions_.insert(description);
  return true;
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(const std::string& name) const {
  auto it = armatures_.find(name);
  return it == armatures_.end() ? nullptr : it->second;
}

}  // namespace engine
