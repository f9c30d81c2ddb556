/*
 * Loads particle descriptions on first use and hands out pointers to the stored copies. Entries
 * are filed under the resolved path, while the file is read and its texture folder derived from
 * the name as given.
 */
#include "engine/2d/ParticleConfigCache.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {
// Keeps the slash, as parse needs it: "fx/fire.plist" gives "fx/", and "fire.plist" gives an empty
// folder.
std::string folderOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}
}  // namespace

ParticleConfigCache* ParticleConfigCache::getInstance() {
  return Singleton<ParticleConfigCache>::get([] { return new ParticleConfigCache(); });
}

void ParticleConfigCache::destroyInstance() { Singleton<ParticleConfigCache>::destroy(); }

const ParticleConfig* ParticleConfigCache::getConfig(const std::string& plistFile) {
  FileUtils* files = FileUtils::getInstance();
  const std::string full = files->fullPathForFilename(plistFile);
  if (!full.empty()) {
    auto found = configs_.find(full);
    // Entries of an unordered_map do not move when others are added, so the pointer stays good
    // until removeAll or destroyInstance.
    if (found != configs_.end()) return &found->second;
  }
  const std::string xml = files->getStringFromFile(plistFile);
  if (xml.empty()) {
    log("ParticleSystem: \"%s\" is missing or empty", plistFile.c_str());
    return nullptr;
  }
  ParticleConfig config;
  std::string error;
  if (!ParticleConfig::parse(xml, folderOf(plistFile), config, error)) {
    log("ParticleSystem: broken description \"%s\": %s", plistFile.c_str(), error.c_str());
    return nullptr;
  }
  // Without a resolved path there is no key to store the entry under, and a pointer to the local
  // config would dangle.
  if (full.empty()) return nullptr;
  return &(configs_[full] = std::move(config));
}

}  // namespace engine
