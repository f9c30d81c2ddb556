#pragma once

#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/armature/ArmatureData.h"

namespace engine {

// The registered armature descriptions, by armature name. Registering a
// (picture, atlas, description) triple adds the atlas's frames to the
// sprite-frame cache and reads the description; a triple already registered
// is not read again.
class ArmatureDataManager {
 public:
  static ArmatureDataManager* getInstance();
  static void destroyInstance();

  // Names relative to the resource root. False, logged naming the file, when
  // the description cannot be used (a missing atlas is logged by the cache;
  // bones then show nothing).
  bool addArmatureFileInfo(const std::string& picture, const std::string& atlas,
                           const std::string& description);
  std::shared_ptr<const ArmatureData> getArmatureData(const std::string& name) const;
  void removeArmatureData(const std::string& name) { armatures_.erase(name); }

 private:
  ArmatureDataManager() = default;

  std::unordered_map<std::string, std::shared_ptr<const ArmatureData>> armatures_;
  std::set<std::string> loadedDescriptions_;
};

}  // namespace engine
