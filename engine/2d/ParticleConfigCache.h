#pragma once

#include <string>
#include <unordered_map>

#include "engine/2d/ParticleConfig.h"

namespace engine {

// Particle descriptions by file, read and parsed once and shared, so a game
// that starts many small systems at once (a trail per shot) reads no file
// while it plays. Files that are missing or broken are not kept: each try
// logs again and gives none.
class ParticleConfigCache {
 public:
  static ParticleConfigCache* getInstance();
  // Tests: forget every description.
  static void destroyInstance();

  // The parsed description of a file relative to the resource root, or none
  // (logged) when it is missing or broken.
  const ParticleConfig* getConfig(const std::string& plistFile);
  void removeAll() { configs_.clear(); }

 private:
  ParticleConfigCache() = default;

  std::unordered_map<std::string, ParticleConfig> configs_;  // by full path
};

}  // namespace engine
