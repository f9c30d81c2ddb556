#pragma once

#include <string>

#include "engine/base/Types.h"

namespace engine {

// The settings of a particle system as the common property-list format
// gives them (angles in degrees, times in seconds, colours 0-1).
struct ParticleConfig {
  enum class EmitterMode { Gravity, Radius };

  int maxParticles = 0;
  float duration = -1;     // -1: emits for ever
  float emissionRate = 0;  // per second; 0 means maxParticles / life
  EmitterMode mode = EmitterMode::Gravity;
  float angle = 0, angleVar = 0;
  float life = 0, lifeVar = 0;
  float startSize = 0, startSizeVar = 0, endSize = -1, endSizeVar = 0;  // endSize -1: as the start
  float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
  Color4F startColor, startColorVar{0, 0, 0, 0}, endColor, endColorVar{0, 0, 0, 0};
  Vec2 positionVar;
  // Gravity mode
  Vec2 gravity;
  float speed = 0, speedVar = 0;
  float radialAccel = 0, radialAccelVar = 0, tangentialAccel = 0, tangentialAccelVar = 0;
  // Radius mode
  float startRadius = 0, startRadiusVar = 0, endRadius = 0, endRadiusVar = 0;
  float rotatePerSecond = 0, rotatePerSecondVar = 0;
  std::string textureFile;  // relative to the resource root
  bool additive = false;

  // Reads a particle property list; `folder` is prefixed to the texture name.
  // False with a reason when it is not a usable description.
  static bool parse(const std::string& xml, const std::string& folder, ParticleConfig& out,
                    std::string& error);
};

}  // namespace engine
