/*
 * Turns a particle property list into a ParticleConfig. Each number passes through one helper that
 * supplies defaults and limits the range, so the fields can be filled in without further checks. A
 * list that is no dictionary or lacks maxParticles is refused with a reason; other absent keys
 * fall back to defaults. The result is built in a local copy, and the caller's object is written
 * only on success.
 */
#include "engine/2d/ParticleConfig.h"

#include <algorithm>
#include <cmath>

#include "engine/textures/PropertyList.h"

namespace engine {

bool ParticleConfig::parse(const std::string& xml, const std::string& folder, ParticleConfig& out,
                           std::string& error) {
  PropertyList doc;
  if (!PropertyList::parse(xml, doc, error)) return false;
  if (!doc.isDict()) {
    error = "the top level is not a dictionary";
    return false;
  }
  // Bounded (and NaN refused) so counts and modes convert to int safely.
  auto n = [&doc](const char* key, double fallback = 0) {
    double v = doc.numberFor(key, fallback);
    // NaN has to go before the clamp, because its comparisons are false and it would pass through
    // unchanged.
    if (std::isnan(v)) v = fallback;
    // Infinity ends up at the limit too: 1e7 fits an int and is exact in a float.
    return static_cast<float>(std::clamp(v, -1e7, 1e7));
  };
  ParticleConfig c;
  if (!doc.find("maxParticles")) {
    error = "no maxParticles";
    return false;
  }
  // Caps the count, which later sizes the particle buffer: 25000 becomes 10000 and -5 becomes 0.
  c.maxParticles = std::clamp(static_cast<int>(n("maxParticles")), 0, 10000);
  c.duration = n("duration", -1);
  // Values other than 1 after truncation select gravity mode.
  c.mode = static_cast<int>(n("emitterType")) == 1 ? EmitterMode::Radius : EmitterMode::Gravity;
  c.angle = n("angle");
  c.angleVar = n("angleVariance");
  c.life = std::max(0.0f, n("particleLifespan"));
  c.lifeVar = n("particleLifespanVariance");
  c.emissionRate = n("emissionRate", 0);
  c.startSize = n("startParticleSize");
  c.startSizeVar = n("startParticleSizeVariance");
  // Absent means -1, which tells the emitter to keep the start size.
  c.endSize = n("finishParticleSize", -1);
  c.endSizeVar = n("finishParticleSizeVariance");
  c.startSpin = n("rotationStart");
  c.startSpinVar = n("rotationStartVariance");
  c.endSpin = n("rotationEnd");
  c.endSpinVar = n("rotationEndVariance");
  // Reads four keys per colour, made of the prefix and a channel name, such as startColorRed.
  auto color = [&](const char* prefix, Color4F fallback) {
    std::string p(prefix);
    return Color4F{n((p + "Red").c_str(), fallback.r), n((p + "Green").c_str(), fallback.g),
                   n((p + "Blue").c_str(), fallback.b), n((p + "Alpha").c_str(), fallback.a)};
  };
  c.startColor = color("startColor", Color4F{1, 1, 1, 1});
  c.startColorVar = color("startColorVariance", Color4F{0, 0, 0, 0});
  // The default end is transparent white, so particles fade out when no end colour is given.
  c.endColor = color("finishColor", Color4F{1, 1, 1, 0});
  c.endColorVar = color("finishColorVariance", Color4F{0, 0, 0, 0});
  c.positionVar = Vec2(n("sourcePositionVariancex"), n("sourcePositionVariancey"));
  c.gravity = Vec2(n("gravityx"), n("gravityy"));
  c.speed = n("speed");
  c.speedVar = n("speedVariance");
  c.radialAccel = n("radialAcceleration");
  c.radialAccelVar = n("radialAccelVariance");
  c.tangentialAccel = n("tangentialAcceleration");
  c.tangentialAccelVar = n("tangentialAccelVariance");
  // Particles travel from the maximum to the minimum radius, so the file's max is the start and
  // its min the end.
  c.startRadius = n("maxRadius");
  c.startRadiusVar = n("maxRadiusVariance");
  c.endRadius = n("minRadius");
  c.endRadiusVar = n("minRadiusVariance");
  c.rotatePerSecond = n("rotatePerSecond");
  c.rotatePerSecondVar = n("rotatePerSecondVariance");
  // Destination factor 1 (GL_ONE) is additive blending.
  c.additive = static_cast<int>(n("blendFuncDestination", 771)) == 1;
  std::string texture = doc.stringFor("textureFileName");
  // Plain concatenation: the folder must bring its own trailing slash or be empty.
  if (!texture.empty()) c.textureFile = folder + texture;
  out = c;
  return true;
}

}  // namespace engine
